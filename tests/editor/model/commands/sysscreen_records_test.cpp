/*
 * Checks the records of the system screens and the texts of the config screen's pages, sliders and
 * sound groups. Stored lines in old and new layouts are read and written back, and the resulting
 * text, summary and version are compared with the newest layout. Records filled with defaults are
 * then written to check their field counts, and records with a separator inside a field must
 * throw. The page tests work on texts alone, without a line: they build a page, turn it into text
 * and read that text again.
 */
#include <gtest/gtest.h>

#include "editor/model/commands/sysscreen/backlog_screen.h"
#include "editor/model/commands/sysscreen/config_pages.h"
#include "editor/model/commands/sysscreen/config_screen.h"
#include "editor/model/commands/sysscreen/decryption_key.h"
#include "editor/model/commands/sysscreen/destroy_control.h"
#include "editor/model/commands/sysscreen/help_screen.h"
#include "editor/model/commands/sysscreen/mouse_cursor.h"
#include "editor/model/commands/sysscreen/notify_window.h"
#include "editor/model/commands/sysscreen/release_resource.h"
#include "editor/model/commands/sysscreen/save_screen.h"
#include "editor/model/commands/sysscreen/shared_libraries.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// Builds the runs of empty or equal fields that the long layouts need. A count of 0 or less gives
// an empty text.
std::string repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

// Counts with the same Fields class that splits text, so empty fields count as well.
int fieldCount(const FCString& text) {
    return Fields(text).count();
}

// The save screen's fields from the background on: four pictures with places, the save-data area, the memo's
// length, edit area and step, and four rows of select items.
const std::string kSaveFields =
    "g\\sy\\表.zup,1,2,pm.zup,3,4,mb.zup,5,6,cm.zup,7,8,10,20,300,400,16,1,2,30,12,0,40,"
    "e.zup,9,10,0,50,p.zup,11,12,20,0,m.zup,13,14,0,50,c.zup,15,16";
// The nine fields of the font that a save line without one receives. The backlog's name font
// differs from it in the eighth field alone.
const std::string kSaveFont = "ＭＳ ゴシック,256,400,20,16,128,1,16777215,0";
const std::string kNameFont = "ＭＳ ゴシック,256,400,20,16,128,1,15790320,0";
const std::string kBodyFont = "ＭＳ Ｐゴシック,0,400,20,16,128,2,15790320,0";
const std::string kEmptyPages = repeated(",,", 8).substr(1);

