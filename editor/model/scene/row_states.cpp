/*
 * Walks a scene from top to bottom and writes into each line which state columns are active, which
 * are begun again, whether the line is in order and which shade its block has. RowWalk keeps one
 * slot per column with the effect that occupies it. mark() passes a line to apply(), which handles
 * sounds, blocks and pictures, then to applyToView() for the clip and the camera, and last to the
 * table of pairings. Every result depends on the lines above, so the lines must be visited in
 * order by one walk.
 */
#include "editor/model/scene/row_states.h"

#include <algorithm>
#include <array>

#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/flow/jump.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/layer/fade_out.h"
#include "editor/model/commands/layer/layer_scene.h"
#include "editor/model/commands/layer/palette.h"
#include "lib/core/text/fields.h"

namespace {

using Line = UxQuilletEditData;

// Marks an empty slot, so no effect may be recorded under this type.
constexpr CommandType kNothing = CMD_INIT;
// Passed in place of an object number, it makes slotOf() accept whichever object has the effect.
constexpr int kAnyKey = -1;

/// How a command stands to the effect that it belongs to.
enum class Role {
    // Out of order if the same effect with the same key is still open.
    Starts,
    StartsIfParam,  ///< with a `param` of 0 it is over before the next line
    Precedes,       ///< must come before the start
    Controls,
    ControlsOrEnds,  ///< ends the effect unless it runs asynchronously
    Ends,
};

/// What tells apart two effects of one kind.
enum class Key { Single, Object, ObjectSinceVersion1 };

// `effect` is the type under which the slot is recorded, not always the command that opened it:
// CMD_INITANIMATION opens CMD_ENTERANIMATION, so that one CMD_LEAVEANIMATION ends either.
struct Pairing {
    CommandType command;
    Role role;
    CommandType effect;
    Key key = Key::Object;
};

using enum Role;
// The first entry for a command is the one used, so a command should appear once. Commands with a
// case in apply() or applyToView() don't reach this table, and one found in neither place counts
// as in order.
constexpr Pairing kPairings[] = {
    {CMD_FUNC, Starts, CMD_FUNC, Key::Single},
    {CMD_EXITMOVECHARACTERS, Ends, CMD_EXECMOVECHARACTERS, Key::Single},
    {CMD_ENTERBLUR, Starts, CMD_ENTERBLUR, Key::Single},
    {CMD_LEAVEBLUR, Ends, CMD_ENTERBLUR, Key::Single},
    {CMD_ENTERCLIPVIEW, Starts, CMD_ENTERCLIPVIEW, Key::Single},
    {CMD_LEAVECLIPVIEW, Ends, CMD_ENTERCLIPVIEW, Key::Single},
    {CMD_CLEARCAMERA, Ends, CMD_SETCAMERA, Key::Single},
    {CMD_ENTERSKIPBLOCK, StartsIfParam, CMD_ENTERSKIPBLOCK, Key::Single},
    {CMD_LEAVESKIPBLOCK, Ends, CMD_ENTERSKIPBLOCK, Key::Single},
    {CMD_ENTERMOVE, StartsIfParam, CMD_ENTERMOVE},
    {CMD_LEAVEMOVE, Ends, CMD_ENTERMOVE},
    {CMD_ENTERFADE, StartsIfParam, CMD_ENTERFADE},
    {CMD_LEAVEFADE, Ends, CMD_ENTERFADE},
    {CMD_ENTERTRANSFORM, StartsIfParam, CMD_ENTERTRANSFORM},
    {CMD_LEAVETRANSFORM, Ends, CMD_ENTERTRANSFORM},
    {CMD_ENTERBLINK, Starts, CMD_ENTERBLINK},
    {CMD_LEAVEBLINK, Ends, CMD_ENTERBLINK, Key::ObjectSinceVersion1},
    {CMD_ENTERMOVIE, Starts, CMD_ENTERMOVIE, Key::ObjectSinceVersion1},
    {CMD_CTRLMOVIE, Controls, CMD_ENTERMOVIE},
    {CMD_LEAVEMOVIE, Ends, CMD_ENTERMOVIE, Key::ObjectSinceVersion1},
    {CMD_VIEWANIMATION, Precedes, CMD_ENTERANIMATION},
    {CMD_ENTERANIMATION, Starts, CMD_ENTERANIMATION},
    {CMD_INITANIMATION, Starts, CMD_ENTERANIMATION},
    {CMD_EXECANIMATION, Controls, CMD_ENTERANIMATION},
    {CMD_PREPAREANIMATIONS, Controls, CMD_ENTERANIMATION},
    {CMD_APPENDANIMATIONS, Controls, CMD_ENTERANIMATION},
    {CMD_SPEEDANIMATION, Controls, CMD_ENTERANIMATION},
    {CMD_PAUSEANIMATION, Controls, CMD_ENTERANIMATION},
    {CMD_RESTARTANIMATION, Controls, CMD_ENTERANIMATION},
    {CMD_LEAVEANIMATION, Ends, CMD_ENTERANIMATION},
    {CMD_PREPAREPARAx2, Controls, CMD_INITPARAx2},
    {CMD_EXECPARAx2, Controls, CMD_INITPARAx2},
    {CMD_EXITPARAx2, Ends, CMD_INITPARAx2},
    {CMD_INITWEATHER, Starts, CMD_INITWEATHER},
    {CMD_PREPAREWEATHER, Controls, CMD_INITWEATHER},
    {CMD_EXECWEATHER, Controls, CMD_INITWEATHER},
    {CMD_CTRLWEATHER, Controls, CMD_INITWEATHER},
    {CMD_EXITWEATHER, Ends, CMD_INITWEATHER},
    {CMD_INITFIRE, Starts, CMD_INITFIRE},
    {CMD_CTRLFIRE, Controls, CMD_INITFIRE},
    {CMD_EXECFIRE, Controls, CMD_INITFIRE},
    {CMD_EXITFIRE, Ends, CMD_INITFIRE},
    {CMD_INITRASTER, Starts, CMD_INITRASTER},
    {CMD_EXECRASTER, Controls, CMD_INITRASTER},
    {CMD_PARAMRASTER, Controls, CMD_INITRASTER},
    {CMD_EXITRASTER, Ends, CMD_INITRASTER},
    {CMD_PREPAREMIRROR, Precedes, CMD_EXECMIRROR},
    {CMD_EXECMIRROR, Starts, CMD_EXECMIRROR},
    {CMD_EXITMIRROR, Ends, CMD_EXECMIRROR},
    {CMD_INITFIREFLY, Starts, CMD_INITFIREFLY},
    {CMD_PREPAREFIREFLY, Controls, CMD_INITFIREFLY},
    {CMD_EXECFIREFLY, Controls, CMD_INITFIREFLY},
    {CMD_EXITFIREFLY, Ends, CMD_INITFIREFLY},
    {CMD_PREPAREEVAPORATION, Starts, CMD_PREPAREEVAPORATION},
    {CMD_EXECEVAPORATION, Controls, CMD_PREPAREEVAPORATION},
    {CMD_EXITEVAPORATION, Ends, CMD_PREPAREEVAPORATION},
    {CMD_INITPALETTE, Starts, CMD_INITPALETTE},
    {CMD_PREPAREPALETTE, Controls, CMD_INITPALETTE},
    {CMD_EXECPALETTE, ControlsOrEnds, CMD_INITPALETTE},
    {CMD_EXITPALETTE, Ends, CMD_INITPALETTE},
    {CMD_INITCOLORFILTER, Starts, CMD_INITCOLORFILTER},
    {CMD_PREPARECOLORFILTER, Controls, CMD_INITCOLORFILTER},
    {CMD_EXECCOLORFILTER, ControlsOrEnds, CMD_INITCOLORFILTER},
    {CMD_EXITCOLORFILTER, Ends, CMD_INITCOLORFILTER},
    {CMD_INITFIREWORKS, Starts, CMD_INITFIREWORKS},
    {CMD_CTRLFIREWORKS, Controls, CMD_INITFIREWORKS},
    {CMD_EXECFIREWORKS, ControlsOrEnds, CMD_INITFIREWORKS},
    {CMD_EXITFIREWORKS, Ends, CMD_INITFIREWORKS},
};

/// The effects that a scene's fade-out can end, by the bits of its two words.
constexpr struct {
    // An entry applies when either of its masks meets the matching word of the fade-out. A mask of
    // 0 meets nothing, which is how entries that depend on `cleanUp` alone are written.
    CommandType effect;
    unsigned endedEffects;
    unsigned cleanUp = 0;
} kEndedByFadeOut[] = {
    {CMD_ENTERMOVE, FadeOutScene::kMove},
    {CMD_ENTERBLINK, FadeOutScene::kBlink},
    {CMD_INITWEATHER, FadeOutScene::kWeather},
    {CMD_ENTERCLIP, FadeOutScene::kClip},
    {CMD_ENTERANIMATION, FadeOutScene::kAnimation},
    {CMD_INITPARAx2, FadeOutScene::kFlipBook},
    {CMD_ENTERHANDYCAM, FadeOutScene::kHandyCam},
    {CMD_ENTERMOVIE, FadeOutScene::kMovie},
    {CMD_EXECMIRROR, FadeOutScene::kMirror},
    {CMD_INITFIREFLY, FadeOutScene::kFirefly},
    {CMD_INITFIREWORKS, FadeOutScene::kFireworks},
    {CMD_INITRASTER, FadeOutScene::kRaster},
    {CMD_INITFIRE, FadeOutScene::kFire},
    {CMD_PREPAREEVAPORATION, FadeOutScene::kEvaporation},
    {CMD_ENTERTRANSFORM, FadeOutScene::kTransform},
    {CMD_ENTERFADE, FadeOutScene::kFade},
    {CMD_ENTERCLIPVIEW, 0, FadeOutScene::kViewClip},
    {CMD_SETCAMERA, 0, FadeOutScene::kCamera},
    {CMD_ENTERCAMERA, 0, FadeOutScene::kCamera},
    {CMD_ENTERMESLINK, 0, FadeOutScene::kMessageLink},
};

/// Every command of an effect begins with the number of its object.
int keyOf(const Line& line, Key key) {
    // Below version 1, an ObjectSinceVersion1 command gets key 0 whatever its text says. An old
    // CMD_LEAVEBLINK therefore ends the blink of object 0.
    const bool numbered = key == Key::Object || (key == Key::ObjectSinceVersion1 && line.version() >= 1);
    return numbered ? parseInt(line.text) : 0;
}

bool isAsynchronous(const Line& line) {
    // Apart from the palette command, bit 0 of `param` decides: 3 is asynchronous, 2 is not.
    return line.type == CMD_EXECPALETTE ? ExecPalette::read(line).asynchronous : (line.param & 1) != 0;
}

int soundEffectColumn(const Line& line) {
    // Any `param` other than 0 means the second column.
    return line.param == 0 ? kFirstSoundEffectColumn : kSecondSoundEffectColumn;
}

/// Follows what is open from row to row. The functions that judge a line return whether it is in order.
class RowWalk {
public:
    void mark(Line& line) {
        // The row starts with the columns that the lines above left open, and apply() then adds
        // its own. A column vacated by this line thus still shows on it and disappears from the
        // next row; dropClip() is the exception.
        active_ = again_ = 0;
        for (int column = 1; column <= Line::kStateColumnCount; ++column)
            active_ |= isSet(column) ? Line::columnBit(column) : 0;
        // A suppressed line changes no slot and is never marked as an error.
        const bool inOrder = line.suppressed() || apply(line);

        // Just the column bits are replaced, because both words hold other bits that must survive.
        line.flagWord = (line.flagWord & ~Line::kColumnBits) | active_;
        line.stateWord = (line.stateWord & ~Line::kColumnBits) | again_;
        line.setBits(Line::kError, !inOrder);
        line.setBits(Line::kAlternateShade, inOddBlock_);
    }

private:
    // The key tells apart objects that have the same effect. Sounds and the clip leave it at 0.
    struct Slot {
        CommandType effect = kNothing;
        int key = 0;
    };

