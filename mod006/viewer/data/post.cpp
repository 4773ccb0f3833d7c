/*
 * Keeps a post's readings in time order together with their bounds, status and file paths, and
 * passes fetched pages to the parser for its index. After setup, parsers reach the readings
 * through addReading, which widens the bounds; prune removes readings and rebuilds the bounds.
 * applyStatus sets the stopped and closed flags that make parsePage ignore pages. The value,
 * change and level methods derive their figures from readings without changing them.
 */
#include "mod006/viewer/data/post.h"

#include <cmath>

#include "lib/core/text/fields.h"
#include "mod006/viewer/data/page_parsers.h"

namespace {

constexpr int kStartYear = 2011, kStartMonth = 3, kStartDay = 27, kStartHour = 7;
constexpr double kHoursOfYear = 8760;
constexpr double kDaysOfYear = 365;
constexpr double kLitresADay = 1.5;
constexpr double kPerMille = 1000;
constexpr int kLinkFieldCount = 8;

/// The status codes that the seconds of a status entry's time carry.
enum StatusSecond { kSuspended = 0, kClosed = 1, kMessage = 2 };

UxTimeCore startOfSeries() {
    UxTimeCore time{std::uint64_t{0}};
    time.set(kStartYear, kStartMonth, kStartDay, kStartHour);
    return time;
}

// Values and changes scale in opposite directions: for the first three kinds a value of 50 gives
// 0.05, while a change of 2 gives 2000. kUnitThousands does the reverse.
double scaledForRanking(int unitKind, double value, bool change, bool& ranks) {
    ranks = true;
    switch (unitKind) {
        case kUnitAirDoseRate:
        case kUnitDrinkingWater:
        case kUnitSeawater: return change ? value * kPerMille : value / kPerMille;
        case kUnitThousands: return change ? value / kPerMille : value * kPerMille;
        // Such kinds do not rank, yet those above kUnitThousands still pass their value on, so the
        // place of a new kind in the enum matters.
        default: ranks = false; return unitKind > kUnitThousands ? value : 0;
    }
}

}  // namespace

MData::MData() : startTime(startOfSeries()) {}

void MData::setup(int index_, int unitKind_, int mapX_, const UxTimeCore& startTime_, int mapY_, int requestKind_,
                  TextView name_, TextView url_, const char* pageUrl_, TextView nameEn_) {
    index = index_;
    unitKind = unitKind_;
    mapX = mapX_;
    startTime = startTime_;
    mapY = mapY_;
    requestKind = requestKind_;
    name = name_;
    url = url_;
    // A null page address falls back to the url, which must be assigned first.
    pageUrl = pageUrl_ ? FCString(pageUrl_) : url;
    nameEn = nameEn_;
    minValue = maxValue = 0;
    imagePath.clear();
    statusText.clear();
    level1 = level2 = level3 = 0;
    group = 0;
    refreshInterval = 0;
    flags = 0;
    lastFetchTick = 0;
    category = -1;
    // The path is built from index, so this must come after index is set and imagePath is cleared.
    if (requestKind == kRequestPicture)
        dataFilePathExt(imagePath, "jpg");
}

// The bounds start at 0 and so always include it: readings of 5 and 7 give 0 to 7. With the
// minimum never above the maximum, a value can pass only one of them, so one else is enough.
void MData::takeIntoBounds(double value) {
    if (value > maxValue)
        maxValue = value;
    else if (value < minValue)
        minValue = value;
}

void MData::recomputeBounds() {
    minValue = maxValue = 0;
    for (const auto& [time, reading] : readings)
        takeIntoBounds(reading.value);
}

void MData::addReading(const UxTimeCore& time, double value) {
    // An infinity would stretch the bounds for good, and a NaN would slip past every comparison.
    if (!std::isfinite(value))
        return;
    // Pages and stored series come in time order: a new latest reading goes straight to the end.
    if (readings.empty() || readings.rbegin()->first < time)
        readings.emplace_hint(readings.end(), time, Reading{time, value});
    else
        readings.insert_or_assign(time, Reading{time, value});
    takeIntoBounds(value);
}

bool MData::lastReadingTime(UxTimeCore& out) const {
    if (readings.empty())
        return false;
    out = readings.rbegin()->first;
    return true;
}

bool MData::latestReading(Reading& out) const {
    if (readings.empty())
        return false;
    out = readings.rbegin()->second;
    return true;
}

bool MData::peakReading(Reading& out) const {
    const Reading* peak = nullptr;
    // The map runs in time order, so with >= the latest of several equal peaks wins.
    for (const auto& [time, reading] : readings)
        if (!peak || reading.value >= peak->value)
            peak = &reading;
    if (peak)
        out = *peak;
    return peak != nullptr;
}

bool MData::latestValue(double& out) const {
    if (readings.empty())
        return false;
    bool ranks = false;
    out = scaledForRanking(unitKind, readings.rbegin()->second.value, false, ranks);
    return ranks;
}

