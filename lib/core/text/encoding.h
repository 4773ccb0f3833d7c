// Conversions between the system's code page, UTF-16 and UTF-8.
#pragma once

#include <string>

#include "lib/core/text/string.h"

std::wstring toWide(TextView text);
/// Characters that the code page lacks become '?'. A `length` of 0 or less reads up to the NUL.
FCString utf8ToAnsi(const char* text, int length = 0);
