// The dialogs that make and define characters, draw them on drawing objects, correct and tint them, and mark them.
#include <gmock/gmock.h>

#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/character_lists.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/system/clipboard.h"
#include "tests/editor/dialogs/character_scene.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

// The ids belong to several dialogs, so a number has a meaning only with the dialog being driven:
// Name and MarkPath are both 1270, and cases below also type into 1270 as a first layer, a body id
// and a colour. The enumeration is unscoped so that its names pass as plain ints to the driver and
// into the tables.
enum Item {
    Character = 1072,
    Id = 1134,
    Name = 1270,
    DefinitionText = 1274,
    Paste = 1636,
    Layer = 1813,
    Block = 1049,
    Mark = 1814,
    MarkPath = 1270,
    MarkX = 1236,
    MarkY = 1253,
    RecordStandard = 1818,
    TakeStandard = 1817,
    Method = 1071,
    Position = 1273,
    ExitMethod = 1147,
    Left = 1611,
    Tile = 1613,
    Image = 1505,
};

using CharacterSetupDialogs = CharacterScene;

// Each case leaves something missing or wrong and expects one message, so the order of a dialog's
// checks counts too. A mark given only a block lacks both a layer and a mark id, and the refusal
// has to be the one for the layer.
TEST_F(CharacterSetupDialogs, RefuseMissingInputAndKeepWhatWasTyped) {
    const struct {
        CommandDialogRunner run;
        Line line;
        // Typed in this order and all read back after the refusal, so an entry must not be one
        // that a later entry rewrites.
        std::vector<std::pair<int, const char*>> typed;
        const char* refusal;
        // Boxes ticked before the typing. A case that leaves the list out gets the empty default.
        std::vector<int> ticked = {};
    } cases[] = {
        {runCreateCharacterDialog, Line(CMD_CREATECHARACTER), {{1271, "2"}}, "標準表記名を入力して下さい。"},
        // Refused before the registration is offered, since the definitions could not hold the name.
        {runCreateCharacterDialog,
         Line(CMD_CREATECHARACTER),
         {{Name, "新人\tB"}, {1271, "1"}},
         "標準表記名「新人 B」には、区切り文字の タブ を使用できません。"},
        {runCreateCharacterDialog,
         Line(CMD_CREATECHARACTER),
         {{Name, "表子"}, {1271, ""}},
         "body数を入力してください。body数とはマスクの異なる立ちのパターン数です。"},
        {runDefineCharacterDialog, Line(CMD_DEFCHARACTER), {{1271, "1"}}, "標準表記名を入力して下さい。"},
        {runDefineCharacterDialog,
         Line(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a"),
         {{1271, ""}},
         "bodyIDを指定してください"},
        {runDefineCharacterDialog,
         Line(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a"),
         {{1272, ""}, {1271, "2"}},
         "blockIDを指定してください。blockIDは０～２の値で、0<LID_BGM<1<LID_BGF<2 の位置に表示されます。奥行きを使わ"
         "ないプロジェクトでは０で構いません"},
        {runDefineCharacterDialog,
         Line(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a"),
         {{DefinitionText, ""}},
         "立ち情報をコピーします。立ち情報は、立ちキャラデータを作成するツールが出力するログデータです。\n"
         "ツールがなければ、コンマで区切った数値で手書きできます。例：1,0,0,0,0,0,0,0,0,0,0,0,1,0,0（体本体の画像P000と"
         "表情１つ、表情の位置0,0）。各数値の意味は、この欄でF1を押すと表示されます。"},
        // A correction of 0, 0 reads back as none.
        {runDefineCharacterDialog,
         Line(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a"),
         {{1236, "*"}},
         "表示位置補正に 0, 0 は指定できません。補正しない場合は、チェックを外して下さい。",
         {1079}},
        // The name is no longer among the definitions.
        {runDefineCharacterDialog, Line(CMD_DEFCHARACTER, -1, "9,1,0,-1,0,0,a"), {}, "標準表記名を入力して下さい。"},
        {runDefineDrawCharacterDialog, Line(CMD_DEFDRAWCHARACTER), {{1270, ""}}, "開始LIDを入力してください。"},
        {runDrawCharacterDialog, Line(CMD_DRAWCHARACTER), {{1270, "2"}}, "キャラを指定してください"},
        {runDrawCharacterDialog,
         Line(CMD_DRAWCHARACTER, -1, "0,3,1,0,-12345,0,0,9,-1"),
         {{1270, ""}},
         "bodyIDを設定してください"},
        {runDrawCharacterDialog,
         Line(CMD_DRAWCHARACTER, -1, "0,3,1,0,-12345,0,0,9,-1"),
         {{1271, ""}, {1270, "4"}},
         "faceIDを設定してください"},
        {runDrawCharacterDialog,
         Line(CMD_DRAWCHARACTER, -1, "0,3,1,0,-12345,0,0,9,-1"),
         {{1146, "8x"}},
         "「objectID」の指定が正しくありません。"},
        {runDrawCharacterDialog,
         Line(CMD_DRAWCHARACTER, -1, "0,3,1,0,-12345,0,0,9,-1"),
         {{1272, "2147483648"}},
         "「時間」の指定が正しくありません。"},
        {runDrawCharacterDialog,
         Line(CMD_DRAWCHARACTER, -1, "0,3,1,0,-12345,0,0,252,-1"),
         {{1270, "3"}},
         "移動系の登場は、現在サポートされていません。他の登場方法を選択して下さい。"},
        {runCorrectCharacterDialog,
         Line(CMD_CORRECTCHARACTER, -1, "4,-12345,12648449,-32,0,-12345,-12345"),
         {{1169, "7"}},
         "キャラクターが選択されていないか、定義されていません。"},
        // A body below 0 would reopen unticked, for all bodies.
        {runCorrectCharacterDialog,
         Line(CMD_CORRECTCHARACTER, -1, "3,-12345,12648449,-32,0,-12345,-12345"),
         {{1047, "-1"}},
         "「BIDを対象にする」には、0 以上を指定して下さい。",
         {1083}},
        {runManpuDialog, Line(CMD_MANPU), {{Block, "1"}}, "関連づけるレイヤーを入力してください。"},
        {runManpuDialog, Line(CMD_MANPU), {{Layer, "1003"}, {Mark, "42"}}, "blockIDを入力してください。"},
        {runManpuDialog, Line(CMD_MANPU), {{Layer, "1003"}, {Block, "1"}}, "漫符IDを入力してください。"},
        {runManpuDialog,
         Line(CMD_MANPU),
         {{Layer, "30"}, {Block, "1"}, {Mark, "42"}, {MarkX, "5"}},
         "表示位置を入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        const auto script = [&](DrivenDialog& d) {
            for (const int id : c.ticked)
                d.tick(id);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            EXPECT_EQ(refusalOf(d), c.refusal);
            // A refusal must not cost the user the input. The name typed with a tab is quoted in
            // its message with a space, yet the field still has to hold the tab.
            for (const auto& [id, text] : c.typed)
                EXPECT_EQ(d.text(id), text);
        };
        // A line without text is a new one.
        if (c.line.text.empty())
            add(c.run, c.line.type, script);
        else
            edit(c.run, c.line, script);
    }
}

// The name, not the stored id, decides which character a creation line means. チカ has id 4 in the
// definitions, so a line that says 7 opens with 4 and is written with 4, its other fields
// unchanged.
TEST_F(CharacterSetupDialogs, ACreationLooksItsNameUpAgainAndAsksBeforeRegisteringANewOne) {
    const auto line =
        edit(runCreateCharacterDialog, Line(CMD_CREATECHARACTER, -1, "7,2,1,チカ,,,,,,,,,,"), [](DrivenDialog& d) {
            EXPECT_EQ(d.text(Id), "4");
            EXPECT_TRUE(d.isChecked(1078));
            d.ok();
        });
    // Ends the test when the dialog gave no line, because the checks that follow dereference the
    // optional. The other tests guard their lines in the same way.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "4,2,1,チカ,,,,,,,,,,");
    EXPECT_EQ(line->text2, "CID:4, body数：2, チカ");

    // The scripted answer to the question about registering is No, after which the dialog must
    // still be there with its name.
    ScriptedBoxes boxes{IDNO};
    edit(runCreateCharacterDialog, Line(CMD_CREATECHARACTER, -1, "3,1,0,新人,,,,,,,,,,"), [](DrivenDialog& d) {
        // A name that the definitions lack shows -1, not the 3 that the line holds.
        EXPECT_EQ(d.text(Id), "-1");
        EXPECT_EQ(d.text(kHintItem),
                  "ide\\config\\def.characters.txtに登録されていないキャラです。このまま登録すると、新規のキャラクター"
                  "ＩＤが割り振られます。");
        // The warning about the unregistered name is emptied first, so that it cannot be mistaken
        // for a refusal when OK is answered with No.
        d.type(kHintItem, "");
        EXPECT_EQ(refusalOf(d), "");
        EXPECT_EQ(d.text(Name), "新人");
    });
    EXPECT_EQ(boxes.lastText(), "新人は、未登録キャラです\n新規登録を行いますか？");
}

TEST_F(CharacterSetupDialogs, ARegistrationTakesOnlyObjectNamesOfLettersDigitsAndUnderscores) {
    enum { ObjectName = 1271 };
    ScriptedBoxes boxes{IDYES};
    const auto line =
        edit(runCreateCharacterDialog, Line(CMD_CREATECHARACTER, -1, "3,1,0,新人,,,,,,,,,,"), [](DrivenDialog& d) {
            // OK opens the registration as a second dialog, so its script is nested in the click.
            // There 1271 is the object name, while in the creation dialog the same number is the
            // body count.
            d.click(IDOK, [](DrivenDialog& registration) {
                for (const char* refused : {"表", "a,b", "a;b", "a\tb"}) {
                    registration.type(ObjectName, refused);
                    // Only the presence of a refusal is checked, not its wording. The registration
                    // stays open, so the next bad name goes into the same dialog.
                    EXPECT_NE(refusalOf(registration), "") << refused;
                }
                registration.type(ObjectName, "shin_jin2");
                registration.ok();
            });
        });
    ASSERT_TRUE(line);
    EXPECT_EQ(editor.project().definitions().characters.findCharacterByName("新人")->objectName, "shin_jin2");
    // The new row comes last, its fields parted by tabs and closed by CRLF. A tab inside a name
    // would therefore split the row.
    EXPECT_THAT(editor.folder.read("ide\\config\\def.characters.txt"), testing::EndsWith("\tshin_jin2\t新人\r\n"));
}

// A line that cannot be stored must be turned down before the registration, because a character
// registered first would remain in the definitions without a line that creates it.
TEST_F(CharacterSetupDialogs, ACharacterIsRegisteredOnlyWithALineThatCanBeStored) {
    constexpr char kFile[] = "ide\\config\\def.characters.txt";
    // The whole file is kept as it was, to show afterwards that not a byte of it changed.
    const std::string before = editor.folder.read(kFile);
    const struct {
        const char* name;
        const char* bodies;
        const char* refusal;
    } cases[] = {
        {"a,b", "1", "「a,b」"},
        // A number that is not the one read is found before the registration is offered, though read before it.
        {"新人", "8x", "「body数」の指定が正しくありません。"},
    };
    for (const auto& c : cases) {
        // Yes is scripted although no question is expected: if the dialog did ask, the character
        // would go on to registration instead of being held back by the answer, and the checks
        // below would show it.
        ScriptedBoxes boxes{IDYES};
        const auto line = add(runCreateCharacterDialog, CMD_CREATECHARACTER, [&](DrivenDialog& d) {
            d.type(Name, c.name);
            d.type(1271, c.bodies);
            EXPECT_THAT(refusalOf(d), testing::HasSubstr(c.refusal));
        });
        EXPECT_FALSE(line);
        EXPECT_THAT(boxes.texts(), testing::IsEmpty()) << c.name;
        EXPECT_EQ(editor.folder.read(kFile), before) << c.name;
        // The table in memory is checked besides the file, since either could have taken the name
        // without the other.
        EXPECT_FALSE(editor.project().definitions().characters.findCharacterByName(c.name));
    }
}

TEST_F(CharacterSetupDialogs, ARegistrationThatIsNotWrittenLeavesNoLineThatNamesIt) {
    constexpr char kFile[] = "ide\\config\\def.characters.txt";
    CharacterTable& characters = editor.project().definitions().characters;
    // The conflict depends on this id: the row added to the file below uses 5, the same number
    // that this editor is about to hand out.
    ASSERT_EQ(characters.nextFreeCharacterId(), 5);
    // Another editor has given id 5 to a character of its own since this one read the file.
    const std::string changed = editor.folder.read(kFile) + "5\tother\t他人\r\n";
    // Written straight to disk, so the table already loaded does not learn of 他人 and still offers
    // 5.
    editor.folder.write(kFile, changed);
    ScriptedBoxes boxes{IDYES, IDNO};  // register 新人; keep the other editor's file
    const auto line =
        edit(runCreateCharacterDialog, Line(CMD_CREATECHARACTER, -1, "3,1,0,新人,,,,,,,,,,"), [](DrivenDialog& d) {
            d.click(IDOK, [](DrivenDialog& registration) {
                EXPECT_EQ(registration.text(Id), "5");
                registration.type(1271, "shinjin");
                // Yes to registering leads into this dialog, and No to overwriting comes back as a
                // refusal here. The registration must not close as if it had succeeded.
                EXPECT_EQ(refusalOf(registration),
                          "def.characters.txtを上書きしなかったため、キャラクターは登録されていません。");
                registration.cancel();
            });
            // Cancelling the registration returns to the creation dialog, which has to be open
            // still so that the user can choose another name.
            EXPECT_TRUE(d.isOpen());
        });
    EXPECT_FALSE(line);
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("上書きしますか"));
    // The other editor's row survives on disk, and the table below does not keep a character that
    // the file lacks.
    EXPECT_EQ(editor.folder.read(kFile), changed);
    EXPECT_FALSE(characters.findCharacterByName("新人"));
}

TEST_F(CharacterSetupDialogs, ABodyDefinitionTakesItsTextFromTheClipboardAsOneLine) {
    const auto line =
        edit(runDefineCharacterDialog, Line(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,old"), [](DrivenDialog& d) {
            EXPECT_EQ(d.text(Name), "表子");
            EXPECT_FALSE(d.isChecked(1080));
            // The clipboard holds both kinds of line break. They are dropped, not replaced by a
            // separator, so b, c and d run together: the field shows a,bcd.
            FCClipboardText(nullptr).setText("a,b\r\nc\nd");
            d.click(Paste);
            EXPECT_EQ(d.text(DefinitionText), "a,bcd");
            // Pasting also empties the clipboard.
            EXPECT_EQ(FCClipboardText(nullptr).getText(), "");
            // The box goes on before the two numbers of the correction. They take the places of
            // the stored 0,0 in the text, and an unticked correction is absent from the summary's
            // 補正 part only because it reads as none.
            d.tick(1079);
            d.type(1236, "-4");
            d.type(1253, "2");
            d.ok();
        });
    ASSERT_TRUE(line);
    // The oldest layout gains the focus, unset.
    EXPECT_EQ(line->text, "3,1,0,-1,-4,2,-12345,-12345,a,bcd");
    EXPECT_EQ(line->text2, "CID:3 表子, body：1, block:0, 補正：-4,2");
    EXPECT_EQ(line->version(), 1);
}

// The example in the refusal is typed back as the definition, which ties the message to what the
// dialog accepts: a changed example that no longer works fails here.
TEST_F(CharacterSetupDialogs, ABodyDefinitionCanBeWrittenAsItsRefusalShows) {
    const auto line = edit(runDefineCharacterDialog, Line(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a"), [](DrivenDialog& d) {
        d.type(DefinitionText, "");
        const std::string refusal = refusalOf(d);
        // The offset and the length are both in units of char, so their sum points just behind the
        // marker however many bytes its characters take. The example then runs up to the next
        // full-width bracket, which opens the explanation.
        const auto example = refusal.find("例：") + std::string_view("例：").size();
        d.type(DefinitionText, refusal.substr(example, refusal.find("（", example) - example).c_str());
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "3,1,0,-1,0,0,-12345,-12345,1,0,0,0,0,0,0,0,0,0,0,0,1,0,0");

    // It is the body of one face that the refusal says it is.
    const ProjectPaths& paths = editor.project().paths();
    // Saving the staging file is what brings the line into the body definitions here. The span
    // presents the one line in the optional as a list of one, without copying it into a container.
    saveStagingFile(paths.getScenarioFilePath(ScenarioFile::Staging, kCharacterSceneName).c_str(), std::span(&*line, 1),
                    0);
    // Looked up by the first two fields of the line, character 3 and body 1. The example ends in
    // 1,0,0, and the refusal speaks of one face at 0,0.
    const CharacterBody* body = editor.project().definitions().bodies.findBody(3, 1);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->faceCount, 1);
    EXPECT_EQ(body->faceX, 0);
}

TEST_F(CharacterSetupDialogs, ADrawingObjectShowsTheLayerAfterItsFirst) {
    // The second pair starts at the largest 32-bit signed value. The layer after it must show as
    // 2147483648, so the sum may not wrap round to a negative number.
    const std::pair<const char*, const char*> cases[] = {{"1000", "1001"}, {"2147483647", "2147483648"}};
    for (const auto& [first, second] : cases) {
        const auto line = add(runDefineDrawCharacterDialog, CMD_DEFDRAWCHARACTER, [&](DrivenDialog& d) {
            d.type(1270, first);
            // The second layer follows while the first is being typed, before OK.
            EXPECT_EQ(d.text(1271), second) << first;
            d.ok();
        });
        ASSERT_TRUE(line);
        EXPECT_TRUE(FCString(line->text2).endsWith(FCString("～") + second)) << line->text2.c_str();
    }
}

TEST_F(CharacterSetupDialogs, ADrawnCharacterShowsASwapTargetAsItsNumber) {
    // A position that names another character to change places with stays a bare number in its
    // field, while a label beside it resolves the name. Confirming the dialog must write the same
    // number again.
    const auto line =
        edit(runDrawCharacterDialog, Line(CMD_DRAWCHARACTER, -1, "0,3,1,0,196612,0,0,1,0"), [](DrivenDialog& d) {
            EXPECT_EQ(d.text(Position), "196612");
            EXPECT_EQ(d.text(1568), "入替対象:チカ");
            EXPECT_FALSE(d.isItemEnabled(1272));
            d.ok();
        });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "0,3,1,0,196612,0,0,1,0");

    const auto emptied = edit(runDrawCharacterDialog, *line, [](DrivenDialog& d) {
        // An emptied position is accepted and written as 0, so the fifth field goes from 196612 to
        // 0 and the rest of the line stays.
        d.type(Position, "");
        d.ok();
    });
    ASSERT_TRUE(emptied);
    EXPECT_EQ(emptied->text, "0,3,1,0,0,0,0,1,0");

    const auto atPoint = add(runDrawCharacterDialog, CMD_DRAWCHARACTER, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(Position), "n/a");
        // Only 表子 has entered the scene above the row, so チカ is not offered although it is
        // defined.
        EXPECT_EQ(d.comboEntries(Character), std::vector<FCString>{"表子"});
        d.choose(Character, "表子");
        d.choose(Method, "FadeIn-半透明");
        // Choosing a point greys the position field. The line then carries -12346 in that field
        // and the coordinates 100,-20 in the two after it.
        d.click(1596);
        EXPECT_FALSE(d.isItemEnabled(Position));
        d.type(MarkX, "100");
        d.type(MarkY, "-20");
        d.ok();
    });
    ASSERT_TRUE(atPoint);
    EXPECT_EQ(atPoint->text, "0,3,0,0,-12346,100,-20,528,0");
    EXPECT_EQ(atPoint->text2, "OID:0 表子 CID:3 体:0 顔:0 位置:(100,-20) 手法:FadeIn-半透明");
}

