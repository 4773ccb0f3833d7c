/*
 * Tells text pages from binary ones, strips tags, narrows double-byte characters, and takes rows,
 * "<br" pieces, stamps and numbers out of page text. The row readers and takeBrPiece advance the
 * cursor of the text they are given, so repeated calls walk through a page. cleanPageText instead
 * rewrites the whole text and resets its cursor. Lower-case and upper-case tables share readRow,
 * which gets its tag spellings from RowTags.
 */
#include "mod006/viewer/data/page_scanners.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "lib/core/text/shift_jis.h"

namespace {

constexpr int kDashedFieldCount = 6;
// The largest decimal exponent of a finite double, which also caps the number of scaling steps in
// parseExpNumber.
constexpr int kLargestExponent = 308;
constexpr unsigned char kVoicedMark = 0xDE, kSemiVoicedMark = 0xDF;

/// The full-width signs of the first row of the double-byte set that have a half-width form.
constexpr struct {
    // The second byte of the character; the lead byte is 0x81 for the whole table.
    unsigned char trail;
    char narrow;
} kWideSigns[] = {
    {0x40, ' '}, {0x41, '\xA4'}, {0x42, '\xA1'}, {0x43, ','},    {0x44, '.'},    {0x45, '\xA5'}, {0x46, ':'},
    {0x47, ';'}, {0x48, '?'},    {0x49, '!'},    {0x4A, '\xDE'}, {0x4B, '\xDF'}, {0x4D, '`'},    {0x4F, '^'},
    {0x51, '_'}, {0x5B, '\xB0'}, {0x5E, '/'},    {0x60, '~'},    {0x62, '|'},    {0x69, '('},    {0x6A, ')'},
    {0x6D, '['}, {0x6E, ']'},    {0x6F, '{'},    {0x70, '}'},    {0x75, '\xA2'}, {0x76, '\xA3'}, {0x7B, '+'},
    {0x7C, '-'}, {0x81, '='},    {0x83, '<'},    {0x84, '>'},    {0x8F, '\\'},   {0x90, '$'},    {0x93, '%'},
    {0x94, '#'}, {0x95, '&'},    {0x96, '*'},    {0x97, '@'},
};

/// Half-width forms of the katakana 0x8340 to 0x8396 (0x837F is unused): the letter, then a voiced mark or 0. A
/// letter of 0 has no half-width form.
constexpr std::array<std::array<unsigned char, 2>, 87> kKatakana = {{
    {0xA7, 0},
    {0xB1, 0},
    {0xA8, 0},
    {0xB2, 0},
    {0xA9, 0},
    {0xB3, 0},
    {0xAA, 0},
    {0xB4, 0},
    {0xAB, 0},
    {0xB5, 0},
    {0xB6, 0},
    {0xB6, kVoicedMark},
    {0xB7, 0},
    {0xB7, kVoicedMark},
    {0xB8, 0},
    {0xB8, kVoicedMark},
    {0xB9, 0},
    {0xB9, kVoicedMark},
    {0xBA, 0},
    {0xBA, kVoicedMark},
    {0xBB, 0},
    {0xBB, kVoicedMark},
    {0xBC, 0},
    {0xBC, kVoicedMark},
    {0xBD, 0},
    {0xBD, kVoicedMark},
    {0xBE, 0},
    {0xBE, kVoicedMark},
    {0xBF, 0},
    {0xBF, kVoicedMark},
    {0xC0, 0},
    {0xC0, kVoicedMark},
    {0xC1, 0},
    {0xC1, kVoicedMark},
    {0xAF, 0},
    {0xC2, 0},
    {0xC2, kVoicedMark},
    {0xC3, 0},
    {0xC3, kVoicedMark},
    {0xC4, 0},
    {0xC4, kVoicedMark},
    {0xC5, 0},
    {0xC6, 0},
    {0xC7, 0},
    {0xC8, 0},
    {0xC9, 0},
    {0xCA, 0},
    {0xCA, kVoicedMark},
    {0xCA, kSemiVoicedMark},
    {0xCB, 0},
    {0xCB, kVoicedMark},
    {0xCB, kSemiVoicedMark},
    {0xCC, 0},
    {0xCC, kVoicedMark},
    {0xCC, kSemiVoicedMark},
    {0xCD, 0},
    {0xCD, kVoicedMark},
    {0xCD, kSemiVoicedMark},
    {0xCE, 0},
    {0xCE, kVoicedMark},
    {0xCE, kSemiVoicedMark},
    {0xCF, 0},
    {0xD0, 0},
    {0, 0},
    {0xD1, 0},
    {0xD2, 0},
    {0xD3, 0},
    {0xAC, 0},
    {0xD4, 0},
    {0xAD, 0},
    {0xD5, 0},
    {0xAE, 0},
    {0xD6, 0},
    {0xD7, 0},
    {0xD8, 0},
    {0xD9, 0},
    {0xDA, 0},
    {0xDB, 0},
    {0, 0},
    {0xDC, 0},
    {0, 0},
    {0, 0},
    {0xA6, 0},
    {0xDD, 0},
    {0xB3, kVoicedMark},
    {0, 0},
    {0, 0},
}};
constexpr unsigned char kKatakanaLead = 0x83, kFirstKatakana = 0x40;

/// Appends the half-width form of a double-byte character; false when it has none.
bool appendNarrow(std::string& out, unsigned char lead, unsigned char trail) {
    // The lead byte picks the row of the character set: signs, then digits and Latin letters, then
    // katakana.
    constexpr unsigned char kSignLead = 0x81, kLatinLead = 0x82;
    constexpr unsigned char kWideZero = 0x4F, kWideNine = 0x58, kWideA = 0x60, kWideZ = 0x79, kWideSmallA = 0x81,
                            kWideSmallZ = 0x9A;
    if (lead == kSignLead) {
        for (const auto& sign : kWideSigns)
            if (sign.trail == trail)
                return out += sign.narrow, true;
    } else if (lead == kLatinLead) {
        // Digits and letters are contiguous within each range, so an offset is enough: trail 0x51
        // is 2 above kWideZero and gives '2'.
        if (trail >= kWideZero && trail <= kWideNine)
            return out += static_cast<char>('0' + trail - kWideZero), true;
        if (trail >= kWideA && trail <= kWideZ)
            return out += static_cast<char>('A' + trail - kWideA), true;
        if (trail >= kWideSmallA && trail <= kWideSmallZ)
            return out += static_cast<char>('a' + trail - kWideSmallA), true;
    } else if (lead == kKatakanaLead && trail >= kFirstKatakana) {
        // The trail byte indexes the table directly, so entries, unused ones included, must keep
        // their places. Trail 0x4B gives slot 11, which appends 0xB6 and then the voiced mark
        // 0xDE.
        const std::size_t slot = trail - kFirstKatakana;
        if (slot < kKatakana.size() && kKatakana[slot][0] != 0) {
            out += static_cast<char>(kKatakana[slot][0]);
            if (kKatakana[slot][1] != 0)
                out += static_cast<char>(kKatakana[slot][1]);
            return true;
        }
    }
    // Nothing has been appended on this path, so the caller can copy the original bytes instead.
    return false;
}

/// Whether some tag's text holds a further "<" before its ">": only then can taking one tag at a time, and every copy
/// of it, give another text than taking the tags from left to right.
bool hasNestedTagStart(std::string_view text) {
    bool inTag = false;
    for (const char byte : text) {
        if (byte == '<') {
            if (inTag)
                return true;
            inTag = true;
        } else if (byte == '>') {
            inTag = false;
        }
    }
    return false;
}

// '<' and '>' are below the range of trail bytes, so they always start a character.
std::string withoutTagsInOrder(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('<', position);
        // When no "<" is left, the length computed from npos is cut to what remains, so the tail
        // is appended before the loop ends.
        out.append(text.substr(position, open - position));
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find('>', open);
        // A tag that is never closed swallows the rest of the text.
        position = close == std::string_view::npos ? text.size() : close + 1;
    }
    return out;
}

