/*
 * Runs the real dialogs and menus and compares what they show and answer. For a modal dialog,
 * driveDialog takes two functions: one opens it and checks the answer, the other works its
 * controls while it is open. The register list stays open beside the test and is driven directly
 * through its window. Fake monitors, scripted message boxes and a chosen file replace what would
 * depend on the machine or wait for a user.
 */
#include <gmock/gmock.h>

#include "lib/core/ui/file_dialog.h"
#include "lib/core/ui/menu.h"
#include "runtime/app/dialogs/engine_dialogs.h"
#include "runtime/app/dialogs/monitor_dialog.h"
#include "runtime/app/dialogs/notices.h"
#include "runtime/app/dialogs/register_list.h"
#include "runtime/app/system_menu.h"
#include "tests/runtime/app/fake_monitors.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(MonitorDialog, EditsEachMonitorOnItsOwn) {
    // Created before GameMonitors, so that the monitors it is built from are the fake ones.
    FakeMonitors desktop;
    ScriptedBoxes boxes;
    const GameMonitors monitors({800, 600});
    MonitorDialog dialog(monitors, {}, {});
    driveDialog([&] { EXPECT_EQ(dialog.doModal(nullptr), IDOK); },
                [&](DrivenDialog& d) {
                    EXPECT_EQ(d.text(1002), "モニタ：1\n新規設定です");
                    // For a game of 800 x 600, 640 x 480 is too small and 1280 x 720 has only 16
                    // bits. 1024 x 768 has another shape than the desktop and can be chosen only
                    // after the next two steps.
                    EXPECT_THAT(d.comboEntries(1109), ElementsAre("1920 x 1080", "1600 x 900"));
                    d.tick(1114, false);
                    d.click(1027);
                    d.choose(1109, "1024 x 768");
                    d.click(1022);
                    EXPECT_THAT(d.text(1002).c_str(), HasSubstr("違うアスペクト比で表示されます"));
                    d.askHelp(1109);
                    EXPECT_EQ(d.text(1001), "フルスクリーン時の画面解像度を任意に指定します。");

                    // This monitor has nothing above 640 x 480, less than the game needs, so
                    // choosing it brings up the notice about a reduced picture.
                    d.choose(1110, "2.TINY");
                    EXPECT_THAT(boxes.texts(), ElementsAre(HasSubstr("縮小表示")));
                    EXPECT_TRUE(d.isChecked(1113) && d.isChecked(1028) && d.isItemDisabled(1025));
                    // Going back to the first monitor shows that its choice survived the visit to
                    // the other.
                    d.choose(1110, 0);
                    EXPECT_EQ(d.selectedComboText(1109), "1024 x 768");
                    d.ok();
                });
    EXPECT_EQ(dialog.selected().toText(), "1,67712,1,1024,768,0,0,0,0");
    EXPECT_EQ(dialog.settings()[2].flags, 0x3040483u);
}

TEST(MonitorDialog, CannotBeCancelledOnTheFirstRun) {
    FakeMonitors desktop;
    const GameMonitors monitors({800, 600});
    MonitorDialog dialog(monitors, {}, {.preset = WINCNF_::GameWidthPreset, .firstRun = true});
    driveDialog([&] { EXPECT_EQ(dialog.doModal(nullptr), IDOK); },
                [](DrivenDialog& d) {
                    d.click(1118);
                    saveScreenshot(d.hwnd, "first run");
                    EXPECT_THAT(layoutFaults(d.hwnd), ElementsAre());
                    // On the first run a cancel still closes the dialog, but doModal answers IDOK
                    // and a usable selection is left.
                    SendMessageA(d.hwnd, WM_COMMAND, IDCANCEL, 0);
                });
    EXPECT_EQ(dialog.selected().toText(), "1,33686146,1,1024,768,0,768,600,0");
}

TEST(EngineDialogs, AnAspectRatioOfThePlayersOwnIsLeftAlone) {
    driveDialog(
        [] {
            // 16:10 matches no preset, so it appears under the player's own entry, and OK without
            // a choice leaves it as it is.
            EXPECT_EQ(askScreenAspect(nullptr, {16, 10}), app_requests::AskAspect);
        },
        [](DrivenDialog& d) {
            EXPECT_EQ(d.text(1024), "その他(ユーザー指定 16:10)");
            d.ok();
        });
    driveDialog(
        [] {
            EXPECT_EQ(askScreenAspect(nullptr, {4, 3}), app_requests::Aspect5To4);
        },
        [](DrivenDialog& d) {
            // 4:3 is a preset, so its button is checked and the entry for an own ratio cannot be
            // chosen.
            EXPECT_TRUE(d.isChecked(1022) && d.isItemDisabled(1024));
            d.click(1023);
            d.ok();
        });
}