TEST_F(CharacterSetupDialogs, TransitionsAndMarksArePickedWithTheThumbnailToolWhenOneIsSet) {
    RecordedLaunches shell;
    editor.project().settings().thumbnailTool = "thumbs.exe";
    // The tool is expected to receive the picture folder in place of %f, which is why the recorded
    // parameters must end with the folder of each case.
    editor.project().settings().thumbnailToolArgs = "/d %f";
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        DialogScript pick;
        const char* folder;
    } cases[] = {
        {runClearCharacterDialog, CMD_CLEARCHARACTER,
         [](DrivenDialog& d) {
             // The picture button belongs to the transition, so that way of leaving is chosen
             // first. The mark dialog needs no such step.
             d.choose(ExitMethod, "トランジション利用");
             d.click(1624);
         },
         "g\\gn\\m\\"},
        {runManpuDialog, CMD_MANPU, [](DrivenDialog& d) { d.click(1646); }, "g\\ch\\mp\\"},
    };
    for (const auto& c : cases) {
        add(c.run, c.kind, [&](DrivenDialog& d) {
            c.pick(d);
            d.cancel();
        });
        // Stops here when nothing was launched, because back() on an empty vector is undefined.
        ASSERT_FALSE(shell.launches.empty());
        EXPECT_EQ(shell.launches.back().file, "thumbs.exe");
        EXPECT_TRUE(FCString(shell.launches.back().parameters).endsWith(c.folder)) << shell.launches.back().parameters;
        // Emptied so that the next dialog cannot pass on the launch of this one.
        shell.launches.clear();
    }
}

