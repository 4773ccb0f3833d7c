/*
 * Works the dialogs that define save, backlog, help and config screens, and commands such as
 * notify windows and keys, through scripts that type, tick and click, and compares the command
 * line that comes out with literal text. New lines go through `added`, stored lines through
 * `edited`, and the pages of a config screen through `pageText`. A script runs while its dialog is
 * open, so checks inside it see the controls and checks after it see the stored line. A refused OK
 * leaves the dialog open, so one script can try several inputs in turn.
 */
#include "editor/sysscreen/screen_definition_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "editor/model/commands/sysscreen/config_pages.h"
#include "editor/sysscreen/image_registration_dialog.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/drawing.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

// Blank fields count as well, so a test can pin the length of a line that holds few values: the
// help line below has 37 fields, most of them empty.
int fieldCount(const FCString& text) {
    return Fields(text).count();
}

/// Whether the control, drawn as it would be on the screen, shows anything besides its background.
bool drawsSomething(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    // The negative height makes the bitmap top-down, so the first pixel in memory is the top left
    // corner of the control. At 32 bits a pixel the rows have no padding, and the bitmap can be
    // read as one run of DWORDs.
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB}};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    // Locals are destroyed in reverse order, so the selection ends before the DC and the bitmap
    // go. GDI does not delete a bitmap that is still selected into a DC.
    const ScopedSelection selection(dc.get(), bitmap.get());
    // The control is asked to paint into the given DC, so the answer does not depend on whether
    // its window is covered on the screen.
    SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT | PRF_ERASEBKGND);
    // GDI may batch its drawing calls; without the flush the bits could be read before the drawing
    // has reached them.
    GdiFlush();
    const std::span pixels(static_cast<const DWORD*>(bits), static_cast<size_t>(client.right * client.bottom));
    // The top left pixel stands for the background, and one pixel of another colour is enough. For
    // a control of no size the span is empty, so any_of gives false without running the lambda and
    // front() is not reached.
    return std::ranges::any_of(pixels, [&](DWORD pixel) { return pixel != pixels.front(); });
}

class ScreenDialogs : public CommandDialogTest {
protected:
    // The voice group test chooses a character by its index in a list, so there have to be some
    // before the dialog opens.
    ScreenDialogs() { editor.defineCharacters(); }

    /// The line after the script worked the dialog on it.
    std::optional<Line> edited(CommandDialogRunner run, const Line& line, const DialogScript& script) {
        // The scene holds the one line at row 0. Tests that compare the result use
        // value_or(Line()), so a dialog that gives no line back fails the comparison instead of
        // having an empty optional read.
        TestSceneView scene(editor, {line});
        return driveCommandDialog(run, CommandEditParam::forRow(scene, 0), script);
    }

    /// What a page of a new config screen holds after the script worked the page's dialog.
    std::string pageText(int button, int textItem, const DialogScript& page) {
        // The page's script runs inside the click, while the page lies over the screen's dialog.
        // The text is read once the page has closed but the screen has not, and is kept in a
        // string outside the script because the controls are gone when driveCommandDialog returns.
        // The line of the screen itself is dropped.
        std::string text;
        driveCommandDialog(runConfigScreenDialog, {view, 0, CMD_DEFCONFIG}, [&](DrivenDialog& d) {
            d.click(button, page);
            text = d.text(textItem).c_str();
        });
        return text;
    }
};

