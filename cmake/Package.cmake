# The `package` target: a zip of the bundle, with the module stripped.

set(architecture x86_64-$<IF:$<PLATFORM_ID:Windows>,win,linux>)

install(DIRECTORY $<TARGET_FILE_DIR:VESK_VST3>/../Resources DESTINATION VESK.vst3/Contents COMPONENT plugin)
install(TARGETS VESK_VST3 LIBRARY DESTINATION VESK.vst3/Contents/${architecture} COMPONENT plugin)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME VESK-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-x64)
set(CPACK_INSTALL_CMAKE_PROJECTS ${PROJECT_BINARY_DIR} VESK plugin /)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
