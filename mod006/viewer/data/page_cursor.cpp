/*
 * Walks fetched page text with a cursor, cuts tables into cursors of their own, splits rows into
 * cells, and turns printed dates and figures into readings of a post. A parser can go from block
 * to Cells::row, read numbers with past and number into a Stamp, and hand the optional time from
 * at or plusHours to store. The steps share one moving cursor, so their order must follow the
 * order of the marks on the page.
 */
#include "mod006/viewer/data/page_cursor.h"

#include "lib/core/text/shift_jis.h"

namespace {

// Each rule multiplies, then divides, in that order, so that stored series keep their last digits.
constexpr double kSievertPerGray = 0.8;
constexpr double kPerMille = 1000;
constexpr double kPercent = 100;
constexpr double kCountsFactor = 0.00833;
constexpr double kIodineFactor = 2.2;
constexpr double kCaesiumFactor = 1.3;

}  // namespace

// The search stops on the mark itself, and only the skip passes it. A caller that gives its own
// set must therefore include the mark in it, as readMonthDay does. With no set, past("/") on
// "4//5" lands on the 5.
PageCursor& PageCursor::past(TextView mark, TextView set) {
    text_.findCharOf(mark);
    text_.skipCharsOf(set.empty() ? mark : set);
    return *this;
}

PageCursor& PageCursor::backToRunStart(TextView set) {
    text_.skipBackCharsOf(set);
    // The backward skip can end on the character before the run, or on the run's first character
    // when the text begins there. Only the first case needs a step forward.
    if (!sjis::containsChar(set, text_.charAtCursor()))
        text_.nextChar();
    return *this;
}

FCString PageCursor::token(TextView delimiters) {
    FCString out;
    text_.token(out, delimiters);
    return out;
}

FCString PageCursor::upTo(TextView end) {
    const char* start = text_.cursor();
    text_.findString(end);
    return FCString(std::string_view(start, text_.cursor()));
}

PageCursor PageCursor::block(TextView open, TextView close) {
    // A miss gives a cursor over an empty text, so a loop over its rows ends at the first call.
    if (!after(open))
        return PageCursor(FCString());
    text_.findChar('>');
    if (!text_.atEnd())
        text_.next();
    return cutTo(close);
}

PageCursor PageCursor::cutTo(TextView close) {
    FCString table = upTo(close);
    table.replace("&nbsp;", " ");
    return PageCursor(table);
}

void PageCursor::skipRows(int count, bool upper) {
    for (int row = 0; row < count; ++row) {
        after(upper ? "<TR" : "<tr");
        after(upper ? "/TR>" : "/tr>");
    }
}

int Cells::row(PageCursor& table, int count, bool upper, unsigned flags) {
    count_ = upper ? readTableRowUpper(table.text(), data(), count) : readTableRow(table.text(), data(), count, flags);
    return count_;
}

int Cells::split(const FCString& text, int count, TextView delimiters, unsigned splitFlags, TextView skip) {
    // Cells from a longer earlier line would otherwise show through. The count must not exceed
    // kMost, the size of the array.
    for (int field = 0; field < count; ++field)
        cells_[static_cast<std::size_t>(field)].clear();
    FCString source = text;
    count_ = source.splitEx(data(), count, delimiters, splitFlags, skip);
    return count_;
}

void Cells::clean(unsigned flags) {
    for (int cell = 0; cell < count_; ++cell)
        cleanPageText((*this)[cell], flags);
}

FCString cleaned(const FCString& text, unsigned flags) {
    FCString copy = text;
    cleanPageText(copy, flags);
    return copy;
}

FCString cleanedHalfWidth(const FCString& text) {
    return cleaned(text, kCleanHalfWidth);
}

PageCursor cursorAt(const FCString& cell, TextView blanks) {
    PageCursor cursor(cell);
    if (!blanks.empty())
        cursor.skip(blanks);
    return cursor;
}

bool hasCharOf(const FCString& text, TextView set) {
    FCString copy = text;
    // Searching moves the cursor, so a rewound copy is searched and the caller's position stays.
    copy.rewind();
    return copy.findCharOf(set) != nullptr;
}

std::optional<UxTimeCore> Stamp::at() const {
    UxTimeCore time{std::uint64_t{0}};
    if (!time.set(year, month, day, hour, minute))
        return std::nullopt;
    return time;
}

std::optional<UxTimeCore> Stamp::plusHours() const {
    return plusHours(hour);
}

std::optional<UxTimeCore> Stamp::plusHours(int hours) const {
    UxTimeCore time{std::uint64_t{0}};
    // The date is formed at hour 0 and the hours are added afterwards, so they may cross a month:
    // 31 March with 24 hours becomes 1 April, 00:00.
    if (!time.set(year, month, day, 0, minute))
        return std::nullopt;
    time.addHours(hours);
    return time;
}

void Stamp::readMonthDay(PageCursor& text, TextView blanks, bool withHour) {
    month = text.number();
    day = text.past("月", FCString("月") + blanks).number();
    if (withHour)
        hour = text.past("日", FCString("日") + blanks).number();
}

void Stamp::readSlashDate(PageCursor& text) {
    year = text.number();
    month = text.past("/").number();
    day = text.past("/").number();
}

void Stamp::readClock(PageCursor& text) {
    hour = text.number();
    minute = text.past(":").number();
}

UxTimeCore tenMinutesOf(UxTimeCore time) {
    const CalendarFields fields = time.fields();
    // Integer division drops the last digit of the minute: 13:47 becomes 13:40.
    time.set(fields.year, fields.month, fields.day, fields.hour, fields.minute / 10 * 10);
    return time;
}

double grayToSievert(double value) {
    return value * kSievertPerGray / kPerMille;
}

double thousandth(double value) {
    return value / kPerMille;
}

double counts(double value) {
    return value * kCountsFactor;
}

double intake(double iodine, double caesium) {
    // Each factor is given per 100 units: 100 of iodine and 100 of caesium make 2.2 + 1.3 = 3.5.
    return iodine * kIodineFactor / kPercent + caesium * kCaesiumFactor / kPercent;
}

double seawater(double value) {
    return value * kIodineFactor / kPercent;
}

void store(MData& post, const std::optional<UxTimeCore>& time, double value) {
    // A NaN fails this comparison too, so it is dropped along with zero and negative values.
    if (time && value > 0)
        post.addReading(*time, value);
}

void storeAlways(MData& post, const std::optional<UxTimeCore>& time, double value) {
    if (time)
        post.addReading(*time, value);
}
