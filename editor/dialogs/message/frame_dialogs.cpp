/*
 * Holds seven small dialogs that edit the scene commands for the message frame, its controls and
 * the key-wait mark. They share one cycle: layout() builds the items, show() fills them from the
 * command, and collect() either refuses, naming the item at fault, or writes the command from the
 * items. Some times use a marked number for "not given", so show() and collect() of a dialog must
 * agree on that number. The run functions at the end only choose the dialog class for runDialog().
 */
#include "editor/dialogs/message/frame_dialogs.h"

#include "editor/model/commands/message/message_frame.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/position_link.h"
#include "lib/media/image/image_info.h"

namespace {

// The frame is kept as text, since it may be an expression as well as an ID. Each time has a box;
// unticked, the line stores the standard time.
class SetMessageFrameDialog : public CommandDialog<SetMessageFrame> {
public:
    explicit SetMessageFrameDialog(CommandEditParam& param) : CommandDialog(param, "メッセージフレームの設定") {}

private:
    enum Item { Frame = 1146, HasHideTime = 1078, HideTime = 1271, HasShowTime = 1079, ShowTime = 1272 };

    Layout layout() override {
        return form("フレームID(式可)", editCombo(Frame).chars(16), checkBox(HasHideTime, "消去時間"),
                    row(number(HideTime), "ms").enabledBy(HasHideTime), checkBox(HasShowTime, "表示時間"),
                    row(number(ShowTime), "ms").enabledBy(HasShowTime));
    }

    void show(const SetMessageFrame& command) override {
        // The list is filled before the text is set, so the text that stands is the command's,
        // even where the list has no such frame.
        fillMessageAreaCombo(*this, Frame);
        setText(Frame, command.frame);
        // A stored time below the standard mark is raised to it and so opens with its box
        // unticked, like one that was never given.
        showOptional(*this, HasHideTime, HideTime, std::max(command.hideTime, kStandardFrameTime));
        showOptional(*this, HasShowTime, ShowTime, std::max(command.showTime, kStandardFrameTime));
        hint("消去時間は、現在フレームが表示されてる場合、そのフレームを消去する時間です。");
    }

    Refusal collect(SetMessageFrame& command) override {
        if (!hasText(Frame))
            return Refusal::field(Frame);
        // A time below 0 would read back as the standard one, with the box unticked.
        for (const auto& [has, time] : {std::pair{HasHideTime, HideTime}, std::pair{HasShowTime, ShowTime}})
            if (const Refusal below = atLeast(time, 0, isChecked(has)))
                return below;
        command = {text(Frame), optionalInt(*this, HasHideTime, HideTime), optionalInt(*this, HasShowTime, ShowTime)};
        return {};
    }

    // A frame name that the list lacks joins the project's message areas once the command is
    // stored, so that later dialogs can offer it. The search keeps a listed name from being added
    // twice.
    void onStored(const SetMessageFrame& command) override {
        if (findCbString(Frame, command.frame) < 0)
            project().definitions().messageAreas.addMessageArea(command.frame);
    }
};

class FrameViewDialog : public CommandDialog<FrameView> {
public:
    explicit FrameViewDialog(CommandEditParam& param) : CommandDialog(param, "フレームの表示/非表示") {}

private:
    enum Item { Show = 1585, Hide = 1596, Time = 1270 };

    Layout layout() override {
        return column(row(radio(Show, "表示する"), radio(Hide, "消去する")), row("fade時間", number(Time), "ms"));
    }

    void show(const FrameView& command) override {
        check(command.shows ? Show : Hide);
        // A new line leaves the fade time empty instead of showing the command's default.
        if (!isNewLine())
            setInt(Time, command.fadeTime);
        hint("fade時間に-1を指定するとユーザー定義可能な標準時間が使われます");
    }

    Refusal collect(FrameView& command) override {
        command = {isChecked(Show), textInt(Time)};
        return {};
    }
};

/// A strip without a caption, laid over its row.
class ControlViewDialog : public CommandDialog<ControlView> {
public:
    explicit ControlViewDialog(CommandEditParam& param) : CommandDialog(param, "") {}

private:
    enum Item { On = 1585, Off = 1596 };

    Layout layout() override {
        // The strip has no caption to drag, so a press on its background is passed on as a caption
        // move: SC_MOVE is 0xF010 and HTCAPTION is 2, and together, as 0xF012, they start a drag
        // with the mouse. A right click cancels the dialog.
        whenReceived(WM_LBUTTONDOWN,
                     [this](WPARAM, LPARAM) { SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0); });
        whenReceived(WM_RBUTTONDOWN, [this](WPARAM, LPARAM) { end(IDCANCEL); });
        return row(radio(On, "コントロール ON"), radio(Off, "コントロール OFF"), okCancel("OK", "中止"));
    }

