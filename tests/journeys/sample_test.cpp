#include <gmock/gmock.h>

#include "editor/chart/memo_pane.h"
#include "editor/lineedit/view_command.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/project.h"
#include "editor/model/project/project_file.h"
#include "editor/model/project/project_paths.h"
#include "editor/model/scene/row_states.h"
#include "editor/model/scene/scene_files.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "lib/protocol/position_tool.h"
#include "samples/config_screen.h"
#include "samples/pictures.h"
#include "samples/sample_project.h"
#include "tests/journeys/journey.h"

namespace {

using testing::HasSubstr;

void closeWindow(HWND window) {
    PostMessageA(window, WM_CLOSE, 0, 0);
}

class Sample : public Journey {
protected:
    static constexpr Scene kStart{1, 0, "start"};
    static constexpr Scene kSunset{1, 2, "sunset"};
    static constexpr Scene kCharacters{0, 1, "defChara"};
    static constexpr int kFirstMessageRow = 11;
    static constexpr int kMeetingRow = kFirstMessageRow + 1;
    /// Below the two characters' entrances.
    static constexpr int kFirstSpokenRow = kMeetingRow + 3;
    enum { kAddCharacterSetup = 40157, kAddSaveScreen = 40238 };
    enum { kCharacterId = 1134, kCharacterName = 1270, kBodyId = 1271 };

    Sample() { makeSample(); }

    FCString pathOf(ScenarioFile file) const { return paths.getScenarioFilePath(file, kStart.name); }
    /// Empty while the file cannot be read.
    std::string contents(ScenarioFile file) const { return peek(pathOf(file).c_str()).value_or(""); }
    LineList startLines() const { return parseStagingText(contents(ScenarioFile::Staging)).lines; }
    FCString startMessage(int row) const {
        const LineList lines = startLines();
        return row < std::ssize(lines) ? MessageFields(lines[row]).message() : FCString();
    }
    int startMessageId(int row) const {
        const LineList lines = startLines();
        return row < std::ssize(lines) ? MessageFields(lines[row]).messageId() : MessageLine::kUnnumbered;
    }
    std::string projectFile() const { return folder.path("novel\\sample.wks"); }
    FCString startMemo() const {
        const std::string file = peek(projectFile()).value_or("");
        ProjectData project;
        const UxChartNode* start = decodeProject(asBytes(file), project) == ProjectFileStatus::Ok
                                       ? project.chart.findNodeByName(kStart.name)
                                       : nullptr;
        return start ? start->memo : FCString("(unreadable)");
    }

    /// Waits for a message in front of the picture.
    static void awaitPage(const Game& game, SamplePicture picture) {
        constexpr POINT kProbe{270, 260};
        const COLORREF expected = paintSamplePicture(picture).getPixel(kProbe.x, kProbe.y);
        await("a message on CG " + std::to_string(static_cast<int>(picture)),
              [&] { return game.colourAt(kProbe.x, kProbe.y) == expected && game.showsMessage(); });
    }

    /// Opens the dialog of a new line, photographs it and cancels it, which leaves the scene as it was.
    static void photographNewLine(const SceneWindow& scene, int addCommand, const char* title, const char* name,
                                  const std::function<void(const Remote&)>& fill) {
        scene.command(addCommand);
        const Remote dialog = Remote::titled(title);
        fill(dialog);
        dialog.photograph(name);
        dialog.closeWith(IDCANCEL);
    }

