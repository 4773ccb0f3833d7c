/*
 * Shows a column of buttons and runs the command that belongs to the one pressed. The dialog only
 * returns the button's id; the command starts after the dialog has closed, so its own questions do
 * not appear on top of the wizard.
 */
#include "editor/app/start_wizard.h"

#include "editor/app/image_edit.h"
#include "editor/app/project_commands.h"
#include "lib/core/ui/callback_guard.h"
#include "lib/core/ui/dialog.h"

namespace {

/// Ends with the id of the button pressed.
class StartWizardDialog : public LayoutDialog {
public:
    enum Item { New = 1052, OpenLatest = 1053, OpenFromHistory = 1054, Open = 1055, Quit = 1056, Leave = 1057 };

    StartWizardDialog() : LayoutDialog("derare 起動時ウィザード") {}

private:
    Layout layout() override {
        return column(button(New, "新規作成").chars(40).grow(),
                      button(OpenLatest, "最新のプロジェクトを開く").grow().asDefault().focused(),
                      button(OpenFromHistory, "プロジェクト履歴から開く").grow().disabled(),
                      button(Open, "プロジェクトを開く").grow(), rule(),
                      button(Leave, "起動時ウィザードを終了する").grow(), button(Quit, "derareを終了する").grow());
    }

    void onClick(int id) override { end(id); }
    // IDOK is no answer that runStartupWizard knows, so it must not become the dialog's result.
    bool onOk() override { return false; }
};

}  // namespace

void runStartupWizard(ImageEdit& editor) {
    // A project that cannot be read must not end the editor.
    guardCallback(editor.handle, 0, [&] {
        switch (StartWizardDialog().doModal(editor.handle)) {
            case StartWizardDialog::New: newProject(editor); break;
            case StartWizardDialog::OpenLatest: openLatestProject(editor); break;
            case StartWizardDialog::Open: openProject(editor); break;
            case StartWizardDialog::Quit:
            // Closing the wizard counts as quitting. The close message is posted, so it is handled
            // after this function has returned. Leave has no case: the wizard ends and the editor
            // stays open.
            case IDCANCEL: editor.postMessage(WM_CLOSE); break;
        }
        return 0;
    });
}