// Each row is read and written once. An unchanged text in the newest layout matters as much as a
// converted one, since it shows that confirming a dialog loses nothing.
TEST(ScreenRecords, RewriteStoredLinesInTheNewestLayout) {
    // What follows the window's three fields in a help line without pages: five empty fields, 0,
    // -1 and 28 more empty ones, which makes 38 fields. The first page decides: the row whose
    // first page has no file becomes this form, though it names a menu and a second page.
    const std::string singlePage = ",,,,,,0,-1" + repeated(",", 28);
    const struct {
        Line (*rewrite)(Line);
        Line stored;
        // A string of its own rather than a pointer, because the texts are joined from the
        // constants above while the table is built.
        std::string written;
        std::string summary;
        int version;
    } cases[] = {
        // The five layers are always 72 to 76; an old line gets the standard font, a newer keeps its own.
        {rewrite<SaveScreen>, Line(CMD_DEFSAVE, -1, "3,8,1,2,3,4,5," + kSaveFields),
         "3,8,72,73,74,75,76," + kSaveFields + "," + kSaveFont, "背景：表.zup", 1},
        {rewrite<SaveScreen>,
         Line(CMD_DEFLOAD, -1, "3,8,72,73,74,75,76," + kSaveFields + ",表,1024,700,24,20,128,1,255,0", "", 0, 1),
         "3,8,72,73,74,75,76," + kSaveFields + ",表,1024,700,24,20,128,1,255,0", "背景：表.zup", 1},
        // Before fonts and colours, the backlog had twelve fields.
        {rewrite<BacklogScreen>, Line(CMD_DEFLOG, -1, "w\\窓.zup,1,2,72,73,22,36,756,540,b.zup,0,20"),
         "w\\窓.zup,1,2,72,73,22,36,756,540,b.zup,0,20,10551200,-1,-1,-1," + kNameFont + "," + kBodyFont,
         "背景：窓.zup", 1},
        {rewrite<BacklogScreen>,
         Line(CMD_DEFLOG, -1,
              "w.zup,0,0,72,73,22,36,756,540,b.zup,0,20,255,16777215,-1,12632256," + kNameFont +
                  ",表,1024,400,20,16,128,2,0,0",
              "", 0, 1),
         "w.zup,0,0,72,73,22,36,756,540,b.zup,0,20,255,16777215,-1,12632256," + kNameFont +
             ",表,1024,400,20,16,128,2,0,0",
         "背景：w.zup", 1},
        // A help screen without pages keeps their fields empty; one with pages leaves out those that are off.
        {rewrite<HelpScreen>, Line(CMD_DEFHELP, -1, "bg.zup,0,0"), "bg.zup,0,0" + singlePage, "単ページ: bg.zup", 0},
        {rewrite<HelpScreen>,
         Line(
             CMD_DEFHELP, -1,
             "g\\gn\\bg.zup,5,6,menu.zup,1,2,30,40,1,12,close.zup,7,8,p0.zup,1,1,,9,9,p2.zup,3,3" + repeated(",,,", 5)),
         "g\\gn\\bg.zup,5,6,menu.zup,1,2,30,40,1,12,close.zup,7,8,p0.zup,1,1,,,,p2.zup,3,3" + repeated(",,,", 5),
         "多ページ: g\\gn\\bg.zup", 0},
        {rewrite<HelpScreen>, Line(CMD_DEFHELP, -1, "bg.zup,0,0,menu.zup,1,2,30,40,1,12,,,,,1,1,p1.zup"),
         "bg.zup,0,0" + singlePage, "単ページ: bg.zup", 0},
        // The first page gained a fullscreen item, the second an extension; the file of the items is stored twice.
        {rewrite<ConfigScreen>,
         Line(CMD_DEFCONFIG, -1,
              "1,2,3,4,4,g\\sy\\a\\bg.zup,5,6,fg.zup,7,8,it.zup,9,10,0,20,x.zup,11,12,sub.png,0,0;p1;p2;p3;p4"),
         "1,2,3,4,4,g\\sy\\a\\bg.zup,5,6,fg.zup,7,8,it.zup,9,10,0,20,it.zup,11,12,sub.png,0,0;p1,-1,0,0;p2,0,0;p3;p4",
         "背景：bg.zup / sub.png", 2},
        {rewrite<ConfigScreen>, Line(CMD_DEFCONFIG, -1, "72,73,74,75,3,bg.zup,,,fg.zup;p1;p2;p3;p4", "", 0, 1),
         "72,73,74,75,3,bg.zup,0,0,fg.zup,0,0,,0,0,0,0,,0,0,,0,0;p1;p2,0,0;p3;-1", "背景：bg.zup / ", 2},
        {rewrite<ReleaseResource>, Line(CMD_ADDRESOURCE, -1, "1,s\\m\\bgm01.ogg"), "1,s\\m\\bgm01.ogg",
         "音楽：s\\m\\bgm01.ogg", 0},
        {rewrite<ReleaseResource>, Line(CMD_ADDRESOURCE, -1, "33796,save.layout.lyt"), "33796,save.layout.lyt",
         "その他＋内部解析：save.layout.lyt", 0},
        {rewrite<ReleaseResource>, Line(CMD_ADDRESOURCE, -1, "5,res\\表"), "5,res\\表", "フォルダ：res\\表", 0},
        // What a line stores beyond the dialog's choices is kept for the release, which reads it for nothing.
        {rewrite<ReleaseResource>, Line(CMD_ADDRESOURCE, -1, "32772,x.lyt"), "32772,x.lyt", "その他＋内部解析：x.lyt",
         0},
        {rewrite<ReleaseResource>, Line(CMD_ADDRESOURCE, -1, "7,x"), "7,x", "x", 0},
        {rewrite<ReleaseResource>, Line(CMD_ADDRESOURCE, -1, "-1,a.txt"), "-1,a.txt", "a.txt", 0},
        {rewrite<SharedLibraries>, Line(CMD_DEFLIB, -1, "a,-1,,b"), "a,-1,-1,b,-1,-1,-1,-1",
         "a / -1 / -1 / b / -1 / -1 / -1 / -1", 0},
        {rewrite<DestroyControl>, Line(CMD_DESTROYCTRL, -1, "3,7,500"), "3,0,500", "ctrlID: 3, F/O:500ms", 0},
        {rewrite<DestroyControl>, Line(CMD_DESTROYCTRL, -1, "20,0,-5"), "20,0,-5", "ctrlID: 20, カットアウト", 0},
        {rewrite<MouseCursor>, Line(CMD_SETCURSOR, -1, "3,g\\x.cur"), "1,", "標準矢印カーソル", 0},
        {rewrite<MouseCursor>, Line(CMD_SETCURSOR, -1, "0,g\\cur\\表.ani"), "0,g\\cur\\表.ani", "g\\cur\\表.ani", 0},
        // Keys are stored signed and shown with eight hexadecimal digits.
        {rewrite<DecryptionKey>, Line(CMD_DEFCRYPTKEY, -1, "10,300,-1412567295,0,0,*"), "10,300,-1412567295,0,0,*",
         "CG用個別, CGID:300,KEY:0xabcdef01", 0},
        {rewrite<DecryptionKey>, Line(CMD_DEFCRYPTKEY, -1, "11,0,128,12,255,*"), "11,0,128,12,255,*",
         "音楽用個別, MusicID:12,KEY:0x000000ff", 0},
        {rewrite<DecryptionKey>, Line(CMD_DEFCRYPTKEY, -1, "1,0,128,5,6,C:\\g\\MUSICKEY.TXT"),
         "1,0,128,0,0,C:\\g\\MUSICKEY.TXT", "音楽用一括, SIZE:128,MUSICKEY.TXT", 0},
        {rewrite<DecryptionKey>, Line(CMD_DEFCRYPTKEY, -1, "0,1,2,3,4,C:\\表\\ZUPKEY.TXT"),
         "0,0,0,0,0,C:\\表\\ZUPKEY.TXT", "CG用一括, ZUPKEY.TXT", 0},
        {rewrite<NotifyWindow>, Line(CMD_DEFNOTIFY, -1, "3,10,20,g\\nt\\a,b.zup"), "3,10,20,g\\nt\\a,b.zup",
         "3:セーブ画面を開く (10,20) g\\nt\\a,b.zup", 0},
    };
    // Some rows show values that are dropped. A config line with 3 in its fifth field gets -1 for
    // its fourth page, a standard cursor loses its file, and the key lines that name a list get 0
    // for the single number and key.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.text.c_str());
        const Line line = c.rewrite(c.stored);
        // SaveScreen serves both CMD_DEFSAVE and CMD_DEFLOAD, so the command has to survive the
        // rewrite.
        EXPECT_EQ(line.type, c.stored.type);
        EXPECT_EQ(line.text, c.written);
        EXPECT_EQ(line.text2, c.summary);
        EXPECT_EQ(line.param, -1);
        EXPECT_EQ(line.flags, 0u);
        EXPECT_EQ(line.version(), c.version);
    }
}

