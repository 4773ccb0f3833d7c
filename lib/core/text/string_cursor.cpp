// Moving the string's cursor, and taking tokens, fields, lines and parts.
#include <algorithm>
#include <cstring>

#include "lib/core/system/diagnostic.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/text/string.h"

namespace {

constexpr int kTokenBlockSize = 32;
constexpr int kFromEnd = -1;

/// The leading characters that getLineEx drops.
std::string lineSkipSet(unsigned flags) {
    const bool isExplicit = flags & FCString::ExplicitSet;
    const bool blanks = flags & FCString::SkipSpaces;
    std::string set;
    if (isExplicit ? flags & FCString::ExplicitTab : blanks)
        set += '\t';
    if (isExplicit ? flags & FCString::ExplicitSpace : blanks)
        set += ' ';
    if (isExplicit ? flags & FCString::ExplicitWideSpace : blanks && (flags & FCString::SkipWideSpaces))
        set += "　";
    return set;
}

std::size_t stepForward(std::string_view text, std::size_t position, std::int64_t count) {
    for (; count > 0 && position < text.size(); --count)
        position = sjis::next(text, position);
    return position;
}

std::string_view partByChars(std::string_view text, int start, int count) {
    if (start == kFromEnd)
        return text.substr(stepForward(text, 0, static_cast<std::int64_t>(sjis::countChars(text)) - count));
    text.remove_prefix(stepForward(text, 0, start));
    return text.substr(0, stepForward(text, 0, std::int64_t{count} + 1));
}

std::string_view partByBytes(std::string_view text, int start, int count, bool wholeChars) {
    std::size_t wanted = static_cast<std::size_t>(count) + 1;
    if (start == kFromEnd) {
        const std::size_t first = text.size() - std::min(wanted, text.size());
        return text.substr(wholeChars && sjis::isTrailAt(text, first) ? first + 1 : first);
    }
    std::size_t first = std::min<std::size_t>(start, text.size());
    if (wholeChars && sjis::isTrailAt(text, first)) {
        --first;
        ++wanted;
    }
    return sjis::truncate(text.substr(first), wanted);
}

}  // namespace

const char* FCString::seek(int offset, int origin) {
    const std::int64_t base = origin == FromStart ? 0 : origin == FromCursor ? cursor_ : length();
    const std::int64_t target = base + offset;
    if (origin < FromStart || origin > FromEnd || target < 0 || target > length())
        throw OutOfBoundException("FCString - seek");
    cursor_ = static_cast<int>(target);
    return cursor();
}

int FCString::seekChar(int count, int origin) {
    if ((origin == FromStart && count < 0) || (origin == FromEnd && count > 0))
        return 0;
    if (origin == FromStart)
        cursor_ = 0;
    else if (origin == FromEnd)
        cursor_ = length();

    cursor_ = static_cast<int>(stepForward(view(), cursor_, count));
    for (; count < 0; ++count) {
        if (cursor_ == 0)
            return 0;
        prev();
    }
    return charAtCursor();
}

bool FCString::next() {
    cursor_ = static_cast<int>(sjis::next(view(), cursor_));
    return !atEnd();
}

bool FCString::prev() {
    cursor_ = static_cast<int>(sjis::previous(view(), cursor_));
    return cursor_ != 0;
}

const char* FCString::nextChar() {
    next();
    return cursor();
}

int FCString::currentChar() const {
    const bool onTrail = sjis::canBeTrailByte(*cursor()) && sjis::isTrailAt(view(), cursor_);
    const char* start = onTrail ? cursor() - 1 : cursor();
    if (sjis::isLeadByte(start[0]) && sjis::canBeTrailByte(start[1]))
        return charCodeAt(start);
    return static_cast<signed char>(*start);
}

int FCString::charCodeAt(const char* position) {
    return sjis::charCode({position, strnlen(position, 2)});
}

const char* FCString::moveToHit(std::size_t hit) {
    cursor_ = hit == sjis::npos ? length() : static_cast<int>(hit);
    return hit == sjis::npos ? nullptr : cursor();
}

const char* FCString::findChar(int code) {
    return moveToHit(sjis::findChar(view(), code, cursor_));
}

const char* FCString::findLastChar(int code) {
    return moveToHit(sjis::findLastChar(view(), code, cursor_));
}

const char* FCString::findCharOf(TextView set) {
    return moveToHit(sjis::findFirstOf(view(), set, cursor_));
}

const char* FCString::findLastCharOf(TextView set) {
    return moveToHit(sjis::findLastOf(view(), set, cursor_));
}