    // Returns the content bare, without the usual surroundings; that is why layout() carries its
    // own OK and cancel buttons.
    Layout frame(Layout content) override { return content; }
    DWORD windowStyle(bool) const override { return WS_POPUP | WS_DLGFRAME; }
    void place() override { placeOnRow(); }
    void show(const ControlView& command) override { check(command.shows ? On : Off); }

    Refusal collect(ControlView& command) override {
        command.shows = isChecked(On);
        return {};
    }
};

constexpr char kClearOptionsHelp[] =
    "名前領域も消去する：名前を別の領域に表示している場合、メッセージと一緒に消去します。通常はチェックします。"
    "独白のように名前を残したいときは外します。\n\n"
    "グループ化時、ウィンドウも消去する：吹き出しをグループ化したメッセージ領域のための指定です。"
    "外すと現在のメッセージのウィンドウだけを残し、チェックするとそれも消去します。"
    "次のメッセージがPrintSocketを指定しているときに限ってチェックして下さい。"
    "さもないと、空のソケットが残ったり、背景のウィンドウが消えたりします。";

class ClearMessageDialog : public CommandDialog<ClearMessage> {
public:
    explicit ClearMessageDialog(CommandEditParam& param) : CommandDialog(param, "メッセージの消去") {}

private:
    enum Item { Time = 1270, PickTime = 1625, ClearsName = 1078, ClearsWindow = 1079 };

    Layout layout() override {
        return column(
            row("消去時間(ms)", number(Time).help("フェードアウト時間をms単位で指定します。０だとカットアウトします。"),
                button(PickTime, "参照...").disabled().help("現在は使用出来ません")),
            column(checkBox(ClearsName, "名前領域も消去する"),
                   checkBox(ClearsWindow, "グループ化時、ウィンドウも消去する"))
                .help(paneHelp(kClearOptionsHelp)));
    }

    void show(const ClearMessage& command) override {
        setInt(Time, command.fadeTime);
        check(ClearsName, command.clearsName);
        check(ClearsWindow, command.clearsGroupedWindow);
    }

    Refusal collect(ClearMessage& command) override {
        // The braces fill the members in the order of their declaration, not of the items: name,
        // grouped window, time. Swapping the two flags would still compile.
        command = {isChecked(ClearsName), isChecked(ClearsWindow), textInt(Time)};
        return {};
    }
};

// One number holds both the way of hiding and its length: kCutOut means no fade, another value is
// the fade time.
class EnterTempHideFrameDialog : public CommandDialog<EnterTempHideFrame> {
public:
    explicit EnterTempHideFrameDialog(CommandEditParam& param) : CommandDialog(param, "フレームの一時的な消去") {}

private:
    enum Item {
        Cut = 1585,
        Fade = 1596,
        Snapshot = 1607,
        Time = 1270,
        CancelsSkip = 1078,
        Clears = 1079,
        Gadgets = 1080
    };

    Layout layout() override {
        return column(group("消し方", radio(Cut, "カットアウト(C/O)"),
                            row(radio(Fade, "フェードアウト(F/O)"), row(number(Time), "ms").enabledBy(Fade)),
                            radio(Snapshot, "スナップショット（未実装）").disabled()),
                      checkBox(CancelsSkip, "スキップとオートをキャンセルする"),
                      checkBox(Clears, "メッセージを消去する"), checkBox(Gadgets, "ガジェットも消去する"));
    }

    int hintLines() const override { return 0; }

    void show(const EnterTempHideFrame& command) override {
        // Cut is the default and gives way to Fade when the time is not the mark; for a cut, Time
        // stays empty.
        check(Cut);
        if (command.time != EnterTempHideFrame::kCutOut) {
            check(Fade);
            setInt(Time, command.time);
        }
        check(CancelsSkip, command.cancelsSkip);
        check(Clears, command.clearsMessage);
        check(Gadgets, command.hidesGadgets);
    }

    Refusal collect(EnterTempHideFrame& command) override {
        // A fade whose time equals the mark would reopen as a cut, so it is refused while Fade is
        // ticked.
        if (const Refusal cutOut = refuseMarkWhileTicked(*this, Fade, {Time}, EnterTempHideFrame::kCutOut))
            return cutOut;
        // With Fade unticked, whatever Time still holds is ignored and the mark is stored.
        command = {isChecked(CancelsSkip), isChecked(Clears), isChecked(Gadgets),
                   optionalInt(*this, Fade, Time, EnterTempHideFrame::kCutOut)};
        return {};
    }
};

// The time comes from a list of presets that grows with use: a typed time joins it when collect()
// has read it without error.
class LeaveTempHideFrameDialog : public CommandDialog<LeaveTempHideFrame> {
public:
    explicit LeaveTempHideFrameDialog(CommandEditParam& param) : CommandDialog(param, "フレームの一時的消去") {}

private:
    enum Item { Time = 1770 };

    Layout layout() override { return row("F/O時間 (ms)", editCombo(Time).chars(10)); }
    int hintLines() const override { return 1; }

    void show(const LeaveTempHideFrame& command) override {
        fillTimeCombo(*this, Time);
        setInt(Time, command.time);
    }

