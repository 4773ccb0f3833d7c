#include "editor/dialogs/message/message_dialog.h"

#include <gtest/gtest.h>

#include <deque>

#include "editor/dialogs/message/frame_dialogs.h"
#include "editor/dialogs/message/markup_tools.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/project/definitions.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

enum Item { Speaker = 1072, SpecialName = 1270, Message = 1271, MessageId = 1272, ResetId = 1462, Placement = 1277 };

class MessageDialog : public testing::Test {
protected:
    MessageDialog() { editor.defineCharacters(); }

    std::optional<Line> editLast(const LineList& lines, const DialogScript& script) {
        TestSceneView view(editor, lines);
        return driveCommandDialog(runMessageDialog, CommandEditParam::forRow(view, std::ssize(lines) - 1), script);
    }

    static Line lineOf(MessageLine command) {
        command.characterId = 3;
        command.speakerName = "表子";
        Line line;
        command.write(line);
        return line;
    }

    TestEditor editor;
};

TEST_F(MessageDialog, ATimeThatItsFileDidNotTakeIsToldOfAndTheLineStillStored) {
    constexpr char kFile[] = "ide\\config\\def.time.txt";
    editor.define("def.time.txt", "0\n300\n");
    TimePresets& times = editor.project().definitions().times;
    times.loadTimePresets(true);
    editor.define("def.time.txt", "0\n300\n900\n");
    ScriptedBoxes boxes{IDNO, IDOK};
    TestSceneView view(editor, {Line()});
    const auto line =
        driveCommandDialog(runLeaveTempHideFrameDialog, {view, 0, CMD_LEAVETEMPHIDEFRAME}, [](DrivenDialog& d) {
            d.type(1770, "450");
            d.ok();
        });
    ASSERT_TRUE(line);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "ファイルを上書きしなかったため、時間はプリセットに加えられていません。");
    EXPECT_EQ(editor.folder.read(kFile), "0\n300\n900\n");
    EXPECT_EQ(times.all(), (std::vector<int>{0, 300, 900}));
}

TEST_F(MessageDialog, AMisreadTimeBecomesNoPresetAndALongOneStaysOneWhenRefused) {
    editor.define("def.time.txt", "0\n300\n");
    TimePresets& times = editor.project().definitions().times;
    times.loadTimePresets(true);
    const struct {
        const char* typed;
        std::deque<int> answers;
        const char* refusal;
        std::vector<int> presets;
    } cases[] = {
        {"450x", {}, "「F/O時間 (ms)」の指定が正しくありません。", {0, 300}},
        {"200000", {IDNO}, "", {0, 300, 200000}},  // too long, the author says
    };
    for (const auto& c : cases) {
        ScriptedBoxes boxes;
        boxes.answers = c.answers;
        TestSceneView view(editor, {Line()});
        const auto line =
            driveCommandDialog(runLeaveTempHideFrameDialog, {view, 0, CMD_LEAVETEMPHIDEFRAME}, [&](DrivenDialog& d) {
                d.type(1770, c.typed);
                EXPECT_EQ(refusalOf(d), c.refusal);
            });
        EXPECT_FALSE(line) << c.typed;
        EXPECT_EQ(boxes.shown.size(), c.answers.size()) << c.typed;
        EXPECT_EQ(times.all(), c.presets) << c.typed;
    }
}

