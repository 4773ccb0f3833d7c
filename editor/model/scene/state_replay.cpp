// What each command does to the state of a scene.
#include <algorithm>

#include "editor/model/commands/camera/clip.h"
#include "editor/model/commands/character/drawing.h"
#include "editor/model/commands/character/exit.h"
#include "editor/model/commands/character/move.h"
#include "editor/model/commands/effect/evaporation.h"
#include "editor/model/commands/effect/fire.h"
#include "editor/model/commands/effect/particle.h"
#include "editor/model/commands/layer/billboard.h"
#include "editor/model/commands/layer/blink.h"
#include "editor/model/commands/layer/composition.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/layer/fade_out.h"
#include "editor/model/commands/layer/layer_scene.h"
#include "editor/model/commands/layer/snapshot.h"
#include "editor/model/commands/media/animation.h"
#include "editor/model/commands/media/sound.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/line_state.h"
#include "lib/core/text/fields.h"
#include "lib/media/image/image_info.h"

namespace {

using Line = UxQuilletEditData;

// A fade-out ends the animation objects 0 to 4 at most; later ones keep their layers. The table
// must have at least this many objects, since `span::first` does not check.
constexpr std::size_t kAnimationsEndedByFadeOut = 5;

FCString decimal(int number) {
    return FCString().appendInt(number);
}

/// Null for a number outside the table.
std::vector<int>* layersOf(std::span<std::vector<int>> objects, int objectId) {
    return objectId >= 0 && objectId < std::ssize(objects) ? &objects[objectId] : nullptr;
}

// Takes the layers over unfiltered. Negative ones may be among them, and `removeLayers` passes
// over those later.
template <class Rows>
std::vector<int> layersOfRows(const Rows& rows) {
    std::vector<int> layers;
    for (const auto& row : rows)
        layers.push_back(row.layer);
    return layers;
}

void stopIf(bool condition, int& sound) {
    if (condition)
        sound = LineState::kSilent;
}

}  // namespace

// Lines must come in scene order, because many commands build on the state before them. Outside
// `Scope::Everything` the sound and character commands are skipped, though screen commands still
// touch those parts, so sounds, characters and faces are then incomplete.
void StateReplay::apply(const Line& line) {
    if (line.suppressed())
        return;
    // A block without a number follows the one before: after block 4, a parameter of -1 gives 5.
    // Adding `1u` makes the sum unsigned, so that the largest number wraps instead of overflowing
    // a signed integer.
    if (line.type == CMD_BLOCK)
        state_.blockId = line.param >= 0 ? line.param : static_cast<int>(state_.blockId + 1u);
    if (scope_ == Scope::Everything) {
        applyToSound(line);
        applyToCharacters(line);
    }
    applyToScreen(line);
    applyToLayers(line);
    applyToEffects(line);
}

// The size of a whole picture is looked up only here, when someone asks for the state. A replay
// can so pass over many pictures without opening their files, but each call reads the current one
// again.
LineState StateReplay::state() const {
    LineState state = state_;
    if (clipPicture_) {
        UxImageInfo picture;
        picture.read(project_.paths().getCgPath(*clipPicture_).c_str());
        state.clip = {0, 0, picture.width, picture.height};
    }
    return state;
}

void StateReplay::applyToSound(const Line& line) {
    switch (line.type) {
        case CMD_PLAYMUSIC: state_.music = PlayMusic::read(line).id; break;
        case CMD_PLAYLOOP: state_.loopSound = PlayLoopSound::read(line).id; break;
        case CMD_PLAYENV: state_.ambientSound = PlayAmbientSound::read(line).id; break;
        case CMD_PLAYENVVOICE: state_.ambientVoice = PlayAmbientVoice::read(line).id; break;
        case CMD_STOPMUSIC: state_.music = LineState::kSilent; break;
        case CMD_STOPLOOP: state_.loopSound = LineState::kSilent; break;
        case CMD_STOPENV: state_.ambientSound = LineState::kSilent; break;
        case CMD_STOPENVVOICE: state_.ambientVoice = LineState::kSilent; break;
        case CMD_PLAYSE:
        case CMD_STOPSE:
            // The parameter is the index into `soundEffect`; a number outside the table is
            // ignored.
            if (line.param >= 0 && line.param < std::ssize(state_.soundEffect)) {
                state_.soundEffect[line.param] =
                    line.type == CMD_PLAYSE ? PlaySoundEffect::read(line).sound.toInt() : LineState::kSilent;
            }
            break;
        default: break;
    }
}

