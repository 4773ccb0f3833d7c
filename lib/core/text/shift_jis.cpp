/*
 * Walks text from one character start to the next, so that a trail byte is not mistaken for the
 * ASCII character it looks like. Searches for a character or a set hand each code to a predicate,
 * and trimming and splitting build on them. Searches for a string compare bytes first and then
 * drop hits that begin inside a character. The views returned point into the caller's text, which
 * has to outlive them.
 */
#include "lib/core/text/shift_jis.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <functional>

namespace sjis {
namespace {

constexpr int kCaseDistance = 'a' - 'A';

/// Lets a signed `char` stand for the code of a single-byte character.
int unsignedCode(int code) {
    // A negative char such as -79 becomes 177, the form in which charCode gives it; otherwise it
    // would match nothing.
    return code < 0 ? static_cast<unsigned char>(code) : code;
}

/// Membership of a set of characters, with a bit for each single-byte one: sets are tested once for every character
/// read.
class CharSet {
public:
    // Keeps only a view of the characters, so they must outlive the set. A two-byte character sets
    // the bit of its lead byte.
    explicit CharSet(std::string_view characters) : characters_(characters) {
        for (std::size_t at = 0; at < characters.size(); at = next(characters, at))
            firstBytes_[static_cast<unsigned char>(characters[at])] = true;
    }

    bool operator()(int code) const {
        if (code <= UCHAR_MAX && !isLeadByte(static_cast<char>(code)))
            return firstBytes_[code];
        // The bit of a lead byte says only that some character of the set begins with it, so the
        // set itself has to be searched. Without the bit, that search is spared.
        return firstBytes_[code > UCHAR_MAX ? code >> 8 : code] && containsChar(characters_, code);
    }

private:
    std::string_view characters_;
    std::bitset<UCHAR_MAX + 1> firstBytes_;
};

template <class Predicate>
std::size_t firstWhere(std::string_view text, std::size_t from, Predicate matches) {
    for (std::size_t at = from; at < text.size(); at = next(text, at)) {
        if (matches(charCode(text, at)))
            return at;
    }
    return npos;
}

// Goes forward through the whole text and keeps the latest match, as character starts are found by
// stepping from a known one.
template <class Predicate>
std::size_t lastWhere(std::string_view text, std::size_t from, Predicate matches) {
    std::size_t found = npos;
    for (std::size_t at = from; at < text.size(); at = next(text, at)) {
        if (matches(charCode(text, at)))
            found = at;
    }
    return found;
}

std::string shiftLetters(std::string_view text, char first, char last, int distance) {
    std::string result(text);
    for (std::size_t at = 0; at < text.size(); at = next(text, at)) {
        // Looks at first bytes only. The trail byte of 0x83 0x41 equals 'A' and has to stay, or
        // another character would result.
        if (text[at] >= first && text[at] <= last)
            result[at] = static_cast<char>(text[at] + distance);
    }
    return result;
}

int lowerCode(int code) {
    return code >= 'A' && code <= 'Z' ? code + kCaseDistance : code;
}

}  // namespace

bool isTrailAt(std::string_view text, std::size_t position) {
    // A null byte is never a trail byte here, which agrees with charSize.
    if (position >= text.size() || text[position] == '\0')
        return false;
    // A byte that cannot lead always ends a character, so the run of possible lead bytes after it pairs up.
    std::size_t runStart = position;
    while (runStart > 0 && isLeadByte(text[runStart - 1]))
        --runStart;
    // In 0x83 0x83 0x41 the run starts at 0: the byte at 1 is a trail byte, while the one at 2 is
    // a plain 'A'.
    return (position - runStart) % 2 == 1;
}

std::size_t previous(std::string_view text, std::size_t position) {
    if (position == 0)
        return 0;
    // The byte at 0 is never a trail byte, so stepping back by 2 cannot pass the start.
    return isTrailAt(text, position - 1) ? position - 2 : position - 1;
}

std::size_t countChars(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = next(text, at))
        ++count;
    return count;
}

