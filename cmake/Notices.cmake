# The licence notices of what is inside the module, which travel in its bundle.

# Names a file that becomes Contents/Resources/Licences/<name>.txt.
function(vesk_notice name file)
    configure_file(${file} ${PROJECT_BINARY_DIR}/Licences/${name}.txt COPYONLY)
    set_property(GLOBAL APPEND PROPERTY VESK_NOTICES ${PROJECT_BINARY_DIR}/Licences/${name}.txt)
endfunction()

# Call after the last vesk_notice.
function(vesk_bundle_notices target)
    get_property(notices GLOBAL PROPERTY VESK_NOTICES)
    set(folder $<TARGET_FILE_DIR:${target}>/../Resources/Licences)

    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${notices})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${notices} ${folder}
        VERBATIM)
endfunction()
