#include <fstream>

#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/view_command.h"
#include "editor/widgets/help_pane.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "tests/journeys/journey.h"
#include "tests/support/eventually.h"

namespace {

/// The texts of the Yes/No questions that are open.
std::vector<std::string> openQuestions() {
    std::vector<std::string> texts;
    EnumWindows(
        [](HWND window, LPARAM found) WINAPI {
            if (IsWindowVisible(window) && GetDlgItem(window, IDYES) && GetDlgItem(window, IDNO))
                reinterpret_cast<std::vector<std::string>*>(found)->push_back(Remote{window}.allTexts());
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

/// The titles of the windows, from the one that the display shows on top.
std::vector<std::string> titlesFromTheTop(const std::vector<Remote>& windows) {
    std::vector<std::string> titles;
    for (const unsigned long shown : stackedOnDisplay()) {
        for (const Remote& window : windows) {
            if (shown == displayWindowOf(window))
                titles.insert(titles.begin(), window.text());
        }
    }
    return titles;
}

/// The questions whose No throws work away, met through the editor's windows and answered with the display's keys.
class SaveQuestions : public Journey {
protected:
    static constexpr Scene kScene{1, 2, "sunset"};
    static constexpr Scene kStars{1, 3, "stars"};
    enum { kNewProject = 40001, kEndEditor = 40006, kFirstInHistory = 40007 };

    SaveQuestions() { makeSample(); }

    std::string project() const { return peek(folder.path("novel\\sample.wks")).value_or(""); }

    /// The Yes/No question that the window owns, once it has come in front with the keys of the editor and of the
    /// window manager alike: those of the window manager, such as Alt+F4, act on the window that it takes for active,
    /// which need not be the one that the editor made active.
    static Remote questionOf(const Remote& window, const std::string& text) {
        const Remote question = Remote::matching("the question " + text, [&](const Remote& candidate) {
            return GetWindow(candidate.handle, GW_OWNER) == window.handle && GetDlgItem(candidate.handle, IDYES) &&
                   GetDlgItem(candidate.handle, IDNO) && candidate.allTexts().find(text) != std::string::npos;
        });
        // The window manager gives it the keys a little after the editor has made it active.
        await("the question " + text + " in front, with the keys", [&] {
            return GetForegroundWindow() == question.handle && question.isUncovered() &&
                   focusedOnDisplay() == question.text();
        });
        return question;
    }

    /// The window has the keys, for the system and on the display, or soon comes to have them. `after` names what the
    /// author did before.
    static void expectTheKeysSoonWith(const Remote& window, const std::string& after) {
        if (!eventually([&] { return hasTheKeys(window); }))
            ADD_FAILURE() << "After " << after << ", the editor's active window is "
                          << Remote{GetForegroundWindow()}.text() << ", and the display's is " << focusedOnDisplay()
                          << ", not " << window.text() << ".";
    }

    /// Escape in the line list brings the palette forward with the keys, and the help pane beside it. The line editor
    /// is restored first, and brought forward from outside.
    static void comeToThePaletteFromTheRows(const SceneWindow& scene, const std::string& before) {
        if (IsIconic(scene.handle))
            showAs(scene, SC_RESTORE);
        bringForwardFromOutside(scene);
        await("the line editor uncovered " + before, [&] { return scene.isUncovered(); });
        clickOnDisplay(scene.list());
        await("the keys with the line editor " + before, [&] { return hasTheKeys(scene); });
        scene.selectRow(1);
        pressOnDisplay("Escape");
        const Remote palette = Remote::titled("コマンドパレット");
        await("the keys with the palette " + before, [&] { return hasTheKeys(palette); });
    }

    /// The author minimises the line editor, looks a moment, and turns to the main window through the window manager,
    /// which the editor does not see.
    void minimiseAndTurnToTheMainWindow(const Remote& scene, const std::string& before) const {
        minimiseFromOutside(scene);
        await("the line editor minimised " + before,
              [&] { return shownOnDisplay(scene) == ShownOnDisplay::Minimised; });
        // The moment the author looks, which the case needs: the author turns to the main window once the system and
        // the window manager have both answered the minimise.
        constexpr DWORD kAuthorPause = kWindowManagerAnswersWithin;
        Sleep(kAuthorPause);
        bringForwardFromOutside(editor);
        expectTheKeysSoonWith(editor, "turning to the main window " + before);
    }

    /// Where the author turns from a row's dialog, from outside, before ending the editor there.
    enum class Turn { ToTheMainWindow, ToAnotherProgram, ToTheMainWindowAndThenAnotherProgram };
    void turnFromTheDialog(Turn turn, const Remote& dialog, const Remote& other, const std::string& tried) const {
        if (turn == Turn::ToAnotherProgram) {
            await("the keys with the dialog, " + tried, [&] { return hasTheKeys(dialog); });
        } else {
            bringForwardFromOutside(editor);
            await("the keys with the main window, " + tried, [&] { return hasTheKeys(editor); });
        }
        if (turn != Turn::ToTheMainWindow)
            turnToAnotherProgram(other, tried);
    }

    /// Clicks the window's status bar, and waits until the window manager has given it the keys.
    void turnToByItsStatusBar(const Remote& window) const {
        clickOnDisplay(window.child(STATUSCLASSNAMEA));
        await("the keys with " + window.text(), [&] { return hasTheKeys(window); });
    }

    /// Each way of leaving the question without Yes or No. Each leaves the question, so `ask` is run again for each,
    /// and `afterwards` after each.
    static void dismissEachWay(const std::function<Remote()>& ask, const char* shot,
                               const std::function<void(const char* way)>& afterwards = {}) {
        const struct {
            const char* way;
            std::function<void(const Remote&)> dismiss;
        } ways[] = {
            {"Esc", [](const Remote&) { pressOnDisplay("Escape"); }},
            {"Alt+F4", [](const Remote&) { pressOnDisplay("alt+F4"); }},
            {"the close box",
             [](const Remote& question) { PostMessageA(question.handle, WM_SYSCOMMAND, SC_CLOSE, 0); }},
            {"the close box, clicked", [](const Remote& question) { clickCloseBoxOnDisplay(question); }},
        };
        for (const auto& way : ways) {
            const Remote question = ask();
            if (way.way == ways[0].way) {
                question.photograph(shot);
                Remote{GetDesktopWindow()}.photograph((std::string(shot) + "_desktop").c_str());
            }
            way.dismiss(question);
            await(std::string("the end of the question after ") + way.way, [&] { return !IsWindow(question.handle); });
            if (afterwards)
                afterwards(way.way);
        }
    }

    /// Gives the window's menu command, as its title bar or the task bar does, and waits until the display too shows
    /// the window so.
    static void showAs(const Remote& window, WPARAM command) {
        PostMessageA(window.handle, WM_SYSCOMMAND, command, 0);
        awaitShownAs(window, command);
    }

    /// Adds a node from the project tree's menu, opened as with the keyboard, and confirms its settings.
    void addNodeBeside(const Scene& scene) const {
        selectNode(scene);
        const Remote tree = editor.child(WC_TREEVIEWA);
        constexpr LPARAM kByKeyboard = -1;
        PostMessageA(editor.handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.handle), kByKeyboard);
        await("the node menu", isMenuOpen);
        pressOnDisplay("n");
        Remote::titled("ノードの設定").closeWith(IDOK);
    }

    /// Opens the scene and changes it.
    SceneWindow changeScene(const Scene& scene) const {
        const SceneWindow view = openScene(scene);
        deleteRow(view, 1);
        return view;
    }

    /// Opens the scene and changes it, in a line editor moved below the others, where no other lies on it.
    SceneWindow changeSceneApart(const Scene& scene) const {
        constexpr int kApart = 600;
        const SceneWindow view = changeScene(scene);
        runOnDisplay("windowmove " + std::to_string(displayWindowOf(view)) + " 0 " + std::to_string(kApart));
        await("the line editor of " + std::string(scene.name) + " apart", [&] { return view.isUncovered(); });
        return view;
    }

    /// Waits until the display shows the windows in this order from the top, and the main window has the keys of
    /// the display and of the editor alike.
    void awaitAsBefore(const std::string& after, const std::vector<Remote>& windows) const {
        std::vector<std::string> titles;
        for (const Remote& window : windows)
            titles.push_back(window.text());
        const auto asBefore = [&] { return titlesFromTheTop(windows) == titles && hasTheKeys(editor); };
        // Each way of asking is tried, though one puts the windows back wrongly.
        if (!eventually(asBefore))
            ADD_FAILURE() << "After " << after << " the display shows "
                          << testing::PrintToString(titlesFromTheTop(windows)) << ", and the editor's active window is "
                          << Remote{GetForegroundWindow()}.text() << ".";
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
    turnToByItsStatusBar(editor);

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
    turnToByItsStatusBar(editor);
    dismissEachWay(
        [&] {
            editor.command(kEndEditor);
            return questionOf(scene, "[ sunset ] が更新されています。");
        },
        "end_scene_question");

    // Nothing was asked about the project, and nothing was written.
    ASSERT_TRUE(IsWindow(editor.handle));
    ASSERT_TRUE(IsWindow(scene.handle));
    EXPECT_EQ(staged(kScene), before);
    EXPECT_EQ(project(), stored);

    // The scene's No, then the project's: the editor ends, leaving both files as they were.
    editor.command(kEndEditor);
    questionOf(scene, "[ sunset ] が更新されています。").closeWith(IDNO);
    questionOf(editor, "derareを終了しようとしています。").closeWith(IDNO);
    await("the end of the editor", [&] { return !IsWindow(editor.handle); });
    EXPECT_EQ(staged(kScene), before);
    EXPECT_EQ(project(), stored);
}

TEST_F(SaveQuestions, EscPutsBackTheWindowsThatTheQuestionBroughtForward) {
    openLatestProject();
    addNodeBeside(kScene);
    // The author minimises the editor and ends it from the task bar, which sends the command to the minimised window.
    showAs(editor, SC_MINIMIZE);
    dismissEachWay(
        [&] {
            PostMessageA(editor.handle, WM_SYSCOMMAND, SC_CLOSE, 0);
            return questionOf(editor, "derareを終了しようとしています。");
        },
        "minimised_end_question",
        [&](const char* way) {
            // A restore that came before the window manager has minimised the window would be undone by it.
            await(std::string("the editor minimised again after ") + way,
                  [&] { return IsIconic(editor.handle) && shownOnDisplay(editor) == ShownOnDisplay::Minimised; });
        });

    // A changed scene, maximised and then minimised, is asked about in front, and put back when the author leaves the
    // question, with the main window active as it was.
    showAs(editor, SC_RESTORE);
    const SceneWindow scene = openScene(kScene);
    deleteRow(scene, 1);
    const std::vector<std::string> rows = scene.list().rowTexts();
    showAs(scene, SC_MAXIMIZE);
    showAs(scene, SC_MINIMIZE);
    turnToByItsStatusBar(editor);
    dismissEachWay(
        [&] {
            editor.command(kEndEditor);
            const Remote question = questionOf(scene, "[ sunset ] が更新されています。");
            EXPECT_TRUE(IsZoomed(scene.handle));
            return question;
        },
        "minimised_scene_question",
        [&](const char* way) {
            await(std::string("the line editor minimised again after ") + way, [&] {
                return IsIconic(scene.handle) && shownOnDisplay(scene) == ShownOnDisplay::Minimised &&
                       GetForegroundWindow() == editor.handle && editor.isUncovered();
            });
        });
    Remote{GetDesktopWindow()}.photograph("minimised_scene_after_esc");
    ASSERT_TRUE(IsWindow(editor.handle));

    // Restored by the author, the line editor comes back maximised, with its change. The system clears the minimised
    // state a little before it sets the maximised one.
    PostMessageA(scene.handle, WM_SYSCOMMAND, SC_RESTORE, 0);
    await("the line editor restored, maximised", [&] { return !IsIconic(scene.handle) && IsZoomed(scene.handle); });
    EXPECT_EQ(scene.list().rowTexts(), rows);
}

TEST_F(SaveQuestions, EscPutsBackTheWindowsAsTheyStoodBeforeTheFirstOfSeveralQuestions) {
    openLatestProject();
    addNodeBeside(kScene);
    const SceneWindow stars = changeScene(kStars);
    const SceneWindow sunset = changeScene(kScene);
    turnToByItsStatusBar(editor);
    const std::vector<Remote> stacked = {editor, sunset, stars};
    ASSERT_EQ(titlesFromTheTop(stacked), std::vector<std::string>({editor.text(), sunset.text(), stars.text()}));

    // The first question left at once, and the second left after a No to the first.
    editor.command(kEndEditor);
    pressOnDisplay("Escape");
    awaitAsBefore("Esc on the first question", stacked);
    editor.command(kEndEditor);
    questionOf(stars, "[ stars ] が更新されています。").closeWith(IDNO);
    questionOf(sunset, "[ sunset ] が更新されています。");
    pressOnDisplay("Escape");
    awaitAsBefore("Esc on the second question", stacked);
    Remote{GetDesktopWindow()}.photograph("second_question_left");

    // A minimised line editor is minimised again when the last question, about the project, is left.
    showAs(stars, SC_MINIMIZE);
    turnToByItsStatusBar(editor);
    editor.command(kEndEditor);
    questionOf(stars, "[ stars ] が更新されています。").closeWith(IDNO);
    questionOf(sunset, "[ sunset ] が更新されています。").closeWith(IDNO);
    questionOf(editor, "derareを終了しようとしています。");
    pressOnDisplay("Escape");
    awaitAsBefore("Esc on the project's question", {editor, sunset});
    EXPECT_TRUE(IsIconic(stars.handle));
    ASSERT_TRUE(IsWindow(editor.handle));
}

TEST_F(SaveQuestions, AQuestionFromTheTaskBarComesInFrontAndEscGivesTheKeysBack) {
    openLatestProject();
    const SceneWindow stars = changeScene(kStars);
    const SceneWindow sunset = changeScene(kScene);
    turnToByItsStatusBar(editor);
    const std::vector<Remote> stacked = {editor, sunset, stars};

    // A line editor under the main window.
    closeFromTaskBar(stars);
    const Remote question = questionOf(stars, "starsは更新されています。");
    EXPECT_EQ(titlesFromTheTop({editor, stars, question}),
              std::vector<std::string>({question.text(), stars.text(), editor.text()}));
    pressOnDisplay("Escape");
    awaitAsBefore("Esc on the question about a covered line editor", stacked);

    // A minimised one.
    showAs(sunset, SC_MINIMIZE);
    turnToByItsStatusBar(editor);
    closeFromTaskBar(sunset);
    questionOf(sunset, "sunsetは更新されています。");
    pressOnDisplay("Escape");
    awaitAsBefore("Esc on the question about a minimised line editor", {editor, stars});
    Remote{GetDesktopWindow()}.photograph("task_bar_question_left");
    EXPECT_TRUE(IsIconic(sunset.handle));
}

TEST_F(SaveQuestions, EscOnTheQuestionOfAClosedMainWindowGivesTheKeysBackToTheLineEditor) {
    openLatestProject();
    const SceneWindow scene = changeScene(kScene);
    // The author is in the line editor and closes the main window from the task bar, which makes the main window
    // active to close it.
    clickOnDisplay(scene.list());
    await("the keys with the line editor", [&] { return hasTheKeys(scene); });
    scene.selectRow(2);
    closeFromTaskBar(editor);
    questionOf(scene, "[ sunset ] が更新されています。");
    pressOnDisplay("Escape");
    expectTheKeysSoonWith(scene, "Esc");
    // What the author types reaches the line editor.
    pressOnDisplay("Down");
    await("the line editor's next row, chosen with the display's keys", [&] { return scene.selectedRow() == 3; });
    ASSERT_TRUE(IsWindow(editor.handle));
}

TEST_F(SaveQuestions, EscOnTheQuestionOfALineEditorClosedFromTheTaskBarGivesTheKeysBackWhereTheAuthorWas) {
    openLatestProject();
    const SceneWindow stars = changeScene(kStars);
    // The line editor asked about lies apart from the one that the author works in.
    const SceneWindow sunset = changeSceneApart(kScene);

    // The author works in one line editor and closes the other from the task bar.
    clickOnDisplay(stars.list());
    await("the keys with the line editor the author works in", [&] { return hasTheKeys(stars); });
    stars.selectRow(1);
    closeFromTaskBar(sunset);
    questionOf(sunset, "sunsetは更新されています。");
    pressOnDisplay("Escape");
    expectTheKeysSoonWith(stars, "Esc on the question about the other line editor");
    Remote{GetDesktopWindow()}.photograph("other_line_editor_question_left");
    pressOnDisplay("Down");
    await("the next row of the line editor the author works in", [&] { return stars.selectedRow() == 2; });

    ASSERT_TRUE(IsWindow(sunset.handle) && IsWindow(stars.handle));
}

TEST_F(SaveQuestions, WhileAQuestionIsOpenTheOtherWindowsTakeNoCommand) {
    openLatestProject();
    addNodeBeside(kScene);
    const SceneWindow stars = changeScene(kStars);
    const SceneWindow sunset = changeScene(kScene);
    const std::vector<std::string> rows = sunset.list().rowTexts();
    const std::string stored = project();

    // Each way in which the author could end the editor from its main window while a line editor asks, and a click
    // on the main window, which the window manager raises over the question.
    const struct {
        const char* way;
        std::function<void()> endEditor;
    } ways[] = {
        {"a click on the main window's tree", [&] { clickOnDisplay(editor.child(WC_TREEVIEWA)); }},
        {"the main window's close box", [&] { clickCloseBoxOnDisplay(editor); }},
        {"ファイル > 終了する",
         [&] {
             clickOnDisplay(editor.child(STATUSCLASSNAMEA));
             pressOnDisplay("alt+f");
             pressOnDisplay("x");
         }},
    };
    for (const auto& way : ways) {
        sunset.command(static_cast<int>(ViewCommand::Close));
        const Remote question = questionOf(sunset, "sunsetは更新されています。");
        way.endEditor();
        // The question keeps the keys, and Esc on it leaves everything as it was.
        questionOf(sunset, "sunsetは更新されています。");
        pressOnDisplay("Escape");
        await(std::string("the end of the question after ") + way.way, [&] { return !IsWindow(question.handle); });
        EXPECT_EQ(openQuestions(), std::vector<std::string>()) << way.way;
        ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(stars.handle) && IsWindow(sunset.handle)) << way.way;
        EXPECT_EQ(sunset.list().rowTexts(), rows) << way.way;
        EXPECT_EQ(project(), stored) << way.way;
    }

    // Once the question is left, the main window takes the author's commands again.
    turnToByItsStatusBar(editor);
    editor.command(kEndEditor);
    questionOf(stars, "[ stars ] が更新されています。");
    pressOnDisplay("Escape");
    awaitAsBefore("Esc on the question that the main window asked", {editor, sunset, stars});
}

TEST_F(SaveQuestions, EscOnTheProjectQuestionPutsBackTheWindowsAsBeforeTheLineEditorsQuestion) {
    openLatestProject();
    const SceneWindow sunset = changeScene(kScene);
    addNodeBeside(kScene);
    const std::vector<std::string> rows = sunset.list().rowTexts();
    const std::string before = staged(kScene);
    const std::string stored = project();
    turnToByItsStatusBar(editor);

    // Another project is asked about only once the line editors may be closed, and a Yes to that closes none yet.
    // The author takes the menu and answers with the display's keys and mouse.
    const struct {
        const char* operation;
        std::vector<const char*> keys;
        const char* projectQuestion;
    } operations[] = {
        {"ファイル > 新規作成", {"alt+f", "n"}, "新規プロジェクトを作成しようとしています。"},
        {"プロジェクト履歴から開く", {"alt+f", "h", "Return"}, "をロードしようとしています。"},
    };
    for (const auto& [operation, keys, projectQuestion] : operations) {
        dismissEachWay(
            [&] {
                // Each key after the first goes to a menu, once the menu is shown.
                for (const char* key : keys) {
                    if (key != keys.front())
                        await("the menu before " + std::string(key), isMenuOpen);
                    pressOnDisplay(key);
                }
                const Remote views = questionOf(editor, "現在編集中のノードがあります。");
                clickOnDisplay(views.item(IDYES));
                await("the end of the question about the line editors", [&] { return !IsWindow(views.handle); });
                return questionOf(editor, projectQuestion);
            },
            "project_question_after_views",
            [&](const char* way) {
                awaitAsBefore(std::string(operation) + ", " + way + " on the project's question", {editor, sunset});
            });
        ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(sunset.handle)) << operation;
        EXPECT_EQ(sunset.list().rowTexts(), rows) << operation;
    }
    EXPECT_EQ(staged(kScene), before);
    EXPECT_EQ(project(), stored);
}

TEST_F(SaveQuestions, AQuestionThatLetsWorkGoHoldsTheOtherWindowsAsSaveQuestionsDo) {
    openLatestProject();
    const SceneWindow stars = changeScene(kStars);
    // The other line editor lies apart, where the author can click it.
    const SceneWindow sunset = changeSceneApart(kScene);
    const std::vector<std::string> starsRows = stars.list().rowTexts();
    const std::string starsStaged = staged(kStars);
    const std::string stored = project();

    // Each question in front of the window that it is about, which the author was working in.
    const struct {
        const char* question;
        const SceneWindow* in;  // none: the main window
        std::function<void()> ask;
    } questions[] = {
        {"編集内容を初期化します。", &stars,
         [&] { stars.command(static_cast<int>(ViewCommand::SwitchToTextManagement)); }},
        {"現在編集中のノードがあります。", nullptr, [&] { editor.command(kNewProject); }},
    };
    for (const auto& [text, in, ask] : questions) {
        const Remote about = in ? static_cast<const Remote&>(*in) : editor;
        clickOnDisplay(in ? in->list() : editor.child(STATUSCLASSNAMEA));
        await(std::string("the keys with ") + about.text() + " before " + text, [&] { return hasTheKeys(about); });
        const int sunsetRow = sunset.selectedRow();
        const std::vector<std::string> sunsetRows = sunset.list().rowTexts();
        ask();
        const Remote question = questionOf(about, text);
        Remote{GetDesktopWindow()}.photograph(in ? "reset_question" : "closing_views_question");

        // A click and keys on another line editor, and the main window's menu, while the question is open.
        clickOnDisplay(sunset.list());
        pressOnDisplay("Delete");
        pressOnDisplay("Down");
        clickOnDisplay(editor.child(STATUSCLASSNAMEA));
        pressOnDisplay("alt+f");
        pressOnDisplay("x");
        questionOf(about, text);
        EXPECT_EQ(sunset.list().rowTexts(), sunsetRows) << text;
        EXPECT_EQ(sunset.selectedRow(), sunsetRow) << text;

        pressOnDisplay("Escape");
        await(std::string("the end of the question ") + text, [&] { return !IsWindow(question.handle); });
        EXPECT_EQ(openQuestions(), std::vector<std::string>()) << text;
        ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(stars.handle) && IsWindow(sunset.handle)) << text;
        expectTheKeysSoonWith(about, "Esc on " + std::string(text));
    }
    EXPECT_EQ(stars.list().rowTexts(), starsRows);
    EXPECT_EQ(staged(kStars), starsStaged);
    EXPECT_EQ(project(), stored);
}

TEST_F(SaveQuestions, TheCloseBoxOfEachQuestionOfARowKeepsTheWorkEachTime) {
    openLatestProject();
    addNodeBeside(kScene);
    const SceneWindow stars = changeScene(kStars);
    const SceneWindow sunset = changeScene(kScene);
    const std::string before = staged(kScene);
    const std::string stored = project();
    turnToByItsStatusBar(editor);
    constexpr int kTries = 4;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const std::string tried = " on try " + std::to_string(attempt);
        editor.command(kEndEditor);
        Remote question = questionOf(stars, "[ stars ] が更新されています。");
        // Every other try leaves the second question of the row, after a No to the first.
        if (attempt % 2 == 0) {
            question.closeWith(IDNO);
            question = questionOf(sunset, "[ sunset ] が更新されています。");
        }
        clickCloseBoxOnDisplay(question);
        await("the end of the question after its close box" + tried, [&] { return !IsWindow(question.handle); });
        awaitAsBefore("the close box" + tried, {editor, sunset, stars});
        ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(stars.handle) && IsWindow(sunset.handle)) << tried;
    }
    EXPECT_EQ(staged(kScene), before);
    EXPECT_EQ(project(), stored);
}

