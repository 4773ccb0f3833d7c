/*
 * Converts an editor line to and from its stored text, where fields stand between back quotes and
 * a line is followed by its children. Reading and writing are not symmetrical: parse takes a
 * single line and returns the number of children that its caller still has to read, while writing
 * descends into the children by itself. The setters and the writer both replace back quotes in
 * texts, so that none is taken for a separator. A third form, for comparison, leaves out some of
 * the state.
 */
#include "editor/model/scene/edit_data.h"

#include <algorithm>
#include <array>

#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Line = UxQuilletEditData;

// A stored line is: command`param`flags`flagWord[,extraCount,backColour,extraValue]`children`text`text2
enum StoredField { Command, Param, Flags, FlagWord, ChildCount, Text, Text2, StoredFieldCount };

constexpr char kSeparator = '`';
constexpr char kChildPrefix = '@';
constexpr char kLineFeedEscape[] = "\\n";
constexpr unsigned kComparableBits =
    Line::kDepthBits | Line::kVersionBits | Line::kHasExtras | Line::kSuppressed | Line::kPlainComment;

// parse and the two storing forms ask the same two questions, so what is escaped on writing is
// unescaped on reading.
bool escapesText(CommandType type) {
    return type == CMD_MESSAGE || type == CMD_MESSAGEGROUP;
}

bool escapesText2(CommandType type) {
    return type == CMD_MESSAGEGROUP || type == CMD_SELECTBRANCH;
}

/// Takes the text up to the separator off the front.
std::string_view takeField(std::string_view& rest, char separator) {
    // The search goes by character: in Shift_JIS the second byte of a character may have the value
    // of a back quote.
    const std::size_t end = sjis::findChar(rest, separator);
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end == sjis::npos ? rest.size() : end + 1);
    return field;
}

FCString readText(std::string_view stored, bool escaped) {
    if (stored.empty())
        return {};
    FCString text = stored;
    if (escaped)
        text.replace(kLineFeedEscape, "\n");
    return text;
}

void appendText(FCString& out, const FCString& text, bool escaped) {
    if (text.view().find_first_of("`\n") == std::string_view::npos) {
        out += text;
        return;
    }
    FCString stored = withoutBackQuotes(text);
    // Without the escape a line feed stays in the text and would break the stored line in two;
    // isStorable tells of this beforehand.
    if (escaped)
        stored.replace("\n", kLineFeedEscape);
    out += stored;
}

void readFlagWord(Line& line, std::string_view field) {
    line.flagWord = static_cast<unsigned>(parseInt(takeField(field, ',')));
    // A line stored without extras keeps their defaults but gets the bit, so it is written with
    // extras from then on.
    if (!line.has(Line::kHasExtras)) {
        line.setBits(Line::kHasExtras, true);
        return;
    }
    line.extraCount = parseInt(takeField(field, ','));
    line.backColour = parseInt(takeField(field, ','));
    // With "2,255,7" after the flag word the 7 is read; with "1,255,7" it is ignored and
    // extraValue keeps its default.
    if (line.extraCount >= 2)
        line.extraValue = parseInt(field);
}

enum class Form { Named, Numeric, Comparable };

void appendLine(FCString& out, const Line& line, Form form) {
    const bool whole = form != Form::Comparable;
    if (form == Form::Numeric)
        out.appendInt(line.type);
    else
        out += commandRow(line.type) ? TextView(commandName(line.type)) : TextView(line.unknownName);

    out.appendChar(kSeparator).appendInt(line.param);
    out.appendChar(kSeparator).appendInt(static_cast<int>(line.flags));
    out.appendChar(kSeparator).appendInt(static_cast<int>(whole ? line.flagWord : line.flagWord & kComparableBits));
    if (line.has(Line::kHasExtras)) {
        out.appendChar(',').appendInt(line.extraCount).appendChar(',').appendInt(line.backColour);
        if (whole)
            out.appendChar(',').appendInt(line.extraValue);
    }
    out.appendChar(kSeparator).appendUInt(line.children.size());
    appendText(out.appendChar(kSeparator), line.text, whole ? escapesText(line.type) : line.type == CMD_MESSAGE);
    appendText(out.appendChar(kSeparator), line.text2, whole && escapesText2(line.type));
    out += '\n';

    // Each descendant gets one mark, however deep it is; the counts alone tell the nesting. A line
    // with child A, which has child B, is written with count 1, then "@A" with count 1, then "@B"
    // with count 0.
    for (const Line& child : line.children)
        appendLine(out.appendChar(kChildPrefix), child, form);
}

}  // namespace

FCString withoutBackQuotes(TextView text) {
    if (text.empty())
        return {};
    FCString result = text;
    result.replace("`", "｀");
    return result;
}

