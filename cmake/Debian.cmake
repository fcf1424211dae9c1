# What follows from building with Debian's packages, for Linux or across for Windows.

# Debian's JUCE comes without its own copies of these.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
target_link_libraries(vesk_juce_settings INTERFACE PNG::PNG JPEG::JPEG)
