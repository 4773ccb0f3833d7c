/*
 * Checks how UxTime parses, calculates and restores times, and the calendar of UxTimeCore. With a
 * ManualClock in place a new UxTime holds a known instant, which also shows whether a refused text
 * left the time alone.
 */
#include "lib/core/system/time.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

// The instant at which ManualClock stands; rows that expect a refusal refer to this very pointer.
constexpr const char* kManualNow = "2011-03-03 14:05:09.042";

FCString written(const UxTime& time) {
    return FCString::format("%04d-%02d-%02d %02d:%02d:%02d.%03d", time.year(), time.month(), time.day(), time.hour(),
                            time.minute(), time.second(), time.milliseconds());
}

TEST(Time, ParsesNumericAndMailForms) {
    ManualClock clock;
    // The zone of a mail date is read over, not applied: 23:36:31 +0900 stays 23:36:31. The number
    // after the last colon is a count of milliseconds, so 7 becomes 007. A mail date without a
    // time is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"2026/12/14 23:36:31:7", "2026-12-14 23:36:31.007"},
        {"2026/08/09", "2026-08-09 00:00:00.000"},
        {"Mon, 14 Dec 2026 23:36:31 +0900", "2026-12-14 23:36:31.000"},
        {"Sat, 1 August 2026 01:02:03 GMT", "2026-08-01 01:02:03.000"},
        {"Fri May 1 01:02:03 2026", "2026-05-01 01:02:03.000"},
        {"Sun, 14 June 2026", kManualNow},
        {"14 Jun 2026", kManualNow},
    };
    for (const auto& [text, expected] : cases) {
        UxTime time;
        // This compares addresses, not texts, so a row must name kManualNow itself to expect a
        // refusal.
        EXPECT_EQ(time.parse(text), expected != kManualNow) << text;
        EXPECT_EQ(written(time), expected);
    }
}

TEST(Time, ParsesIso8601) {
    // The zone is returned in seconds and not applied to the time: -05:30 is -(5 * 3600 + 30 * 60)
    // = -19800. Fractions count by their digits, so .5 is 500 ms and .012345 is cut to 12 ms.
    const struct {
        const char* text;
        const char* time;
        int zone;
    } cases[] = {
        {"2026-12-14T23:36:31.250+09:00", "2026-12-14 23:36:31.250", 32400},
        {"2026-12-14T23:36:31-05:30", "2026-12-14 23:36:31.000", -19800},
        {"2026-12-14T23:36:31.5Z", "2026-12-14 23:36:31.500", 0},
        {"2026-12-14T23:36:31.012345+01", "2026-12-14 23:36:31.012", 3600},
        {"2026-12-14", "2026-12-14 00:00:00.000", 0},
    };
    for (const auto& c : cases) {
        UxTime time;
        EXPECT_EQ(time.parseIso8601(c.text), c.zone) << c.text;
        EXPECT_EQ(written(time), c.time);
    }
}

TEST(Time, CalculatesAndSurvivesItsTextForm) {
    ManualClock clock;
    UxTime time;
    time.addDays(-3);
    // One hour back and 51 seconds on turns 14:05:09 into 13:06:00, and the last argument adds a
    // millisecond.
    time.addTime(-1, 0, 51, 1);
    EXPECT_EQ(written(time), "2011-02-28 13:06:00.043");
    // Back to the clock's time of day, so that exactly three days remain as the distance.
    time.setTimeOfDay(14, 5, 9, 42);

    FCString text;
    time.toString(text);
    UxTime restored;
    restored.fromString(text);
    // The distance replaces the time itself, without a sign; the result is false here, where the
    // time lies before the argument.
    EXPECT_FALSE(restored.difference(UxTime()));
    EXPECT_EQ(restored.stamp(), 3 * 864000000000u);
}

TEST(Time, ReckonsTheCalendarWithoutTheSystem) {
    // 2000 is a leap year and 1900 is not, since only centuries divisible by 400 are. Days of the
    // week count from Sunday as 0.
    const struct {
        int year, month, day, hour, minute;
        bool valid;
        std::uint64_t days;  // since 1601-01-01, for the valid ones
        int dayOfWeek;
    } cases[] = {
        {1601, 1, 1, 0, 0, true, 0, 1},
        {2011, 3, 31, 23, 50, true, 149838, 4},
        {2000, 2, 29, 12, 0, true, 145790, 2},
        {2011, 2, 29, 0, 0, false, 0, 0},
        {1900, 2, 29, 0, 0, false, 0, 0},
        {2011, 0, 1, 0, 0, false, 0, 0},
        {2011, 4, 31, 0, 0, false, 0, 0},
        {2011, 4, 1, 24, 0, false, 0, 0},
        {1600, 12, 31, 0, 0, false, 0, 0},
        {2011, 13, 1, 0, 0, false, 0, 0},
        {30827, 12, 31, 23, 59, true, 10674941, 5},
    };
    for (const auto& c : cases) {
        // An odd starting stamp shows that a refused date leaves the old value in place.
        UxTimeCore time(std::uint64_t{7});
        EXPECT_EQ(time.set(c.year, c.month, c.day, c.hour, c.minute), c.valid) << c.year << "-" << c.month;
        if (!c.valid) {
            EXPECT_EQ(time.stamp(), 7u);
            continue;
        }
        EXPECT_EQ(time.stamp() / UxTimeCore::kDay, c.days) << c.year;
        const CalendarFields fields = time.fields();
        EXPECT_EQ(std::tie(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.dayOfWeek),
                  std::tie(c.year, c.month, c.day, c.hour, c.minute, c.dayOfWeek));
    }
}

}  // namespace
