// The commands that start, stop and define music, ambient sounds, voices and sound effects, and change their volumes.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "editor/model/scene/edit_data.h"

/// From 0 to 256.
struct StereoVolume {
    static constexpr int kStandard = 144;

    int left = kStandard;
    int right = kStandard;

    static void fields(auto& io, auto& self) { io(self.left, self.right); }
};

/// An `id` or a time from here on names the register of the number above this.
inline constexpr int kFirstSoundRegister = 1000000;
/// "R12" for a register, else the number.
FCString soundNumberText(int value);
/// Reads what `soundNumberText` writes, with "r" as well as "R". A register beyond the last saturates.
int parseSoundNumber(TextView text);
/// Whether the text is wholly what it names: a register from "R0" on that fits the number, or a number below the
/// registers', which would otherwise come back as a register. Not "8x", which reads as 8.
bool readsAsSoundNumber(TextView text);
/// Whether the text is wholly a position that a line keeps as typed: a number of samples, or a register from "R0" on.
bool readsAsSamplePosition(TextView text);

struct PlayMusic {
    static constexpr CommandType kType = CMD_PLAYMUSIC;
    static constexpr int kVersion = 3;
    static constexpr int kFirstRegister = kFirstSoundRegister;

    int id = 0;
    int fadeTime = 0;
    StereoVolume volume;
    bool loops = true;
    bool reportsEnd = false;
    // In samples, or registers as they were typed.
    FCString start = "0";
    FCString loopStart = "0";
    FCString loopEnd = "-1";
    FCString label;  ///< for the summary only: the music's entry in its list, or the number as typed

    static PlayMusic read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    /// Unset, these three hold their defaults.
    bool hasStart() const { return !start.empty() && start != "0"; }
    bool hasLoopStart() const { return !loopStart.empty() && loopStart != "0"; }
    bool hasLoopEnd() const { return !loopEnd.empty() && loopEnd != "-1"; }
};

/// CMD_STOPMUSIC.
struct StopMusic {
    static constexpr CommandType kType = CMD_STOPMUSIC;

    int fadeTime = 0;
    bool waits = false;  ///< for the end of the piece, which only a stop without a fade can