/// The first tag of the text, and every copy of exactly that text, go; then again from the start.
std::string withoutTagsByCopies(std::string text) {
    // Everything before this position is free of "<", so the search never has to go back. Each
    // round removes at least the tag found here, so the loop ends. On "<b><a<b>x>" the first round
    // removes both copies of "<b>" and leaves "<ax>", which the second round removes whole; going
    // left to right would leave "x>".
    std::size_t first = 0;
    while ((first = text.find('<', first)) != std::string::npos) {
        const std::size_t close = text.find('>', first);
        const std::string tag = text.substr(first, close == std::string::npos ? std::string::npos : close - first + 1);
        std::string rest;
        rest.reserve(text.size() - first);
        for (std::size_t position = first; position < text.size();) {
            const std::size_t hit = text.find(tag, position);
            rest.append(text, position, hit == std::string::npos ? std::string::npos : hit - position);
            if (hit == std::string::npos)
                break;
            position = hit + tag.size();
        }
        text.replace(first, std::string::npos, rest);
    }
    return text;
}

// Without a ">" the result is empty, so the searches that follow in readRow miss and its loop
// ends.
std::string_view afterTag(std::string_view text) {
    const std::size_t close = text.find('>');
    return close == std::string_view::npos ? std::string_view() : text.substr(close + 1);
}

