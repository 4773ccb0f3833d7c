#include <gmock/gmock.h>

#include "lib/core/files/byte_writer.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/system/registry.h"
#include "lib/core/system/services.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/eventually.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tools/ruzed/dialogs.h"
#include "tools/ruzed/main_window.h"

using testing::EndsWith;

namespace {

TEST(Selection, FollowsTheMouse) {
    const struct {
        FCPoint from;
        FCPoint to;
        int step;
        FCSize aspect;
        FCRect expected;
    } cases[] = {
        {{150, 120}, {160, 125}, 1, {}, {110, 105, 210, 155}},      // inside: moves
        {{96, 96}, {50, 60}, 1, {}, {50, 60, 200, 150}},            // the grab box is half open
        {{204, 154}, {300, 300}, 1, {}, {204, 154, 300, 300}},      // so this starts anew
        {{201, 99}, {250, 200}, 1, {}, {100, 150, 250, 200}},       // past the opposite corner
        {{105, 120}, {37, 37}, 16, {}, {32, 32, 96, 112}},          // snapped out of the selection
        {{300, 300}, {140, 0}, 1, {32, 18}, {140, 210, 300, 300}},  // the height follows the width
    };
    for (const auto& c : cases) {
        const RuzedSettings settings{.stepX = c.step, .stepY = c.step};
        Selection selection(settings);
        selection.select({100, 100, 200, 150});
        selection.setAspect(c.aspect);
        selection.press(c.from);
        selection.dragTo(c.to);
        EXPECT_TRUE(selection.release());
        EXPECT_EQ(selection.rect(), c.expected) << c.from.x;
    }
}

TEST(Selection, TypedSizesDefaultToFourByThree) {
    const std::pair<FCSize, FCSize> cases[] = {
        {{400, 0}, {400, 300}}, {{0, 300}, {400, 300}}, {{5, -1}, {7, 7}}, {{0, 0}, {7, 7}}};
    for (const auto& [typed, expected] : cases) {
        const RuzedSettings settings;
        Selection selection(settings);
        selection.resize({7, 7});
        selection.resizeAsTyped(typed.cx, typed.cy);
        EXPECT_EQ(selection.rect().size(), expected);
    }
}

TEST(RuzedSettings, ShapeTheOutput) {
    const FCRect area(10, 20, 110, 70);
    EXPECT_EQ(RuzedSettings{.bracketed = true}.outputText(area), "( 10, 20, 100, 50 )");
    EXPECT_EQ(RuzedSettings{RuzedSettings::Position}.outputText(area), "10, 20");
    EXPECT_EQ(RuzedSettings{RuzedSettings::ClientSideMap}.outputText(area),
              R"(<AREA SHAPE="RECT" COORDS="10, 20, 109, 69" HREF="" TARGET="">)");
}

TEST(RuzedSettings, SurviveARestartAndADamagedRegistry) {
    RuzedSettings settings;
    driveDialog([&] { editOptions(nullptr, settings); },
                [](DrivenDialog& dialog) {
                    dialog.click(1051);
                    dialog.click(1056);
                    dialog.type(1066, 0);
                    dialog.type(1054, 2);
                    dialog.ok();
                });
    EXPECT_EQ(settings, (RuzedSettings{.stepX = 8}));
    settings.saveRegistrySettings();
    FCRegistry key;
    key.create(HKEY_CURRENT_USER, "Software\\Tessaly\\ruzed");
    key.setInt("stepY", 0);
    key.setString("outputMode", "100");
    RuzedSettings loaded;
    loaded.loadRegistrySettings();
    EXPECT_EQ(loaded, settings);
    RuzedSettings().saveRegistrySettings();
    driveDialog([] { showAboutBox(nullptr); });
    driveDialog([] { askAreaSize(nullptr, {}); });
}

TEST(Snippets, PrintArea) {
    FCEditPrintArea area{{.objectName = "p", .argument = "表", .x = 32, .y = 48, .width = 320, .height = 100}};
    driveDialog([&] { runSnippetDialog(nullptr, area); },
                [](DrivenDialog& dialog) {
                    for (const int id : {1019, 1045, 1047, 1034, 1036, 1025})
                        dialog.click(id);
                    dialog.type(1037, "");
                    dialog.ok();
                });
    const std::string rule = "// " + std::string(68, '-') + "\n";
    EXPECT_EQ(FCClipboardText().getText(), rule + "// printArea p(表)の作成\n" + rule +
                                               "scobjPrintArea\tp(\"表\", SCOBJ_LOCAL);\n\tp.clip(32, 48, 320, "
                                               "100);\n\tp.position(32, 48);\n\tp.height(18);\n"
                                               "\tp.setKind(FCPRINTAREA_CENTER | FCPRINTAREA_BOLDEDGE);\n"
                                               "\tp.font(16, FCFONT_MIDIUM, (FCFONT_UNDERLINE | FCFONT_ITALIC), "
                                               "FCFONT_FIXED, FCFONT_SHIFTJIS, \"ＭＳゴシック\");\n"
                                               "\tp.relate();\n");
}

TEST(Snippets, AViewportGainsNoFlagByBeingOpenedAgain) {
    FCEditViewport viewport{{.objectName = "v"}};
    driveDialog([&] { runSnippetDialog(nullptr, viewport); },
                [](DrivenDialog& dialog) {
                    dialog.click(1015);
                    dialog.type(1017, "a.zup");
                    dialog.ok();
                });
    driveDialog([&] { runSnippetDialog(nullptr, viewport); }, [](DrivenDialog& dialog) { dialog.ok(); });
    EXPECT_THAT(FCClipboardText().getText().c_str(), EndsWith("v(\"\", 0, 0, 0, 0, SCOBJ_INITFILE, \"a.zup\");\n"));
}

using namespace position_tool;

/// The built program, spoken to as the editor does.
class Ruzed : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LaunchService::current().start({.file = productPath(kProgramFile).c_str()}));
        for (int tries = 0; tries < 600 && !IsWindowVisible(tool = FindWindowA(kWindowClass, kWindowTitle)); ++tries)
            Sleep(100);
        ASSERT_NE(tool, nullptr);
    }
    void TearDown() override { SendMessageA(tool, WM_CLOSE, 0, 0); }

    int ask(UINT message) const { return static_cast<int>(SendMessageA(tool, message, 0, 0)); }
    FCString area() const { return joinFields(",", ask(kGetLeft), ask(kGetTop), ask(kGetWidth), ask(kGetHeight)); }
    void send(const Request& request) const {
        FCClipboardText().setText(request.toText());
        ask(kTakeRequest);
    }
    void turnWheel(int steps) const { SendMessageA(tool, WM_MOUSEWHEEL, MAKEWPARAM(0, steps * WHEEL_DELTA), 0); }
    int shownWidth() const {
        RECT client{};
        GetClientRect(tool, &client);
        return client.right;
    }
    /// The tool sizes itself at once, but the window manager's answer to an earlier size may still be on its way: the
    /// window takes that size back for a moment, until the answer to the latest one comes.
    bool comesToWidth(int width) const {
        return eventually([&] { return shownWidth() == width; });
    }
    static Request onCanvas() {
        Request request{100, 80, 200, 120};
        request.setCanvas(640, 480);
        return request;
    }
    static Request withOverlay() {
        return {.x = 40, .y = 20, .overlay = sourcePath("tests/lib/media/image/fixtures/masked.zup")};
    }

    HWND tool = nullptr;
};

