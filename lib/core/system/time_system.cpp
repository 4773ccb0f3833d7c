// The parts of times that meet the system: its clock, its zones, its structures and files.
#include <windows.h>

#include <bit>

#include "lib/core/files/file.h"
#include "lib/core/system/services.h"
#include "lib/core/system/time.h"

FILETIME UxTimeCore::fileTime() const {
    return std::bit_cast<FILETIME>(stamp_);
}

void UxTimeCore::toSystemTime(SYSTEMTIME& out) const {
    const CalendarFields time = fields();
    const auto word = [](int value) { return static_cast<WORD>(value); };
    out = {word(time.year), word(time.month),  word(time.dayOfWeek), word(time.day),
           word(time.hour), word(time.minute), word(time.second),    word(time.milliseconds)};
}

void UxTimeCore::setFileTime(const FILETIME& time) {
    stamp_ = std::bit_cast<std::uint64_t>(time);
}

bool UxTimeCore::setSystemTime(const SYSTEMTIME& time) {
    return set(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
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

bool UxTimeCore::parseUtc(TextView text) {
    if (!parse(text))
        return false;
    const FILETIME universal = fileTime();
    FILETIME local;
    if (FileTimeToLocalFileTime(&universal, &local))
        setFileTime(local);
    return true;
}

void UxTimeCore::save(FCFile& file) const {
    file.writeValue(stamp_);
}

void UxTimeCore::load(FCFile& file) {
    if (std::uint64_t stored; file.readValue(stored))
        stamp_ = stored;
}

SYSTEMTIME UxTime::calendar() const {
    SYSTEMTIME fields;
    toSystemTime(fields);
    return fields;
}