    static StopMusic read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct PlayAmbientSound {
    static constexpr CommandType kType = CMD_PLAYENV;

    int id = 0;
    int fadeTime = 0;
    StereoVolume volume{-1, -1};
    FCString name;  ///< for the summary only

    static PlayAmbientSound read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct PlayLoopSound {
    static constexpr CommandType kType = CMD_PLAYLOOP;

    int id = 0;
    int fadeTime = 0;
    StereoVolume volume{256, 256};
    bool isVorbis = false;
    FCString name;  ///< for the summary only

    static PlayLoopSound read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_STOPENV or CMD_STOPLOOP, which end the ambient sound or the loop sound effect.
struct StopLoopedSound {
    CommandType type = CMD_STOPLOOP;
    int fadeTime = 0;

    static StopLoopedSound read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_DEFENV: an ambient sound made of up to four sound effects. The line names them; the project's list of ambient
/// sounds also gets an entry, which the game plays.
struct DefineAmbientSound {
    static constexpr CommandType kType = CMD_DEFENV;
    static constexpr int kParts = 4;

    /// The codes that lines store.
    enum class Playing { Once = 0, Loop = 2, Interval = 4 };

    struct Part {
        static constexpr int kUnused = -1;

        int sound = kUnused;
        Playing playing = Playing::Loop;
        int interval = 0;  ///< ms, for Playing::Interval; else 0
        StereoVolume volume;

        bool isUsed() const { return sound >= 0; }
    };

    int id = 0;
    std::array<Part, kParts> parts;
    FCString description;  ///< for the entry only; the line does not keep it

    static DefineAmbientSound read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    /// The entry of the list of ambient sounds. Throws UnstorableValue for a description that the list would not
    /// give back.
    FCString definitionEntry() const;
};

struct PlayAmbientVoice {
    static constexpr CommandType kType = CMD_PLAYENVVOICE;

    enum class Source { Wave, Vorbis, Voice };

    int id = 0;
    int fadeTime = 0;
    StereoVolume volume{256, 256};
    Source source = Source::Wave;
    std::vector<int> characterIds;  ///< empty: all

    static PlayAmbientVoice read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct StopAmbientVoice {
    static constexpr CommandType kType = CMD_STOPENVVOICE;

    int fadeTime = 0;

    static StopAmbientVoice read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// What a volume command changes. The line's `param` is the kind, too.
enum class VolumeTarget { Music, Ambient, Loop, Voice };
/// "音楽", "環境音", "ループ効果音", "音声".
FCString volumeTargetWord(VolumeTarget target);

/// CMD_SETVOLUME: changes the volume of what plays, over a time.
struct SetVolume {
    static constexpr CommandType kType = CMD_SETVOLUME;

    VolumeTarget target = VolumeTarget::Music;
    StereoVolume volume;
    int time = 0;  ///< ms
    bool waits = false;
    int characterId = -1;    ///< whose voice; -1 for the other kinds
    FCString characterName;  ///< for the summary only

    static SetVolume read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_WAITFADEVOLUME: waits until a change of volume has ended.
struct WaitForVolume {
    static constexpr CommandType kType = CMD_WAITFADEVOLUME;

    VolumeTarget target = VolumeTarget::Music;

    static WaitForVolume read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_SETSYSTEMSOUND: the sound effects of all the game's system sounds.
struct SetSystemSounds {
    static constexpr CommandType kType = CMD_SETSYSTEMSOUND;
    static constexpr int kSlots = 100;
    static constexpr int kNoSound = -1;

    std::array<int, kSlots> sounds = filled();
    /// An old line set this slot only.
    std::optional<int> singleSlot;

    static SetSystemSounds read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

private:
    static std::array<int, kSlots> filled() {
        std::array<int, kSlots> all;
        all.fill(kNoSound);
        return all;
    }
};

/// CMD_SETSYSTEMSOUND1: the sound effect of one system sound, under a condition if there is one.
struct SetSystemSound {
    static constexpr CommandType kType = CMD_SETSYSTEMSOUND1;

    int slot = 0;
    int sound = 0;
    FCString slotName = "システム通知";
    FCString soundName;
    FCString condition;  ///< empty: always

    static SetSystemSound read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_PLAYSE, and CMD_PLAYSYNCSE, which waits for the end. The line's `param` is the channel, too.
struct PlaySoundEffect {
    enum class Source { Wave, Voice, Vorbis };

    FCString sound;  ///< the id of a sound effect or a message, or an expression
    StereoVolume volume{256, 256};
    int channel = 1;
    Source source = Source::Wave;
    /// The ids that the target word keeps: 0 there is nobody's voice, and a byte holds no more.
    static constexpr int kFirstKeptCharacter = 1;
    static constexpr int kLastKeptCharacter = 0xFF;

    int characterId = 0;  ///< whose voice it is; only ids up to 255 are kept
    bool waits = false;
    FCString name;  ///< for the summary only: of the sound effect

    static PlaySoundEffect read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_STOPSE, which ends a sound effect or a voice.
struct StopSoundEffect {
    static constexpr CommandType kType = CMD_STOPSE;
    static constexpr int kVersion = 1;

    int fadeTime = 0;    ///< 0: at once
    bool waits = false;  ///< until the sound has ended, in place of a fade
    int channel = 1;
    bool isVoice = false;  ///< which plays on channel 0

    static StopSoundEffect read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct PlayChannelSound {
    static constexpr CommandType kType = CMD_PLAYSOUND;

    enum class Source { Effect, Loop, Voice };

    Source source = Source::Effect;
    int id = 0;
    bool isVorbis = false;  ///< of an effect or a loop

    static PlayChannelSound read(const UxQuilletEditData& line);
};
