/*
 * Plays to the Windows MIDI mapper. Short messages go straight out, while long ones are copied
 * into the single buffer that the device may still be reading after sendLong has returned. Until
 * the device gives that buffer back, another long message is refused with kNotReady, and close
 * waits.
 */
#include "runtime/display/players/midi_output.h"

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <array>

#include "lib/core/system/services.h"

namespace {

// The sequencer compares raw device errors with kNotReady, so the two numbers must agree.
static_assert(MidiSink::kNotReady == MIDIERR_NOTREADY);

constexpr DWORD kStillPlayingRetryMs = 10;

class MidiMapper : public MidiOutput {
public:
    bool open() override { return midiOutOpen(&handle_, MIDI_MAPPER, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR; }

    void close() override {
        // The reset makes the device give up its buffer; midiOutClose would fail while that is
        // still queued.
        midiOutReset(handle_);
        while (!reclaimBuffer())
            ClockService::current().sleep(kStillPlayingRetryMs);
        midiOutClose(handle_);
    }

    unsigned sendShort(MidiMessage message) override { return midiOutShortMsg(handle_, message.packed()); }

    unsigned sendLong(std::span<const uint8_t> bytes) override {
        if (!reclaimBuffer())
            return kNotReady;
        // The buffer holds kMaxLongMessage bytes, a limit that the sequencer checks before it
        // calls.
        std::ranges::copy(bytes, buffer_.begin());
        header_ = {};
        header_.lpData = buffer_.data();
        header_.dwBufferLength = header_.dwBytesRecorded = static_cast<DWORD>(bytes.size());
        const MMRESULT prepared = midiOutPrepareHeader(handle_, &header_, sizeof header_);
        return prepared != MMSYSERR_NOERROR ? prepared : midiOutLongMsg(handle_, &header_, sizeof header_);
    }

    void trace(const std::string& line) override { OutputDebugStringA(line.c_str()); }

private:
    /// False while the device is still sending the last long message.
    bool reclaimBuffer() {
        // Errors other than MIDIERR_STILLPLAYING count as reclaimed, so that close does not wait
        // on them forever.
        return !(header_.dwFlags & MHDR_PREPARED) ||
               midiOutUnprepareHeader(handle_, &header_, sizeof header_) != MIDIERR_STILLPLAYING;
    }

    HMIDIOUT handle_ = nullptr;
    MIDIHDR header_{};
    std::array<char, kMaxLongMessage> buffer_{};
};

}  // namespace

std::unique_ptr<MidiOutput> MidiOutput::createMapper() {
    MIDIOUTCAPSA capabilities;
    if (midiOutGetNumDevs() == 0 ||
        midiOutGetDevCapsA(MIDI_MAPPER, &capabilities, sizeof capabilities) != MMSYSERR_NOERROR)
        return nullptr;
    return std::make_unique<MidiMapper>();
}
