#include <gmock/gmock.h>

#include <algorithm>

#include "lib/core/system/clipboard.h"
#include "tests/journeys/journey.h"

namespace {

class NewProject : public Journey {
protected:
    static constexpr Scene kStart{1, 0, "start"};
    static constexpr Scene kTitle{1, 1, "title"};
    static constexpr Scene kExit{1, 2, "exit"};

    void create() {
        enum { kNew = 1052, kName = 1578, kFolder = 1577 };
        startEditor(kNew);
        Remote::withItem(IDYES).closeWith(IDYES);
        const Remote location = Remote::titled("プロジェクトの初期設定");
        location.item(kName).type("novel");
        location.item(kFolder).type(folder.makeFolder("novel"));
        location.closeWith(IDOK);
        await("the saved project", [&] { return editor.text().ends_with("novel.wks"); });
    }

    static void addMessage(const SceneWindow& scene, const std::string& message) {
        enum { kAddMessage = 40060, kSpeaker = 1072, kMessage = 1271 };
        scene.command(kAddMessage);
        const Remote dialog = Remote::titled("メッセージの入力");
        dialog.item(kSpeaker).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("記述"));
        dialog.item(kMessage).type(message);
        dialog.closeWith(IDOK);
    }

    /// Puts a message into a scene, in front of the row, and leaves the scene saved and closed.
    void writeScene(const Scene& scene, int row, const std::string& message) const {
        const SceneWindow window = openScene(scene);
        window.selectRow(row);
        addMessage(window, message);
        window.save();
        close(window);
    }

    static void close(const Remote& view) {
        const std::string name = view.text();
        view.send(WM_CLOSE);
        await("the closed view of " + name, [&] { return !IsWindow(view.handle); });
    }

    /// Plays the scene from the top and takes the choice. Returns the scene that the game goes on to, once the game has
    /// ended.
    static const Scene& playChoosing(const SceneWindow& scene, int choice, Game::Start start) {
        static constexpr Scene kDestinations[] = {kTitle, kExit};
        const Scene* shown = nullptr;
        scene.list().press(VK_F5);
        {
            const Game game("novel", start);
            await("the message on the game screen", [&] { return game.showsText(); });
            game.readUntilChoice();
            game.choose(choice);
            await("a scene opened from the game", [&] {
                game.openLineInEditor();
                const auto opened = std::ranges::find_if(
                    kDestinations, [](const Scene& destination) { return FindWindowA(nullptr, destination.name); });
                shown = opened == std::end(kDestinations) ? nullptr : &*opened;
                return shown != nullptr;
            });
        }
        // The editor takes each line that the game asks it to show from the clipboard. One asked for last may still
        // be waiting there, and would open its scene again once its view has closed.
        FCClipboard clipboard;
        await("the clipboard", [&] { return clipboard.open(); });
        clipboard.empty();
        return *shown;
    }

    static void addQuestion(const SceneWindow& scene) {
        enum { kAddQuestion = 40109, kRegister = 1681, kFirstUsed = 1078, kFirstValue = 1270, kFirstText = 1032 };
        scene.command(kAddQuestion);
        const Remote dialog = Remote::withItem(kRegister);
        dialog.item(kRegister).type("1000");
        for (const int choice : {0, 1}) {
            dialog.tick(kFirstUsed + choice);
            dialog.item(kFirstValue + choice).type(std::to_string(choice + 1));
            dialog.item(kFirstText + choice).type(choice == 0 ? "表へ出る" : "帰る");
        }
        dialog.closeWith(IDOK);
    }

    static void addSceneChange(const SceneWindow& scene, const char* target, const char* condition) {
        enum { kAddSceneChange = 40096, kTarget = 1270, kHasCondition = 1126, kCondition = 1162 };
        scene.command(kAddSceneChange);
        const Remote dialog = Remote::withItem(kHasCondition);
        dialog.item(kTarget).type(target);
        dialog.tick(kHasCondition);
        dialog.item(kCondition).type(condition);
        dialog.closeWith(IDOK);
    }
};

TEST_F(NewProject, IsWrittenThroughDialogsAndPlayed) {
    // A fresh page holds the scene's name and its links, a blank row, and a change to each linked scene.
    constexpr int kExitBlankRow = 2;
    constexpr int kTitleBlankRow = 3;
    constexpr int kStartBlankRow = 2;
    create();
    writeScene(kExit, kExitBlankRow, "おしまい。");
    // The title goes on to the ending. A message there holds a game that reaches it.
    writeScene(kTitle, kTitleBlankRow, "タイトル画面。");

    // Each line goes in above the last, and the scene goes on to the title afterwards.
    const SceneWindow scene = openScene(kStart);
    scene.selectRow(kStartBlankRow);
    addSceneChange(scene, kExit.name, "R1000＝2");
    scene.selectRow(kStartBlankRow);
    addQuestion(scene);
    scene.selectRow(kStartBlankRow);
    addMessage(scene, "チカは表を見た～");
    scene.save();
    EXPECT_THAT(folder.read("novel\\game\\sce\\start.sce"), testing::HasSubstr("チカは表を見た～"));

    // One game for each choice.
    const struct {
        int choice;
        const Scene& destination;
    } cases[] = {{0, kTitle}, {1, kExit}};
    for (const auto& c : cases) {
        const Scene& shown = playChoosing(scene, c.choice, &c == &cases[0] ? Game::Start::First : Game::Start::Later);
        EXPECT_STREQ(shown.name, c.destination.name) << "choice " << c.choice;
        close(Remote::titled(shown.name));
    }
}

}  // namespace
