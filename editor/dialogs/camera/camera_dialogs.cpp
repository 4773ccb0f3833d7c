/*
 * Lets the author edit two camera commands, one that creates a camera and one that sets how a
 * range of layers follows it. In each dialog show() fills the controls from the command, and
 * collect() either writes the controls back or returns a refusal that names the field to correct.
 * Movement and zoom rates are typed as decimals but kept in the command as integers, so they are
 * converted in both directions. The two functions at the end are the entry points and pass on the
 * result of runDialog().
 */
#include <array>

#include "editor/dialogs/camera/camera_dialogs.h"
#include "editor/model/commands/camera/camera.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/form_dialog.h"
#include "editor/widgets/layer_picker.h"

namespace {

Layout cameraField() {
    return combo(kCameraIdItem);
}

// The list is filled first, since an index can be selected only among existing entries. It starts
// at 0, so the index is the camera id, and both collect() methods read it back that way.
void showCamera(FCDialogBase& dialog, int id) {
    fillNumberCombo(dialog, kCameraIdItem, 0, kCameraCount);
    selectStoredIndex(dialog, kCameraIdItem, id);
}

// The four recoil values form a block that depends on one check box, both in the layout and in the
// checks of collect().
class CreateCameraDialog : public CommandDialog<CreateCamera> {
public:
    explicit CreateCameraDialog(CommandEditParam& param) : CommandDialog(param, "カメラの作成") {}

private:
    enum Item {
        MoveTime = 1270,
        Boundary = 1275,
        PickBoundary = 1625,
        Recoils = 1078,
        Recoil = 1271,
        RecoilTime = 1272,
        LimitTime = 1273,
        Decay = 1274,
    };

    Layout layout() override {
        return column(form("cameraID", cameraField(), "標準移動時間", row(number(MoveTime).chars(6), "ms"),
                           "ViewClip用境界レイヤー", layerField(*this, Boundary, PickBoundary, &view())),
                      checkBox(Recoils, "反動を利用する"),
                      form("recoil", number(Recoil).chars(6), "recoil time", number(RecoilTime).chars(6), "limit time",
                           number(LimitTime).chars(6), "減衰値", number(Decay).chars(6))
                          .indent()
                          .enabledBy(Recoils));
    }

    // One help text serves all the controls, because the values explain each other.
    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{kCameraIdItem, MoveTime, Boundary, PickBoundary, Recoils, Recoil, RecoilTime, LimitTime, Decay},
             paneHelp("カメラ(0～7)を作成します。\n"
                      "標準移動時間(ms)は、時間を指定しないカメラ移動と、メッセージリンクによる自動PANで使われます。\n"
                      "反動は、PANの終わりに行き過ぎて戻るピクセル数です。limit time以下の時間のPANだけに起こり、"
                      "1回の戻りにrecoil timeかかります。\n"
                      "戻るごとに反動は -減衰値 で、時間は減衰値で割られます。減衰値は2以上です。\n"
                      "境界レイヤーより奥のレイヤー(境界自身は含まない)が、ビュークリップに加わります。")}};
    }

    void show(const CreateCamera& command) override {
        hint("標準移動時間は、自動PANの際に利用されます。");
        showCamera(*this, command.id);
        setInt(MoveTime, command.moveTime);
        setInt(Boundary, command.boundaryLayer);
        // Without recoil the box stays off and the four recoil fields are left unfilled, so the
        // stored values of such a command are not shown.
        if (!command.recoils)
            return;
        check(Recoils);
        const std::pair<int, int> values[] = {{Recoil, command.recoil},
                                              {RecoilTime, command.recoilTime},
                                              {LimitTime, command.limitTime},
                                              {Decay, command.decay}};
        for (const auto& [item, value] : values)
            setInt(item, value);
    }

    Refusal collect(CreateCamera& command) override {
        // By the help text each swing divides the recoil by minus this value and the time by this
        // value. With 2, a recoil of 8 goes 8, -4, 2, -1; with 1 it would never shrink.
        constexpr int kLeastDecay = 2;
        constexpr int kLeastRecoil = 1;
        command.recoils = isChecked(Recoils);
        // Checked only while recoil is in use, so that a disabled, empty decay field cannot block
        // the dialog.
        if (command.recoils && textInt(Decay) < kLeastDecay)
            return {"減衰値に２未満の値は指定できません。", Decay};
        // A line without a recoil of a pixel or more reads back as one that does not recoil.
        if (const Refusal below = atLeast(Recoil, kLeastRecoil, command.recoils))
            return below;
        // cbCurSel() gives a negative index when nothing is selected; that becomes camera 0.
        command.id = std::max(cbCurSel(kCameraIdItem), 0);
        command.moveTime = textInt(MoveTime);
        command.boundaryLayer = textInt(Boundary);
        // These four are copied whether or not the box is checked; command.recoils tells the two
        // cases apart.
        command.recoil = textInt(Recoil);
        command.recoilTime = textInt(RecoilTime);
        command.limitTime = textInt(LimitTime);
        command.decay = textInt(Decay);
        return {};
    }
};