TEST_F(CharacterSetupDialogs, AClearedDrawingRefusesATickedTimeThatReadsAsNone) {
    // -1 is what the line holds when no time is ticked, as in the slide 0,1,31,-1,0,80,* of the
    // next test. A ticked -1 would come back unticked, and the lowest int is refused like it.
    for (const char* time : {"-1", "-2147483648"}) {
        const auto line = add(runClearCharacterDialog, CMD_CLEARCHARACTER, [&](DrivenDialog& d) {
            d.choose(ExitMethod, "トランジション利用");
            d.type(Image, "g\\gn\\m\\表.zup");
            d.tick(1079);
            d.type(1770, time);
            EXPECT_TRUE(FCString(refusalOf(d)).contains("には、0 以上を指定して下さい。")) << time;
        });
        EXPECT_FALSE(line);
    }
}

TEST_F(CharacterSetupDialogs, AClearedDrawingReadsBackItsDirectionAndTransition) {
    // The direction and the tiling are radio choices packed into numbers of the line, so each case
    // checks after reopening that the right control is set again, not only that the text is the
    // same.
    const ReadBack cases[] = {
        {"a slide to the left that fades",
         [](DrivenDialog& d) {
             d.choose(ExitMethod, "移動＋フェード");
             d.click(Left);
         },
         "0,1,31,-1,0,80,*",
         [](DrivenDialog& d) {
             EXPECT_EQ(d.text(ExitMethod), "移動＋フェード");
             EXPECT_TRUE(d.isChecked(Left));
         }},
        {"a tiled transition",
         [](DrivenDialog& d) {
             d.choose(ExitMethod, "トランジション利用");
             d.type(Image, "g\\gn\\m\\表.zup");
             d.click(Tile);
             d.tick(1079);
             d.type(1770, "800");
         },
         "0,128,254,800,0,0,g\\gn\\m\\表.zup",
         [](DrivenDialog& d) {
             EXPECT_TRUE(d.isChecked(Tile));
             EXPECT_EQ(d.text(Image), "g\\gn\\m\\表.zup");
         }},
    };
    for (const ReadBack& c : cases)
        expectReadBack(runClearCharacterDialog, CMD_CLEARCHARACTER, c);
}

