// Changing single values in a staging text while every other byte stays as it is.
#pragma once

#include <functional>

#include "editor/model/scene/edit_data.h"

/// Is given a command or child line alone, with its number among all lines of the text, from 0. Returns false to make
/// it the last line of the result.
using LineRewriter = std::function<bool(UxQuilletEditData& line, int number)>;

/// Takes over changes to a line's parameter, flags, flag word and texts.
FCString rewriteStagingText(TextView text, const LineRewriter& rewrite);