    bool apply(const Line& line) {
        switch (line.type) {
            case CMD_BLOCK: return beginBlock(line);
            case CMD_RETURN: return leaveSubroutine(line);
            // Starting a sound that already plays is in order; occupy() merely notes the column as
            // begun again.
            case CMD_PLAYMUSIC: return occupy(kMusicColumn, {line.type});
            case CMD_PLAYENV: return occupy(kAmbientSoundColumn, {line.type});
            case CMD_PLAYLOOP: return occupy(kLoopSoundColumn, {line.type});
            case CMD_PLAYENVVOICE: return occupy(kAmbientVoiceColumn, {line.type});
            case CMD_PLAYSE: return occupy(soundEffectColumn(line), {line.type});
            // The slot is emptied at once, but the active bit stays, so the sound shows on this
            // row alone.
            case CMD_PLAYSYNCSE: return occupy(soundEffectColumn(line), {line.type}) && vacate(soundEffectColumn(line));
            case CMD_STOPMUSIC: return vacate(kMusicColumn);
            case CMD_STOPENV: return vacate(kAmbientSoundColumn);
            case CMD_STOPLOOP: return vacate(kLoopSoundColumn);
            case CMD_STOPENVVOICE: return vacate(kAmbientVoiceColumn);
            case CMD_STOPSE: return vacate(soundEffectColumn(line));
            case CMD_DRAW: draw(DrawPicture::read(line)); return true;
            case CMD_DRAWZOOM: line.flags& DrawZoom::kPreparesClip ? prepareClip() : releaseClip(); return true;
            case CMD_FADEOUTEVENT: fadeOut(FadeOutReach::read(line)); return true;
            case CMD_EXITFACEUP: exitLayerScene(ExitLayerScene::read(line).options); return true;
            case CMD_EXECMOVECHARACTERS:
                // A nonzero number in the text opens the movement. With 0 nothing stays open, and
                // the line is in order only if no movement is running.
                return parseInt(line.text) ? start(line, line.type, 0) : !isOpen(CMD_EXECMOVECHARACTERS);
            // One command in two roles: with a `param` it acts on an object that is already open,
            // without one it opens the object. The pairing built here has the default key, the
            // object's number.
            case CMD_INITPARAx2: return pair(line, {line.type, line.param ? Controls : Starts, line.type});
            default: return applyToView(line);
        }
    }

