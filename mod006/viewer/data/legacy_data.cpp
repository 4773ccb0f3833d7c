// The older store: "userdata\radMp.dat", one text for all posts.
#include "lib/core/text/shift_jis.h"
#include "mod006/viewer/data/stored_data.h"

namespace {

/// Lines of the text with CR LF as one line end, leading blanks and tabs skipped; empty once the text has ended.
class LegacyLines {
public:
    explicit LegacyLines(std::string_view text) : lines_(sjis::splitLines(text)) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    FCString next() { return FCString(atEnd() ? std::string_view() : sjis::trimLeft(lines_[next_++])); }

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

constexpr int kReadingFields = 3;

MData* postAt(PostMap& posts, int index) {
    const auto found = posts.find(index);
    return found == posts.end() ? nullptr : found->second.get();
}

}  // namespace

std::vector<MData*> readLegacyData(const FCString& text, PostMap& posts) {
    LegacyLines lines(text.view());
    const int version = text.toInt();
    lines.next();
    const int postCount = lines.next().toInt();
    std::vector<MData*> named;

    if (version >= 1)
        for (int index = 0; index < postCount && !lines.atEnd(); ++index)
            if (FCString path = lines.next(); MData* post = postAt(posts, index))
                post->imagePath = path;

    for (int index = 0; index < postCount && !lines.atEnd(); ++index) {
        const int readingCount = lines.next().toInt();
        MData* post = postAt(posts, index);
        if (post && readingCount > 0)
            named.push_back(post);
        for (int line = 0; line < readingCount && !lines.atEnd(); ++line) {
            FCString fields[kReadingFields];
            FCString entry = lines.next();
            entry.splitEx(fields, kReadingFields, ",", FCString::KeepEmpty);
            const UxTimeCore time(static_cast<std::uint64_t>(fields[0].toInt64()));
            // The value widens the post's bounds as it is taken in; it is not cut to them, which would make every
            // reading of a post without readings 0.
            if (post && isOnTenMinuteMark(time))
                post->addReading(time, fields[1].toDouble());
        }
    }
    return named;
}
