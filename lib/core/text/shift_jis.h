// Stepping through, searching and splitting Shift-JIS text, whose trail bytes can look like ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Positions are byte offsets. A `from` position must be the start of a character. A character code is the byte, or
/// lead * 256 + trail.
namespace sjis {

inline constexpr std::size_t npos = std::string_view::npos;

constexpr bool isLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

constexpr bool canBeTrailByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x40 && value <= 0xFC && value != 0x7F;
}

/// Bytes of the character at `position`: 0 at the end, 1 for a lead byte that nothing follows.
constexpr std::size_t charSize(std::string_view text, std::size_t position = 0) {
    if (position >= text.size())
        return 0;
    return isLeadByte(text[position]) && position + 1 < text.size() && text[position + 1] != '\0' ? 2 : 1;
}

/// Code of the character at `position`; 0 at the end.
constexpr int charCode(std::string_view text, std::size_t position = 0) {
    const std::size_t size = charSize(text, position);
    if (size == 0)
        return 0;
    const int first = static_cast<unsigned char>(text[position]);
    return size == 1 ? first : first << 8 | static_cast<unsigned char>(text[position + 1]);
}

/// Start of the following character; stays at the end.
constexpr std::size_t next(std::string_view text, std::size_t position) {
    return position + charSize(text, position);
}

/// Whether the byte at `position` is the second half of a character.
bool isTrailAt(std::string_view text, std::size_t position);
/// Start of the preceding character; stays at 0.
std::size_t previous(std::string_view text, std::size_t position);
std::size_t countChars(std::string_view text);
/// The longest start of the text that fits `maxBytes` without splitting a character.
std::string_view truncate(std::string_view text, std::size_t maxBytes);

/// Searches give `npos` when they find nothing.
std::size_t find(std::string_view text, std::string_view wanted, std::size_t from = 0);
std::size_t findLast(std::string_view text, std::string_view wanted);
std::size_t findChar(std::string_view text, int code, std::size_t from = 0);
std::size_t findLastChar(std::string_view text, int code, std::size_t from = 0);
std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t from = 0);
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t from = 0);
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t from = 0);

bool contains(std::string_view text, std::string_view wanted);
bool containsChar(std::string_view text, int code);
bool endsWith(std::string_view text, std::string_view suffix);

std::string_view trimLeft(std::string_view text, std::string_view set = " \t");
std::string_view trimRight(std::string_view text, std::string_view set = " \t");
std::string_view trim(std::string_view text, std::string_view set = " \t");

/// The parts between any of the separator characters, empty ones included; an empty text has none. The last of
/// `maxParts` parts takes the rest unsplit.
std::vector<std::string_view> split(std::string_view text, std::string_view separators, std::size_t maxParts = npos);
/// The lines, ended by CR LF, LF or CR, empty ones included. A final line break opens no further line.
std::vector<std::string_view> splitLines(std::string_view text);
/// Takes the text before `mark`, and the mark, off the front of `text`, and returns that text; without a mark, all of
/// it.
std::string_view takeUntil(std::string_view& text, std::string_view mark);

/// Case concerns single-byte ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoringCase(std::string_view left, std::string_view right);

}  // namespace sjis