void StateReplay::applyToScreen(const Line& line) {
    switch (line.type) {
        case CMD_CLIP:
        case CMD_ENTERCLIP: moveClip(Clip::read(line).area); break;
        case CMD_LEAVECLIP:
            // Without a positive width the command leaves the clip where it is.
            if (const StoredArea area = LeaveClip::read(line).area; area.width > 0)
                moveClip(area);
            break;
        case CMD_DRAW: draw(line); break;
        case CMD_DRAWZOOM: drawZoom(line); break;
        case CMD_FADEOUTEVENT: fadeOut(line); break;
        case CMD_FACEUP: enterLayerScene(line); break;
        case CMD_EXITFACEUP: exitLayerScene(line); break;
        default: break;
    }
}

// Forgetting the picture belongs to setting the area: while `clipPicture_` is set, `state()` puts
// the picture's size in place of `state_.clip`.
void StateReplay::setClip(const FCRect& clip) {
    state_.clip = clip;
    clipPicture_.reset();
}

// Parts that are not given come from the current clip. With a clip of 800 by 600 at (100, 50), an
// area that gives just x = 200 becomes 800 by 600 at (200, 50).
void StateReplay::moveClip(StoredArea area) {
    area.x = area.x == kNotGiven ? state_.clip.left : area.x;
    area.y = area.y == kNotGiven ? state_.clip.top : area.y;
    if (area.width == kNotGiven || area.height == kNotGiven) {
        // The size has to come from `state()`, since `state_.clip` is empty while a whole picture
        // is shown. It is asked for only when needed, because that may read the picture's file.
        const FCSize size = state().clip.size();
        area.width = area.width == kNotGiven ? size.cx : area.width;
        area.height = area.height == kNotGiven ? size.cy : area.height;
    }
    setClip(area.rect());
}

void StateReplay::showWholeScreen() {
    setClip({0, 0, project_.settings().viewWidth, project_.settings().viewHeight});
}

// The number is set after `setClip`, which would otherwise reset it. The empty area gives
// `moveClip` the corner (0, 0).
void StateReplay::showWholePicture(int cg) {
    setClip({});
    clipPicture_ = cg;
}

void StateReplay::draw(const Line& line) {
    const DrawPicture picture = DrawPicture::read(line);
    stopIf(picture.cleanUp & DrawPicture::kMusic, state_.music);
    stopIf(picture.cleanUp & DrawPicture::kAmbientSound, state_.ambientSound);
    stopIf(picture.cleanUp & DrawPicture::kLoopSound, state_.loopSound);
    // With `byRegister` the line's `cg` is not used, and the background is marked as another one.
    // `kCurrentScreen` keeps the background that is there.
    if (picture.byRegister)
        state_.background = LineState::kOtherBackground;
    else if (picture.cg != DrawPicture::kCurrentScreen)
        state_.background = picture.cg;

    // A given source area comes first, then the whole of a picture numbered from `kFirstPictureCg`
    // on. A picture by register or with a lower number gets the size of the view.
    if (picture.source.width > 0)
        setClip(picture.source.rect());
    else if (!picture.byRegister && picture.cg >= kFirstPictureCg)
        showWholePicture(picture.cg);
    else
        showWholeScreen();
}

void StateReplay::drawZoom(const Line& line) {
    const DrawZoom zoom = DrawZoom::read(line);
    state_.background = zoom.cg;
    // The starting point for every zoom. It stays in force for a line with a shorter layout, for a
    // zoom that shows no picture, and for a last area without a positive width.
    showWholeScreen();
    if (line.param < DrawZoom::kFullLayout || !zoom.showsPicture())
        return;
    if (zoom.options & DrawZoom::kPreparesClip)
        showWholePicture(zoom.cg);
    else if (zoom.lastArea.width > 0)
        setClip(zoom.lastArea.rect());
}

