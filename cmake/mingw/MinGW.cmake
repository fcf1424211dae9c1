# What the cross build needs beyond its toolchain file.

set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${PROJECT_BINARY_DIR}/wine wine)

set(libraries ${PROJECT_BINARY_DIR}/libraries)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/build-libraries)
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/build-libraries ${libraries} COMMAND_ERROR_IS_FATAL ANY)

list(APPEND CMAKE_FIND_ROOT_PATH ${libraries})
list(APPEND CMAKE_PREFIX_PATH ${libraries})

target_include_directories(vesk_juce_settings INTERFACE ${CMAKE_CURRENT_LIST_DIR}/include)

# As an object file, so that it is always linked, and ahead of MinGW's own powf.
add_library(vesk_powf OBJECT)
vesk_sources(vesk_powf ${CMAKE_CURRENT_LIST_DIR}/powf.cpp)
target_link_libraries(vesk_juce_settings INTERFACE $<TARGET_OBJECTS:vesk_powf> vesk_powf)

vesk_notice(libjpeg-turbo ${libraries}/sources/libjpeg-turbo/debian/copyright)
vesk_notice(libpng ${libraries}/sources/libpng1.6/debian/copyright)
vesk_notice(zlib /usr/share/doc/libz-mingw-w64-dev/copyright)
vesk_notice(MinGW-w64 /usr/share/doc/mingw-w64-x86-64-dev/copyright)
vesk_notice(GCC-runtime /usr/share/doc/gcc-mingw-w64-base/copyright)