    Refusal collect(LeaveTempHideFrame& command) override {
        // A misread time, which reading it finds, never becomes a preset. One that is read becomes one before its
        // length is asked about, and stays one if the author keeps the dialog open.
        textInt(Time);
        if (Refusal misread = misreadSoFar())
            return misread;
        command.time = addTimePresetFromItem(*this, Time);
        // The question has already told the author what is the matter, so the refusal only names
        // the item.
        return confirmLongTime(hwnd, command.time) ? Refusal() : Refusal::told(Time);
    }
};

// The file and the pattern count are required, the sequence may stay empty, and the position
// counts only with the Fixed box ticked.
class SetHitWaitMarkDialog : public CommandDialog<SetHitWaitMark> {
public:
    explicit SetHitWaitMarkDialog(CommandEditParam& param) : CommandDialog(param, "キー待ち時のマーク設定") {}

private:
    enum Item {
        File = 1270,
        Browse = 1625,
        Patterns = 1271,
        Sequence = 1272,
        Fixed = 1078,
        X = 1236,
        Y = 1253,
        Take = 1435,
        Send = 1668
    };

    Layout layout() override {
        // Activation and the button share this, so a position set in the tool can arrive when the
        // author comes back, without a press.
        const auto takePosition = [this] { fillItemsFromRuzed(*this, {X, Y}, kWithoutRequest); };
        whenActivated(takePosition);
        whenDropped([this](const DroppedFiles& drop) {
            if (!dropFileNameToItems(*this, drop, {File}, "zup"))
                hint("zupファイル以外はドロップできません");
            return true;
        });
        return column(
            "アニメーション画像ファイル名", pickerField(edit(File).grow(), Browse, [this] { browse(); }),
            form("パターン数", number(Patterns), "シーケンス", edit(Sequence).grow(), checkBox(Fixed, "表示位置固定"),
                 row("x", number(X), "y", number(Y), button(Take, "< POS").on(takePosition),
                     button(Send, "POS >").on([this] { sendPosition(); }))
                     .enabledBy(Fixed)));
    }

    void show(const SetHitWaitMark& command) override {
        // A new line opens empty, so collect() asks for the file and the count instead of storing
        // defaults that the author never saw.
        if (isNewLine())
            return;
        setText(File, command.file);
        setInt(Patterns, command.patternCount);
        setText(Sequence, command.sequence);
        check(Fixed, command.isFixed);
        // Coordinates of a mark that is not fixed stay hidden, though collect() stores whatever
        // the items hold.
        if (command.isFixed)
            RectItems{X, Y}.write(*this, {command.position.x, command.position.y});
    }

    Refusal collect(SetHitWaitMark& command) override {
        // File is named first when both are empty; Patterns is named only once a file is there.
        if (!hasTexts({File, Patterns}))
            return Refusal::field(hasText(File) ? Patterns : File);
        if (textInt(Patterns) <= 0)
            return {
                "パターン数が０以下になっています。アニメーション画像ファイルに含まれるパターン数を正しく指定して下さい"
                "。",
                Patterns};
        command = {isChecked(Fixed), {textInt(X), textInt(Y)}, textInt(Patterns), text(File), text(Sequence)};
        return {};
    }

    void browse() {
        pickImageWithTool(*this, File,
                          {"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\ev\\"});
    }

    void sendPosition() {
        position_tool::Request request = requestFromItems(*this, {X, Y}, {.flags = position_tool::GrabScreen}, {});
        const FCString path = project().paths().toGamePath(text(File));
        // The size and the blank canvas go along only when the count is above 0 and the picture
        // can be read. The count is tested first, so the file is not opened without it. Otherwise
        // the tool still starts, with the position and the grabbed screen alone.
        if (UxImageInfo picture; textInt(Patterns) > 0 && picture.read(path.c_str())) {
            request.width = picture.width;
            request.height = picture.height;
            request.flags |= position_tool::BlankCanvas;
        }
        startRuzedEditing(*this, 0, request);
    }
};

}  // namespace

int runSetMessageFrameDialog(CommandEditParam& param) {
    return runDialog<SetMessageFrameDialog>(param);
}

int runFrameViewDialog(CommandEditParam& param) {
    return runDialog<FrameViewDialog>(param);
}

int runControlViewDialog(CommandEditParam& param) {
    return runDialog<ControlViewDialog>(param);
}

int runClearMessageDialog(CommandEditParam& param) {
    return runDialog<ClearMessageDialog>(param);
}

int runEnterTempHideFrameDialog(CommandEditParam& param) {
    return runDialog<EnterTempHideFrameDialog>(param);
}

int runLeaveTempHideFrameDialog(CommandEditParam& param) {
    return runDialog<LeaveTempHideFrameDialog>(param);
}

int runSetHitWaitMarkDialog(CommandEditParam& param) {
    return runDialog<SetHitWaitMarkDialog>(param);
}
