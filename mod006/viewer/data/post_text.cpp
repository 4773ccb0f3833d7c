// The text form of a post's series, "data.dat": its picture path, a count, and one "time,value" line a reading.
#include <string>

#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"
#include "mod006/viewer/data/post.h"

namespace {

constexpr int kLastSparsePost = 152;  // its first weeks were published in another unit
constexpr int kSparseUntilYear = 2011, kSparseUntilMonth = 4, kSparseUntilDay = 12;

/// The lines of a stored text, each without its leading blanks and tabs. CR LF, LF and CR each end one line.
class StoredLines {
public:
    explicit StoredLines(std::string_view text) : lines_(sjis::splitLines(text)) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    /// Empty once the text has ended.
    std::string_view next() { return atEnd() ? std::string_view() : sjis::trimLeft(lines_[next_++]); }

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

}  // namespace

void MData::writeText(FCString& out) const {
    out.append(imagePath).append("\n");
    out.appendInt64(static_cast<std::int64_t>(readings.size())).append("\n");
    for (const auto& [time, reading] : readings) {
        time.toString(out);
        out.append(",").appendDouble(reading.value).append("\n");
    }
    out.append("\n");
}

void MData::readText(const FCString& text, const PostContext& context) {
    StoredLines lines(text.view());
    imagePath = FCString(lines.next());
    const int count = FCString(lines.next()).toInt();
    UxTimeCore sparseUntil{std::uint64_t{0}};
    sparseUntil.set(kSparseUntilYear, kSparseUntilMonth, kSparseUntilDay);

    readings.clear();
    minValue = maxValue = 0;
    for (int line = 0; line < count && !lines.atEnd(); ++line) {
        const std::string_view entry = lines.next();
        const std::size_t comma = sjis::findChar(entry, ',');
        const UxTimeCore time(static_cast<std::uint64_t>(parseInt64(entry.substr(0, comma))));
        const double value = comma == sjis::npos ? 0 : parseDouble(entry.substr(comma + 1));
        if (value <= 0 || (index == kLastSparsePost && time <= sparseUntil))
            continue;
        addReading(time, value);
    }
    prune(true, context);
}
