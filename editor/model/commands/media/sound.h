// The commands that start music, ambient sounds and sound effects.
#pragma once

#include "editor/model/scene/edit_data.h"

/// From 0 to 256.
struct StereoVolume {
    static constexpr int kStandard = 144;

    int left = kStandard;
    int right = kStandard;

    static void fields(auto& io, auto& self) { io(self.left, self.right); }
};

struct PlayMusic {
    static constexpr CommandType kType = CMD_PLAYMUSIC;
    /// An `id` or a `fadeTime` from here on names the register of the number above this.
    static constexpr int kFirstRegister = 1000000;

    int id = 0;
    int fadeTime = 0;
    StereoVolume volume;
    bool loops = true;
    bool reportsEnd = false;
    // In samples, or registers as they were typed.
    FCString start = "0";
    FCString loopStart = "0";
    FCString loopEnd = "-1";

    static PlayMusic read(const UxQuilletEditData& line);
};

struct PlayAmbientSound {
    static constexpr CommandType kType = CMD_PLAYENV;

    int id = 0;
    int fadeTime = 0;
    StereoVolume volume;

    static PlayAmbientSound read(const UxQuilletEditData& line);
};

struct PlayLoopSound {
    static constexpr CommandType kType = CMD_PLAYLOOP;

    int id = 0;
    int fadeTime = 0;
    StereoVolume volume;
    bool isVorbis = false;

    static PlayLoopSound read(const UxQuilletEditData& line);
};

struct PlayAmbientVoice {
    static constexpr CommandType kType = CMD_PLAYENVVOICE;

    enum class Source { Wave, Vorbis, Voice };

    int id = 0;
    int fadeTime = 0;
    StereoVolume volume;
    Source source = Source::Wave;
    std::vector<int> characterIds;  ///< empty: all

    static PlayAmbientVoice read(const UxQuilletEditData& line);
};

/// CMD_PLAYSE, and CMD_PLAYSYNCSE, which waits for the end. The line's `param` is the channel, too.
struct PlaySoundEffect {
    enum class Source { Wave, Voice, Vorbis };

    FCString sound;  ///< the id of a sound effect or a message, or an expression
    StereoVolume volume;
    int channel = 0;
    Source source = Source::Wave;
    int characterId = 0;  ///< whose voice it is
    bool waits = false;

    static PlaySoundEffect read(const UxQuilletEditData& line);
};

struct PlayChannelSound {
    static constexpr CommandType kType = CMD_PLAYSOUND;

    enum class Source { Effect, Loop, Voice };

    Source source = Source::Effect;
    int id = 0;
    bool isVorbis = false;  ///< of an effect or a loop

    static PlayChannelSound read(const UxQuilletEditData& line);
};
