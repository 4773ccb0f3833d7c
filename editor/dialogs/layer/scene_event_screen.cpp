/*
 * Shows, reads back and sends out the event screen's part of a scene line. The checked source kind
 * steers most of it: whether the source field is enabled, what its button picks, which dropped
 * file it takes and what picture lies under the area in the position tool. show() spreads a stored
 * line over the items, and collect() gathers them again once the refusals have passed. The two
 * rectangles go to the tool under separate request ids, so that each comes back into its own
 * edits.
 */
#include "editor/dialogs/layer/scene_event_screen.h"

#include "editor/model/project/project.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_pictures.h"
#include "lib/core/files/path_name.h"

namespace {

using Scene = EnterLayerScene;

// Source and Transition take their ids from the class, because the dialog names the same two items
// when it passes on a drop.
enum Item {
    HasEvent = 1079,
    Layer = 1479,
    PickLayer = 1648,
    HasSourceArea = 1087,
    TakeSourceArea = 1438,
    SendSourceArea = 1671,
    Opacity = 1293,
    HasShowTime = 1091,
    ShowTime = 1275,
    SourceGroup = 1731,
    Source = SceneEventScreen::kSourceItem,
    PickSource = 1649,
    HasArea = 1092,
    TakeArea = 1439,
    SendArea = 1672,
    KeepsAspect = 1100,
    Stretches = 1600,
    Tiles = 1601,
    HasTransition = 1101,
    Transition = SceneEventScreen::kTransitionItem,
    PickTransition = 1650,
    UnusedAlpha = 1597,
    FlipsHorizontally = 1089,
    FlipsVertically = 1090,
    Monotone = 1088,
    Colour = 1277,
    PickColour = 1651,
};

constexpr RectItems kSourceArea{1237, 1254, 1230, 1191};
constexpr RectItems kArea{1747, 1759, 1741, 1699};

// The number of a kind is what the source bits of a line store and what indexes kKinds, so
// changing the order would change the meaning of stored lines.
enum Kind { Cg, OtherLayer, PreparedClip, File };
// One entry for each Kind, in the same order. A kind whose last text is empty counts as needing no
// source, so collect() accepts it with an empty field.
constexpr SourceKind kKinds[] = {
    {1588, "CGIDから作成", "CGID", "イベントレイヤー作成用のCGIDが指定されていません。"},
    {1589, "他のレイヤーから作成", "ソースレイヤーID", "イベントレイヤー作成元のレイヤーIDが指定されていません。"},
    {1590, "clip準備領域から作成", "指定するものはありません", ""},
    {1591, "ファイル名から作成", "ＣＧファイル名", "イベントレイヤー作成用のCGファイル名が指定されていません。"},
};

/// Shown, but not yet used by the engine.
constexpr int kUnusedAlphas[] = {UnusedAlpha, 1598, 1599};

// The place of a blur radio, 0 for none up to 3 for 9x9, is the number kept in the blur bits.
constexpr PictureLookItems kLook{
    {1592, 1593, 1594, 1595}, FlipsHorizontally, FlipsVertically, Monotone, Colour, PickColour};
constexpr PictureLookBits kLookBits{Scene::kEventBlurBits, Scene::kEventFlipHorizontally, Scene::kEventFlipVertically,
                                    Scene::kEventMonotone};

constexpr SceneTransitionItems kTransition{Opacity, HasShowTime,   ShowTime,   Stretches,
                                           Tiles,   HasTransition, Transition, PickTransition};

}  // namespace

// The aspect lock is tied to the width and height of kArea only; the source area is never bound to
// the view's shape.
SceneEventScreen::SceneEventScreen(CommandDialogBase& dialog)
    : dialog_(dialog),
      source_(dialog, {Source, PickSource}),
      kind_(dialog, kKinds, SourceGroup),
      transition_(dialog, kTransition),
      look_(dialog, kLook, kLookBits),
      aspect_(dialog, KeepsAspect, kArea.width, kArea.height) {}

bool SceneEventScreen::isOn() const {
    return dialog_.isChecked(HasEvent);
}

Layout SceneEventScreen::layout() {
    // With a CG id the button keeps the field's own choice; with the other kinds it runs
    // pickSource().
    source_.setOtherChoice([this] { return kind() != Cg; }, [this] { pickSource(); });
    return group("イベントレイヤー", checkBox(HasEvent, "レイヤー上にイベント画面を作成する"),
                 form("LID (式可)", sceneLayerField(dialog_, Layer, PickLayer).enabledBy(HasEvent)),
                 checkBox(HasSourceArea, "レイヤー作成領域指定 (式可)"), sourceAreaRow(), transition_.timeRow(),
                 kind_.layout().on([this] { kind_.retitle(); }),
                 group(SourceGroup, "CGID", source_.field().enabledIf([this] { return kind() != PreparedClip; })),
                 checkBox(HasArea, "ソース領域指定 sx,sy,sw,sh (式可)"), areaRow(), transition_.layout(),
                 sceneAlphaGroup("α指定(未実装)", kUnusedAlphas).disabled(), look_.layout());
}

// No aspect lock is passed here, so a rectangle from the tool goes into the edits as it came.
Layout SceneEventScreen::sourceAreaRow() {
    return toolArea(dialog_, kSourceArea,
                    {.take = TakeSourceArea, .send = SendSourceArea, .requestId = EventSourceAreaRequest},
                    [this] { sendSourceArea(); })
        .indent()
        .enabledBy(HasSourceArea);
}

Layout SceneEventScreen::areaRow() {
    return row(toolArea(
                   dialog_, kArea, {.take = TakeArea, .send = SendArea, .requestId = EventAreaRequest},
                   [this] { sendArea(); }, &aspect_),
               checkBox(KeepsAspect, "ビューの縦横比を適用"))
        .indent()
        .enabledBy(HasArea);
}