const char* FCString::skipCharsOf(TextView set) {
    return moveToHit(sjis::findFirstNotOf(view(), set, cursor_));
}

const char* FCString::skipBackCharsOf(TextView set, const char* limit) {
    while (atEnd() || sjis::containsChar(set, charAtCursor())) {
        if (cursor_ == 0 || (limit && cursor() <= limit)) {
            cursor_ = 0;
            return nullptr;
        }
        prev();
    }
    return cursor();
}

const char* FCString::findString(TextView text, TextView delimiters) {
    if (delimiters.empty())
        return moveToHit(sjis::find(view(), text, cursor_));
    FCString word;
    while (const char* start = token(word, delimiters)) {
        if (word == text)
            return moveToHit(start - c_str());
    }
    return nullptr;
}

const char* FCString::findNextString(TextView text, TextView delimiters) {
    if (text.size() >= rest().size())
        return moveToHit(sjis::npos);
    cursor_ += static_cast<int>(text.size());
    return findString(text, delimiters);
}

bool FCString::copyUntilChar(FCString& out, char byte) {
    const char* start = cursor();
    const bool found = findChar(byte) != nullptr;
    out.create(kDefaultBlockSize, std::string_view(start, cursor()));
    return found;
}

const char* FCString::token(FCString& out, TextView delimiters, bool withDelimiter) {
    const char* start = skipCharsOf(delimiters);
    if (!start)
        return nullptr;
    if (findCharOf(delimiters) && withDelimiter)
        next();
    out.create(kTokenBlockSize, std::string_view(start, cursor()));
    return start;
}

FCString::FieldResult FCString::nextField(FCString& out, TextView delimiters, bool keepEmpty, int* delimiterOut) {
    if (!keepEmpty)
        skipCharsOf(delimiters);
    if (atEnd())
        return NoField;

    const char* start = cursor();
    const bool delimited = findCharOf(delimiters) != nullptr;
    const std::string_view field(start, cursor());
    if (delimiterOut)
        *delimiterOut = charAtCursor();
    const bool emptyFollows = delimited && !next() && keepEmpty;
    out.create(kDefaultBlockSize, field);
    return emptyFollows ? FieldBeforeEmpty : Field;
}

int FCString::splitEx(FCString* fields, int count, TextView delimiters, unsigned flags, TextView skipSet) {
    for (int index = 0; index < count; ++index) {
        if (!skipSet.empty())
            skipCharsOf(skipSet);
        const bool isLast = index == count - 1;
        if (isLast && (flags & RestToLast)) {
            fields[index].create(kDefaultBlockSize, rest());
            break;
        }
        const FieldResult result = nextField(fields[index], delimiters, flags & KeepEmpty);
        if (result == NoField)
            return index;
        if (result == FieldBeforeEmpty && !isLast) {
            fields[index + 1].clear();
            return index + 2;
        }
    }
    return std::max(count, 0);
}

int FCString::split(FCString* fields, int count, TextView delimiters, bool restToLast, bool keepEmpty,
                    TextView skipSet) {
    return splitEx(fields, count, delimiters, (restToLast ? RestToLast : 0u) | (keepEmpty ? KeepEmpty : 0u), skipSet);
}

FCString::FieldResult FCString::getLineEx(FCString& out, unsigned flags) {
    const bool keepEmpty = flags & (flags & ExplicitSet ? ExplicitKeepEmpty : KeepEmptyLines);
    const FieldResult result = nextField(out, "\r\n", keepEmpty);
    const std::string skipSet = lineSkipSet(flags);
    if (result != NoField && !skipSet.empty())
        out.create(kDefaultBlockSize, sjis::trimLeft(out, skipSet));
    return result;
}

bool FCString::getLine(FCString& out, bool skipSpaces, bool skipWideSpaces) {
    return getLineEx(out, (skipSpaces ? SkipSpaces : 0u) | (skipWideSpaces ? SkipWideSpaces : 0u)) != NoField;
}

void FCString::substring(FCString& out, int start, int count, unsigned flags) const {
    if (start < kFromEnd || count < 0)
        return;
    const std::string_view part =
        flags & CountChars ? partByChars(view(), start, count) : partByBytes(view(), start, count, flags & WholeChars);
    if (!part.empty())
        out.create(out.blockSize(), part);
}

char* FCString::copyTo(char* buffer, int bufferSize) const {
    if (length() >= bufferSize)
        return nullptr;
    std::memcpy(buffer, c_str(), size() + 1);
    return buffer + size();
}
