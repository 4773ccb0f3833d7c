// The steps that every page parser is made of: a cursor over a page or a block cut out of it, a stamp, the value rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "lib/core/system/time.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/string.h"
#include "mod006/viewer/data/page_scanners.h"
#include "mod006/viewer/data/post.h"

/// Moves along a text. It shares the text it is given (copies share their bytes), so a block cut out is cheap, and
/// a parser that must change the page for the parsers after it changes the page itself first.
class PageCursor {
public:
    explicit PageCursor(const FCString& text) : text_(text) { text_.rewind(); }

    FCString& text() { return text_; }
    bool atEnd() const { return text_.atEnd(); }
    void toStart() { text_.rewind(); }
    int position() const { return text_.position(); }
    void seek(int position) { text_.seek(position); }

    /// Onto the start of the next `marker`; a miss leaves the cursor on the end, so every later step misses too.
    bool after(TextView marker) { return text_.findString(marker) != nullptr; }
    /// Past the next character of `mark` and the run of characters of `set` after it (of `mark` when `set` is empty).
    PageCursor& past(TextView mark, TextView set = {});
    PageCursor& skip(TextView set) {
        text_.skipCharsOf(set);
        return *this;
    }
    PageCursor& toFirstOf(TextView set) {
        text_.findCharOf(set);
        return *this;
    }
    PageCursor& toDigit() { return toFirstOf("0123456789"); }
    /// Steps back over characters of the set, to the first of their run.
    PageCursor& backToRunStart(TextView set);

    int number() const { return text_.toInt(true); }
    double value() const { return text_.toDouble(true); }
    /// Skips the delimiters and takes the text up to the next one, where the cursor stays; empty when none is left.
    FCString token(TextView delimiters);
    /// The text from the cursor to the next `end` (the end of the text when there is none); the cursor stays there.
    FCString upTo(TextView end);

    /// Cuts out the next table: from past the ">" of `open` to `close` (or the end), with "&nbsp;" as blanks.
    PageCursor block(TextView open = "<table", TextView close = "</table");
    /// The same from the cursor on, without looking for an opening tag.
    PageCursor cutTo(TextView close);
    /// Passes `count` rows of the table.
    void skipRows(int count, bool upper = false);
    /// The next line, with `FCString::getLineEx` flags.
    bool line(FCString& out, unsigned flags) { return text_.getLineEx(out, flags) != FCString::NoField; }

private:
    FCString text_;
};

/// The cells of a table row or the fields of a line, refilled for each.
class Cells {
public:
    static constexpr int kMost = 27;

    FCString& operator[](int index) { return cells_[static_cast<std::size_t>(index)]; }
    int count() const { return count_; }
    FCString* data() { return cells_.data(); }

    /// The next row of the table; 0 at its end.
    int row(PageCursor& table, int count, bool upper = false, unsigned flags = 0);
    /// Splits `text` at any of `delimiters`: fields it does not fill stay empty. Returns the fields filled.
    int split(const FCString& text, int count, TextView delimiters, unsigned splitFlags = 0, TextView skip = " \t");
    void clean(unsigned flags = 0);

private:
    std::array<FCString, kMost> cells_;
    int count_ = 0;
};

/// `cleanPageText` of a copy.
FCString cleaned(const FCString& text, unsigned flags = 0);
/// Tags removed, then half-width.
FCString cleanedHalfWidth(const FCString& text);
/// The cell from its start, past blanks of the set.
PageCursor cursorAt(const FCString& cell, TextView blanks = {});
/// Whether the text holds any one character of the set.
bool hasCharOf(const FCString& text, TextView set);

/// The choice of a post among those that share a parser: a site, a column, a marker.
template <class T>
struct ByPost {
    int index;
    T choice;
};

template <class T, std::size_t N>
const T* choiceOf(const ByPost<T> (&table)[N], int index) {
    for (const auto& entry : table)
        if (entry.index == index)
            return &entry.choice;
    return nullptr;
}

/// A time printed on a page. Pages that print no year are of 2011, the first of January when nothing is read.
struct Stamp {
    static constexpr int kPagesYear = 2011;
    static constexpr int kEraOffset = 1988;  ///< the Gregorian year of era year 0
    /// The Gregorian year of an era year as a page prints it, which may be any number.
    static int gregorianYear(int eraYear) { return saturatedInt(std::int64_t{eraYear} + kEraOffset); }

    int year = kPagesYear;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;

    /// The fields as they stand, the hour in the date; nothing when they form no time.
    std::optional<UxTimeCore> at() const;
    /// The date at the minute, then the hour added, so that 24 is the next midnight.
    std::optional<UxTimeCore> plusHours() const;
    /// The hour added to the date at `minute`.
    std::optional<UxTimeCore> plusHours(int hours) const;
    Stamp& minuteToTens() {
        minute = minute / 10 * 10;
        return *this;
    }

    /// Reads M月D日 and, with `withHour`, the hour after it, past blanks of the set after each mark.
    void readMonthDay(PageCursor& text, TextView blanks, bool withHour = false);
    /// Reads Y/M/D, each number after the next "/".
    void readSlashDate(PageCursor& text);
    /// Reads h:m.
    void readClock(PageCursor& text);
};

/// The current time cut to whole 10 minutes.
UxTimeCore tenMinutesOf(UxTimeCore time);

// The value rules of the pages.
double grayToSievert(double value);
double thousandth(double value);
double counts(double value);
/// Radioactive iodine and caesium in drinking water, as a dose factor.
double intake(double iodine, double caesium);
double seawater(double value);

/// Adds the reading when the time could be read and the value is above 0.
void store(MData& post, const std::optional<UxTimeCore>& time, double value);
/// Adds the reading whatever its value, when the time could be read.
void storeAlways(MData& post, const std::optional<UxTimeCore>& time, double value);