TEST_F(CharacterSetupDialogs, AClearedDrawingTakesOnlyDroppedPicturesOfTheGameWhileItUsesATransition) {
    // Builds a full path inside the game folder, as a drop from the file manager would deliver it.
    const auto game = [this](const char* file) { return std::string(editor.project().paths().toGamePath(file)); };
    add(runClearCharacterDialog, CMD_CLEARCHARACTER, [&](DrivenDialog& d) {
        // With no transition chosen the picture field is unused, so even a suitable file is
        // ignored.
        dropFiles(d, {game("res\\g\\gn\\m\\表.zup")});
        EXPECT_EQ(d.text(Image), "");
        d.choose(ExitMethod, "トランジション利用");
        dropFiles(d, {game("res\\g\\gn\\m\\表.png")});
        EXPECT_EQ(d.text(Image), "");
        dropFiles(d, {game("res\\g\\gn\\m\\表.zup")});
        // The same .zup that was ignored before is now taken, and its path is shortened to start
        // below the game folder. The .png in between was turned down for its type.
        EXPECT_EQ(d.text(Image), "res\\g\\gn\\m\\表.zup");
        d.cancel();
    });
}

TEST_F(CharacterSetupDialogs, ACorrectionOffersWhatItsOperationUses) {
    const auto line = add(runCorrectCharacterDialog, CMD_CORRECTCHARACTER, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(1084));
        EXPECT_TRUE(d.isChecked(1085));
        d.choose(Character, "表子");
        // 1079 opens the number field and 1080 closes it again, so the field depends on both
        // boxes.
        d.tick(1079);
        EXPECT_TRUE(d.isItemEnabled(1169));
        d.tick(1080);
        EXPECT_FALSE(d.isItemEnabled(1169));
        d.click(1607);
        EXPECT_FALSE(d.isItemEnabled(Character));
        EXPECT_FALSE(d.isItemEnabled(1079));
        d.ok();
    });
    ASSERT_TRUE(line);
    // The initialising operation greys the character, but 表子 chosen earlier is still written as 3.
    // The summary names the operation alone.
    EXPECT_EQ(line->text, "3,-12345,12845056,0,0,-12345,-12345");
    EXPECT_EQ(line->text2, "DB 初期化");
}