TEST_F(MessageDialog, ANewLineNeedsADefinedSpeakerAndLosesNothingWhenRefused) {
    TestSceneView view(editor, {Line()});
    const auto line = driveCommandDialog(runMessageDialog, {view, 0, CMD_MESSAGE}, [](DrivenDialog& d) {
        d.type(Message, "表, チ\r\n～");
        d.type(Speaker, "誰か");
        refusalOf(d);
        d.type(SpecialName, "チカ");
        d.choose(Speaker, "チカ");
        EXPECT_EQ(d.text(SpecialName), "");
        d.type(SpecialName, "a,b");
        EXPECT_NE(refusalOf(d).find("a,b"), std::string::npos);
        d.type(SpecialName, "");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "4,-1,1,1,0,0,0,1073741824,-1,-1,0,0,0,-1,チカ,表, チ\n～");
    EXPECT_EQ(line->text2, "チカ.チカ");
    EXPECT_EQ(line->param, 4);
}

TEST_F(MessageDialog, KeepsNamesWithPointsAndBrackets) {
    EXPECT_TRUE(editor.project().definitions().characters.addCharacter({5, "doctor", "Dr.表（偽）"}, false));
    for (const char* specialName : {"", "先生（仮）"}) {
        Line stored;
        MessageLine{.characterId = 5, .speakerName = "Dr.表（偽）", .specialName = specialName}.write(stored);
        EXPECT_TRUE(editLast({stored}, pressOk) == stored) << specialName;
    }
}

TEST_F(MessageDialog, MarksUpTheSelectionAndTakesItBack) {
    using enum MarkupTools::Item;
    editLast({lineOf({.message = "a表\n通りチ"})}, [](DrivenDialog& d) {
        d.click(SetRuby);
        EXPECT_TRUE(d.text(kHintItem).startsWith("ルビは、"));
        EXPECT_TRUE(d.isItemDisabled(Undo));

        SendMessageW(d.item(Message), EM_SETSEL, 4, 5);
        d.type(Ruby, "とお");
        d.click(SetRuby);
        EXPECT_EQ(d.multilineText(Message), "a表\n《通:とお》りチ");
        d.choose(Decoration, "4.破線");
        d.tick(EdgedDecoration);
        d.click(SetDecoration);
        EXPECT_EQ(d.multilineText(Message), "a表\n《E:5》《通:とお》《E:0》りチ");

        d.click(Undo);
        d.click(Strip);
        EXPECT_EQ(d.multilineText(Message), "a表\n通りチ");
        d.click(SetLink);
        EXPECT_EQ(d.text(kHintItem), "リンク指定が行われていません。");
        d.click(CallLink);
        d.type(LinkTarget, 12);
        d.click(SetLink);
        EXPECT_EQ(d.multilineText(Message), "《L:a表\n通りチ:1;0:12》");
        d.click(Redo);
        EXPECT_EQ(d.multilineText(Message), "a表\n《E:5》《通:とお》《E:0》りチ");
    });
}

TEST_F(MessageDialog, ResetsAndRestoresTheIdAndEditsTheVoiceEffects) {
    const auto line = editLast({lineOf({.messageId = 120})}, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isItemDisabled(1625));
        d.click(ResetId);
        EXPECT_EQ(d.textInt(MessageId), -1);
        d.click(ResetId);
        d.tick(1092);
        d.click(1651, [](DrivenDialog& effects) {
            EXPECT_TRUE(effects.isItemDisabled(1086));
            effects.tick(1085);
            effects.type(1277, 256);
            effects.type(1278, 4410);
            effects.ok();
        });
        EXPECT_EQ(d.text(1285), "256,256,4410,0,0,0");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(MessageLine::read(*line).messageId, 120);
    EXPECT_EQ(MessageLine::read(*line).voice, (VoiceEffects{VoiceEffects::Reverb, 255, 4410}));
}

TEST_F(MessageDialog, RefusesATickedOptionThatItsLineWouldReadBackAsNone) {
    const struct {
        int box;
        int item;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {1085, 1273, "-2147483648", "「直前の吹き出しを破棄」には、0 以上を指定して下さい。"},
        {1085, 1273, "-1", "「直前の吹き出しを破棄」には、0 以上を指定して下さい。"},
        {1092, 1285, "", "音声拡張設定では、「設定」でいずれかの効果を指定して下さい。"},
        {1092, 1285, "0,100,4410,2,0,0", "音声拡張設定では、「設定」でいずれかの効果を指定して下さい。"},
    };
    for (const auto& c : cases) {
        const auto line = editLast({lineOf({})}, [&](DrivenDialog& d) {
            d.tick(c.box);
            d.type(c.item, c.typed);
            EXPECT_EQ(refusalOf(d), c.refusal) << c.typed;
            d.cancel();
        });
        EXPECT_FALSE(line);
    }
}

TEST_F(MessageDialog, TakesAnEarlierBalloonAndRefinesIt) {
    const Line placed = lineOf({.balloon = {0x1230, 5, 7, 100, -20}, .socket = 2});
    Line suppressed = lineOf({.balloon = {0, 1, 1, 1, 1}});
    suppressed.setBits(Line::kSuppressed, true);
    const auto line = editLast({Line(), placed, suppressed, lineOf({}), lineOf({})}, [](DrivenDialog& d) {
        enum { EventRelative = 1084 };
        d.tick(1083);
        EXPECT_EQ(d.text(Placement), "0,-1,-1,0,0");
        // The box shows what the placement's parent layers say, as the line reopens with it.
        EXPECT_TRUE(d.isChecked(EventRelative));
        d.click(1054, pressOk);
        EXPECT_FALSE(d.isChecked(EventRelative));
        d.click(1648, [](DrivenDialog& details) {
            EXPECT_EQ(details.selectedComboText(1146), "右");
            EXPECT_EQ(details.selectedComboText(1148), "線対称");
            details.choose(1149, "下");
            details.ok();
        });
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(MessageLine::read(*line).balloon, (BalloonPlacement{0x1231, 5, 7, 100, -20}));
    EXPECT_EQ(MessageLine::read(*line).socket, 2);
}

TEST_F(MessageDialog, KeepsTheEventRelativeBoxAndThePlacementInAgreement) {
    enum { EventRelative = 1084, SendPosition = 1668 };
    PositionToolStandIn ruzed;
    const Line placed = lineOf({.balloon = {0x1230, 5, 7, 100, -20}, .socket = 2});
    const auto line = editLast({Line(), placed}, [](DrivenDialog& d) {
        // The parent layers 5 and 7 would reopen without the box.
        d.tick(EventRelative);
        EXPECT_EQ(
            refusalOf(d),
            "イベント相対指定では、「>POS」で位置を指定するか、「詳細設定...」で親レイヤーIDに -1 を指定して下さい。");
        d.click(SendPosition);
        EXPECT_EQ(d.text(Placement), "4656,-1,-1,100,-20");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(MessageLine::read(*line).balloon, (BalloonPlacement{0x1230, -1, -1, 100, -20}));
    // The tool never answered; the next opening shows the line as it was stored, not the tool's position.
    const auto again = editLast({Line(), *line}, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(EventRelative));
        EXPECT_EQ(d.text(Placement), "4656,-1,-1,100,-20");
        d.tick(EventRelative, false);
        EXPECT_EQ(refusalOf(d), "イベント相対指定をしない場合は、「詳細設定...」で親レイヤーIDを指定して下さい。");
        d.tick(EventRelative);
        d.ok();
    });
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, line->text);
}

TEST_F(MessageDialog, TheDetailsTakeNoPositionAskedForInAnEarlierOpening) {
    enum { Details = 1648, X = 1275, Y = 1276, ParentReferenceX = 1146, SendPosition = 1668 };
    PositionToolStandIn ruzed;
    const Line placed = lineOf({.balloon = {0x1230, 5, 7, 100, -20}, .socket = 2});
    editLast({Line(), placed}, [](DrivenDialog& d) {
        d.click(Details, [](DrivenDialog& details) {
            details.click(SendPosition);
            details.cancel();
        });
        d.cancel();
    });
    const auto line = editLast({Line(), placed}, [](DrivenDialog& d) {
        d.click(Details, [](DrivenDialog& details) {
            EXPECT_EQ(details.text(X), "100");
            EXPECT_EQ(details.text(Y), "-20");
            EXPECT_EQ(details.selectedComboText(ParentReferenceX), "右");
            details.ok();
        });
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, placed.text);
}

TEST_F(MessageDialog, TakesThePositionThatItsDetailsAskedForButNoneLeftByAnotherLine) {
    enum { Details = 1648, EventRelative = 1084, SendPosition = 1668 };
    PositionToolStandIn ruzed;
    const Line placed = lineOf({.balloon = {0x1230, 5, 7, 100, -20}, .socket = 2});
    // The details have closed, but the dialog that opened them takes the tool's point on coming back.
    const auto taken = editLast({Line(), placed}, [](DrivenDialog& d) {
        d.click(Details, [](DrivenDialog& details) {
            details.click(SendPosition);
            details.ok();
        });
        EXPECT_EQ(d.text(Placement), "0,-1,-1,20,30");
        d.ok();
    });
    ASSERT_TRUE(taken);
    EXPECT_EQ(MessageLine::read(*taken).balloon, (BalloonPlacement{0, -1, -1, 20, 30}));

    editLast({Line(), placed}, [](DrivenDialog& d) {
        d.tick(EventRelative);
        d.click(SendPosition);
        d.cancel();
    });
    const auto untouched = editLast({Line(), placed}, [](DrivenDialog& d) {
        d.click(Details, [](DrivenDialog& details) { details.ok(); });
        EXPECT_EQ(d.text(Placement), "4656,5,7,100,-20");
        d.ok();
    });
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->text, placed.text);
}

TEST_F(MessageDialog, TheDetailsRefuseAnEventRelativeBoxThatTheParentLayerContradicts) {
    enum { Details = 1648, ParentX = 1273, EventRelative = 1084, SendPosition = 1668 };
    PositionToolStandIn ruzed;
    ScriptedBoxes boxes;
    const auto refusal = [&boxes](DrivenDialog& details) {
        details.ok();
        EXPECT_TRUE(details.isOpen());
        return boxes.lastText();
    };
    const Line placed = lineOf({.balloon = {0x1230, 5, 7, 100, -20}, .socket = 2});
    const auto line = editLast({Line(), placed}, [&](DrivenDialog& d) {
        d.click(Details, [&](DrivenDialog& details) {
            details.tick(EventRelative);
            EXPECT_EQ(refusal(details),
                      "イベント相対指定では、親レイヤーID指定Xに -1 を指定するか、「>POS」で位置を指定して下さい。");
            // >POS places the balloon relative to the event, and says so.
            details.click(SendPosition);
            EXPECT_TRUE(details.isChecked(EventRelative));
            details.tick(EventRelative, false);
            EXPECT_EQ(refusal(details),
                      "イベント相対指定をしない場合は、親レイヤーID指定Xに親レイヤーのIDを指定して下さい。");
            details.type(ParentX, 3);
            details.ok();
        });
        EXPECT_FALSE(d.isChecked(EventRelative));
        d.ok();
    });
    ASSERT_TRUE(line);
    // The point asked for by >POS is taken on coming back from the details, with the references reset.
    EXPECT_EQ(MessageLine::read(*line).balloon, (BalloonPlacement{0, 3, -1, 20, 30}));
}

}  // namespace
