/*
 * Writes screenplays from scenes given as staging file text and compares the pages with what a
 * reader should get. SceneFixture stores the scenes and their characters, write runs
 * writeScreenplays on the whole project, and the results are read from the folder in kOutput. The
 * text form yields one file for each scene with messages, the HTML form a folder for each chosen
 * character who speaks, with shared thumbnails beside it.
 */
#include "editor/model/export/screenplay.h"

#include <gmock/gmock.h>

#include "editor/model/commands/message_markup.h"
#include "lib/core/files/path_name.h"
#include "lib/media/surface/surface24.h"
#include "tests/editor/model/export/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kOutput = "resource\\シナリオ\\2.screenplay\\";

class Screenplay : public SceneFixture {
protected:
    Screenplay() { folder.makeFolder(kOutput); }

    void write(const ScreenplayOptions& options) { writeScreenplays(project, options, progress); }
};

TEST_F(Screenplay, TheTextForm) {
    // Several values are packed. The colour -2130771968 is 0x80FF0000, shown without its top byte
    // as 0xff0000. 196613 is 3 * 65536 + 5, whose low half names the character who leaves, 5. Of
    // the comments, only the one that begins with ; is written, as a stage direction. Message 1 is
    // suppressed and left out.
    addScene("表",
             "#102,0\n"
             "CMD_BLOCK`4`0`2097152`0`4,33554432,-1,R1＝2;R2＝0,0,0,*`朝\n"
             "CMD_COMMENT`-1`0`0`0`//;ト書き`\nCMD_COMMENT`-1`0`0`0`//memo`\n" +
                 message(3, 5, "「一\\n《C:255》《空:そら》《C:0》」") + message(3, 9, "二", 4, "太郎.謎（太郎）") +
                 message(5, -1, "三", 9, "チカ.声（チカ）", kSuppressed) + message(3, 1, "黙", 0, "", kSuppressed) +
                 message(4, 7, "四", 0, "他.他") +
                 "CMD_BLOCK`-1`0`2097152`0`-1,33554432,-1,*,0,0,*`\nCMD_BLOCK`-1`0`2097152`0`-1,33554432,-1,*,0,0,*`\n"
                 "CMD_C_ENTER`3`11`2097152`0`3,1,2,196613`\nCMD_DRAW`0`0`0`0`-2130771968`\nCMD_DRAWZOOM`0`0`0`0`300`\n"
                 "CMD_FADEOUTEVENT`0`0`1048576`0`0,0,0,400,255,83`\n"
                 "CMD_QUESTION`0`0`0`0`7\t0\t0\t1\t0\t3\t0\t0\t0\t0\t0\t0\tは\t*\tいいえ\t*\t*\t*\t*\t*\t*\t行く？`\n"
                 "CMD_JUMP`0`0`0`0``甲\nCMD_JUMP`0`0`0`0``乙\n" +
                 message(0, 6, "五", 0, "記述.記述") + "CMD_CHANGESCENARIO`-1`2`0`0`次,*,0`\n");
    // A scene without messages gets no file.
    addScene("silent", "CMD_JUMP`0`0`0`0``甲\n");
    write({.writesDirections = true, .writesEntrances = true, .stripsQuotes = true});

    EXPECT_THAT(folder.list(kOutput), ElementsAre("表.screenplay.txt"));
    // Start and end are the lowest and highest message ids, 5 and 9, not the first and last in
    // order; -1 is passed over. The speaker 他 is not among the project's characters, so his line
    // is written but not counted in the total of 4.
    EXPECT_EQ(folder.read(kOutput + "表.screenplay.txt"),
              ".scene\t表\n.start\t5\n.end\t9\n.chara\t3\n.記述\t1\n.太郎\t2\n.チカ\t1\n.total\t4\n"
              "\n"
              "            $【 LABEL：4:朝 】\n"
              "            【 実行条件：R1＝2;R2＝0 】\n"
              "            【 マッチしなかった場合は、次のブロック：5へ 】\n"
              "            * ト書き\n"
              "00005 太郎「一\\n《空（ルビ：そら）》」\n"
              "00009 太郎（謎）［ 収録不要 ］「二」\n"
              "000-1 チカ［ 声 ］\\n「三」\n"
              "00007 他「四」\n"
              "\n"
              "            $【 LABEL：5: 】\n"
              "            【 実行条件：必ず実行されます 】\n"
              "            * 【 キャラ退場：チカ 】\n"
              "            * 【 キャラ表示：太郎 bid：1 fid：2 】\n"
              "            * 【 色表示(0xRRGGBB)：0xff0000 】\n"
              "            * 【 ＣＧ表示：0300 】\n"
              "            * 【 0x0000ff色にフェードアウト 】\n"
              "\n"
              "        $【 選択肢 R7 】\n"
              "            * 【 質問：行く？ 】\n"
              "            * 【 答1：は 】\n"
              "            * 【 答3：いいえ 】\n"
              "\n\n"
              "        $【 分岐 甲 】\n"
              "        $【 分岐 乙 】\n"
              "\n"
              "00006 記述「五」\n"
              "            $【 次へ続く 】\n");

    folder.write(kOutput + "表.screenplay.txt", "corrected by hand");
    write({.keepsExisting = true});
    EXPECT_EQ(folder.read(kOutput + "表.screenplay.txt"), "corrected by hand");
}