TEST_F(SaveQuestions, AQuestionMinimisedWithItsWindowComesBackWithTheKeys) {
    openLatestProject();
    const SceneWindow scene = changeScene(kScene);
    const std::vector<std::string> rows = scene.list().rowTexts();

    // The window manager's minimise box takes the line editor along; the author brings one of them back, as a task
    // bar does. The author turns to the line editor before each question, since leaving a question that came back so
    // may leave the keys with another window of the editor.
    const struct {
        const char* way;
        bool questionRestored;
    } ways[] = {{"the line editor restored", false}, {"the question restored", true}};
    for (const auto& [way, questionRestored] : ways) {
        clickOnDisplay(scene.list());
        await(std::string("the keys with the line editor before ") + way, [&] { return hasTheKeys(scene); });
        scene.command(static_cast<int>(ViewCommand::Close));
        const Remote question = questionOf(scene, "sunsetは更新されています。");
        minimiseFromOutside(question);
        await(std::string("the question minimised before ") + way,
              [&] { return shownOnDisplay(question) == ShownOnDisplay::Minimised; });
        bringForwardFromOutside(questionRestored ? question : scene);
        questionOf(scene, "sunsetは更新されています。");
        pressOnDisplay("Escape");
        await(std::string("the end of the question after ") + way, [&] { return !IsWindow(question.handle); });
        ASSERT_TRUE(IsWindow(scene.handle)) << way;
        EXPECT_EQ(scene.list().rowTexts(), rows) << way;
    }
}

