/*
 * Finds line breaks in Shift-JIS text by byte offset, stepping by whole characters so that a
 * two-byte one is not split.
 */
#include "runtime/display/text/line_breaking.h"

#include <algorithm>
#include <vector>

#include "lib/core/text/shift_jis.h"

std::string_view fittingPart(std::string_view text, int room, const TextMeasurer& measure) {
    if (measure(text) <= room)
        return text;
    std::vector<std::size_t> boundaries;
    for (std::size_t at = 0; at < text.size(); at = sjis::next(text, at))
        boundaries.push_back(at);
    // The binary search needs widths that never shrink as text grows. With 8-pixel characters and
    // room 20, "abcd" yields "ab".
    const auto tooWide =
        std::ranges::partition_point(boundaries, [&](std::size_t end) { return measure(text.substr(0, end)) <= room; });
    return text.substr(0, tooWide == boundaries.begin() ? 0 : tooWide[-1]);
}

std::size_t breakBefore(std::string_view text, std::size_t position, std::string_view noLineStartChars) {
    std::size_t at = position;
    while (at > 0 && sjis::containsChar(noLineStartChars, sjis::charCode(text, at)))
        at = sjis::previous(text, at);
    return at > 0 ? at : position;
}