void StateReplay::fadeOut(const Line& line) {
    const FadeOutReach reach = FadeOutReach::read(line);
    // Empties each object's list while removing its layers. If the list stayed, a later leave
    // command for that object could erase a billboard that has since been put on the same layer.
    const auto endAll = [this](std::span<std::vector<int>> objects) {
        for (std::vector<int>& layers : objects)
            removeLayers(std::exchange(layers, {}));
    };
    showWholeScreen();
    state_.background = 0;
    if (reach.endedEffects & FadeOutScene::kEvaporation)
        endAll(evaporationLayers_);
    // The oldest form of the command ends no animations, whatever its effect bits say.
    if (!reach.isOldest && (reach.endedEffects & FadeOutScene::kAnimation))
        endAll(std::span(dltLayers_).first(kAnimationsEndedByFadeOut));
    // Layers are stored under their number as text, hence the conversion. The effects ended above
    // lose their layers even where `removesLayer` would spare them.
    std::erase_if(state_.billboards, [&](const auto& entry) { return reach.removesLayer(entry.first.toInt()); });
    if (reach.cleanUp & FadeOutScene::kCharacters)
        state_.characters.clear();
    if (reach.cleanUp & FadeOutScene::kDrawnCharacters)
        state_.faces.clear();
}

void StateReplay::enterLayerScene(const Line& line) {
    const EnterLayerScene scene = EnterLayerScene::read(line);
    if (scene.leavesCover())
        putMadeLayer(scene.coverLayer, " FACEUP-COVER");
    if (scene.options & EnterLayerScene::kHasEventLayer)
        putMadeLayer(scene.eventLayer, " FACEUP-BG");
    // Has to come before the poses, or it would also clear the characters that this command brings
    // in.
    if (scene.options & EnterLayerScene::kAllLeaveFirst)
        state_.characters.clear();
    if (scene.options & EnterLayerScene::kHasPoses) {
        for (const CharacterPose& pose : scene.poses)
            putOrRemoveCharacter(pose);
    }
}

void StateReplay::exitLayerScene(const Line& line) {
    using enum ExitLayerScene::Option;
    const ExitLayerScene scene = ExitLayerScene::read(line);
    if (scene.leavesCover())
        putMadeLayer(scene.coverLayer, " FACEUP-COVER");
    if (scene.options & kDestroysEventLayer)
        state_.billboards.erase(scene.eventLayer);
    stopIf(scene.options & kStopsMusic, state_.music);
    stopIf(scene.options & kStopsAmbientSound, state_.ambientSound);
    stopIf(scene.options & kStopsLoopSound, state_.loopSound);
    stopIf(scene.options & kStopsAmbientVoice, state_.ambientVoice);
    // Without an area of its own the command leaves an empty clip, and a whole picture shown
    // before no longer counts.
    setClip(scene.options & kHasArea ? scene.area.rect() : FCRect());
    if (scene.options & kSetsPicture)
        state_.background = scene.cg;

    // `kDiscardFaces` reaches all faces only together with `kAllLeaveFirst`. Otherwise it works
    // below, on the characters that the poses name.
    if (scene.options & kAllLeaveFirst) {
        state_.characters.clear();
        if (scene.options & kDiscardFaces)
            state_.faces.clear();
    }
    if (!(scene.options & kHasPoses))
        return;
    for (const CharacterPose& pose : scene.poses) {
        putOrRemoveCharacter(pose);
        // Applies to each character named, whether its pose makes it leave or stay.
        if (scene.options & kDiscardFaces)
            removeFacesOfCharacter(pose.characterId);
    }
}

