// Playing a movie file into memory, range by range.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "lib/core/system/event.h"
#include "lib/core/system/geometry.h"
#include "lib/core/system/lock.h"
#include "lib/core/system/thread.h"
#include "lib/media/movie/movie_graph.h"
#include "lib/media/movie/movie_schedule.h"
#include "lib/media/movie/video_stream.h"

/// Keeps the latest frame, for its owner to draw. While no file is open, every operation does nothing.
/// A derived class calls release() in its destructor, since frames arrive on another thread.
class UxRenderMovie {
public:
    enum class State { Closed, Stopped, Running, Paused };
    enum class RangeEnd { None = 0, Stopped = 1, Switched = 2, Paused = 8 };

    UxRenderMovie() = default;
    virtual ~UxRenderMovie();

    /// What open() returns for an MPEG file whose sequence header gives a frame rate code that no rate belongs to:
    /// when its pictures are shown cannot be told.
    static constexpr int kUnknownFrameRate = -2;

    /// 0, or -1 when the file's pictures cannot be decoded. COM must be initialised on the calling thread.
    int open(const wchar_t* path);
    /// Ends the movie thread and closes the file.
    void release();

    State state() const { return state_; }
    /// The whole file.
    UxMovieRange whole() const;
    /// Of the pictures; nothing while no file is open.
    std::optional<FCSize> frameSize() const;
    /// The time of the frame shown; the graph's own position until one arrives after a seek or a start from a stop.
    MediaTime getPosition() const;

    // The graph, driven directly

    /// Plays the whole file from the current position.
    void start(bool loop);
    void stop();
    void pause();
    void resume();
    /// Waits for a change of state to complete.
    State getState();
    /// `position` is in milliseconds unless `in100ns`. False when the file cannot seek.
    bool seek(MediaTime position, bool in100ns = true);
    /// Leaves the movie stopped, with the frame at that position as its latest.
    void showFrameAt(MediaTime position);
    /// Stretches the latest frame to the rectangle; a side of 0 or less is the frame's own.
    void drawTo(HDC dc, int x, int y, int width, int height) const;

    // The movie thread, which loops and changes ranges

    void startThread();
    void play();
    void stopPlay();
    void quit();
    /// Queues a range, or pauses or resumes when its flags say so.
    void request(const UxMovieRange& range, bool immediate);
    /// These wait for a tenth of `milliseconds` at most. False when the time ran out.
    bool waitState(State state, int milliseconds, bool whileEqual) const;
    bool waitRequestTaken(int milliseconds) const;

    /// Does what the schedule calls for now; `force` stops the movie.
    RangeEnd endOfRange(bool force);

protected:
    /// Called on the streaming thread. `seconds` counts from the start of the file, wherever the decoding began.
    virtual void copyFrame(int index, double seconds, std::span<const std::uint8_t> frame);
    virtual void onEndOfStream();
    /// Notes the end of the current range, or a passed mark, for the movie thread.
    UxMovieRange::Progress checkPosition(double seconds);

private:
    enum class Command { None, Play, Stop, Quit };

    void threadLoop();
    void send(Command command);
    void watch();
    RangeEnd switchRange(const MovieSchedule::Step& step);
    void receiveFrame(int index, double sampleTime, std::span<const std::uint8_t> frame);
    /// The time of the frame by the pictures counted in the copy, while they are decoded from a key picture or the
    /// start.
    std::optional<MediaTime> countedTime(int index) const;
    /// A copy's pictures are played by decoding them from the key picture before the position, or the start, without
    /// the graph's clock, each frame held back until its counted time has come.
    bool pacesFrames() const;
    void playPacedFrom(MediaTime position);
    void resumePaced();
    bool seekPaced(MediaTime position);
    /// On the streaming thread: waits for the frame's time to come; false when it is not to be shown.
    bool takePacedTurn(int index, MediaTime time);
    /// Whether the copy's next picture starts at the position or before it.
    bool endsBefore(int index, MediaTime position) const;
    void rewind();
    /// Readies the graph to decode the copy from the last key picture at the position or before it, and through to
    /// the end when `toEnd`; it then decodes from there when started.
    void rewindToKeyBefore(MediaTime position, bool toEnd);
    /// The key picture of the copy that a decoding for the position starts from, after the first; nothing when it
    /// starts from the beginning.
    std::optional<std::size_t> keyBefore(MediaTime position) const;
    /// Plays the pictures from the key picture on, in place of the whole copy; false when they cannot be written.
    bool openTail(std::size_t key, bool toEnd);
    void useWholeCopy();
    void dropTail();
    void expectFramesFrom(MediaTime position);
    /// Decodes from the key picture before the position, or the start, up to the frame there.
    void decodeUpTo(MediaTime position);
    /// Learns how the first frame is stamped, from a frame that is not shown.
    void measureStampOrigin();
    void dropPicturesCopy();

