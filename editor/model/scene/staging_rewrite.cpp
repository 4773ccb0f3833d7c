/*
 * Copies a staging text and replaces only the fields that a callback changed. Each command or
 * child line is parsed and handed over as a copy, which is then compared with the parsed state.
 * Only a difference makes the line be put together anew, from its stored fields and the new ones;
 * everything between such lines is copied byte for byte.
 */
#include "editor/model/scene/staging_rewrite.h"

#include <algorithm>

#include "lib/core/text/shift_jis.h"

namespace {

constexpr char kSeparator[] = "`";

void appendChangedLine(std::string& out, std::string_view stored, const UxQuilletEditData& before,
                       const UxQuilletEditData& after) {
    // In the order of the stored fields. The command and the child count always stay.
    const bool changed[] = {
        false, before.param != after.param, before.flags != after.flags, before.flagWord != after.flagWord,
        false, before.text != after.text,   before.text2 != after.text2};
    FCString written;
    after.toText(written);
    const std::vector<std::string_view> newFields = sjis::split(sjis::trimRight(written, "\n"), kSeparator);
    std::vector<std::string_view> fields = sjis::split(stored, kSeparator);
    for (std::size_t i = 0; i < std::size(changed); ++i) {
        if (changed[i]) {
            // A short line grows just up to the changed field: with three stored fields and a new
            // `text` at index 5, indexes 3 and 4 become empty.
            fields.resize(std::max(fields.size(), i + 1));
            fields[i] = newFields[i];
        }
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
        out.append(i == 0 ? "" : kSeparator).append(fields[i]);
}

}  // namespace

FCString rewriteStagingText(TextView text, const LineRewriter& rewrite) {
    const std::vector<std::string_view> lines = sjis::splitLines(text);
    // The lines are views into `text`, so their pointers mark ranges of it. `copied` is the end of
    // what `out` already covers.
    const char* copied = text.data();
    const char* end = text.data() + text.size();
    std::string out;
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const std::string_view stored = sjis::trimLeft(lines[number], " \t　");
        UxQuilletEditData before;
        if (stored.starts_with('#') || before.parse(stored) == UxQuilletEditData::kNoCommand)
            continue;
        UxQuilletEditData after = before;
        const bool goesOn = rewrite(after, static_cast<int>(number));
        if (after != before) {
            appendChangedLine(out.append(copied, stored.data()), stored, before, after);
            copied = stored.data() + stored.size();
        }
        if (!goesOn && number + 1 < lines.size()) {
            // Cutting at the start of the next line keeps this line's own line break.
            end = lines[number + 1].data();
            break;
        }
    }
    return out.append(copied, end);
}
