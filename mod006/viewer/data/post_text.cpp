// The text form of a post's series, "data.dat": its picture path, a count, and one "time,value" line a reading, each
// line ended by a line feed. Files of earlier versions have one more line feed at the end, which reading passes over.
#include <string>

#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"
#include "mod006/viewer/data/post.h"
#include "mod006/viewer/data/stored_lines.h"

namespace {

/// The post whose readings up to the start of 12 April 2011 are not kept.
constexpr int kLateStartingPost = 152;
constexpr int kLateStartYear = 2011, kLateStartMonth = 4, kLateStartDay = 12;

}  // namespace

void MData::writeText(FCString& out) const {
    out.append(imagePath).append("\n");
    out.appendInt64(static_cast<std::int64_t>(readings.size())).append("\n");
    for (const auto& [time, reading] : readings) {
        time.toString(out);
        out.append(",").appendDouble(reading.value).append("\n");
    }
}

void MData::readText(const FCString& text, const PostContext& context) {
    StoredLines lines(text.view());
    imagePath = FCString(lines.next());
    const int count = FCString(lines.next()).toInt();
    UxTimeCore lateStart{std::uint64_t{0}};
    lateStart.set(kLateStartYear, kLateStartMonth, kLateStartDay);

    readings.clear();
    minValue = maxValue = 0;
    for (int line = 0; line < count && !lines.atEnd(); ++line) {
        const std::string_view entry = lines.next();
        const std::size_t comma = sjis::findChar(entry, ',');
        const UxTimeCore time(static_cast<std::uint64_t>(parseInt64(entry.substr(0, comma))));
        const double value = comma == sjis::npos ? 0 : parseDouble(entry.substr(comma + 1));
        if (value <= 0 || (index == kLateStartingPost && time <= lateStart))
            continue;
        addReading(time, value);
    }
    prune(true, context);
}