void StateReplay::applyToCharacters(const Line& line) {
    switch (line.type) {
        case CMD_C_ENTER: {
            const EnterCharacter entrance = EnterCharacter::read(line);
            // Removed before the new pose is put. If a character replaces itself, it thus starts
            // from the standard position instead of inheriting the place of its old entry.
            removeCharacterEntry(entrance.replacedCharacter);
            putCharacterEntry(entrance.pose);
            break;
        }
        case CMD_C_MOVE:
            // A move by coordinates does not touch the entry, whose position is a position code.
            if (const MoveCharacter move = MoveCharacter::read(line); !move.byCoordinates)
                moveCharacterEntry(move.characterId, move.position);
            break;
        // Preparing a move already counts as the move, so the entry changes before any execute
        // command is reached.
        case CMD_PREPAREMOVECHARACTERS: {
            const CharacterMove move = CharacterMove::read(line);
            moveCharacterEntry(move.characterId, move.position);
            break;
        }
        case CMD_EXECMOVECHARACTERS:
            for (const CharacterMove& move : MoveCharacters::read(line).moves)
                moveCharacterEntry(move.characterId, move.position);
            break;
        case CMD_C_LEAVE: {
            const LeaveCharacter exit = LeaveCharacter::read(line);
            removeCharacterEntry(exit.characterId);
            if (exit.options & LeaveCharacter::kDiscardFaces)
                removeFacesOfCharacter(exit.characterId);
            break;
        }
        case CMD_ENTERCHARACTERS: enterCharacters(line); break;
        case CMD_LEAVECHARACTERS: leaveCharacters(line); break;
        case CMD_DRAWCHARACTER: putFace(line); break;
        case CMD_CLEARCHARACTER: state_.faces.erase(ClearCharacter::read(line).objectId); break;
        default: break;
    }
}

// Puts a character on stage or renews its entry. An id without a definition changes nothing.
// Renewal goes through removal and appending, so the character touched last stands at the end of
// the list.
void StateReplay::putCharacterEntry(const CharacterPose& pose) {
    CharacterTable& characters = project_.definitions().characters;
    const UxQuilletCharacterData* definition = characters.findCharacterById(pose.characterId);
    if (!definition)
        return;
    StandingCharacter entry{pose.characterId,     pose.body,   pose.face, pose.position, pose.correction,
                            definition->viewName, "(標準位置)"};
    const auto previous = std::ranges::find(state_.characters, entry.id, &StandingCharacter::id);
    // A character already present keeps its place and correction; the pose's own correction is
    // used only for a new entry.
    if (previous != state_.characters.end()) {
        entry.position = previous->position;
        entry.correction = previous->correction;
        // The mark for an inherited place is added once: "(標準位置)" becomes "自動(標準位置)", which no
        // longer begins with a bracket and so stays as it is next time.
        entry.positionText = (previous->positionText.startsWith("(") ? "自動" : "") + previous->positionText;
        // Must follow the copies above, since erasing ends the life of what `previous` points to.
        state_.characters.erase(previous);
    }
    // A given position wins over the inherited one and replaces its text, so the mark for an
    // inherited place goes too.
    if (pose.position != kNotGiven) {
        entry.position = pose.position;
        entry.positionText = "(" + characters.positionCodeText(pose.position) + ")";
    }
    state_.characters.push_back(std::move(entry));
}

void StateReplay::putOrRemoveCharacter(const CharacterPose& pose) {
    // Tested first, because this body value is a request to leave and must not be stored as a
    // body.
    if (pose.body == CharacterPose::kLeaves)
        removeCharacterEntry(pose.characterId);
    else if (pose.characterId >= 0)
        putCharacterEntry(pose);
}

// Does nothing for a character that is not on stage. The others are put anew with their present
// body and face, where values below -1 become -1. If `position` is `kNotGiven`,
// `putCharacterEntry` keeps the old place and marks it as inherited.
void StateReplay::moveCharacterEntry(int id, int position) {
    const auto entry = std::ranges::find(state_.characters, id, &StandingCharacter::id);
    if (entry != state_.characters.end())
        putCharacterEntry({id, std::max(entry->body, -1), std::max(entry->face, -1), position});
}

void StateReplay::removeCharacterEntry(int id) {
    // This id empties the whole list; any other removes just the entry that carries it, if there
    // is one.
    constexpr int kEveryone = -2;
    std::erase_if(state_.characters,
                  [id](const StandingCharacter& entry) { return id == kEveryone || entry.id == id; });
}

