/*
 * Builds the dialog that zooms the view, EnterClipView, and the one that ends a zoom, LeaveClip.
 * In both, show fills the items from a command, handlers help while the author edits, and collect
 * checks the items and writes the command. EnterClipView uses its field area in two ways, picked
 * by mode: as a rectangle, or as a character id in x and a zoom ratio in y, so show and collect
 * have to mirror each other. Its aspect_ fits the height to the screen's shape and hears of edits
 * through onChange. The LeaveClip dialog can look up the last zoom in the scene to offer a final
 * area.
 */
#include "editor/dialogs/camera/camera_dialogs.h"
#include "editor/model/commands/camera/camera.h"
#include "editor/model/commands/camera/clip.h"
#include "editor/model/commands/camera/view_clip.h"
#include "editor/model/project/project.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_pictures.h"

namespace {

constexpr char kFollowHelp[] =
    "領域指定は、指定した領域をビュー全体に拡大します。\n"
    "character followは、カメラを使わずに、キャラの注目点に寄ります。カメラを動かさないので、注目点が画面の中央に来る"
    "とは限りません。\n"
    "character follow (カメラ利用)は、カメラで注目点を中央に寄せ、ビューの中央を拡大します。\n"
    "一時的な注目点は、再び指定するか、キャラが退場するまで有効です。初期化すると、ボディに登録された注目点に戻ります"
    "。";

// Edits one EnterClipView in one of three modes. ByArea uses the rectangle and its presets, while
// the two follow modes use a character, a zoom ratio and, if wanted, a point of interest.
class EnterClipViewDialog : public CommandDialog<EnterClipView> {
public:
    explicit EnterClipViewDialog(CommandEditParam& param) : CommandDialog(param, "ビューのクリップ領域") {}

private:
    enum Item {
        HasTime = 1772,
        Time = 1770,
        Acceleration = 1068,
        Boundary = 1478,
        PickBoundary = 1624,
        Async = 1078,
        FromWholeView = 1079,
        ByArea = 1586,
        Follows = 1587,
        FollowsWithCamera = 1588,
        X = 1236,
        Y = 1253,
        Width = 1229,
        Height = 1190,
        KeepsAspect = 1011,
        SceneOnly = 1080,
        Zoom = 1146,
        HasInterest = 1081,
        InterestX = 1777,
        InterestY = 1778,
        ResetsInterest = 1082,
    };
    static constexpr RectItems kArea{X, Y, Width, Height};
    // A point only. Collect reads it as an area and keeps just its x and y.
    static constexpr RectItems kInterest{InterestX, InterestY};
    static constexpr CharacterChoice kCharacter{kCharacterCombo, SceneOnly};
    // The order is tied to kModeBits in collect, where the place of the ticked radio in this list
    // serves as the index.
    static constexpr int kModes[] = {ByArea, Follows, FollowsWithCamera};
    // The zoom rectangle and the point of interest both exchange positions from this dialog, so
    // each has its own request id.
    static constexpr int kAreaRequest = 0;
    static constexpr int kInterestRequest = 1;
    // The list entry that stands for a stored ratio of 0. Collect compares the whole text with it
    // before trying to read a number, so show, layout and collect all have to use this one
    // constant.
    static constexpr char kCameraZoom[] = "0 現在のカメラ準拠";

    bool byArea() const { return isChecked(ByArea); }