    /// The clip and the camera, whose commands depend on each other.
    bool applyToView(const Line& line) {
        const bool prepared = isSet(kClipColumn);
        switch (line.type) {
            case CMD_PREPARECLIP: prepareClip(); return true;
            case CMD_CLIP:
                // Ends a running CMD_ENTERCLIP if there is one. Its absence is no error, so the
                // result is ignored.
                close(CMD_ENTERCLIP);
                return prepared && !isOpen(CMD_ENTERHANDYCAM) && !isOpen(CMD_ENTERBLUR);
            // With a blur open, the second half is not evaluated and the effect gets no slot.
            case CMD_ENTERCLIP: return !isOpen(CMD_ENTERBLUR) && startOnClip(line);
            case CMD_ENTERHANDYCAM: return startOnClip(line);
            // close() stands first so that the slot is emptied even if the clip turns out to be
            // missing.
            case CMD_LEAVECLIP: return close(CMD_ENTERCLIP) && isSet(kClipColumn);
            case CMD_LEAVEHANDYCAM: return close(CMD_ENTERHANDYCAM) && isSet(kClipColumn);
            case CMD_RELEASECLIP: return vacate(kClipColumn) && !hasSlot(line);
            // An earlier camera is closed first, so setting it again replaces it. While characters
            // move, the new one is refused and no camera remains open.
            case CMD_SETCAMERA: close(CMD_SETCAMERA); return !isOpen(CMD_EXECMOVECHARACTERS) && open(line, line.type);
            case CMD_ENTERCAMERA: return isOpen(CMD_SETCAMERA) && moveCamera(line);
            case CMD_LEAVECAMERA: return close(CMD_ENTERCAMERA) && isOpen(CMD_SETCAMERA);
            case CMD_ENTERMESLINK: return isOpen(CMD_SETCAMERA) && open(line, line.type);
            case CMD_LEAVEMESLINK: return close(CMD_ENTERMESLINK) && isOpen(CMD_SETCAMERA);
            default:
                const auto pairing = std::ranges::find(kPairings, line.type, &Pairing::command);
                // Most commands have no entry here and need nothing from the lines above.
                return pairing == std::end(kPairings) || pair(line, *pairing);
        }
    }

