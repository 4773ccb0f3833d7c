#include "editor/model/commands/media/sound.h"

#include "editor/model/commands/field_io.h"

PlayMusic PlayMusic::read(const UxQuilletEditData& line) {
    constexpr int kOldUnitsPerSecond = 1764;
    constexpr std::int64_t kSamplesPerSecond = 44100;

    PlayMusic self;
    FieldReader in(line.text);
    in(self.id, self.fadeTime, self.volume, self.loops, self.reportsEnd);
    if (line.version() >= 2)
        in(self.start, self.loopStart, self.loopEnd);
    else if (line.version() == 1)
        self.start = FCString().appendInt64(parseInt(in.next()) / kOldUnitsPerSecond * kSamplesPerSecond);
    return self;
}

PlayAmbientSound PlayAmbientSound::read(const UxQuilletEditData& line) {
    PlayAmbientSound self;
    FieldReader in(line.text);
    in(self.id, self.fadeTime, self.volume);
    return self;
}

PlayLoopSound PlayLoopSound::read(const UxQuilletEditData& line) {
    PlayLoopSound self;
    FieldReader in(line.text);
    in(self.id, self.fadeTime, self.volume);
    if (line.version() >= 1)
        in(self.isVorbis);
    return self;
}

PlayAmbientVoice PlayAmbientVoice::read(const UxQuilletEditData& line) {
    PlayAmbientVoice self;
    FieldReader in(line.text);
    in(self.id, self.fadeTime, self.volume, self.source, field::nested('.', field::list(self.characterIds)));
    self.characterIds.erase(std::ranges::find(self.characterIds, -1), self.characterIds.end());
    return self;
}

PlaySoundEffect PlaySoundEffect::read(const UxQuilletEditData& line) {
    constexpr unsigned kSourceBits = 0x00FF;
    constexpr unsigned kCharacterBits = 0xFF00;

    PlaySoundEffect self;
    self.waits = line.type == CMD_PLAYSYNCSE;
    FieldReader in(line.text);
    in(self.sound, self.volume, self.channel);
    if (line.version() >= 1)
        in(field::flags(field::bit(kSourceBits, self.source), field::bit(kCharacterBits, self.characterId)));
    return self;
}

PlayChannelSound PlayChannelSound::read(const UxQuilletEditData& line) {
    constexpr unsigned kVorbis = 0x80;

    PlayChannelSound self;
    FieldReader in(line.text);
    in(self.source, self.id, field::flags(field::bit(kVorbis, self.isVorbis)));
    return self;
}
