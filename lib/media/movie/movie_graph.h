// The DirectShow graph that decodes a movie's pictures into memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "lib/media/movie/movie_range.h"

/// source -> sample grabber (24-bit frames) -> null renderer. COM must be initialised on every calling thread.
class MovieGraph {
public:
    /// Called on DirectShow's streaming thread with the frame's number since run() and its time stamp.
    using FrameHandler = std::function<void(int index, double sampleTime, std::span<const std::uint8_t> frame)>;

    /// Null when the file cannot be read or none of its streams can be connected as video.
    static std::unique_ptr<MovieGraph> open(const wchar_t* path, FrameHandler onFrame);
    ~MovieGraph();

    const BITMAPINFOHEADER& frameFormat() const { return frameFormat_; }
    bool canSeek() const { return canSeek_; }
    MediaTime position() const;
    MediaTime stopPosition() const;

    /// Delivers the frame at the current position and pauses there.
    void cue();
    void run();
    /// Runs as fast as the frames can be decoded, with no clock; the next run() has the clock again.
    void runUnclocked();
    void pause();
    void resume();
    void stop();
    bool seekTo(MediaTime position);
    /// Where the stream is to end, when the graph's own idea of its length is not to be trusted.
    void setStopPosition(MediaTime position);
    /// Waits up to five seconds for a change of state to complete; false when it has not.
    bool waitUntilSettled();
    /// Empties the event queue. True when the stream has ended since the last call.
    bool takeEndOfStream();

private:
    struct Interfaces;

    explicit MovieGraph(FrameHandler onFrame);
    void connectCallback();
    bool build(const wchar_t* path);
    bool readFrameFormat();
    void initFromSeeking();

    std::unique_ptr<Interfaces> com_;
    BITMAPINFOHEADER frameFormat_{};
    bool canSeek_ = false;
    bool unclocked_ = false;
};
