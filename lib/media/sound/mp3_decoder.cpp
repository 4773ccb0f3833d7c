/*
 * Streams an MP3 file through mpg123 in feed mode, fetching bytes from the source only when the
 * library asks for more. Opening ends in a rewind, which makes a new handle and reads ahead to the
 * format, since the output rate has to be set before the first block. Dropping the handle marks
 * the end of the stream, and a failure is treated alike.
 */
#include "lib/media/sound/mp3_decoder.h"

#include <mpg123.h>

namespace {

constexpr size_t kFeedBytes = 16 * 1024;

/// Asks for 16-bit stereo at whatever rate the stream has, with every frame played as it is stored.
bool prepare(mpg123_handle* handle) {
    // mpg123 starts with many formats enabled and `mpg123_format2` only adds to them, so they are
    // cleared first.
    return mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
           mpg123_param(handle, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0) == MPG123_OK &&
           mpg123_format_none(handle) == MPG123_OK &&
           mpg123_format2(handle, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
           mpg123_open_feed(handle) == MPG123_OK;
}

}  // namespace

void FCWaveDecoder_MP3::HandleDeleter::operator()(mpg123_handle* handle) const {
    mpg123_delete(handle);
}

void FCWaveDecoder_MP3::open(const char* path) {
    source_.open(path);
    rewind();
}

void FCWaveDecoder_MP3::rewind() {
    position_ = 0;
    handle_.reset(mpg123_new(nullptr, nullptr));
    if (handle_ && !(prepare(handle_.get()) && readFormat()))
        handle_.reset();
}

bool FCWaveDecoder_MP3::readFormat() {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    for (;;) {
        const int status = mpg123_getformat(handle_.get(), &rate, &channels, &encoding);
        if (status == MPG123_OK) {
            output_.start(static_cast<int>(rate));
            return true;
        }
        // The bytes fed here stay in the handle, so no sound is lost before the first decode.
        if (status != MPG123_NEED_MORE || !feed())
            return false;
    }
}

bool FCWaveDecoder_MP3::decode(FCWaveBuffer& buffer) {
    buffer.clear();
    const size_t samples = output_.fill(buffer.samples(), [this](std::span<int16_t> out) {
        return decodeFrames(std::as_writable_bytes(out)) / sizeof(int16_t);
    });
    buffer.setValid(static_cast<int>(samples * sizeof(int16_t)));
    buffer.markSilence();
    return buffer.valid() > 0;
}

size_t FCWaveDecoder_MP3::decodeFrames(std::span<std::byte> out) {
    size_t written = 0;
    while (handle_ && written < out.size()) {
        size_t done = 0;
        const int status = mpg123_read(handle_.get(), &out[written], out.size() - written, &done);
        // Counted before the status is looked at, because mpg123 can hand over bytes together with
        // a request for more.
        written += done;
        const bool goesOn = status == MPG123_NEED_MORE ? feed() : status == MPG123_OK || status == MPG123_NEW_FORMAT;
        if (!goesOn)
            handle_.reset();
    }
    return written;
}

bool FCWaveDecoder_MP3::feed() {
    const ByteView bytes = source_.view(position_, kFeedBytes);
    // Moves on by what the view holds, not by what was asked for, so a short view skips nothing.
    position_ += bytes.size();
    return !bytes.empty() && mpg123_feed(handle_.get(), bytes.data(), bytes.size()) == MPG123_OK;
}