TEST_F(CharacterSetupDialogs, AColourFilterIsTypedInHexadecimal) {
    const auto line = add(runSetColorFilterDialog, CMD_SETCOLORFILTER, [](DrivenDialog& d) {
        d.type(1271, "128");
        // Only what shows again as RRGGBB.
        for (const char* typed : {"99999999999", "a;b", "ff80001"}) {
            d.type(1270, typed);
            EXPECT_EQ(refusalOf(d), "色は、RRGGBB の16進数で指定して下さい。") << typed;
        }
        d.type(1270, "FF8000");
        d.ok();
    });
    ASSERT_TRUE(line);
    // The colour is stored in decimal with red in the highest byte: FF8000 is 255 × 65536 + 128 ×
    // 256 = 16744448. It reopens in small letters.
    EXPECT_EQ(line->text, "0,16744448,128");
    EXPECT_EQ(line->text2, "0xff8000 [128/256]");
    edit(runSetColorFilterDialog, *line, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1270), "ff8000");
        d.tick(1078);
        EXPECT_FALSE(d.isItemEnabled(1270));
    });
}

TEST_F(CharacterSetupDialogs, AMarkTakesItsNumbersFromItsFileAndItsStandardPlace) {
    // 表子's body 1, block 1, mark 42.
    editor.project().definitions().manpuPositions.setManpuPosition(composeHexKey(3, 1, 1, 42), {-20, 10});
    const auto line = edit(runManpuDialog, Line(CMD_MANPU, -1, "0,3,0,255,2,5,6,0"), [](DrivenDialog& d) {
        // The line begins with 0 and holds 3, which the dialog shows as layer 1003. On OK the line
        // is written as 1,1003, so a line in the short form does not keep it.
        EXPECT_EQ(d.text(Layer), "1003");
        EXPECT_FALSE(d.isChecked(1078));
        // The file name is the block followed by the mark in three hexadecimal digits: block 2 and
        // mark 255 give 20ff. Read the other way, 102a is block 1 and mark 42.
        EXPECT_TRUE(d.text(MarkPath).endsWith("ch\\mp\\20ff.zup"));
        // A file of another type leaves the numbers alone, though its name would fit.
        dropFiles(d, {"Z:\\tmp\\102a.png"});
        EXPECT_EQ(d.text(Mark), "255");
        // A dropped mark takes its standard place only where none is typed.
        dropFiles(d, {"Z:\\tmp\\102a.zup"});
        EXPECT_EQ(d.text(Block), "1");
        EXPECT_EQ(d.text(Mark), "42");
        EXPECT_EQ(d.text(MarkX), "5");
        d.type(MarkX, "");
        d.type(MarkY, "");
        // With both coordinates empty, typing the mark again is what fetches the standard place.
        // The number itself does not change.
        d.type(Mark, "42");
        EXPECT_EQ(d.text(MarkX), "-20");
        EXPECT_EQ(d.text(MarkY), "10");
        d.type(MarkY, "");
        // Recording needs both coordinates. That 10 comes back two steps later also shows that
        // this refused attempt did not alter the stored place.
        d.click(RecordStandard);
        EXPECT_EQ(d.text(kHintItem), "表示位置を入力してください。");
        d.type(MarkY, "3");
        // Taking the standard place on request replaces a typed value, here 3, unlike the drop
        // above, which kept the 5.
        d.click(TakeStandard);
        EXPECT_EQ(d.text(MarkY), "10");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "1,1003,0,42,1,-20,10,80");
    EXPECT_EQ(line->text2, "lid:1003-0 102a (-20,10)");

    const auto cleared = add(runClearManpuDialog, CMD_CLEARMANPU, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(Layer));
        // The ticked box greys the layer. Once it is off, the line can name a layer and is written
        // as 1,0,0 with nothing typed.
        d.tick(1078, false);
        d.ok();
    });
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->text, "1,0,0");
}

}  // namespace