bool MData::latestChange(double& out) const {
    if (readings.empty())
        return false;
    auto newest = readings.rbegin();
    const double last = newest->second.value;
    // A single reading counts as a change from 0, so its whole value is the change.
    const double before = ++newest == readings.rend() ? 0 : newest->second.value;
    bool ranks = false;
    out = scaledForRanking(unitKind, last - before, true, ranks);
    return ranks;
}

int MData::levelOf(double value) const {
    double annual = value;
    // An hourly figure becomes a yearly one: 100 gives 100 * 8760 / 1000 = 876. For drinking
    // water, 10 gives 10 * 365 * 1.5 / 1000 = 5.475. Other kinds are compared as they stand.
    if (unitKind == kUnitAirDoseRate || unitKind == kUnitSeawater)
        annual = value * kHoursOfYear / kPerMille;
    else if (unitKind == kUnitDrinkingWater)
        annual = value * kDaysOfYear * kLitresADay / kPerMille;
    // The highest level is tested first, so the levels should rise from level1 to level3. While
    // all are 0, as setup leaves them, a value of 0 or more gives 3.
    return annual >= level3 ? 3 : annual >= level2 ? 2 : annual >= level1 ? 1 : 0;
}

void MData::prune(bool full, const PostContext& context) {
    // The flag limits the light pass to one run. A full pass clears it to get through the test
    // below and puts the old state back at the end, so it does not use up a light pass still due.
    const bool wasPruned = hasFlag(pruned);
    if (full)
        setFlag(pruned, false);
    if (hasFlag(pruned))
        return;

    const UxTimeCore now = context.utc9Now();
    UxTimeCore cutoff = now;
    cutoff.addDays(-kRetentionDays);
    std::erase_if(readings, [&](const auto& entry) {
        const auto& [time, reading] = entry;
        // A reading exactly at the cutoff stays, one exactly at the present time goes. The age
        // limit applies only to a full pass.
        return !isOnTenMinuteMark(time) || reading.value == 0 || time >= now || (full && time < cutoff);
    });
    recomputeBounds();
    setFlag(pruned, full ? wasPruned : true);
}

void MData::applyStatus(TextView message, const UxTimeCore& statusTime, PostContext& context) {
    // A status no later than the post's start lifts an earlier stop. Clearing pruned lets the next
    // light pass run again, and the redraw is needed only if the post was stopped.
    if (statusTime <= startTime) {
        statusText.clear();
        setFlag(closed, false);
        setFlag(pruned, false);
        if (hasFlag(stopped)) {
            setFlag(stopped, false);
            context.redrawPost(*this);
        }
        return;
    }
    // The seconds of the time hold the code: a status at 12:00:01 closes the post.
    switch (statusTime.fields().second) {
        case kSuspended:
        case kClosed:
            setFlag(stopped, true);
            setFlag(closed, statusTime.fields().second == kClosed);
            statusText.clear();
            prune(false, context);
            break;
        case kMessage:
            if (message.empty()) {
                statusText = context.isEnglish() ? "Update Stopped" : "更新停止中";
            } else {
                statusText = message;
                // A backslash followed by the letter n in the message becomes a real line break.
                statusText.replace("\\n", "\n");
            }
            break;
        default: return;
    }
    context.redrawPost(*this);
}

void MData::folderPath(FCString& out) const {
    out = FCString(kPostsFolder);
    out.appendInt(index).append("\\");
}

void MData::dataFilePath(FCString& out) const {
    dataFilePathExt(out, "dat");
}

void MData::dataFilePathExt(FCString& out, TextView ext) const {
    folderPath(out);
    out.append("data.").append(ext);
}

void MData::parsePage(FCString& page, PostContext& context) {
    // The cast turns a negative index into a very large number, so one comparison covers both ends
    // of the table.
    if (hasFlag(stopped) || hasFlag(closed) || static_cast<unsigned>(index) >= kPostCount)
        return;
    (this->*parserTable[index])(page, context);
}

void MData::ignorePage(FCString&, PostContext&) {}

bool isOnTenMinuteMark(const UxTimeCore& time) {
    // Days start on a mark, so this is the minute's and the milliseconds' test without the calendar.
    constexpr std::uint64_t kTenMinutesInMilliseconds = 10 * UxTimeCore::kMinute / UxTimeCore::kMillisecond;
    // The first division drops anything finer than a millisecond. 12:30:00.000 is on a mark,
    // 12:30:00.001 is not.
    return time.stamp() / UxTimeCore::kMillisecond % kTenMinutesInMilliseconds == 0;
}

LData::LData(const FCString& line) {
    FCString fields[kLinkFieldCount];
    FCString source = line;
    // Empty fields are kept, so in "1,,3" the 3 still lands in key.
    source.splitEx(fields, kLinkFieldCount, ",", FCString::KeepEmpty);
    first = fields[0].toInt();
    second = fields[1].toInt();
    key = fields[2].toInt();
    fourth = fields[3].toInt();
    fifth = fields[4].toInt();
    sixth = fields[5];
    address = fields[6];
    eighth = fields[7];
}
