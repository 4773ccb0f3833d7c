/*
 * Packs an animation command for one part of a character into a line and unpacks it again. What a
 * loaded game shows shares a stored number with the options, so read splits that number and write
 * joins it. In between, options must be free of load bits. Sequence and pattern are stored only if
 * the settings use them.
 */
#include "editor/model/commands/character/animation.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr unsigned kLoadShift = 12;

struct TargetWord {
    int target;
    const char* word;
};
constexpr TargetWord kTargetWords[] = {
    {CharacterAnimation::kBody, " 体"},  {CharacterAnimation::kBackArea, " 奧"},  {CharacterAnimation::kEyes, " 目"},
    {CharacterAnimation::kMouth, " 口"}, {CharacterAnimation::kFrontArea, " 前"},
};

// Indexed by Load, so the order must match that enum.
constexpr const char* kLoadWords[] = {"なし", "任意", "最後", "復帰"};

FCString summaryOf(const CharacterAnimation& self) {
    using C = CharacterAnimation;
    FCString summary = FCString("対象：").append(self.name);
    // A target without an entry, such as kNoTarget, adds no word.
    if (const auto* word = std::ranges::find(kTargetWords, self.target, &TargetWord::target);
        word != std::end(kTargetWords))
        summary.append(word->word);
    // Should several of these bits be set, the first one tested is named.
    if (self.options & C::kStops)
        summary.append(" 停止");
    else if (self.options & C::kDefined)
        summary.append(" 初期化");
    else if (self.options & C::kPrevious)
        summary.append(" 直前");
    if (self.options & C::kLoops)
        summary.append(" LP");
    return summary.append(" load:").append(kLoadWords[static_cast<int>(self.load)]);
}

}  // namespace

CharacterAnimation CharacterAnimation::read(const UxQuilletEditData& line) {
    CharacterAnimation self;
    FieldReader in(line.text);
    in(self.characterId, self.target, self.options);
    if (line.version() >= 1) {
        in(self.sequence, field::rest(self.loadPattern));
        // Only two of the four load bits are used, which keeps the value within Load. A stored
        // 0x2201 gives 2, LastPattern, and leaves options 0x201.
        self.load = static_cast<Load>((self.options & kLoadBits) >> kLoadShift & 3);
    } else {
        // Version 0 has no load pattern, so the sequence takes the rest of the text and load stays
        // Nothing.
        in(field::rest(self.sequence));
    }
    self.options &= ~kLoadBits;
    return self;
}

void CharacterAnimation::write(UxQuilletEditData& line) const {
    const unsigned stored = (options & ~kLoadBits) | static_cast<unsigned>(load) << kLoadShift;
    const FCString storedPattern = load == Load::Nothing ? FCString() : loadPattern;
    FieldWriter out;
    out(characterId, target, stored, hasOwnSequence() ? sequence : FCString(), field::rest(storedPattern));
    line.set(kType, -1, out.text(), summaryOf(*this), 0, kVersion);
}

FCString lastPatternOf(const FCString& sequence) {
    // A result of 0 means that no letter was found. A last letter B gives "B.0[..]".
    const char letter = lastAsciiLetter(sequence);
    if (letter == 0)
        return {};
    return FCString(std::string_view(&letter, 1)).append(".0[..]");
}