    static constexpr MediaTime kNoLimit = -1;
    static constexpr MediaTime kNothingShown = -1;

    /// Guards which graph `graph_` is, and its use, between the movie thread and the caller's; taken before `lock_`.
    FCCriticalSection graphLock_;
    std::unique_ptr<MovieGraph> graph_;
    /// The pictures of an MPEG system or program stream, which the graph plays in its place.
    std::wstring picturesCopy_;
    /// When each of its pictures is shown. Its time stamps count as its parser guesses: past about 20 s, a seek lands
    /// a group of pictures or more away from the position and is stamped as the position, and an MPEG-2 rate's
    /// multiplier is taken for its numerator alone.
    std::vector<MediaTime> pictureStarts_;
    std::vector<video_stream::KeyPicture> keyPictures_;
    /// The copy's graph, while `graph_` plays its pictures from a key picture on, out of a file of their own.
    std::unique_ptr<MovieGraph> wholeGraph_;
    std::wstring tailCopy_;
    std::optional<std::size_t> tailKey_;
    bool tailReachesEnd_ = false;
    /// Which of the copy's pictures the graph's first frame is.
    std::atomic<int> firstPicture_ = 0;
    /// Of the graph, which every graph of the file shares.
    BITMAPINFOHEADER frameFormat_{};
    bool canSeek_ = false;
    /// Where a play of the copy starts: the last still or seek.
    std::atomic<MediaTime> playFrom_ = 0;
    std::atomic<MediaTime> skipBefore_ = 0;
    std::atomic<bool> isPacing_ = false;
    /// Ends the wait of a paced frame, for the graph to stop.
    std::atomic<bool> isInterrupted_ = false;
    /// After a still shown while paused: the graph is to decode up to the position again.
    std::atomic<bool> mustRestart_ = false;
    /// The clock's ticks when the frame of the time was shown; none until the first frame since the play or resume.
    std::atomic<bool> hasPace_ = false;
    DWORD paceTicks_ = 0;
    MediaTime paceTime_ = 0;
    std::atomic<State> state_ = State::Closed;
    std::atomic<bool> isSeeking_ = false;
    /// A program stream's seeks land near the position only, and its time stamps then say where it was asked to be.
    bool seeksByDecoding_ = false;
    std::atomic<MediaTime> frameLimit_ = kNoLimit;  ///< later frames are dropped, and end a decoding up to it
    std::atomic<bool> limitReached_ = false;
    /// While a still is cued: later frames are dropped.
    std::atomic<bool> isTakingOneFrame_ = false;
    /// What the first picture is stamped: a program stream's stamps may count from the clock of its first pack,
    /// while its positions count from 0.
    std::atomic<double> stampOrigin_ = 0;
    std::atomic<bool> isMeasuringOrigin_ = false;
    /// The time of the latest frame. The graph's clock may run ahead of the pictures by a few frames, and by the
    /// origin of the stamps.
    std::atomic<MediaTime> shownTime_ = kNothingShown;

    FCThread thread_;
    FCEvent commandEvent_{false, false};
    std::atomic<Command> command_ = Command::None;

    FCCriticalSection lock_;  // guards what follows; never held across a call into the graph
    UxMovieRange whole_;
    MovieSchedule schedule_;
    double segmentStart_ = 0;               // in seconds: where the frames last started from
    std::optional<double> sampleTimeBase_;  // what the time stamps since then count from

    FCCriticalSection frameLock_;
    std::vector<std::uint8_t> frame_;  // empty until the first one arrives
    std::atomic<int> framesReceived_ = 0;
};

/// Shows the frames in a control, stretched over its client area.
class UxRenderMovieOnStaticControl : public UxRenderMovie {
public:
    ~UxRenderMovieOnStaticControl() override { release(); }

    /// Null: frames are dropped.
    void setTargetWindow(HWND control) { targetWindow_ = control; }

    MediaTime storedPosition() const { return storedPosition_; }
    void storePosition(MediaTime position) { storedPosition_ = position; }
    /// Shows the frame at the stored position, if there is a control.
    void seekStored();

protected:
    void copyFrame(int index, double seconds, std::span<const std::uint8_t> frame) override;

private:
    std::atomic<HWND> targetWindow_ = nullptr;
    MediaTime storedPosition_ = 0;
};