// The tag spellings for one letter case. They leave out the ">" so that tags with attributes match
// too.
struct RowTags {
    const char* rowStart;
    const char* rowEnd;
    const char* cellStart;
    const char* cellEnd;
};

int readRow(FCString& text, FCString* cells, int count, unsigned flags, const RowTags& tags) {
    const std::string_view rest = text.rest();
    // This only tests that a row is left and does not move the cursor. With kRowOfCurrentCells a
    // cell end further on is enough, since the row's start tag may already be behind the cursor.
    const bool hasRow = flags & kRowOfCurrentCells ? sjis::find(rest, tags.cellEnd) != sjis::npos
                                                   : sjis::find(rest, tags.rowStart) != sjis::npos;
    // Returning here leaves the cells as the previous row filled them; they are cleared only once
    // a row start or cell end has been found. The cursor goes to the end, so later calls give 0 as
    // well.
    if (!hasRow) {
        text.seek(0, FCString::FromEnd);
        return 0;
    }
    for (int cell = 0; cell < count; ++cell)
        cells[cell].clear();

    // This passes the first ">" after the cursor, which may belong to a tag before the row. Cells
    // are found by their own start tag, so leading tags in the row text do not matter.
    text.findChar('>');
    if (!text.atEnd())
        text.next();
    const char* rowStart = text.cursor();
    if (!text.findString(tags.rowEnd))
        return 0;
    std::string_view row(rowStart, text.cursor());
    // Moving past the row's end tag lets the next call start on what follows this row.
    text.findChar('>');
    if (!text.atEnd())
        text.next();

    int taken = 0;
    while (taken < count) {
        const std::size_t open = sjis::find(row, tags.cellStart);
        if (open == sjis::npos)
            break;
        row = afterTag(row.substr(open));
        // Without an end tag the cell takes the rest of the row: "<td>1<td>2</td>" gives the
        // single cell "1<td>2". Otherwise the search goes on from the end tag. Cells beyond count
        // are dropped, and those not reached stay empty.
        const std::size_t close = sjis::find(row, tags.cellEnd);
        cells[taken++] = FCString(row.substr(0, close));
        row = close == sjis::npos ? std::string_view() : row.substr(close);
    }
    return taken;
}

/// The control codes other than tab, line feed, form feed, carriage return and escape.
bool isBinaryByte(unsigned char byte) {
    return byte <= 0x08 || byte == 0x0B || (byte >= 0x0E && byte <= 0x1A) || (byte >= 0x1C && byte <= 0x1F);
}

}  // namespace

bool isPageText(TextView page) {
    // Bytes from 0x80 up pass, so double-byte text counts as text, and so does an empty page.
    return std::ranges::none_of(page.substr(0, kSniffedLength), [](char byte) { return isBinaryByte(byte); });
}