    /// The names of the nodes, group by group, as the project file has them; empty for a node that is no scene.
    std::vector<std::vector<std::string>> sceneNames() const {
        ProjectData project;
        EXPECT_EQ(decodeProject(asBytes(peek(projectFile()).value_or("")), project), ProjectFileStatus::Ok);
        std::vector<std::vector<std::string>> names;
        for (const UxChartNode* group : project.chart.root().children()) {
            names.emplace_back();
            for (const UxChartNode* scene : group->children())
                names.back().emplace_back(scene->isFileNode() ? scene->name.c_str() : "");
        }
        return names;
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
    scene.retype(kFirstSpokenRow, greeting);
    scene.save();
    EXPECT_THAT(contents(ScenarioFile::Staging), HasSubstr(greeting));
    EXPECT_THAT(contents(ScenarioFile::Data), HasSubstr(greeting));
    scene.photograph("line_editor");
    photographNewLine(scene, kAddCharacterSetup, "キャラクターの設定", "character", [](const Remote& dialog) {
        for (const auto& [item, text] : {std::pair{kCharacterId, "3"}, {kCharacterName, "ひなた"}, {kBodyId, "1"}})
            dialog.item(item).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    });
    photographNewLine(scene, kAddSaveScreen, "セーブ画面の設定", "system_screen", [](const Remote&) {});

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

    scene.selectRow(kMeetingRow);
    scene.command(static_cast<int>(ViewCommand::RunFromRow));
    awaitPage(game, SamplePicture::Meeting);

    scene.selectRow(0);
    game.openLineInEditor();
    await("the running line", [&] { return scene.selectedRow() == kFirstSpokenRow; });
}

// The characters' bodies, their entrances and exits, the message window and the system screens are lines that their
// dialogs keep as they are.
TEST_F(Sample, DefinesItsCharactersAndScreensAsTheirDialogsWrite) {
    enum { kHint = 1455 };
    static constexpr CommandType kDefined[] = {CMD_DEFCHARACTER, CMD_C_ENTER,        CMD_C_LEAVE,
                                               CMD_DEFSAVE,      CMD_DEFMESSAGEAREA, CMD_DEFLOAD};
    openLatestProject();
    for (const Scene& scene : {kCharacters, kStart}) {
        const FCString staging = paths.getScenarioFilePath(ScenarioFile::Staging, scene.name);
        const LineList written = parseStagingText(peek(staging.c_str()).value_or("")).lines;
        const SceneWindow window = openScene(scene);
        int confirmed = 0;
        for (int row = 0; row < std::ssize(written); ++row) {
            if (!std::ranges::count(kDefined, written[row].type))
                continue;
            window.selectRow(row);
            window.command(static_cast<int>(ViewCommand::EditLine));
            Remote::withItem(kHint).closeWith(IDOK);
            ++confirmed;
        }
        EXPECT_GT(confirmed, 0) << scene.name;
        window.save();
        const LineList kept = parseStagingText(peek(staging.c_str()).value_or("")).lines;
        ASSERT_EQ(kept.size(), written.size()) << scene.name;
        for (int row = 0; row < std::ssize(written); ++row) {
            if (!std::ranges::count(kDefined, written[row].type))
                continue;
            EXPECT_EQ(kept[row].text, written[row].text) << scene.name << " " << row;
            EXPECT_EQ(kept[row].text2, written[row].text2) << scene.name << " " << row;
            EXPECT_EQ(kept[row].flags, written[row].flags) << scene.name << " " << row;
        }
    }
}

// The sample is what the editor writes: a scene saved with no edit, once or again, keeps every byte of its files.
TEST_F(Sample, SavesAnUnchangedSceneAsItWas) {
    const FCString path = projectFile();
    Project project;
    adoptProject(project, readProjectFile(project, path).value(), path);
    int saved = 0;
    for (const std::vector<std::string>& group : sceneNames()) {
        for (const std::string& name : group) {
            UxChartNode* node = name.empty() ? nullptr : project.chart().findNodeByName(name);
            if (!node)
                continue;
            const FCString staging = paths.getScenarioFilePath(ScenarioFile::Staging, name);
            const FCString data = paths.getScenarioFilePath(ScenarioFile::Data, name);
            const std::optional<std::string> written = peek(staging.c_str());
            const std::optional<std::string> exported = peek(data.c_str());
            ASSERT_TRUE(written && exported) << name;

            // As the line editor keeps a scene, with its row states.
            SceneDocument document;
            document.setListener([&](SceneChange change) {
                if (change == SceneChange::Lines)
                    rebuildRowStates(document.linesToAnnotate());
            });
            ::openScene(document, project, node);
            for (int save = 1; save <= 3; ++save) {
                ASSERT_TRUE(saveScene(document, project, *node)) << name;
                EXPECT_EQ(peek(staging.c_str()), written) << name << ", save " << save;
                EXPECT_EQ(peek(data.c_str()), exported) << name << ", save " << save;
            }
            ++saved;
        }
    }
    EXPECT_GT(saved, 0);
}

TEST_F(Sample, RectangleIsMovedOnTheRunningGame) {
    enum { kAddDebugSetup = 40112, kToLayer = 1117, kX = 1236, kY = 1253, kWidth = 1229, kHeight = 1190 };
    enum { kTake = 1435, kSend = 1668 };
    constexpr int kGrabScreen = 40020;
    openLatestProject();
    const SceneWindow scene = openScene(kStart);
    scene.list().press(VK_F5);
    const Game game(kSampleName);
    awaitPage(game, SamplePicture::Meadow);

    scene.selectRow(kFirstMessageRow);
    scene.command(kAddDebugSetup);
    const Remote dialog = Remote::titled("デバッグ出力設定");
    dialog.tick(kToLayer);
    const int area[][2] = {{kX, 200}, {kY, 150}, {kWidth, 60}, {kHeight, 40}};
    for (const auto& [item, value] : area)
        dialog.item(item).type(std::to_string(value));
    const auto press = [&](int button) {
        dialog.send(WM_COMMAND, button, reinterpret_cast<LPARAM>(dialog.item(button).handle));
    };
    press(kSend);
    const Remote tool = Remote::ofClass(position_tool::kWindowClass);
    // The window manager does not always raise the tool over the line editor and the dialog, and only what is on top
    // can be seen. Kept on top, it has to go however the journey ends.
    SetWindowPos(tool.handle, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
    UniqueHandle<HWND, closeWindow> raisedTool(tool.handle);
    await("the rectangle in the tool",
          [&] { return tool.send(position_tool::kGetLeft) == 200 && tool.send(position_tool::kGetHeight) == 40; });

    // Out of the way, so that the game itself is not taken for its copy.
    SetWindowPos(game.frame().handle, nullptr, 750, 550, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Posted, as the menu would: the tool may still be handing its output over to the clipboard, and a command sent
    // now would run inside that, while the clipboard is open and the game cannot put its screen there.
    tool.command(kGrabScreen);
    const COLORREF expected = paintSamplePicture(SamplePicture::Meadow).getPixel(400, 300);
    await("the game's screen in the tool", [&] { return tool.colourAt(400, 300) == expected; });

    // A new background ends the selection, so the rectangle is handed over again. The tool takes it, and then the
    // keys, in the order in which they were posted.
    press(kSend);
    for (const int key : {VK_RIGHT, VK_RIGHT, VK_UP})
        PostMessageA(tool.handle, WM_KEYDOWN, key, 0);
    await("the moved rectangle",
          [&] { return tool.send(position_tool::kGetLeft) == 202 && tool.send(position_tool::kGetTop) == 149; });
    press(kTake);
    for (const auto& [item, value] : {std::pair{kX, "202"}, {kY, "149"}, {kWidth, "60"}, {kHeight, "40"}})
        EXPECT_EQ(dialog.item(item).text(), value) << item;
    raisedTool.reset();
    await("the end of the tool", [&] { return !IsWindow(tool.handle); });
}

TEST_F(Sample, IsCheckedNumberedVoicedAndReleased) {
    openLatestProject();
    EXPECT_EQ(checkProject(), "");
    numberMessages([&] { return startMessageId(kFirstMessageRow) >= 0; });
    // The numbers are in the staging files only, until the scenes' data is built again.
    updateScenarioData(kStart);
    const int voiceCount = convertVoices("novel\\recordings");
    EXPECT_EQ(release("release"), "") << "nothing is missing or refused";
    const ProjectSettings released{.projectFolder = folder.path("release\\")};
    for (const int voice : {0, voiceCount - 1})
        EXPECT_TRUE(fileExists(ProjectPaths(released).getVoicePath(voice))) << voice;
    for (int picture = 0; picture < static_cast<int>(ScreenPicture::Count); ++picture) {
        const char* file = screenPictureFile(static_cast<ScreenPicture>(picture));
        EXPECT_TRUE(fileExists(ProjectPaths(released).toGamePath(file))) << file;
    }
    EXPECT_TRUE(fileExists(ProjectPaths(released).getSoundEffectPath(sample_config::kTestEffect)));

    startReleased("release");
    const Game game(kSampleName);
    awaitPage(game, SamplePicture::Meadow);
    game.readUntilChoice();
    game.choose(0);
    awaitPage(game, SamplePicture::Sunset);
    game.frame().photograph("released");
}

TEST_F(Sample, KeepsEveryStagingFileWhenEachLineIsConfirmedInItsDialog) {
    openLatestProject();
    const std::vector<std::vector<std::string>> names = sceneNames();
    for (int group = 0; group < std::ssize(names); ++group) {
        for (int index = 0; index < std::ssize(names[group]); ++index) {
            if (!names[group][index].empty())
                confirmEveryLine({group, index, names[group][index].c_str()});
        }
    }
}

TEST_F(Sample, SurvivesBeingKilledWhileSaving) {
    enum { kSaveProject = 40003 };
    // The files of a save, in the order in which it writes them, and whether one holds a message.
    const struct {
        std::string path;
        std::function<bool(const FCString& message)> holds;
    } files[] = {
        {pathOf(ScenarioFile::Staging).c_str(),
         [&](const FCString& message) { return startMessage(kFirstMessageRow) == message; }},
        {pathOf(ScenarioFile::Data).c_str(),
         [&](const FCString& message) { return contents(ScenarioFile::Data).find(message) != std::string::npos; }},
        {projectFile(), [&](const FCString& message) { return startMemo() == message; }},
    };

    // The next editor removes what the killed one left, though it may well have been given the same process id.
    std::vector<std::string> left;
    const auto expectSwept = [&] {
        for (const std::string& temporary : left)
            EXPECT_FALSE(fileExists(temporary)) << temporary;
    };
    for (const auto& held : files) {
        const FCString oldMessage = startMessage(kFirstMessageRow);
        const FCString oldMemo = startMemo();
        const FCString newMessage = oldMessage + "表";
        openLatestProject();
        expectSwept();
        const SceneWindow scene = openScene(kStart);
        scene.retype(kFirstMessageRow, newMessage.c_str());
        editor.item(MemoPane::kControlId).type(newMessage.c_str());

        left = killEditorWhileReplacing(held.path, [&] {
            scene.command(static_cast<int>(ViewCommand::Save));
            editor.command(kSaveProject);
        });
        EXPECT_FALSE(left.empty()) << "the new contents of " << held.path;
        for (const auto& file : files) {
            const FCString& old = file.path == projectFile() ? oldMemo : oldMessage;
            EXPECT_TRUE(file.holds(old) || file.holds(newMessage)) << file.path << " while replacing " << held.path;
        }
        EXPECT_THAT(contents(ScenarioFile::Data), HasSubstr("crossroads")) << "its last record";
    }
    openLatestProject();
    expectSwept();
    openScene(kSunset);
}

// The config screen opens in its dialog, and each page and each group's look in its own over it; every one of them
// takes what the sample wrote and keeps it, as does the dialog of the button that opens the screen.
TEST_F(Sample, KeepsItsConfigScreenThroughEveryPageOfItsDialog) {
    enum { kEffects = 1648, kMessages = 1649, kSounds = 1650, kVideo = 1651 };
    enum { kMusicGroup = 1636, kFirstVoiceGroup = 1648, kVolumeSlider = 1647 };
    const auto opened = [](const Remote& owner, int button, const char* name) {
        PostMessageA(owner.handle, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(owner.item(button).handle));
        const Remote dialog = Remote::matching(std::string("the dialog of ") + name, [&](const Remote& window) {
            return GetWindow(window.handle, GW_OWNER) == owner.handle && GetDlgItem(window.handle, IDOK);
        });
        dialog.photograph(name);
        return dialog;
    };
    const LineList written = startLines();
    const auto rowOf = [&](CommandType type) {
        return std::ranges::find(written, type, &UxQuilletEditData::type) - written.begin();
    };
    const int config = rowOf(CMD_DEFCONFIG);
    const int button = rowOf(CMD_DEFCTRL2);
    ASSERT_LT(std::max(config, button), std::ssize(written));

    openLatestProject();
    const SceneWindow scene = openScene(kStart);
    scene.selectRow(config);
    scene.command(static_cast<int>(ViewCommand::EditLine));
    const Remote dialog = scene.dialogOf(CMD_DEFCONFIG);
    dialog.photograph("config");
    for (const auto& [page, name] :
         {std::pair{kEffects, "config_effects"}, {kMessages, "config_messages"}, {kVideo, "config_video"}})
        opened(dialog, page, name).closeWith(IDOK);
    const Remote sounds = opened(dialog, kSounds, "config_sounds");
    opened(sounds, kMusicGroup, "config_music").closeWith(IDOK);
    const Remote voice = opened(sounds, kFirstVoiceGroup, "config_voice");
    opened(voice, kVolumeSlider, "config_volume").closeWith(IDOK);
    for (const Remote& window : {voice, sounds, dialog})
        window.closeWith(IDOK);
    scene.selectRow(button);
    scene.command(static_cast<int>(ViewCommand::EditLine));
    const Remote buttonDialog = scene.dialogOf(CMD_DEFCTRL2);
    buttonDialog.photograph("config_button");
    buttonDialog.closeWith(IDOK);
    scene.save();

    const LineList kept = startLines();
    ASSERT_EQ(kept.size(), written.size());
    for (const int row : {config, button}) {
        EXPECT_EQ(kept[row].text, written[row].text) << row;
        EXPECT_EQ(kept[row].text2, written[row].text2) << row;
        EXPECT_EQ(kept[row].flags, written[row].flags) << row;
    }
}

}  // namespace
