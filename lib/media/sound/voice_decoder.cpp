/*
 * Looks at the signature to choose between its own voice reader and a Vorbis decoder, to which
 * rewinding and decoding are then passed on.
 */
#include "lib/media/sound/voice_decoder.h"

#include "lib/media/sound/vorbis_decoder.h"

void FCWaveDecoder_V::open(const char* path) {
    source_.open(path);
    if (chooseReader())
        vorbis_->open(path);
}

void FCWaveDecoder_V::openArchived(const UxArchiveEntry& entry) {
    source_.open(entry);
    if (chooseReader())
        vorbis_->openArchived(entry);
}

bool FCWaveDecoder_V::chooseReader() {
    // Must come before `rewind`, which would otherwise go to the Vorbis decoder of the file opened
    // before.
    vorbis_.reset();
    if (asText(source_.view(0, kOggSignature.size())) != kOggSignature) {
        rewind();
        return false;
    }
    vorbis_ = std::make_unique<FCWaveDecoder_VORBIS>();
    return true;
}

void FCWaveDecoder_V::rewind() {
    if (vorbis_)
        vorbis_->rewind();
    else
        reader_ = VoiceReader(source_.viewAll());
}

bool FCWaveDecoder_V::decode(FCWaveBuffer& buffer) {
    return vorbis_ ? vorbis_->decode(buffer) : reader_.decode(buffer);
}
