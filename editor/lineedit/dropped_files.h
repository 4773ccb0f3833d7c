// Files that are dropped on a line editor become lines, or go into the game's folders.
#pragma once

#include <span>

#include "lib/core/text/string.h"

class QuilletEditView;

/// Lines come before `row`, or at the end when that is negative.
void dropFiles(QuilletEditView& view, int row, std::span<const FCString> paths);