TEST_F(SaveQuestions, EscGivesTheKeysBackWhereTheAuthorWasAndRaisesItOverAHeldWindowClicked) {
    openLatestProject();
    // The author moves the changed line editor over a part of the main window, from outside the editor.
    const SceneWindow sunset = changeScene(kScene);
    runOnDisplay("windowmove " + std::to_string(displayWindowOf(sunset)) + " 700 200");
    await("the line editor moved", [&] {
        RECT rect{};
        GetWindowRect(sunset.handle, &rect);
        return rect.left > 0;
    });
    const struct {
        const char* before;
        const Remote* working;
    } cases[] = {{"in the line editor", &sunset}, {"in the main window", &editor}};
    for (const auto& [before, working] : cases) {
        if (working == &editor)
            turnToByItsStatusBar(editor);
        else
            clickOnDisplay(sunset.list());
        await(std::string("the keys ") + before, [&] { return hasTheKeys(*working); });
        closeFromTaskBar(sunset);
        const Remote question = questionOf(sunset, "sunsetは更新されています。");
        // The main window's menu bar, which lies just above its client area.
        POINT menuBar{GetSystemMetrics(SM_CXMENUCHECK), -GetSystemMetrics(SM_CYMENU) / 2};
        ClientToScreen(editor.handle, &menuBar);
        runOnDisplay("mousemove " + std::to_string(menuBar.x) + " " + std::to_string(menuBar.y) + " click 1");
        questionOf(sunset, "sunsetは更新されています。");
        pressOnDisplay("Escape");
        await(std::string("the end of the question ") + before, [&] { return !IsWindow(question.handle); });
        const auto keysInFront = [&] {
            const std::vector<std::string> stacked = titlesFromTheTop({editor, sunset});
            const Remote keys{GetForegroundWindow()};
            return keys.handle == working->handle && !stacked.empty() && stacked.front() == keys.text() &&
                   focusedOnDisplay() == keys.text();
        };
        if (!eventually(keysInFront))
            ADD_FAILURE() << "After Esc, with the author " << before << ", the display shows "
                          << testing::PrintToString(titlesFromTheTop({editor, sunset}))
                          << ", the editor's keys are with " << Remote{GetForegroundWindow()}.text()
                          << ", and the display's with " << focusedOnDisplay();
        Remote{GetDesktopWindow()}.photograph(working == &editor ? "moved_question_left_main" : "moved_question_left");
        ASSERT_TRUE(IsWindow(sunset.handle));
    }
}