std::string_view truncate(std::string_view text, std::size_t maxBytes) {
    // If the first byte left out is a trail byte, its lead byte goes too: a limit of 2 cuts "aア"
    // to "a". A limit at or past the end keeps everything.
    return text.substr(0, isTrailAt(text, maxBytes) ? maxBytes - 1 : maxBytes);
}

std::size_t find(std::string_view text, std::string_view wanted, std::size_t from) {
    std::size_t boundary = from;
    for (std::size_t hit = text.find(wanted, from); hit != npos; hit = text.find(wanted, boundary)) {
        // `boundary` is always a character start, so each check looks only at the text from there
        // on. In 0x83 0x41 0x41 a search for "A" hits 1, a trail byte, moves the boundary to 2 and
        // finds the real one there.
        boundary += isTrailAt(text.substr(boundary), hit - boundary) ? hit - boundary + 1 : hit - boundary;
        if (boundary == hit)
            return hit;
    }
    return npos;
}

std::size_t findLast(std::string_view text, std::string_view wanted) {
    std::size_t hit = text.rfind(wanted);
    while (hit != npos && isTrailAt(text, hit))
        hit = text.rfind(wanted, hit - 1);
    return hit;
}

std::size_t findChar(std::string_view text, int code, std::size_t from) {
    return firstWhere(text, from, [wanted = unsignedCode(code)](int found) { return found == wanted; });
}

std::size_t findLastChar(std::string_view text, int code, std::size_t from) {
    return lastWhere(text, from, [wanted = unsignedCode(code)](int found) { return found == wanted; });
}

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t from) {
    return firstWhere(text, from, CharSet(set));
}

std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t from) {
    return lastWhere(text, from, CharSet(set));
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t from) {
    return firstWhere(text, from, std::not_fn(CharSet(set)));
}

bool contains(std::string_view text, std::string_view wanted) {
    return find(text, wanted) != npos;
}

bool containsChar(std::string_view text, int code) {
    return findChar(text, code) != npos;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    // The suffix must also begin at a character: "ア" ends in the byte of 'A' but not in the
    // character.
    return text.ends_with(suffix) && !isTrailAt(text, text.size() - suffix.size());
}

std::string_view trimLeft(std::string_view text, std::string_view set) {
    // When every character is in the set the search gives npos, which substr would reject with an
    // exception.
    return text.substr(std::min(findFirstNotOf(text, set), text.size()));
}

std::string_view trimRight(std::string_view text, std::string_view set) {
    const std::size_t last = lastWhere(text, 0, std::not_fn(CharSet(set)));
    // Adds the size of the last character kept, so that one of two bytes stays whole.
    return text.substr(0, last == npos ? 0 : next(text, last));
}

std::string_view trim(std::string_view text, std::string_view set) {
    return trimRight(trimLeft(text, set), set);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators, std::size_t maxParts) {
    std::vector<std::string_view> parts;
    if (text.empty() || maxParts == 0)
        return parts;
    std::size_t start = 0;
    // One part is held back for the rest: "a,b,c" with a limit of 2 gives "a" and "b,c". A
    // separator at the end leaves an empty last part.
    while (parts.size() + 1 < maxParts) {
        const std::size_t end = findFirstOf(text, separators, start);
        if (end == npos)
            break;
        parts.push_back(text.substr(start, end - start));
        // Steps by character, since a separator can have two bytes.
        start = next(text, end);
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // A search by bytes will do, as CR and LF are too low to be trail bytes. It also ends the
        // line after a lead byte without its second byte, where stepping by character would run
        // past the break.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // After the last line without a break nothing is left, and charSize gives 0.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : charSize(text));
    }
    return lines;
}

std::string_view takeUntil(std::string_view& text, std::string_view mark) {
    const std::size_t end = find(text, mark);
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end == npos ? text.size() : end + mark.size());
    return taken;
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'Z', kCaseDistance);
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'z', -kCaseDistance);
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size())
        return false;
    // Equal codes mean equal sizes, so the steps through `left` stay on character starts in
    // `right` too.
    for (std::size_t at = 0; at < left.size(); at = next(left, at)) {
        if (lowerCode(charCode(left, at)) != lowerCode(charCode(right, at)))
            return false;
    }
    return true;
}

}  // namespace sjis