TEST_F(ScreenDialogs, RefuseBadInputAndKeepWhatWasTyped) {
    // A case gives the dialog, its command, the items to tick or click, the texts to type and a
    // part of the expected message. Cases with empty braces leave the dialog as it opens and so
    // pin which demand comes first: the backlog dialog asks for its background picture and, once
    // that is typed, for the select item file.
    const RefusedInput cases[] = {
        {runSaveScreenDialog, CMD_DEFSAVE, {}, {{1272, "a,b.zup"}}, "区切り文字"},
        {runSaveScreenDialog, CMD_DEFLOAD, {}, {{1276, "a\r\nb"}}, "改行"},
        // A screen of no pages, or of pages without entries, has no save slot.
        {runSaveScreenDialog, CMD_DEFSAVE, {}, {{1270, "-5"}}, "「頁数」には、1 以上を指定して下さい。"},
        {runSaveScreenDialog, CMD_DEFSAVE, {}, {{1270, "0"}}, "「頁数」には、1 以上"},
        {runSaveScreenDialog, CMD_DEFLOAD, {}, {{1271, ""}}, "「項目数」を指定して下さい。"},
        {runBacklogScreenDialog, CMD_DEFLOG, {}, {}, "背景画像ファイルを指定してください"},
        {runBacklogScreenDialog, CMD_DEFLOG, {}, {{1271, "w.zup"}}, "選択アイテムファイルを指定してください"},
        {runBacklogScreenDialog, CMD_DEFLOG, {}, {{1270, ""}, {1271, "w.zup"}}, "背景レイヤーIDを指定してください"},
        {runHelpScreenDialog, CMD_DEFHELP, {}, {}, "ウィンドウ背景画像を設定して下さい"},
        {runHelpScreenDialog, CMD_DEFHELP, {1078}, {{1270, "bg.zup"}}, "選択アイテム画像を設定して下さい"},
        // Ticked items without a file would reopen unticked.
        {runHelpScreenDialog,
         CMD_DEFHELP,
         {1078, 1083},
         {{1270, "bg.zup"}, {1272, "p0.zup"}},
         "選択アイテム画像を設定して下さい"},
        {runHelpScreenDialog,
         CMD_DEFHELP,
         {1078, 1086},
         {{1270, "bg.zup"}, {1272, "p0.zup"}},
         "選択アイテム画像を設定して下さい"},
        {runConfigScreenDialog, CMD_DEFCONFIG, {}, {}, "メニュー用背景ファイルを指定して下さい"},
        {runConfigScreenDialog,
         CMD_DEFCONFIG,
         {},
         {{1273, "a"}, {1274, "b"}, {1275, "c"}, {1278, "d"}},
         "P.1用サブメニューを定義して下さい"},
        // The line marks an unused slot so.
        {runSharedLibrariesDialog, CMD_DEFLIB, {1079}, {{1271, "-1"}}, "ライブラリ名「-1」は、-1 と読めるため"},
        {runReleaseResourceDialog, CMD_ADDRESOURCE, {}, {}, "ファイルを指定して下さい"},
        {runReleaseResourceDialog, CMD_ADDRESOURCE, {}, {{1270, "a,b.zup"}}, "区切り文字"},
        {runDestroyControlDialog, CMD_DESTROYCTRL, {}, {{1271, "500"}}, "ctrlIDを指定して下さい。"},
        {runMouseCursorDialog, CMD_SETCURSOR, {1596}, {}, "表示するカーソルファイルを指定して下さい。"},
        {runMouseCursorDialog, CMD_SETCURSOR, {1596}, {{1270, "a,b.cur"}}, "区切り文字"},
        {runDecryptionKeyDialog, CMD_DEFCRYPTKEY, {}, {}, "登録用テキストファイルを設定して下さい。"},
        {runDecryptionKeyDialog, CMD_DEFCRYPTKEY, {1596}, {{1270, "none.txt"}}, "存在しません"},
        {runNotifyWindowDialog, CMD_DEFNOTIFY, {}, {{1273, "a.zup"}}, "通知ウィンドウＩＤを指定して下さい。"},
        {runNotifyWindowDialog, CMD_DEFNOTIFY, {}, {{1270, "3"}}, "ファイル名を指定して下さい。"},
        {runNotifyWindowDialog, CMD_DEFNOTIFY, {}, {{1270, "25"}, {1273, "a.zup"}}, "0～31の範囲"},
    };
    expectRefusals(view, cases);
    // The sections of the config screen are separated, too.
    edited(runConfigScreenDialog, Line(CMD_DEFCONFIG, -1, "72,73,74,75,3,a,0,0,b,0,0,c,0,0,0,0,c,0,0,d,0,0;1;2;3;-1"),
           [](DrivenDialog& d) {
               // Semicolons part the stored line into the screen and its pages, which are mere
               // stubs here: 1, 2, 3 and -1. With "c;d" as a file name, the text after the
               // semicolon would be read as the first page, and the later sections would each move
               // on by one.
               d.type(1275, "c;d");
               EXPECT_TRUE(FCString(refusalOf(d)).contains("区切り文字")) << d.multilineText(kHintItem).c_str();
           });
}

