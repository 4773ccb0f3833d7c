// The lines that define the game's message area, choices, dialogs, controls, shortcut keys and gallery.
#include <gtest/gtest.h>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/sysscreen/cg_mode_call.h"
#include "editor/model/commands/sysscreen/controls.h"
#include "editor/model/commands/sysscreen/message_area.h"
#include "editor/model/commands/sysscreen/numbered_lists.h"
#include "editor/model/commands/sysscreen/select_display.h"
#include "editor/model/commands/sysscreen/shortcut_keys.h"
#include "editor/model/commands/sysscreen/standard_dialog.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// One font in its text form: nine comma-separated fields, of which the fourth and fifth, 20 and
// 18, turn up in the select summaries as line height and point size.
constexpr char kFont[] = "ＭＳ ゴシック,0,400,20,18,128,2,0,16777215";
// Two fonts in a row take eighteen commas' worth of fields, so a layout that ends with them has to
// be read field by field, not by its last comma.
const FCString kFonts = joinFields(",", kFont, kFont);

// One case: the stored line goes through rewrite, and the other members are what the written line
// must hold. The summary is compared with text2, which stored() leaves empty, so the rewrite has
// to produce it.
struct Rewriting {
    Line (*rewrite)(Line);
    Line stored;
    FCString text;
    FCString summary;
    int param;
    int version;
};

// Runs each case twice. The first pass checks the upgrade and clean-up of the stored line; the
// second feeds the result back in, so a reader and writer that disagree about one field fail here
// even if the first text looks right. The flags must come out as 0 in every case.
void expectRewritings(std::initializer_list<Rewriting> cases) {
    for (const Rewriting& c : cases) {
        SCOPED_TRACE(c.stored.text.c_str());
        const Line line = c.rewrite(c.stored);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.text2, c.summary);
        EXPECT_EQ(line.param, c.param);
        EXPECT_EQ(line.flags, 0u);
        EXPECT_EQ(line.version(), c.version);
        EXPECT_TRUE(c.rewrite(line) == line) << "a written line is written again unchanged";
    }
}