    Layout layout() override {
        // The two conditions are exact opposites, so one of the two groups is enabled and the
        // other is not. If no radio were ticked, the follow group would be the enabled one.
        const auto inArea = [this] { return byArea(); };
        const auto following = [this] { return !byArea(); };
        Layout areaButtons = positionButtons(
            *this, kArea,
            [this] {
                // KeepsAspect is read when the button is pressed, so the lock handed over matches
                // the box at that moment.
                ruzedWithDialogItems(*this, kArea,
                                     {kAreaRequest, {}, isChecked(KeepsAspect) ? position_tool::LockAspect : 0u});
            },
            {.requestId = kAreaRequest},
            [this] {
                // The height is fitted only after a rectangle has really come in; otherwise the
                // fields are left as they were.
                if (fillItemsFromRuzed(*this, kArea, kWithoutRequest))
                    aspect_.fitHeight();
            });
        whenActivated([this] { aspect_.fitHeight(); });
        Layout interestButtons = positionButtons(*this, kInterest, [this] { sendInterest(); },
                                                 {.take = 1437, .send = 1670, .requestId = kInterestRequest});
        // The point of interest hangs on two boxes: its fields need HasInterest ticked and
        // ResetsInterest clear, and ResetsInterest itself needs HasInterest. HasInterest does not
        // depend on the mode here, so collect has to refuse it for an area.
        return column(eLineRadios(),
                      row(group("実行時間", row(checkBox(HasTime, "実行時間(ms)").on([this] { fillTime(); }),
                                                number(Time).chars(7).enabledBy(HasTime))),
                          group("移動加速", combo(Acceleration)),
                          group("境界LID", pickerField(
                                               number(Boundary).chars(6), PickBoundary,
                                               [this] { pickLayerToItem(*this, Boundary, &view()); }, "参照"))),
                      group("option", row(checkBox(Async, "非同期"), checkBox(FromWholeView, "始点初期化"))),
                      group("mode", row(radio(ByArea, "領域指定"), radio(Follows, "character follow"),
                                        radio(FollowsWithCamera, "character follow (カメラ利用)"))),
                      column(form("終点(x, y)", row(number(X).chars(6), number(Y).chars(6)), "領域(x, y)",
                                  row(number(Width).chars(6), number(Height).chars(6))),
                             group("領域プリセット",
                                   row(std::move(areaButtons), areaPresetButtons(*this, kArea, AreaGroup::Latest))),
                             checkBox(KeepsAspect, "VAR固定").on([this] { aspect_.fitHeight(); }))
                          .enabledIf(inArea),
                      row(group("キャラクターフォローの対象キャラ", characterChoice(*this, kCharacter)),
                          group("拡大率(1/x)", editCombo(Zoom, {kCameraZoom, "1.0", "0.75", "0.5", "0.25"}).chars(18)))
                          .enabledIf(following),
                      group("一時的な注目点の変更", checkBox(HasInterest, "注目点を指定する"),
                            row(number(InterestX).chars(6), number(InterestY).chars(6), std::move(interestButtons))
                                .enabledIf([this] { return isChecked(HasInterest) && !isChecked(ResetsInterest); }),
                            checkBox(ResetsInterest, "注目点を初期化する").enabledBy(HasInterest)));
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }
    std::vector<ItemHelp> itemHelp() const override;

    // All values are written inside quietly, so that the aspect lock does not reshape a stored
    // rectangle while its fields are being filled.
    void show(const EnterClipView& command) override {
        aspect_.quietly([&] { showValues(command); });
    }

