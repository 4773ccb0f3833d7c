#include <gmock/gmock.h>

#include "editor/chart/memo_pane.h"
#include "editor/lineedit/view_command.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/project/project_paths.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file.h"
#include "lib/protocol/position_tool.h"
#include "lib/protocol/runtime_link.h"
#include "samples/pictures.h"
#include "samples/sample_project.h"
#include "tests/journeys/journey.h"

namespace {

using testing::HasSubstr;

class Sample : public Journey {
protected:
    static constexpr Scene kStart{1, 0, "start"};
    static constexpr Scene kSunset{1, 2, "sunset"};
    static constexpr int kFirstMessageRow = 6;

    Sample() { makeSample(); }

    FCString pathOf(ScenarioFile file) const { return paths.getScenarioFilePath(file, kStart.name); }
    std::string contents(ScenarioFile file) const { return std::string(asText(readWholeFile(pathOf(file)))); }
    LineList startLines() const { return loadStagingFile(pathOf(ScenarioFile::Staging).c_str()).value().lines; }

    /// Waits for a message in front of the picture.
    static void awaitPage(const Game& game, SamplePicture picture) {
        constexpr POINT kProbe{270, 260};
        const COLORREF expected = paintSamplePicture(picture).getPixel(kProbe.x, kProbe.y);
        await("a message on CG " + std::to_string(static_cast<int>(picture)),
              [&] { return game.colourAt(kProbe.x, kProbe.y) == expected && game.showsMessage(); });
    }

