/*
 * Turns the text of the sound commands' lines into structs and back. A read takes the fields of
 * line.text in order through a FieldReader and checks line.version() where earlier versions hold
 * fewer of them. The matching write joins the fields and hands them to line.set with the command
 * type, a summary to show and the version. The fields carry no names, so a read and its write must
 * keep the same order. Members such as PlayMusic::label feed just the summary and are empty after
 * a read. Music ids and fade times may also name registers, which share one int with plain
 * numbers.
 */
#include "editor/model/commands/media/sound.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "editor/model/commands/field_io.h"
#include "lib/core/text/fields.h"

namespace {

// Begins with its own separator, as it is appended to a summary already begun: 144 and 100 give ",
// vol：144/100".
FCString volumeText(const StereoVolume& volume) {
    return concatenate(", vol：", volume.left, "/", volume.right);
}

/// The register number after "R" or "r", or nothing for a plain number.
std::optional<TextView> registerDigits(TextView text) {
    if (text.empty() || (text.front() != 'R' && text.front() != 'r'))
        return std::nullopt;
    return text.substr(1);
}

// The highest register number that still fits an int once kFirstSoundRegister is added: 2147483647
// - 1000000 = 2146483647.
constexpr std::int64_t kLastSoundRegister = std::numeric_limits<int>::max() - std::int64_t{kFirstSoundRegister};

}  // namespace

// 1000012 gives "R12" and 1000000 gives "R0"; anything lower, negative numbers included, stays a
// plain number.
FCString soundNumberText(int value) {
    return value >= kFirstSoundRegister ? concatenate("R", value - kFirstSoundRegister) : FCString().appendInt(value);
}

int parseSoundNumber(TextView text) {
    // Lies below the range of int, hence the 64 bits. Clamping to it before the addition keeps the
    // sum within int, so the cast loses nothing: "R12" gives 1000012.
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min() - std::int64_t{kFirstSoundRegister};
    if (const auto digits = registerDigits(text))
        return static_cast<int>(kFirstSoundRegister + std::clamp(parseInt64(*digits), kLowest, kLastSoundRegister));
    return parseInt(text);
}

bool readsAsSoundNumber(TextView text) {
    // The digit test turns away a bare "R" and a sign, as in "R-1", which would land below the
    // registers. The upper limit turns away numbers that parseSoundNumber would clamp to another
    // register.
    if (const auto digits = registerDigits(text))
        return FCString(*digits).startsWithDigit() && isWholeInt(*digits) && parseInt64(*digits) <= kLastSoundRegister;
    return isWholeInt(text) && parseInt(text) < kFirstSoundRegister;
}

bool readsAsSamplePosition(TextView text) {
    const TextView number = registerDigits(text).value_or(text);
    // Equal sizes mean that no "R" was cut off. The digit test is for registers alone; a plain
    // number need only pass isWholeInt.
    return isWholeInt(number) && (number.size() == text.size() || FCString(number).startsWithDigit());
}

PlayMusic PlayMusic::read(const UxQuilletEditData& line) {
    constexpr int kOldUnitsPerSecond = 1764;
    constexpr std::int64_t kSamplesPerSecond = 44100;

    PlayMusic self;
    FieldReader in(line.text);
    in(self.id, self.fadeTime, self.volume, self.loops, self.reportsEnd);
    // Version 1 has a single position, in units of 1764 to the second, which becomes samples: 3528
    // is 2 seconds, thus "88200". The product is 64-bit because a large position exceeds int.
    // Version 0 has no position and keeps the defaults.
    if (line.version() >= 2)
        in(self.start, self.loopStart, self.loopEnd);
    else if (line.version() == 1)
        self.start = FCString().appendInt64(parseInt(in.next()) / kOldUnitsPerSecond * kSamplesPerSecond);
    return self;
}