TEST_F(SaveQuestions, AQuestionOnSavingALineEditorComesInFrontOfItAndNoPutsBackTheWindows) {
    openLatestProject();
    const SceneWindow sunset = changeScene(kScene);
    const std::vector<std::string> rows = sunset.list().rowTexts();
    // Another program writes the scene's file after the line editor read it.
    const std::string written = staged(kScene) + "\r\n";
    std::ofstream(folder.path("novel\\ide\\data\\pln\\sunset.pln"), std::ios::binary) << written;

    // The line editors are saved once the author has let the project make way, or the editor end, and the save asks
    // in front of the line editor whether to replace what the other program wrote. Declined, the save and the
    // operation stop, and nothing is done: the windows are put back as they stood.
    const struct {
        const char* operation;
        std::function<void()> save;
    } operations[] = {
        {"新規作成",
         [&] {
             editor.command(kNewProject);
             questionOf(editor, "現在編集中のノードがあります。").closeWith(IDYES);
             questionOf(editor, "新規プロジェクトを作成します。").closeWith(IDYES);
         }},
        {"終了する",
         [&] {
             editor.command(kEndEditor);
             questionOf(sunset, "[ sunset ] が更新されています。").closeWith(IDYES);
         }},
    };
    const struct {
        const char* way;
        std::function<void(const Remote&)> decline;
    } ways[] = {
        {"Esc", [](const Remote&) { pressOnDisplay("Escape"); }},
        {"いいえ", [](const Remote& question) { clickOnDisplay(question.item(IDNO)); }},
    };
    for (const auto& [operation, save] : operations) {
        for (const auto& [way, decline] : ways) {
            const std::string tried = std::string(way) + " on the question whether to replace, on " + operation;
            turnToByItsStatusBar(editor);
            save();
            const Remote question = questionOf(sunset, "読み込んだ後に他のプログラムによって変更されています");
            Remote{GetDesktopWindow()}.photograph("replace_question");
            decline(question);
            await("the end of the question after " + tried, [&] { return !IsWindow(question.handle); });
            awaitAsBefore(tried, {editor, sunset});
            ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(sunset.handle)) << tried;
            EXPECT_EQ(sunset.list().rowTexts(), rows) << tried;
            EXPECT_EQ(staged(kScene), written) << tried;
        }
    }
}