void StateReplay::enterCharacters(const Line& line) {
    const EnterCharacters entrance = EnterCharacters::read(line);
    if (entrance.options & EnterCharacters::kAllLeaveFirst)
        state_.characters.clear();
    for (const CharacterPose& pose : entrance.poses) {
        // Unused places among the poses are passed over, so the list may have gaps.
        if (pose.characterId != CharacterPose::kUnused)
            putCharacterEntry(pose);
    }
}

void StateReplay::leaveCharacters(const Line& line) {
    const LeaveCharacters exit = LeaveCharacters::read(line);
    // In a line of version 0 the option is not heeded, and only the listed ids leave. Faces are
    // cleared only when all characters leave; removing single ids keeps them.
    if (line.version() >= 1 && (exit.options & LeaveCharacters::kAllCharacters)) {
        state_.characters.clear();
        state_.faces.clear();
    }
    for (const int id : exit.characterIds)
        removeCharacterEntry(id);
}

void StateReplay::putFace(const Line& line) {
    const DrawCharacter face = DrawCharacter::read(line);
    // A character without a definition gets this placeholder name and no layout fields.
    DrawnFace drawn{face.characterId, "■未登録■"};
    if (const UxQuilletCharacterData* definition =
            project_.definitions().characters.findCharacterById(face.characterId)) {
        drawn.name = definition->viewName;
        drawn.layoutFields = joinFields(",", face.objectId, face.characterId, face.body, face.face, face.position,
                                        face.point.x, face.point.y, face.point.x, face.point.y);
        // Makes room for the insertion below, which never overwrites. Redrawing object 2 with a
        // position replaces its face; redrawing it without one, or with an undefined character,
        // keeps the face already there.
        if (face.position != kNotGiven)
            state_.faces.erase(face.objectId);
    }
    state_.faces.try_emplace(face.objectId, std::move(drawn));
}

// Faces of a character without a definition are left in place, even if their id matches.
void StateReplay::removeFacesOfCharacter(int id) {
    if (project_.definitions().characters.findCharacterById(id))
        std::erase_if(state_.faces, [id](const auto& entry) { return entry.second.characterId == id; });
}

void StateReplay::applyToLayers(const Line& line) {
    switch (line.type) {
        case CMD_BILLBOARD: putBillboard(Billboard::read(line).layer, line.text2); break;
        case CMD_REMOVEBILLBOARD: state_.billboards.erase(RemoveBillboard::read(line).layer); break;
        case CMD_STILL:
            for (const FCString& layer : Still::read(line).layers)
                state_.billboards.erase(layer);
            break;
        // The same command also changes the characters in `applyToCharacters`; here it only takes
        // away its snapshot layer. The temporary array lives until the call is over, so the span
        // stays valid.
        case CMD_ENTERCHARACTERS: removeLayers(std::array{EnterCharacters::read(line).snapshotLayer}); break;
        case CMD_ZOOMSNAP: putMadeLayer(ZoomSnapshot::read(line).layer, " ZOOMSNAP"); break;
        case CMD_ENTERBLINK: {
            const EnterBlink blink = EnterBlink::read(line);
            // There are two slots: object 0 uses the first, every other number the second. The
            // layers are only remembered for the leave command, without entries in `billboards`.
            blinkLayers_[blink.objectId != 0] = layersOfRows(blink.rows);
            break;
        }
        case CMD_LEAVEBLINK:
            // When the layers are not destroyed, the list is kept too, so a later leave command
            // can still remove them.
            if (const LeaveBlink end = LeaveBlink::read(line); end.destroysLayers)
                removeLayers(std::exchange(blinkLayers_[end.objectId != 0], {}));
            break;
        default: break;
    }
}

// Replaces whatever the layer held. On layer 12, the name "a,b" is stored as "a b", and an empty
// name as "LID:12".
void StateReplay::putBillboard(const FCString& layer, FCString name) {
    name.replace(",", " ");
    state_.billboards[layer] = name.empty() ? "LID:" + layer : name;
}

// Names a layer that a command made by itself after its number and origin: layer 7 from a zoomed
// snapshot reads "LID:7 ZOOMSNAP".
void StateReplay::putMadeLayer(const FCString& layer, TextView origin) {
    putBillboard(layer, "LID:" + layer + FCString(origin));
}

