#include "editor/lineedit/view_command.h"
#include "tests/journeys/journey.h"

namespace {

/// The questions whose No throws work away, met through the editor's windows and answered with the display's keys.
class SaveQuestions : public Journey {
protected:
    static constexpr Scene kScene{1, 2, "sunset"};
    enum { kEndEditor = 40006 };

    SaveQuestions() { makeSample(); }

    std::string project() const { return peek(folder.path("novel\\sample.wks")).value_or(""); }

    /// Where the keys of a question go. The window manager of this desktop gives them to a new question only while
    /// its owner has them; it keeps them with the window that the author last picked, whichever window the editor
    /// makes active. A question that the editor brings in front of another window then has the editor's keys, but
    /// not the window manager's own, such as Alt+F4.
    enum class Keys { Display, Program };

    /// The Yes/No question that the window owns, once it has come in front with the keyboard.
    static Remote questionOf(const Remote& window, const std::string& text, Keys keys = Keys::Display) {
        const Remote question = Remote::matching("the question " + text, [&](const Remote& candidate) {
            return GetWindow(candidate.handle, GW_OWNER) == window.handle && GetDlgItem(candidate.handle, IDYES) &&
                   GetDlgItem(candidate.handle, IDNO) && candidate.allTexts().find(text) != std::string::npos;
        });
        // The window manager gives it the keys a little after the editor has made it active.
        await("the question " + text + " in front, with the keys", [&] {
            return GetForegroundWindow() == question.handle && question.isUncovered() &&
                   (keys == Keys::Program || focusedOnDisplay() == question.text());
        });
        return question;
    }

    /// Alt+F4 as the system hands it to the control that has the program's keys.
    static void pressAltF4(const Remote& question) {
        constexpr LPARAM kAltHeld = 1 << 29;
        GUITHREADINFO thread{.cbSize = sizeof thread};
        GetGUIThreadInfo(GetWindowThreadProcessId(question.handle, nullptr), &thread);
        PostMessageA(thread.hwndFocus ? thread.hwndFocus : question.handle, WM_SYSKEYDOWN, VK_F4, kAltHeld);
    }

    /// Clicks the window's status bar, and waits until the window manager has given it the keys.
    void turnTo(const Remote& window) const {
        clickOnDisplay(window.child(STATUSCLASSNAMEA));
        await("the keys with " + window.text(),
              [&] { return GetForegroundWindow() == window.handle && focusedOnDisplay() == window.text(); });
    }