TEST_F(ScreenDialogs, NewLinesWithTheirStandardValues) {
    // Nothing is typed, so the line holds just what the dialog fills in by itself, and a changed
    // default shows up here. The save screen accepts blank files; the backlog dialog refuses
    // without its two, which is why they are typed below.
    const Line save = added(runSaveScreenDialog, CMD_DEFLOAD, [](DrivenDialog&) {});
    EXPECT_EQ(save.type, CMD_DEFLOAD);
    EXPECT_EQ(save.text,
              "9,25,72,73,74,75,76,,0,0,,0,0,,0,0,,0,0,0,0,0,0,0,0,0,0,0,0,0,,0,0,0,0,,0,0,0,0,,0,0,0,0,,0,0,"
              "ＭＳ ゴシック,256,400,20,16,128,1,16777215,0");
    const Line backlog = added(runBacklogScreenDialog, CMD_DEFLOG, [](DrivenDialog& d) {
        d.type(1271, "a.zup");
        d.type(1272, "b.zup");
    });
    EXPECT_EQ(backlog.text,
              "a.zup,0,0,72,73,22,36,756,540,b.zup,0,20,10551200,16777215,12632256,16771296,"
              "ＭＳ ゴシック,256,400,20,16,128,1,15790320,0,ＭＳ Ｐゴシック,0,400,20,16,128,2,15790320,0");
    // Without the special colours, they are all unset; a colour of -1 is unset, too.
    const Line plain = added(runBacklogScreenDialog, CMD_DEFLOG, [](DrivenDialog& d) {
        d.type(1271, "a.zup");
        d.type(1272, "b.zup");
        d.type(1139, "-1");
        // Unticking 1079 unsets the last three of the four colours, while the first keeps its
        // 10551200.
        d.tick(1079, false);
    });
    EXPECT_TRUE(plain.text.contains(",10551200,-1,-1,-1,")) << plain.text.c_str();
    const Line hero = added(runBacklogScreenDialog, CMD_DEFLOG, [](DrivenDialog& d) {
        d.type(1271, "a.zup");
        d.type(1272, "b.zup");
        // Here 1079 stays ticked, so the typed -1 unsets the fourth colour alone, and 16777215 and
        // 12632256 keep their standard values.
        d.type(1139, "-1");
    });
    EXPECT_TRUE(hero.text.contains(",10551200,16777215,12632256,-1,")) << hero.text.c_str();
    // Unset colours reopen unticked.
    const std::string fonts =
        "ＭＳ ゴシック,256,400,20,16,128,1,15790320,0,ＭＳ Ｐゴシック,0,400,20,16,128,2,15790320,0";
    edited(runBacklogScreenDialog,
           Line(CMD_DEFLOG, -1, ("a.zup,0,0,72,73,22,36,756,540,b.zup,0,20,-1,-1,-1,-1," + fonts).c_str(), "", 0, 1),
           [](DrivenDialog& d) {
               EXPECT_FALSE(d.isChecked(1080));
               EXPECT_FALSE(d.isChecked(1079));
           });
}

