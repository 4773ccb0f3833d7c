// Small scanners over fetched page texts: whether a page is text at all, tags, table rows, "<br>" pieces, dashed stamps
// and exponent numbers.
#pragma once

#include "lib/core/system/time.h"
#include "lib/core/text/string.h"

enum CleanFlag : unsigned {
    kCleanHalfWidth = 0x1,
    kCleanLowerCase = 0x2,
    kCleanSkipBlanks = 0x80,  ///< the cursor moves past leading blanks; the text keeps them
};

/// False for a page that is no text, as browsers tell one: its first kSniffedLength bytes hold a control code that
/// no text has.
bool isPageText(TextView page);
inline constexpr std::size_t kSniffedLength = 1445;

/// Removes every tag, maps the text as the flags say, and puts the cursor at its start (or past leading blanks).
void cleanPageText(FCString& text, unsigned flags);
/// Full-width letters, digits, signs, blanks and katakana become their half-width forms.
void toHalfWidth(FCString& text);
/// The piece from the cursor up to the next "<br" tag, cleaned of tags; false for an empty piece.
bool takeBrPiece(FCString& out, FCString& text);

enum RowFlag : unsigned { kRowOfCurrentCells = 0x1 };  ///< the row runs on from the cursor: no "<tr" needed
/// Reads the next row of a lower-case table into `count` cells (each cleared first); returns how many it took.
int readTableRow(FCString& text, FCString* cells, int count, unsigned flags = 0);
/// The same for upper-case tags.
int readTableRowUpper(FCString& text, FCString* cells, int count);

/// Sets `time` from six numbers joined by "-" (year, month, day, hour, minute, second); false when they form no time.
bool parseDashedTime(UxTimeCore& time, const FCString& text);
/// A decimal number with an optional exponent "E+n" or "E-n"; an exponent without a sign is ignored, one above 308
/// gives 0.
double parseExpNumber(const FCString& text);
