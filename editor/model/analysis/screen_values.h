// The forms of the values in system-screen definitions. Reading never fails and never stores a default.
#pragma once

#include <optional>
#include <span>

#include "editor/model/commands/font_spec.h"
#include "lib/core/system/geometry.h"
#include "lib/core/text/lyt.h"

constexpr int kNoScreenLayer = -2;

/// A count from a file; 0 when it is negative or beyond all reason.
int plausibleCount(int count);
int readCount(const UxLyt& lyt, TextView key, int fallback);

/// The parts of a key between dots: `screenKey("page", 3, "layers")`.
template <class... Parts>
FCString screenKey(const Parts&... parts) {
    return joinFields(".", parts...);
}

/// The positions of a value, between commas and without leading blanks. The last of `count` takes the rest.
Fields positionsOf(const FCString& value, int count = Fields::kUnlimited);
/// Nothing when the key is missing.
std::optional<Fields> positionsAt(const UxLyt& lyt, TextView key, int count = Fields::kUnlimited);

void readNumbers(std::span<int> out, const Fields& positions, int first = 0);
/// False, leaving the numbers, when the key is missing.
bool readNumbers(std::span<int> out, const UxLyt& lyt, TextView key);
/// Stored as x, y, width and height.
FCRect readRectangle(const Fields& positions, int first = 0);
FCRect readRectangle(const UxLyt& lyt, TextView key, const FCRect& fallback = {});
/// Stored as "from-to".
FCRange<int> readRange(TextView text);

/// "3,5-7" is 3, 5, 6 and 7. Nothing when the key is missing or empty.
std::optional<std::vector<int>> readIdList(const UxLyt& lyt, TextView key);
/// Those ids of the list that lie within the bounds.
std::vector<int> readIdsWithin(const UxLyt& lyt, TextView key, FCRange<int> bounds);

/// "0xRRGGBB" or "RRGGBB".
COLORREF readColour(TextView text);

/// Sets the colours and flags that the keys behind the prefix and a dot give.
void readFontStyle(FontSpec& font, const UxLyt& lyt, TextView prefix);
FontSpec readFontSpec(const UxLyt& lyt, TextView prefix);