TEST_F(ScreenDialogs, FontsAreChosenInTheirOwnWindow) {
    const Line save = added(runSaveScreenDialog, CMD_DEFSAVE, [](DrivenDialog& d) {
        // Cancelling the font window leads back to the same dialog, still open, with its font
        // untouched: the ending checked below is that of a save line in which nothing was changed.
        d.click(3, [](DrivenDialog& fonts) { fonts.cancel(); });
        EXPECT_TRUE(d.isOpen());
    });
    EXPECT_TRUE(save.text.endsWith(",ＭＳ ゴシック,256,400,20,16,128,1,16777215,0")) << save.text.c_str();
    const Line backlog = added(runBacklogScreenDialog, CMD_DEFLOG, [](DrivenDialog& d) {
        d.type(1271, "a.zup");
        d.type(1272, "b.zup");
        // Accepting the chooser unchanged may still alter the field after 128, which is 2 in the
        // standard text, so the check below stops before it.
        d.click(1433, [](DrivenDialog& fonts) { fonts.ok(); });
    });
    // The chooser gives the font back with what the system says of it.
    EXPECT_TRUE(backlog.text.contains(",ＭＳ Ｐゴシック,0,400,20,16,128,")) << backlog.text.c_str();
}

TEST_F(ScreenDialogs, HelpScreenWritesThePagesThatAreTicked) {
    // From field 13 on, a page takes three fields, so P.n starts at 13 + 3n. P.0 fills 13 to 15,
    // the unticked P.1 leaves 16 to 18 blank, and P.2 with its typed 5 fills 19 to 21. Field 8 is
    // 1 because there are pages, and the 7 typed into 1305 is field 9.
    const Line line = added(runHelpScreenDialog, CMD_DEFHELP, [](DrivenDialog& d) {
        d.type(1270, "bg.zup");
        d.tick(1078);
        d.type(1272, "p0.zup");
        d.tick(1080);
        d.type(1274, "p2.zup");
        d.type(1284, "5");
        d.type(1305, "7");
    });
    EXPECT_EQ(line.text, "bg.zup,0,0,,0,0,0,0,1,7,,,,p0.zup,0,0,,,,p2.zup,5,0,,,,,,,,,,,,,,,");
    EXPECT_EQ(line.text2, "多ページ: bg.zup");
    EXPECT_EQ(fieldCount(line.text), 37);

    // Without P.0 the pages go, and the screen is one picture.
    const Line single = added(runHelpScreenDialog, CMD_DEFHELP, [](DrivenDialog& d) {
        d.type(1270, "bg.zup");
        d.tick(1078);
        d.type(1272, "p0.zup");
        // P.0 is filled before it is unticked, which shows that a file name left in a disused page
        // does not reach the line. Field 8 turns to 0 and field 9 to -1, and the page fields are
        // blank.
        d.tick(1078, false);
    });
    EXPECT_EQ(single.text, "bg.zup,0,0,,,,,,0,-1,,,,,,,,,,,,,,,,,,,,,,,,,,,,");
}

TEST_F(ScreenDialogs, DroppedPicturesArriveAsPaths) {
    const FCString game = editor.project().paths().getProjectPath(ProjectFolder::Game);
    const Line line = added(runHelpScreenDialog, CMD_DEFHELP, [&](DrivenDialog& d) {
        // The folder path ends in a separator, so the relative part is simply appended. The
        // dropped path is absolute; the field has to show it without the game folder.
        dropFiles(d, {std::string(game) + "res\\g\\gn\\0012.zup"}, 1270);
        EXPECT_EQ(d.text(1270), "res\\g\\gn\\0012.zup");
    });
    EXPECT_TRUE(line.text.startsWith("res\\g\\gn\\0012.zup,0,0,")) << line.text.c_str();
}

