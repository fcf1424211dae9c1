# What we change in JUCE 7.0.5's VST3 wrapper, and why. The module is built from mended copies in the build tree, and
# the installed files stay as they are. Each mend has a test of the built module that fails without it.

function(vesk_mend_wrapper target)
    set(copies ${PROJECT_BINARY_DIR}/juce-overrides)
    set(client juce_audio_plugin_client)
    set(common juce_audio_processors/format_types/juce_VST3Common.h)
    set(wrapper ${client}/VST3/juce_VST3_Wrapper.cpp)

    vesk_read_juce(${common})

    # Every process call copies a channel mapping, and so allocates.
    vesk_mend("const auto mapping = map[busIndex];"
              "const auto& mapping = map[busIndex];")

    file(CONFIGURE OUTPUT ${copies}/${common} CONTENT "@source@" @ONLY)
    vesk_read_juce(${wrapper})

    # A state's tail is trusted once its magic text matches, so one damaged byte crashes or hangs the host. Only an
    # intact tail is read; any other state goes to the processor whole.
    string(PREPEND source "#include \"cmake/WrapperTail.h\"\n")
    vesk_mend("if (magic == kJucePrivateDataIdentifier)"
              "if (vesk::endsWithWrapperTail ({ buffer, (size_t) size }))")

    # A new scale converts the window's rounded-up size back into the editor's, which grows each time.
    vesk_mend("auto prevEditorBounds = pluginEditor->getLocalArea (this, lastBounds);"
              "auto prevEditorBounds = pluginEditor->getLocalBounds();")

    # So does a host's onSize that comes after resizeView has returned.
    vesk_mend("if (! resizingParent)"
              "if (! resizingParent && pluginEditor->isResizable())")

    # On Windows, a scale that the host set before opening the view gives way to the screen's. That is right only in
    # Cubase 10, whose whole-number scales the wrapper cannot correct until there is a window.
    vesk_mend("StoredScaleFactor{}.withInternal"
              "(getHostType().type == PluginHostType::SteinbergCubase10 ? StoredScaleFactor{} : scaleFactor)
                   .withInternal")

    file(CONFIGURE OUTPUT ${copies}/${wrapper} CONTENT "@source@" @ONLY)

    # The header's copy goes ahead on the include path. The wrapper is included by a relative path, so its copy is
    # compiled in place of the file that includes it, and finds its own includes through the original's folder.
    target_include_directories(${target} BEFORE PRIVATE ${copies} ${JUCE_MODULES_DIR}/${client}/VST3)
    set_source_files_properties(${JUCE_MODULES_DIR}/${client}/${client}_VST3.cpp PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${copies}/${wrapper})
endfunction()

# Reads one of JUCE's files into the caller's `source`.
function(vesk_read_juce file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${JUCE_MODULES_DIR}/${file})
    file(READ ${JUCE_MODULES_DIR}/${file} source)
    return(PROPAGATE source)
endfunction()

# Replaces a text in the caller's `source`. Another JUCE may not need the mend: the tests will tell.
function(vesk_mend faulty mended)
    string(FIND "${source}" "${faulty}" position)

    if(position EQUAL -1)
        message(WARNING "A mend no longer applies to this JUCE, which lacks: ${faulty}")
    endif()

    string(REPLACE "${faulty}" "${mended}" source "${source}")
    return(PROPAGATE source)
endfunction()
