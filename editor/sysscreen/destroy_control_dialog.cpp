/*
 * Edits the command that destroys a control, which consists of a control id and a fade-out time in
 * milliseconds. The id must be filled in, while the time starts from the command's own value.
 */
#include "editor/model/commands/sysscreen/destroy_control.h"
#include "editor/sysscreen/screen_definition_dialogs.h"
#include "editor/widgets/command_dialog.h"

namespace {

class DestroyControlDialog : public CommandDialog<DestroyControl> {
public:
    explicit DestroyControlDialog(CommandEditParam& param) : CommandDialog(param, "コントロールの破棄") {}

private:
    enum Item { Id = 1270, FadeOut = 1271 };

    Layout layout() override {
        return row(group("ctrlID", number(Id)), group("F/O時間(ms)", number(FadeOut)))
            .help(paneHelp(
                "コントロールを破棄します。\n"
                "ctrlIDには、破棄するコントロールのID（0～15）を指定します。\n"
                "F/O時間には、コントロールが表示されている時に消去する時間をmsで指定します。0はカットアウトです。\n"
                "静的に作成したコントロールをこのコマンドで破棄すると、再び静的に定義しても直ちには表示されません。"
                "動的に作成したコントロールにだけ使用して下さい。"));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    void show(const DestroyControl& command) override {
        // The id of a new line stays blank, so the user has to choose one: collect() refuses an
        // empty field.
        if (!isNewLine())
            setInt(Id, command.id);
        setInt(FadeOut, command.fadeOut);
    }

    Refusal collect(DestroyControl& command) override {
        if (!hasText(Id))
            return {"ctrlIDを指定して下さい。", Id};
        // Replaces the whole command: 3 and 500 mean control 3 with a fade of half a second.
        command = {textInt(Id), textInt(FadeOut)};
        return {};
    }
};

}  // namespace

int runDestroyControlDialog(CommandEditParam& param) {
    return runDialog<DestroyControlDialog>(param);
}
