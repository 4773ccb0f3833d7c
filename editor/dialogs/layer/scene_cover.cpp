/*
 * Edits the cover of a layer scene, a picture laid over the screen that comes from snapshots, a
 * CG, a file or a plain colour. show spreads the command over the items and collect packs them
 * into option bits and texts; start gives a newly switched-on cover its first values. The chosen
 * kind of source steers the rest: what the source field offers, whether an area can be cut out and
 * which picture the position tool gets. collect does not test isOn, so the caller has to.
 */
#include "editor/dialogs/layer/scene_cover.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/project/project.h"
#include "editor/widgets/position_pictures.h"
#include "lib/core/files/path_name.h"

namespace {

using Scene = EnterLayerScene;

enum Item {
    HasCover = 1078,
    Layer = 1478,
    PickLayer = 1625,
    HasPosition = 1081,
    X = 1236,
    Y = 1253,
    TakePosition = 1435,
    SendPosition = 1668,
    FadeTime = 1272,
    NoErase = 1085,
    SourceGroup = 1730,
    Source = SceneCover::kSourceItem,
    PickSource = 1636,
    HasArea = 1086,
    TakeArea = 1437,
    SendArea = 1670,
    KeepsAspect = 1099,
    FlipsHorizontally = 1083,
    FlipsVertically = 1084,
    Monotone = 1082,
    Colour = 1274,
    PickColour = 1647,
};

constexpr RectItems kPosition{X, Y};
constexpr RectItems kArea{1743, 1755, 1740, 1698};

// These values index kKinds and are also what is stored in the source bits of the options. A new
// kind therefore goes at the end of both lists.
enum Kind { Snapshot, Cg, File, FilledColour };
constexpr SourceKind kKinds[] = {
    {1585, "スナップから作成", "スナップリスト (-1.s0-e0.s1.s2...形式)", ""},
    {1596, "CGIDから作成", "CGID", "cover用のCGIDが指定されていません。"},
    {1607, "ファイル名から作成", "ＣＧファイル名", "cover用のCGファイル名が指定されていません。"},
    {1611, "色から作成", "RRGGBB形式の色", "cover用のカラー指定が行われていません。"},
};

/// "ソース依存", "α256 - 0 FILL" and "α256 - FF FILL".
constexpr int kAlphas[] = {1616, 1586, 1587};

constexpr PictureLookItems kLook{
    {1612, 1613, 1614, 1615}, FlipsHorizontally, FlipsVertically, Monotone, Colour, PickColour};
constexpr PictureLookBits kLookBits{Scene::kCoverBlurBits, Scene::kCoverFlipHorizontally, Scene::kCoverFlipVertically,
                                    Scene::kCoverMonotone};

}  // namespace

SceneCover::SceneCover(CommandDialogBase& dialog)
    : dialog_(dialog),
      source_(dialog, {Source, PickSource}),
      kind_(dialog, kKinds, SourceGroup),
      look_(dialog, kLook, kLookBits),
      aspect_(dialog, KeepsAspect, kArea.width, kArea.height) {}

bool SceneCover::isOn() const {
    return dialog_.isChecked(HasCover);
}

// Only a CG or a file has an area to cut out. The area's box can stay checked after a change of
// kind, so its state alone is not enough, and collect and areaRow test both.
bool SceneCover::hasArea() const {
    return kind() == Cg || kind() == File;
}

Layout SceneCover::layout() {
    // The functions ask for the kind each time they run, so the field follows the radio buttons. A
    // CG is named in neither and is left to the usual choice of source_.
    source_.setColourMode([this] { return kind() == FilledColour; });
    source_.setOtherChoice([this] { return kind() == Snapshot || kind() == File; }, [this] { pickSource(); });
    return group(
        "COVER", checkBox(HasCover, "表示に蓋を利用する").on([this] { start(); }), layerRow(), positionRow(),
        row("コマンド終了時F/O時間", number(FadeTime).chars(6).disabledBy(NoErase), checkBox(NoErase, "消去なし")),
        kind_.layout(), group(SourceGroup, "スナップリスト(-1.s0-e0.s1...形式)", source_.field()), areaBox(), areaRow(),
        sceneAlphaGroup("α指定", kAlphas), look_.layout());
}

Layout SceneCover::layerRow() {
    return form("COVER LID (式可)", sceneLayerField(dialog_, Layer, PickLayer).enabledBy(HasCover));
}

Layout SceneCover::positionRow() {
    return row(
        checkBox(HasPosition, "COVER 位置指定 (式可)"),
        toolArea(dialog_, kPosition, {.take = TakePosition, .send = SendPosition, .requestId = CoverPositionRequest},
                 [this] { sendPosition(); })
            .enabledBy(HasPosition));
}

Layout SceneCover::areaBox() {
    return checkBox(HasArea, "ソース領域指定 sx,sy,sw,sh (式可)").enabledIf([this] { return hasArea(); });
}

Layout SceneCover::areaRow() {
    return row(toolArea(
                   dialog_, kArea, {.take = TakeArea, .send = SendArea, .requestId = CoverAreaRequest},
                   [this] { sendArea(); }, &aspect_),
               checkBox(KeepsAspect, "ビューの縦横比を維持"))
        .indent()
        .enabledIf([this] { return hasArea() && dialog_.isChecked(HasArea); });
}