TEST_F(SaveQuestions, AQuestionAboutALineEditorBehindComesInFrontOfItAndEscPutsItBackUnderAWindowKeptOnTop) {
    openLatestProject();
    const SceneWindow sunset = changeScene(kScene);
    const std::vector<std::string> rows = sunset.list().rowTexts();
    constexpr int kKeptOnTop = CommandPalette::StayOnTop;  // the help pane's box has the same id
    // Escape in the line list opens the palette, and the help pane beside it.
    const Remote keptOnTop[] = {paletteFromRow(sunset), Remote::titled("HELP")};
    // Each way of ending the editor from the main window, which covers the line editor.
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"ファイル > 終了する", [] { chooseFromMenuOnDisplay("alt+f", "x"); }},
        {"the main window's close box", [&] { clickCloseBoxOnDisplay(editor); }},
        {"a close from the task bar", [&] { closeFromTaskBar(editor); }},
    };
    for (const Remote& kept : keptOnTop) {
        kept.tick(kKeptOnTop, true);
        for (const auto& [way, close] : ways) {
            const std::string tried = std::string(way) + " beside " + kept.text() + " kept on top";
            turnToByItsStatusBar(editor);
            ASSERT_TRUE(liesOverOnDisplay(editor, sunset)) << tried;
            close();
            const Remote question = questionOf(sunset, "[ sunset ] が更新されています。");
            Remote{GetDesktopWindow()}.photograph("question_beside_window_on_top");
            if (!eventually([&] { return liesOverOnDisplay(sunset, editor) && liesOverOnDisplay(question, sunset); }))
                ADD_FAILURE() << "The question after " << tried << " is asked with the display showing "
                              << testing::PrintToString(titlesFromTheTop({question, sunset, editor}));
            pressOnDisplay("Escape");
            await("the end of the question after " + tried, [&] { return !IsWindow(question.handle); });
            // The line editor goes back under the main window, which has the keys, as before.
            awaitAsBefore("Esc on the question after " + tried, {editor, sunset});
            ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(sunset.handle)) << tried;
            EXPECT_EQ(sunset.list().rowTexts(), rows) << tried;
        }
        kept.tick(kKeptOnTop, false);
    }
}

