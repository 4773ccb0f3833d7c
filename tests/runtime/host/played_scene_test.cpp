/*
 * Plays scenes from export to exit: commands from the editor's model are turned into scenario
 * files, the runtime is started on them as a process, and the test follows it by desktop pixels
 * and posted input. The project folder, scene files and ini entry must be in place before start().
 * Each step waits for the colours of the expected state before the next input is posted.
 */
#include "editor/model/commands/change_scenario.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/flow/jump.h"
#include "editor/model/commands/flow/question.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/export/scenario_data.h"
#include "editor/model/project/project.h"
#include "lib/core/system/drawing.h"
#include "lib/media/surface/surface24.h"
#include "tests/runtime/host/running_game.h"
#include "tests/support/dialog_driver.h"

namespace {

constexpr COLORREF kSky = RGB(120, 170, 220);

UxQuilletEditData lineOf(const auto& command) {
    UxQuilletEditData line;
    command.write(line);
    return line;
}

// The number serves as the command's argument and as the first field of its text. A value such as
// 0x80FF8000 becomes negative as an int, and its low 24 bits are the colour that the tests expect,
// RGB(255, 128, 0).
UxQuilletEditData drawing(int cg) {
    return UxQuilletEditData(CMD_DRAW, cg, FCString().appendInt(cg) + ",0,0,100,0,0,0,0,0,0,0,-1,-1,0,0,0");
}

class PlayedScene : public RunningGame {
protected:
    void exportScene(const std::string& name, LineList lines) {
        folder.write("game\\sce\\" + name + ".sce", buildScenarioData(lines, project));
    }

    static HWND screen() { return child("FCViewport24"); }
    // Reads the desktop rather than the window, so a panel lying over the screen at that point is
    // seen too.
    static COLORREF colourAt(int x, int y) {
        POINT point{x, y};
        ClientToScreen(screen(), &point);
        return GetPixel(FCDeviceContext(nullptr, FCDeviceContext::Kind::Window).handle(), point.x, point.y);
    }
    // Hides the click of the base class, and posts the press alone, without a release.
    static void click(int x, int y) { PostMessageA(screen(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }

    Project project;
};

TEST_F(PlayedScene, FollowsAChoiceIntoAnotherScene) {
    project.settings().projectFolder = folder.path();
    folder.write("ide\\config\\def.characters.txt", "3\tchika\tチカ\n");
    FCVSurface24 picture(800, 600);
    picture.fill(kSky);
    const FCRect meadow(0, 400, 800, 600);
    picture.fill(RGB(110, 170, 90), &meadow);
    folder.makeFolder("game\\res\\g\\ev\\03");
    // Picture 300 is looked up under its four-digit number, 0300, in the folder named after the
    // first two digits, 03.
    picture.save(folder.path("game\\res\\g\\ev\\03\\0300.bmp"));

    Question question{.resultRegister = 5};
    question.choices[0] = {1, "裏道を行く"};
    question.choices[1] = {2, "表通りを行く"};
    const MessageLine greeting{
        .characterId = 3,
        .speakerName = "チカ",
        .message =
            "おはよう～。今日はいい天気だね。こんな日は少し遠回りをして、寄り道したくなるなあ。\n"
            "どっちの道から行こうか？"};
    // With 2 in R5 the first jump fails, as 2 is neither 1 nor below 2, and the second goes to
    // block 7. With 1 the scene would go to block 8 and show the greeting again.
    exportScene("opening", {drawing(300), lineOf(greeting), lineOf(question), lineOf(Jump{8, "R5＝1;R5＞1&R5＜2"}),
                            lineOf(Jump{7, "R5≧2&S0＝0"}), lineOf(Block{.id = 8}), lineOf(greeting),
                            lineOf(Block{.id = 7}), lineOf(ChangeScenario{.target = "表通り"})});
    exportScene("表通り", {drawing(0x80FF8000)});
    ini.writeString("entry", "opening", "exec");
    start();

    // Sky, meadow and orange have red values of 120, 110 and 255, so a red below 80 can only come
    // from a panel.
    const auto isPanel = [](int x, int y) { return GetRValue(colourAt(x, y)) < 80; };
    ASSERT_TRUE(eventually([&] { return screen() && colourAt(5, 5) == kSky && isPanel(30, 560); }));
    saveScreenshot(frame(), "-message");
    click(5, 5);
    ASSERT_TRUE(eventually([&] { return isPanel(150, 250); }));
    saveScreenshot(frame(), "-choices");
    click(150, 250);
    // Orange after a single click shows that the greeting in block 8 was skipped.
    ASSERT_TRUE(eventually([&] { return colourAt(5, 5) == RGB(255, 128, 0) && isPanel(30, 560); }));
    click(5, 5);
    EXPECT_TRUE(endsWell());
}

TEST_F(PlayedScene, ASceneThatIsCutShortIsExplainedUntilAKeyIsPressed) {
    project.settings().projectFolder = folder.path();
    exportScene("opening", {drawing(0x80FF8000), drawing(0x80FF8000)});
    const std::string whole = folder.read("game\\sce\\opening.sce");
    // The header stays whole and only 20 bytes of what follows it remain, so the scene breaks off
    // in its data.
    folder.write("game\\sce\\opening.sce", whole.substr(0, ScenarioDataHeader::kSize + 20));
    ini.writeString("entry", "opening", "exec");
    start();

    ASSERT_TRUE(
        eventually([] { return screen() && colourAt(5, 5) == RGB(0, 0, 0) && colourAt(30, 560) != RGB(0, 0, 0); }));
    saveScreenshot(frame(), "-damaged");
    // Space is posted again at each look until the frame is gone, so a key that comes too early is
    // followed by another.
    EXPECT_TRUE(eventually([] { return !frame() || !PostMessageA(frame(), WM_KEYDOWN, VK_SPACE, 0); }));
    EXPECT_TRUE(endsWell());
}

}  // namespace
