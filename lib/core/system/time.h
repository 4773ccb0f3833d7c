// Points in time: the clock, calendar fields, three text forms and arithmetic.
#pragma once

#include <cstdint>

#include "lib/core/text/string.h"

// Declared as <windows.h> does, so that code without windows can reckon with times too.
struct _FILETIME;
struct _SYSTEMTIME;
using FILETIME = _FILETIME;
using SYSTEMTIME = _SYSTEMTIME;

/// The calendar fields of a time. A day of the week of 0 is Sunday.
struct CalendarFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
    int dayOfWeek = 0;
};

/// A count of 100 ns since 1601, without a zone: local wall-clock time unless an operation says otherwise. Fields or a
/// text that form no valid date leave the value as it was.
class UxTimeCore {
public:
    static constexpr std::int64_t kMillisecond = 10'000;
    static constexpr std::int64_t kSecond = 1000 * kMillisecond;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    /// The local time now.
    UxTimeCore() { setNow(); }
    explicit UxTimeCore(std::uint64_t stamp) : stamp_(stamp) {}

    std::uint64_t stamp() const { return stamp_; }
    FILETIME fileTime() const;
    void toSystemTime(SYSTEMTIME& out) const;
    auto operator<=>(const UxTimeCore&) const = default;

    /// The calendar fields; the zero stamp is 1601-01-01 00:00, a Monday.
    CalendarFields fields() const;

    void copyFrom(const UxTimeCore& other) { stamp_ = other.stamp_; }
    void setFileTime(const FILETIME& time);
    bool setSystemTime(const SYSTEMTIME& time);
    /// False, changing nothing, for fields that form no date from 1601 to 30827.
    bool set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int milliseconds = 0);
    bool set(const CalendarFields& time);
    bool setTimeOfDay(int hour, int minute, int second, int milliseconds = 0);
    void setNow();
    /// The time now in the zone that far east of Greenwich.
    void setNowZone(int hours, int minutes);
    void setNowUtc() { setNowZone(0, 0); }
    void setNowUtc9() { setNowZone(9, 0); }

    /// Reads "2026/12/14 23:36:31:250" or "Mon, 14 Dec 2026 23:36:31 +0900"; the zone is ignored.
    bool parse(TextView text);
    /// Takes the text as universal time and stores local time.
    bool parseUtc(TextView text);
    /// Reads "2026-12-14T23:36:31.250+09:00". The zone is not applied, but returned in seconds.
    int parseIso8601(TextView text);

    /// Appends the stamp in decimal.
    void toString(FCString& text) const;
    /// Reads the stamp at the text's cursor.
    void fromString(const FCString& text);
    /// The stamp's eight bytes.
    void save(FCFile& file) const;
    void load(FCFile& file);

    void addDays(int days) { add(days, kDay); }
    void addHours(int hours) { add(hours, kHour); }
    void addMinutes(int minutes) { add(minutes, kMinute); }
    void addSeconds(int seconds) { add(seconds, kSecond); }
    void addTime(int hours, int minutes, int seconds, int milliseconds);
    /// Becomes the distance between the two times; true when this one was not the earlier.
    bool difference(const UxTimeCore& other);

private:
    void add(std::int64_t count, std::uint64_t unit) { stamp_ += static_cast<std::uint64_t>(count) * unit; }

    std::uint64_t stamp_ = 0;
};

/// A time that also answers its calendar fields.
class UxTime : public UxTimeCore {
public:
    using UxTimeCore::UxTimeCore;
    UxTime(const UxTimeCore& time) : UxTimeCore(time) {}

    SYSTEMTIME calendar() const;
    int year() const { return fields().year; }
    int month() const { return fields().month; }
    int day() const { return fields().day; }
    /// 0 is Sunday.
    int dayOfWeek() const { return fields().dayOfWeek; }
    int hour() const { return fields().hour; }
    int minute() const { return fields().minute; }
    int second() const { return fields().second; }
    int milliseconds() const { return fields().milliseconds; }
};
