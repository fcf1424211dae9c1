#pragma once
#pragma GCC system_header

// juce_graphics.cpp asks for libjpeg's private headers, which are not installed and which it doesn't need. And once
// Windows' headers have been seen, libjpeg counts on them for a `boolean` that JUCE's lean inclusion leaves out.
#undef JPEG_INTERNALS
typedef unsigned char boolean;

#include_next <jpeglib.h>