TEST_F(SaveQuestions, AQuestionAboutAMinimisedLineEditorComesInFrontOfItUnderAWindowKeptOnTop) {
    openLatestProject();
    const SceneWindow sunset = changeScene(kScene);
    constexpr int kKeptOnTop = CommandPalette::StayOnTop;  // the help pane's box has the same id
    // Escape in the line list opens the palette.
    const Remote keptOnTop[] = {paletteFromRow(sunset), Remote::titled("HELP")};
    for (const Remote& kept : keptOnTop) {
        const std::string tried = " under " + kept.text() + " kept on top";
        kept.tick(kKeptOnTop, true);
        // The author minimises the line editor and closes the main window with its close box.
        minimiseFromOutside(sunset);
        await("the line editor minimised" + tried, [&] { return shownOnDisplay(sunset) == ShownOnDisplay::Minimised; });
        turnToByItsStatusBar(editor);

        // The question lies in front of the line editor restored, with the keys, though no raise passes the window
        // kept on top.
        clickCloseBoxOnDisplay(editor);
        const auto asked = [&] {
            const HWND popup = GetLastActivePopup(sunset.handle);
            return popup != sunset.handle && IsWindowVisible(popup) && GetDlgItem(popup, IDYES) ? popup : nullptr;
        };
        ASSERT_TRUE(eventuallyLookingOften([&] { return asked(); })) << tried;
        const Remote question = questionOf(sunset, "[ sunset ] が更新されています。");
        Remote{GetDesktopWindow()}.photograph("minimised_question_under_window_on_top");
        if (!eventually([&] {
                return shownOnDisplay(sunset) != ShownOnDisplay::Minimised && liesOverOnDisplay(sunset, editor) &&
                       liesOverOnDisplay(question, sunset) && focusedOnDisplay() == question.text();
            }))
            ADD_FAILURE() << "The question" << tried << " is asked with the display showing "
                          << testing::PrintToString(titlesFromTheTop({question, sunset, editor}))
                          << ", and the keys with " << focusedOnDisplay();
        pressOnDisplay("Escape");
        await("the end of the question" + tried, [&] { return !IsWindow(question.handle); });
        ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(sunset.handle)) << tried;
        kept.tick(kKeptOnTop, false);
    }
}

TEST_F(SaveQuestions, EscOnTheQuestionAboutAMinimisedLineEditorGivesTheKeysBackToTheMainWindowBesideThePalette) {
    openLatestProject();
    const SceneWindow sunset = changeScene(kScene);
    constexpr int kKeptOnTop = CommandPalette::StayOnTop;  // the help pane's box has the same id
    const struct {
        const char* tried;
        const char* keptOnTop;  // the window that the author keeps on top; none: the palette and help pane lie among
                                // the others
        bool fromTaskBar;
    } cases[] = {
        {"with its close box", nullptr, false},
        {"from the task bar", nullptr, true},
        {"with its close box, the palette kept on top", "コマンドパレット", false},
        {"with its close box, the help pane kept on top", "HELP", false},
    };
    for (const auto& [tried, keptOnTop, fromTaskBar] : cases) {
        const std::string before = "before closing " + std::string(tried);
        comeToThePaletteFromTheRows(sunset, before);
        if (keptOnTop)
            Remote::titled(keptOnTop).tick(kKeptOnTop, true);
        minimiseAndTurnToTheMainWindow(sunset, before);

        if (fromTaskBar)
            closeFromTaskBar(editor);
        else
            clickCloseBoxOnDisplay(editor);
        const Remote question = questionOf(sunset, "[ sunset ] が更新されています。");
        pressOnDisplay("Escape");
        await(std::string("the end of the question after closing ") + tried,
              [&] { return !IsWindow(question.handle); });
        expectTheKeysSoonWith(editor, "Esc on the question of the main window closed " + std::string(tried));
        ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(sunset.handle)) << tried;
        EXPECT_TRUE(IsIconic(sunset.handle)) << tried;
        if (keptOnTop)
            Remote::titled(keptOnTop).tick(kKeptOnTop, false);
    }
}

TEST_F(SaveQuestions, ALineEditorClosedThroughItsQuestionLeavesTheKeysWhereAPlainCloseDoes) {
    openLatestProject();
    // Closed with 終了する of the line editor's own menu, unchanged, and changed, its question answered with the
    // display's keys and mouse.
    const struct {
        const char* way;
        std::function<void(const Remote&)> answer;  // none: the line editor is not changed
    } ways[] = {
        {"no question", {}},
        {"はい, clicked", [](const Remote& question) { clickOnDisplay(question.item(IDYES)); }},
        {"いいえ with Tab and Space", [](const Remote&) { pressOnDisplay("Tab space"); }},
        {"いいえ with Tab and Enter", [](const Remote&) { pressOnDisplay("Tab Return"); }},
    };
    for (const auto& [way, answer] : ways) {
        // The author was in the main window before the line editor opened.
        turnToByItsStatusBar(editor);
        const SceneWindow scene = answer ? changeScene(kScene) : openScene(kScene);
        clickOnDisplay(scene.list());
        await(std::string("the keys with the line editor before ") + way, [&] { return hasTheKeys(scene); });
        chooseFromMenuOnDisplay("alt+f", "x");
        if (answer)
            answer(questionOf(scene, "sunsetは更新されています。"));
        await(std::string("the end of the line editor after ") + way, [&] { return !IsWindow(scene.handle); });
        // The keys are back in the main window, and its menu opens with them.
        expectTheKeysSoonWith(editor, way);
        Remote{GetDesktopWindow()}.photograph("closed_through_question");
        pressOnDisplay("alt+f");
        await(std::string("the main window's menu after ") + way, isMenuOpen);
        pressOnDisplay("Escape");
        await(std::string("the main window's menu closed after ") + way, [&] { return !isMenuOpen(); });
    }
}

TEST_F(SaveQuestions, AQuestionAboutALineEditorThatTheMainWindowCoversComesInFrontOfItWithTheDisplaysKeys) {
    openLatestProject();
    const SceneWindow scene = changeScene(kScene);
    const std::vector<std::string> rows = scene.list().rowTexts();
    const std::vector<Remote> stacked = {editor, scene};

    // Each close that asks about the line editor while the author works in the main window that covers it.
    const struct {
        const char* way;
        std::function<void()> close;
        const char* question;
    } ways[] = {
        {"the main window's close box", [&] { clickCloseBoxOnDisplay(editor); }, "[ sunset ] が更新されています。"},
        {"ファイル > 終了する", [] { chooseFromMenuOnDisplay("alt+f", "x"); }, "[ sunset ] が更新されています。"},
        {"a close of the line editor from the task bar", [&] { closeFromTaskBar(scene); },
         "sunsetは更新されています。"},
    };
    for (const auto& [way, close, text] : ways) {
        // The author brings the main window forward from outside the editor.
        bringForwardFromOutside(editor);
        awaitAsBefore(std::string("the main window brought forward before ") + way, stacked);
        close();
        const Remote question = questionOf(scene, text);
        EXPECT_EQ(titlesFromTheTop({editor, scene, question}),
                  std::vector<std::string>({question.text(), scene.text(), editor.text()}))
            << way;
        Remote{GetDesktopWindow()}.photograph("covered_line_editor_question");
        pressOnDisplay("Escape");
        await(std::string("the end of the question after ") + way, [&] { return !IsWindow(question.handle); });
        awaitAsBefore(std::string("Esc on the question after ") + way, stacked);
        ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(scene.handle)) << way;
        EXPECT_EQ(scene.list().rowTexts(), rows) << way;
    }
}

