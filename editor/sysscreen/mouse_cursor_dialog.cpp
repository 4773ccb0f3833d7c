/*
 * Edits a mouse cursor command, which uses either the standard cursor or a cursor file. show fills
 * the two radio buttons and the path from the command, and collect builds the command from them
 * again.
 */
#include "editor/model/commands/sysscreen/mouse_cursor.h"
#include "editor/sysscreen/screen_definition_dialogs.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"

namespace {

class MouseCursorDialog : public CommandDialog<MouseCursor> {
public:
    explicit MouseCursorDialog(CommandEditParam& param) : CommandDialog(param, "カーソルの設定") {}

private:
    enum Item { Standard = 1585, FromFile = 1596, File = 1270, Browse = 1625 };
    static constexpr FileChoice kCursorFile{"マウスカーソルの選択", "カーソルファイル,*.cur;*.ani,全てのファイル,*.*",
                                            "g\\"};

    Layout layout() override {
        return column(radio(Standard, "標準のカーソルを利用する"),
                      row(radio(FromFile, ""), fileField(*this, File, Browse, kCursorFile).enabledBy(FromFile)));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    void show(const MouseCursor& command) override {
        // The index follows the order of the items in the list: 0 is the standard cursor, 1 the
        // file.
        checkIndex(command.standard ? 0 : 1, {Standard, FromFile});
        setText(File, command.file);
    }

    Refusal collect(MouseCursor& command) override {
        // The path is stored even when the standard cursor is chosen, but it is required just for
        // the file choice.
        command = {isChecked(Standard), text(File)};
        if (!command.standard && command.file.empty())
            return {"表示するカーソルファイルを指定して下さい。", File};
        return {};
    }
};

}  // namespace

int runMouseCursorDialog(CommandEditParam& param) {
    return runDialog<MouseCursorDialog>(param);
}