    bool pair(const Line& line, const Pairing& pairing) {
        const CommandType effect = pairing.effect;
        const int key = keyOf(line, pairing.key);
        switch (pairing.role) {
            case Starts: return start(line, effect, key);
            // With a `param` of 0 no slot is taken; the line just must not meet the same effect
            // still open on its object.
            case StartsIfParam: return line.param ? start(line, effect, key) : !isOpen(effect, key);
            case Precedes: return !isOpen(effect, key);
            case Controls: return isOpen(effect, key);
            // A synchronous run finishes within its own line, so it closes the effect, and a later
            // exit command for that object is then out of order.
            case ControlsOrEnds: return isAsynchronous(line) ? isOpen(effect, key) : close(effect, key);
            case Ends: return close(effect, key);
        }
        return true;
    }

    bool beginBlock(const Line& line) {
        const bool labelled = line.param >= 0;
        // Blocks without a label keep the shade of the one above, so the shade changes with each
        // labelled block.
        inOddBlock_ ^= labelled;
        const bool wasOpened = std::exchange(blockOpened_, line.flags & Block::kTemporary);
        // A temporary block is always in order. Any other needs that no subroutine is open, and
        // also a label unless the block before it was not temporary. So an unlabelled block right
        // after a temporary one is an error, but a second unlabelled one after that is not.
        return blockOpened_ || ((labelled || !wasOpened) && !isOpen(CMD_FUNC));
    }