void SceneCover::show(const Scene& command) {
    // All the filling happens inside aspect_.quietly, because it writes the width and height that
    // aspect_ ties together.
    aspect_.quietly([&] {
        const unsigned options = command.options;
        const int kind = sceneSourceKind(options, Scene::kCoverSourceBits);
        dialog_.check(HasCover);
        dialog_.setText(Layer, command.coverLayer);
        kind_.show(kind);
        // A snapshot cover may have no source, and shows field::kNone for it, just as start does.
        dialog_.setText(Source,
                        kind == Snapshot && command.coverSource.empty() ? FCString(field::kNone) : command.coverSource);
        if (command.hasCoverPosition()) {
            dialog_.check(HasPosition);
            dialog_.setText(X, command.coverX);
            dialog_.setText(Y, command.coverY);
        }
        dialog_.checkIndex(command.coverAlpha(), kAlphas);
        look_.show(options, command.coverMonotoneColour);
        if (options & Scene::kHasCoverArea) {
            dialog_.check(HasArea);
            showTypedArea(dialog_, kArea, command.coverArea);
        }
        dialog_.check(KeepsAspect, options & Scene::kCoverKeepsAspect);
        // kCoverStays is a marker and not a time, so it checks the box and leaves the time field
        // empty.
        if (command.coverFadeTime == Scene::kCoverStays)
            dialog_.check(NoErase);
        else
            dialog_.setInt(FadeTime, command.coverFadeTime);
    });
}

/// A cover switched on without a source starts as a new line's.
void SceneCover::start() {
    // Values entered before are kept when the cover is switched off and on again: a chosen kind
    // means that they are already there. Checking the snapshot radio below is what makes this true
    // the next time.
    if (!isOn() || kind_.chosen())
        return;
    dialog_.setText(Layer, Scene::kNewCoverLayer);
    dialog_.check(kKinds[Snapshot].radio);
    dialog_.setText(Source, field::kNone);
    dialog_.setInt(FadeTime, Scene::kNewFadeTime);
    dialog_.check(kAlphas[0]);
    dialog_.check(kLook.blurs[0]);
}

void SceneCover::pickSource() {
    if (kind() == Snapshot)
        dialog_.hint(
            "実装中です。s0-e0.s1.s2... 形式で手で記述しておいて下さい。デリミタはピリオドです。\n"
            "例（イベント画面＋600番以前のレイヤーを合成する）-1.0-600");
    else
        chooseGameFileToItem(dialog_, Source, kCgFileChoice);
}

bool SceneCover::takeDrop(const DroppedFiles& drop, int target) {
    // Refuses a drop on any other item. Only a CG or a file can be dropped, so for the other two
    // kinds both flags are false.
    return target == Source && takeDroppedSource(dialog_, drop, Source, kind() == Cg, kind() == File);
}

/// The cover's area when it has one, else the whole screen.
StoredArea SceneCover::place() const {
    return withViewSize(dialog_.isChecked(HasArea) ? kArea.read(dialog_) : StoredArea{}, dialog_.project().settings());
}

void SceneCover::sendPosition() {
    sendScenePicture(dialog_, CoverPositionRequest, place(), {}, position_tool::GrabScreen);
}

void SceneCover::sendArea() {
    const unsigned lock = dialog_.isChecked(KeepsAspect) ? position_tool::LockAspect : 0u;
    FCString picture;
    // Starts with the whole view and no picture, and the branches below replace them. The row is
    // enabled only for a CG or a file.
    StoredArea area = withViewSize({}, dialog_.project().settings());
    if (kind() == Cg) {
        picture = scenePictureOfCg(dialog_, Source);
        area = place();
    } else if (kind() == File) {
        const FCString path = dialog_.project().paths().toGamePath(dialog_.text(Source));
        // A path that leads to no file becomes empty, and the tool then gets the screen as its
        // background instead of a picture.
        picture = isFile(path) ? path : FCString();
        area = kArea.read(dialog_);
    }
    sendScenePicture(dialog_, CoverAreaRequest, area, picture,
                     picture.empty() ? position_tool::GrabScreen | lock : lock);
}

// All refusals come before the first write, so a refused cover leaves the command untouched. After
// that, bits are only added to the options; clearing old ones is up to the caller.
Refusal SceneCover::collect(Scene& command) const {
    if (!dialog_.hasText(Layer))
        return {"COVER LID が指定されていません。", Layer};
    const int kind = this->kind();
    // The line holds a missing source as "*".
    if (kind_.needsSource() && (!dialog_.hasText(Source) || dialog_.text(Source) == field::kNone))
        return {kind_.missing(), Source};
    if (Refusal refusal = look_.refusal())
        return refusal;
    unsigned& options = command.options;
    options |= Scene::kHasCover | sceneSourceBits(kind, Scene::kCoverSourceBits);
    // Layer and position are kept as text because they may be expressions; reading them as numbers
    // would lose those.
    command.coverLayer = dialog_.text(Layer);
    if (dialog_.isChecked(HasPosition)) {
        command.coverX = dialog_.text(X);
        command.coverY = dialog_.text(Y);
    }
    command.coverFadeTime = dialog_.isChecked(NoErase) ? Scene::kCoverStays : dialog_.textInt(FadeTime);
    // Only a file is made relative to the game folder, the reverse of what sendArea does. The
    // other kinds hold ids, colours or snapshot lists, which are no paths.
    command.coverSource =
        kind == File ? dialog_.project().paths().toGameRelativePath(dialog_.text(Source)) : dialog_.text(Source);
    if (hasArea() && dialog_.isChecked(HasArea)) {
        options |= Scene::kHasCoverArea | (dialog_.isChecked(KeepsAspect) ? Scene::kCoverKeepsAspect : 0u);
        command.coverArea = readTypedArea(dialog_, kArea);
    }
    // With no alpha button checked the index is negative and is raised to 0, the choice that start
    // makes too.
    command.setCoverAlpha(std::max(dialog_.checkedIndex(kAlphas), 0));
    options |= look_.collect(command.coverMonotoneColour);
    return {};
}