    /// Each way of leaving the question without Yes or No. Each leaves the question, so `ask` is run again for each.
    static void dismissEachWay(const std::function<Remote()>& ask, const char* shot, Keys keys = Keys::Display) {
        const struct {
            const char* way;
            std::function<void(const Remote&)> dismiss;
        } ways[] = {
            {"Esc", [](const Remote&) { pressOnDisplay("Escape"); }},
            {"Alt+F4",
             [keys](const Remote& question) {
                 if (keys == Keys::Display)
                     pressOnDisplay("alt+F4");
                 else
                     pressAltF4(question);
             }},
            {"the close box",
             [](const Remote& question) { PostMessageA(question.handle, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        };
        for (const auto& way : ways) {
            const Remote question = ask();
            if (way.way == ways[0].way) {
                question.photograph(shot);
                Remote{GetDesktopWindow()}.photograph((std::string(shot) + "_desktop").c_str());
            }
            way.dismiss(question);
            await(std::string("the end of the question after ") + way.way, [&] { return !IsWindow(question.handle); });
        }
    }

    /// Adds a node from the project tree's menu, opened as with the keyboard, and confirms its settings.
    void addNodeBeside(const Scene& scene) const {
        selectNode(scene);
        const Remote tree = editor.child(WC_TREEVIEWA);
        constexpr LPARAM kByKeyboard = -1;
        PostMessageA(editor.handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.handle), kByKeyboard);
        await("the node menu", [] {
            const HWND menu = FindWindowA("#32768", nullptr);
            return menu && IsWindowVisible(menu);
        });
        pressOnDisplay("n");
        Remote::titled("ノードの設定").closeWith(IDOK);
    }

    /// Deletes the selected row with the Delete key.
    static void deleteRow(const SceneWindow& scene, int row) {
        const LRESULT rows = scene.list().send(LVM_GETITEMCOUNT);
        scene.selectRow(row);
        scene.list().press(VK_DELETE);
        await("the row deleted", [&] { return scene.list().send(LVM_GETITEMCOUNT) == rows - 1; });
    }
};

TEST_F(SaveQuestions, EscKeepsTheLineEditorAndItsChange) {
    openLatestProject();
    const SceneWindow scene = openScene(kScene);
    const std::string before = staged(kScene);
    deleteRow(scene, 1);
    const std::vector<std::string> rows = scene.list().rowTexts();

    dismissEachWay(
        [&] {
            scene.command(static_cast<int>(ViewCommand::Close));
            return questionOf(scene, "sunsetは更新されています。");
        },
        "scene_question");
    ASSERT_TRUE(IsWindow(scene.handle));
    EXPECT_EQ(scene.list().rowTexts(), rows);
    EXPECT_EQ(staged(kScene), before);

    // No keeps its meaning: the change is thrown away, as asked.
    scene.command(static_cast<int>(ViewCommand::Close));
    questionOf(scene, "sunsetは更新されています。").closeWith(IDNO);
    await("the end of the line editor", [&] { return !IsWindow(scene.handle); });
    EXPECT_EQ(staged(kScene), before);
}

TEST_F(SaveQuestions, EscKeepsAChangedSceneUnreadOnReloading) {
    openLatestProject();
    const SceneWindow scene = openScene(kScene);
    const std::string before = staged(kScene);
    const std::vector<std::string> stored = scene.list().rowTexts();
    deleteRow(scene, 1);
    const std::vector<std::string> rows = scene.list().rowTexts();

    dismissEachWay(
        [&] {
            scene.command(static_cast<int>(ViewCommand::Reload));
            return questionOf(scene, "sunsetは更新されています。");
        },
        "reload_question");
    EXPECT_EQ(scene.list().rowTexts(), rows);
    EXPECT_EQ(staged(kScene), before);

    // No reads the file over the change.
    scene.command(static_cast<int>(ViewCommand::Reload));
    questionOf(scene, "sunsetは更新されています。").closeWith(IDNO);
    await("the scene read again", [&] { return scene.list().rowTexts() == stored; });
    EXPECT_EQ(staged(kScene), before);
}

TEST_F(SaveQuestions, EscKeepsTheEditorWithItsChartAndItsChangedScene) {
    openLatestProject();
    const std::string stored = project();
    addNodeBeside(kScene);
    // The author turns to the main window to end the editor.
    turnTo(editor);

    dismissEachWay(
        [&] {
            editor.command(kEndEditor);
            return questionOf(editor, "derareを終了しようとしています。");
        },
        "end_question");
    ASSERT_TRUE(IsWindow(editor.handle));
    EXPECT_EQ(project(), stored);

    // A changed scene is asked about first, in front of its own line editor, though the main window lay over it.
    const SceneWindow scene = openScene(kScene);
    const std::string before = staged(kScene);
    deleteRow(scene, 1);
    turnTo(editor);
    dismissEachWay(
        [&] {
            editor.command(kEndEditor);
            return questionOf(scene, "[ sunset ] が更新されています。", Keys::Program);
        },
        "end_scene_question", Keys::Program);

    // Nothing was asked about the project, and nothing was written.
    ASSERT_TRUE(IsWindow(editor.handle));
    ASSERT_TRUE(IsWindow(scene.handle));
    EXPECT_EQ(staged(kScene), before);
    EXPECT_EQ(project(), stored);

    // The scene's No, then the project's: the editor ends, leaving both files as they were.
    editor.command(kEndEditor);
    questionOf(scene, "[ sunset ] が更新されています。", Keys::Program).closeWith(IDNO);
    questionOf(editor, "derareを終了しようとしています。").closeWith(IDNO);
    await("the end of the editor", [&] { return !IsWindow(editor.handle); });
    EXPECT_EQ(staged(kScene), before);
    EXPECT_EQ(project(), stored);
}

}  // namespace
