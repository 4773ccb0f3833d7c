#include "lib/core/text/line_values.h"

#include <algorithm>

#include "lib/core/text/shift_jis.h"

namespace {

constexpr char kLineBreaks[] = "\r\n";
/// So much of a value is quoted in a refusal: enough to find it, not so much as to fill the box.
constexpr std::size_t kQuotedBytes = 40;

/// Whether the byte at `at` leads a character whose second byte is missing.
bool isBrokenLead(TextView text, std::size_t at) {
    return sjis::isLeadByte(text[at]) && (at + 1 == text.size() || !sjis::canBeTrailByte(text[at + 1]));
}

/// The start of the value, with its tabs and line breaks as blanks, so that the message keeps its shape. A lead byte
/// without its second byte is left out: it would join the byte after it, or the closing bracket, into a character.
FCString quoted(TextView value) {
    const std::string_view start = sjis::truncate(value, kQuotedBytes);
    std::string shown;
    for (std::size_t at = 0; at < start.size();) {
        const bool broken = isBrokenLead(start, at);
        const std::size_t next = broken ? at + 1 : sjis::next(start, at);
        const char c = start[at];
        if (c == '\t' || c == '\r' || c == '\n')
            shown += ' ';
        else if (!broken)
            shown += start.substr(at, next - at);
        at = next;
    }
    return FCString("「") + shown + (start.size() < value.size() ? "…」" : "」");
}

FCString characterName(char character) {
    switch (character) {
        case '\t': return "タブ";
        case ' ': return "空白";
        default: return FCString("区切り文字の ") + character + " ";
    }
}

FCString separatorName(char separator) {
    return FCString("区切り文字の ") + (separator == '\t' ? FCString("タブ") : FCString() + separator) + " ";
}

/// Whether the text ends in a character of one byte, not in the second byte of two.
bool endsInSingleByte(TextView text) {
    return !text.empty() && !sjis::isTrailAt(text, text.size() - 1);
}

bool isQuoted(TextView value, TextView quotes) {
    return value.size() >= 2 && endsInSingleByte(value) && value.front() == value.back() &&
           std::string_view(quotes).find(value.front()) != std::string_view::npos;
}

}  // namespace

bool hasBrokenCharacter(TextView text) {
    for (std::size_t at = 0; at < text.size(); at = sjis::next(text, at)) {
        if (isBrokenLead(text, at))
            return true;
    }
    return false;
}

bool hasControlCharacter(TextView text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

std::optional<FCString> lineValueRefusal(TextView value, const LineField& field) {
    const FCString subject = FCString(field.name) + quoted(value);
    if (hasBrokenCharacter(value))
        return subject + "は、最後の文字が欠けています。文字を入力し直してください。";
    if (sjis::findFirstOf(value, kLineBreaks) != sjis::npos)
        return subject + "には、改行を使用できません。";
    if (const std::size_t at = sjis::findFirstOf(value, field.separators); at != sjis::npos)
        return separatorRefusal(value, value[at], field.name);
    if (!value.empty() && sjis::findFirstOf(value.substr(0, 1), field.skipped) == 0)
        return subject + "は、" + characterName(value[0]) + "で始めることはできません。";
    // The last byte may be the second of a character, and any single byte can be that.
    if (endsInSingleByte(value) && std::string_view(field.trimmed).find(value.back()) != std::string_view::npos)
        return subject + "は、" + characterName(value.back()) + "で終えることはできません。";
    if (isQuoted(value, field.quotes))
        return subject + "は、" + value.front() + " で始めて " + value.back() + " で終えることはできません。";
    if (field.longest != 0 && value.size() > field.longest)
        return subject + "は、半角で" + FCString().appendInt(static_cast<int>(field.longest)) + "文字（全角で" +
               FCString().appendInt(static_cast<int>(field.longest / 2)) + "文字）までです。";
    return std::nullopt;
}

FCString separatorRefusal(TextView value, char separator, TextView fieldName) {
    return FCString(fieldName) + quoted(value) + "には、" + separatorName(separator) + "を使用できません。";
}

void requireLineValue(TextView value, const LineField& field) {
    if (const std::optional<FCString> refusal = lineValueRefusal(value, field))
        throw UnstorableValue(*refusal);
}