TEST(EngineDialogs, ANameIsCutBetweenCharacters) {
    // In the Japanese code page the typed name takes 1 + 4 * 2 = 9 bytes. The last character is
    // dropped whole, leaving 7 bytes, instead of being split in half. The other two buttons keep
    // the old name even though the text was typed.
    const struct {
        int button;
        app_requests::NameAnswer answer;
        const char* name;
    } cases[] = {{1136, app_requests::NameChanged, "a表チ～"},
                 {1138, app_requests::NameToBeReset, "太郎"},
                 {IDCANCEL, app_requests::NameKept, "太郎"}};
    for (const auto& c : cases) {
        FCString name = "太郎";
        driveDialog([&] { EXPECT_EQ(editName(nullptr, name), c.answer); },
                    [&](DrivenDialog& d) {
                        d.type(1137, "a表チ～表");
                        d.click(c.button);
                    });
        EXPECT_EQ(name, c.name);
    }
}

TEST(About, NamesTheGame) {
    StartOptions options;
    options.productTitle = "表通り";
    options.copyright = "(C) 作者";
    driveDialog([&] { showRuntimeAbout(nullptr, options); },
                [](DrivenDialog& d) {
                    EXPECT_EQ(d.title(), "表通り について");
                    EXPECT_THAT(d.text(1455).c_str(), HasSubstr("(C) 作者"));
                });
}

TEST(SystemMenu, GreysTheDevelopersSizesWithTheWindowSizes) {
    // Never shown; it only has to own a system menu.
    const HWND window = CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 0, 0);
    StartOptions options;
    options.editorTitle = "derare";
    SystemMenu menu(window);
    menu.build(options, false);
    // Finds an entry by its caption because the test does not know the command numbers. A missing
    // caption also gives false, so only the first step proves that both entries exist.
    const auto isEnabled = [system = GetSystemMenu(window, FALSE)](TextView caption) {
        char text[64] = "";
        for (int position = 0; position < GetMenuItemCount(system); ++position) {
            if (GetMenuStringA(system, position, text, sizeof text, MF_BYPOSITION) && caption == text)
                return isMenuItemEnabled(system, position, true) > 0;
        }
        return false;
    };
    // update changes just the entries named in its second argument and returns the set enabled
    // before. The build leaves settings and about; step one adds the sizes, making the set
    // complete, and step two takes them away again.
    const struct {
        int enable;
        int before;
        bool enabled;
    } steps[] = {{SystemMenu::SizeEntry, SystemMenu::SettingsEntry | SystemMenu::AboutEntry, true},
                 {0, SystemMenu::AllEntries, false}};
    for (const auto& step : steps) {
        EXPECT_EQ(menu.update(step.enable, SystemMenu::SizeEntry), step.before);
        EXPECT_EQ(isEnabled("ウィンドウのサイズ (&W)indow"), step.enabled);
        EXPECT_EQ(isEnabled("SIZE for Developer"), step.enabled);
    }
    DestroyWindow(window);
}

TEST(RegisterList, ShowsTheEnginesValuesAndKeepsItsFile) {
    TempFolder folder;
    ChosenFile file;
    // The file mixes a note, a blank line, a leading space, an empty field and a line with only a
    // number, which the saved file at the end shows in tidy form.
    file.path = folder.write("list.txt", ";note\r\n\r\n 5,,hp,表\r\n11\r\n");
    RegisterList list;
    EXPECT_EQ(list.lend(), nullptr);
    list.openRegisterList(nullptr);
    DrivenDialog d(list.hwnd);
    d.click(1007);
    // The button opens a second modal dialog and returns only when that closes, so the click
    // itself has to be the driven call.
    driveDialog([&] { d.click(1004); },
                [](DrivenDialog& range) {
                    range.type(1091, 10);
                    range.tick(1113);
                    range.type(1092, 12);
                    range.type(1093, "旗");
                    range.ok();
                });

    // The values are on loan while row 1, register 10, is removed from the list. The loan must
    // stay usable for both 10 and 12 until takeBack, after which 12 keeps the value 42.
    app_requests::WatchedRegisters& lent = *list.lend();
    d.choose(1100, 1);
    d.click(1005);
    lent.at(10).id = 1;
    lent.at(12).id = 42;
    list.takeBack();
    checkLayout(list.hwnd);
    EXPECT_EQ(list.lend()->at(12).id, 42);
    d.click(1006);
    // The range 10 to 12 added 10 and 12 with the new name, while 11 was already listed and keeps
    // its empty one. 10 is absent because it was removed.
    EXPECT_EQ(folder.read("list.txt"), "5,hp,表\n11,\n12,旗\n");

    d.click(IDCANCEL);
    // Once the window is closed there is nothing to lend, just as before it was opened.
    EXPECT_EQ(list.lend(), nullptr);
}

}  // namespace
