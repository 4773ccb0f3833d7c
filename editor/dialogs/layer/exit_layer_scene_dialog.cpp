/*
 * Edits the command that ends a layer scene: its cover, the fade times, the clean-ups, the event
 * layer, an optional picture and the characters that enter. A new line takes its start values from
 * the nearest scene start before it. showValues spreads the command over the items, and collect
 * checks them and builds a new command from nothing. Two text fields serve two formats each,
 * chosen by a tick box, and members keep the content of the format that is hidden. After storing,
 * the times that were used join the presets.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/dialogs/layer/scene_character_rows.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"

namespace {

using Exit = ExitLayerScene;

enum Item {
    CoverLayer = 1478,
    PickCoverLayer = 1625,
    CoverSourceGroup = 1731,
    // Holds a snapshot list or an RRGGBB colour, depending on FadesToColour. The caption of
    // CoverSourceGroup tells which one is meant and must change with it.
    CoverSource = 1270,
    PickColour = 1636,
    ColourFadeTime = 1153,
    FadesToColour = 1088,
    FadeInTime = 1151,
    KeepsCover = 1085,
    DestroysEventLayer = 1078,
    EventLayer = 1479,
    PickEventLayer = 1646,
    SetsPicture = 1079,
    PictureGroup = 1730,
    // Holds a decimal CG id, or a hexadecimal colour while FillsScreen is ticked, so every reader
    // has to look at that box first.
    Picture = 1074,
    PickPicture = 1647,
    HasArea = 1086,
    TakeArea = 1435,
    SendArea = 1668,
    KeepsAspect = 1081,
    PreparesClip = 1082,
    FillsScreen = 1083,
    AllLeaveFirst = 1084,
    Enters = 1080,
    SceneOnly = 1098,
    DiscardsFaces = 1087,
};

constexpr RectItems kArea{1743, 1755, 1740, 1698};
constexpr int kAreaRequest = 0;

// The same table makes the boxes, shows them and collects them, so a further clean-up needs only
// one more entry here.
constexpr FlagItem kCleanUps[] = {{Exit::kClearsMessage, 1089, "メッセージ"},
                                  {Exit::kStopsMusic, 1090, "音楽"},
                                  {Exit::kStopsAmbientSound, 1091, "環境音"},
                                  {Exit::kStopsLoopSound, 1092, "ループ効果音"},
                                  {Exit::kStopsAmbientVoice, 1106, "環境音声"}};
// Without captions, because layout makes these two boxes itself: each has its own condition for
// being enabled.
constexpr FlagItem kPictureOptions[] = {{Exit::kPreparesClip, PreparesClip}, {Exit::kKeepsAspect, KeepsAspect}};

// One group of item numbers for each character row. The rows_ member lays them out, shows the
// poses in them and collects them again.
constexpr SceneRows kRows = {{
    {1093, 1099, 1146, 1278, 1279, 1626, 1280, 1627, 1568, 1296, 1297},
    {1094, 1100, 1147, 1281, 1282, 1628, 1283, 1629, 1569, 1298, 1299},
    {1095, 1101, 1148, 1284, 1285, 1630, 1286, 1631, 1570, 1300, 1301},
    {1096, 1102, 1149, 1287, 1288, 1632, 1289, 1633, 1571, 1302, 1303},
    {1097, 1103, 1150, 1290, 1291, 1634, 1292, 1635, 1572, 1304, 1305},
    {1104, 1105, 1152, 1293, 1294, 1637, 1295, 1638, 1573, 1306, 1307},
}};

constexpr char kColourCaption[] = "色指定(RRGGBB形式)";
constexpr char kSnapshotCaption[] = "スナップリスト(-1.s0-e0.s1...形式)";
constexpr char kCgCaption[] = "CGID指定";
constexpr char kDestroysTitle[] = "レイヤーシーンの破棄";

class ExitLayerSceneDialog : public CommandDialog<ExitLayerScene> {
public:
    // The title for a line that destroys the event layer; showValues replaces it for a stored line
    // that doesn't.
    explicit ExitLayerSceneDialog(CommandEditParam& param) : CommandDialog(param, kDestroysTitle) {}

private:
    // A source area is a part of a picture, so there is none to offer while the screen is filled
    // with a colour.
    bool areaOffered() const { return isChecked(SetsPicture) && !isChecked(FillsScreen); }

    Layout layout() override {
        // A dropped file is taken only while a picture is to be set. Otherwise the test stops
        // before the drop is looked at, and the Picture field stays as it is.
        whenDropped([this](const DroppedFiles& drop) {
            return isChecked(SetsPicture) && dropFileNumberToItems(*this, drop, {Picture}, "zup") != 0;
        });
        // Passed as a question rather than a value, so that the field follows the box after the
        // layout is made.
        picture_.setColourMode([this] { return isChecked(FillsScreen); });
        // Stricter than areaOffered: the area's own box must be ticked too. The numbers and the
        // aspect box need a real area, whereas the clip box needs only a picture that could have
        // one.
        const auto withArea = [this] { return areaOffered() && isChecked(HasArea); };
        // KeepsCover disables the fade-in time and the clean-ups together, and collect skips the
        // same two. The handlers of FadesToColour and FillsScreen exchange the text of the field
        // whose format they change.
        return column(
            row(group("COVER用 LID (式可)", layerField(*this, CoverLayer, PickCoverLayer, &view())),
                group(CoverSourceGroup, kSnapshotCaption,
                      row(edit(CoverSource).chars(24).grow(),
                          button(PickColour, "参照...").enabledBy(FadesToColour).on([this] {
                              pickColorToItem(*this, CoverSource);
                          })))),
            row(group("現在シーンのF/O時間", editCombo(ColourFadeTime).chars(8).enabledBy(FadesToColour),
                      checkBox(FadesToColour, "一度単色にF/Oさせる").on([this] { swapCoverSource(); })),
                group("作成したシーンのF/I時間", editCombo(FadeInTime).chars(8).disabledBy(KeepsCover),
                      checkBox(KeepsCover, "カバーを破棄しない"))),
            group("同時に後始末を行うオブジェクト", flagBoxes(kCleanUps).disabledBy(KeepsCover)),
            row(checkBox(DestroysEventLayer, "イベントレイヤーを破棄する"),
                group("破棄する LID (式可)", layerField(*this, EventLayer, PickEventLayer, &view()))
                    .enabledBy(DestroysEventLayer)),
            checkBox(SetsPicture, "イベント画面に画像を設定する"),
            group(PictureGroup, kCgCaption, picture_.field()).enabledBy(SetsPicture),
            checkBox(HasArea, "ソース領域指定 sx,sy,sw,sh").enabledIf([this] { return areaOffered(); }),
            row(number(kArea.x).chars(5), number(kArea.y).chars(5), number(kArea.width).chars(5),
                number(kArea.height).chars(5),
                layoutEditorButtons(
                    *this, kArea, [this] { return textInt(Picture); },
                    [this](const StoredArea& area) { placeArea(area); },
                    {.take = TakeArea, .send = SendArea, .requestId = kAreaRequest, .sendLabel = "LEd>"}))
                .indent()
                .enabledIf(withArea),
            group("option",
                  row(checkBox(KeepsAspect, "ビューの縦横比を維持する").enabledIf(withArea).on([this] {
                      aspect_.fitHeight();
                  }),
                      checkBox(PreparesClip, "クリップ準備を行う").enabledIf([this] { return areaOffered(); }),
                      checkBox(FillsScreen, "イベント画面を塗りつぶす").enabledBy(SetsPicture).on([this] {
                          swapPicture();
                      }))),
            row(checkBox(AllLeaveFirst, "キャラ処理前に全キャラを退場させる"), checkBox(Enters, "キャラを登場させる"),
                rows_.sceneOnlyBox(), checkBox(DiscardsFaces, "退場時に対応する顔表示レイヤーも破棄する")),
            rows_.layout("キャラ(登場/退場)", "位置補正"), label("位置補正は空欄または-12345で無効"));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    /// A new line ends the nearest layer scene before it: its cover and its event layer.
    Exit initial() override {
        // Looks backwards from this line, so a scene that starts further down has no influence.
        const UxQuilletEditData* start = findPreviousLine(sceneLines(), lineIndex(), {CMD_FACEUP});
        // With no scene before the line there is no cover or event layer to take over, and ending
        // is told so by a null pointer.
        if (!start)
            return Exit::ending(nullptr);
        const EnterLayerScene scene = EnterLayerScene::read(*start);
        return Exit::ending(&scene);
    }

    // The items are filled inside quietly so that the stored width and height appear as they are,
    // and the aspect lock doesn't recompute one from the other halfway through.
    void show(const Exit& command) override {
        aspect_.quietly([&] { showValues(command); });
    }

    void showValues(const Exit& command) {
        const unsigned options = command.options;
        // The presets are put into both time lists before any time is shown in them.
        fillTimeCombo(*this, FadeInTime);
        fillTimeCombo(*this, ColourFadeTime);
        // The flag goes to rows_ along with the poses, as rows_ was given the Enters box when it
        // was made.
        rows_.show(command.poses, options & Exit::kHasPoses);
        check(DiscardsFaces, options & Exit::kDiscardFaces);
        check(AllLeaveFirst, options & Exit::kAllLeaveFirst);
        setText(CoverLayer, command.coverLayer);
        // A new line that follows a scene leaves the time to the author.
        if (command.fadeInTime < 0 && !isNewLine()) {
            // A stored time below 0 means that the cover stays. The clean-up flags are not shown
            // then, since collect stores none for such a line.
            check(KeepsCover);
        } else if (command.fadeInTime >= 0) {
            setInt(FadeInTime, command.fadeInTime);
            showFlags(*this, kCleanUps, options);
        }
        const bool toColour = options & Exit::kFadesToColour;
        check(FadesToColour, toColour);
        setText(CoverSourceGroup, toColour ? kColourCaption : kSnapshotCaption);
        // An empty snapshot list appears as the word for none. An empty colour stays empty,
        // because that word would not be a colour.
        setText(CoverSource, !toColour && command.coverSource.empty() ? FCString(field::kNone) : command.coverSource);
        if (toColour)
            setInt(ColourFadeTime, command.colourFadeTime);
        // Both formats start from the loaded text. The first change of the box therefore puts this
        // text back into the field, under the other caption.
        otherCoverSource_ = text(CoverSource);
        const bool destroys = options & Exit::kDestroysEventLayer;
        check(DestroysEventLayer, destroys);
        if (destroys)
            setText(EventLayer, command.eventLayer);
        // A stored line that destroys no event layer gets the title for making a scene. A new line
        // keeps the first title in either case.
        if (!isNewLine() && !destroys)
            setTitle("シーンの作成");
        if (options & Exit::kSetsPicture)
            showPicture(command);
    }

    void showPicture(const Exit& command) {
        check(SetsPicture);
        // The one number cg stands for an id or a colour, and the command itself tells which. The
        // box, the caption and the format of the field all follow from this answer.
        const bool colour = command.fillsWithColour();
        check(FillsScreen, colour);
        setText(PictureGroup, colour ? kColourCaption : kCgCaption);
        if (colour)
            setHexItemText(*this, Picture, command.cg);
        else
            setInt(Picture, command.cg);
        // Without the flag the four numbers stay untouched, so a line without an area doesn't show
        // a meaningless 0, 0, 0, 0.
        if (command.options & Exit::kHasArea) {
            check(HasArea);
            kArea.write(*this, command.area);
        }
        showFlags(*this, kPictureOptions, command.options);
    }

    /// The snapshot list and the colour each keep their text while the other is shown.
    void swapCoverSource() {
        // Runs after the box has changed, so the text still in the field belongs to the format
        // just left. It must be read before the next line overwrites it.
        const FCString shown = text(CoverSource);
        setText(CoverSource, otherCoverSource_);
        otherCoverSource_ = shown;
        setText(CoverSourceGroup, isChecked(FadesToColour) ? kColourCaption : kSnapshotCaption);
    }

    /// The CG id and the colour each keep their value while the other is shown.
    void swapPicture() {
        // The box already has its new state, while the field still holds the old format. With id
        // 120 in the field, ticking stores 120 and shows the colour kept so far; unticking reads
        // that colour back and shows 120 again. A line loaded with a colour shows id 0 when first
        // unticked, since otherCg_ starts at 0.
        if (isChecked(FillsScreen)) {
            otherCg_ = textInt(Picture);
            setHexItemText(*this, Picture, otherColour_);
        } else {
            otherColour_ = parseHex(text(Picture));
            setInt(Picture, otherCg_);
        }
        setText(PictureGroup, isChecked(FillsScreen) ? kColourCaption : kCgCaption);
    }

    // Receives the area from the layout editor. The height is fitted after the write, so that it
    // is worked out from the new width.
    void placeArea(const StoredArea& area) {
        kArea.write(*this, area);
        aspect_.fitHeight();
    }

    // Passes on every change. The lock was given the ids of its box, width and height, and has to
    // pick those out itself.
    void onChange(int id) override { aspect_.changed(id); }

    // The checks come first, so the command is still untouched when one of them refuses. The
    // exception is a scene with entering characters but no filled row: only rows_.collect finds
    // that out, and by then the command is partly written.
    Refusal collect(Exit& command) override {
        if (!hasText(CoverLayer))
            return {"COVER用レイヤーIDを指定して下さい。", CoverLayer};
        if (Refusal refusal = unreadable())
            return refusal;
        if (Refusal refusal = rows_.refusal())
            return refusal;
        const PoseNames unnamed;
        // Starting from an empty command means that whatever is not ticked below keeps its default
        // and nothing is left over from the earlier line.
        command = Exit{};
        command.names = unnamed;
        command.coverLayer = text(CoverLayer);
        // Another name for command.options, so the bits set here and those that collectPicture
        // sets through the command end up in the same word.
        unsigned& options = command.options;
        if (isChecked(AllLeaveFirst))
            options |= Exit::kAllLeaveFirst;
        if (isChecked(DiscardsFaces))
            options |= Exit::kDiscardFaces;
        // With the cover kept no time is written, and fadeInTime keeps the value that Exit{} gave
        // it.
        if (!isChecked(KeepsCover)) {
            command.fadeInTime = textInt(FadeInTime);
            options |= checkedFlags(*this, kCleanUps);
        }
        // The text is stored as typed in both formats; the kFadesToColour bit set below tells a
        // reader which one it is.
        command.coverSource = text(CoverSource);
        if (isChecked(FadesToColour)) {
            options |= Exit::kFadesToColour;
            command.colourFadeTime = textInt(ColourFadeTime);
        }
        if (isChecked(DestroysEventLayer)) {
            options |= Exit::kDestroysEventLayer;
            // An empty field is stored as layer 0 rather than refused, unlike the cover layer,
            // which must be filled in.
            command.eventLayer = hasText(EventLayer) ? text(EventLayer) : FCString("0");
        }
        if (isChecked(SetsPicture))
            collectPicture(command);
        if (isChecked(Enters)) {
            if (!rows_.collect(command.poses, command.names))
                return "キャラを登場させる指定になっていますが、１キャラも設定されていません";
            options |= Exit::kHasPoses;
        }
        return {};
    }

    /// What the line would read back otherwise: a time below 0 as a cover that stays, a CG id below 0 as a colour.
    Refusal unreadable() const {
        // The limit applies only while the cover is not kept, because the time field is disabled
        // and unused otherwise.
        if (const Refusal below = atLeast(FadeInTime, 0, !isChecked(KeepsCover)))
            return below;
        if (!isChecked(SetsPicture))
            return {};
        // A colour is judged by whether it would be shown again as typed, and an id by its sign.
        // Only one of the two applies, depending on what the field holds.
        if (isChecked(FillsScreen))
            return showsAgainAsColour(*this, Picture) ? Refusal() : Refusal(kColourRefusal, Picture);
        return atLeast(Picture, 0);
    }

    // Called only when a picture is set. A colour ends the method early, so neither an area nor
    // the picture options are stored with it.
    void collectPicture(Exit& command) const {
        command.options |= Exit::kSetsPicture;
        if (isChecked(FillsScreen)) {
            command.cg = Exit::colourPicture(parseHex(text(Picture)));
            return;
        }
        command.cg = textInt(Picture);
        if (isChecked(HasArea)) {
            command.area = withViewSize(kArea.read(*this), project().settings());
            command.options |= Exit::kHasArea;
        }
        // Stands outside the branch of the area, because the clip box can be used without one.
        command.options |= checkedFlags(*this, kPictureOptions);
    }

    /// Only what was stored joins the time presets.
    void onStored(const Exit& command) override {
        // A cover that stays took nothing from the time field, so there is no time to add.
        if (command.fadeInTime != Exit::kCoverStays)
            addTimePresetFromItem(*this, FadeInTime);
        if (command.options & Exit::kFadesToColour)
            addTimePresetFromItem(*this, ColourFadeTime);
    }

    CgField picture_{*this, {Picture, PickPicture}};
    SceneCharacterRows rows_{*this, kRows, Enters, SceneOnly};
    // Watches the aspect box and the width and height of the source area. It must hear of each
    // change through onChange and is silenced while show fills the items.
    ViewAspectLock aspect_{*this, KeepsAspect, kArea.width, kArea.height};
    FCString otherCoverSource_ = field::kNone;
    // The value that swapPicture puts into the field when the other format is chosen. Only that
    // method changes these two.
    int otherCg_ = 0;
    int otherColour_ = 0;
};

}  // namespace

int runExitLayerSceneDialog(CommandEditParam& param) {
    return runDialog<ExitLayerSceneDialog>(param);
}
