// The check for effects that are still running where a game is saved or a scene ends.
#include <algorithm>
#include <set>

#include "editor/model/analysis/scene_checks.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/layer/fade_out.h"
#include "editor/model/commands/layer/palette.h"
#include "lib/core/text/fields.h"

namespace {

using Line = UxQuilletEditData;
using Condition = bool (*)(const Line&);

// Reads one field of the line's text as an unsigned number and tests it under the mask. The
// default mask keeps every bit, so any value but zero passes; with kBits 0x8000 a field of 0x8001
// passes and one of 0x0001 does not.
template <int kField, unsigned kBits = ~0u>
bool hasBits(const Line& line) {
    return Fields(line.text).toUInt(kField) & kBits;
}

// Decides the object number in an effect's key. With One, each start and stop shares number 0, so
// a single stop ends the effect whatever its text says. NumberedSinceVersion1 does the same for
// lines of version 0 and takes the number from the text for later ones.
enum class Objects { One, Numbered, NumberedSinceVersion1 };

// One row ties a start command to the command that ends it. Rows are filled by position, so a new
// field belongs at the end or every row must change.
struct Effect {
    CommandType start;  ///< also names the effect in reports
    CommandType stop;
    Objects objects = Objects::Numbered;
    // Zero matches no fade-out, so such an effect runs on until its stop command, unless
    // `cleanedByFadeOut` has a bit.
    unsigned endedByFadeOut = 0;  ///< the bit in its `endedEffects`
    Condition runsOn = nullptr;   ///< null: every start does
    // The bit in the fade-out's `cleanUp`, a mask apart from `endedEffects`; a row may set either.
    unsigned cleanedByFadeOut = 0;
};

using F = FadeOutScene;
// A start whose condition fails is no stop either: it leaves an effect of the same number running.
constexpr Effect kEffects[] = {
    {CMD_EXECMOVECHARACTERS, CMD_EXITMOVECHARACTERS, Objects::One, 0, hasBits<0>},
    {CMD_ENTERCLIP, CMD_LEAVECLIP, Objects::One, F::kClip},
    {CMD_ENTERHANDYCAM, CMD_LEAVEHANDYCAM, Objects::One, F::kHandyCam},
    {CMD_ENTERBLUR, CMD_LEAVEBLUR, Objects::One},
    {CMD_ENTERMOVE, CMD_LEAVEMOVE, Objects::Numbered, F::kMove, [](const Line& line) { return line.param != 0; }},
    {CMD_ENTERBLINK, CMD_LEAVEBLINK, Objects::Numbered, F::kBlink},
    {CMD_ENTERFADE, CMD_LEAVEFADE, Objects::Numbered, 0, hasBits<1>},
    {CMD_ENTERMOVIE, CMD_LEAVEMOVIE, Objects::NumberedSinceVersion1, F::kMovie},
    {CMD_INITANIMATION, CMD_LEAVEANIMATION, Objects::Numbered, F::kAnimation},
    {CMD_INITWEATHER, CMD_EXITWEATHER, Objects::Numbered, F::kWeather},
    {CMD_ENTERCLIPVIEW, CMD_LEAVECLIPVIEW, Objects::One, 0, hasBits<3, 0x1>, F::kViewClip},
    {CMD_INITFIRE, CMD_EXITFIRE, Objects::Numbered, F::kFire},
    {CMD_INITRASTER, CMD_EXITRASTER, Objects::Numbered, F::kRaster},
    {CMD_INITPARAx2, CMD_EXITPARAx2, Objects::Numbered, F::kFlipBook, [](const Line& line) { return line.param == 0; }},
    {CMD_PREPAREMIRROR, CMD_EXITMIRROR, Objects::Numbered, F::kMirror},
    {CMD_INITFIREFLY, CMD_EXITFIREFLY, Objects::Numbered, F::kFirefly},
    {CMD_INITCOLORFILTER, CMD_EXITCOLORFILTER},
    {CMD_PREPAREEVAPORATION, CMD_EXITEVAPORATION, Objects::Numbered, F::kEvaporation},
    {CMD_INITFIREWORKS, CMD_EXITFIREWORKS, Objects::Numbered, F::kFireworks},
    {CMD_ENTERCAMERA, CMD_LEAVECAMERA, Objects::One, 0, [](const Line& line) { return (line.param & 1) != 0; },
     F::kCamera},
    {CMD_ENTERTRANSFORM, CMD_LEAVETRANSFORM, Objects::Numbered, F::kTransform, hasBits<5, 0x8000>},
    {CMD_EXECPALETTE, CMD_EXITPALETTE, Objects::Numbered, 0,
     [](const Line& line) { return ExecPalette::read(line).asynchronous; }},
};

/// The start or stop of the table whose work the line does.
CommandType roleOf(const Line& line) {
    // Commands that share another command's effect are mapped first, so the table needs just one
    // start and one stop per effect.
    switch (line.type) {
        case CMD_CLIP: return CMD_LEAVECLIP;
        case CMD_ENTERANIMATION: return CMD_INITANIMATION;
        case CMD_EXITANIMATION: return CMD_LEAVEANIMATION;
        // With the bit set, the line keeps its own type, which is in no row, and so changes
        // nothing; without it, the line ends the filter of its number.
        case CMD_EXECCOLORFILTER: return hasBits<1, 0x1>(line) ? line.type : CMD_EXITCOLORFILTER;
        default: return line.type;
    }
}

// The effects started and not yet ended. Being a set, it holds an effect started twice with the
// same number once, and one stop removes it.
class RunningEffects {
public:
    bool empty() const { return running_.empty(); }

