// The older store: "userdata\radMp.dat", one text for all posts.
#include <algorithm>

#include "mod006/viewer/data/stored_data.h"
#include "mod006/viewer/data/stored_lines.h"

namespace {

constexpr int kReadingFields = 3;

MData* postAt(PostMap& posts, int index) {
    const auto found = posts.find(index);
    return found == posts.end() ? nullptr : found->second.get();
}

void addOnce(std::vector<MData*>& named, MData* post) {
    if (std::find(named.begin(), named.end(), post) == named.end())
        named.push_back(post);
}

}  // namespace

std::vector<MData*> readLegacyData(const FCString& text, PostMap& posts) {
    StoredLines lines(text.view());
    const int version = text.toInt();
    lines.next();
    const int postCount = FCString(lines.next()).toInt();
    std::vector<MData*> named;

    if (version >= 1)
        for (int index = 0; index < postCount && !lines.atEnd(); ++index)
            if (const std::string_view path = lines.next(); MData* post = postAt(posts, index)) {
                post->imagePath = FCString(path);
                addOnce(named, post);
            }

    for (int index = 0; index < postCount && !lines.atEnd(); ++index) {
        const int readingCount = FCString(lines.next()).toInt();
        MData* post = postAt(posts, index);
        if (post && readingCount > 0)
            addOnce(named, post);
        for (int line = 0; line < readingCount && !lines.atEnd(); ++line) {
            FCString fields[kReadingFields];
            FCString entry(lines.next());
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
