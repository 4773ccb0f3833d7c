#include "lib/media/movie/render_movie.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>

#include "lib/core/files/replacement.h"
#include "lib/core/system/com.h"
#include "lib/core/system/drawing.h"
#include "lib/core/system/handle.h"
#include "lib/core/system/services.h"
#include "lib/media/image/raw_dib.h"
#include "lib/media/movie/system_stream.h"
#include "lib/media/movie/video_stream.h"

namespace {

constexpr DWORD kWatchIntervalMs = 20;
constexpr DWORD kCommandDelayMs = 50;
constexpr int kWaitStepMs = 10;
constexpr int kOpenWaitMs = 2000;
constexpr int kRequestWaitMs = 4000;
constexpr int kFrameWaitMs = 3000;
constexpr int kOriginWaitMs = 50'000;
constexpr int kDecodeWaitMs = 300'000;
/// How far before the end of a movie a still at its end or past it is taken.
constexpr MediaTime kLastFrameLead = kMediaMillisecond;
/// How an MPEG program stream begins: a pack header.
constexpr std::uint8_t kPackStart[] = {0x00, 0x00, 0x01, 0xBA};
/// And a video stream: a sequence header.
constexpr std::uint8_t kSequenceHeader[] = {0x00, 0x00, 0x01, 0xB3};

/// The first bytes of the file; fewer when it is shorter or cannot be read.
Bytes headOf(const wchar_t* path, std::size_t count) {
    const UniqueFileHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    Bytes head(count);
    DWORD read = 0;
    if (!file || !ReadFile(file.get(), head.data(), static_cast<DWORD>(count), &read, nullptr))
        read = 0;
    head.resize(read);
    return head;
}

bool isProgramStream(ByteView head) {
    return head.size() >= sizeof kPackStart && std::ranges::equal(head.first(sizeof kPackStart), kPackStart);
}

bool isVideoStream(ByteView head) {
    return head.size() >= sizeof kSequenceHeader &&
           std::ranges::equal(head.first(sizeof kSequenceHeader), kSequenceHeader);
}

/// What a copy is read and written by at a time.
constexpr DWORD kChunk = 1 << 20;

/// Reads an MPEG file through and counts how long its pictures last. Those of a system or program stream
/// (`isMultiplexed`) are taken out of its packets, and written to `target` unless it is null. Nothing when they
/// cannot be written.
std::optional<video_stream::PictureCounter> scanPictures(HANDLE source, bool isMultiplexed, HANDLE target) {
    system_stream::PictureGatherer gatherer;
    video_stream::PictureCounter counter;
    Bytes buffer;
    Bytes pictures;
    for (bool atEnd = false; !atEnd && !gatherer.isComplete();) {
        const std::size_t kept = buffer.size();
        buffer.resize(kept + kChunk);
        DWORD read = 0;
        atEnd = !ReadFile(source, buffer.data() + kept, kChunk, &read, nullptr) || read == 0;
        buffer.resize(kept + read);
        if (isMultiplexed) {
            buffer.erase(buffer.begin(),
                         buffer.begin() + static_cast<std::ptrdiff_t>(gatherer.take(buffer, atEnd, pictures)));
        } else {
            pictures.swap(buffer);
        }
        counter.take(pictures);
        DWORD written = 0;
        if (target && (!WriteFile(target, pictures.data(), static_cast<DWORD>(pictures.size()), &written, nullptr) ||
                       written != pictures.size()))
            return std::nullopt;
        pictures.clear();
    }
    counter.finish();
    return counter;
}

/// The pictures of an MPEG file counted, read through without a copy; nothing for another kind of file.
std::optional<video_stream::PictureCounter> countPictures(const wchar_t* path, ByteView head) {
    const bool isMultiplexed = system_stream::kindOf(head).has_value();
    if (!isMultiplexed && !isVideoStream(head))
        return std::nullopt;
    const UniqueFileHandle source(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    return source ? scanPictures(source.get(), isMultiplexed, nullptr) : std::nullopt;
}

/// How the copies of pictures are named in the system's temporary folder: by the process that made them, its start
/// and a serial number, so that what a killed program left can be told from what a running one plays.
constexpr wchar_t kCopyPattern[] = L"qmv-*.m?v";
constexpr wchar_t kCopyName[] = L"qmv-%lx-%llx-%x%ls";

std::wstring temporaryFolder() {
    wchar_t folder[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    return length > 0 && length < MAX_PATH ? std::wstring(folder, length) : std::wstring();
}

/// Deletes the copies whose program has ended without deleting them.
void removeStaleCopies(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const UniqueFindHandle search(FindFirstFileW((folder + kCopyPattern).c_str(), &found));
    for (bool more = bool(search); more; more = FindNextFileW(search.get(), &found)) {
        unsigned long process = 0;
        unsigned long long started = 0;
        if (swscanf(found.cFileName, L"qmv-%lx-%llx-", &process, &started) == 2 && hasProcessEnded(process, started))
            DeleteFileW((folder + found.cFileName).c_str());
    }
}

/// The file that the pictures of a stream were written to, how long they last and when each is shown.
struct PicturesCopy {
    std::wstring path;
    MediaTime length = 0;
    std::vector<MediaTime> pictureStarts;
    std::vector<video_stream::KeyPicture> keyPictures;
    bool hasUnknownRate = false;
};

/// A new file in the system's temporary folder for the pictures of a movie, named as kCopyName says; the source
/// filter knows them by the extension.
std::pair<std::wstring, UniqueFileHandle> createCopyFile(const std::wstring& folder, const wchar_t* extension) {
    static std::atomic<unsigned> serial = 0;
    wchar_t name[MAX_PATH];
    std::wstring copy;
    UniqueFileHandle target;
    do {
        swprintf(name, MAX_PATH, kCopyName, GetCurrentProcessId(), static_cast<unsigned long long>(processStartTime()),
                 serial++, extension);
        copy = folder + name;
        target.reset(
            CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr));
    } while (!target && GetLastError() == ERROR_FILE_EXISTS);
    return {copy, std::move(target)};
}

bool writeAll(HANDLE target, ByteView bytes) {
    DWORD written = 0;
    return WriteFile(target, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

/// Copies the bytes of the source from `from` up to `to`, through `filter` when it is given.
bool copyBytes(HANDLE source, std::uint64_t from, std::uint64_t to, HANDLE target,
               video_stream::GroupTail* filter = nullptr) {
    LARGE_INTEGER start;
    start.QuadPart = static_cast<LONGLONG>(from);
    if (!SetFilePointerEx(source, start, nullptr, FILE_BEGIN))
        return false;
    Bytes buffer;
    Bytes kept;
    for (std::uint64_t at = from; at < to;) {
        buffer.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, to - at)));
        DWORD read = 0;
        if (!ReadFile(source, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) || read == 0)
            break;
        buffer.resize(read);
        at += read;
        if (filter) {
            kept.clear();
            filter->take(buffer, kept);
            if (!writeAll(target, kept))
                return false;
        } else if (!writeAll(target, buffer)) {
            return false;
        }
    }
    kept.clear();
    if (filter)
        filter->finish(kept);
    return writeAll(target, kept);
}

constexpr std::uint64_t kToTheEnd = std::numeric_limits<std::uint64_t>::max();

/// Writes the pictures of a copy from a key picture on, up to the byte `end`, into a file of their own beside it;
/// an empty name when they cannot be written.
std::wstring writeTail(const std::wstring& copy, const video_stream::KeyPicture& from, std::uint64_t end) {
    const std::wstring folder = temporaryFolder();
    const UniqueFileHandle source(CreateFileW(copy.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (folder.empty() || !source)
        return {};
    // With the copy's extension, which tells the source filter what the pictures are.
    auto [tail, target] = createCopyFile(folder, copy.substr(copy.find_last_of(L'.')).c_str());
    if (!target)
        return {};
    video_stream::GroupTail filter;
    const bool isWritten = copyBytes(source.get(), from.headerStart, from.headerEnd, target.get()) &&
                           copyBytes(source.get(), from.groupStart, end, target.get(), &filter);
    target.reset();
    if (isWritten)
        return tail;
    DeleteFileW(tail.c_str());
    return {};
}

/// Writes the pictures of an MPEG system or program stream into a file of their own, beside the system's other
/// temporary files; an empty name when there are none or they cannot be written. Played from the stream, pictures go
/// missing: its demultiplexer ends the stream at the length that the clock references span, which falls short of
/// the last pictures by the delay between the first reference and the first picture, and it stamps the pictures
/// with that delay, so that a play from the start stands still for as long.
PicturesCopy copyPictures(const wchar_t* path, system_stream::Kind kind) {
    const UniqueFileHandle source(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    const std::wstring folder = temporaryFolder();
    if (!source || folder.empty())
        return {};
    removeStaleCopies(folder);
    auto [copy, target] = createCopyFile(folder, kind == system_stream::Kind::Mpeg1 ? L".m1v" : L".m2v");
    if (!target)
        return {};
    const std::optional<video_stream::PictureCounter> counter = scanPictures(source.get(), true, target.get());
    target.reset();
    const bool hasUnknownRate = counter && counter->hasUnknownRate();
    if (counter && counter->length())
        return {.path = copy,
                .length = *counter->length(),
                .pictureStarts = counter->pictureStarts(),
                .keyPictures = counter->keyPictures()};
    DeleteFileW(copy.c_str());
    return {.hasUnknownRate = hasUnknownRate};
}

/// Waits for a tenth of `milliseconds` at most.
template <class Condition>
bool waitUntil(int milliseconds, Condition isMet) {
    for (int budget = milliseconds / kWaitStepMs; !isMet(); budget -= kWaitStepMs) {
        if (budget <= 0)
            return false;
        ClockService::current().sleep(kWaitStepMs);
    }
    return true;
}

}  // namespace

UxRenderMovie::~UxRenderMovie() {
    release();
}

int UxRenderMovie::open(const wchar_t* path) {
    const bool hadThread = thread_.isRunning();
    release();
    const Bytes head = headOf(path, sizeof kPackStart + 1);
    std::optional<MediaTime> length;
    bool hasUnknownRate = false;
    if (const std::optional<system_stream::Kind> kind = system_stream::kindOf(head)) {
        PicturesCopy copy = copyPictures(path, *kind);
        hasUnknownRate = copy.hasUnknownRate;
        picturesCopy_ = std::move(copy.path);
        if (!picturesCopy_.empty()) {
            length = copy.length;
            pictureStarts_ = std::move(copy.pictureStarts);
            keyPictures_ = std::move(copy.keyPictures);
            graph_ = MovieGraph::open(picturesCopy_.c_str(), std::bind_front(&UxRenderMovie::receiveFrame, this));
        }
    }
    if (!graph_) {
        dropPicturesCopy();
        graph_ = MovieGraph::open(path, std::bind_front(&UxRenderMovie::receiveFrame, this));
    }
    if (!graph_)
        return -1;
    frameFormat_ = graph_->frameFormat();
    canSeek_ = graph_->canSeek();
    seeksByDecoding_ = isProgramStream(head);
    stampOrigin_ = 0;
    if (seeksByDecoding_)
        measureStampOrigin();
    if (!length && !hasUnknownRate) {
        const std::optional<video_stream::PictureCounter> counter = countPictures(path, head);
        length = counter ? counter->length() : std::nullopt;
        hasUnknownRate = counter && counter->hasUnknownRate();
    }
    // The graph would take a length of 0, or its own guess.
    if (!length && hasUnknownRate) {
        graph_.reset();
        return kUnknownFrameRate;
    }
    UxMovieRange whole;
    whole.start = whole.loopStart = graph_->position();
    whole.stop = whole.loopStop = graph_->stopPosition();
    if (length) {
        // The graph ends the pictures at its estimate of their length, which may fall short of the last.
        whole.stop = whole.loopStop = whole.start + *length;
        graph_->setStopPosition(whole.stop + static_cast<MediaTime>(std::llround(stampOrigin_ * kMediaSecond)));
    }
    {
        FCAutoLock guard(lock_);
        whole_ = whole;
    }
    state_ = State::Stopped;
    if (hadThread)
        startThread();
    return 0;
}

std::optional<FCSize> UxRenderMovie::frameSize() const {
    if (!graph_)
        return std::nullopt;
    return FCSize{frameFormat_.biWidth, std::abs(frameFormat_.biHeight)};
}

void UxRenderMovie::release() {
    quit();
    stop();
    graph_.reset();
    wholeGraph_.reset();
    dropTail();
    dropPicturesCopy();
    state_ = State::Closed;
    FCAutoLock guard(lock_);
    FCAutoLock frameGuard(frameLock_);
    whole_.reset();
    schedule_ = {};
    frame_.clear();
    shownTime_ = kNothingShown;
}

void UxRenderMovie::dropPicturesCopy() {
    if (!picturesCopy_.empty())
        DeleteFileW(picturesCopy_.c_str());
    picturesCopy_.clear();
    pictureStarts_.clear();
    keyPictures_.clear();
}

void UxRenderMovie::dropTail() {
    if (!tailCopy_.empty())
        DeleteFileW(tailCopy_.c_str());
    tailCopy_.clear();
    tailKey_.reset();
    firstPicture_ = 0;
}

void UxRenderMovie::measureStampOrigin() {
    isMeasuringOrigin_ = true;
    graph_->cue();
    waitUntil(kOriginWaitMs, [&] { return !isMeasuringOrigin_; });
    graph_->stop();
    // Without a frame the stamps are taken to count from 0.
    isMeasuringOrigin_ = false;
}

UxMovieRange UxRenderMovie::whole() const {
    FCAutoLock guard(lock_);
    return whole_;
}

MediaTime UxRenderMovie::getPosition() const {
    const FCAutoLock graphGuard(graphLock_);
    if (!graph_)
        return 0;
    const MediaTime shown = shownTime_;
    if (shown != kNothingShown)
        return shown;
    // A paced play decodes from a key picture or the start up to where it begins.
    return pacesFrames() ? playFrom_.load() : graph_->position();
}

void UxRenderMovie::start(bool loop) {
    const FCAutoLock graphGuard(graphLock_);
    if (!graph_)
        return;
    const State before = state_;
    if (before == State::Stopped)
        expectFramesFrom(pacesFrames() ? playFrom_.load() : graph_->position());
    {
        FCAutoLock guard(lock_);
        whole_.setRepeat(loop ? UxMovieRange::kEndless : 0);
        schedule_.begin(whole_);
    }
    if (!pacesFrames())
        graph_->run();
    else if (before == State::Paused && !mustRestart_)
        resumePaced();
    else
        playPacedFrom(playFrom_);
    state_ = State::Running;
}

void UxRenderMovie::stop() {
    const FCAutoLock graphGuard(graphLock_);
    if (!graph_)
        return;
    isInterrupted_ = true;
    graph_->stop();
    isInterrupted_ = false;
    isPacing_ = false;
    mustRestart_ = false;
    state_ = State::Stopped;
}

void UxRenderMovie::pause() {
    const FCAutoLock graphGuard(graphLock_);
    if (state_ != State::Running)
        return;
    graph_->pause();
    state_ = State::Paused;
}

void UxRenderMovie::resume() {
    const FCAutoLock graphGuard(graphLock_);
    if (state_ != State::Paused)
        return;
    if (!pacesFrames())
        graph_->resume();
    else if (mustRestart_)
        playPacedFrom(playFrom_);
    else
        resumePaced();
    state_ = State::Running;
}

UxRenderMovie::State UxRenderMovie::getState() {
    const FCAutoLock graphGuard(graphLock_);
    if (graph_)
        graph_->waitUntilSettled();
    return state_;
}

bool UxRenderMovie::seek(MediaTime position, bool in100ns) {
    const FCAutoLock graphGuard(graphLock_);
    if (!graph_ || !graph_->canSeek())
        return false;
    if (!in100ns)
        position *= kMediaMillisecond;
    if (pacesFrames())
        return seekPaced(position);
    isSeeking_ = true;
    const bool hasMoved = graph_->seekTo(position);
    if (hasMoved)
        expectFramesFrom(position);
    isSeeking_ = false;
    return hasMoved;
}

void UxRenderMovie::showFrameAt(MediaTime position) {
    const FCAutoLock graphGuard(graphLock_);
    if (!graph_)
        return;
    // No frame starts at the end or past it, and a seek there brings none: the last frame is shown instead. A
    // decoder that adds up frame times rounded down ends it short of the length by a few units, and no frame lasts
    // less than a millisecond.
    if (const UxMovieRange range = whole(); range.stop - range.start > kLastFrameLead)
        position = std::min(position, range.stop - kLastFrameLead);
    stop();
    if (seeksByDecoding_ && graph_->canSeek()) {
        decodeUpTo(position);
        // So that a play goes on from there, not from where the decoding began.
        if (pacesFrames())
            playFrom_ = position;
        else
            seek(position);
    } else {
        seek(position);
        // A running graph could be past the frame before it is stopped. A paused one holds at its renderer, but the
        // frames queued before that have passed the grabber: only the first is the one at the position.
        const int before = framesReceived_;
        isTakingOneFrame_ = true;
        graph_->cue();
        waitUntil(kFrameWaitMs, [&] { return framesReceived_ != before; });
    }
    stop();
    isTakingOneFrame_ = false;
}

void UxRenderMovie::decodeUpTo(MediaTime position) {
    rewindToKeyBefore(position, false);
    limitReached_ = false;
    frameLimit_ = position;
    graph_->runUnclocked();
    waitUntil(kDecodeWaitMs, [&] { return limitReached_ || graph_->takeEndOfStream(); });
    graph_->stop();
    frameLimit_ = kNoLimit;
}

void UxRenderMovie::rewind() {
    isSeeking_ = true;
    if (graph_->seekTo(0))
        expectFramesFrom(0);
    isSeeking_ = false;
}

void UxRenderMovie::rewindToKeyBefore(MediaTime position, bool toEnd) {
    const std::optional<std::size_t> key = keyBefore(position);
    const bool hasTail = key && tailKey_ == key && (tailReachesEnd_ || !toEnd);
    if (!hasTail && !(key && openTail(*key, toEnd)))
        useWholeCopy();
    rewind();
}

std::optional<std::size_t> UxRenderMovie::keyBefore(MediaTime position) const {
    const auto after = std::ranges::upper_bound(
        keyPictures_, position, {}, [&](const video_stream::KeyPicture& key) { return pictureStarts_[key.picture]; });
    // Group headers are optional in MPEG-2: a copy without them, or a position before its first key picture, is
    // decoded from the start.
    if (after == keyPictures_.begin())
        return std::nullopt;
    // A decoder here passed on nothing of a file that held a single picture, as the last group may: a still there is
    // decoded from the group before.
    const auto key = after == keyPictures_.end() && after - keyPictures_.begin() > 1 ? after - 2 : after - 1;
    if (key->picture == 0)
        return std::nullopt;
    return static_cast<std::size_t>(key - keyPictures_.begin());
}

bool UxRenderMovie::openTail(std::size_t key, bool toEnd) {
    const video_stream::KeyPicture& from = keyPictures_[key];
    // A still needs the pictures shown up to the next key picture, the last of which may follow it.
    constexpr std::size_t kGroupsOfAStill = 2;
    const bool isWhole = toEnd || key + kGroupsOfAStill >= keyPictures_.size();
    const video_stream::KeyPicture* until = isWhole ? nullptr : &keyPictures_[key + kGroupsOfAStill];
    const std::wstring tail = writeTail(picturesCopy_, from, until ? until->groupStart : kToTheEnd);
    std::unique_ptr<MovieGraph> graph =
        tail.empty() ? nullptr : MovieGraph::open(tail.c_str(), std::bind_front(&UxRenderMovie::receiveFrame, this));
    if (!graph) {
        if (!tail.empty())
            DeleteFileW(tail.c_str());
        return false;
    }
    // As the whole copy's, the graph's estimate of the pictures' length may fall short of the last.
    const MediaTime length = (until ? pictureStarts_[until->picture] : whole().stop) - pictureStarts_[from.picture];
    graph->setStopPosition(length + static_cast<MediaTime>(std::llround(stampOrigin_ * kMediaSecond)));
    graph_->stop();
    if (!wholeGraph_)
        wholeGraph_ = std::move(graph_);
    graph_ = std::move(graph);
    dropTail();
    tailCopy_ = tail;
    tailKey_ = key;
    tailReachesEnd_ = isWhole;
    firstPicture_ = static_cast<int>(from.picture);
    return true;
}

void UxRenderMovie::useWholeCopy() {
    if (wholeGraph_) {
        graph_->stop();
        graph_ = std::move(wholeGraph_);
    }
    dropTail();
}

bool UxRenderMovie::pacesFrames() const {
    return !picturesCopy_.empty() && canSeek_;
}

void UxRenderMovie::playPacedFrom(MediaTime position) {
    isInterrupted_ = true;
    graph_->stop();
    isInterrupted_ = false;
    rewindToKeyBefore(position, true);
    expectFramesFrom(position);
    skipBefore_ = position;
    hasPace_ = false;
    mustRestart_ = false;
    isPacing_ = true;
    graph_->runUnclocked();
}

void UxRenderMovie::resumePaced() {
    hasPace_ = false;
    graph_->resume();
}

bool UxRenderMovie::seekPaced(MediaTime position) {
    playFrom_ = position;
    switch (state_) {
        case State::Running: playPacedFrom(position); break;
        case State::Paused:
            // Shows the frame there; the play goes on from it when resumed.
            isInterrupted_ = true;
            graph_->stop();
            isInterrupted_ = false;
            isPacing_ = false;
            decodeUpTo(position);
            mustRestart_ = true;
            break;
        default: expectFramesFrom(position); break;
    }
    return true;
}

bool UxRenderMovie::endsBefore(int index, MediaTime position) const {
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    return next < pictureStarts_.size() && pictureStarts_[next] <= position;
}

bool UxRenderMovie::takePacedTurn(int index, MediaTime time) {
    // Frames that end before where the play starts are passed over as fast as they come.
    if (endsBefore(index, skipBefore_))
        return false;
    ClockService& clock = ClockService::current();
    if (!hasPace_.exchange(true)) {
        paceTicks_ = clock.ticks();
        paceTime_ = time;
        return true;
    }
    const DWORD due = paceTicks_ + static_cast<DWORD>((time - paceTime_) / kMediaMillisecond);
    for (auto left = static_cast<int>(due - clock.ticks()); left > 0; left = static_cast<int>(due - clock.ticks())) {
        if (isInterrupted_ || !hasPace_)
            return false;
        clock.sleep(static_cast<DWORD>(std::min(left, kWaitStepMs)));
    }
    return !isInterrupted_;
}

void UxRenderMovie::drawTo(HDC dc, int x, int y, int width, int height) const {
    FCAutoLock guard(frameLock_);
    if (frame_.empty())
        return;
    const BITMAPINFO info{.bmiHeader = frameFormat_, .bmiColors = {}};
    const int frameWidth = info.bmiHeader.biWidth;
    const int frameHeight = std::abs(info.bmiHeader.biHeight);
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, x, y, width > 0 ? width : frameWidth, height > 0 ? height : frameHeight, 0, 0, frameWidth,
                  frameHeight, frame_.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, oldMode);
}

void UxRenderMovie::expectFramesFrom(MediaTime position) {
    FCAutoLock guard(lock_);
    segmentStart_ = static_cast<double>(position) / kMediaSecond;
    sampleTimeBase_.reset();
    shownTime_ = kNothingShown;
}

void UxRenderMovie::receiveFrame(int index, double sampleTime, std::span<const std::uint8_t> frame) {
    if (isMeasuringOrigin_.exchange(false)) {
        stampOrigin_ = sampleTime;
        return;
    }
    if (isTakingOneFrame_ && index > 0)
        return;
    const double stamp = sampleTime - stampOrigin_;
    double base = 0;
    if (!isSeeking_) {
        // Some sample grabbers count from the start of the file, others from the last seek. The first frame tells,
        // but not of a program stream: it counts from the seek, and may land past the position by more than half.
        FCAutoLock guard(lock_);
        if (!sampleTimeBase_)
            sampleTimeBase_ = seeksByDecoding_ || stamp < segmentStart_ / 2 ? segmentStart_ : 0;
        base = *sampleTimeBase_;
    }
    const int picture = index + firstPicture_;
    const std::optional<MediaTime> counted = countedTime(picture);
    // A copy's pictures are only decoded from a key picture on, and counted: a frame that is not comes from a graph
    // being stopped, and its time stamp counts from where that graph began.
    if (!counted && !picturesCopy_.empty())
        return;
    const double seconds = counted ? static_cast<double>(*counted) / kMediaSecond : base + stamp;
    const auto time = counted.value_or(static_cast<MediaTime>(std::llround(seconds * kMediaSecond)));
    if (isPacing_ && counted && !takePacedTurn(picture, time))
        return;
    // Nor is a frame before the one at the position drawn while the copy is decoded up to it.
    if (const MediaTime limit = frameLimit_; counted && limit != kNoLimit && endsBefore(picture, limit))
        return;
    if (const MediaTime limit = frameLimit_; limit != kNoLimit && time > limit) {
        limitReached_ = true;
        return;
    }
    copyFrame(index, seconds, frame);
    // During a seek there is no telling whether a frame comes from before or after it.
    if (!isSeeking_)
        shownTime_ = time;
    ++framesReceived_;
}

std::optional<MediaTime> UxRenderMovie::countedTime(int index) const {
    // Only a copy decoded from a key picture or the start tells which picture a frame is.
    if (!(isPacing_ || frameLimit_ != kNoLimit) || index < 0 ||
        static_cast<std::size_t>(index) >= pictureStarts_.size())
        return std::nullopt;
    return pictureStarts_[static_cast<std::size_t>(index)];
}

void UxRenderMovie::copyFrame(int, double, std::span<const std::uint8_t> frame) {
    FCAutoLock guard(frameLock_);
    frame_.assign(frame.begin(), frame.end());
    frame_.resize(std::bit_cast<DibHeader>(frameFormat_).imageBytes());
}

UxMovieRange::Progress UxRenderMovie::checkPosition(double seconds) {
    FCAutoLock guard(lock_);
    // During a seek there is no telling whether a frame comes from before or after it.
    if (isSeeking_)
        return {};
    return schedule_.checkPosition(static_cast<MediaTime>(seconds * kMediaSecond));
}

void UxRenderMovie::startThread() {
    if (thread_.isRunning())
        return;
    command_ = Command::None;
    thread_.start([this] { threadLoop(); });
}

void UxRenderMovie::send(Command command) {
    command_ = command;
    commandEvent_.set();
}

void UxRenderMovie::play() {
    if (!thread_.isRunning())
        return;
    send(Command::Play);
    ClockService::current().sleep(kCommandDelayMs);
}

void UxRenderMovie::stopPlay() {
    if (!thread_.isRunning())
        return;
    send(Command::Stop);
    ClockService::current().sleep(kCommandDelayMs);
}

void UxRenderMovie::quit() {
    if (!thread_.isRunning())
        return;
    send(Command::Quit);
    thread_.wait();
}

void UxRenderMovie::threadLoop() {
    const ComScope com;
    for (bool isWatching = false;;) {
        commandEvent_.wait(isWatching ? kWatchIntervalMs : INFINITE);
        switch (command_.exchange(Command::None)) {
            case Command::Play:
                start(true);
                isWatching = true;
                break;
            case Command::Stop:
                stop();
                isWatching = false;
                break;
            case Command::Quit: stop(); return;
            case Command::None:
                if (isWatching)
                    watch();
                break;
        }
    }
}

void UxRenderMovie::watch() {
    const FCAutoLock graphGuard(graphLock_);
    // The last frame's time lies before the file's end, so only the graph can tell that the end was reached.
    if (graph_ && graph_->takeEndOfStream() && state_ == State::Running)
        onEndOfStream();
    else
        endOfRange(false);
}

void UxRenderMovie::onEndOfStream() {
    bool repeats = false;
    {
        FCAutoLock guard(lock_);
        schedule_.noteEnd();
        repeats = schedule_.current().repeats();
    }
    if (endOfRange(false) == RangeEnd::None && !(repeats && graph_->canSeek()))
        pause();
}

void UxRenderMovie::request(const UxMovieRange& range, bool immediate) {
    waitState(State::Closed, kOpenWaitMs, true);
    switch (range.flags & UxMovieRange::kRequestKindBits) {
        case UxMovieRange::kPauseRequest: pause(); return;
        case UxMovieRange::kResumeRequest: resume(); return;
    }
    if (range.flags & UxMovieRange::kNoCutIn)
        waitRequestTaken(kRequestWaitMs);
    FCAutoLock guard(lock_);
    schedule_.request(range, immediate || state_ == State::Paused);
}

bool UxRenderMovie::waitState(State state, int milliseconds, bool whileEqual) const {
    return waitUntil(milliseconds, [&] { return (state_ == state) != whileEqual; });
}

bool UxRenderMovie::waitRequestTaken(int milliseconds) const {
    return waitUntil(milliseconds, [&] {
        FCAutoLock guard(lock_);
        return !schedule_.hasRequest();
    });
}

UxRenderMovie::RangeEnd UxRenderMovie::endOfRange(bool force) {
    const FCAutoLock graphGuard(graphLock_);
    using Action = MovieSchedule::Action;
    MovieSchedule::Step step{.action = Action::Stop};
    if (!force) {
        FCAutoLock guard(lock_);
        step = schedule_.takeStep();
        // From here on the frames belong to no range, until the jump is done.
        if (step.target != UxMovieRange::kNone && graph_ && graph_->canSeek())
            isSeeking_ = true;
    }
    switch (step.action) {
        case Action::None: return RangeEnd::None;
        case Action::Switch: return switchRange(step);
        case Action::Pause: pause(); return RangeEnd::Paused;
        case Action::Repeat:
            if (seek(step.target))
                return RangeEnd::None;
            break;
        case Action::Stop: break;
    }
    stop();
    return RangeEnd::Stopped;
}

UxRenderMovie::RangeEnd UxRenderMovie::switchRange(const MovieSchedule::Step& step) {
    const bool hasRange = step.target != UxMovieRange::kNone;
    if (hasRange && step.isStill)
        pause();
    const bool hasMoved = hasRange && seek(step.target);
    if (!hasMoved || !step.isStill)
        resume();
    return hasMoved ? RangeEnd::Switched : RangeEnd::None;
}

void UxRenderMovieOnStaticControl::seekStored() {
    if (targetWindow_)
        showFrameAt(storedPosition_);
}

void UxRenderMovieOnStaticControl::copyFrame(int index, double seconds, std::span<const std::uint8_t> frame) {
    const HWND control = targetWindow_;
    RECT area;
    if (!control || !GetClientRect(control, &area))
        return;
    UxRenderMovie::copyFrame(index, seconds, frame);
    drawTo(FCDeviceContext(control, FCDeviceContext::Kind::Window).handle(), 0, 0, area.right, area.bottom);
    if (state() == State::Running)
        checkPosition(seconds);
}
