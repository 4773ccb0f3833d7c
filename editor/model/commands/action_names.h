// The actions that select items and CMD_ACTION lines can run, by number.
#pragma once

#include "lib/core/text/string.h"

int actionCount();
/// The number, a period and, if the number is in use, the name and lines of help. Empty outside the table and for its
/// closing entry.
FCString actionText(int number);
/// The first line of `actionText`.
FCString actionTitle(int number);