void UxQuilletEditData::set(CommandType newType, int newParam, TextView newText, TextView newText2, unsigned newFlags,
                            int newVersion) {
    // Either view may point into the text that the other replaces.
    FCString second = withoutBackQuotes(newText2);
    setText(newText);
    text2 = std::move(second);
    type = newType;
    param = newParam;
    flags = newFlags;
    if (newVersion >= 0 && newVersion <= kMaxVersion)
        setVersion(newVersion);
}

void UxQuilletEditData::setText(TextView newText) {
    text = withoutBackQuotes(newText);
}

void UxQuilletEditData::setMessage(int newParam, TextView speaker, TextView displayForm, TextView newText,
                                   unsigned newFlags, int newVersion) {
    set(CMD_MESSAGE, newParam, newText, joinFields(".", speaker, displayForm), newFlags, newVersion);
}

void UxQuilletEditData::copyFrom(const UxQuilletEditData& other) {
    // A full copy comes first, so that `other` may be this line or one of its children.
    UxQuilletEditData copy = other;
    copy.flagWord = (flagWord & kRowBits) | (other.flagWord & ~kRowBits);
    if (!other.has(kHasExtras))
        copy.extraCount = 0;
    copy.stateWord = 0;
    copy.text3 = other.text == text ? text3 : FCString();  // it describes the old fields
    *this = std::move(copy);
}

void UxQuilletEditData::makeCommentGroup(std::vector<UxQuilletEditData> lines) {
    if (lines.empty())
        return;
    set(CMD_COMMENTGROUP, -1, {}, {}, 0, kKeepVersion);
    children = std::move(lines);
}

// kError is one bit for the whole line, so the last call decides it for all columns, while
// `active` and `again` are kept per column.
void UxQuilletEditData::setColumnBit(int column, bool active, bool error, bool again) {
    const unsigned bit = columnBit(column);
    setBits(kError, error);
    setBits(bit, active);
    stateWord = again ? stateWord | bit : stateWord & ~bit;
}

void UxQuilletEditData::copyColumnBitsTo(UxQuilletEditData& other) const {
    other.flagWord = (other.flagWord & ~kColumnBits) | (flagWord & kColumnBits);
}

// Returns kNoCommand and leaves the line untouched for blank lines and, unless they are marked as
// children, for those that begin with '/' or '#'. Only the text up to the first line feed is
// looked at.
int UxQuilletEditData::parse(TextView line, bool numericType) {
    std::string_view rest = line.substr(0, line.find('\n'));
    const bool child = !rest.empty() && rest.front() == kChildPrefix;
    if (child)
        rest = sjis::trimLeft(rest.substr(1), " \t　");
    // A child is written back behind its mark, so that its name may begin with anything.
    if (rest.empty() || (!child && (rest.front() == '/' || rest.front() == '#')))
        return kNoCommand;

    std::array<std::string_view, StoredFieldCount> fields;
    for (std::string_view& field : fields)
        field = takeField(rest, kSeparator);

    UxQuilletEditData read;
    read.type = numericType ? static_cast<CommandType>(parseInt(fields[Command])) : commandTypeByName(fields[Command]);
    // Kept so that the named form can write the command back under its own name.
    if (read.type == CMD_UNKNOWN && !numericType)
        read.unknownName = fields[Command];
    read.param = parseInt(fields[Param]);
    read.flags = static_cast<unsigned>(parseInt(fields[Flags]));
    readFlagWord(read, fields[FlagWord]);
    read.text = readText(fields[Text], escapesText(read.type));
    read.text2 = readText(fields[Text2], escapesText2(read.type));
    // Taken before the assignment below, because the fields may be views into this line's own
    // text.
    const int childCount = std::max(parseInt(fields[ChildCount]), 0);
    *this = std::move(read);
    return childCount;
}

void UxQuilletEditData::toText(FCString& out, bool numericType) const {
    appendLine(out, *this, numericType ? Form::Numeric : Form::Named);
}

void UxQuilletEditData::toComparableText(FCString& out) const {
    appendLine(out, *this, Form::Comparable);
}

// A line feed is allowed only where it is escaped; a carriage return never is. The children are
// not looked at.
bool UxQuilletEditData::isStorable() const {
    const auto fits = [](const FCString& field, bool escaped) {
        return field.view().find_first_of(escaped ? "\r" : "\r\n") == std::string_view::npos &&
               !hasBrokenCharacter(field);
    };
    return fits(text, escapesText(type)) && fits(text2, escapesText2(type));
}

void appendTerminatorLine(FCString& out) {
    UxQuilletEditData(CMD_TERMINATE).toText(out);
}
