// The base of the decoders through which channels read sound files, and the choice among them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "lib/media/sound/wave_buffer.h"

struct UxArchiveEntry;

enum class WaveFileType {
    Unreadable = -2,
    Unknown = -1,  ///< as an argument: look at the file to find out
    Pcm,
    Adpcm,
    Mp3,
    Wma,
    Vorbis,
    Voice,
};

/// How the start of a Vorbis stream is scrambled.
struct WaveScramble {
    uint32_t key = 0;  ///< 0: not at all
    int words = 0;     ///< of 32 bits; at most 1024 count
    bool off = false;  ///< take the stream as it is stored
};

/// A file that cannot be opened or understood leaves a decoder empty: it gives no data, and shows nothing.
class FCWaveDecoder {
public:
    FCWaveDecoder() = default;
    FCWaveDecoder(const FCWaveDecoder&) = delete;
    FCWaveDecoder& operator=(const FCWaveDecoder&) = delete;
    virtual ~FCWaveDecoder() = default;

    virtual void open(const char* path) = 0;
    /// Only voice data and Vorbis can be read from inside an archive.
    virtual void openArchived(const UxArchiveEntry& /*entry*/) {}
    virtual void rewind() = 0;
    /// Fills the buffer in the output format, with zeros behind the last sample. False when no data is left.
    virtual bool decode(FCWaveBuffer& buffer) = 0;
    virtual WaveFileType type() const = 0;
    /// Called when the channel starts and stops.
    virtual void start() {}
    virtual void stop() {}
    /// Restores the first bytes of a stream.
    virtual void descramble(std::span<uint8_t> head) const;

    /// Call it before opening.
    void setScramble(const WaveScramble& scramble) { scramble_ = scramble; }
    const WaveScramble& scramble() const { return scramble_; }

private:
    WaveScramble scramble_;
};

/// Windows Media audio is recognised, so that it brings up no message, but plays as a sound of no length.
class FCWaveDecoder_WMA : public FCWaveDecoder {
public:
    void open(const char*) override {}
    void rewind() override {}
    bool decode(FCWaveBuffer&) override { return false; }
    WaveFileType type() const override { return WaveFileType::Wma; }
};

/// The extensions "v" and "ogg" decide alone; any other file is told by its first bytes.
WaveFileType probeWaveFileType(const char* path);
/// Null for a type that has no decoder.
std::unique_ptr<FCWaveDecoder> createWaveDecoder(WaveFileType type);