// The same line is written again and again, and each check sees just the newest text, so write
// must replace the text rather than add to it.
TEST(ScreenRecords, NewLinesHaveTheFieldCountsOfTheirScreens) {
    Line line;
    SaveScreen{}.write(line);
    EXPECT_EQ(line.text,
              "9,25,72,73,74,75,76,,0,0,,0,0,,0,0,,0,0,0,0,0,0,0,0,0,0,0,0,0,,0,0,0,0,,0,0,0,0,,0,0,0,0,,0,0,"
              "ＭＳ ゴシック,256,400,20,16,128,1,16777215,0");
    BacklogScreen{}.write(line);
    // The twelve old fields, four colours and two fonts of nine fields: 12 + 4 + 9 + 9 = 34.
    EXPECT_EQ(fieldCount(line.text), 34);
    HelpScreen help;
    help.window = "bg.zup";
    help.write(line);
    EXPECT_EQ(fieldCount(line.text), 38);
    // One page is enough to change the layout. The line then has 13 fields for the window, menu
    // and close item and three for each of eight pages, 13 + 24 = 37, one fewer than without
    // pages.
    help.pages[0] = HelpScreen::Item{"p.zup", {}};
    help.write(line);
    EXPECT_EQ(fieldCount(line.text), 37);
}

