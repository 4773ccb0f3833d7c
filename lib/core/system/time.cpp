#include "lib/core/system/time.h"

#include <bit>

#include "lib/core/files/file.h"
#include "lib/core/system/services.h"
#include "lib/core/text/fields.h"

namespace {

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

SYSTEMTIME readNumericForm(FCString text) {
    SYSTEMTIME time{};
    time.wYear = text.toInt();
    time.wMonth = numberAfter(text, "/");
    time.wDay = numberAfter(text, "/");
    time.wHour = numberAfter(text, " ");
    time.wMinute = numberAfter(text, ":");
    time.wSecond = numberAfter(text, ":");
    time.wMilliseconds = numberAfter(text, ":");
    return time;
}

SYSTEMTIME readMailForm(FCString text) {
    text.toLower();
    FCString fields[kMailFieldCount];
    splitText(text, fields, kMailFieldCount, ", \t");

    SYSTEMTIME time{};
    for (FCString& field : fields) {
        if (!field.startsWithDigit()) {
            if (time.wMonth == 0)
                time.wMonth = monthOfWord(field);
        } else if (field.size() < kYearDigits) {
            time.wDay = field.toInt();
        } else if (field.size() == kYearDigits) {
            time.wYear = field.toInt();
        } else {
            time.wHour = field.toInt();
            time.wMinute = numberAfter(field, ":");
            time.wSecond = numberAfter(field, ":");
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

FILETIME UxTimeCore::fileTime() const {
    return std::bit_cast<FILETIME>(stamp_);
}

void UxTimeCore::toSystemTime(SYSTEMTIME& out) const {
    const FILETIME time = fileTime();
    if (!FileTimeToSystemTime(&time, &out))
        out = {};
}

void UxTimeCore::setFileTime(const FILETIME& time) {
    stamp_ = std::bit_cast<std::uint64_t>(time);
}

bool UxTimeCore::setSystemTime(const SYSTEMTIME& time) {
    FILETIME converted;
    if (!SystemTimeToFileTime(&time, &converted))
        return false;
    setFileTime(converted);
    return true;
}

bool UxTimeCore::set(int year, int month, int day, int hour, int minute, int second, int milliseconds) {
    const auto word = [](int value) { return static_cast<WORD>(value); };
    return setSystemTime(
        {word(year), word(month), 0, word(day), word(hour), word(minute), word(second), word(milliseconds)});
}

bool UxTimeCore::setTimeOfDay(int hour, int minute, int second, int milliseconds) {
    SYSTEMTIME date;
    toSystemTime(date);
    return set(date.wYear, date.wMonth, date.wDay, hour, minute, second, milliseconds);
}

void UxTimeCore::setNow() {
    setSystemTime(ClockService::current().localTime());
}

void UxTimeCore::setNowZone(int hours, int minutes) {
    setNow();
    const FILETIME local = fileTime();
    FILETIME universal;
    if (LocalFileTimeToFileTime(&local, &universal))
        setFileTime(universal);
    addTime(hours, minutes, 0, 0);
}

bool UxTimeCore::parse(TextView text) {
    const FCString source = text;
    return setSystemTime(source.startsWithDigit() ? readNumericForm(source) : readMailForm(source));
}

bool UxTimeCore::parseUtc(TextView text) {
    if (!parse(text))
        return false;
    const FILETIME universal = fileTime();
    FILETIME local;
    if (FileTimeToLocalFileTime(&universal, &local))
        setFileTime(local);
    return true;
}

int UxTimeCore::parseIso8601(TextView text) {
    IsoReader reader(text);
    SYSTEMTIME time{};
    time.wYear = reader.number("-");
    time.wMonth = reader.number("-");
    time.wDay = reader.number("T");
    if (reader.endedAt('T')) {
        time.wHour = reader.number(":");
        time.wMinute = reader.number(":");
        time.wSecond = reader.number(".+-");
        if (reader.endedAt('.'))
            time.wMilliseconds = reader.fraction("+-");
    }
    setSystemTime(time);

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

void UxTimeCore::save(FCFile& file) const {
    file.writeValue(stamp_);
}

void UxTimeCore::load(FCFile& file) {
    if (std::uint64_t stored; file.readValue(stored))
        stamp_ = stored;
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

SYSTEMTIME UxTime::calendar() const {
    SYSTEMTIME fields;
    toSystemTime(fields);
    return fields;
}