TEST_F(Screenplay, HtmlIsWrittenForThoseWhoSpeak) {
    project.settings().imageExtension = ".bmp";
    ensureFolder(project.paths().getCgFolder(300));
    FCVSurface24(80, 40).save(project.paths().getCgPath(300).c_str());
    // This file exists but is no picture, and must be shown like one that is missing.
    FCString("no picture").saveFile(project.paths().getCgPath(301));
    addScene("a", message(3, 12, "<b>&\\n\"") + "CMD_DRAW`0`0`0`0`300`\nCMD_DRAW`0`0`0`0`301`\n");
    // Character 5 is chosen too but says nothing, so only the folder 003 is made.
    write({.format = ScreenplayOptions::Format::Html, .characters = {3, 5}, .thumbnailWidth = 48});

    EXPECT_THAT(folder.list(kOutput), ElementsAre(HasSubstr("003"), HasSubstr("image")));
    const std::string page = folder.read(kOutput + "003\\a.screenplay.html");
    EXPECT_THAT(page, HasSubstr("<title>太郎用　a.pln　</title>"));
    EXPECT_THAT(page, testing::EndsWith(R"(<div class="A4">
<br><span class="h_bold">00012 <span class="n_bold">太郎</span></span><span class="l_bold">「&lt;b&gt;&amp;<br>&quot;」</span>
<br><span class="h_norm">　</span><span class="l_imag"><img src="../image/0300.48.png"><br>0300</span>
<br><span class="h_norm">　</span><span class="l_imag"><img src="../image/nofile48.png"><br>0301が見つかりません</span>
</div>
</body>
</html>)"));
    EXPECT_EQ(FCVSurface24(folder.path(kOutput + "image\\0300.48.png")).height(), 24);
    EXPECT_EQ(FCVSurface24(folder.path(kOutput + "image\\nofile48.png")).height(), 36);
}

TEST(SpelledOutMarkup, LosesNoSpokenText) {
    const struct {
        const char* text;
        const char* spelled;
    } cases[] = {
        {"表《L:ここ:0;1:先》へ", "表ここへ"},
        {"《E:1》チ《E:0》", "チ"},
        {"《S:9》前《括弧》後", "前《括弧》後"},
    };
    // A link leaves the words it shows and loses its target, other codes vanish, and brackets
    // without a code stay as spoken text.
    for (const auto& c : cases)
        EXPECT_EQ(spellOutMessageMarkup(c.text), c.spelled);
}

}  // namespace