// A picture chosen for the save screen is offered for registration. With Yes it is converted into
// the game's resources and the field gets the new relative path; with No the field keeps the
// outside path. The text file and the picture chosen as a cursor bring up no offer. Wherever the
// outside path stays, the hint says so.
TEST_F(ScreenDialogs, AFileChosenFromOutsideTheGameFolderIsToldOfAndAPictureMayBeRegistered) {
    constexpr char kOutside[] = "ゲームフォルダの外にある";
    FCVSurface24 picture(64, 48);
    picture.fill(RGB(30, 120, 200));
    // The file is first written empty to get its path in the test folder, and writePngFile then
    // puts the picture there. Its Japanese name also shows that the registered file takes the name
    // over, as 背景.zup.
    const std::string png = editor.folder.write("drawn\\背景.png", "");
    writePngFile(png.c_str(), picture, true);
    const std::string text = editor.folder.write("drawn\\bg.txt", "not a picture");
    ensureFolder(editor.project().paths().getProjectPath(ProjectFolder::GameResources) + "g\\sy\\");
    // Connects the offer to the actual registration dialog, which the script for the Yes case then
    // accepts. It has to be set before the first dialog asks for it.
    editor.pictureRegistration = [&](HWND owner, const FCString& source, const FCString& output) {
        return registerPictureAs(editor, owner, source, output);
    };
    // The save screen's background, and a cursor, which no picture can stand for.
    const struct Field {
        CommandDialogRunner run;
        CommandType type;
        int enabler;  // 0: the field is enabled as the dialog opens
        int browse, item, stored;
    } background{runSaveScreenDialog, CMD_DEFSAVE, 0, 1624, 1272, 7},
        cursor{runMouseCursorDialog, CMD_SETCURSOR, 1596, 1625, 1270, 1};
    const struct {
        const Field& field;
        std::string chosen;
        int answer;  // to the offer to register; none for a file that is not offered
        const char* stored;
    } cases[] = {
        {background, png, IDYES, "res\\g\\sy\\背景.zup"},
        {background, png, IDNO, png.c_str()},
        {background, text, 0, text.c_str()},
        {cursor, png, 0, png.c_str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ChosenFile chooser(c.chosen);
        ScriptedBoxes boxes;
        // IDYES and IDNO are both nonzero, so 0 can stand for no offer. No answer is queued then,
        // and the count of boxes shown must stay 0.
        if (c.answer)
            boxes.answers = {c.answer};
        const Line line = added(c.field.run, c.field.type, [&](DrivenDialog& d) {
            const auto registration = [](DrivenDialog& registration) {
                EXPECT_EQ(registration.title(), "画像データの作成");
                EXPECT_TRUE(registration.isChecked(1079));
                registration.ok();
            };
            if (c.field.enabler)
                d.click(c.field.enabler);
            // Of these cases, Yes alone opens a further dialog from within the click, so that
            // click alone is given a script for it.
            if (c.answer == IDYES)
                d.click(c.field.browse, registration);
            else
                d.click(c.field.browse);
            EXPECT_EQ(d.text(c.field.item), c.stored);
            EXPECT_EQ(d.multilineText(kHintItem).view().find(kOutside) != std::string_view::npos, c.answer != IDYES);
        });
        EXPECT_EQ(Fields(line.text)[c.field.stored], c.stored);
        EXPECT_EQ(boxes.shown.size(), c.answer ? 1u : 0u);
    }
    // The first case made this file. Reading it back shows that the pixels survive the way through
    // the PNG and the game's own format.
    EXPECT_TRUE(FCVSurface24(editor.project().paths().toGamePath("res\\g\\sy\\背景.zup").c_str()).samePixels(picture));
}

TEST_F(ScreenDialogs, NotifyWindowDescribesItsIdAndKeepsCommasInItsFile) {
    // The file is the last field, so a comma in it cannot be taken for a separator: after 3, 10
    // and 20, the rest of the line is the name. Several other dialogs refuse such a name.
    const Line line = added(runNotifyWindowDialog, CMD_DEFNOTIFY, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1668), "POS>");
        EXPECT_EQ(d.text(1274), "");
        // 25 lies within the accepted range of 0 to 31 but has no known meaning, so the
        // description calls it unknown and no refusal follows. The description changes with the
        // typing, before OK is pressed.
        d.type(1270, "25");
        EXPECT_EQ(d.text(1274), "未知の通知ウィンドウIDです");
        d.type(1270, "3");
        EXPECT_EQ(d.text(1274), "セーブ画面を開く");
        d.type(1271, "10");
        d.type(1272, "20");
        d.type(1273, "g\\nt\\a,b.zup");
    });
    EXPECT_EQ(line.text, "3,10,20,g\\nt\\a,b.zup");
    EXPECT_EQ(line.text2, "3:セーブ画面を開く (10,20) g\\nt\\a,b.zup");
}