void PlayMusic::write(UxQuilletEditData& line) const {
    const bool byRegister = id >= kFirstRegister;
    // For a register the label replaces the number after "MID："; for a plain id the number stays
    // there and the label closes the summary.
    const FCString shown = label.empty() ? soundNumberText(id) : label;
    FCString summary = concatenate("MID：", byRegister ? shown : soundNumberText(id));
    if (hasStart())
        summary += concatenate(" 開始:", start);
    summary += volumeText(volume);
    // One end of the loop is enough to show the range; the unset end appears as the word for the
    // beginning or the end of the piece.
    if (loops && (hasLoopStart() || hasLoopEnd()))
        summary += concatenate(" LP:", hasLoopStart() ? loopStart : FCString("先頭"), "<->",
                               hasLoopEnd() ? loopEnd : FCString("終端"));
    else
        summary += loops ? ", LOOP再生" : ", １回再生";
    if (reportsEnd)
        summary += ", 通知有";
    // The fade time may be a register too, so 1000003 is shown as "R3".
    if (fadeTime != 0)
        summary += concatenate(", F/0:", soundNumberText(fadeTime));
    if (!byRegister)
        summary += concatenate(", ", shown);
    FieldWriter out;
    out(id, fadeTime, volume, loops, reportsEnd, start, loopStart, loopEnd);
    line.set(kType, -1, out.text(), summary, 0, kVersion);
}

StopMusic StopMusic::read(const UxQuilletEditData& line) {
    StopMusic self;
    FieldReader(line.text)(self.fadeTime, self.waits);
    return self;
}

void StopMusic::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("F/O時間(ms)：", fadeTime);
    // A fade rules out waiting, so this message replaces the whole summary. The line still stores
    // both values as they are.
    if (waits && fadeTime > 0)
        summary = "F/O時間が０でないため再生終了を待てません";
    else if (waits)
        summary += ", 再生終了を待つ";
    line.set(kType, -1, FieldWriter()(fadeTime, waits).text(), summary, 0, 0);
}

PlayAmbientSound PlayAmbientSound::read(const UxQuilletEditData& line) {
    PlayAmbientSound self;
    FieldReader in(line.text);
    in(self.id, self.fadeTime, self.volume);
    return self;
}

void PlayAmbientSound::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(id, fadeTime, volume).text(),
             concatenate("envID：", id, ", F/I：", fadeTime, volumeText(volume), ", ", name), 0, 0);
}

PlayLoopSound PlayLoopSound::read(const UxQuilletEditData& line) {
    PlayLoopSound self;
    FieldReader in(line.text);
    in(self.id, self.fadeTime, self.volume);
    // Version 0 lines lack this field, and the sound then counts as wav.
    if (line.version() >= 1)
        in(self.isVorbis);
    return self;
}

void PlayLoopSound::write(UxQuilletEditData& line) const {
    constexpr int kVersion = 1;
    line.set(
        kType, -1, FieldWriter()(id, fadeTime, volume, isVorbis).text(),
        concatenate("envID：", id, isVorbis ? " ogg" : " wav", ", F/I：", fadeTime, volumeText(volume), ", ", name), 0,
        kVersion);
}

StopLoopedSound StopLoopedSound::read(const UxQuilletEditData& line) {
    // Two commands share this format, so the type is kept from the line for write to give back.
    StopLoopedSound self{line.type};
    FieldReader(line.text)(self.fadeTime);
    self.fadeTime = std::max(self.fadeTime, 0);
    return self;
}

void StopLoopedSound::write(UxQuilletEditData& line) const {
    line.set(type, -1, FieldWriter()(fadeTime).text(), concatenate("F/O時間(ms)：", fadeTime), 0, 0);
}

PlayAmbientVoice PlayAmbientVoice::read(const UxQuilletEditData& line) {
    PlayAmbientVoice self;
    FieldReader in(line.text);
    in(self.id, self.fadeTime, self.volume, self.source, field::nested('.', field::list(self.characterIds)));
    // The list ends at its first -1, and that entry and what follows are dropped: "3.7.-1" gives 3
    // and 7, and "-1" gives an empty list, which means all characters. Without a -1 nothing is
    // erased.
    self.characterIds.erase(std::ranges::find(self.characterIds, -1), self.characterIds.end());
    return self;
}

