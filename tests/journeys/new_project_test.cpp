#include <gmock/gmock.h>

#include "tests/journeys/journey.h"

namespace {

class NewProject : public Journey {
protected:
    static constexpr Scene kStart{1, 0, "start"};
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
    create();
    const SceneWindow ending = openScene(kExit);
    ending.selectRow(2);
    addMessage(ending, "おしまい。");
    ending.save();
    ending.send(WM_CLOSE);
    await("the closed view", [&] { return !IsWindow(ending.handle); });

    // Row 2 is the blank one in front of the change to the linked scene. Each line goes in above the last.
    const SceneWindow scene = openScene(kStart);
    scene.selectRow(2);
    addSceneChange(scene, kExit.name, "R1000＝2");
    scene.selectRow(2);
    addQuestion(scene);
    scene.selectRow(2);
    addMessage(scene, "チカは表を見た～");
    scene.save();
    EXPECT_THAT(folder.read("novel\\game\\sce\\start.sce"), testing::HasSubstr("チカは表を見た～"));

    scene.list().press(VK_F5);
    const Game game("novel");
    await("the message on the game screen", [&] { return game.showsText(); });
    game.readUntilChoice();
    game.choose(1);
    await("the chosen scene in the editor", [&] {
        game.openLineInEditor();
        return FindWindowA(nullptr, kExit.name) != nullptr;
    });
}

}  // namespace