// Which fields can be edited depends on the target and three check boxes; the small predicates
// below hold these conditions for the layout and for collect().
class PrepareCameraDialog : public CommandDialog<PrepareCamera> {
public:
    explicit PrepareCameraDialog(CommandEditParam& param) : CommandDialog(param, "カメラの設定") {}

private:
    using Target = PrepareCamera::Target;

    enum Item {
        AnyRange = 1613,
        EventScreen = 1585,
        Back = 1596,
        Middle = 1607,
        Front = 1611,
        CloseUp = 1612,
        StartLayer = 1703,
        EndLayer = 1413,
        PickStart = 1625,
        PickEnd = 1636,
        RateGroup = 1730,
        StartX = 1743,
        StartY = 1755,
        StartZoom = 1739,
        EndX = 1318,
        EndY = 1321,
        EndZoom = 1415,
        Acceleration = 1146,
        Deletes = 1080,
        Synchronised = 1078,
        WithoutRange = 1079,
    };
    /// In the order of PrepareCamera::Target.
    static constexpr int kTargets[] = {AnyRange, EventScreen, Back, Middle, Front, CloseUp};
    // Stored rates are thousandths: 0.8 is 800, and 0.01 is 10, which falls below this limit.
    static constexpr int kLeastZoom = 20;  // 0.02, as stored

    bool deletes() const { return isChecked(Deletes); }
    bool synchronised() const { return isChecked(Synchronised); }
    bool anyRange() const { return isChecked(AnyRange); }
    // End rates matter only where a rate changes across several layers. A deletion, a single rate
    // for the whole range and the event screen have no use for them.
    bool hasEndRow() const { return !deletes() && !isChecked(WithoutRange) && !isChecked(EventScreen); }