void PlayAmbientVoice::write(UxQuilletEditData& line) const {
    // Indexed by Source, so the order must follow that enum.
    constexpr const char* kExtensions[] = {".wav", ".ogg", ".v"};
    FCString characters = "-1";
    if (!characterIds.empty())
        characters = concatenate(FieldWriter('.')(field::list(characterIds)).text(), ".-1");
    FCString summary = concatenate(id, kExtensions[static_cast<int>(source)]);
    summary += fadeTime < 1 ? FCString(" C/I") : concatenate(" F/I:", fadeTime, "ms");
    // A list that starts with -1 also counts as all, since read would cut it down to nothing.
    summary += characterIds.empty() || characterIds.front() == -1 ? " 全キャラ対象" : " 特定キャラ対象";
    FieldWriter out;
    out(id, fadeTime, volume, source);
    out.addRest(characters);
    line.set(kType, -1, out.text(), summary, 0, 0);
}

StopAmbientVoice StopAmbientVoice::read(const UxQuilletEditData& line) {
    StopAmbientVoice self;
    FieldReader(line.text)(self.fadeTime);
    return self;
}

void StopAmbientVoice::write(UxQuilletEditData& line) const {
    // The text closes with a fixed -1, which read does not take.
    line.set(kType, -1, concatenate(fadeTime, ",-1"),
             fadeTime > 0 ? concatenate(" F/O:", fadeTime, "ms") : FCString(" C/O"), 0, 0);
}

DefineAmbientSound DefineAmbientSound::read(const UxQuilletEditData& line) {
    DefineAmbientSound self;
    FieldReader in(line.text);
    in(self.id);
    for (Part& part : self.parts) {
        // A row that the text lacks is unused.
        if (in.atEnd())
            break;
        // Read as a plain int first, so that a code other than Loop's 2 or Interval's 4 becomes
        // Once.
        int code = 0;
        in(part.sound, code, part.interval, part.volume);
        part.playing = code == static_cast<int>(Playing::Loop)       ? Playing::Loop
                       : code == static_cast<int>(Playing::Interval) ? Playing::Interval
                                                                     : Playing::Once;
        // An unused row is stored as -1 in each field; the reset puts the defaults back in place
        // of those values.
        if (!part.isUsed())
            part = {};
    }
    return self;
}

void DefineAmbientSound::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(id);
    FCString summary = "SEID:";
    for (const Part& part : parts) {
        if (!part.isUsed()) {
            // Five values, as many as a used row has (sound, playing, interval, left, right), so
            // that the rows after it stay in position.
            out(-1, -1, -1, -1, -1);
            continue;
        }
        out(part.sound, part.playing, part.interval, part.volume);
        // The summary equals its prefix until the first sound is added, so only later ones get a
        // comma: "SEID:4,9".
        summary.append(summary == "SEID:" ? "" : ",").appendInt(part.sound);
    }
    line.set(kType, -1, out.text(), summary, 0, 0);
}

FCString DefineAmbientSound::definitionEntry() const {
    // The reader skips the blanks after the number, and the sounds begin at the first ';'.
    constexpr LineField kDescriptionField{"説明", ";", " \t"};
    // Parts are numbered 3 to 6 by their place in the array, so an unused part leaves a gap. With
    // id 7, description "rain" and sound 12 looping at standard volume in the first part, the
    // entry is "*007 rain ;12,144,144,-1,3".
    constexpr int kFirstPartNumber = 3;
    requireLineValue(description, kDescriptionField);
    FCString entry = FCString::format("*%03d ", id) + description + " ";
    for (int index = 0; index < kParts; ++index) {
        const Part& part = parts[index];
        if (part.isUsed())
            entry += concatenate(";", part.sound, ",", part.volume.left, ",", part.volume.right, ",",
                                 part.playing == Playing::Interval ? part.interval : -1, ",", index + kFirstPartNumber);
    }
    return entry;
}

