/*
 * Builds the bracketed commands of a message text and turns marked-up text back into plain or
 * spoken text. The two converters consume a view from the front, copying what lies outside the
 * brackets and deciding by the tag what remains of each command. Whatever is neither a link nor a
 * style letter counts as a ruby, whose base stands in the place of the tag.
 */
#include "editor/model/commands/message_markup.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr std::string_view kOpen = "《";
constexpr std::string_view kClose = "》";
constexpr std::string_view kLinkTag = "L";
constexpr std::string_view kStyleTags = "CPUISWE";

bool isStyleTag(std::string_view tag) {
    // The length test is needed because a longer run such as "CP" also occurs in the list.
    return tag.size() == 1 && sjis::contains(kStyleTags, tag);
}

// "L:text:0;5:" leaves "text", "C:3" leaves nothing, and "base:ruby" leaves "base".
std::string_view visiblePart(std::string_view command) {
    FieldReader parts(command, ':');
    const std::string_view tag = parts.next();
    if (tag == kLinkTag)
        return parts.next();
    return isStyleTag(tag) ? std::string_view() : tag;
}

}  // namespace

FCString withRuby(TextView base, TextView ruby) {
    return concatenate(kOpen, base, ":", ruby, kClose);
}

FCString withStyle(TextView text, MessageStyle style, int value) {
    // As a `char` the style is written as its letter, not as a number. Size 20 gives
    // "《S:20》text《S:0》", so the end returns to normal rather than to an enclosing size.
    const char tag = static_cast<char>(style);
    return concatenate(kOpen, tag, ":", value, kClose, text, kOpen, tag, ":0", kClose);
}

FCString withLink(TextView text, MessageLinkKind kind, int linkId, TextView target) {
    return concatenate(kOpen, kLinkTag, ":", text, ":", static_cast<int>(kind), ";", linkId, ":", target, kClose);
}

bool hasMessageMarkup(TextView text) {
    return sjis::contains(text, kOpen);
}

FCString stripMessageMarkup(TextView text) {
    FCString plain;
    for (std::string_view rest = text; !rest.empty();) {
        plain += sjis::takeUntil(rest, kOpen);
        plain += visiblePart(sjis::takeUntil(rest, kClose));
    }
    return plain;
}

FCString spellOutMessageMarkup(TextView text) {
    FCString spelled;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t open = sjis::find(rest, kOpen);
        // This test comes before anything is consumed, so an opening bracket without a later colon
        // stays in the text.
        if (open == sjis::npos || sjis::findChar(rest, ':', open) == sjis::npos)
            return spelled + rest;
        spelled += sjis::takeUntil(rest, kOpen);
        const std::string_view tag = sjis::takeUntil(rest, ":");
        std::string_view parameter = sjis::takeUntil(rest, kClose);
        if (tag == kLinkTag)
            spelled += sjis::takeUntil(parameter, ":");
        else if (!isStyleTag(tag))
            spelled += concatenate(kOpen, tag, "（ルビ：", parameter, "）", kClose);
    }
    return spelled;
}
