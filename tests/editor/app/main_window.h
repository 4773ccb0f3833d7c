// The editor's main window, installed in a scratch folder and driven through its menu commands.
#pragma once

#include <gmock/gmock.h>

#include "editor/app/image_edit.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/ui/file_dialog.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

struct CancelledFileDialogs : FileDialogService {
    bool choose(OPENFILENAMEA&, bool) override { return false; }

    ServiceOverride<FileDialogService> override{*this};
};

class MainWindow : public testing::Test {
public:
    static constexpr int kNewProject = 40001;

protected:
    MainWindow() {
        // The copy is made without kCopySubfolders, and Stagora.exe is a text file holding the
        // word "program", so a fixture that runs the game must copy the Stagora folder over it.
        copyFolderTree(productPath("data\\"), folder.path("editor\\data\\"), kCreateTarget);
        folder.write("editor\\data\\Stagora\\Stagora.exe", "program");
        folder.makeFolder("作品表");
        start();
    }
    // Ends the editor while boxes and folder are still alive, and empties the message queue, which
    // destroying the members alone would not do.
    ~MainWindow() override { discard(); }

    void start() {
        discard();
        editor = std::make_unique<ImageEdit>(GetModuleHandleA(nullptr), nullptr, SW_SHOW, folder.path("editor\\"));
        ASSERT_TRUE(editor->create());
    }

    /// The window's end posts a quit message, which would close the dialogs of later tests.
    void discard() {
        // The editor goes first, since its end posts the quit message; the loop then removes that
        // message, and dispatching it does nothing because it belongs to no window.
        editor.reset();
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
    }

    // SendMessageA returns once the handler has finished, so a command that opens a modal dialog
    // needs drive(), or the test would hang.
    void command(int id) { SendMessageA(editor->handle, WM_COMMAND, id, 0); }
    void drive(int id, const DialogScript& script = {}) {
        driveDialog([&] { command(id); }, script);
    }

    DialogScript nameTheProject() {
        // The first OK gives a name but no folder and must be refused, which leaves the dialog
        // open for the folder.
        return [this](DrivenDialog& dialog) {
            dialog.type(1578, "demo");
            dialog.ok();
            EXPECT_TRUE(dialog.isOpen());
            dialog.type(1577, folder.path("作品表"));
            dialog.ok();
        };
    }

    void createProject() {
        boxes.answers = {IDYES};
        drive(kNewProject, nameTheProject());
        boxes.shown.clear();
    }

    void typeMemo(const char* text) {
        SendMessageA(editor->nodeTree().memo().window(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
    }

    Project& project() { return editor->project(); }
    UxChartNode* scene(const char* name) { return project().chart().findNodeByName(name); }
    FCString projectFile() const { return folder.path("作品表\\demo.wks"); }

    TempFolder folder;
    ScriptedBoxes boxes;
    std::unique_ptr<ImageEdit> editor;
};
