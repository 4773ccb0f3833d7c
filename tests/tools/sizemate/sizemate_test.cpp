#include <gmock/gmock.h>

#include "lib/media/image/surface_files.h"
#include "tests/support/locations.h"
#include "tests/support/temp_folder.h"
#include "tools/sizemate/batch.h"
#include "tools/sizemate/panels.h"
#include "tools/sizemate/sizemate_dialog.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

FCVSurface24 plain(int width, int height, COLORREF color) {
    FCVSurface24 picture(width, height);
    picture.fill(color);
    return picture;
}

TEST(Sizemate, FitsAPictureIntoTheOutput) {
    const struct {
        FCSize picture, output;
        FCRect target;
    } cases[] = {{{640, 480}, {160, 120}, FCRect::fromXYWH(0, 0, 160, 120)},
                 {{480, 640}, {160, 120}, FCRect::fromXYWH(35, 0, 90, 120)},
                 {{1000, 300}, {160, 120}, FCRect::fromXYWH(0, 36, 160, 48)},
                 {{500, 500}, {160, 120}, FCRect::fromXYWH(20, 0, 120, 120)},
                 {{90, 100}, {50, 200}, FCRect::fromXYWH(0, 72, 50, 55)}};
    for (const auto& c : cases)
        EXPECT_EQ(fitIntoOutput(c.picture, c.output), c.target) << c.picture.cx;
}

TEST(Sizemate, BuildsTheThreePanels) {
    const TempFolder folder;
    const FCString background = folder.path("background.bmp");
    const FCString mask = folder.path("mask.bmp");
    const FCString green = folder.path("green.bmp");
    plain(30, 30, kBlue).save(background.c_str());
    FCVSurface(25, 10, 51).save(mask.c_str());
    plain(30, 30, RGB(0, 255, 0)).save(green.c_str());

    constexpr COLORREF kWhite = RGB(255, 255, 255), kGreyRed = RGB(76, 76, 76), kFrame = RGB(240, 240, 240);
    const struct {
        PanelSettings settings;
        FCPoint probe;
        COLORREF unselected, selected, disabled;
    } cases[] = {
        {{}, {4, 9}, kGreyRed, kRed, kFrame},
        {{.white = RGB(255, 0, 255), .disabled = "/ 102030"}, {3, 9}, RGB(76, 0, 76), kRed, RGB(16, 32, 48)},
        {{.disabled = "missing.bmp"}, {4, 9}, kGreyRed, kRed, 0},
        {{background}, {22, 9}, RGB(28, 28, 28), kBlue, 0},
        {{background, mask}, {9, 9}, RGB(15, 15, 219), RGB(51, 0, 204), kBlue},
        {{background, mask, kWhite, green}, {22, 9}, kBlue, kBlue, RGB(0, 51, 204)},
        {{background, mask, kWhite, green}, {9, 10}, kBlue, kBlue, kBlue},
    };
    for (const auto& c : cases) {
        const FCVSurface24 strip = PanelMaker(c.settings).makeStrip(plain(20, 20, kRed));
        const int width = c.settings.backgroundFile.empty() ? 20 : 30;
        const auto panel = [&](int index) { return strip.getPixel(index * width + c.probe.x, c.probe.y); };
        EXPECT_EQ(std::tuple(strip.width(), panel(0), panel(1), panel(2)),
                  std::tuple(3 * width, c.unselected, c.selected, c.disabled))
            << &c - cases;
    }
}

TEST(Sizemate, APictureResizedInItsOwnFolderKeepsNoTail) {
    const TempFolder folder;
    plain(64, 64, kRed).save(folder.path("a.bmp"));
    runBatch({.source = folder.path(), .destination = folder.path(), .size = {8, 8}}, std::nullopt, [](const char*) {});
    EXPECT_EQ(folder.readBytes("a.bmp").size(), 54u + 8 * 8 * 3);
}

/// The built program, with its dialog driven by messages.
class RunningSizemate {
public:
    explicit RunningSizemate(const char* folder) {
        STARTUPINFOA startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        CreateProcessA(productPath("sizemate.exe").c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, folder,
                       &startup, &started);
        process_.reset(started.hProcess);
        const UniqueKernelHandle thread(started.hThread);
        while (!IsWindowVisible(dialog_) && WaitForSingleObject(process_.get(), 50) == WAIT_TIMEOUT)
            dialog_ = FindWindowA(nullptr, "sizemate - 画像サイズをそろえる");
    }
    ~RunningSizemate() {
        PostMessageA(dialog_, WM_COMMAND, IDCANCEL, 0);
        WaitForSingleObject(process_.get(), INFINITE);
    }

    void type(int id, const char* text) { SendDlgItemMessageA(dialog_, id, WM_SETTEXT, 0, LPARAM(text)); }
    void click(int id) { SendDlgItemMessageA(dialog_, id, BM_CLICK, 0, 0); }
    std::string text(int id) const {
        char buffer[MAX_PATH] = {};
        SendDlgItemMessageA(dialog_, id, WM_GETTEXT, sizeof buffer, LPARAM(buffer));
        return buffer;
    }

private:
    UniqueKernelHandle process_;
    HWND dialog_ = nullptr;
};

TEST(Sizemate, ConvertsAFolderThroughItsDialogAndRemembersTheSettings) {
    using enum SizemateDialog::Item;
    const TempFolder folder;
    folder.write("元\\notes.txt", "no picture");
    writePngFile(folder.path("元\\表.png"), plain(30, 60, kBlue), true);
    {
        RunningSizemate program(folder.path());
        program.type(Source, folder.path("元\\"));
        program.type(Destination, folder.path("new\\表"));
        program.type(BackgroundColor, "FF0000");
        program.type(Width, "7");
        program.click(IDOK);
        EXPECT_EQ(program.text(Status), "出力を終了しました。");
        EXPECT_THAT(folder.list("new\\表"), testing::IsEmpty());

        program.click(KeepFourThree);
        program.type(Height, "100");
        EXPECT_EQ(program.text(Width) + "x" + program.text(Height), "133x100");
        program.click(IDOK);
        EXPECT_EQ(program.text(Status), "出力を終了しました。");
    }
    ASSERT_THAT(folder.list("new\\表"), testing::ElementsAre("表.bmp"));
    const FCVSurface24 result(folder.path("new\\表\\表.bmp"));
    EXPECT_EQ(result.bounds(), FCRect(0, 0, 133, 100));
    EXPECT_EQ(result.getPixel(40, 50), kRed);
    EXPECT_GE(GetBValue(result.getPixel(41, 50)), 253);

    const RunningSizemate again(folder.path());
    EXPECT_EQ(again.text(Width) + again.text(BackgroundColor), "133FF0000");
}

}  // namespace
