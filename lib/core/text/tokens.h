// Splitting where a run of separators counts as one.
#pragma once

#include "lib/core/text/fields.h"

/// The fields of the text that are not empty, without leading blanks.
Fields tokensOf(TextView text, TextView separators);