FCString volumeTargetWord(VolumeTarget target) {
    // In the order of VolumeTarget; a kind added there needs its word here, or the index runs past
    // the end.
    constexpr const char* kWords[] = {"音楽", "環境音", "ループ効果音", "音声"};
    return kWords[static_cast<int>(target)];
}

SetVolume SetVolume::read(const UxQuilletEditData& line) {
    SetVolume self;
    FieldReader(line.text)(field::choice(self.target, VolumeTarget::Voice), self.volume, self.time, self.waits,
                           self.characterId);
    return self;
}

void SetVolume::write(UxQuilletEditData& line) const {
    const bool isVoice = target == VolumeTarget::Voice;
    FCString summary = volumeTargetWord(target);
    if (isVoice)
        summary += concatenate("(", characterName, ")");
    summary += concatenate(" VOL(L/R):", volume.left, "/", volume.right, " F/O(ms):", time);
    if (waits)
        summary += " 終了を待つ";
    // The target is stored twice, as the line's param and as the first field. A character id left
    // over from a voice is written as -1 for the other kinds.
    line.set(kType, static_cast<int>(target),
             FieldWriter()(target, volume, time, waits, isVoice ? characterId : -1).text(), summary, 0, 0);
}

WaitForVolume WaitForVolume::read(const UxQuilletEditData& line) {
    WaitForVolume self;
    FieldReader(line.text)(field::choice(self.target, VolumeTarget::Voice));
    return self;
}

void WaitForVolume::write(UxQuilletEditData& line) const {
    line.set(kType, static_cast<int>(target), concatenate(static_cast<int>(target), ",-1"), volumeTargetWord(target), 0,
             0);
}

SetSystemSounds SetSystemSounds::read(const UxQuilletEditData& line) {
    SetSystemSounds self;
    FieldReader in(line.text);
    const int first = parseInt(in.next());
    // -1 announces the whole table, joined by dots in the next field. A slot number is the older
    // form: "12,345" puts sound 345 in slot 12. The range test protects the array index, and any
    // other value leaves all slots at kNoSound.
    if (first == -1) {
        FieldReader slots(in.next(), '.');
        for (int& sound : self.sounds) {
            if (slots.atEnd())
                break;
            slots(sound);
        }
    } else if (first >= 0 && first < kSlots) {
        in(self.sounds[first]);
        self.singleSlot = first;
    }
    return self;
}

// Writes the whole table even if singleSlot is set, so a line of the older form comes out as one
// for all slots, with the others at kNoSound.
void SetSystemSounds::write(UxQuilletEditData& line) const {
    line.set(kType, -1, concatenate("-1,", FieldWriter('.')(sounds).text()), "一括設定", 0, 0);
}

SetSystemSound SetSystemSound::read(const UxQuilletEditData& line) {
    constexpr unsigned kHasCondition = 0x1;
    SetSystemSound self;
    unsigned options = 0;
    FCString condition;
    FieldReader(line.text)(self.slot, self.sound, options, field::starred(self.slotName),
                           field::starred(self.soundName), field::starredRest(condition));
    // The option bit decides, not the text: without it a stored condition is ignored and the
    // member stays empty.
    if (options & kHasCondition)
        self.condition = condition;
    return self;
}

void SetSystemSound::write(UxQuilletEditData& line) const {
    const bool conditional = !condition.empty();
    FieldWriter out;
    out(slot, sound, conditional, field::starred(slotName), field::starred(soundName), field::starredRest(condition));
    line.set(kType, -1, out.text(),
             concatenate("index:", slot, " ", slotName.empty() ? FCString(field::kNone) : slotName, " wavId:", sound),
             0, 0);
}

