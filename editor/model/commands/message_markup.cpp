#include "editor/model/commands/message_markup.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr std::string_view kOpen = "《";
constexpr std::string_view kClose = "》";
constexpr std::string_view kLinkTag = "L";
constexpr std::string_view kStyleTags = "CPUISWE";

std::string_view visiblePart(std::string_view command) {
    FieldReader parts(command, ':');
    const std::string_view tag = parts.next();
    if (tag == kLinkTag)
        return parts.next();
    return tag.size() == 1 && sjis::contains(kStyleTags, tag) ? std::string_view() : tag;
}

/// Takes the text before `mark`, and the mark, off the front.
std::string_view takeUntil(std::string_view& rest, std::string_view mark) {
    const std::size_t end = sjis::find(rest, mark);
    const std::string_view taken = rest.substr(0, end);
    rest.remove_prefix(end == sjis::npos ? rest.size() : end + mark.size());
    return taken;
}

}  // namespace

FCString withRuby(TextView base, TextView ruby) {
    return joinFields("", kOpen, base, ":", ruby, kClose);
}

FCString withStyle(TextView text, MessageStyle style, int value) {
    const char tag = static_cast<char>(style);
    return joinFields("", kOpen, tag, ":", value, kClose, text, kOpen, tag, ":0", kClose);
}

FCString withLink(TextView text, MessageLinkKind kind, int linkId, TextView target) {
    return joinFields("", kOpen, kLinkTag, ":", text, ":", static_cast<int>(kind), ";", linkId, ":", target, kClose);
}

bool hasMessageMarkup(TextView text) {
    return sjis::contains(text, kOpen);
}

FCString stripMessageMarkup(TextView text) {
    FCString plain;
    for (std::string_view rest = text; !rest.empty();) {
        plain += takeUntil(rest, kOpen);
        plain += visiblePart(takeUntil(rest, kClose));
    }
    return plain;
}
