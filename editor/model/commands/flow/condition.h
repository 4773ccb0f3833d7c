// The text of a condition: alternatives between ";", each of comparisons between "&", such as "R1＝2&S3≧4;L5≠0".
#pragma once

#include <vector>

#include "lib/core/text/string.h"

/// Makes the comparison operators full-width, as the engine reads them. False when a half-width one is left over.
bool normalizeCondition(FCString& text);

/// The last of `limit` alternatives takes the rest. No condition, stored as "*" or empty, has none.
std::vector<FCString> splitAlternatives(const FCString& condition, int limit);
/// Empty alternatives in front of the first text leave no trace.
FCString joinAlternatives(const std::vector<FCString>& alternatives);

/// "*" for an empty text, as summaries show it.
FCString orStar(const FCString& text);
