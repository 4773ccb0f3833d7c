#include "editor/model/commands/message_markup.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr std::string_view kOpen = "《";
constexpr std::string_view kClose = "》";
constexpr std::string_view kLinkTag = "L";
constexpr std::string_view kStyleTags = "CPUISWE";

bool isStyleTag(std::string_view tag) {
    return tag.size() == 1 && sjis::contains(kStyleTags, tag);
}

std::string_view visiblePart(std::string_view command) {
    FieldReader parts(command, ':');
    const std::string_view tag = parts.next();
    if (tag == kLinkTag)
        return parts.next();
    return isStyleTag(tag) ? std::string_view() : tag;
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

FCString spellOutMessageMarkup(TextView text) {
    FCString spelled;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t open = sjis::find(rest, kOpen);
        if (open == sjis::npos || sjis::findChar(rest, ':', open) == sjis::npos)
            return spelled + rest;
        spelled += takeUntil(rest, kOpen);
        const std::string_view tag = takeUntil(rest, ":");
        std::string_view parameter = takeUntil(rest, kClose);
        if (tag == kLinkTag)
            spelled += takeUntil(parameter, ":");
        else if (!isStyleTag(tag))
            spelled += joinFields("", kOpen, tag, "（ルビ：", parameter, "）", kClose);
    }
    return spelled;
}