// Negative numbers stand for no layer and are skipped. A layer without an entry is no error, as
// erasing an absent key does nothing.
void StateReplay::removeLayers(std::span<const int> layers) {
    for (const int layer : layers) {
        if (layer >= 0)
            state_.billboards.erase(decimal(layer));
    }
}

void StateReplay::applyToEffects(const Line& line) {
    // Ignores object numbers outside the table. If the layers are to stay, the object's list stays
    // as well; otherwise both go together.
    const auto end = [this](std::span<std::vector<int>> objects, int objectId, bool destroysLayers) {
        if (std::vector<int>* layers = layersOf(objects, objectId); layers && destroysLayers)
            removeLayers(std::exchange(*layers, {}));
    };
    switch (line.type) {
        case CMD_INITANIMATION:
            // With a negative layer the animation is not recorded, and the object keeps its
            // earlier list.
            if (const InitAnimation animation = InitAnimation::read(line); animation.layer >= 0)
                putAnimation(animation.objectId, animation.layer, decimal(animation.dltId));
            break;
        case CMD_ENTERANIMATION:
        case CMD_VIEWANIMATION: playAnimation(line); break;
        case CMD_LEAVEANIMATION: {
            const LeaveAnimation exit = LeaveAnimation::read(line);
            // A negative fade time leaves the layer and the object's list in place.
            end(dltLayers_, exit.objectId, exit.fadeTime >= 0);
            break;
        }
        case CMD_INITFIRE:
            // The flames' layers are only noted for the exit command. They get no entry in
            // `billboards` here.
            if (const InitFire fire = InitFire::read(line);
                std::vector<int>* layers = layersOf(fireLayers_, fire.objectId))
                *layers = layersOfRows(fire.flames);
            break;
        case CMD_EXITFIRE:
            // `layersOf` serves as the range check for the index used in the removal.
            if (const ParticleCommand exit = ParticleCommand::read(line);
                exit.fadeTime >= 0 && layersOf(fireLayers_, exit.objectId))
                removeLayers(fireLayers_[exit.objectId]);
            break;
        case CMD_PREPAREEVAPORATION: prepareEvaporation(line); break;
        case CMD_EXITEVAPORATION: {
            const ParticleCommand exit = ParticleCommand::read(line);
            end(evaporationLayers_, exit.objectId, exit.destroysLayers);
            break;
        }
        default: break;
    }
}

// An object holds one animation layer at a time, so its list is replaced; the entry of an earlier
// layer stays in `billboards`. For an object outside the table, not even the new layer is entered.
void StateReplay::putAnimation(int objectId, int layer, const FCString& source) {
    if (std::vector<int>* layers = layersOf(dltLayers_, objectId)) {
        *layers = {layer};
        putMadeLayer(decimal(layer), " dltId:" + source);
    }
}

void StateReplay::playAnimation(const Line& line) {
    const PlayAnimation animation = PlayAnimation::read(line);
    if (!animation.playsOnLayer())
        return;
    // The layer remains after an enter command or with a negative erase time. A view command with
    // an erase time of 0 or more leaves nothing behind, so its target layer is removed instead of
    // being entered.
    if (line.type == CMD_ENTERANIMATION || animation.eraseTime < 0) {
        putAnimation(animation.objectId, animation.target, animation.source);
    } else if (std::vector<int>* layers = layersOf(dltLayers_, animation.objectId)) {
        layers->clear();
        removeLayers({&animation.target, 1});
    }
}

void StateReplay::prepareEvaporation(const Line& line) {
    const PrepareEvaporation evaporation = PrepareEvaporation::read(line);
    std::vector<int>* layers = layersOf(evaporationLayers_, evaporation.objectId);
    if (!layers)
        return;
    // Starts the list afresh, so a later exit removes only the layers of this preparation. Entries
    // from an earlier one are not erased here.
    layers->clear();
    for (const PrepareEvaporation::Item& item : evaporation.items) {
        if (item.id < 0)
            continue;
        layers->push_back(item.layer);
        // All items of one object share the origin: layer 20 of object 3 reads "LID:20 evapoID:3".
        putMadeLayer(decimal(item.layer), " evapoID:" + decimal(evaporation.objectId));
    }
}
