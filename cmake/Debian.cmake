# What follows from building with Debian's packages, for Linux or across for Windows.

if(MINGW)
    include(${CMAKE_CURRENT_LIST_DIR}/mingw/MinGW.cmake)
endif()

# Debian's JUCE comes without its own copies of these.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
target_link_libraries(vesk_juce_settings INTERFACE PNG::PNG JPEG::JPEG)

set(default_typeface /usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Medium.ttf)
set(default_typeface_notice /usr/share/doc/fonts-roboto-unhinted/copyright)

# JUCE's notice covers the VST3 SDK too. Debian's notices only point to the texts of the common licences.
vesk_notice(JUCE /usr/share/doc/juce-modules-source/copyright)
vesk_notice(Apache-2.0 /usr/share/common-licenses/Apache-2.0)
vesk_notice(GPL-3 /usr/share/common-licenses/GPL-3)
