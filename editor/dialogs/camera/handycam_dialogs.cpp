/*
 * Builds the dialogs that start a HANDYCAM, control a running one and replace the picture it
 * draws. The first two are one class template, in which kStarts picks the items, flags and fields
 * that belong to just one of the records. The third is a class of its own but shares the items and
 * buttons of the valid area. In each, show fills the items from a stored command and collect
 * writes them back or returns a Refusal, and for the template that includes a clip reaching out of
 * the valid area.
 */
#include <type_traits>

#include "editor/dialogs/camera/camera_dialogs.h"
#include "editor/model/commands/camera/handycam.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"

namespace {

// Item ids in the order x, y, width, height. The three dialogs share them along with the button
// ids below, so a change here reaches all of them. The help lists repeat the ids 1435 and 1668 as
// plain numbers and have to be changed with them.
constexpr RectItems kValidArea{1787, 1788, 1786, 1785};
constexpr int kEnlargeValid = 1625;
// The take button, the send button and the request id. The initial clip sits in the same dialog
// and has the request id 1, so that the two rectangles do not share one.
constexpr PositionButtons kValidButtons{1435, 1668, 0};
constexpr char kAreaHelp[] =
    "初期クリップ領域を画面全体に表示し、有効領域の中で動かし続けます。\n"
    "有効領域は元の画像からはみ出さないようにして下さい。画像に合わせて切り詰められることはありません。";

/// The start of the hand-held camera, and the control of the running one, which share their items.
template <class Record>
class HandycamMotionDialog : public CommandDialog<Record> {
    // Known at compile time. Each if constexpr on it discards the branch of the other record, so
    // the template compiles for EnterHandycam without a returnTime and for ControlHandycam without
    // an eLine.
    static constexpr bool kStarts = std::is_same_v<Record, EnterHandycam>;

public:
    explicit HandycamMotionDialog(CommandEditParam& param)
        : CommandDialog<Record>(param, kStarts ? "HANDYCAMの設定" : "HANDYCAMの制御") {}

private:
    enum Item {
        EditClip = 1636,
        MainMin = 1270,
        MainMax = 1271,
        SubMin = 1272,
        SubMax = 1273,
        TimeMin = 1274,
        TimeMax = 1275,
        Blur = 1050,
        Acceleration = 1068,
        ReturnTime = 1276,
        ReturnAcceleration = 1069,
    };
    static constexpr RectItems kClip{1743, 1755, 1740, 1698};
    static constexpr PositionButtons kClipButtons{1437, 1670, 1};
    // The order matters: options() gives the control dialog only the first kControlledOptions
    // entries, and the last three belong to boxes that only the start dialog lays out. A new flag
    // for both dialogs has to stand among the first ones, with the count raised to match.
    static constexpr FlagItem kOptions[] = {
        {HandycamMotion::kMainAxisY, 1078},       {HandycamMotion::kReturns, 1079},
        {HandycamMotion::kReflects, 1080},        {HandycamMotion::kTakesCurrentClip, 1083},
        {HandycamMotion::kFlipsVertically, 1081}, {HandycamMotion::kFlipsHorizontally, 1082},
    };
    static constexpr std::size_t kControlledOptions = 3;
    static constexpr std::pair<int, int> kRanges[] = {{MainMin, MainMax}, {SubMin, SubMax}, {TimeMin, TimeMax}};

    // Show and collect both go through this, so the control dialog neither ticks nor reads boxes
    // it does not have. The span refers to the static table and copies nothing.
    std::span<const FlagItem> options() const {
        return kStarts ? std::span(kOptions) : std::span(kOptions).first(kControlledOptions);
    }

