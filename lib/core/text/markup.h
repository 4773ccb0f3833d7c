// The colour mark-up of help and message texts: "【0xFF0000,b】bold red【-1】plain".
#pragma once

#include <cstdint>
#include <vector>

#include "lib/core/text/string.h"

/// A stretch of text in one colour and style.
struct MarkupRun {
    static constexpr std::uint32_t kAutoColor = 0xFFFFFFFF;
    /// The same bits as the effects of a rich edit control.
    enum Style : unsigned { Bold = 1, Italic = 2, Underline = 4 };

    FCString text;
    std::uint32_t color = kAutoColor;  ///< a COLORREF: red in the low byte
    unsigned style = 0;

    bool operator==(const MarkupRun&) const = default;
};

/// The runs that are not empty. A tag holds items between commas, blanks or tabs: 0xRRGGBB, "-1" for the automatic
/// colour, "b", "i" and "u". A colour lasts until another is given, a style only to the next tag. Empty brackets stand
/// for "【" and "】".
std::vector<MarkupRun> parseMarkup(TextView text, TextView open = {}, TextView close = {});
/// The text without its tags.
FCString stripMarkup(TextView text);
