/*
 * Starts the real game from a scene of a new project and judges it by a pixel on the screen. The
 * scene is filled with one colour and saved, the game is launched in its own process, and the test
 * then polls its window until that colour appears. The window therefore has to be visible, and the
 * fixture has to end the process itself.
 */
#include "editor/widgets/test_play.h"

#include "editor/model/scene/scene_document.h"
#include "lib/core/system/drawing.h"
#include "lib/protocol/runtime_link.h"
#include "tests/editor/app/main_window.h"
#include "tests/runtime/host/running_game.h"

namespace {

/// A new project with the real runtime in its game folder.
class TestPlay : public MainWindow {
protected:
    TestPlay() {
        // Overwrites the placeholder program that MainWindow wrote, before createProject() builds
        // the project.
        copyFolderTree(productPath("data\\Stagora\\"), folder.path("editor\\data\\Stagora\\"),
                       kCopySubfolders | FCFileUty::kOverwrite);
        createProject();
        folder.makeFolder("作品表\\game\\userdata");  // or the game would ask first
    }

    ~TestPlay() override {
        // Without a game window the id stays 0, OpenProcess fails and nothing is ended.
        // Termination is asynchronous, so the wait keeps the base class from removing the folder
        // while the game still has files open there.
        DWORD id = 0;
        GetWindowThreadProcessId(gameWindow(), &id);
        const UniqueKernelHandle game(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
        if (game && TerminateProcess(game.get(), 1))
            WaitForSingleObject(game.get(), INFINITE);
    }

    static HWND gameWindow() { return FindWindowA("demo.wndclass", nullptr); }

    static bool gameShows(COLORREF colour) {
        const HWND client = gameWindow() ? FindWindowExA(gameWindow(), nullptr, "FCDesertClient", nullptr) : nullptr;
        const HWND screen = client ? FindWindowExA(client, nullptr, runtime_link::kViewportClass, nullptr) : nullptr;
        POINT point{5, 5};
        return screen && ClientToScreen(screen, &point) &&
               GetPixel(FCDeviceContext(nullptr, FCDeviceContext::Kind::Window).handle(), point.x, point.y) == colour;
    }
};

TEST_F(TestPlay, ShowsASceneOfANewProject) {
    editor->openEditView(scene("exit")->serial());
    SceneView* view = editor->findEditView(scene("exit")->serial());
    ASSERT_TRUE(view);
    // The low 24 bits, FF8000, are red 255, green 128 and blue 0, the colour polled for below.
    const FCString orange = FCString().appendInt(0x80FF8000) + ",0,0,100,0,0,0,0,0,0,0,-1,-1,0,0,0";
    SceneEdit(view->document(), "draw").insertLine(2, UxQuilletEditData(CMD_DRAW, -1, orange));
    ASSERT_TRUE(view->saveScene());

    ASSERT_TRUE(runGameFromScene(*editor, "exit"));
    EXPECT_TRUE(eventually([] {
        // The editor's windows belong to this thread, so their messages must be handled while the
        // test waits.
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
        return gameShows(RGB(255, 128, 0));
    }));
    EXPECT_THAT(boxes.texts(), testing::IsEmpty());
}

}  // namespace