    Layout layout() override {
        // The button handlers run after layout has returned. Capturing this reference binds them
        // to the dialog itself, not to anything local to the call.
        auto& self = *this;
        // The three boxes that both dialogs have, matching the first three entries of kOptions.
        Layout boxes = column(checkBox(1078, "主軸をＹ軸にする"),
                              checkBox(1079, kStarts ? "移動終了時初期位置へ戻す" : "移動終了時初期クリップ領域へ戻す"),
                              checkBox(1080, "主軸移動にリフレクションを使う"));
        if constexpr (kStarts)
            boxes.add(column(checkBox(1083, "初期位置に現在のクリップ領域を可能なら使う"), checkBox(1081, "上下反転"),
                             checkBox(1082, "左右反転")));
        Layout content = column(
            group("ソース上の有効領域(x, y, w, h)",
                  row(rectFields(kValidArea),
                      button(kEnlargeValid, "参照").on([&self] { editEnlargementFields(self, kClip, kValidArea); }),
                      positionButtons(self, kValidArea, {}, kValidButtons))),
            group("ソース上の初期クリップ領域(x, y, w, h)",
                  row(rectFields(kClip), button(EditClip, "参照").on([&self] { editRectFields(self, kClip); }),
                      positionButtons(self, kClip, {}, kClipButtons))),
            form("主軸ブレ範囲", row(number(MainMin).chars(6), "-", number(MainMax).chars(6)), "補軸ブレ範囲",
                 row(number(SubMin).chars(6), "-", number(SubMax).chars(6)), "移動時間範囲(ms)",
                 row(number(TimeMin).chars(6), "-", number(TimeMax).chars(6)), "blur", number(Blur).chars(6),
                 "加速方法", combo(Acceleration)),
            std::move(boxes));
        // Only the start is tied to an e-line. The control gets the time and acceleration with
        // which the camera goes back to its initial position.
        if constexpr (kStarts)
            content.add(eLineRadios());
        else
            content.add(form("遷移時間", number(ReturnTime).chars(6), "遷移加速", combo(ReturnAcceleration)));
        return std::move(content).needsNumbers();
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{kValidArea.x, kValidArea.y, kValidArea.width, kValidArea.height, kEnlargeValid, 1435, 1668, 1743,
                  1755, 1740, 1698, EditClip, 1437, 1670},
                 paneHelp(kAreaHelp)},
                {{MainMin, MainMax, SubMin, SubMax, TimeMin, TimeMax, Blur, Acceleration},
                 paneHelp("1回の移動は、主軸と補軸にそれぞれ±ブレ範囲の乱数だけ、移動時間範囲の乱数の時間で"
                          "まっすぐ動きます。\nblurは移動中の残像(1～15、0でなし)です。")},
                {{1078, 1079, 1080, 1081, 1082, 1083, ReturnTime, ReturnAcceleration},
                 paneHelp("リフレクションでは、主軸の移動の向きが毎回反転します。\n"
                          "初期位置へ戻すときは、遷移時間と遷移加速で戻ります。")}};
    }

    const HandycamMotion& motionOf(const Record& command) const { return command.motion; }

    void show(const Record& command) override {
        // The base class depends on Record, so its members are found only through this->; a plain
        // hint(...) would not compile here.
        this->hint("初期クリップ領域を、有効領域をはみ出さない範囲で移動し続けます。");
        const HandycamMotion& motion = command.motion;
        fillInterpolationCombo(*this, Acceleration);
        selectStoredIndex(*this, Acceleration, motion.acceleration);
        this->setInt(Blur, motion.blur);
        showFlags(*this, options(), motion.options);
        // The e-line that the command brings is ticked on a new line too, unlike in the PAN
        // dialog.
        if constexpr (kStarts) {
            initPositionRadios(*this, this->param().line);
            checkPositionRadio(*this, command.eLine);
        } else {
            fillInterpolationCombo(*this, ReturnAcceleration);
            selectStoredIndex(*this, ReturnAcceleration, command.returnAcceleration);
            this->setInt(ReturnTime, command.returnTime);
        }
        // Combos, flags, blur and hint are set up for every line, but a new line leaves the
        // rectangles and ranges as they are and does not show the numbers of a fresh command.
        if (this->isNewLine())
            return;
        kValidArea.write(*this, motion.valid);
        kClip.write(*this, motion.clip);
        // Collect reads the same six fields back one by one, so a new range has to be added in
        // both places.
        const std::pair<int, int> values[] = {{MainMin, motion.mainMin}, {MainMax, motion.mainMax},
                                              {SubMin, motion.subMin},   {SubMax, motion.subMax},
                                              {TimeMin, motion.timeMin}, {TimeMax, motion.timeMax}};
        for (const auto& [item, value] : values)
            this->setInt(item, value);
    }

    // The fields go into command as they are read, so a refusal can leave it partly written.
    Refusal collect(Record& command) override {
        if constexpr (kStarts) {
            command.eLine = readPositionRadios(*this);
            if (command.eLine == kNoELine)
                return "e-line を設定してください。";
        }
        HandycamMotion& motion = command.motion;
        motion.valid = kValidArea.read(*this);
        motion.clip = kClip.read(*this);
        // The test works on motion and not on the items, so both rectangles have to be read before
        // it. A clip from x 700 with a width of 200 ends at 900 and reaches out of a valid area
        // that ends at 800. The refusal names the clip's x field.
        if (!motion.clipIsInside())
            return {"初期クリップ領域が有効領域からはみ出しています。", kClip.x};
        motion.mainMin = this->textInt(MainMin);
        motion.mainMax = this->textInt(MainMax);
        motion.subMin = this->textInt(SubMin);
        motion.subMax = this->textInt(SubMax);
        motion.timeMin = this->textInt(TimeMin);
        motion.timeMax = this->textInt(TimeMax);
        motion.blur = this->textInt(Blur);
        motion.acceleration = std::max(this->cbCurSel(Acceleration), 0);
        // The bits come from options() alone, so a control line does not get any of the last three
        // flags of kOptions.
        motion.options = checkedFlags(*this, options());
        if constexpr (!kStarts) {
            command.returnTime = this->textInt(ReturnTime);
            command.returnAcceleration = std::max(this->cbCurSel(ReturnAcceleration), 0);
        }
        return {};
    }
};

