/*
 * Edits the commands for waiting, auto-saving, skip blocks and the flags that mark resources as
 * already experienced. Each dialog fills its controls in show and reads them in collect, where a
 * Refusal names what is still to be given. Wait and SetDoneFlag are replaced as a whole from the
 * controls, while the other commands with content have a single member set. The end of a skip
 * block has no content, so its dialog only asks for confirmation.
 */
#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/progress.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/list_picker.h"

namespace {

class WaitDialog : public CommandDialog<Wait> {
public:
    explicit WaitDialog(CommandEditParam& param) : CommandDialog(param, "ウェイトの設定") {}

private:
    enum Item { Time = 1146, IgnoresKeys = 1078 };

    Layout layout() override {
        // The list holds common times, but the field can also be typed into, so collect reads its
        // text as a number instead of an index in the list.
        return row("待ち時間",
                   editCombo(Time, {"300", "500", "800", "1000", "1200", "1500", "2000", "2500", "3000"}).chars(8),
                   "ms", blank(2), checkBox(IgnoresKeys, "キースキップを抑制する"));
    }
    int hintLines() const override { return 1; }
    void place() override { placeOnRow(); }

    void show(const Wait& wait) override {
        // For a new line the time stays empty, and collect then insists on one instead of quietly
        // accepting a default.
        if (!isNewLine())
            setInt(Time, wait.time);
        check(IgnoresKeys, wait.ignoresKeys);
    }

    Refusal collect(Wait& wait) override {
        if (!hasText(Time))
            return {"時間をmsで入力して下さい。", Time};
        wait = {textInt(Time), isChecked(IgnoresKeys)};
        return {};
    }
};

class AutoSaveDialog : public CommandDialog<AutoSave> {
public:
    explicit AutoSaveDialog(CommandEditParam& param) : CommandDialog(param, "オートセーブの設定") {}

private:
    enum Item { Memo = 1270, PickMemo = 1624 };

    Layout layout() override {
        return pickerField(edit(Memo).chars(50).grow(), PickMemo, [this] { quoteBlock(); });
    }
    int hintLines() const override { return 1; }
    void place() override { placeOnRow(); }

    void show(const AutoSave& command) override {
        hint("セーブメモを入力して下さい");
        setText(Memo, command.memo);
    }

    Refusal collect(AutoSave& command) override {
        // Stored before the test, so a refused memo has already reached the command. Only a memo
        // that is exactly * is refused. An empty one passes, and so does *1.
        command.memo = text(Memo);
        // The line reads a memo of "*" as the default one.
        if (command.memo == field::kNone)
            return {
                "「*」だけのセーブメモは、デフォルトのセーブメモと読まれます。空にするか、別のメモを入力して下さい。",
                Memo};
        return {};
    }

    // Replaces the whole memo with the text of the chosen block. If the list is closed without a
    // choice, the memo stays as it was.
    void quoteBlock() {
        if (const auto block = runListPicker(view(), hwnd, {.caption = "ブロック一覧", .type = CMD_BLOCK}))
            setText(Memo, block->text);
    }
};

class EnterSkipBlockDialog : public CommandDialog<EnterSkipBlock> {
public:
    explicit EnterSkipBlockDialog(CommandEditParam& param) : CommandDialog(param, "スキップブロックの開始") {}

private:
    Layout layout() override { return eLineRadios(); }
    int hintLines() const override { return 0; }

    void show(const EnterSkipBlock& command) override {
        // The radio buttons are set up for the line being edited before the stored position is
        // marked on them.
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
    }

    Refusal collect(EnterSkipBlock& command) override {
        // kNoELine means that no usable position was chosen. It has already been written to the
        // command when the Refusal is returned.
        command.eLine = readPositionRadios(*this);
        return command.eLine == kNoELine ? Refusal(kNoELineMessage) : Refusal();
    }
};

class LeaveSkipBlockDialog : public CommandDialog<LeaveSkipBlock> {
public:
    explicit LeaveSkipBlockDialog(CommandEditParam& param) : CommandDialog(param, "スキップブロックの終了") {}

private:
    Layout layout() override { return "スキップブロックを、ここで終了します。"; }
    int hintLines() const override { return 0; }
    // The command has no fields, so there is nothing to show, and the empty Refusal below lets OK
    // through at once.
    void show(const LeaveSkipBlock&) override {}
    Refusal collect(LeaveSkipBlock&) override { return {}; }
};

class SetDoneFlagDialog : public CommandDialog<SetDoneFlag> {
public:
    explicit SetDoneFlagDialog(CommandEditParam& param) : CommandDialog(param, "リソース既ｘ管理の手動設定") {}

private:
    enum Item {
        Pictures = 1585,
        Music = 1596,
        Scenes = 1607,
        Messages = 1611,
        Done = 1612,
        NotDone = 1613,
        Ids = 1270
    };
    // The order must follow the enumerators of SetDoneFlag::Kind, since show turns a kind into a
    // position here and collect casts the position back. Scenes, at index 2, stands for the kind
    // with value 2.
    static constexpr int kKinds[] = {Pictures, Music, Scenes, Messages};

    Layout layout() override {
        return form("リソース",
                    row(radio(Pictures, "CG"), radio(Music, "音楽"), radio(Scenes, "シーン"),
                        radio(Messages, "メッセージ")),
                    "操作", row(radio(Done, "体験済みにする"), radio(NotDone, "未体験にする")), "ID",
                    edit(Ids).grow().focused())
            .help(paneHelp("体験の有無を管理するリソースの種類と、体験済みにするかどうかを選びます。\n"
                           "IDは半角ピリオドで区切り、範囲は () で表します。例：29.(100-199).1023.1024"));
    }
    int hintLines() const override { return 2; }

    void show(const SetDoneFlag& command) override {
        // In the notation of the help text, this example names eight ids: 0, 1, 2 to 6, and 8.
        hint("設定例：0.1.(2-6).8");
        checkIndex(static_cast<int>(command.kind), kKinds);
        // Checks one of the two buttons whatever the command holds. That is why collect need not
        // test the operation and can read Done alone, taking an unchecked Done as not done.
        check(command.done ? Done : NotDone);
        setText(Ids, command.ids);
    }

    Refusal collect(SetDoneFlag& command) override {
        // checkedIndex is negative while no kind is checked, and casting that would give a kind
        // that doesn't exist. The ids are tested only for being present and are stored as typed.
        if (checkedIndex(kKinds) < 0 || !hasText(Ids))
            return {"リソース、操作、またはIDを指定して下さい。", Ids};
        command = {static_cast<SetDoneFlag::Kind>(checkedIndex(kKinds)), isChecked(Done), text(Ids)};
        return {};
    }
};

}  // namespace

int runWaitDialog(CommandEditParam& param) {
    return WaitDialog(param).run();
}

int runAutoSaveDialog(CommandEditParam& param) {
    return AutoSaveDialog(param).run();
}

int runEnterSkipBlockDialog(CommandEditParam& param) {
    return EnterSkipBlockDialog(param).run();
}

int runLeaveSkipBlockDialog(CommandEditParam& param) {
    return LeaveSkipBlockDialog(param).run();
}

int runSetDoneFlagDialog(CommandEditParam& param) {
    return SetDoneFlagDialog(param).run();
}