// The group is disabled and collect() does not read it, so this choice is never stored.
void SceneEventScreen::showUnused() {
    dialog_.check(UnusedAlpha);
}

void SceneEventScreen::show(const Scene& command) {
    // Filling the width, the height and the check box would otherwise wake the aspect lock, which
    // could change a stored rectangle merely by showing it.
    aspect_.quietly([&] {
        const unsigned options = command.options;
        dialog_.check(HasEvent);
        dialog_.setText(Layer, command.eventLayer);
        kind_.show(sceneSourceKind(options, Scene::kEventSourceBits));
        dialog_.setText(Source, command.eventSource);
        // This area has no option bit of its own: being unset is what marks it as not given. The
        // event area below goes by kHasEventArea instead.
        if (!command.eventSourceArea.isUnset()) {
            dialog_.check(HasSourceArea);
            showTypedArea(dialog_, kSourceArea, command.eventSourceArea);
        }
        transition_.show(command);
        look_.show(options, command.eventMonotoneColour);
        dialog_.check(KeepsAspect, options & Scene::kEventKeepsAspect);
        if (options & Scene::kHasEventArea) {
            dialog_.check(HasArea);
            showTypedArea(dialog_, kArea, command.eventArea);
        }
    });
}

// A prepared clip has nothing to pick, so the button does nothing for it.
void SceneEventScreen::pickSource() {
    if (kind() == OtherLayer)
        pickLayerToItem(dialog_, Source, &dialog_.view());
    else if (kind() == File)
        chooseGameFileToItem(dialog_, Source, kCgFileChoice);
}

bool SceneEventScreen::takeDrop(const DroppedFiles& drop, int target) {
    // A layer id or a prepared clip takes neither a number nor a name, so a drop is then turned
    // down.
    if (target == Source)
        return takeDroppedSource(dialog_, drop, Source, kind() == Cg, kind() == File);
    return target == Transition && transition_.isOn() && dropFileNameToItems(dialog_, drop, {Transition}) != 0;
}

void SceneEventScreen::sendSourceArea() {
    // No picture is handed over; the flag asks the tool to grab the screen instead.
    sendScenePicture(dialog_, EventSourceAreaRequest,
                     withViewSize(kSourceArea.read(dialog_), dialog_.project().settings()), {},
                     position_tool::GrabScreen);
}

void SceneEventScreen::sendArea() {
    const unsigned lock = dialog_.isChecked(KeepsAspect) ? position_tool::LockAspect : 0u;
    FCString picture;
    switch (kind()) {
        case Cg:
            // An id of 12 skips the lookup and opens the tool without a picture. From 256 on the
            // id must lead to an existing file, or the hint ends the request.
            if (dialog_.textInt(Source) >= kFirstNamedCg && (picture = scenePictureOfCg(dialog_, Source)).empty())
                return dialog_.hint("指定されたCGIDのファイルが見つかりません");
            break;
        // This kind and the next start the tool through calls of their own and return before the
        // shared one at the end.
        case OtherLayer: return sendLayerSource();
        case PreparedClip: ruzedWithLastDrawnCg(dialog_, kArea, {EventAreaRequest, {}, lock}); return;
        case File:
            picture = dialog_.project().paths().toGamePath(dialog_.text(Source));
            if (!isFile(picture))
                return dialog_.hint(concatenate("指定されたＣＧファイル\n", picture, "\nが見つかりません"));
            break;
    }
    sendScenePicture(dialog_, EventAreaRequest, withViewSize(kArea.read(dialog_), dialog_.project().settings()),
                     picture, lock);
}

void SceneEventScreen::sendLayerSource() {
    // The search gets the scene's lines and the index of this one, to find the command that makes
    // the layer.
    const int layer = dialog_.textInt(Source);
    if (characterLayerImage(dialog_.project(), dialog_.sceneLines(), layer, dialog_.lineIndex()).source ==
        LayerImage::Source::None)
        return dialog_.hint("指定されたLIDを作成するコマンドが見つかりません");
    sendLayerToRuzed(dialog_, kArea, layer, EventAreaRequest);
}

// Every refusal comes before the first write, so a refused command is left as it was.
Refusal SceneEventScreen::collect(Scene& command) const {
    if (!dialog_.hasText(Layer))
        return {"イベント画面を作成するレイヤーIDが指定されていません。", Layer};
    const int kind = this->kind();
    if (kind_.needsSource() && !dialog_.hasText(Source))
        return {kind_.missing(), Source};
    if (Refusal refusal = look_.refusal())
        return refusal;
    if (Refusal refusal = transition_.refusal())
        return refusal;
    unsigned& options = command.options;
    // Bits are only added here, beside those of the scene's other parts, so the command must
    // arrive with its event bits clear.
    options |= Scene::kHasEventLayer | sceneSourceBits(kind, Scene::kEventSourceBits);
    command.eventLayer = dialog_.text(Layer);
    if (dialog_.isChecked(HasSourceArea))
        command.eventSourceArea = readTypedArea(dialog_, kSourceArea);
    transition_.collect(command);
    // A file is stored relative to the game's folder, an id as typed. A prepared clip leaves the
    // source as it arrived.
    if (kind == File)
        command.eventSource = dialog_.project().paths().toGameRelativePath(dialog_.text(Source));
    else if (kind != PreparedClip)
        command.eventSource = dialog_.text(Source);
    if (dialog_.isChecked(HasArea))
        command.setEventArea(readTypedArea(dialog_, kArea));
    options |=
        look_.collect(command.eventMonotoneColour) | (dialog_.isChecked(KeepsAspect) ? Scene::kEventKeepsAspect : 0u);
    return {};
}