    bool leaveSubroutine(const Line& line) {
        // After a conditional return the lines below can still run in the subroutine, so nothing
        // is closed.
        if (Return::isMarkedConditional(line))
            return true;
        // Has to be read before the slots are cleared, as the open subroutine is one of them.
        const bool inSubroutine = isOpen(CMD_FUNC);
        // Clears sounds, clip and camera along with the effects, even for a return outside a
        // subroutine. They remain visible on this row, because `active_` is already filled.
        slots_ = {};
        return inSubroutine;
    }

    void draw(const DrawPicture& picture) {
        // A new picture never keeps the old clip: it either prepares its own or drops the one
        // there was.
        picture.filters& DrawPicture::kPreparesClip ? prepareClip() : dropClip();
        vacateIf(picture.cleanUp & DrawPicture::kMusic, kMusicColumn);
        vacateIf(picture.cleanUp & DrawPicture::kAmbientSound, kAmbientSoundColumn);
        vacateIf(picture.cleanUp & DrawPicture::kLoopSound, kLoopSoundColumn);
    }

    void fadeOut(const FadeOutReach& reach) {
        vacateIf(reach.releasesClip, kClipColumn);
        vacateIf(reach.cleanUp & FadeOutScene::kMusic, kMusicColumn);
        vacateIf(reach.cleanUp & FadeOutScene::kAmbientSound, kAmbientSoundColumn);
        vacateIf(reach.cleanUp & FadeOutScene::kLoopSound, kLoopSoundColumn);
        // The bit for the loop sound ends the ambient voice too.
        vacateIf(reach.cleanUp & FadeOutScene::kLoopSound, kAmbientVoiceColumn);
        for (const auto& ended : kEndedByFadeOut) {
            if (!(reach.endedEffects & ended.endedEffects) && !(reach.cleanUp & ended.cleanUp))
                continue;
            const bool onlyOne = reach.isOldest && ended.effect == CMD_ENTERMOVIE;
            // close() runs before `onlyOne` is tested, so one movie is closed even in that case.
            // Otherwise the loop empties every slot with the effect, whatever its key, and stops
            // when close() finds none.
            while (close(ended.effect) && !onlyOne) {
            }
        }
    }

    void exitLayerScene(unsigned options) {
        vacateIf(options & ExitLayerScene::kStopsMusic, kMusicColumn);
        vacateIf(options & ExitLayerScene::kStopsAmbientSound, kAmbientSoundColumn);
        vacateIf(options & ExitLayerScene::kStopsLoopSound, kLoopSoundColumn);
        vacateIf(options & ExitLayerScene::kStopsAmbientVoice, kAmbientVoiceColumn);
        // Preparing a clip wins over setting a picture. With neither option the clip stays as it
        // was.
        if (options & ExitLayerScene::kPreparesClip)
            prepareClip();
        else if (options & ExitLayerScene::kSetsPicture)
            dropClip();
    }

