/*
 * Edits the commands whose content is one line of text: comments, separators, system text and
 * lines that could not be converted. The four dialogs build their field with textField and read it
 * through kTextItem, adding check boxes where the command has flags. In each, show fills the field
 * from the command and collect writes it back. Comments and system text can be refused, while
 * separators and unconverted lines are accepted whatever they hold.
 */
#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/flow/notes.h"
#include "editor/widgets/command_dialog.h"

namespace {

// Shared by the dialogs below. A dialog places textField just once, so the id stays unique within
// its window.
constexpr int kTextItem = 1270;
constexpr char kPrintedMark[] = ";";

Layout textField() {
    return edit(kTextItem).chars(72).grow().focused();
}

class CommentDialog : public CommandDialog<Comment> {
public:
    explicit CommentDialog(CommandEditParam& param) : CommandDialog(param, "コメントの入力") {}

private:
    enum Item { Printed = 1078 };

    Layout layout() override { return column(textField(), checkBox(Printed, "台本出力")); }
    int hintLines() const override { return 0; }

    void show(const Comment& comment) override {
        setText(kTextItem, comment.body);
        check(Printed, comment.printed);
    }

    // Both refusals keep a comment the same after it is written and read again. An unticked ;abc
    // would come back as the printed comment abc. With the box ticked a leading ; is allowed,
    // because the second test applies only to unticked comments.
    Refusal collect(Comment& comment) override {
        // The line holds an empty comment alone, which reads back as not printed.
        if (isChecked(Printed) && !hasText(kTextItem))
            return {"台本出力するコメントを入力して下さい。", kTextItem};
        // The line marks a printed comment with a ; before its text.
        if (!isChecked(Printed) && text(kTextItem).startsWith(kPrintedMark))
            return {"台本出力しないコメントは、; で始めることができません。", kTextItem};
        // Replaces the whole command by position, so the values must stay in the order of the
        // members of Comment.
        comment = {text(kTextItem), isChecked(Printed)};
        return {};
    }
};

class SeparatorDialog : public CommandDialog<Separator> {
public:
    explicit SeparatorDialog(CommandEditParam& param) : CommandDialog(param, "セパレーター") {}

private:
    Layout layout() override {
        return row("説明", textField().help(paneHelp("セパレータの説明を記述します。\n"
                                                     "PLN上で表示されるだけのもので、SCEにはいっさい渡されません。")));
    }
    int hintLines() const override { return 0; }
    void show(const Separator& separator) override { setText(kTextItem, separator.description); }

    Refusal collect(Separator& separator) override {
        separator.description = text(kTextItem);
        return {};
    }
};

/// A bare strip over the row: the left button drags it, the right one closes it.
class SystemTextDialog : public CommandDialog<SystemText> {
public:
    explicit SystemTextDialog(CommandEditParam& param) : CommandDialog(param, "") {}

private:
    Layout layout() override {
        // The window has no title bar to grip. A press on its bare area is therefore passed on as
        // the system's move command, with HTCAPTION added so that Windows drags it as if by the
        // title bar.
        whenReceived(WM_LBUTTONDOWN,
                     [this](WPARAM, LPARAM) { SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0); });
        // With neither a cancel button nor a system menu, this gives the mouse a way to leave
        // without storing.
        whenReceived(WM_RBUTTONDOWN, [this](WPARAM, LPARAM) { end(IDCANCEL); });
        // The OK button sits beside the field because closingRow returns an empty layout, which
        // drops the usual row of buttons.
        return row(textField(), button(IDOK, "決定").asDefault());
    }
    int hintLines() const override { return 0; }
    Layout closingRow() override { return {}; }
    // Takes the base style and clears only these bits. WS_CAPTION includes WS_BORDER, so the thin
    // border goes along with the title bar.
    DWORD windowStyle(bool resizable) const override {
        return CommandDialog::windowStyle(resizable) & ~(WS_CAPTION | WS_SYSMENU);
    }
    void place() override { placeOnRow(); }
    void show(const SystemText& command) override { setText(kTextItem, command.text); }

    Refusal collect(SystemText& command) override {
        command.text = text(kTextItem);
        // Refuses an empty text by pointing at the field, without a message.
        return command.text.empty() ? Refusal::field(kTextItem) : Refusal();
    }
};

class DirectLineDialog : public CommandDialog<DirectLine> {
public:
    explicit DirectLineDialog(CommandEditParam& param) : CommandDialog(param, "コンバートできなかった行") {}

private:
    enum Item { Converts = 1078, Vanishes = 1079 };

    Layout layout() override {
        // Vanishes is disabled but still takes part in show and collect, so a flag already stored
        // in the line survives an edit although the author can't change it here.
        return column(textField(), checkBox(Converts, "ＯＫ時にコンバートを試みる"),
                      checkBox(Vanishes, "コンバートが出来たら、この行を削除する").disabled());
    }
    int hintLines() const override { return 1; }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{kTextItem},
             paneHelp("コンバートできなかった行です。\nこの行は、SCEには出力されません。"
                      "コンバート時のメモとして残された、特殊なコメントだと考えて構いません。")},
            {{Converts, Vanishes},
             paneHelp("修正した内容をＯＫ時にコンバートし、成功すればこの行の位置に挿入します。\n"
                      "失敗を見分けるのが難しいため、この行は自動では削除できません。"
                      "結果を確かめてから、手で削除して下さい。")},
        };
    }

    void show(const DirectLine& direct) override {
        check(Converts, direct.converts);
        check(Vanishes, direct.vanishes);
        setText(kTextItem, direct.content);
    }

    Refusal collect(DirectLine& direct) override {
        direct = {isChecked(Converts), isChecked(Vanishes), text(kTextItem)};
        return {};
    }
};

}  // namespace

int runCommentDialog(CommandEditParam& param) {
    return CommentDialog(param).run();
}

int runSeparatorDialog(CommandEditParam& param) {
    return SeparatorDialog(param).run();
}

int runSystemTextDialog(CommandEditParam& param) {
    return SystemTextDialog(param).run();
}

int runDirectLineDialog(CommandEditParam& param) {
    return DirectLineDialog(param).run();
}