    const ProjectSettings settings{.projectFolder = folder.path("novel\\")};
    const ProjectPaths paths{settings};
};

// This is what ./dev run does without a display.
TEST_F(Sample, IsEditedSavedAndPlayed) {
    const std::string greeting = "おそいよ～！　表でずっと待ってたんだから。夏休み、終わっちゃうよ？";
    openLatestProject();
    selectNode(kStart);
    editor.photograph("chart");

    const SceneWindow scene = openScene(kStart);
    scene.retype(kFirstMessageRow + 2, greeting);
    scene.save();
    EXPECT_THAT(contents(ScenarioFile::Staging), HasSubstr(greeting));
    EXPECT_THAT(contents(ScenarioFile::Data), HasSubstr(greeting));
    scene.photograph("line_editor");

    scene.list().press(VK_F5);
    const Game game(kSampleName);
    awaitPage(game, SamplePicture::Meadow);
    game.click(5, 5);
    awaitPage(game, SamplePicture::Meeting);
    game.frame().photograph("game");
    game.readUntilChoice();
    game.frame().photograph("choice");
    game.choose(1);
    awaitPage(game, SamplePicture::Stars);
    game.frame().photograph("ending");
}

TEST_F(Sample, GameAndEditorShowEachOtherALine) {
    openLatestProject();
    const SceneWindow scene = openScene(kStart);
    scene.list().press(VK_F5);
    const Game game(kSampleName);
    awaitPage(game, SamplePicture::Meadow);

    scene.selectRow(kFirstMessageRow + 1);
    scene.command(static_cast<int>(ViewCommand::RunFromRow));
    awaitPage(game, SamplePicture::Meeting);

    scene.selectRow(0);
    game.openLineInEditor();
    await("the running line", [&] { return scene.selectedRow() == kFirstMessageRow + 2; });
}

TEST_F(Sample, PositionIsMarkedOnTheRunningGame) {
    enum { kAddQuestion = 40109, kHasPosition = 1090, kX = 1236, kY = 1253, kSend = 1668, kTake = 1435 };
    constexpr int kGrabScreen = 40020;
    openLatestProject();
    const SceneWindow scene = openScene(kStart);
    scene.list().press(VK_F5);
    const Game game(kSampleName);
    awaitPage(game, SamplePicture::Meadow);

    scene.selectRow(kFirstMessageRow);
    scene.command(kAddQuestion);
    const Remote dialog = Remote::withItem(kHasPosition);
    dialog.tick(kHasPosition);
    dialog.item(kX).type("120");
    dialog.item(kY).type("80");
    dialog.command(kSend);
    const Remote tool = Remote::ofClass(position_tool::kWindowClass);
    await("the rectangle in the tool", [&] { return tool.send(position_tool::kGetLeft) == 120; });

    // Out of the way, so that the game itself is not taken for its copy.
    SetWindowPos(game.frame().handle, nullptr, 750, 550, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    tool.send(WM_COMMAND, kGrabScreen);
    const COLORREF expected = paintSamplePicture(SamplePicture::Meadow).getPixel(400, 300);
    await("the game's screen in the tool", [&] { return tool.colourAt(400, 300) == expected; });

    // A new background ends the selection, so it is drawn anew.
    tool.send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
    tool.send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(260, 190));
    tool.send(WM_LBUTTONUP, 0, MAKELPARAM(260, 190));
    for (const int key : {VK_RIGHT, VK_RIGHT, VK_UP})
        tool.send(WM_KEYDOWN, key);
    dialog.send(WM_COMMAND, kTake, reinterpret_cast<LPARAM>(dialog.item(kTake).handle));
    EXPECT_EQ(dialog.item(kX).text(), "202");
    EXPECT_EQ(dialog.item(kY).text(), "149");
    PostMessageA(tool.handle, WM_CLOSE, 0, 0);
    await("the end of the tool", [&] { return !IsWindow(tool.handle); });
}

TEST_F(Sample, IsCheckedNumberedAndReleased) {
    enum { kCheck = 40430, kNumber = 40189, kRelease = 40132, kReleaseFolder = 1270, kWithVoices = 1085 };
    openLatestProject();

    editor.command(kCheck);
    Remote::titled("問題の検出").closeWith(IDOK);
    Remote::titled("エラー検出").closeWith(IDOK);  // with findings, their list opens instead

    editor.command(kNumber);
    Remote::titled("メッセージIDの設定").closeWith(IDOK);
    await("message ids", [&] { return MessageFields(startLines().at(kFirstMessageRow + 2)).messageId() >= 0; });

    Remote::ofClass(runtime_link::kEditorClass).command(kRelease);
    const Remote release = Remote::titled("リリース環境の作成");
    release.item(kReleaseFolder).type(folder.makeFolder("release"));
    release.tick(kWithVoices, false);
    release.closeWith(IDOK);
    EXPECT_EQ(folder.list("release").size(), 1u) << "nothing is missing or refused";
    killEditor();
    ASSERT_TRUE(MoveFileA(folder.path("novel"), folder.path("unreleased")));

    // The product's folder must not lend its DLLs.
    const std::string searchPath = std::getenv("PATH");
    SetEnvironmentVariableA("PATH", "");
    start("release\\game", "Stagora.exe");
    SetEnvironmentVariableA("PATH", searchPath.c_str());
    const Game game(kSampleName);
    awaitPage(game, SamplePicture::Meadow);
    game.readUntilChoice();
    game.choose(0);
    awaitPage(game, SamplePicture::Sunset);
    game.frame().photograph("released");
}

TEST_F(Sample, SurvivesBeingKilledWhileSaving) {
    enum { kSaveProject = 40003 };
    // The editor dies as soon as it touches this folder, which is at another step of saving each time.
    for (const ProjectFolder watched :
         {ProjectFolder::Staging, ProjectFolder::ScenarioData, ProjectFolder::Root, ProjectFolder::Staging}) {
        const LineList before = startLines();
        const FCString oldMessage = MessageFields(before.at(kFirstMessageRow)).message();
        const FCString newMessage = oldMessage + "表";
        openLatestProject();
        const SceneWindow scene = openScene(kStart);
        scene.retype(kFirstMessageRow, newMessage.c_str());
        editor.item(MemoPane::kControlId).type(newMessage.c_str());

        const UniqueHandle<HANDLE, FindCloseChangeNotification> change(FindFirstChangeNotificationA(
            paths.getProjectPath(watched).c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE));
        scene.command(static_cast<int>(ViewCommand::Save));
        editor.command(kSaveProject);
        constexpr DWORD kPatience = 40000;
        ASSERT_EQ(WaitForSingleObject(change.get(), kPatience), WAIT_OBJECT_0);
        killEditor();

        const LineList after = startLines();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_THAT(MessageFields(after[kFirstMessageRow]).message(), testing::AnyOf(oldMessage, newMessage));
        EXPECT_THAT(contents(ScenarioFile::Data), HasSubstr("crossroads")) << "its last record";
    }
    openLatestProject();
    openScene(kSunset);
}

}  // namespace