    void showValues(const EnterClipView& command) {
        hint("境界LID未満が処理対象になります。");
        fillInterpolationCombo(*this, Acceleration);
        selectStoredIndex(*this, Acceleration, command.acceleration);
        initPositionRadios(*this, param().line);
        // Only an existing asynchronous line gets its stored e-line ticked, as collect demands one
        // just for that case.
        if (command.mode & EnterClipView::kAsynchronous && !isNewLine())
            checkPositionRadio(*this, command.eLine);
        setInt(Boundary, command.boundaryLayer);
        // kUsualTime is also what collect stores for an unticked box. A line with exactly that
        // time therefore reopens with the box clear, even if the author once typed it.
        if (command.time != EnterClipView::kUsualTime) {
            check(HasTime);
            setInt(Time, command.time);
        }
        check(FromWholeView, command.mode & EnterClipView::kFromWholeView);
        check(Async, command.mode & EnterClipView::kAsynchronous);
        // A new line opens in area mode, whatever its command says.
        const bool follows = command.follows() && !isNewLine();
        // In area mode area.x is a coordinate, so -1 is passed to ask for no character; an area
        // that starts at 40 would otherwise select character 40.
        fillCharacterComboSelecting(*this, kCharacter, follows ? command.area.x : -1);
        // The size is written in every mode because collect reads it in every mode. Without this,
        // opening and closing a following line would change its stored width and height.
        setInt(Width, command.area.width);
        setInt(Height, command.area.height);
        if (!follows) {
            check(ByArea);
            kArea.write(*this, command.area);
            // An area that was stored with the screen's shape reopens with VAR, whatever that shape is.
            const ProjectSettings& screen = project().settings();
            // Cross products compare the two shapes without dividing or rounding. An area of 400
            // by 300 on an 800 by 600 screen gives 400 * 600 = 300 * 800 = 240000 and ticks the
            // box, while 400 by 301 does not. The product of two ints fits in 64 bits.
            check(KeepsAspect, !isNewLine() && std::int64_t{command.area.width} * screen.viewHeight ==
                                                   std::int64_t{command.area.height} * screen.viewWidth);
            // Everything below takes area.y for a ratio, so it must not run on a rectangle.
            return;
        }
        // The camera bit decides; a following command without it gets the plain follow.
        check(command.mode & EnterClipView::kFollowsWithCamera ? FollowsWithCamera : Follows);
        // A ratio of 0 is the mark for the current camera's own ratio. Other values are fixed
        // point and are shown as the decimal number that typedFixed reads back in collect.
        if (command.area.y == 0)
            setText(Zoom, kCameraZoom);
        else
            setDouble(Zoom, fromFixed(command.area.y));
        // A reset takes precedence over a stored point. A point counts as given unless both of its
        // coordinates are kNotGiven.
        if (command.mode & EnterClipView::kResetsInterest) {
            check(HasInterest);
            check(ResetsInterest);
        } else if (command.interest != StoredPoint{kNotGiven, kNotGiven}) {
            check(HasInterest);
            kInterest.write(*this, {command.interest.x, command.interest.y});
        }
    }

    // Offers the usual time when the box is ticked over a 0. A number that is already there stays,
    // and unticking changes nothing.
    void fillTime() {
        if (isChecked(HasTime) && textInt(Time) == 0)
            setInt(Time, EnterClipView::kUsualTime);
    }

    void onChange(int id) override { aspect_.changed(id); }

    // The point is placed on the picture of the selected character, so without a selection nothing
    // is sent.
    void sendInterest() {
        if (const std::optional<UxQuilletCharacterData> character = getSelectedCharacter(*this))
            ruzedWithCharacterImage(*this, kInterest, character->id, {kInterestRequest});
    }

    // The order of the steps matters: mode has to be stored before follows() is asked, and an area
    // clip returns before the zoom and the character are looked at. A refusal may leave command
    // partly written.
    Refusal collect(EnterClipView& command) override {
        const bool async = isChecked(Async);
        command.eLine = readPositionRadios(*this);
        if (async && command.eLine == kNoELine)
            return "非同期処理を行う場合は、ライン指定を行って下さい。";
        // An emptied time would be stored as 0 ms.
        if (Refusal empty = requireTickedText(*this, HasTime, Time))
            return empty;
        // Runs parallel to kModes: ByArea adds no bit, and each follow mode adds its own. If no
        // radio is ticked the negative index is raised to 0, which is the area mode.
        constexpr unsigned kModeBits[] = {0, EnterClipView::kFollows, EnterClipView::kFollowsWithCamera};
        command.mode = (async ? EnterClipView::kAsynchronous : 0u) |
                       (isChecked(FromWholeView) ? EnterClipView::kFromWholeView : 0u) |
                       kModeBits[std::max(checkedIndex(kModes), 0)];
        command.time = isChecked(HasTime) ? textInt(Time) : EnterClipView::kUsualTime;
        command.boundaryLayer = textInt(Boundary);
        command.acceleration = std::max(cbCurSel(Acceleration), 0);
        // In a follow mode only the width and height of this read survive, as x and y are replaced
        // further down.
        command.area = kArea.read(*this);
        // Set before the early return, so an area clip, a reset and a follow without its own point
        // all store no point.
        command.interest = {kNotGiven, kNotGiven};
        // Only a clip that follows a character keeps a point of interest.
        if (!command.follows() && isChecked(HasInterest))
            return {"注目点は、キャラクタを追うときだけ指定できます。領域で指定するときは、チェックを外して下さい。",
                    HasInterest};
        if (!command.follows())
            return {};
        // The line reads a point of -12345, -12345 as none.
        if (!isChecked(ResetsInterest)) {
            if (Refusal none = refuseMarkWhileTicked(*this, HasInterest, {InterestX, InterestY}, kNotGiven))
                return none;
        }
        // The current camera's ratio, which an empty field is too, or a decimal number: "8x" is not 8.
        const bool camera = !hasText(Zoom) || text(Zoom) == kCameraZoom;
        // A text that is not a number leaves zoom empty, which is kept apart from the valid value
        // 0, the camera's ratio, and is refused at the field Zoom.
        const std::optional<int> zoom = camera ? 0 : typedFixed(text(Zoom));
        if (!zoom)
            return Refusal::field(Zoom);
        const std::optional<UxQuilletCharacterData> character = getSelectedCharacter(*this);
        if (!character)
            return Refusal::told(kCharacterCombo);
        command.characterName = character->viewName;
        // From here area is no longer a rectangle: character 7 with the current camera's ratio is
        // stored with x 7 and y 0.
        command.area.x = character->id;
        command.area.y = *zoom;
        if (isChecked(HasInterest) && isChecked(ResetsInterest)) {
            // This bit is added here and not with the other mode bits, so that only a following
            // clip can carry it.
            command.mode |= EnterClipView::kResetsInterest;
        } else if (isChecked(HasInterest)) {
            const StoredArea point = kInterest.read(*this);
            command.interest = {point.x, point.y};
        }
        return {};
    }

