/*
 * Runs three modal editors for the TimeKeeper commands: starting a measurement, waiting at a
 * checkpoint, and changing whether keys may interrupt. They share the object id row, and each
 * copies its command into the controls in show and back in collect. The checkpoint dialog does the
 * most: its times can be typed in milliseconds or in minutes, seconds and milliseconds, and are
 * converted when the notation is switched, while the command keeps plain numbers and a flag for
 * the notation.
 */
#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/flow/timekeeper.h"
#include "editor/model/commands/value_texts.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/node_picker.h"
#include "editor/widgets/register_picker.h"

namespace {

// All three dialogs use this item id through objectRow(), so their own Item enums must not take
// it.
constexpr int kObjectItem = 1539;

// ES_NUMBER lets the user type digits only, so no minus sign can be typed. The row is returned as
// a Layout so that a dialog can add to it, as the control dialog does with its tick.
Layout objectRow() {
    return row("OID", number(kObjectItem).style(ES_NUMBER));
}

class TimeKeeperStartDialog : public CommandDialog<TimeKeeperStart> {
public:
    explicit TimeKeeperStartDialog(CommandEditParam& param) : CommandDialog(param, "TimeKeeper 計測開始") {}

private:
    enum Item { Scene = 1270, PickScene = 1625, Interruptible = 1078 };

    Layout layout() override {
        return column(
            objectRow(),
            group("強制終了時の飛び先シナリオ名", pickerField(edit(Scene).grow(), PickScene, [this] { pickScene(); })),
            checkBox(Interruptible, "キーによる中断を許可して開始する"));
    }
    int hintLines() const override { return 2; }
    void place() override { placeOnRow(); }

    void show(const TimeKeeperStart& command) override {
        setInt(kObjectItem, command.objectId);
        check(Interruptible, command.interruptible);
        setText(Scene, command.escapeScene);
    }

    Refusal collect(TimeKeeperStart& command) override {
        if (!hasText(Scene))
            return {"強制終了時の飛び先シナリオ名を入力して下さい。", Scene};
        command = {textInt(kObjectItem), isChecked(Interruptible), text(Scene)};
        return {};
    }

    void pickScene() {
        // A cancelled pick returns null and keeps the scene name already typed.
        if (const UxChartNode* node = pickNode(hwnd, project()))
            setText(Scene, node->name);
    }
};

class TimeKeeperCheckDialog : public CommandDialog<TimeKeeperCheck> {
public:
    explicit TimeKeeperCheckDialog(CommandEditParam& param) : CommandDialog(param, "TimeKeeper CheckPoint") {}

private:
    enum Item {
        InMilliseconds = 1585,
        InMinutes = 1596,
        Start = 1270,
        HasEnd = 1078,
        End = 1271,
        HasResult = 1079,
        Result = 1272,
        PickResult = 1625,
        FollowsSkip = 1080,
    };

    Layout layout() override {
        // The hint appears on a click of the tick box, whether that sets or clears it.
        const auto explainSkip = [this] {
            hint(
                "「スキップブロックに連動させる」をチェックすると、"
                "スキップブロック中でキーが押されたとき中断して強制終了先シナリオを実行します。");
        };
        return column(
            objectRow(),
            group("時間",
                  row(radio(InMilliseconds, "ｍｓ指定(例：24500)"), radio(InMinutes, "分'秒'ミリ秒指定(例：0'24'500)"))
                      .on([this] { showTimes(readTimeItem(*this, Start), readTimeItem(*this, End)); }),
                  grid(row("開始時間", edit(Start).chars(14), blank()),
                       row("終了時間", edit(End).chars(14).enabledBy(HasEnd), checkBox(HasEnd, "終了時間を指定する")))),
            group("戻り値を受け取るレジスタ",
                  optionalField(HasResult, "戻り値を受け取る", registerField(*this, Result, PickResult))),
            checkBox(FollowsSkip, "スキップブロックに連動させる").on(explainSkip));
    }
    void place() override { placeOnRow(); }

    // The notation and the end tick are set before the times, because showTimes() reads both to
    // decide what to write and how. A new line gets no times, so its fields stay blank.
    void show(const TimeKeeperCheck& command) override {
        setInt(kObjectItem, command.objectId);
        check(command.shownInMinutes ? InMinutes : InMilliseconds);
        check(HasEnd, command.hasEnd());
        if (!isNewLine())
            showTimes(command.start, command.end);
        // Numbers below -1 are brought up to -1, so any negative register is shown in one way, as
        // no result.
        showOptional(*this, HasResult, Result, std::max(command.resultRegister, -1));
        check(FollowsSkip, command.followsSkipBlock);
    }

    // Also called when the notation is switched. The new radio button is ticked by then but the
    // texts are still in the old notation, so they are read first and written back in the new one:
    // 24500 becomes 0'24'500, that is 24 seconds and 500 milliseconds. Without the end tick the
    // end field is left alone.
    void showTimes(int start, int finish) {
        writeTimeItem(*this, Start, start, isChecked(InMinutes));
        if (isChecked(HasEnd))
            writeTimeItem(*this, End, finish, isChecked(InMinutes));
    }

    Refusal collect(TimeKeeperCheck& command) override {
        if (const Refusal below = atLeast(Result, 0, isChecked(HasResult)))
            return below;
        // A time that is not read as typed is refused by name: "a;b" would be stored as 0.
        for (const int time : {Start, End}) {
            // The end field is greyed while its tick is off, so text left in it does not block the
            // dialog.
            if (isItemEnabled(time) && !isTimeText(text(time)))
                return Refusal::field(time);
        }
        command.objectId = textInt(kObjectItem);
        command.start = readTimeItem(*this, Start);
        // -1 stands for no end. It has to be stored before hasEnd() is asked below, as that judges
        // the command and not the controls.
        command.end = isChecked(HasEnd) ? readTimeItem(*this, End) : -1;
        // An end at the start is no end: the line would reopen without one.
        if (isChecked(HasEnd) && !command.hasEnd())
            return {"「終了時間」には、開始時間と異なる時間を指定して下さい。", End};
        command.resultRegister = optionalInt(*this, HasResult, Result);
        command.shownInMinutes = isChecked(InMinutes);
        command.followsSkipBlock = isChecked(FollowsSkip);
        return {};
    }
};

class TimeKeeperControlDialog : public CommandDialog<TimeKeeperControl> {
public:
    explicit TimeKeeperControlDialog(CommandEditParam& param) : CommandDialog(param, "TimeKeeper Control") {}

private:
    enum Item { Interruptible = 1078 };

    Layout layout() override { return objectRow().add(checkBox(Interruptible, "キーによる中断を許可する")); }
    int hintLines() const override { return 0; }
    void place() override { placeOnRow(); }

    void show(const TimeKeeperControl& command) override {
        setInt(kObjectItem, command.objectId);
        check(Interruptible, command.interruptible);
    }

    Refusal collect(TimeKeeperControl& command) override {
        // Replaces the whole command in member order: the object id, then the tick.
        command = {textInt(kObjectItem), isChecked(Interruptible)};
        return {};
    }
};

}  // namespace

int runTimeKeeperStartDialog(CommandEditParam& param) {
    return TimeKeeperStartDialog(param).run();
}

int runTimeKeeperCheckDialog(CommandEditParam& param) {
    return TimeKeeperCheckDialog(param).run();
}

int runTimeKeeperControlDialog(CommandEditParam& param) {
    return TimeKeeperControlDialog(param).run();
}