// Each record gets one bad text and is otherwise writable, so a throw can only come from that
// text.
TEST(ScreenRecords, ASeparatorInAFieldIsRefused) {
    SaveScreen save;
    save.background.file = "a,b.zup";
    ConfigScreen config;
    // The config screen joins its pages with semicolons, so a semicolon in a file name would start
    // a page too early. The pages themselves are lists with commas, so the next record tries a
    // semicolon there too.
    config.menuBackground.file = "a;b.zup";
    ConfigScreen page;
    page.pages[ConfigScreen::Sounds] = "x;y";
    ReleaseResource resource;
    resource.path = "a,b";
    MouseCursor cursor{false, "a,b.cur"};
    DecryptionKey keys;
    keys.keyList = "C:\\a,b\\ZUPKEY.TXT";
    SharedLibraries libraries;
    libraries.scenes[1] = "a,b";
    HelpScreen help;
    help.window = "w.zup";
    help.pages[0] = HelpScreen::Item{"a,b.zup", {}};
    Line line;
    EXPECT_THROW(save.write(line), FieldSeparatorException);
    EXPECT_THROW(config.write(line), FieldSeparatorException);
    EXPECT_THROW(page.write(line), FieldSeparatorException);
    EXPECT_THROW(resource.write(line), FieldSeparatorException);
    EXPECT_THROW(cursor.write(line), FieldSeparatorException);
    EXPECT_THROW(keys.write(line), FieldSeparatorException);
    EXPECT_THROW(libraries.write(line), FieldSeparatorException);
    EXPECT_THROW(help.write(line), FieldSeparatorException);
    // The file is the last field of a notify line and is read to the end, so a comma in it moves
    // nothing and is allowed.
    EXPECT_NO_THROW(NotifyWindow({3, {}, "a,b.zup"}).write(line));
}

// A key uses all 32 bits, so 4294967295 must not stop at the highest int, and -1 gives the same
// key, as stored lines hold keys signed. Text with 0x is read as hexadecimal, and an empty text as
// 0.
TEST(ScreenRecords, KeysAreReadWithAllTheirBits) {
    const struct {
        const char* typed;
        std::uint32_t key;
    } cases[] = {{"0xABCDEF01", 0xABCDEF01}, {"4294967295", 0xFFFFFFFF}, {"-1", 0xFFFFFFFF}, {"12", 12}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DecryptionKey::parseKey(c.typed), c.key) << c.typed;
}

// The field counts catch an item that is lost or added anywhere in a page, and the text pieces
// catch wrong values at the start, within and at the end. Most pieces end with a comma so that
// they match whole fields: ",-1," does not match the start of -12345.
TEST(ConfigPages, NewPagesHoldTheStandardItems) {
    const std::string slider =
        "200,12,res\\g\\sy\\04\\04_023.zup,402,64,res\\g\\sy\\04\\04_022.zup,0,0,200,0,4,-1,0,400,50";
    const FCString effects = EffectsPage::initial().toText();
    EXPECT_EQ(fieldCount(effects), 147);
    EXPECT_TRUE(effects.startsWith(",0,0,res\\g\\sy\\04\\04_004.zup,38,94,")) << effects.c_str();
    EXPECT_TRUE(effects.contains("res\\g\\sy\\04\\04_008.zup,38,394,0,res\\g\\sy\\04\\04_008.zup,38,414,2,-1,0,0,-1,"))
        << effects.c_str();
    EXPECT_TRUE(effects.contains(slider)) << effects.c_str();
    EXPECT_TRUE(effects.endsWith(",-1,0,0")) << effects.c_str();

    const FCString messages = MessagePage::initial().toText();
    EXPECT_EQ(fieldCount(messages), 44);
    EXPECT_TRUE(messages.contains("04_007.zup,38,255,200,12,")) << messages.c_str();
    EXPECT_TRUE(messages.endsWith(",-1,0,60,10,0,0")) << messages.c_str();

    const FCString video = VideoPage::initial().toText();
    EXPECT_EQ(fieldCount(video), 36);
    EXPECT_TRUE(video.startsWith(",0,0,res\\g\\sy\\04\\04_008.zup,8,83,200,12,")) << video.c_str();

    const FCString sounds = SoundPage::initial().toText();
    // This is what a background of three fields and 15 groups of 29 fields make: 3 + 15 * 29 =
    // 438. The start checked below covers the background and the whole first group.
    EXPECT_EQ(fieldCount(sounds), 438);
    EXPECT_TRUE(sounds.startsWith(
        ",0,0,res\\g\\sy\\04\\04_006.zup,18,53,res\\g\\sy\\04\\04_005.zup,121,100,200,12,res\\g\\sy\\04\\04_"
        "023.zup,112,55,res\\g\\sy\\04\\04_022.zup,0,0,200,0,4,-1,0,256,16,-1,-1,-1,1,0,0,0,-1,"))
        << sounds.c_str();
    // The third test button stands below the other two, on the screen.
    EXPECT_TRUE(sounds.contains("res\\g\\sy\\04\\04_006.zup,18,113,")) << sounds.c_str();
    // The end is one complete unused group: 24 times -1, then 0 and four times -1.
    EXPECT_TRUE(sounds.endsWith(repeated(",-1", 24) + ",0,-1,-1,-1,-1")) << sounds.c_str();
}