void cleanPageText(FCString& text, unsigned flags) {
    const std::string_view source = text.view();
    // Tags must go before the narrowing below: a full-width "＜" becomes a plain "<" there and
    // would then be taken for the start of a tag.
    if (source.find('<') != std::string_view::npos)
        text =
            FCString(hasNestedTagStart(source) ? withoutTagsByCopies(std::string(source)) : withoutTagsInOrder(source));
    if (flags & kCleanHalfWidth)
        toHalfWidth(text);
    // Lowering after narrowing also catches full-width capitals, which go from "Ａ" to "A" to "a".
    if (flags & kCleanLowerCase)
        text.toLower();
    text.rewind();
    if (flags & kCleanSkipBlanks)
        text.skipCharsOf(" \t　");
}

void toHalfWidth(FCString& text) {
    const std::string_view source = text.view();
    std::string out;
    // A double-byte character becomes at most two bytes, a letter and its mark, so the result
    // never outgrows the source.
    out.reserve(source.size());
    for (std::size_t position = 0; position < source.size();) {
        const std::size_t size = sjis::charSize(source, position);
        // The size is tested first, so the second byte is read only for a double-byte character.
        // One without a half-width form is copied unchanged.
        if (size != 2 || !appendNarrow(out, static_cast<unsigned char>(source[position]),
                                       static_cast<unsigned char>(source[position + 1])))
            out.append(source.substr(position, size));
        position += size;
    }
    text = FCString(out);
}

bool takeBrPiece(FCString& out, FCString& text) {
    out.clear();
    // A tag right at the cursor is an empty line: it is passed and reported as true with an empty
    // piece. "a<br><br>b" thus gives "a", an empty piece, "b", and then false.
    if (text.rest().starts_with("<br")) {
        text.findChar('>');
        text.skipCharsOf(">");
        return true;
    }
    const char* start = text.cursor();
    text.findString("<br");
    const std::string_view piece(start, text.cursor());
    if (!text.atEnd()) {
        text.findChar('>');
        text.skipCharsOf(">");
    }
    if (piece.empty())
        return false;
    out = FCString(piece);
    cleanPageText(out, 0);
    return true;
}

int readTableRow(FCString& text, FCString* cells, int count, unsigned flags) {
    return readRow(text, cells, count, flags, {"<tr", "</tr", "<td", "</td"});
}

int readTableRowUpper(FCString& text, FCString* cells, int count) {
    return readRow(text, cells, count, 0, {"<TR", "</TR", "<TD", "</TD"});
}

bool parseDashedTime(UxTimeCore& time, const FCString& text) {
    FCString fields[kDashedFieldCount];
    FCString source = text;
    source.rewind();
    // KeepEmpty holds the numbers in their places: in "2011--5" the 5 stays the day although the
    // month is missing.
    source.splitEx(fields, kDashedFieldCount, "-", FCString::KeepEmpty);
    return time.set(fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt(),
                    fields[5].toInt());
}

double parseExpNumber(const FCString& text) {
    const std::string_view source = text.view();
    const std::size_t mark = sjis::findChar(source, 'E');
    // The part before the "E" is copied because strtod needs a terminated string. Cutting there
    // also keeps strtod from applying an upper-case exponent itself, so "1.5E3", which has no
    // sign, stays 1.5.
    double value = std::strtod(std::string(source.substr(0, mark)).c_str(), nullptr);
    if (mark == sjis::npos)
        return value;
    const std::string_view exponent = source.substr(mark + 1);
    if (!exponent.starts_with('+') && !exponent.starts_with('-'))
        return value;
    const long long count = std::strtoll(std::string(exponent.substr(1)).c_str(), nullptr, 10);
    // This holds for both signs, so "1E+400" gives 0, not infinity.
    if (count > kLargestExponent)
        return 0;
    // "2.5E-3" divides three times and gives 0.0025. A count of 0 or below leaves the value as it
    // is.
    for (long long step = 0; step < count; ++step)
        value = exponent[0] == '+' ? value * 10 : value / 10;
    return value;
}