TEST_F(SaveQuestions, AQuestionAskedByACloseWhileAnotherProgramHasTheKeysComesInFrontWithThem) {
    openLatestProject();
    const SceneWindow scene = changeScene(kScene);
    const SceneWindow apart = changeSceneApart(kStars);
    const std::vector<std::string> rows = scene.list().rowTexts();
    const AnotherProgram another;
    const Remote& other = another.window;
    const auto keysWith = [](const Remote& window) { return [&window] { return hasTheKeys(window); }; };

    // The line editor is closed from the task bar, and by a close that another program sends it; and the main window,
    // which the author brought over the line editor before turning to the other program, is closed from the task bar,
    // and so again with the line editor minimised. A line editor that lies apart from the main window is closed from
    // the task bar too: it takes the keys back, as no window lies over it, wherever the editor's own order of its
    // windows puts the main window. A line editor that the main window lay over, closed from the task bar, stays
    // where its question brought it, in front with the keys: the author saw it there as the question came.
    const struct {
        const char* way;
        const Remote& lastOn;
        const Remote& backTo;
        const Remote* under;  // none: backTo lies apart
        std::function<void()> close;
        const SceneWindow& about;
        const char* asked;
        bool minimised;
    } ways[] = {
        {"a close from the task bar", scene, scene, &editor, [&] { closeFromTaskBar(scene); }, scene,
         "sunsetは更新されています。", false},
        {"a close sent", scene, scene, &editor, [&] { PostMessageA(scene.handle, WM_CLOSE, 0, 0); }, scene,
         "sunsetは更新されています。", false},
        {"a close from the task bar of the line editor under the main window", editor, scene, &editor,
         [&] { closeFromTaskBar(scene); }, scene, "sunsetは更新されています。", false},
        {"the main window's close from the task bar", editor, editor, &scene, [&] { closeFromTaskBar(editor); }, scene,
         "[ sunset ] が更新されています。", false},
        {"the main window's close from the task bar with the line editor minimised", editor, editor, &scene,
         [&] { closeFromTaskBar(editor); }, scene, "[ sunset ] が更新されています。", true},
        {"a close from the task bar of a line editor apart", apart, apart, nullptr, [&] { closeFromTaskBar(apart); },
         apart, "starsは更新されています。", false},
    };
    for (const auto& [way, lastOn, backTo, under, close, about, asked, minimised] : ways) {
        // The moment the author looks, which the case needs: the author turns once the window manager has answered
        // the hand-over of the keys after the question before.
        constexpr DWORD kAuthorPause = kWindowManagerAnswersWithin;
        Sleep(kAuthorPause);
        if (minimised)
            showAs(scene, SC_MINIMIZE);
        bringForwardFromOutside(lastOn);
        await(std::string("the keys with the editor's window before ") + way, keysWith(lastOn));
        turnToAnotherProgram(other, "before " + std::string(way));
        close();
        const Remote question = questionOf(about, asked);
        Remote{GetDesktopWindow()}.photograph("question_over_another_program");
        pressOnDisplay("Escape");
        await(std::string("the end of the question after ") + way, [&] { return !IsWindow(question.handle); });
        // The window manager gives its keys to no other program's window that this one makes active: they stay with
        // the editor's window in front, the one that the author was last on where it lies over the other, and stay
        // there once the window manager has answered.
        const auto backInFront = [&] {
            return keysWith(backTo)() &&
                   (minimised ? IsIconic(scene.handle) : !under || liesOverOnDisplay(backTo, *under));
        };
        letSettle(backInFront);
        if (!backInFront())
            ADD_FAILURE() << "After Esc on the question after " << way << " the editor's active window is "
                          << Remote{GetForegroundWindow()}.text() << ", and the display's is " << focusedOnDisplay()
                          << ", with " << titlesFromTheTop({editor, scene, apart}).front() << " in front.";
        ASSERT_TRUE(IsWindow(scene.handle)) << way;
        EXPECT_EQ(scene.list().rowTexts(), rows) << way;
    }
}

TEST_F(SaveQuestions, AQuestionUnderAnotherProgramComesOverItWhenTheAuthorClosesTheMainWindow) {
    openLatestProject();
    // The line editor lies below the main window, whose title bar is left free, and the other program in a corner
    // until the author turns to it.
    const SceneWindow scene = changeSceneApart(kScene);
    const std::vector<std::string> rows = scene.list().rowTexts();
    const AnotherProgram another;
    const Remote& other = another.window;
    moveToCorner(other.handle);
    // The questions that the author leaves open, asked by Alt+F4 in the line editor and in the main window.
    const struct {
        const char* way;
        std::function<void()> turn;
        const char* question;
    } ways[] = {
        {"Alt+F4 in the line editor",
         [&] {
             clickOnDisplay(scene.list());
             await("the keys with the line editor", [&] { return hasTheKeys(scene); });
         },
         "sunsetは更新されています。"},
        {"Alt+F4 in the main window", [&] { turnToByItsStatusBar(editor); }, "[ sunset ] が更新されています。"},
    };
    for (const auto& [way, turn, text] : ways) {
        turn();
        pressOnDisplay("alt+F4");
        // Found without a look at the desktop, as `questionOf` takes, which puts the question on top of all for a
        // moment and was seen to leave it there, over the other program.
        const Remote question = Remote::matching("the question " + std::string(text), [&](const Remote& candidate) {
            return candidate.allTexts().find(text) != std::string::npos;
        });
        await("the question with the keys", [&] { return hasTheKeys(question); });
        // The author turns to the other program, which lies over the question.
        turnToAnotherProgram(other, "after " + std::string(way));
        constexpr SIZE kOverTheQuestion{700, 300};
        placeOverMiddleOf(other, question, kOverTheQuestion);
        // Back in the editor, the author asks for the main window: the question that holds it comes in front.
        clickCloseBoxOnDisplay(editor);
        if (!eventually([&] { return hasTheKeys(question) && liesOverOnDisplay(question, other); }))
            ADD_FAILURE() << "After the main window's close box with the question of " << way
                          << " open, the editor's active window is " << Remote{GetForegroundWindow()}.text()
                          << ", and the display's is " << focusedOnDisplay() << ", with "
                          << titlesFromTheTop({question, other}).front() << " in front.";
        Remote{GetDesktopWindow()}.photograph("question_over_another_program_again");
        pressOnDisplay("Escape");
        await(std::string("the end of the question after ") + way, [&] { return !IsWindow(question.handle); });
        ASSERT_TRUE(IsWindow(editor.handle) && IsWindow(scene.handle)) << way;
        EXPECT_EQ(scene.list().rowTexts(), rows) << way;
    }
}

