/*
 * Stores how one character or a group leaves the scene. Older versions are still read, and writing
 * uses the current one. The group's fade time has no field of its own but shares the option word,
 * so it should be changed through setFadeTime().
 */
#include "editor/model/commands/character/exit.h"

#include "editor/model/commands/field_io.h"

// Each version only appends fields, so an older line fills the first ones and the rest keep their
// defaults. New fields belong at the end, behind a higher version.
void LeaveCharacter::fields(auto& io, auto& self, int version) {
    io(self.characterId, self.method);
    if (version >= 1)
        io(self.options, self.moveTime, self.fadeTime, self.interpolation);
    if (version >= 2)
        io(field::starred(self.transitionImage));
}

LeaveCharacter LeaveCharacter::read(const UxQuilletEditData& line) {
    return readFields<LeaveCharacter>(line.text, line.version());
}

void LeaveCharacter::write(UxQuilletEditData& line) const {
    line.set(kType, characterId, writeFields(*this, kVersion), characterName, 0, kVersion);
}

LeaveCharacters LeaveCharacters::read(const UxQuilletEditData& line) {
    LeaveCharacters self;
    FieldReader in(line.text);
    if (line.version() >= 1)
        in(self.options, self.characterIds);
    else
        in(std::span(self.characterIds).first<4>(), self.options);
    return self;
}

void LeaveCharacters::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(options, characterIds);
    FCString summary;
    if (options & kDiscardFaces)
        summary.append("LINK消去 ");
    if (options & kDiscardOnly)
        summary.append("破棄のみ ");
    else if (options & kComposeIntoCg)
        summary.append("CG合成 ");
    else if (fadeTime() < 0)
        summary.append("F/O ");
    else
        summary.append("F/O ").appendInt(fadeTime()).append("ms ");
    if (options & kAllCharacters) {
        summary.append("全キャラ");
    } else {
        for (std::size_t i = 0; i < characterIds.size(); ++i) {
            if (characterIds[i] != -1)
                summary.append(names[i]).append(" ");
        }
    }
    line.set(kType, -1, out.text(), summary, 0, kVersion);
}

int LeaveCharacters::fadeTime() const {
    // Bits 8 to 23 hold the time and 0x80 says that it counts, which tells a fade of 0 ms from the
    // standard time. For example, 500 ms is stored as 0x0001F480.
    return options & kHasFadeTime ? static_cast<int>((options & kFadeTimeBits) >> 8) : -1;
}

void LeaveCharacters::setFadeTime(int time) {
    // The old time has to be cleared first, or its bits would mix with the new ones. Clamping
    // keeps a long time out of kAllCharacters at bit 24: 70000 becomes 65535. Negative times other
    // than -1 become 0.
    options &= ~(kHasFadeTime | kFadeTimeBits);
    if (time != -1)
        options |= static_cast<unsigned>(std::clamp(time, 0, kLongestFade)) << 8 | kHasFadeTime;
}