FCString repeated(TextView text, int times) {
    FCString result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Builds a line as an older file would hold it. A version of 0 stands for the oldest layout, so a
// case that leaves it out exercises the longest upgrade.
Line stored(CommandType type, int param, const FCString& text, int version = 0) {
    return Line(type, param, text, "", 0, version);
}

TEST(MessageArea, UpgradesOlderLayoutsAndDropsWhatIsSwitchedOff) {
    constexpr auto area = rewrite<DefineMessageArea>;
    // The first nineteen fields are common to the versions tested here. The colour 12345 is
    // 0x003039, and the summary shows its lowest byte first, hence 393000.
    const FCString head = "3,0,12345,8,,,,10,20,400,300,12,8,376,284,0,0,0,0,";
    const FCString noShadows = "0xFFFFFFFF;0;0;0xFFFFFFFF;0;0";
    const FCString plainTail = joinFields(",", -1, 0, -1, 0, noShadows, -1, "0;0;0;0", kFonts);
    // Twelve unset fields that follow the ruby fields. When the stored layout is too old to have
    // them, they are written as -1.
    const FCString noSections = repeated("-1,", 12);
    // Three separators nest here: commas split the line, $ splits the list of sockets and
    // semicolons split one socket. The count, 2, stands in a field before the list.
    const FCString sockets = "1;g\\sy\\p.zup;10;20;30;40;0;0;0;0$2;g\\sy\\q.zup;1;2;3;4;0;0;0;0";
    const FCString balloon =
        "0,29372417,%s,g\\sy\\00\\表.zup,g\\sy\\00\\o.dlt,,0,400,800,200,12,8,776,184,10,-30,"
        "200,40,12,2,-2,255,-1," +
        repeated("-1,", 10) + "L9,2," + sockets +
        ",1;0;0;100;20;l.zup;c.zup;r.zup,0x00000000;2;2;0xFFFFFFFF;0;0,65280,1;2;3;4," + kFonts;
    // Works on a copy, because the replacement would otherwise use up the %s that the next call
    // needs. The two fields put in are 255,4 on the way in and -1,16 on the way out, as a picture
    // background resets both; the summary shows the 16.
    const auto withPlane = [&](TextView plane) {
        FCString text = balloon;
        text.replace("%s", plane);
        return text;
    };
    // Every result has version 9, whatever version went in. Version 0 gets 0,0,-1 for its ruby
    // fields, while version 1 keeps its 10,3 and gets only the -1. In the third case the single
    // colour 8421504 is enough for the summary to report the extended display. In the last, the
    // count field falls from 2 to 1 along with the socket that is dropped.
    expectRewritings({
        // Version 0: twenty fields, the last holding both fonts.
        {area, stored(CMD_DEFMESSAGEAREA, 3, head + kFonts), head + "0,0,-1," + noSections + plainTail,
         "ID:3, 塗り背景：393000, 領域：10,20,400,300", 3, 9},
        // Version 1 has no ruby colour; ruby turns the extended display on.
        {area, stored(CMD_DEFMESSAGEAREA, 3, head + "10,3," + kFonts, 1), head + "10,3,-1," + noSections + plainTail,
         "ID:3, 拡張表示有効,塗り背景：393000, 領域：10,20,400,300", 3, 9},
        // A colour section alone keeps the extended display, and so itself.
        {area,
         stored(
             CMD_DEFMESSAGEAREA, 1,
             "1,2,-1,16,,,,0,0,640,480,0,0,640,480,0,0,0,0,0,0,-1,-1,-1,8421504,-1,-1,-1,-1,-1,-1,-1,-1,-1," + kFonts,
             3),
         "1,2,-1,16,,,,0,0,640,480,0,0,640,480,0,0,0,0,0,0,-1,-1,-1,8421504," + repeated("-1,", 9) + "-1,0,-1,0," +
             noShadows + ",-1,0;0;0;0," + kFonts,
         "ID:1, 拡張表示有効,背景なし, 領域：0,0,640,480", 1, 9},
        // A picture takes no plane colour; a balloon hides the name.
        {area, stored(CMD_DEFMESSAGEAREA, 0, withPlane("255,4"), 9), withPlane("-1,16"),
         "ID:0, 新縦書,名伸張,拡張表示有効,ＣＧ背景：g\\sy\\00\\表.zup, 透明度：16, NO-NAME, PS:2, 領域：0,400,800,200",
         0, 9},
        // Of two sockets with one id, the later stays.
        {area,
         stored(CMD_DEFMESSAGEAREA, 2,
                "2,0,0,16,,,,0,0,8,8,0,0,8,8,0,0,0,0,0,0,-1," + noSections +
                    "-1,2,7;a.zup;0;0;1;1;0;0;0;0$7;b.zup;0;0;2;2;0;0;0;0," + kFonts,
                5),
         "2,0,0,16,,,,0,0,8,8,0,0,8,8,0,0,0,0,0,0,-1," + noSections + "-1,1,7;b.zup;0;0;2;2;0;0;0;0,0," + noShadows +
             ",-1,0;0;0;0," + kFonts,
         "ID:2, 塗り背景：000000, PS:1, 領域：0,0,8,8", 2, 9},
    });
}

// A separator inside a name would shift all later fields when the line is read back, so writing
// throws instead of storing such a text. Each level guards its own separator: $ and the comma in
// write, the semicolon in toText.
TEST(MessageArea, RefusesSeparatorsInTheFieldsOfItsParts) {
    DefineMessageArea area;
    Line line;
    area.printSockets = {"1;a$b.zup;0;0;0;0;0;0;0;0"};
    EXPECT_THROW(area.write(line), FieldSeparatorException);
    // The socket has to go first, or the next throw could still come from it and would prove
    // nothing about the picture name.
    area.printSockets = {};
    area.background = DefineMessageArea::Background::Picture;
    area.picture = "a,b.zup";
    EXPECT_THROW(area.write(line), FieldSeparatorException);
    EXPECT_THROW((PrintSocket{1, "a;b.zup"}.toText()), FieldSeparatorException);
    EXPECT_THROW((NamePlateStretch{{}, "l.zup", "c;d.zup", "r.zup"}.toText()), FieldSeparatorException);
}

// The last four numbers of a socket are written as 0 and have no counterpart in the struct, so
// they must not disturb the comparison. A stretch starts with a 1 that is likewise no member:
// 1;4;5;6;7;l;c;r gives the rectangle 4,5,6,7.
TEST(MessageArea, SocketsAndStretchesReadBackTheirFields) {
    const PrintSocket socket = PrintSocket::fromText("3;g\\sy\\表.zup;10;20;30;40;0;0;0;0");
    EXPECT_EQ(socket, (PrintSocket{3, "g\\sy\\表.zup", {10, 20, 30, 40}}));
    EXPECT_EQ(socket.toText(), "3;g\\sy\\表.zup;10;20;30;40;0;0;0;0");
    EXPECT_EQ((NamePlateStretch{{}, "l.zup", "c.zup", "r.zup"}.toText()), "1;0;0;0;0;l.zup;c.zup;r.zup");
    EXPECT_EQ(NamePlateStretch::fromText("1;4;5;6;7;l;c;r"), (NamePlateStretch{{4, 5, 6, 7}, "l", "c", "r"}));
}

// Version 0 lacks both the eight extra fields and the three shadow fields; version 1 lacks only
// the shadow. The shadow's third field decides about the other two: 255,0,0 becomes 0,0,0, while
// 255,0,2 stays as it is.
TEST(SelectDisplay, UpgradesOlderLayoutsAndKeepsAShadowOnlyWithASize) {
    constexpr auto select = rewrite<DefineSelect>;
    // All four cases share this summary, since neither the extras nor the shadow appear in it.
    // Pictures are shown without their folder.
    const FCString summary = "BG：bg.zup, SEL：p.zup, FONT：ＭＳ ゴシック, 18pt, 行高 20pix";
    const FCString pictures = "g\\sy\\01\\bg.zup,100,200,g\\sy\\01\\p.zup,";
    const FCString extras = "x.zup,-1,-1,-1,-1,-1,-1,y.zup,";
    expectRewritings({
        {select, stored(CMD_DEFSELECT, -1, pictures + "10,20,300,200,8,11," + kFont),
         pictures + repeated("-1,", 8) + "10,20,300,200,8,11,0,0,0," + kFont, summary, -1, 2},
        {select, stored(CMD_DEFSELECT, -1, pictures + extras + "10,20,300,200,8,11," + kFont, 1),
         pictures + extras + "10,20,300,200,8,11,0,0,0," + kFont, summary, -1, 2},
        {select, stored(CMD_DEFSELECT, -1, pictures + extras + "10,20,300,200,8,11,255,0,0," + kFont, 2),
         pictures + extras + "10,20,300,200,8,11,0,0,0," + kFont, summary, -1, 2},
        {select, stored(CMD_DEFSELECT, -1, pictures + extras + "10,20,300,200,8,11,255,0,2," + kFont, 2),
         pictures + extras + "10,20,300,200,8,11,255,0,2," + kFont, summary, -1, 2},
    });
}

// The second field packs two numbers. Its low 16 bits count the buttons, its high 16 bits hold the
// automatic choice plus one: 131074 is 2 * 65536 + 2, so two buttons and AUTO:1; 65537 gives one
// button and AUTO:0; a plain 2 has no choice and shows AUTO:--.
TEST(StandardDialogs, KeepTheButtonsThatTheyHave) {
    constexpr auto dialog = rewrite<DefineDialog>;
    constexpr auto show = rewrite<UserDialog>;
    const FCString window = "80,100,120,g\\sy\\d.zup,81,10,20,300,60,-1,";
    // An unused button keeps its first number, 11 or 12, but loses position and picture. For the
    // user dialog, -1 means no register and no timeout, so both vanish from the summary, whereas
    // register 0 is a real one and shows as R0. A cancel field of 3 is written as 1.
    expectRewritings({
        {dialog, stored(CMD_DEFDIALOG, -1, "12,131074,5,-1," + window + "10,5,5,g\\sy\\a.zup,11,100,5,b.zup,12,0,0,-1"),
         "12,131074,5,-1," + window + "10,5,5,g\\sy\\a.zup,11,100,5,b.zup,12,0,0,-1",
         "ユーザー定義, DLGID:12 AUTO:1, LID:80, BG:g\\sy\\d.zup", -1, 0},
        // Buttons beyond the count are written unused; what follows the 26 fields is dropped.
        {dialog, stored(CMD_DEFDIALOG, -1, "6,65537,-1,-1," + window + "10,1,2,a.zup,11,3,4,b.zup,12,5,6,c.zup,x"),
         "6,65537,-1,-1," + window + "10,1,2,a.zup,11,0,0,-1,12,0,0,-1",
         "サウンドテスト解説, DLGID:6 AUTO:0, LID:80, BG:g\\sy\\d.zup", -1, 0},
        {dialog, stored(CMD_DEFDIALOG, -1, "0,2,-1,-1," + window + "10,0,0,a.zup,11,0,0,b.zup,12,0,0,-1"),
         "0,2,-1,-1," + window + "10,0,0,a.zup,11,0,0,b.zup,12,0,0,-1",
         "ゲーム終了確認, DLGID:0 AUTO:--, LID:80, BG:g\\sy\\d.zup", -1, 0},
        {show, stored(CMD_USERDIALOG, -1, "3,12,-12345,-12345,1,5000,1"), "3,12,-12345,-12345,1,5000,1",
         "ID:3,R12,NOCANCEL,TIMEOUT:5000ms", -1, 0},
        {show, stored(CMD_USERDIALOG, -1, "0,-1,0,0,0,-1,1"), "0,-1,0,0,0,-1,1", "ID:0", -1, 0},
        {show, stored(CMD_USERDIALOG, -1, "4,0,-12345,-12345,3,-1,2"), "4,0,-12345,-12345,1,-1,2", "ID:4,R0,NOCANCEL",
         -1, 0},
    });
}

// The second field picks the kind, and the kind decides which pictures and items survive. HELP
// drops its background, all items and two more files but keeps the positions 5,6 and 7,8; LOG
// keeps four items; SKIP keeps all six and gains an empty seventh, which version 0 did not have.
TEST(Controls, WriteWhatTheirKindUses) {
    constexpr auto control = rewrite<DefineControl>;
    const FCString header = "b.zup,1,2,s.zup,3,4,bg.zup,5,6,";
    const FCString sixItems = "i1,1,1,i2,2,2,i3,3,3,i4,4,4,i5,5,5,i6,6,6";
    // The sounds are filled up to eight with -1, each shown as * in the summary. In the notices
    // the position 5,5 of a button is written as 0,0, and an empty picture name turns into -1,
    // while the window keeps its 10,20.
    expectRewritings({
        {control, stored(CMD_DEFCTRL, 0, "0,6," + header + "-1,fg.zup,7,8," + sixItems),
         "0,6," + header + "-1,fg.zup,7,8," + sixItems + ",-1,0,0", "SKIP の設定", 0, 1},
        {control, stored(CMD_DEFCTRL, 0, "0,0," + header + "a.dlt,fg.zup,7,8," + sixItems + ",i7,7,7", 1),
         "0,0,b.zup,1,2,s.zup,3,4,-1,5,6,-1,-1,7,8" + repeated(",-1,0,0", 7), "HELP の設定", 0, 1},
        {control, stored(CMD_DEFCTRL, 0, "0,7," + header + "a.dlt,fg.zup,7,8," + sixItems + ",i7,7,7", 1),
         "0,7," + header + "a.dlt,fg.zup,7,8,i1,1,1,i2,2,2,i3,3,3,i4,4,4" + repeated(",-1,0,0", 3), "LOG の設定", 0, 1},
        {rewrite<ControlSounds>, stored(CMD_DEFCTRL, 2, "2,5,-1,7"), "2,5,-1,7,-1,-1,-1,-1,-1",
         "効果音設定：/5/*/7/*/*/*/*/*", 2, 0},
        {rewrite<ControlNotices>, stored(CMD_DEFCTRL, 3, "3,n.zup,10,20,q1.zup,5,5,-1,0,0,,3,3"),
         "3,n.zup,10,20,q1.zup,0,0" + repeated(",-1,0,0", 6), "通知ダイアログ設定", 3, 0},
    });
}

// Each line ends with seven rows of seven fields, and PROP in the summary counts the rows in use.
TEST(Controls, TheSecondFormStoresJumpsAndCallsAndUpgradesOlderLayouts) {
    constexpr auto control = rewrite<DefineControl2>;
    const FCString unusedRows = repeated(",-1,-1,0,0,-1,-1,*", 6);
    // What the version 0 line below has to become: each action is followed by four parameters, a
    // text and a -2, and the number just before the first row is the flags field.
    const FCString newLayout =
        "3,40,41,b.zup,10,20,s.zup,1,2,1,5,6,2000005.JUMP,0,0,0,0,*,-2,1000012.CALL,0,0,0,0,*,"
        "-2,-2,-12345,-12345,-1,0,50,bg.zup,0,0,-1,0,0,-1,1,65,1,0,r.zup,1,2,104,0,*" +
        unusedRows;
    // The second case shows the flags going from 12 to 8: the bit with value 4 is the one cleared,
    // and the rest of the line stays.
    expectRewritings({
        // Version 0 had neither parameters nor flags; its slots 1 to 4 swapped the clicks.
        {control,
         stored(CMD_DEFCTRL2, -1,
                "3,40,41,b.zup,10,20,s.zup,1,2,1,5,6,2000005.JUMP,1000012.CALL,50,bg.zup,0,0,-1,0,0,-1,1,65,0,r.zup,1,"
                "2,104,0,*" +
                    unusedRows),
         newLayout, "ID:3, ActL:JUMP.5, ActR:CALL.12, PROP:1", -1, 5},
        // A declared kind without a kind is dropped.
        {control,
         stored(
             CMD_DEFCTRL2, -1,
             "0,-1,-1,b.zup,0,0,-1,0,0,2,-1,-1,-1.何もしない,0,0,0,0,*,-2,104.表示：コンフィグ画面,1,2,3,4,t,-2,-1,5,"
             "6,p.zup,300,-1,-1,0,0,-1,0,0,-1,-1,-1,12" +
                 repeated(",-1,-1,0,0,-1,-1,*", 7),
             5),
         "0,-1,-1,b.zup,0,0,-1,0,0,2,-1,-1,-1.何もしない,0,0,0,0,*,-2,104.表示：コンフィグ画面,1,2,3,4,t,-2,-1,5,6,"
         "p.zup,300,-1,-1,0,0,-1,0,0,-1,-1,-1,8" +
             repeated(",-1,-1,0,0,-1,-1,*", 7),
         "ID:0, ActL:-1.何もしない, ActR:104.表示：コンフィグ画面, PROP:0", -1, 5},
    });
}

// The number carries the kind of action: 1000000 + n is a call and 2000000 + n a jump, so 2000005
// is shown as JUMP.5. Other numbers are shown as stored. The loop checks both directions, since a
// typed form has to lead back to the same stored text.
TEST(Controls, ActionsAreShownAsTheDialogOffersThem) {
    const std::pair<const char*, const char*> cases[] = {{"2000005.JUMP", "JUMP.5"},
                                                         {"1000012.CALL", "CALL.12"},
                                                         {"104.表示", "104.表示"},
                                                         {"-1.何もしない", "-1.何もしない"}};
    for (const auto& [storedAction, shown] : cases) {
        EXPECT_EQ(ControlAction::shownForm(storedAction), shown);
        EXPECT_EQ((ControlAction{shown}.storedForm()), storedAction);
    }
    // Typed words are matched without regard to case, and the stored form gets the capitals.
    EXPECT_EQ((ControlAction{"call.3"}.storedForm()), "1000003.CALL");
}

// The key table always has sixteen triples. One whose key is -1 stays in the text, even with
// action 101, but adds no name to the summary.
TEST(ShortcutKeys, NameTheirKeysAndKeepCommasOfTheirText) {
    const FCString unused = repeated(",-1,-1,1", 14);
    // The old single-key line ends after three fields; the upgrade adds four parameters of 0 and
    // an empty text, which is why the result ends in a comma.
    expectRewritings({
        {rewrite<DefineKeys>, stored(CMD_DEFKEY, -1, "1,101,1,100,120,3" + unused), "1,101,1,100,120,3" + unused,
         "定義済:F1,[TK 4]", -1, 0},
        {rewrite<DefineKeys>, stored(CMD_DEFKEY, -1, "-1,101,1" + repeated(",-1,-1,1", 15)),
         "-1,101,1" + repeated(",-1,-1,1", 15), "", -1, 0},
        {rewrite<DefineKey>, stored(CMD_DEFKEY1, -1, "14,101,3"), "14,101,3,0,0,0,0,", "KEY:F10 ACT:101ヘルプ画面", -1,
         2},
        {rewrite<DefineKey>, stored(CMD_DEFKEY1, -1, "1,1000007,129,1,2,3,4,a;b", 2), "1,1000007,129,1,2,3,4,a;b",
         "KEY:F1 CALL:7", -1, 2},
    });
    // Commas separate the fields, so a comma in the text is stored as a semicolon and turned back
    // on reading.
    EXPECT_EQ(DefineKey::read(stored(CMD_DEFKEY1, -1, "1,1000007,129,1,2,3,4,a;b", 2)).text, "a,b");
}

// The argument adds a single entry, 1.CALL at index 1, and so moves everything after it by one;
// hence 137 against 136. findEntry goes from an id to its position, here 263 to 128, so an
// inserted entry changes its results.
TEST(ShortcutKeys, TheListsHaveTheirEntries) {
    EXPECT_EQ(systemActions().size(), 182u);
    EXPECT_EQ(propertyKeys().size(), 40u);
    EXPECT_EQ(shortcutKeys().size(), 75u);
    EXPECT_EQ(shortcutActions(true).size(), 137u);
    EXPECT_EQ(shortcutActions(false).size(), 136u);
    EXPECT_STREQ(shortcutActions(true)[1], "1.CALL");
    EXPECT_STREQ(shortcutActions(false)[1], "100.----------------");
    EXPECT_EQ(findEntry(systemActions(), 263), 128);
    EXPECT_EQ(entryNameOf(shortcutKeys(), 111), "[TK /]");
}

// Fields that a mode does not take are written as 0: mode 0 takes three, modes 1, 4 and 5 take
// two, mode 2 one and mode 3 none. A constant is normalised, 0x3 to 3, but an expression such as
// R1+1 stays text.
TEST(CgMode, WritesWhatEachModeTakes) {
    constexpr auto call = rewrite<CgModeCall>;
    expectRewritings({
        {call, stored(CMD_CGMODE, 0, "0,g.txt,t.txt,l.txt"), "0,g.txt,t.txt,l.txt", "初期化", 0, 0},
        {call, stored(CMD_CGMODE, 1, "1,0x3,R1+1,7"), "1,3,R1+1,0", "ページ設定", 1, 0},
        {call, stored(CMD_CGMODE, 2, "2,R10,5,5"), "2,R10,0,0", "画像描画：R10", 2, 0},
        {call, stored(CMD_CGMODE, 3, "3,x,y,z"), "3,0,0,0", "後始末", 3, 0},
        {call, stored(CMD_CGMODE, 4, "4,12,13,14"), "4,12,13,0", "状態取得", 4, 0},
        {call, stored(CMD_CGMODE, 5, "5,0,1;2;3;4,9"), "5,0,1;2;3;4,0", "各種設定 ヘルプ位置設定", 5, 0},
        {call, stored(CMD_CGMODE, 5, "5,20,1.2-3,0"), "5,20,1.2-3,0", "各種設定 Mode:20, 1.2-3", 5, 0},
    });
}

}  // namespace
