/*
 * Converts between media times and their dotted text, and follows playback through one range.
 * setTimes() and setRepeat() prepare a range; checkPosition() then compares each new position with
 * the last one to find marks and the end, and repeatStep() uses up the passes.
 */
#include "lib/media/movie/movie_range.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr MediaTime kMediaMicrosecond = 10;
constexpr MediaTime kMediaMinute = 60 * kMediaSecond;

bool hasMarkWithin(const std::set<MediaTime>& marks, MediaTime first, MediaTime last) {
    const auto mark = marks.lower_bound(first);
    return mark != marks.end() && *mark <= last;
}

}  // namespace

MediaTime makeReferenceTime(const MediaTimeFields& fields) {
    return fields.minutes * kMediaMinute + fields.seconds * kMediaSecond + fields.milliseconds * kMediaMillisecond +
           fields.microseconds * kMediaMicrosecond;
}

MediaTimeFields splitReferenceTime(MediaTime time) {
    // Each remainder drops the larger units: 615,002,500 gives 1 minute, 1 second, 500
    // milliseconds and 250 microseconds.
    return {.minutes = static_cast<int>(time / kMediaMinute),
            .seconds = static_cast<int>(time % kMediaMinute / kMediaSecond),
            .milliseconds = static_cast<int>(time % kMediaSecond / kMediaMillisecond),
            .microseconds = static_cast<int>(time % kMediaMillisecond / kMediaMicrosecond)};
}

// The fields are whole numbers, not decimals: "0.1.5" is 1 second and 5 milliseconds. A null text
// gives 0.
MediaTime parseReferenceTime(const char* text) {
    MediaTimeFields fields;
    for (int* field : {&fields.minutes, &fields.seconds, &fields.milliseconds, &fields.microseconds}) {
        if (!text)
            break;
        *field = std::strtol(text, nullptr, 10);
        const char* dot = std::strchr(text, '.');
        text = dot ? dot + 1 : nullptr;
    }
    return makeReferenceTime(fields);
}

FCString formatReferenceTime(MediaTime time) {
    const MediaTimeFields fields = splitReferenceTime(time);
    // Just enough for four ints of 11 characters, three dots and the terminator.
    char text[48];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", fields.minutes, fields.seconds, fields.milliseconds,
                  fields.microseconds);
    return FCString(text);
}

void UxMovieRange::setTimes(const char* startText, const char* stopText, const char* loopStartText,
                            const char* loopStopText) {
    if (startText)
        start = parseReferenceTime(startText);
    if (stopText)
        stop = parseReferenceTime(stopText);
    // Start and stop must be parsed by now, as they stand in for missing loop points.
    loopStart = loopStartText ? parseReferenceTime(loopStartText) : start;
    loopStop = loopStopText ? parseReferenceTime(loopStopText) : stop;
    lastPosition = start;
}

void UxMovieRange::setLabel(const char* text, std::uint32_t newFlags) {
    label = text;
    flags = newFlags;
}

void UxMovieRange::setRepeat(int passes) {
    repeat = passes;
    remaining = std::max(passes, 0);
}

MediaTime UxMovieRange::clamp(MediaTime position) const {
    return std::max(start, std::min(position, stop));
}

std::optional<MediaTime> UxMovieRange::positionAt(int value, int scale) const {
    if (scale == 0)
        return std::nullopt;
    // Multiplied before dividing to keep the fraction: 1 of 4 between 100 and 300 gives 150.
    return start + (stop - start) * value / scale;
}

std::optional<MediaTime> UxMovieRange::repeatStep() {
    if (!repeats())
        return std::nullopt;
    // With `repeat` 2 this goes 2, 1, 0, which makes three passes in all. An endless range has 0
    // here from the start and repeats regardless.
    if (remaining > 0)
        --remaining;
    return loopStart;
}

UxMovieRange::Progress UxMovieRange::checkPosition(MediaTime position) {
    if (start == kNone)
        return {.reachedEnd = true};
    const bool jumpedBack = position < lastPosition;
    // After a jump back the marks up to the stop and those from the start count as passed: from 90
    // to 10 in a range of 0 to 100, that is 90 to 100 and 0 to 10.
    const Progress progress{
        .reachedEnd = position >= (repeats() ? loopStop : stop),
        .passedMark = jumpedBack ? hasMarkWithin(marks, lastPosition, stop) || hasMarkWithin(marks, start, position)
                                 : hasMarkWithin(marks, lastPosition, position)};
    lastPosition = position;
    return progress;
}

int scaleMoviePosition(const UxMovieRange& range, MediaTime position, int scale) {
    if (range.stop <= range.start)
        return 0;
    return static_cast<int>((position - range.start) * scale / (range.stop - range.start));
}
