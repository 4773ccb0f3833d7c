// Media times, and the stretch of a movie that is to be played.
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "lib/core/text/string.h"

/// A position in a movie, in units of 100 ns.
using MediaTime = std::int64_t;

inline constexpr MediaTime kMediaMillisecond = 10'000;
inline constexpr MediaTime kMediaSecond = 1000 * kMediaMillisecond;

struct MediaTimeFields {
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    int microseconds = 0;

    bool operator==(const MediaTimeFields&) const = default;
};

MediaTime makeReferenceTime(const MediaTimeFields& fields);
MediaTimeFields splitReferenceTime(MediaTime time);
/// From "minutes.seconds.milliseconds.microseconds"; missing fields count 0.
MediaTime parseReferenceTime(const char* text);
FCString formatReferenceTime(MediaTime time);

struct UxMovieRange {
    static constexpr MediaTime kNone = -1;
    static constexpr int kEndless = -1;

    // How a requested range takes over from the current one.
    static constexpr std::uint32_t kAtEndOfPass = 0x1;
    static constexpr std::uint32_t kAtMark = 0x2;
    static constexpr std::uint32_t kNoCutIn = 0x100;
    static constexpr std::uint32_t kPauseAtEnd = 0x2000;
    static constexpr std::uint32_t kLabelOptionBits = 0xC000;
    // In place of a range, a request can ask for one of these.
    static constexpr std::uint32_t kRequestKindBits = 0xFF000000;
    static constexpr std::uint32_t kPauseRequest = 0x01000000;
    static constexpr std::uint32_t kResumeRequest = 0x02000000;

    struct Progress {
        bool reachedEnd = false;
        bool passedMark = false;
    };

    MediaTime start = kNone;
    MediaTime stop = 0;
    MediaTime loopStart = 0;  // where a repeat jumps to
    MediaTime loopStop = 0;   // where a repeating pass ends
    int repeat = 0;           // further passes, or kEndless
    FCString label;
    std::uint32_t flags = 0;
    std::set<MediaTime> marks;
    MediaTime lastPosition = kNone;
    int remaining = 0;

    void reset() { *this = {}; }
    /// A null start or stop stays as it is; a null loop point becomes the start or the stop.
    void setTimes(const char* startText, const char* stopText, const char* loopStartText = nullptr,
                  const char* loopStopText = nullptr);
    void setLabel(const char* text, std::uint32_t newFlags);
    void setRepeat(int passes);

    bool repeats() const { return repeat < 0 || (repeat > 0 && remaining > 0); }
    bool isStill() const { return start == stop; }
    MediaTime clamp(MediaTime position) const;
    /// The position `value` / `scale` of the way through; nothing when `scale` is 0.
    std::optional<MediaTime> positionAt(int value, int scale) const;

    /// Uses up one pass and gives the position to jump to; nothing when the range does not repeat.
    std::optional<MediaTime> repeatStep();
    /// What happened between the last checked position and this one.
    Progress checkPosition(MediaTime position);
};

/// The position on a scale from 0 at the range's start to `scale` at its stop; 0 for an empty range.
int scaleMoviePosition(const UxMovieRange& range, MediaTime position, int scale);
