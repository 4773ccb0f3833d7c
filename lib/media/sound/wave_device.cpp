/*
 * Runs the sound output on a thread of its own, which owns the system's device and keeps a fixed
 * set of blocks circulating: a played block comes back as a message, is mixed anew and is queued
 * again. Calls that need no timer go straight to the mixer on the caller's thread. Fades and timed
 * repeats are posted to the output thread, and the caller waits on an event until they are carried
 * out. The same event tells the constructor that the attempt to open the device is over.
 */
#include "lib/media/sound/wave_device.h"

#include <mmsystem.h>

namespace {

// Sets the delay: 8 blocks of 2048 frames at 44100 per second are 0.37 seconds. Fewer blocks would
// shorten it, but leave less time to decode between refills.
constexpr int kBlocksInFlight = 8;
constexpr WAVEFORMATEX kFormat = {
    .wFormatTag = WAVE_FORMAT_PCM,
    .nChannels = kWaveChannels,
    .nSamplesPerSec = kWaveRate,
    .nAvgBytesPerSec = kWaveBytesPerSecond,
    .nBlockAlign = kWaveFrameBytes,
    .wBitsPerSample = 16,
    .cbSize = 0,
};

bool hasWaveDevice() {
    WAVEOUTCAPSA capabilities;
    return waveOutGetNumDevs() > 0 &&
           waveOutGetDevCapsA(WAVE_MAPPER, &capabilities, sizeof capabilities) == MMSYSERR_NOERROR;
}

// Keeps -1, which means "leave this side", distinct within 16 bits: -5 becomes -1 and travels as
// 65535, and carryOut's cast to short makes it -1 again. 300 becomes 256.
WORD packVolume(int volume) {
    return static_cast<WORD>(std::clamp(volume, -1, kWaveFullGain));
}

}  // namespace

/// The system's device, open for the life of the output thread, to which it posts each block that has been played.
class FCWaveDevice::Output {
public:
    // Has to run on the output thread, since the device posts its messages to the thread that
    // opens it. The headers point into `blocks_`, so that vector must not grow or move afterwards.
    // All blocks are queued at once to start the circulation.
    explicit Output(FCWaveDevice& device) : device_(device), blocks_(kBlocksInFlight) {
        const MMRESULT result = waveOutOpen(&handle_, WAVE_MAPPER, &kFormat, GetCurrentThreadId(), 0, CALLBACK_THREAD);
        if (checkError(result, "FCWaveDevice - open")) {
            handle_ = nullptr;
            return;
        }
        for (Block& block : blocks_) {
            block.header.lpData = reinterpret_cast<char*>(block.samples.data());
            block.header.dwBufferLength = kWaveBlockBytes;
            refill(block.header);
        }
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        if (!handle_)
            return;
        // Reset hands back the blocks still queued. Without it they could not be unprepared, and
        // the device would refuse to close.
        waveOutReset(handle_);
        for (Block& block : blocks_)
            waveOutUnprepareHeader(handle_, &block.header, sizeof block.header);
        checkError(waveOutClose(handle_), "FCWaveDevice - close()");
    }

    bool isOpen() const { return handle_ != nullptr; }

    void refill(WAVEHDR& header) {
        device_.mixer_.mix(
            std::span<int16_t, kWaveBlockSamples>(reinterpret_cast<int16_t*>(header.lpData), kWaveBlockSamples));
        // A block that returns from the device is still prepared; preparing it again has no effect
        // and gives no error.
        MMRESULT result = waveOutPrepareHeader(handle_, &header, sizeof header);
        if (result == MMSYSERR_NOERROR)
            result = waveOutWrite(handle_, &header, sizeof header);
        checkError(result, "FCWaveDevice - output");
    }

private:
    struct Block {
        WAVEHDR header;
        std::array<int16_t, kWaveBlockSamples> samples;
    };

    // True means failure, whether or not a box was shown.
    bool checkError(MMRESULT result, const char* caption) const {
        if (result == MMSYSERR_NOERROR)
            return false;
        if (device_.showErrors_) {
            char text[MAXERRORLENGTH + 1] = "";
            waveOutGetErrorTextA(result, text, sizeof text);
            // On this thread the box's message loop would swallow the commands that callers are waiting for.
            FCThread box;
            // The box borrows `text` from this stack frame, so the wait must come before the
            // function returns.
            box.start([&] { messageBox(nullptr, text, caption, kFailureBoxStyle); });
            box.wait();
        }
        return true;
    }