    // Bound to the box and the two size fields; onChange passes it the id of each changed item.
    ViewAspectLock aspect_{*this, KeepsAspect, Width, Height};
};

std::vector<ItemHelp> EnterClipViewDialog::itemHelp() const {
    return {
        {{IDOK}, "各種パラメータを決定して、ダイアログを閉じます。"},
        {{IDCANCEL}, "設定をキャンセルして、ダイアログを閉じます。"},
        {{KeepsAspect},
         "VARは、ViewAspectRatio です。指定領域の縦横比が、必ずゲーム画面と同じになるように補正します。"},
        {{Boundary, PickBoundary},
         "境界LID未満のレイヤーが拡大されます。255を指定すると全てのレイヤーが拡大されます。"},
        {{Acceleration},
         paneHelp("移動の補間方法です。直線補間、ax^2補間、a*sqr(x)補間、loga(x)補間から選びます。\n"
                  "help/GLOSSARY/format.calc.html をご覧下さい。")},
        {{ByArea, Follows, FollowsWithCamera, kCharacterCombo, SceneOnly, Zoom, HasInterest, InterestX, InterestY,
          ResetsInterest},
         paneHelp(kFollowHelp)},
        {{Async}, paneHelp("シナリオの実行と非同期で処理を行います。")},
        {{FromWholeView}, paneHelp("現在のクリップ状態に関わらず、ビュー全体の状態から開始します。")},
        {{X, Y, Width, Height, 1435, 1668, 1653, 1465},
         paneHelp("拡大する、ビューの領域です。領域プリセットの参照と保存で、よく使う領域を呼び出せます。")},
        {{Time, HasTime}, paneHelp("拡大にかける時間をmsで指定します。デフォルト値は、500ms")},
    };
}

// Edits one LeaveClip. The box Waits is the inverse of forced, and a final area has no flag of its
// own: a width above 0 marks it as given.
class LeaveClipDialog : public CommandDialog<LeaveClip> {
public:
    explicit LeaveClipDialog(CommandEditParam& param) : CommandDialog(param, "拡大縮小の終了") {}

private:
    enum Item {
        Waits = 1789,
        HighQuality = 1078,
        MovesToEnd = 1163,
        Time = 1770,
        Blur = 1050,
        Acceleration = 1068,
        HasArea = 1319,
        X = 1318,
        Y = 1321,
        Width = 1317,
        Height = 1315,
    };
    static constexpr RectItems kArea{X, Y, Width, Height};

