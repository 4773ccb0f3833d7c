/*
 * Saves scenes into a scratch project, runs the resource detection over them and compares the list
 * of file names, as detect() flattens it, with the expected text. The two large tables and the
 * dialog records take one line at a time, each replacing the scene before it. The later tests
 * cover what depends on more than one line: warnings, options, origins, cancelling and layouts
 * that lead to other layouts. Where a rule reads a definition file, the test has to write that
 * file before detect() runs.
 */
#include <random>

#include "editor/model/commands/sysscreen/controls.h"
#include "editor/model/commands/sysscreen/message_area.h"
#include "editor/model/commands/sysscreen/save_screen.h"
#include "editor/model/commands/sysscreen/select_display.h"
#include "editor/model/commands/sysscreen/standard_dialog.h"
#include "lib/core/text/fields.h"
#include "tests/editor/model/analysis/resource_fixture.h"

namespace {

using ResourceDetection = ResourceFixture;
using testing::HasSubstr;

// Numbers turn into padded paths: picture 300 becomes ev/03/0300, its folder being the first two
// of four digits; sound effect 7 becomes 007; voice 12345 becomes v/12/12345. The numbers after a
// line's text are version, param and flags, and the version decides how the fields are read, as
// the two layouts of CMD_CREATEOVERLAY show. In CMD_PLAYVIDEO the file is the last field and keeps
// its comma, "a,b.mpg".
TEST_F(ResourceDetection, SceneCommandsNameTheirFiles) {
    const struct {
        UxQuilletEditData line;
        const char* files;
    } cases[] = {
        {line(CMD_DRAW, "12,531,300"), "res/g/ev/03/0300.dlt @N\tres/g/ev/03/0300.zup "},
        {line(CMD_DRAW, sparse(16, {{0, "256"}, {1, "-2"}, {11, "7"}})), "res/g/ev/02/0256.zup res/s/e/007.wav "},
        {line(CMD_DRAW, "300,32784"), ""},
        {line(CMD_DRAWLAYER, "255"), ""},
        {line(CMD_DRAWLAYER, "12345"), "res/g/ev/23/2345.zup "},
        {line(CMD_DRAWZOOM, sparse(30, {{26, "1234"}}), 0, 30), "res/s/e/1234.wav "},
        {line(CMD_BILLBOARD, sparse(21, {{0, "12"}, {20, "表.zup"}}), 2), "表.zup "},
        {line(CMD_CREATECLIPPER, "0,0,0,0,0xFF"), ""},
        {line(CMD_CREATEOVERLAY, sparse(14, {{0, "1"}, {4, "0"}, {9, "Q:\\o.zup"}}), 1), "Q:/o.zup "},
        // The first layout: target, id, z-order, position, options and the file.
        {line(CMD_CREATEOVERLAY, "20,3,1,5,6,1,Q:\\o.zup"), "Q:/o.zup "},
        {line(CMD_CREATEOVERLAY, "20,3,1,5,6,8193,600"), ""},
        {line(CMD_FACEUP, sparse(26, {{0, "0x30100004"}, {4, "a"}, {18, "300"}, {25, "b"}})),
         "a res/g/ev/03/0300.zup b "},
        {line(CMD_PREPAREPARAx2, "0,0,0,-1,a,0,b"), "b "},
        {line(CMD_PREPAREWEATHER, "0,0,rain,0,0,0,0,NULL"), "rain "},
        {line(CMD_MANPU, "0,0,0,18,1"), "res/g/ch/mp/1012.zup "},
        {line(CMD_ENTERANIMATION, sparse(16, {{1, "0"}, {2, "5"}, {14, "r"}, {15, "2000000000;0;301;0;0;0;NULL"}}), 4),
         "r res/g/ev/03/0301.dlt res/g/ev/03/0301.zup res/g/ev/00/0005.dlt res/g/ev/00/0005.zup "},
        {line(CMD_PLAYVIDEO, sparse(10, {{9, "a,b.mpg"}}), 1), "a,b.mpg "},
        {line(CMD_ENTERMOVIE, "0,300,4,0,0,0,0,0,0,NULL,x", 2), "res/g/ev/03/0300.mpg x res/s/e/004.wav "},
        {line(CMD_PLAYMUSIC, "5"), "res/s/m/m05.ogg "},
        {line(CMD_PLAYSE, "12345", 2, 0, 1), "res/s/v/12/12345.v "},
        {line(CMD_PLAYSE, "R1", 1), "res/s/e/000.wav "},
        {line(CMD_PLAYSE, "3", 1, 0, 3), ""},
        {line(CMD_PLAYSOUND, "1,9,128"), "res/s/e/009.ogg "},
        {line(CMD_PLAYENVVOICE, "9,0,256,256,1,-1"), "res/s/e/009.ogg "},
        {line(CMD_ENTERMOVE, "0,-1,300,2.1.1.7.0.35.7.0.36,-3,7.0.37", 1, 2), "res/s/e/035.wav "},
        {line(CMD_CTRLFIREWORKS, sparse(9, {{3, "0;0;spark"}})), "spark "},
        {line(CMD_LAYOUT, sparse(22, {{0, "2000000000"}, {5, "7"}, {8, "item"}, {20, "0x20000000"}}), 1),
         "res/g/gn/m/0007.zup item "},
        {line(CMD_SETCURSOR, "1,c.cur"), ""},
    };
    for (const auto& c : cases) {
        // Saves over the same scene, so no case sees the line of the one before.
        setScene({c.line});
        EXPECT_EQ(detect(), c.files) << commandName(c.line.type) << " " << c.line.text.c_str();
    }
}

TEST_F(ResourceDetection, DefinitionsNameTheirFiles) {
    // The remark gives no entry. For CMD_CREATEDBINT the key 1.0 finds the row with 300 and so
    // ev/03/0300.zup; 9.1 has no row and adds nothing, and the row of 2.0 is not asked for.
    folder.write("db.txt", ";note\n1\t0\t300\n2\t0\t12\n");
    folder.write("tn.txt", "N.1\n7\t0\n");
    // One row mixes several kinds of entry: 300 comes out as a .dlt with sound effect 4, 301 as a
    // picture, 302 as a movie and 303 as a picture again. The first line, "N.1", names no file.
    folder.write("groups.txt", "N.1\n0\t2\t300\t4\t0\t0\t5\t301\t0\t0\t302;3;0;0;0;0;303;1\n");
    // Only this one of the three character pictures is written, yet P001 and M001 are expected
    // too: a name can be listed without its file being there.
    folder.write("game\\res\\g\\ch\\00030010\\00030012P001c.zup", "");
    // In the first case field 27 gives m02.ogg, field 430 the file z and field 433 the voice
    // 00006. The w in front of them comes from the page before, out of "0#w#0".
    const std::string soundPage = sparse(438, {{27, "2"}, {114, "5"}, {430, "z"}, {433, "6"}, {434, "0"}});
    // The expected " bar " of CMD_DEFSELECT starts with a blank because the empty first field is
    // listed as an empty line, which detect() turns into a blank. CMD_DEFCTRL shows the version at
    // work: the same text names a file in version 1 and none in version 2.
    const struct {
        UxQuilletEditData line;
        const char* files;
    } cases[] = {
        {line(CMD_DEFCONFIG, ";;" + sparse(44, {{42, "99999999"}, {43, "0#w#0"}}) + ";" + soundPage + ";-1", 2),
         "w z res/s/m/m02.ogg res/s/v/00/00006.v "},
        // The first line of the screen: an item file repeated apart, a first page without its fullscreen item, and a
        // video page that the count leaves out.
        {line(CMD_DEFCONFIG,
              sparse(22, {{4, "3"}, {16, "again.zup"}}) + ";" + sparse(144, {{0, "fg.zup"}, {56, "s.zup"}}) + ";;" +
                  sparse(438, {}) + ";" + sparse(36, {{0, "vfg.zup"}, {26, "v.zup"}}),
              0),
         "again.zup fg.zup s.zup vfg.zup v.zup "},
        // Pages that a screen without its first stores are copied all the same.
        {line(CMD_DEFHELP, "bg.zup,0,0,menu.zup,1,2,30,40,0,5,close.zup,7,8,,,,p1.zup,1,1"),
         "bg.zup menu.zup close.zup p1.zup res/s/e/005.wav "},
        {line(CMD_DEFHELP, "bg.zup,0,0"), "bg.zup "},
        {line(CMD_DEFCTRL, sparse(36, {{33, "a"}}), 1, 0), "a "},
        {line(CMD_DEFCTRL, sparse(36, {{33, "a"}}), 2, 0), ""},
        {line(CMD_DEFSELECT, ",0,0,bar,x"), " bar "},
        {line(CMD_DEFCTRL2,
              sparse(91, {{3, "bg"},
                          {10, "8"},
                          {11, "8"},
                          {12, "321"},
                          {13, "4"},
                          {19, "319"},
                          {20, "3"},
                          {26, "-2"},
                          {29, "off"},
                          {43, "unused"},
                          {49, "0"},
                          {50, "e"},
                          {53, "319"},
                          {55, "3;-1;-1;-1;-1@tip"}}),
              5),
         "bg res/s/e/008.wav e res/s/m/m03.ogg res/s/e/004.wav "},
        {line(CMD_DEFMESSAGEAREA, sparse(39, {{35, "2"}, {36, "0;a;0$1;b;0"}, {37, "1;0;0;0;0;m;;n"}}), 6), "a b m n "},
        {line(CMD_SETSYSTEMSOUND, "-1,1.-1.2"), "res/s/e/001.wav res/s/e/002.wav "},
        {line(CMD_DEFCHARACTER, sparse(215, {{0, "3"}, {1, "12"}, {12, "1"}, {35, "2"}}), 1),
         "res/g/ch/00030010/00030012P001c.zup res/g/ch/00030010/00030012P001.zup res/g/ch/00030010/00030012M001.zup "},
        {line(CMD_CREATEDBINT, "0,1.0;9.1,db.txt", 1), "res/g/ev/03/0300.zup "},
        {line(CMD_CGMODE, "0,groups.txt,tn.txt,x", 0, 0),
         "res/g/sy/tn/7.zup res/g/ev/03/0300.dlt res/s/e/004.wav res/g/ev/03/0301.zup res/g/ev/03/0302.mpg "
         "res/g/ev/03/0303.zup "},
        {line(CMD_ADDRESOURCE, "5,dir"), "@D\tdir "},
        {line(CMD_Stagora, "42,-1,2,2,300.4.1.0;0;0;0;0;301"),
         "res/g/ev/03/0300.dlt res/s/e/004.wav res/g/ev/03/0301.zup "},
        {line(CMD_ACTION, "338,-1,0,0,0,0,1,5.7/9"), "res/s/e/005.wav res/s/e/007.wav res/s/e/009.wav "},
        {line(CMD_ACTION, "51,-1,62,0,4,3,*"), "res/s/m/m03.ogg "},
        {line(CMD_ACTION, "12,-1,0,1,0,0,104,0,1,0,0,319,5"), ""},
        {line(CMD_ACTION, "110,-1,0,0,0,0,*"), "res/c/menu.layout.lyt "},
    };
    for (const auto& c : cases) {
        setScene({c.line});
        EXPECT_EQ(detect(), c.files) << commandName(c.line.type) << " " << c.line.text.c_str();
    }
}

// Takes the lines from the records' own write() instead of spelling them out, so a field that
// moves in the writer but not in the detection fails here.
TEST_F(ResourceDetection, InterfaceDefinitionsNameThePicturesThatTheirDialogsWrite) {
    DefineMessageArea area;
    area.background = DefineMessageArea::Background::Picture;
    area.picture = "frame.zup";
    area.openAnimation = "open.dlt";
    area.printSockets = {PrintSocket{1, "socket.zup"}.toText()};
    area.nameStretch = NamePlateStretch{{}, "left.zup", "centre.zup", "right.zup"}.toText();
    DefineSelect select;
    select.background = "back.zup";
    select.panel = "panel.zup";
    // The panels before this one stay unset and must leave no empty entry in the list.
    select.extraPanels[2] = "extra.zup";
    DefineDialog dialog;
    dialog.background = "window.zup";
    dialog.buttons[0].picture = "yes.zup";
    dialog.buttons[1].picture = "no.zup";
    ControlNotices notices;
    notices.notices[0].file = "notice.zup";
    DefineControl2 control;
    control.base.file = "base.zup";
    // The pictures that are left out are written as empty names.
    SaveScreen load{CMD_DEFLOAD};
    load.background.file = "load.zup";
    // The line starts out blank, so write() has to set the command type as well as the text.
    const auto written = [](const auto& record) {
        UxQuilletEditData line;
        record.write(line);
        return line;
    };
    const struct {
        UxQuilletEditData line;
        const char* files;
    } cases[] = {
        {written(area), "frame.zup open.dlt socket.zup left.zup centre.zup right.zup "},
        {written(select), "back.zup panel.zup extra.zup "},
        {written(dialog), "window.zup yes.zup no.zup "},
        {written(notices), "notice.zup "},
        {written(control), "base.zup "},
        {written(load), "load.zup "},
    };
    for (const auto& c : cases) {
        setScene({c.line});
        EXPECT_EQ(detect(), c.files) << commandName(c.line.type) << " " << c.line.text.c_str();
    }
}

TEST_F(ResourceDetection, WarnsOfWhatItCannotList) {
    // Voice 1 exists and voice 2 does not, which separates the message that lists a file from the
    // one that warns.
    folder.write("game\\res\\s\\v\\00\\00001.v", "");
    // Declares 4 as mute: its message with the missing voice 2 brings no warning, while the same
    // voice for 3 does.
    setScene({line(CMD_CREATECHARACTER, "4,1,0,mute")}, "defChara");
    // The message with voice -1 counts as unassigned, and its text keeps the comma, "あ,い". Music
    // 1000000 and sound R1 are indirect references, which give a warning in place of a file. The 6
    // in the music warning is the place of that line counted from 1.
    setScene({line(CMD_MESSAGE, "3,-1,0,0,0,0,0,太郎,あ,い"), line(CMD_MESSAGE, "3,1"), line(CMD_MESSAGE, "2,2"),
              line(CMD_MESSAGE, "4,2"), line(CMD_MESSAGE, "3,2,0,0,0,0,0,*,う"), line(CMD_PLAYMUSIC, "1000000"),
              line(CMD_PLAYSE, "R1", 2, 0, 2), line(CMD_CREATEDB, "0,0.0,no.txt", 1)});
    // Adds the node without a staging file, which setScene would have written, to bring up the
    // last warning.
    group.addChild("empty", 0, 0);
    EXPECT_EQ(detect(), "res/s/v/00/00001.v ");
    EXPECT_EQ(list.warnings, std::string("未割り当てのメッセージ：太郎.あ,い\n"
                                         "音声ファイルが存在しません：[3] 2\t[ 表 ]う\n"
                                         "[ 表 ] 6音楽が間接参照されているため無視します。実際の表記：1000000\n"
                                         "[ 表 ]：間接参照の効果音(ogg)：R1\n"
                                         "DB定義ファイルがありません：") +
                                 folder.path("no.txt") + "\nPLNがありません：empty\n");
}

TEST_F(ResourceDetection, OriginsCountStoredLinesAndOptionsLeaveThingsOut) {
    UxQuilletEditData parent(CMD_GROUP);
    // Stored lines are counted with the parent first: the group is 1, the suppressed music 2, and
    // m02.ogg therefore 3. A skipped line still takes up its number, so the origin fits the stored
    // scene.
    parent.children = {line(CMD_PLAYMUSIC, "1"), line(CMD_PLAYMUSIC, "2"), line(CMD_DRAW, "300")};
    parent.children[0].setBits(UxQuilletEditData::kSuppressed, true);
    // The scene is left out of release 1 only, so releaseBit(0) below still lists it and
    // releaseBit(1) gives nothing.
    setScene({parent}).setReleaseExcluded(1, true);
    EXPECT_EQ(detect(kMusicResources | kSkipSuppressedLines | kWithOrigins | releaseBit(0)),
              "[ 表 ] ---------------- res/s/m/m02.ogg [ 表 ]: 3 ");
    // Without kSkipSuppressedLines the suppressed m01.ogg comes back; the picture 300 stays out as
    // it is no music.
    EXPECT_EQ(detect(kMusicResources), "res/s/m/m01.ogg res/s/m/m02.ogg ");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(detect(kAllResources | releaseBit(1)), "");

    // steps has grown with the earlier runs, so the cancel is set relative to it and strikes at
    // the next step.
    progress.cancelAtStep = progress.steps + 1;
    detect();
    EXPECT_EQ(count, kDetectionCancelled);
}

TEST_F(ResourceDetection, LayoutsThatNameEachOtherAreReadOnce) {
    // Layer 1 names picture 25600 directly. Layer 2 has R5 in that place, which cannot be resolved
    // and becomes a warning. The button's action opens b.lyt and hands it "1.night".
    const std::string first =
        "layers=1-2\nlayer.1.create=0,0,0,25600\nlayer.2.create=3,0,0,R5\nlayer.1.items=1\n"
        "layer.1.item.1.create=0,a,b,1,0,0,button\nlayer.1.item.1.action=107,0,0x40000,0,0,b.lyt,0,0,1.night\n";
    folder.write("game\\a.lyt", first);
    // The argument "1.night" fills %1%, so the picture is night.zup. The way back is spelled
    // A.lyt: the name is listed in that spelling, but the file counts as read already and its
    // contents do not come a second time.
    folder.write("game\\b.lyt",
                 "layers=1\nlayer.1.create=1,0,0,%1%.zup\nlayer.1.items=1\n"
                 "layer.1.item.1.create=1,a,b,1,0,0,box\nlayer.1.item.1.action=110,0,0,0,0,A.lyt\n");
    setScene({line(CMD_PREPAREVIEW, "0,0,a.lyt", 1)});
    EXPECT_EQ(detect(), "a.lyt res/g/ev/256/25600.zup button b.lyt night.zup box A.lyt ");
    EXPECT_EQ(list.warnings, "間接参照 CGID:R5\n");
    EXPECT_EQ(detect(kOtherResources), "a.lyt b.lyt A.lyt ");
    // Reading a layout must leave the file as it was.
    EXPECT_EQ(folder.read("game\\a.lyt"), first);
}

TEST_F(ResourceDetection, ScreensWithFilesOfTheirOwn) {
    folder.write("game\\ring.lyt", "ring.base=0,0,base.zup\n");
    // ring.lyt supplies the first picture only; the others have names of their own, so the test
    // checks the start of the list and the total of 11.
    setScene({line(CMD_CGMODE, "0,-1,ring.lyt", 0, 5)});
    EXPECT_THAT(detect(kPictureResources), testing::StartsWith("base.zup res/g/sy/03/03_002.zup "));
    EXPECT_EQ(count, 11);

    // The page count is spread into numbered pictures: page=2 gives help00.zup and help01.zup. The
    // scene does not name this file; action 31 leads to it.
    folder.write("game\\res\\c\\help.layout.lyt", "page=2\ncgBg=bg\npageWav=1\n");
    setScene({line(CMD_ACTION, "31")});
    EXPECT_EQ(detect(), "bg res/s/e/001.wav res/g/gn/help00.zup res/g/gn/help01.zup ");

    // Saved with the key 77, so the action has to carry the same number to read the layout.
    FCString("CONSUMER_KEY=k\nFILE_TN=tn\nlayers=1\nlayer.1.create=1,0,0,bg\n")
        .saveFile(folder.path("game\\t.lyt"), 77);
    // The first action gives 77 and yields tn and bg. The second gives 0 for the same file and
    // must end in the warning about the missing key.
    setScene({line(CMD_ACTION, "351,-1,77,0,0,0,t.lyt"), line(CMD_ACTION, "351,-1,0,0,0,0,t.lyt")});
    EXPECT_EQ(detect(kPictureResources), "tn bg ");
    EXPECT_THAT(list.warnings, HasSubstr("暗号化キーが指定されていないが"));
}

// Feeds every command type with texts that fit no layout: empty fields, both ends of the int
// range, separators in odd places and a double-byte character.
TEST_F(ResourceDetection, NoTextMakesARuleFail) {
    const char* pieces[] = {"", "-1", "0", "2147483647", "-2147483648", "1", "2", "5", "表", ";", ".", "$", "\t", "*"};
    // The fixed seed lets a failure be repeated.
    std::mt19937 random(1);
    LineList lines;
    // Six rounds over all types, each line with its own random text, version and param.
    for (int i = 0; i < kCommandTypeCount * 6; ++i) {
        FCString text;
        // From 0 to 49 pieces. About one in four gets no comma and runs into the next, so that
        // "-1" and "5" can form "-15".
        for (int fields = random() % 50; fields > 0; --fields)
            text += concatenate(pieces[random() % std::size(pieces)], random() % 4 ? "," : "");
        lines.push_back(line(static_cast<CommandType>(i % kCommandTypeCount), text, random() % 8, random() % 6));
    }
    setScene(lines);
    detect();
    // Holds only if the run was not cut short and each counted entry is exactly one line of the
    // list.
    EXPECT_EQ(count, std::ranges::count(list.text, '\n'));
}

}  // namespace