TEST_F(ScreenDialogs, ReleaseResourceParsesOnlyOtherDefinitionFiles) {
    const FCString game = editor.project().paths().getProjectPath(ProjectFolder::Game);
    const Line line = added(runReleaseResourceDialog, CMD_ADDRESOURCE, [](DrivenDialog& d) {
        // The stored number adds up the choices: 33796 is 4 for the other files, 32768 for parsing
        // and 1024 for the kind that 1589 chooses. The extension counts in capitals, too.
        d.click(1612);
        d.type(1270, "res\\save.layout.LYT");
        EXPECT_TRUE(d.isItemEnabled(1078));
        d.tick(1078);
        d.click(1589);
    });
    EXPECT_EQ(line.text, "33796,res\\save.layout.LYT");
    EXPECT_EQ(line.text2, "その他＋内部解析：res\\save.layout.LYT");
    const Line music = added(runReleaseResourceDialog, CMD_ADDRESOURCE, [&](DrivenDialog& d) {
        d.click(1612);
        d.type(1270, std::string(game) + "s\\m\\bgm01.lyt");
        d.tick(1078);
        // Choosing music after the tick disables 1078, and the tick must not reach the line: the
        // number is a bare 1, without the 32768 for parsing. The typed path also loses the game
        // folder.
        d.click(1596);
        EXPECT_FALSE(d.isItemEnabled(1078));
    });
    EXPECT_EQ(music.text, "1,s\\m\\bgm01.lyt");
    // A definition of no kind is offered as a standard layout.
    const auto layout = edited(runReleaseResourceDialog, Line(CMD_ADDRESOURCE, -1, "32772,x.lyt"), [](DrivenDialog& d) {
        // 32772 is 32768 + 4, parsing without a kind. The dialog opens with the standard layout
        // chosen, and OK adds its 256, which gives 33028.
        EXPECT_TRUE(d.isChecked(1078));
        EXPECT_TRUE(d.isChecked(1586));
        d.ok();
    });
    EXPECT_EQ(layout.value_or(Line()).text, "33028,x.lyt");
}

TEST_F(ScreenDialogs, KeysAreStoredSignedAndShownInHexadecimal) {
    const Line line = added(runDecryptionKeyDialog, CMD_DEFCRYPTKEY, [](DrivenDialog& d) {
        // This choice is for the key of a single CG, named by its id, so the field for the text
        // file is disabled.
        d.click(1607);
        EXPECT_FALSE(d.isItemEnabled(1270));
        d.type(1271, "300");
        // 4294967295 has all 32 bits set, which read as a signed number is -1. The description
        // shows the same bits as 0xffffffff.
        d.type(1272, "4294967295");
    });
    EXPECT_EQ(line.text, "10,300,-1,0,0,*");
    EXPECT_EQ(line.text2, "CG用個別, CGID:300,KEY:0xffffffff");
    const auto reopened = edited(runDecryptionKeyDialog, line, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1272), "0xffffffff");
        // Since a stored key reopens in hexadecimal, the field has to read that form as well as
        // decimal: 0x1F comes out as 31.
        d.type(1272, "0x1F");
        d.ok();
    });
    EXPECT_EQ(reopened.value_or(Line()).text, "10,300,31,0,0,*");
}

