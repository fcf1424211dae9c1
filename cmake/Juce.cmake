# Finds JUCE and settles how it is compiled, for the plug-in and for the test host alike.

find_package(JUCE CONFIG REQUIRED)

add_library(vesk_juce_settings INTERFACE)

target_compile_definitions(vesk_juce_settings INTERFACE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    JUCE_VST3_CAN_REPLACE_VST2=0) # otherwise the class IDs are derived another way, and saved projects lose the plug-in

# Compiles JUCE modules into a static library, and lets whatever links that use them without compiling them again.
function(vesk_compile_juce_into target)
    target_link_libraries(${target} PRIVATE ${ARGN} PUBLIC vesk_juce_settings)
    target_include_directories(${target} SYSTEM PUBLIC ${JUCE_MODULES_DIR})

    foreach(module IN LISTS ARGN)
        target_compile_definitions(${target} INTERFACE $<TARGET_PROPERTY:${module},INTERFACE_COMPILE_DEFINITIONS>)
    endforeach()
endfunction()
