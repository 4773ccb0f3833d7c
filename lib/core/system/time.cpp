#include "lib/core/system/time.h"

#include "lib/core/text/fields.h"

namespace {

constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;
constexpr std::int64_t kDaysFrom1601To1970 = 134774;
constexpr int kMondayOfWeek = 1;

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 in the proleptic Gregorian calendar, counting eras of 400 years from a year that starts in
// March.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(std::int64_t days, CalendarFields& out) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

bool formsDate(const CalendarFields& time) {
    return time.year >= kFirstYear && time.year <= kLastYear && time.month >= 1 && time.month <= 12 && time.day >= 1 &&
           time.day <= daysInMonth(time.year, time.month) && time.hour >= 0 && time.hour < 24 && time.minute >= 0 &&
           time.minute < 60 && time.second >= 0 && time.second < 60 && time.milliseconds >= 0 &&
           time.milliseconds < 1000;
}

constexpr int kMailFieldCount = 6;
constexpr std::size_t kYearDigits = 4;
constexpr int kMillisecondDigits = 3;

/// What a month's word starts with, or, where the first letters do not tell, what it is.
constexpr struct {
    std::string_view letters;
    bool wholeWord;
} kMonthWords[] = {{"ja", false}, {"fe", false}, {"mar", true}, {"ap", false}, {"may", true}, {"jun", true},
                   {"jul", true}, {"au", false}, {"se", false}, {"o", false},  {"n", false},  {"d", false}};

/// 0 for a word that names no month.
int monthOfWord(std::string_view word) {
    int month = 0;
    for (const auto& [letters, wholeWord] : kMonthWords) {
        ++month;
        if (wholeWord ? word == letters : word.starts_with(letters))
            return month;
    }
    return 0;
}

int numberAfter(FCString& text, const char* separator) {
    text.findCharOf(separator);
    text.skipCharsOf(separator);
    return text.toInt(true);
}

CalendarFields readNumericForm(FCString text) {
    CalendarFields time;
    time.year = text.toInt();
    time.month = numberAfter(text, "/");
    time.day = numberAfter(text, "/");
    time.hour = numberAfter(text, " ");
    time.minute = numberAfter(text, ":");
    time.second = numberAfter(text, ":");
    time.milliseconds = numberAfter(text, ":");
    return time;
}

CalendarFields readMailForm(FCString text) {
    text.toLower();
    FCString fields[kMailFieldCount];
    splitText(text, fields, kMailFieldCount, ", \t");

    CalendarFields time;
    for (FCString& field : fields) {
        if (!field.startsWithDigit()) {
            if (time.month == 0)
                time.month = monthOfWord(field);
        } else if (field.size() < kYearDigits) {
            time.day = field.toInt();
        } else if (field.size() == kYearDigits) {
            time.year = field.toInt();
        } else {
            time.hour = field.toInt();
            time.minute = numberAfter(field, ":");
            time.second = numberAfter(field, ":");
        }
    }
    return time;
}

/// Takes the fields of an ISO 8601 text one by one.
class IsoReader {
public:
    explicit IsoReader(TextView text) : text_(text) {}

    /// The number up to one of the delimiters; 0 when the text has ended.
    int number(const char* delimiters) { return field(delimiters).toInt(); }

    /// The digits after the decimal point, as milliseconds.
    int fraction(const char* delimiters) {
        const FCString digits = field(delimiters);
        const std::string_view leading = digits.view().substr(0, digits.view().find_first_not_of("0123456789"));
        return parseInt(std::string(leading).append(kMillisecondDigits, '0').substr(0, kMillisecondDigits));
    }

    bool endedAt(char delimiter) const { return delimiter_ == delimiter; }

private:
    FCString field(const char* delimiters) {
        FCString result;
        delimiter_ = 0;
        text_.nextField(result, delimiters, true, &delimiter_);
        return result;
    }

    FCString text_;
    int delimiter_ = 0;
};

}  // namespace
bool UxTimeCore::set(const CalendarFields& time) {
    if (!formsDate(time))
        return false;
    const std::int64_t days = daysFromCivil(time.year, time.month, time.day) + kDaysFrom1601To1970;
    stamp_ = static_cast<std::uint64_t>(days * kDay + time.hour * kHour + time.minute * kMinute +
                                        time.second * kSecond + time.milliseconds * kMillisecond);
    return true;
}

bool UxTimeCore::set(int year, int month, int day, int hour, int minute, int second, int milliseconds) {
    return set(CalendarFields{year, month, day, hour, minute, second, milliseconds});
}

CalendarFields UxTimeCore::fields() const {
    CalendarFields out;
    const auto days = static_cast<std::int64_t>(stamp_ / kDay);
    std::int64_t rest = static_cast<std::int64_t>(stamp_ % kDay);
    civilFromDays(days - kDaysFrom1601To1970, out);
    out.dayOfWeek = static_cast<int>((days + kMondayOfWeek) % 7);
    out.hour = static_cast<int>(rest / kHour);
    rest %= kHour;
    out.minute = static_cast<int>(rest / kMinute);
    rest %= kMinute;
    out.second = static_cast<int>(rest / kSecond);
    out.milliseconds = static_cast<int>(rest % kSecond / kMillisecond);
    return out;
}

bool UxTimeCore::setTimeOfDay(int hour, int minute, int second, int milliseconds) {
    const CalendarFields date = fields();
    return set(date.year, date.month, date.day, hour, minute, second, milliseconds);
}

bool UxTimeCore::parse(TextView text) {
    const FCString source = text;
    return set(source.startsWithDigit() ? readNumericForm(source) : readMailForm(source));
}
int UxTimeCore::parseIso8601(TextView text) {
    IsoReader reader(text);
    CalendarFields time;
    time.year = reader.number("-");
    time.month = reader.number("-");
    time.day = reader.number("T");
    if (reader.endedAt('T')) {
        time.hour = reader.number(":");
        time.minute = reader.number(":");
        time.second = reader.number(".+-");
        if (reader.endedAt('.'))
            time.milliseconds = reader.fraction("+-");
    }
    set(time);

    const int sign = reader.endedAt('+') ? 1 : reader.endedAt('-') ? -1 : 0;
    const std::int64_t hours = reader.number(":");
    const std::int64_t minutes = reader.number("");
    return static_cast<int>(sign * (hours * 60 + minutes) * 60);
}

void UxTimeCore::toString(FCString& text) const {
    text.appendInt64(static_cast<std::int64_t>(stamp_));
}

void UxTimeCore::fromString(const FCString& text) {
    stamp_ = static_cast<std::uint64_t>(text.toInt64(true));
}

void UxTimeCore::addTime(int hours, int minutes, int seconds, int milliseconds) {
    addHours(hours);
    addMinutes(minutes);
    addSeconds(seconds);
    add(milliseconds, kMillisecond);
}

bool UxTimeCore::difference(const UxTimeCore& other) {
    const bool notEarlier = stamp_ >= other.stamp_;
    stamp_ = notEarlier ? stamp_ - other.stamp_ : other.stamp_ - stamp_;
    return notEarlier;
}