TEST_F(ScreenDialogs, ConfigPagesStartWithTheStandardItems) {
    const std::string effects = pageText(1648, 1279, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1236), "");
        d.type(1270, "fg.zup");
        // The tick makes the item in 1280 compulsory, and 1084 does the same for the fullscreen
        // item. Each tick is taken back after its refusal, so that the next demand can be reached
        // and OK goes through in the end.
        d.tick(1078);
        d.type(1280, "");
        EXPECT_TRUE(FCString(refusalOf(d)).contains("特定演出用選択アイテムを指定して下さい"));
        d.tick(1078, false);
        d.tick(1084);
        EXPECT_TRUE(FCString(refusalOf(d)).contains("フルスクリーン設定用パラメータを指定して下さい"));
        // The fullscreen item counts only when it is used.
        d.tick(1084, false);
        d.ok();
    });
    EXPECT_EQ(fieldCount(effects), 147);
    EXPECT_TRUE(FCString(effects).startsWith("fg.zup,0,0,res\\g\\sy\\04\\04_004.zup,38,94,")) << effects;
    EXPECT_TRUE(FCString(effects).contains(",-1,0,0,-1,res\\g\\sy\\04\\04_008.zup,38,414,2,-1,0,0,-1,")) << effects;
    EXPECT_TRUE(FCString(effects).endsWith(",-1,0,0")) << effects;

    const std::string messages = pageText(1649, 1280, [](DrivenDialog& d) {
        // A semicolon would end this page early in the config line, so the page has to refuse it
        // itself.
        d.type(1270, "fg;zup");
        EXPECT_TRUE(FCString(refusalOf(d)).contains("区切り文字の ;")) << d.multilineText(kHintItem).c_str();
        d.type(1270, "fg.zup");
        // The three numbers typed as one text become the last three fields of the page.
        d.type(1416, "1,2,3");
        d.ok();
    });
    EXPECT_EQ(fieldCount(messages), 45);
    EXPECT_TRUE(FCString(messages).endsWith(",0,60,10,1,2,3")) << messages;

    // However long a page's text, its field shows it from the start.
    driveCommandDialog(runConfigScreenDialog, {view, 0, CMD_DEFCONFIG}, [&](DrivenDialog& d) {
        // These pages have the longest texts of the four, with 147 and 438 fields against 45 and
        // 36.
        for (const auto& [button, field] : {std::pair{1648, 1279}, {1650, 1281}}) {
            d.click(button, [](DrivenDialog& page) {
                page.type(1270, "fg.zup");
                page.ok();
            });
            EXPECT_GT(d.text(field).length(), 800);
            // Reading the text back says nothing about what is painted: a field scrolled past its
            // text would look blank and still return it in full. That is why the drawing is
            // checked as well.
            EXPECT_TRUE(drawsSomething(d.item(field))) << field;
        }
        saveScreenshot(d.hwnd, "_pages");
    });

    // Nothing comes back from a page that is cancelled.
    EXPECT_EQ(pageText(1651, 1282, [](DrivenDialog& d) { d.cancel(); }), "");
}

TEST_F(ScreenDialogs, ASliderIsEditedAsASelectItem) {
    const std::string video = pageText(1651, 1282, [](DrivenDialog& d) {
        d.type(1270, "fg.zup");
        const FCString before = d.text(1286);
        // The slider's text goes into the select item dialog and comes back from it. OK without a
        // change must give the same text, so a field that got lost or moved on the way would show.
        // The literal below keeps the comparison from passing on two blank texts.
        d.click(1633, [](DrivenDialog& selectItem) { selectItem.ok(); });
        EXPECT_EQ(d.text(1286), before);
        EXPECT_EQ(before, "200,12,res\\g\\sy\\04\\04_023.zup,166,134,res\\g\\sy\\04\\04_022.zup,0,0,200,0,4,-1,0,7,2");
        d.ok();
    });
    EXPECT_EQ(fieldCount(video), 36);
}