    void prepareClip() {
        // Written directly and not through occupy(), so renewing a clip that is already there
        // doesn't mark the column as begun again.
        slots_[kClipColumn] = {CMD_PREPARECLIP};
        active_ |= Line::columnBit(kClipColumn);
    }
    void releaseClip() { vacate(kClipColumn); }
    /// The clip is gone before this row shows.
    void dropClip() {
        releaseClip();
        // Takes back the bit that mark() set from the slot; vacating alone would change only the
        // rows below.
        active_ &= ~Line::columnBit(kClipColumn);
    }

    bool startOnClip(const Line& line) {
        // The clip effect and the handheld camera exclude each other, and neither may start twice.
        if (isOpen(CMD_ENTERCLIP) || isOpen(CMD_ENTERHANDYCAM))
            return false;
        // A line without a slot passes even with no clip prepared. One with a slot needs the clip,
        // or nothing is recorded.
        return !hasSlot(line) || (isSet(kClipColumn) && open(line, line.type));
    }

    bool moveCamera(const Line& line) {
        // An asynchronous move stays open for the lines below, while a synchronous one is over and
        // closes any move still running. Both are in order, so neither result is used.
        isAsynchronous(line) ? open(line, line.type) : close(line.type);
        return true;
    }

    bool isSet(int column) const { return slots_[column].effect != kNothing; }
    bool occupy(int column, Slot slot) {
        // Must look at the slot before it is overwritten. Whatever other effect held the column is
        // no longer open afterwards.
        again_ |= isSet(column) ? Line::columnBit(column) : 0;
        active_ |= Line::columnBit(column);
        slots_[column] = slot;
        return true;
    }
    // Returns whether there was something to end. For column 0 that is always false, which close()
    // relies on.
    bool vacate(int column) { return std::exchange(slots_[column], {}).effect != kNothing; }
    void vacateIf(bool condition, int column) {
        if (condition)
            vacate(column);
    }

    /// The highest slot that holds the effect, or 0.
    int slotOf(CommandType effect, int key) const {
        // Searching from the top means that a close with kAnyKey ends the effect in the highest
        // column first.
        for (int column = kLastEffectSlot; column >= kFirstEffectSlot; --column) {
            if (slots_[column].effect == effect && (key == kAnyKey || slots_[column].key == key))
                return column;
        }
        return 0;
    }
    // Commands that take a slot carry its column number in `flags`.
    static bool hasSlot(const Line& line) { return line.flags >= kFirstEffectSlot && line.flags <= kLastEffectSlot; }
    bool isOpen(CommandType effect, int key = kAnyKey) const { return slotOf(effect, key) != 0; }
    bool open(const Line& line, CommandType effect, int key = 0) {
        // A line without a valid slot is in order but leaves no trace, so later commands that look
        // for its effect won't find it open.
        return !hasSlot(line) || occupy(static_cast<int>(line.flags), {effect, key});
    }
    bool start(const Line& line, CommandType effect, int key) {
        // The same effect may be open several times under different keys, such as fades of objects
        // 1 and 2.
        return !isOpen(effect, key) && open(line, effect, key);
    }
    // When nothing matches, slotOf() gives 0, and vacating that empty slot reports false.
    bool close(CommandType effect, int key = kAnyKey) { return vacate(slotOf(effect, key)); }

    std::array<Slot, Line::kStateColumnCount + 1> slots_{};  // by column; 0 stays empty
    bool blockOpened_ = false;
    bool inOddBlock_ = false;
    // These two describe the current row and are reset by mark(); the members above carry over to
    // the next row.
    unsigned active_ = 0;
    unsigned again_ = 0;
};

}  // namespace

void rebuildRowStates(std::span<UxQuilletEditData> lines) {
    // The walk starts with nothing open, so the span must begin at the scene's first line. A later
    // start would report the ends of earlier effects as errors.
    RowWalk walk;
    for (Line& line : lines)
        walk.mark(line);
}