PlaySoundEffect PlaySoundEffect::read(const UxQuilletEditData& line) {
    constexpr unsigned kSourceBits = 0x00FF;
    constexpr unsigned kCharacterBits = 0xFF00;

    PlaySoundEffect self;
    // Waiting is not a field but the command type itself, which write chooses from this flag.
    self.waits = line.type == CMD_PLAYSYNCSE;
    FieldReader in(line.text);
    in(self.sound, self.volume, self.channel);
    if (line.version() >= 1)
        in(field::flags(field::bit(kSourceBits, self.source), field::bit(kCharacterBits, self.characterId)));
    return self;
}

void PlaySoundEffect::write(UxQuilletEditData& line) const {
    constexpr int kVersionOfNumber = 1;
    constexpr int kVersionOfExpression = 2;

    const bool isVoice = source == Source::Voice;
    const int usedChannel = isVoice ? 0 : channel;
    const bool keepsCharacter = isVoice && characterId >= kFirstKeptCharacter && characterId <= kLastKeptCharacter;
    // The source fills the low byte and the character the next: a voice of character 5 gives 1 | 5
    // << 8 = 0x501. An id outside 1 to 255 leaves that byte 0, as it would spill into higher bits
    // or mean nobody.
    const unsigned word =
        static_cast<unsigned>(source) | (keepsCharacter ? static_cast<unsigned>(characterId) << 8 : 0);
    // A result of 0 marks the text as an expression, which changes both the summary and the
    // version of the line.
    const int number = sound.toInt();
    FCString shown = number == 0 ? concatenate("参照:", sound) : isVoice ? FCString::format("%05d.v", number) : name;
    FCString summary = concatenate("sid：", sound, source == Source::Vorbis ? "(ogg)" : "", ", channel：", usedChannel,
                                   volumeText(volume));
    if (isVoice && characterId > 0)
        summary += concatenate(", CID:", characterId);
    summary += concatenate(", ", shown);
    line.set(waits ? CMD_PLAYSYNCSE : CMD_PLAYSE, usedChannel,
             FieldWriter()(sound, volume, usedChannel, field::unsignedWord(word)).text(), summary, word,
             number != 0 ? kVersionOfNumber : kVersionOfExpression);
}

StopSoundEffect StopSoundEffect::read(const UxQuilletEditData& line) {
    constexpr int kAtOnce = -1;

    StopSoundEffect self;
    int mode = 0;
    FieldReader in(line.text);
    in(mode, self.channel);
    if (line.version() >= 1)
        in(self.isVoice);
    // One field holds three cases: 0 waits for the end, -1 stops at once, and a positive number is
    // the fade in ms. At once becomes a fadeTime of 0 with waits false.
    self.waits = mode == 0;
    self.fadeTime = mode == kAtOnce ? 0 : mode;
    return self;
}

void StopSoundEffect::write(UxQuilletEditData& line) const {
    // The reverse of read. Waiting takes precedence, so a fade time set along with it is not
    // stored and reads back as 0.
    const int mode = waits ? 0 : fadeTime == 0 ? -1 : fadeTime;
    const int usedChannel = isVoice ? 0 : channel;
    FCString summary =
        concatenate("F/O時間(ms)：", fadeTime, isVoice ? FCString(", VOICE") : concatenate(", CH：", usedChannel));
    if (waits)
        summary += ", 終了を待つ";
    else if (fadeTime == 0)
        summary += ", 強制終了";
    line.set(kType, usedChannel, FieldWriter()(mode, usedChannel, isVoice).text(), summary, isVoice ? 1 : 0, kVersion);
}

PlayChannelSound PlayChannelSound::read(const UxQuilletEditData& line) {
    constexpr unsigned kVorbis = 0x80;

    PlayChannelSound self;
    FieldReader in(line.text);
    in(self.source, self.id, field::flags(field::bit(kVorbis, self.isVorbis)));
    return self;
}