TEST_F(Ruzed, AnswersTheEditorAtFullScale) {
    send(onCanvas());
    EXPECT_EQ(FCClipboardText().getText(), "100, 80, 200, 120");

    SendMessageA(tool, WM_LBUTTONDOWN, 0, MAKELPARAM(150, 150));
    SendMessageA(tool, WM_MOUSEMOVE, 0, MAKELPARAM(170, 160));
    SendMessageA(tool, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(area(), "120,90,200,120");

    turnWheel(-1);
    SendMessageA(tool, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(area(), "122,90,200,120");
    EXPECT_TRUE(comesToWidth(320)) << shownWidth();

    send(withOverlay());
    turnWheel(1);
    EXPECT_EQ(area(), "40,20,13,9");
    saveScreenshot(tool);
}

TEST_F(Ruzed, AnEarlierOverlayDoesNotSizeALaterRequest) {
    send(withOverlay());
    send(onCanvas());
    turnWheel(-1);
    EXPECT_EQ(area(), "100,80,200,120");
}

TEST(Pictures, ZoomWhatIsTinyOrNoPictureAtAll) {
    Pictures pictures;
    pictures.createCanvas(1, 1);
    pictures.setZoom(4);
    pictures.loadOverlay(sourcePath("README.md").c_str());
    pictures.mergeOverlay({-3, -3, 50, 50});
    pictures.loadBackground(sourcePath("README.md").c_str());
    EXPECT_EQ(pictures.cutOut({-5, -5, 20, 20}).bounds(), FCRect(0, 0, 25, 25));
}

/// Hands out a black screen.
class FakeRuntime : public FCWindow {
public:
    static constexpr int kWidth = 400;

    const char* className() const override { return "fake.wndclass"; }
    LRESULT onAppMessage(UINT, WPARAM, LPARAM) override {
        constexpr int kHeight = 300;
        ByteWriter dib;
        dib.write(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 24});
        dib.zeros(3 * kWidth * kHeight);
        return FCClipboard().setData(CF_DIB, dib.data(), true);
    }
};

TEST_F(Ruzed, ShowsAGrabAtFullScaleOrElseTheOldBackground) {
    const Request grab{.x = 11, .y = 21, .width = 31, .height = 41, .flags = GrabScreen};
    send(onCanvas());
    turnWheel(-1);
    send(grab);
    EXPECT_TRUE(comesToWidth(640)) << shownWidth();

    FakeRuntime runtime;
    runtime.create();
    FCClipboardText().setText(joinFields(",", kGrabClassSetting, runtime.className()));
    ask(kTakeSetting);
    turnWheel(-1);
    send(grab);
    EXPECT_TRUE(comesToWidth(FakeRuntime::kWidth)) << shownWidth();
    EXPECT_EQ(area(), "11,21,31,41");
}

}  // namespace