TEST_F(SaveQuestions, AHelpPaneKeptOnTopGoesUnderEachQuestionAndBackOnTopAfter) {
    openLatestProject();
    const SceneWindow sunset = changeScene(kScene);
    // Escape in the line list opens the palette, and the help pane beside it.
    paletteFromRow(sunset);
    const Remote pane = Remote::titled("HELP");
    // Ticked with the display's mouse, which gives the pane the window manager's keys too.
    clickOnDisplay(pane.item(HelpPane::KeepOnTop));
    await("the help pane kept on top", [&] { return isKeptOnTop(pane.handle); });
    // Over the middle of the window that the question is about, where the question comes.
    const auto coverMiddleOf = [&](const Remote& window) { placeOverMiddleOf(pane, window, {640, 400}); };
    const auto endEditor = [] { chooseFromMenuOnDisplay("alt+f", "x"); };
    const struct {
        const char* way;
        std::function<void()> before;  // what the author does first
        const Remote& turnedTo;
        const Remote& about;
        const char* text;
        std::function<void()> ask;
    } ways[] = {
        {"Alt+F4 on the line editor", [] {}, sunset, sunset, "sunsetは更新されています。",
         [] { pressOnDisplay("alt+F4"); }},
        {"ファイル > 終了する with a changed scene", [] {}, editor, sunset, "[ sunset ] が更新されています。",
         endEditor},
        {"ファイル > 終了する with a changed chart",
         [&] {
             sunset.command(static_cast<int>(ViewCommand::Close));
             questionOf(sunset, "sunsetは更新されています。").closeWith(IDNO);
             addNodeBeside(kScene);
         },
         editor, editor, "derareを終了しようとしています。", endEditor},
    };
    for (const auto& way : ways) {
        const auto& [tried, before, turnedTo, about, text, ask] = way;
        before();
        if (turnedTo.handle == sunset.handle) {
            clickOnDisplay(sunset.list());
            await(std::string("the keys with the line editor before ") + tried, [&] { return hasTheKeys(sunset); });
        } else {
            turnToByItsStatusBar(turnedTo);
        }
        coverMiddleOf(about);
        ask();
        // Only a question in sight, with the keys, is found; it stays so, over the pane, once the window manager has
        // answered.
        const Remote question = questionOf(about, text);
        letSettle(
            [&] { return question.isUncovered() && liesOverOnDisplay(question, pane) && !isKeptOnTop(pane.handle); });
        Remote{GetDesktopWindow()}.photograph(("help_pane_kept_on_top_" + std::to_string(&way - ways)).c_str());
        EXPECT_TRUE(question.isUncovered() && liesOverOnDisplay(question, pane)) << tried;
        // Kept on top meanwhile, the pane would lie in a layer of the window manager's over the question's, which
        // puts it there again whenever it restacks the windows, as when the author clicks one.
        EXPECT_FALSE(isKeptOnTop(pane.handle)) << "The help pane is kept on top over the question of " << tried;
        pressOnDisplay("Escape");
        await(std::string("the end of the question after ") + tried, [&] { return !IsWindow(question.handle); });
        // The pane is kept on top again, over the window that the author is in.
        if (!eventually([&] { return isKeptOnTop(pane.handle) && liesOverOnDisplay(pane, about); }))
            ADD_FAILURE() << "After Esc on the question of " << tried << " the help pane is "
                          << (isKeptOnTop(pane.handle) ? "kept on top, but not shown over " : "no longer kept on top, ")
                          << about.text();
    }
}

TEST_F(SaveQuestions, EndingTheEditorBringsARowsOpenDialogForwardWithTheKeys) {
    openLatestProject();
    constexpr Scene kStart{1, 0, "start"};
    const SceneWindow start = openScene(kStart);
    // A character's exit and a picture drawn: rows whose dialogs differ in what they hold.
    const struct {
        int row;
        CommandType type;
    } rows[] = {{19, CMD_C_LEAVE}, {10, CMD_DRAW}};
    // The line editor lies below the main window, and the other program in a corner: the main window's title bar is
    // left free.
    RECT main{};
    GetWindowRect(editor.handle, &main);
    SetWindowPos(start.handle, nullptr, main.left, main.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const AnotherProgram another;
    moveToCorner(another.window.handle);
    const struct {
        const char* way;
        std::function<void()> close;
        Turn turn;
    } ways[] = {
        {"the main window's close box", [&] { clickCloseBoxOnDisplay(editor); }, Turn::ToTheMainWindow},
        {"Alt+F4", [] { pressOnDisplay("alt+F4"); }, Turn::ToTheMainWindow},
        {"ファイル > 終了する", [] { chooseFromMenuOnDisplay("alt+f", "x"); }, Turn::ToTheMainWindow},
        {"a close from the task bar while another program has the keys", [&] { closeFromTaskBar(editor); },
         Turn::ToTheMainWindowAndThenAnotherProgram},
        // The author clicks it as soon as the keys are there.
        {"the main window's close box while another program has the keys", clickOnCloseBox(editor),
         Turn::ToAnotherProgram},
    };
    for (const auto& [row, type] : rows) {
        for (const auto& [way, close, turn] : ways) {
            start.selectRow(row);
            start.command(static_cast<int>(ViewCommand::EditLine));
            const Remote dialog = start.dialogOf(type);
            const std::string tried = dialog.text() + " open, the editor ended with " + way;
            turnFromTheDialog(turn, dialog, another.window, tried);
            close();
            if (!eventually([&] { return hasTheKeys(dialog) && dialog.isUncovered(); }))
                ADD_FAILURE() << "With " << tried << ", the editor's active window is "
                              << Remote{GetForegroundWindow()}.text() << ", and the display's is " << focusedOnDisplay()
                              << ".";
            Remote{GetDesktopWindow()}.photograph("row_dialog_in_the_way");
            ASSERT_TRUE(IsWindow(editor.handle)) << tried;
            // The end is over: the author leaves the dialog, and is back in the line editor that it was about, in
            // front of the windows, the other program's too.
            pressOnDisplay("Escape");
            await("the end of the dialog, " + tried, [&] { return !IsWindow(dialog.handle); });
            if (!eventually([&] {
                    return hasTheKeys(start) &&
                           titlesFromTheTop({editor, start, another.window}).front() == start.text();
                }))
                ADD_FAILURE() << "After Esc on the dialog, " << tried << ", the editor's active window is "
                              << Remote{GetForegroundWindow()}.text() << ", and the display's is " << focusedOnDisplay()
                              << ", with " << titlesFromTheTop({editor, start, another.window}).front() << " in front.";
        }
    }
}

}  // namespace
