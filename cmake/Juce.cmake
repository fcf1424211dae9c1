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

# JUCE 7.0.5's VST3 wrapper copies a channel mapping, and so allocates, in every process call. Where the installed
# header does that, a copy that takes a reference instead goes ahead of it on the wrapper's include path.
function(vesk_keep_wrapper_from_allocating target)
    set(header juce_audio_processors/format_types/juce_VST3Common.h)
    set(folder ${PROJECT_BINARY_DIR}/juce-overrides)

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${JUCE_MODULES_DIR}/${header})
    file(READ ${JUCE_MODULES_DIR}/${header} installed)
    string(REPLACE "const auto mapping = map[busIndex];" "const auto& mapping = map[busIndex];" mended "${installed}")

    if(NOT mended STREQUAL installed)
        file(CONFIGURE OUTPUT ${folder}/${header} CONTENT "@mended@" @ONLY)
        target_include_directories(${target} BEFORE PRIVATE ${folder})
    endif()
endfunction()