    FCWaveDevice& device_;
    HWAVEOUT handle_ = nullptr;
    std::vector<Block> blocks_;
};

FCWaveDevice::FCWaveDevice() : available_(hasWaveDevice()) {
    // After the wait `open_` is settled and the thread has its message queue. If the thread does
    // not start, nobody would set the event, so there is no wait.
    if (available_ && thread_.start([this] { threadProc(); }))
        commandDone_.wait();
}

FCWaveDevice::~FCWaveDevice() {
    thread_.postMessage(Quit);
    // The thread uses the mixer and the other members until it ends, so they must not be destroyed
    // earlier.
    thread_.wait();
}

void FCWaveDevice::load(int channel, const char* path, const WaveLoadOptions& options) {
    if (available_)
        mixer_.load(channel, path, options);
}

void FCWaveDevice::play(int channel, bool rewind) {
    if (!open_)
        return;
    // The timer is started on the output thread because its message loop is what receives
    // WM_TIMER.
    if (const int seconds = mixer_.play(channel, rewind))
        send(StartRepeatTimer, channel, seconds);
}

void FCWaveDevice::release(int channel) {
    // Stopping comes first, so that the mixer has dropped the channel from its list before the
    // file closes.
    stop(channel);
    if (FCWaveChannel* target = mixer_.channel(channel))
        target->release();
}

void FCWaveDevice::setVolume(int channel, int left, int right) {
    if (FCWaveChannel* target = mixer_.channel(channel))
        target->setVolume(left, right);
}

void FCWaveDevice::fade(int channel, int left, int right, unsigned milliseconds) {
    // The channel is checked before packing, because its low word alone is sent: 65539 would
    // arrive as channel 3.
    if (!open_ || !mixer_.channel(channel))
        return;
    // The duration shares wParam with the channel, hence the limit of 65535. Channel 3 with 500 ms
    // gives 0x01F40003.
    send(Fade, MAKEWPARAM(channel, std::min<unsigned>(milliseconds, UINT16_MAX)),
         MAKELPARAM(packVolume(right), packVolume(left)));
}

void FCWaveDevice::send(Command command, WPARAM wParam, LPARAM lParam) {
    // Posting from the output thread would leave it waiting for itself.
    if (GetCurrentThreadId() == thread_.threadId()) {  // from a notification
        carryOut(command, wParam, lParam);
        return;
    }
    // One event serves every command, so only one may be under way; otherwise a caller could wake
    // at the end of another's.
    FCAutoLock locked(commandLock_);
    if (thread_.postMessage(command, wParam, lParam))
        commandDone_.wait();
}

void FCWaveDevice::carryOut(UINT command, WPARAM wParam, LPARAM lParam) {
    FCWaveChannel* target = mixer_.channel(LOWORD(wParam));
    if (!target)
        return;
    if (command == Fade)
        target->fade(static_cast<short>(HIWORD(lParam)), static_cast<short>(LOWORD(lParam)), HIWORD(wParam));
    else
        target->startRepeatTimer(static_cast<int>(lParam));
}

void FCWaveDevice::threadProc() {
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // gives the thread its message queue
    {
        Output output(*this);
        // The event is set even when opening failed, or the constructor would wait forever.
        open_ = output.isOpen();
        commandDone_.set();
        if (open_)
            runMessageLoop(output);
        // Cleared before the device closes, so that play and fade turn back from here on.
        open_ = false;
    }
    stopAll();
}

void FCWaveDevice::runMessageLoop(Output& output) {
    for (;;) {
        MSG message;
        // Waiting messages go first: decoding ahead is left for when the queue is empty, so it
        // does not delay a refill that is already due.
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            mixer_.decodeAhead();
            GetMessageA(&message, nullptr, 0, 0);
        }
        // Device messages, commands and thread timers carry no window; whatever is meant for one
        // is dropped.
        if (message.hwnd)
            continue;
        switch (message.message) {
            case MM_WOM_DONE: output.refill(*reinterpret_cast<WAVEHDR*>(message.lParam)); break;
            case WM_TIMER: mixer_.onTimer(message.wParam); break;
            case Fade:
            case StartRepeatTimer:
                carryOut(message.message, message.wParam, message.lParam);
                commandDone_.set();
                break;
            case Quit: return;
        }
    }
}