    // Time, blur and method are enabled only with MovesToEnd, as they describe the move to the
    // final position. Collect stores them in either case, so they survive an unticked box.
    Layout layout() override {
        return column(group("option", checkBox(Waits, "終了を待つ"), checkBox(HighQuality, "終点を高品位に補正する"),
                            checkBox(MovesToEnd, "強制終了時、最終位置に補正する")),
                      row(group("実行時間", number(Time).chars(7)), group("blur", number(Blur).chars(4)),
                          group("計算方法", combo(Acceleration)))
                          .enabledBy(MovesToEnd),
                      checkBox(HasArea, "最終位置を明示的に指定する").on([this] { fillFromLastClip(); }),
                      group("最終位置指定 (x, y, w, h)", row(number(X).chars(6), number(Y).chars(6),
                                                             number(Width).chars(6), number(Height).chars(6)))
                          .enabledBy(HasArea));
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Blur}, "最終位置へ移動する際にブラーを利用する場合、ぶれるフレーム数を指定します。"},
            {{Acceleration}, "最終位置へ移動する方法を指定します。"},
            {{Time}, "最終位置へ移動する時間をms単位で指定します。"},
            {{HighQuality},
             paneHelp("強制終了時の終点を高品位に補正します。\n自然終了時の終点の品位は、開始コマンド側の設定に依存しま"
                      "す。")},
            {{MovesToEnd},
             paneHelp("強制終了時に、拡大縮小の最終位置へ補正するかどうかを指定します。\n"
                      "次の効果が最終位置から始まる場合は、補正が必要です。")},
            {{Waits},
             paneHelp("自然終了を待ちます。\n自然終了するため、終点の品位は、開始コマンド側の設定に依存します。")},
            {{HasArea, X, Y, Width, Height},
             paneHelp("最終位置を明示しない場合、開始コマンドで設定した領域が最終位置になります。\n"
                      "明示的に指定する必要は、ほとんどありません。")},
        };
    }

    // A new line ends the zoom by force, so Waits opens unticked, and so does HighQuality.
    LeaveClip initial() override { return {.forced = true, .highQualityEnd = false}; }

    void show(const LeaveClip& command) override {
        fillInterpolationCombo(*this, Acceleration);
        selectStoredIndex(*this, Acceleration, command.interpolation);
        // This matches the least width of 1 that collect demands while the box is ticked, so an
        // area stored from this dialog reopens as one.
        if (command.area.width > 0) {
            check(HasArea);
            kArea.write(*this, command.area);
        }
        check(Waits, !command.forced);
        check(MovesToEnd, command.movesToEnd);
        setInt(Time, command.time);
        setInt(Blur, command.blur);
        check(HighQuality, command.highQualityEnd);
    }

    /// The last zoom before this line is where it ends, unless the author has given an area.
    void fillFromLastClip() {
        // The handler runs when the box is unticked too, hence the first test. The second protects
        // a rectangle that already has a width from being overwritten.
        if (!isChecked(HasArea) || textInt(Width) > 0)
            return;
        // If no earlier zoom is found, the fields stay as they are, and collect then refuses a
        // width that is still 0.
        if (const std::optional<StoredArea> last = lastEnterClip(sceneLines(), lineIndex()))
            kArea.write(*this, *last);
    }

    Refusal collect(LeaveClip& command) override {
        // A final position without a width reads back as none given.
        constexpr int kLeastWidth = 1;
        // The limit applies only while HasArea is ticked, so a line without a final area passes
        // with empty fields.
        if (const Refusal below = atLeast(Width, kLeastWidth, isChecked(HasArea)))
            return below;
        command.forced = !isChecked(Waits);
        command.movesToEnd = isChecked(MovesToEnd);
        // Without the box an empty area is stored, whose width show takes as none given, and
        // numbers left in the disabled fields are dropped.
        command.area = isChecked(HasArea) ? kArea.read(*this) : StoredArea{};
        command.time = textInt(Time);
        command.blur = textInt(Blur);
        command.interpolation = std::max(cbCurSel(Acceleration), 0);
        command.highQualityEnd = isChecked(HighQuality);
        return {};
    }
};

}  // namespace

int runEnterClipViewDialog(CommandEditParam& param) {
    return runDialog<EnterClipViewDialog>(param);
}

int runLeaveClipDialog(CommandEditParam& param) {
    return runDialog<LeaveClipDialog>(param);
}