// An unused item is told by -1 in place of its file. A user item then loses its place and number
// too and is written as -1,0,0,-1, although its picture is still set in the record. The fullscreen
// item keeps its place, so 3,4 remains after the -1.
TEST(ConfigPages, ReadWhatTheyWriteAndMarkUnusedItems) {
    EffectsPage effects = EffectsPage::initial();
    effects.userItems[0].used = false;
    effects.userItems[2] = {true, {"u.zup", {1, 2}}, 105};
    effects.fullscreen = {"", {3, 4}};
    const FCString text = effects.toText();
    EXPECT_TRUE(text.contains(",-1,0,0,-1,res\\g\\sy\\04\\04_008.zup,38,414,2,u.zup,1,2,105,")) << text.c_str();
    EXPECT_TRUE(text.endsWith(",-1,3,4")) << text.c_str();
    const EffectsPage read = EffectsPage::fromText(text);
    EXPECT_FALSE(read.userItems[0].used);
    EXPECT_TRUE(read.userItems[2].used);
    EXPECT_FALSE(read.hasFullscreen);
    // Writing the page again must give the same text, so whatever reading drops was not in the
    // text either.
    EXPECT_EQ(read.toText(), text);

    MessagePage messages = MessagePage::initial();
    messages.extension = "1,2,3";
    // A new page ends with 0,0. The three fields of the extension stand in place of those two, so
    // 44 becomes 45, and reading gives back the rest of the text with its commas.
    EXPECT_EQ(fieldCount(messages.toText()), 45);
    EXPECT_EQ(MessagePage::fromText(messages.toText()).extension, "1,2,3");
}

// Combines a description that holds pictures and places with values that belong to the page. The
// page's values go to fixed positions, so the description must be filled up to them first.
TEST(SoundGroupSetting, PutsThePagesFieldsIntoADescription) {
    // A description typed by hand is padded to its 29 fields.
    const SoundGroupSetting group = SoundGroupSetting::set("t.zup,1,2,m.zup,3,4", 7, 2, "0.3");
    // Six fields are given and the next sixteen stay empty. The 7 and the 2 are the 25th and 26th
    // fields, and the 0.3 is the last, the 29th.
    EXPECT_EQ(group.toText(), "t.zup,1,2,m.zup,3,4" + repeated(",", 15) + ",,0,0,7,2,0,0,0.3");
    // When the fourth argument is left out, affected is -1 here.
    EXPECT_EQ(SoundGroupSetting::set(SoundGroupSetting::unused().toText(), 5, 1).affected, "-1");
    EXPECT_EQ(SoundGroupSetting::unused().toText(), repeated("-1,", 24) + "0,-1,-1,-1,-1");
}

// The two forms order the same values differently. The slider starts with its size and the 023
// picture, while the select item has the place 402,64 before the size and the 022 picture before
// the 023 one. Converting there and back must not exchange the two pictures.
TEST(SliderSetting, BecomesASelectItemAndComesBack) {
    const SliderSetting slider =
        sliderFromText("200,12,res\\g\\sy\\04\\04_023.zup,402,64,res\\g\\sy\\04\\04_022.zup,0,0,200,0,4,-1,0,400,50");
    EXPECT_EQ(sliderToSelectItem(slider),
              "0,49164,0,0,402,64,200,12,0,0,400,0,0,200,0,res\\g\\sy\\04\\04_022.zup,2,4,-1,"
              "res\\g\\sy\\04\\04_023.zup,-1,50,0,-1,-1");
    // As the select-item dialog writes it: one more field before the size, and the place with a base.
    EXPECT_EQ(sliderText(sliderFromSelectItem("0,49164,0,0,100000402,200000064,9,200,12,0,0,400,0,0,200,0,b.zup,9,4,-1,"
                                              "a.zup,-1,50,0,-1,-1")),
              "200,12,a.zup,402,64,b.zup,0,0,200,0,4,-1,0,400,50");
    // A short text is filled up to 15 fields with empty ones, not zeros. In the select item below,
    // the empty numbers become 0 and the two file names stay empty.
    EXPECT_EQ(sliderText(sliderFromText("1,2")), "1,2" + repeated(",", 13));
    EXPECT_EQ(sliderToSelectItem(sliderFromText("1,2")), "0,49164,0,0,0,0,1,2,0,0,0,0,0,0,0,,2,0,0,,-1,0,0,-1,-1");
}

}  // namespace