// Edits one DrawHandycam, which names a CG and an area of it. No flag says that the whole CG is
// meant; an area with a width of 0 does, and show, collect and the box WholeCg all follow that
// rule.
class CtrlHandycamDrawDialog : public CommandDialog<DrawHandycam> {
public:
    explicit CtrlHandycamDrawDialog(CommandEditParam& param)
        : CommandDialog(param, "HANDYCAMへの描画"), cg_(*this, {CgId, Browse, Recent}) {}

private:
    enum Item { CgId = 1074, Browse = 1620, Recent = 1621, WholeCg = 1078 };

    Layout layout() override {
        // The handler returns true whether or not the file was taken; one that is not a zup only
        // brings up the hint.
        whenDropped([this](const DroppedFiles& drop) {
            if (!dropFileNumberToItem(*this, drop, CgId, "zup"))
                hint("zupファイル以外はドロップできません");
            return true;
        });
        return column(form("CGID指定", cg_.field()), checkBox(WholeCg, "CG全体を対象にする"),
                      group("ソース上の有効領域(x, y, w, h)",
                            row(rectFields(kValidArea), button(kEnlargeValid, "拡張").on([this] {
                                // Both arguments are the same rectangle here, whereas the motion
                                // dialog passes its initial clip and the valid area.
                                editEnlargementFields(*this, kValidArea, kValidArea);
                            }),
                                positionButtons(*this, kValidArea, {}, kValidButtons)))
                          .disabledBy(WholeCg)
                          .needsNumbers());
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{CgId, WholeCg, Browse, Recent},
                 paneHelp("実行中のHANDYCAMの画像を、このCGに300msかけて差し替えます。\n"
                          "CG全体を対象にしないときは、CGの中の領域を指定します。")},
                {{kValidArea.x, kValidArea.y, kValidArea.width, kValidArea.height, kEnlargeValid, 1435, 1668},
                 paneHelp("描画するCGの領域です。有効領域と大きさが違うときは、有効領域に合わせて拡大縮小します。")}};
    }

    void show(const DrawHandycam& command) override {
        hint("実行中のHANDYCAMの画像を差し替えます。");
        // Without this return, a fresh command with a width of 0 would reopen as the whole CG and
        // tick the box.
        if (isNewLine())
            return;
        setInt(CgId, command.cgId);
        if (command.area.width != 0)
            kValidArea.write(*this, command.area);
        else
            check(WholeCg);
    }

    Refusal collect(DrawHandycam& command) override {
        // Both refusals come before the first write, so command is untouched when one of them is
        // returned.
        if (!hasText(CgId))
            return {"CGIDを入力して下さい", CgId};
        // The line reads an area without a width as the whole CG.
        if (Refusal whole = refuseMarkOfBox(*this, WholeCg, kValidArea.width, 0))
            return whole;
        command.cgId = textInt(CgId);
        // With the box ticked an empty area is stored, and numbers left in the disabled fields,
        // such as 0, 0, 400, 300, are dropped.
        command.area = isChecked(WholeCg) ? StoredArea() : kValidArea.read(*this);
        return {};
    }

    CgField cg_;
};

using EnterHandycamDialog = HandycamMotionDialog<EnterHandycam>;
using CtrlHandycamDialog = HandycamMotionDialog<ControlHandycam>;

}  // namespace

// The two motion dialogs differ only in the record given to the template, so a change in the
// template affects this function and the next.
int runEnterHandycamDialog(CommandEditParam& param) {
    return runDialog<EnterHandycamDialog>(param);
}

int runCtrlHandycamDialog(CommandEditParam& param) {
    return runDialog<CtrlHandycamDialog>(param);
}

int runCtrlHandycamDrawDialog(CommandEditParam& param) {
    return runDialog<CtrlHandycamDrawDialog>(param);
}