TEST_F(ScreenDialogs, VoiceGroupsKeepTheirCharacterAndTheirClearedList) {
    const std::string sounds = pageText(1650, 1281, [](DrivenDialog& d) {
        d.type(1270, "fg.zup");
        // The drop must not replace the group's look, which is a list of pictures and positions
        // and not a single path.
        dropFiles(d, {"C:\\a.zup"}, 1271);
        EXPECT_TRUE(d.text(1271).startsWith("res\\g\\sy\\04\\04_006.zup,18,53,"));
        d.click(1636, [](DrivenDialog& group) {
            EXPECT_EQ(group.text(1270), "res\\g\\sy\\04\\04_006.zup");
            // The ticked face panel needs a picture of its own. The group refuses until face.zup
            // is typed, which then arrives as field 21 of the music group.
            group.tick(1078);
            EXPECT_TRUE(FCString(refusalOf(group)).contains("キャラの顔パネル用画像が設定されていません。"));
            group.type(1272, "face.zup");
            group.ok();
        });
        d.tick(1078);
        d.type(1274, "t.zup,1,2,m.zup,3,4");
        // A voice with a test id needs a character, too. The page refuses until one is chosen, and
        // index 1 is stored as the 1 checked below.
        d.type(1289, "5");
        EXPECT_TRUE(FCString(refusalOf(d)).contains("キャラ"));
        d.choose(1146, 1);
        d.ok();
    });
    // Three fields come before the groups and each group has 29, so field f of group g is at 3 +
    // 29g + f, and 438 is 3 + 29 * 15. Within a group, 21 is the face picture, 24 the test id, 25
    // the character and 28 the list of characters. The first voice is group 3 and starts at 90.
    EXPECT_EQ(fieldCount(sounds), 438);
    const Fields fields(sounds.c_str());
    // Music takes its test id from the page, and no character.
    EXPECT_EQ(fields[3 + 21], "face.zup");
    EXPECT_EQ(fields[3 + 24], "1");
    EXPECT_EQ(fields[3 + 25], "-1");
    const int voice = 3 + 29 * 3;
    EXPECT_EQ(fields[voice], "t.zup");
    EXPECT_EQ(fields[voice + 24], "5");
    EXPECT_EQ(fields[voice + 25], "1");
    EXPECT_EQ(fields[voice + 28], "-1");

    // A list of characters that the author clears stays cleared.
    SoundPage stored = SoundPage::initial();
    stored.foreground.file = "fg.zup";
    // The first voice is built on the text of the music group, with test id 5, character 0 and the
    // list 3.4. The page then becomes the fourth section of a config line, after the screen and
    // two stubs, because that is the place of the sound page.
    stored.groups[SoundPage::FirstVoice] =
        SoundGroupSetting::set(stored.groups[SoundPage::Music].toText(), 5, 0, "3.4");
    const std::string screen =
        "72,73,74,75,3,a,0,0,b,0,0,c,0,0,0,0,c,0,0,d,0,0;1;2;" + std::string(stored.toText()) + ";-1";
    edited(runConfigScreenDialog, Line(CMD_DEFCONFIG, -1, screen.c_str(), "", 0, 2), [](DrivenDialog& d) {
        d.click(1650, [](DrivenDialog& page) {
            EXPECT_EQ(page.text(1301), "3.4");
            page.click(1633, [](DrivenDialog& characters) {
                // This button empties the list. The page must then show a blank and not the old
                // 3.4.
                characters.click(1052);
                characters.ok();
            });
            EXPECT_EQ(page.text(1301), "");
            // Only pictures are dropped on a group's look, never its slider.
            page.click(1636, [](DrivenDialog& group) {
                const FCString slider = group.text(1273);
                dropFiles(group, {"C:\\a.zup"}, 1273);
                EXPECT_EQ(group.text(1273), slider);
                group.cancel();
            });
            page.ok();
        });
        // Read after the page has closed: the first voice starts at 90, so its list is field 118.
        // An empty list is written as -1; anything else here would mean that the clearing was lost
        // on the way back.
        EXPECT_EQ(Fields(d.text(1281))[3 + 29 * 3 + 28], "-1");
    });
}

}  // namespace
