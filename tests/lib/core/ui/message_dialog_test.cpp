/*
 * Opens the message, about and progress dialogs as real windows, operates them and checks both
 * what they show and what they return. Where a dialog has to be answered, driveDialog takes two
 * callables: the first opens it and holds the check of its answer, the second acts on the open
 * window through DrivenDialog. Boxes and launch recorders are locals that must be declared before
 * the call they observe.
 */
#include "lib/core/ui/message_dialog.h"

#include <gmock/gmock.h>

#include "lib/core/files/path_name.h"
#include "lib/core/ui/progress_dialog.h"
#include "lib/core/ui/rich_text.h"
#include "lib/core/ui/window.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using testing::HasSubstr;

constexpr int kText = 1455;

// Selects the one character at `position` and asks the control for its format. With CFE_AUTOCOLOR
// set, crTextColor holds no colour of the text, so CLR_INVALID stands for the default colour.
COLORREF colourAt(DrivenDialog& dialog, int position) {
    CHARFORMATA format{.cbSize = sizeof format};
    dialog.sendItem(kText, EM_SETSEL, position, position + 1);
    dialog.sendItem(kText, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format.dwEffects & CFE_AUTOCOLOR ? CLR_INVALID : format.crTextColor;
}

TEST(OpenLink, MapsFoldersAndRefusesProgramsAndEscapes) {
    const FCString help = FCPathName(FCPathName::ProgramFolder).path() + "help\\";
    // An empty `opened` with an empty `missing` means a silent refusal: nothing is launched and no
    // box appears. Two dots inside a name, as in a..b.html, are no step upwards. 表 ends in the
    // byte of a backslash in Shift_JIS, so paths must be split by characters.
    const struct {
        const char* link;
        FCString opened;
        FCString missing = {};  ///< a help page that is not there, which a box names instead of opening it
    } cases[] = {
        {"https://example.com/a.html", "https://example.com/a.html"},
        {"http://help/表/a..b.html", "", help + "表\\a..b.html"},
        {"file://project/doc/memo.txt", "C:\\作品\\doc\\memo.txt"},
        {"C:\\a.EXE", ""},
        {"C:\\a.exe. .", ""},
        {"file://project/a.lnk", ""},
        {"http://help/../derare.configuration", ""},
        {"file://project/doc\\.. /../a.txt", ""},
    };
    for (const auto& c : cases) {
        RecordedLaunches shell;
        ScriptedBoxes boxes;
        openLink(c.link, "C:\\作品");
        EXPECT_EQ(c.opened, shell.launches.empty() ? "" : shell.launches[0].file) << c.link;
        EXPECT_EQ(boxes.lastText(), c.missing.empty() ? std::string()
                                                      : "次のファイルを開けませんでした。\n" + std::string(c.missing) +
                                                            "\n\nファイルが見つかりません")
            << c.link;
    }
}

TEST(UxMessageDialog, ColoursItsTextAndOpensLinksOfAnyLength) {
    RealBoxes boxes;
    RecordedLaunches shell;
    const std::string link = "http://example.com/" + std::string(3000, 'a');
    driveDialog([&] { UxMessageDialog::show(nullptr, "a【0xC00000】b【-1】c " + link, "リンク"); },
                [&](DrivenDialog& d) {
                    // Once the colour marks are taken out the text is "abc " and the link, so a, b
                    // and c are characters 0 to 2 and the link starts at 4.
                    EXPECT_EQ(colourAt(d, 0), CLR_INVALID);
                    // The mark gives red in its highest byte, COLORREF in its lowest: 0xC00000
                    // becomes RGB(0xC0, 0, 0).
                    EXPECT_EQ(colourAt(d, 1), RGB(0xC0, 0, 0));
                    EXPECT_EQ(colourAt(d, 2), CLR_INVALID);
                    ENLINK click{{d.item(kText), kText, EN_LINK}, WM_LBUTTONDOWN, 0, 0, {4, 4 + LONG(link.size())}};
                    SendMessageA(d.hwnd, WM_NOTIFY, kText, reinterpret_cast<LPARAM>(&click));
                });
    ASSERT_EQ(shell.launches.size(), 1u);
    EXPECT_EQ(shell.launches[0].file, link);
}

TEST(UxMessageDialog, OnlyYesIsAYes) {
    RealBoxes boxes;
    const std::pair<DialogScript, int> cases[] = {
        {[](DrivenDialog& d) { d.click(IDYES); }, IDYES},
        {[](DrivenDialog& d) { d.click(IDNO); }, IDNO},
        {[](DrivenDialog& d) { d.cancel(); }, IDNO},
    };
    for (const auto& c : cases)
        driveDialog(
            [&] {
                EXPECT_EQ(UxMessageDialog::ask(nullptr, "【0xC00000,b】表.pln【-1】を\n削除しますか？", "確認"),
                          c.second);
            },
            c.first);
}

TEST(UxMessageDialog, EnterGivesTheDefaultAnswer) {
    RealBoxes boxes;
    for (const auto& [defaultButton, answer] : {std::pair{MB_DEFBUTTON1, IDYES}, std::pair{MB_DEFBUTTON2, IDNO}}) {
        driveDialog(
            [&] {
                EXPECT_EQ(UxMessageDialog::ask(nullptr, "上書きしますか？", "確認", true, nullptr, nullptr, {}, {},
                                               defaultButton),
                          answer);
            },
            [&](DrivenDialog& d) {
                EXPECT_EQ(GetFocus(), d.item(answer));
                // IsDialogMessage is what turns Return into a press of the default button, so the
                // key goes through it as it would in a dialog's own message loop.
                MSG enter{GetFocus(), WM_KEYDOWN, VK_RETURN, 0};
                IsDialogMessageA(d.hwnd, &enter);
            });
    }
}

TEST(AboutBox, ShowsTheVersionAndTheNotices) {
    UxMessageDialog::DIS_INFO_ info;
    info.kind = info.AboutWithLicences;
    info.setLicence(0, "本体", "\nprogram%v%\n%c%");
    info.setLicence(1, "ZLIB");
    info.setLicence(2, "other");
    driveDialog([&] { showAbout(info); },
                [&](DrivenDialog& d) {
                    EXPECT_EQ(d.title(), "lib_core_testsについて");
                    EXPECT_THAT(d.text(kText).c_str(), HasSubstr(info.versionText.c_str()));
                    EXPECT_THAT(d.text(kText).c_str(), HasSubstr("The Quillet authors"));
                    d.click(1596);
                    EXPECT_THAT(d.text(kText).c_str(), HasSubstr("本ソフトウェアには zlib が使われています。"));
                    d.click(1607);
                    EXPECT_THAT(d.text(kText).c_str(), HasSubstr("otherのライセンスは不明です。"));
                });
    EXPECT_NE(info.versionText, " ver. 0.0.0  rev. 0");
}

TEST(UxProgressDialog, StepsToItsEndAndHoldsItsOwnerMeanwhile) {
    FCWindow owner;
    owner.create();
    for (const bool cancellable : {true, false}) {
        UxProgressDialog dialog;
        dialog.message = "音声を変換しています。\nv\\00\\00012.v";
        dialog.setParams(true, 0, 0, 10);
        dialog.open(owner.handle, cancellable);
        EXPECT_FALSE(IsWindowEnabled(owner.handle));
        EXPECT_FALSE(dialog.stepBy(8));
        checkLayout(dialog.hwnd);
        EXPECT_FALSE(dialog.bar.step());
        // 8 and 3 already pass the end of the range, so the step reports true and the bar stays at
        // 10.
        EXPECT_TRUE(dialog.stepBy(3));
        EXPECT_EQ(dialog.bar.getPos(), 10);

        // Posted, so it takes effect only when pumpMessages runs. A dialog opened as not
        // cancellable gets the same message and must ignore it.
        PostMessageA(dialog.hwnd, WM_COMMAND, IDCANCEL, 0);
        dialog.pumpMessages();
        EXPECT_EQ(dialog.cancelled, cancellable);
    }
    EXPECT_TRUE(IsWindowEnabled(owner.handle));
}

TEST(DialogProgress, ReportsCancelAndClosesWithItsStage) {
    DialogProgress progress(nullptr);
    {
        const ProgressScope stage(progress, {"変換の進行", "", 3, true});
        EXPECT_TRUE(progress.step());
        // Posted to the window found by its title; the next step() has to fetch the message
        // itself. Only two of the three steps are made, so false means the cancel and not the end.
        PostMessageA(FindWindowA(nullptr, "変換の進行"), WM_COMMAND, IDCANCEL, 0);
        EXPECT_FALSE(progress.step());
    }
    EXPECT_EQ(FindWindowA(nullptr, "変換の進行"), nullptr);
}

}  // namespace