    Layout layout() override {
        // These conditions capture `this` by value and read the check boxes when they are called,
        // so they may outlive layout() and follow later clicks.
        const auto rates = [this] { return !deletes(); };
        const auto yRates = [this] { return !deletes() && !synchronised(); };
        const auto endRates = [this] { return hasEndRow(); };
        // Synchronising takes away the Y fields only; X and zoom stay editable in both rows.
        const auto endY = [this] { return hasEndRow() && !synchronised(); };
        return column(
            row("cameraID", cameraField()),
            group("対象",
                  row(radio(AnyRange, "任意"), radio(EventScreen, "イベント画面"), radio(Back, "キャラ-0 奧"),
                      radio(Middle, "キャラ-1 中"), radio(Front, "キャラ-2 前"), radio(CloseUp, "キャラ-3 UP"))),
            group("対象レイヤー範囲", row(pickerField(number(StartLayer).chars(6), PickStart,
                                                      [this] { pickLayerToItem(*this, StartLayer, &view()); }),
                                          "～",
                                          pickerField(number(EndLayer).chars(6), PickEnd,
                                                      [this] { pickLayerToItem(*this, EndLayer, &view()); }))
                                          .enabledIf([this] { return anyRange(); })),
            group(RateGroup, "X移動率",
                  grid(row(blank(), "X移動率", "Y移動率", "拡大率"),
                       row("開始", edit(StartX).chars(8).enabledIf(rates), edit(StartY).chars(8).enabledIf(yRates),
                           edit(StartZoom).chars(8).enabledIf(rates)),
                       row("終了", edit(EndX).chars(8).enabledIf(endRates), edit(EndY).chars(8).enabledIf(endY),
                           edit(EndZoom).chars(8).enabledIf(endRates)))),
            row("増分加速", combo(Acceleration).enabledIf(rates)), checkBox(Deletes, "この設定を削除する"),
            checkBox(Synchronised, "XY移動率を同期").enabledIf(rates),
            checkBox(WithoutRange, "比率に範囲を持たせない").enabledIf([this] {
                // The event screen has no end row in any case, so the choice to do without one is
                // disabled as well.
                return !deletes() && !isChecked(EventScreen);
            }));
    }

    // Controls that share a text share an entry; a control added to the layout needs a place in
    // one of these lists to get help.
    std::vector<ItemHelp> itemHelp() const override {
        return {
            {kTargets,
             paneHelp("設定するレイヤーの範囲です。イベント画面とキャラクタのレイヤーは、範囲が決まっています。")},
            {{StartLayer, EndLayer, PickStart, PickEnd},
             paneHelp("範囲の最初と最後のレイヤーです(最後も含む)。最後が空のときは最初と同じになります。")},
            {{StartX, StartY, EndX, EndY},
             paneHelp("カメラが動いたとき、レイヤーが動く比率です。1.0でカメラと同じだけ動きます。\n"
                      "負の値で逆向きに、2.0で2倍動きます。範囲の最初と最後の間は、増分加速で補間されます。")},
            {{StartZoom, EndZoom},
             paneHelp("メッセージリンク中、ビュークリップが寄る比率です。0.8で800x600のビューが640x480になります。"
                      "0.02～1.0で指定します。")},
            {{Acceleration}, paneHelp("範囲の最初から最後まで、比率を補間する方法です。")},
            {{Deletes}, paneHelp("同じ対象レイヤー範囲のカメラ設定を削除します。")},
            {{Synchronised}, paneHelp("Y移動率をX移動率と同じにします。")},
            {{WithoutRange}, paneHelp("範囲のすべてのレイヤーに、最初の比率を使います。")},
            {{kCameraIdItem}, paneHelp("設定するカメラのIDです。")},
        };
    }

    void show(const PrepareCamera& command) override {
        fillInterpolationCombo(*this, Acceleration);
        // Works only after the combo has been filled by the line above.
        selectStoredIndex(*this, Acceleration, command.acceleration);
        showCamera(*this, command.id);
        // The enum value is used as an index into kTargets, and collect() converts it back the
        // same way. Reordering one without the other would silently change the target.
        checkIndex(static_cast<int>(command.target), kTargets);
        check(Synchronised, command.synchronised);
        check(WithoutRange, command.withoutRange);
        check(Deletes, command.deletes);
        // A new line gets only the X start rate, 1, which moves the layers as far as the camera.
        // The start zoom is not filled in, and collect() insists on one.
        if (isNewLine()) {
            setText(StartX, "1");
        } else {
            const std::pair<int, int> rates[] = {{StartX, command.start.x},       {StartY, command.start.y},
                                                 {StartZoom, command.start.zoom}, {EndX, command.end.x},
                                                 {EndY, command.end.y},           {EndZoom, command.end.zoom}};
            // Turns the stored integers back into decimals: 800 is shown as 0.8.
            for (const auto& [item, value] : rates)
                setDouble(item, fromFixed(value));
            // The other targets have fixed layer ranges, so their stored numbers are not shown.
            if (command.target == Target::Any) {
                setInt(StartLayer, command.startLayer);
                setInt(EndLayer, command.endLayer);
            }
        }
        // Comes last because the group caption depends on the Synchronised box set above.
        sync();
    }