    // A fade-out can end many effects at once and has no row of its own, so it is handled before
    // the table. A stop for something that is not running does nothing.
    void apply(const Line& line) {
        if (line.type == CMD_FADEOUTEVENT)
            return fadeOut(FadeOutReach::read(line));
        const CommandType role = roleOf(line);
        for (const Effect& effect : kEffects) {
            if (role == effect.stop)
                running_.erase(keyOf(line, effect));
            else if (role == effect.start && (!effect.runsOn || effect.runsOn(line)))
                running_.insert(keyOf(line, effect));
        }
    }

    // Sorted by object number first, then by command. Each entry ends in a comma, the last one
    // too, so a suffix can follow directly.
    FCString text() const {
        FCString list;
        for (const auto& [object, effect] : running_)
            list += FCString::format("%s-%u,", commandName(effect), object);
        return list;
    }

private:
    using Key = std::pair<std::uint16_t, CommandType>;

    // The key holds the start command even when the line is a stop; that is how a stop numbered 3
    // finds what the start numbered 3 put in.
    static Key keyOf(const Line& line, const Effect& effect) {
        const bool numbered = effect.objects == Objects::Numbered ||
                              (effect.objects == Objects::NumberedSinceVersion1 && line.version() >= 1);
        return {numbered ? line.text.toInt() : 0, effect.start};
    }

    // Ends an effect for all its object numbers, since a fade-out names kinds of effects and not
    // single objects. A bit in either mask is enough.
    void fadeOut(const FadeOutReach& reach) {
        for (const Effect& effect : kEffects) {
            if ((reach.endedEffects & effect.endedByFadeOut) || (reach.cleanUp & effect.cleanedByFadeOut))
                std::erase_if(running_, [&effect](const Key& key) { return key.second == effect.start; });
        }
    }

    std::set<Key> running_;
};

}  // namespace

// One set of effects serves the whole walk, so an effect started in one block still counts in the
// next. Reporting removes nothing: an effect is reported again at each later block or scene end
// until something stops it.
void PlnUty::checkAsyncAcrossBlocks() {
    RunningEffects effects;
    walk(kAsyncProblem, [&](const Line& line) {
        // Applied before the check, so that a line which itself ends the last effect is not
        // reported.
        effects.apply(line);
        if (effects.empty())
            return;
        if (endsScene(line))
            report(effects.text() + endSuffix(line), kMustFix);
        else if (line.type == CMD_BLOCK && Block::read(line).temporary)
            report("対象はテンポラリブロック", kMayMatter);
        else if (line.type == CMD_BLOCK)
            report(effects.text(), kNeedsCare);
    });
}
