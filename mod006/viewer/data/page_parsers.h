// The table from a post's index to the parser of its page.
#pragma once

#include <array>

#include "mod006/viewer/data/post.h"

using ParserTable = std::array<PageParser, MData::kPostCount>;

/// Every post index 0..299 has an entry; those without a page of their own ignore it.
extern const ParserTable parserTable;