    // With X and Y synchronised the X field stands for both, so the caption drops the X.
    void sync() override { setText(RateGroup, synchronised() ? "移動率" : "X移動率"); }

    /// The rates as the line stores them. One that the author can change and that is no decimal number which the line
    /// can hold is refused by name: "8x" is not 8. An empty one is 0.
    Refusal readRates(PrepareCamera& command) const {
        // The order is fixed by the assignments at the end: entries 0 to 2 are X, Y and zoom of
        // the start, 3 to 5 those of the end.
        constexpr int kItems[] = {StartX, StartY, StartZoom, EndX, EndY, EndZoom};
        // The braces set every rate to 0, which is what a skipped empty field keeps.
        std::array<int, std::size(kItems)> rates{};
        for (std::size_t i = 0; i < rates.size(); ++i) {
            if (!hasText(kItems[i]))
                continue;
            const std::optional<int> rate = typedFixed(text(kItems[i]));
            // Unreadable text in a disabled field must not block the dialog, since the author
            // could not correct it there; it is stored as 0 instead.
            if (!rate && isItemEnabled(kItems[i]))
                return Refusal::field(kItems[i]);
            rates[i] = rate.value_or(0);
        }
        command.start = {rates[0], rates[1], rates[2]};
        command.end = {rates[3], rates[4], rates[5]};
        return {};
    }

    Refusal collect(PrepareCamera& command) override {
        // Both required fields are tested before readRates(), which would turn an empty one into 0
        // without complaint.
        if (!hasText(StartX))
            return {"移動比率を入力して下さい。1.0がカメラと同じ移動量になります。", StartX};
        if (!hasText(StartZoom))
            return {"拡大比率を入力して下さい。1.0～0.0。", StartZoom};
        // Also fills command.start, which the zoom check below reads, so it has to run first.
        if (Refusal misread = readRates(command))
            return misread;
        // The stored value decides, so that a zoom that was accepted once reopens as acceptable.
        if (command.start.zoom < kLeastZoom || itemDouble(StartZoom) > 1.0)
            return {"拡大比率は、1.0以下で、0.02以上の値を指定して下さい。", StartZoom};
        // No selection gives a negative index, which becomes entry 0, here and for the
        // acceleration.
        command.id = std::max(cbCurSel(kCameraIdItem), 0);
        command.acceleration = std::max(cbCurSel(Acceleration), 0);
        command.deletes = deletes();
        command.synchronised = synchronised();
        command.withoutRange = isChecked(WithoutRange);
        // If no radio button is checked, index 0 is used, which is the free layer range.
        command.target = static_cast<Target>(std::max(checkedIndex(kTargets), 0));
        command.startLayer = textInt(StartLayer);
        // An empty end means a single layer: start 5 with no end is stored as 5 to 5.
        command.endLayer = hasText(EndLayer) ? textInt(EndLayer) : command.startLayer;
        // Layer -1 typed as a free range could not be told from the event screen, which that
        // number marks. The command has been filled in by now and holds the refused values.
        if (command.target == Target::Any && command.startLayer == PrepareCamera::kEventScreenLayer)
            return {
                "レイヤー -1 "
                "は、イベント画面の印です。イベント画面を対象にするときは、「イベント画面」を選んで下さい。",
                StartLayer};
        return {};
    }
};

}  // namespace

// Has the common signature of the dialog runners, so the caller need not know the dialog class.
int runCreateCameraDialog(CommandEditParam& param) {
    return runDialog<CreateCameraDialog>(param);
}

int runPrepareCameraDialog(CommandEditParam& param) {
    return runDialog<PrepareCameraDialog>(param);
}
