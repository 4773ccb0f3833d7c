#include <gmock/gmock.h>

#include "editor/model/commands/field_io.h"
#include "editor/widgets/backup_dialog.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/list_picker.h"
#include "editor/widgets/message_line_dialog.h"
#include "editor/widgets/palette_tool.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/ui/window.h"
#include "lib/protocol/position_tool.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/tool_window.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

struct Sample {
    FCString file;
    int block = 7;
    StoredArea area;

    // Reading and writing both go through this list, so its order is the order in the text:
    // "表.zup,3,1,2,30,40" gives block 3 and the area 1,2,30,40. Taking self as auto& admits a
    // const Sample for writing and a mutable one for reading.
    static void fields(auto& io, auto& self) { io(self.file, self.block, self.area); }
    static Sample read(const UxQuilletEditData& line) { return readFields<Sample>(line.text); }
    // The command and the -1 match the fixture's stored line, which is why pressing OK on it
    // unchanged can give back an equal line.
    void write(UxQuilletEditData& line) const { line.set(CMD_QUAKE, -1, writeFields(*this), {}, 0, 0); }
};

constexpr int kLongRefusalLines = 8;

enum Item { File = 1270, Browse = 1625, Block = 1271, PickBlock = 1636, Palette = 1646, Take = 1435, Send = 1668 };
enum { EL1 = 1585, EL2 = 1596, EL5 = 1612 };
// The fields, the position buttons, show() and collect() all take their item ids from here, so
// they cannot disagree about which edit holds which side.
constexpr RectItems kArea{1743, 1755, 1740, 1698};

class SampleDialog : public CommandDialog<Sample> {
public:
    explicit SampleDialog(CommandEditParam& param) : CommandDialog(param, "sample") {}

private:
    Layout layout() override {
        // A dropped file is matched to an item by its extension: .zup goes to File as a name, .dlt
        // to Block as the number in its name.
        acceptFileNames(*this, {File}, "zup");
        acceptFileNumbers(*this, {Block}, "dlt");
        // The form's labels are also the names that refusals use for the fields. The two helps go
        // different ways: paneHelp text is shown in the help window, while the Block row's text
        // appears in the hint strip without its 【】 colour marks.
        return column(
            form("画像", fileField(*this, File, Browse, {"画像", "zup,*.zup"}).help(paneHelp("長い説明")), "ブロック",
                 row(pickerField(number(Block), PickBlock, [this] { pickBlockToItem(*this, Block); }),
                     button(Palette, "palette").on([this] { palette_.request(Block); }))
                     .help("【0xFF0000】短い【-1】説明")),
            row(rectFields(kArea), positionButtons(*this, kArea)), eLineRadios());
    }
    void show(const Sample& command) override {
        setText(File, command.file);
        setInt(Block, command.block);
        kArea.write(*this, command.area);
        // The radios are set from the line itself, since Sample holds only the fields of the text.
        initPositionRadios(*this, param().line);
    }
    // The first failing check wins, so a missing file is reported before a negative block. A
    // separator in the name or text that is no number has no check of its own here, yet the tests
    // expect both to be refused.
    Refusal collect(Sample& command) override {
        if (!hasText(File))
            return {"画像がありません", File};
        // Makes ten lines: the sentence, eight empty ones and the last, enough to need the hint's
        // scroll bar.
        if (textInt(Block) < 0)
            return {"ブロックは0以上です。\n" + std::string(kLongRefusalLines, '\n') + "最後の行", Block};
        // Assigned only after the checks, so a refusal leaves the command as it was.
        command = {text(File), textInt(Block), kArea.read(*this)};
        return {};
    }

    // Lives as long as the dialog because the tool answers later by a message; the link must still
    // know then that Block asked.
    PaletteToolLink palette_{*this};
};

/// Refuses without a word of its own: after a box of its own, or leaving the words to the frame.
class QuietDialog : public CommandDialog<Sample> {
public:
    explicit QuietDialog(CommandEditParam& param) : CommandDialog(param, "quiet") {}
    static constexpr int kAsks = 1078;
    // Width and height reuse two ids of kArea, which is fine because ids need to differ only
    // within one dialog.
    static constexpr int kWidth = 1740;
    static constexpr int kHeight = 1698;
    static constexpr int kCopies = 1699;

private:
    Layout layout() override {
        // Each row tests another way to find a field's name: "画像：" loses its colon, Send has no
        // label and takes the check box's text, width and height take the label beside them, and a
        // cell of the grid takes its column's heading.
        return form("画像：", edit(File), "時間", row(number(Block).help("0 以上の ms で指定します。"), "ms"), blank(),
                    row(checkBox(kAsks, "確かめる"), edit(Send)), "大きさ",
                    row("幅", number(kWidth), "高さ", number(kHeight)), "部数",
                    grid(row(blank(), "枚数"), row(label("1"), number(kCopies))));
    }
    std::vector<ItemHelp> itemHelp() const override { return {{{Send}, "送り先の名前を書きます。"}}; }
    void show(const Sample&) override {}
    // Each path ends in a refusal, so OK never closes this dialog. The size and the copies are
    // checked first but pass while empty, which lets the test reach the later checks before it
    // types there.
    Refusal collect(Sample&) override {
        if (hasText(kWidth) && !hasText(kHeight))
            return Refusal::field(kHeight);
        // The last argument switches the check on only when something was typed; an empty width
        // would otherwise count as 0 and be refused.
        if (const Refusal below = atLeast(kWidth, 1, hasText(kWidth)))
            return below;
        if (const Refusal below = atLeast(kCopies, 1, hasText(kCopies)))
            return below;
        if (isChecked(kAsks)) {
            infoBox(hwnd, "確かめました。");
            // The box has already spoken, so this refusal keeps the dialog open and adds no words
            // to the hint strip.
            return Refusal::told(File);
        }
        if (!hasText(File))
            return Refusal::field(File);
        // The frame chooses the wording: an empty field is asked for, while a filled one, as here
        // with -5, is called wrong and followed by its help.
        if (textInt(Block) < 0)
            return Refusal::field(Block);
        // A hint shown on the way is no reason for the field.
        if (text(Send) == "warn")
            hint("送り先を確かめます。");
        // With kNoItem there is no field to name, and the general sentence appears.
        return hasText(Send) ? Refusal::field(Send) : Refusal::field(kNoItem);
    }
};

class CommandDialogTest : public testing::Test {
protected:
    TestEditor editor;
    ScriptedBoxes boxes;
    const UxQuilletEditData stored{CMD_QUAKE, -1, "表.zup,3,1,2,30,40"};
};

TEST_F(CommandDialogTest, RefusesWithoutLosingWhatWasTyped) {
    const auto line = addLineWith<SampleDialog>(editor, CMD_QUAKE, [](DrivenDialog& d) {
        EXPECT_EQ(refusalOf(d), "画像がありません");
        d.type(File, "a,b");
        // A comma would split the file into two fields of the line's text, so it is refused, and
        // the typed text stays for correction.
        EXPECT_THAT(refusalOf(d), testing::HasSubstr("区切り文字"));
        EXPECT_EQ(d.text(File), "a,b");
        // A refusal longer than the strip can be scrolled to its end.
        d.type(Block, -1);
        EXPECT_THAT(refusalOf(d), testing::EndsWith("最後の行"));
        // GetScrollBarInfo needs the structure's size filled in beforehand; rgstate[0] then
        // describes the scroll bar as a whole.
        SCROLLBARINFO bar{sizeof bar};
        ASSERT_TRUE(GetScrollBarInfo(d.item(kHintItem), OBJID_VSCROLL, &bar));
        EXPECT_FALSE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
        d.type(Block, 7);
        // In Shift-JIS the second byte of チ is 0x60, the code of the backquote. Only the real
        // backquote may turn into ｀; a replacement byte by byte would break チ.
        d.type(File, "チ`");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "チ｀,7,0,0,0,0");
    EXPECT_THAT(editor.commandHelps, testing::ElementsAre(CMD_QUAKE));
}

TEST_F(CommandDialogTest, RefusesANumberThatIsNotWhatItsFieldHolds) {
    // The limits are those of a 32-bit int: 2147483647 is kept and one more is refused.
    // 0x100000000 would become 0 if it were cut to 32 bits, so it must be refused too.
    const struct {
        const char* typed;
        const char* stored;  ///< the block in the line; null: refused
    } cases[] = {
        {"8x", nullptr},
        {"a;b", nullptr},
        {"R12", nullptr},
        {"2147483648", nullptr},
        {"99999999999", nullptr},
        {"0x100000000", nullptr},
        {"2147483647", "2147483647"},
        {" +12 ", "12"},
        {"0x10", "16"},
        // What is left empty is not given, and reads as 0.
        {"", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto line = addLineWith<SampleDialog>(editor, CMD_QUAKE, [&](DrivenDialog& d) {
            d.type(File, "a.zup");
            d.type(Block, c.typed);
            // An accepted case closes the dialog here. The others stay open after the refusal and
            // end without a line.
            if (c.stored)
                return d.ok();
            EXPECT_THAT(refusalOf(d), testing::StartsWith("「ブロック」の指定が正しくありません。"));
            EXPECT_EQ(d.text(Block), c.typed);
        });
        // value_or turns a missing line into a failed comparison instead of reading an empty
        // optional.
        if (c.stored)
            EXPECT_EQ(line.value_or(UxQuilletEditData()).text, concatenate("a.zup,", c.stored, ",0,0,0,0"));
        else
            EXPECT_FALSE(line);
    }
}

TEST_F(CommandDialogTest, NamesTheFieldOfARefusalThatSaysNothing) {
    addLineWith<QuietDialog>(editor, CMD_QUAKE, [&](DrivenDialog& d) {
        EXPECT_EQ(refusalOf(d), "「画像」を指定して下さい。");
        d.type(File, "a.zup");
        d.type(Block, -5);
        EXPECT_EQ(refusalOf(d), "「時間」の指定が正しくありません。\n0 以上の ms で指定します。");
        EXPECT_EQ(GetFocus(), d.item(Block));
        d.type(Block, 5);
        EXPECT_EQ(refusalOf(d), "入力内容を確認して下さい。");
        // "warn" makes collect() show a hint before it refuses; the expected text is the same for
        // both, so that hint must not pass for the reason.
        for (const char* send : {"x", "warn"}) {
            d.type(Send, send);
            EXPECT_EQ(refusalOf(d), "「確かめる」の指定が正しくありません。\n送り先の名前を書きます。") << send;
        }

        // Cleared first, so that the empty text below proves that the told refusal wrote nothing.
        // The box stays ticked afterwards, hence the remaining refusals must come from checks made
        // before it.
        d.setText(kHintItem, "");
        d.click(QuietDialog::kAsks);
        EXPECT_EQ(refusalOf(d), "");
        EXPECT_EQ(boxes.lastText(), "確かめました。");

        d.type(QuietDialog::kWidth, 3);
        EXPECT_EQ(refusalOf(d), "「高さ」を指定して下さい。");
        d.type(QuietDialog::kHeight, 3);
        // One below the smallest int: too small to store, but still reported as below 1.
        d.type(QuietDialog::kWidth, "-2147483649");
        EXPECT_EQ(refusalOf(d), "「幅」には、1 以上を指定して下さい。");
        // A cell of a table is named by its column's heading.
        d.type(QuietDialog::kWidth, 3);
        // The width had to be valid again first, since it is checked before the copies.
        d.type(QuietDialog::kCopies, 0);
        EXPECT_EQ(refusalOf(d), "「枚数」には、1 以上を指定して下さい。");
    });
}

TEST_F(CommandDialogTest, KeepsTheLineUnlessChangesAreAccepted) {
    EXPECT_TRUE(editLineWith<SampleDialog>(editor, stored, pressOk) == stored);
    EXPECT_FALSE(editLineWith<SampleDialog>(editor, stored, [](DrivenDialog& d) { d.type(Block, 9); }));
}

TEST_F(CommandDialogTest, RefusesASecondCopyWithoutDisturbingTheFirst) {
    TestSceneView first(editor, {stored}, "表通り");
    TestSceneView second(editor, {stored}, "other");
    CommandEditParam param = CommandEditParam::forRow(second, 0);
    EXPECT_TRUE(editRowWith<SampleDialog>(first, 0, [&](DrivenDialog& d) {
        // Asked twice, because a refused attempt must not release the first dialog's hold or leave
        // one of its own.
        EXPECT_EQ(runDialog<SampleDialog>(param), IDCANCEL);
        EXPECT_EQ(runDialog<SampleDialog>(param), IDCANCEL);
        d.ok();
    }));
    EXPECT_THAT(boxes.lastText(), testing::StartsWith("表通りが同じダイアログを"));
    // Once the first dialog has closed, the same one opens for the other view.
    EXPECT_TRUE(editRowWith<SampleDialog>(second, 0, pressOk));
}

/// Whether `upper` lies above `lower` among the top-level windows.
bool isAbove(HWND upper, HWND lower) {
    // Walks the z-order from the top down, so whichever window is met first is the upper one.
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == upper || window == lower)
            return window == upper;
    }
    return false;
}

TEST_F(CommandDialogTest, YesBringsTheOpenDialogAndItsViewToTheFront) {
    TestSceneView holding(editor, {stored}, "表通り");
    TestSceneView asking(editor, {stored}, "other");
    for (const HWND view : {holding.viewWindow(), asking.viewWindow()})
        ShowWindow(view, SW_SHOW);
    CommandEditParam param = CommandEditParam::forRow(asking, 0);
    editRowWith<SampleDialog>(holding, 0, [&](DrivenDialog& d) {
        for (const int answer : {IDNO, IDYES}) {
            // Puts the asking view back in front before each answer, so that No and Yes start from
            // the same order.
            SetForegroundWindow(asking.viewWindow());
            SetWindowPos(asking.viewWindow(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            boxes.answers = {answer};
            EXPECT_EQ(runDialog<SampleDialog>(param), IDCANCEL);
            // Comparing with answer == IDYES checks both ways at once: Yes must bring the dialog
            // and its view forward, and No must leave them behind.
            EXPECT_EQ(GetForegroundWindow() == d.hwnd, answer == IDYES);
            EXPECT_EQ(isAbove(holding.viewWindow(), asking.viewWindow()), answer == IDYES);
            EXPECT_EQ(isAbove(d.hwnd, asking.viewWindow()), answer == IDYES);
        }
        d.ok();
    });
}

TEST_F(CommandDialogTest, GivesHelpTakesDropsAndOffersFreeELines) {
    TestSceneView view(editor, {stored});
    // Changed through the reference before the row is opened, so the dialog sees the new flags;
    // 0x900 is the same 9 moved up by eight bits.
    UxQuilletEditData& line = view.document().linesToAnnotate()[0];
    line.flags = 9;
    line.flagWord |= 0x900;
    editRowWith<SampleDialog>(view, 0, [&](DrivenDialog& d) {
        EXPECT_EQ(readPositionRadios(d), 9);
        EXPECT_TRUE(d.isItemEnabled(EL1) && d.isChecked(EL2) && d.isItemDisabled(EL5));
        d.askHelp(Block);
        EXPECT_EQ(d.text(kHintItem), "短い説明");
        d.askHelp(Browse);
        EXPECT_EQ(d.text(kHintItem), "ヘルプウィンドウをご覧下さい。");

        dropFiles(d, {editor.folder.path("game\\res\\miss.zup")});
        EXPECT_EQ(d.text(File), "表.zup");
        // The extension matches in capitals, and the path is stored relative to the game folder.
        // The second byte of 能 is a backslash in Shift-JIS and %s looks like a format, yet both
        // must come through unchanged.
        dropFiles(d, {editor.folder.path("game\\res\\能%s.ZUP")}, File);
        EXPECT_EQ(d.text(File), "res\\能%s.ZUP");
        d.type(Block, "");
        // The number comes from the file's name alone: "0120x" gives 120, and the folder "9" is
        // ignored.
        dropFiles(d, {"c:\\9\\0120x.dlt"});
        EXPECT_EQ(d.text(Block), "120");
    });
    ASSERT_EQ(editor.helpPages.size(), 1u);
    EXPECT_EQ(editor.helpPages[0].text, "長い説明");
}

TEST_F(CommandDialogTest, TakesARectangleBackOnce) {
    PositionToolStandIn ruzed;
    editLineWith<SampleDialog>(editor, stored, [&](DrivenDialog& d) {
        d.click(Send);
        EXPECT_THAT(ruzed.told(), testing::ElementsAre("0,game.wndclass", "1,2,30,40,800/600,,2"));
        // Coming back to the dialog is what fetches the tool's rectangle. The second activation
        // below must leave the typed 5 alone, and only the Take button fetches again.
        SendMessageA(d.hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
        EXPECT_EQ(kArea.read(d), (StoredArea{20, 30, 40, 50}));
        d.type(kArea.x, 5);
        SendMessageA(d.hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
        EXPECT_EQ(d.textInt(kArea.x), 5);
        d.click(Take);
        EXPECT_EQ(d.textInt(kArea.x), 20);
    });
}

TEST_F(CommandDialogTest, LetsThePaletteToolFillTheItemThatAsked) {
    ToolWindow tool(kPaletteToolClass, editor.folder.path("game\\res\\g\\"));
    editLineWith<SampleDialog>(editor, stored, [&](DrivenDialog& d) {
        d.click(Palette);
        // The request carries the asking item's id and the dialog's window handle in decimal,
        // which lets the tool address its answer.
        EXPECT_THAT(tool.told, testing::ElementsAre("1271;" + std::to_string(reinterpret_cast<UINT_PTR>(d.hwnd))));
        SendMessageA(d.hwnd, WM_APP + 19, 300, Block);
        // File did not ask, so this answer is ignored and the name stays.
        SendMessageA(d.hwnd, WM_APP + 19, 301, File);
        EXPECT_EQ(d.text(Block) + d.text(File), "300表.zup");
    });
    EXPECT_EQ(tool.lastMessage, WM_APP + 60u);
}

TEST_F(CommandDialogTest, PicksAmongTheLabelledBlocks) {
    TestSceneView view(editor, {stored, UxQuilletEditData(CMD_BLOCK), UxQuilletEditData(CMD_BLOCK, 5, "", "朝")});
    editRowWith<SampleDialog>(view, 0, [](DrivenDialog& d) {
        d.click(PickBlock, [](DrivenDialog& list) {
            // OK with no row chosen must leave the list open.
            list.ok();
            ASSERT_TRUE(list.isOpen());
            // Row 0 is block 5, although a block without a label stands before it in the scene:
            // only the labelled one is offered.
            list.choose(kPickerListItem, 0);
            list.ok();
        });
        EXPECT_EQ(d.textInt(Block), 5);
    });
}

TEST_F(CommandDialogTest, TheQuickDialogSetsTheSpeakerThatTheGameShows) {
    editor.defineCharacters();
    const UxQuilletEditData message(CMD_MESSAGE, 3, "3,-1,1,1,0,0,0,謎,a,b", "表子.謎（表子）");
    const auto line = editLineWith<MessageLineDialog>(editor, message, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(kHintItem), "表子（謎）");
        d.type(MessageLineDialog::Character, "誰か");
        // The answer is not compared; the point is that the dialog still works after an unknown
        // name was tried.
        refusalOf(d);
        d.choose(MessageLineDialog::Character, "チカ");
        d.type(MessageLineDialog::DisplayName, "声");
        d.ok();
    });
    ASSERT_TRUE(line);
    // The new speaker's number goes into both param and the first field of the text, while the
    // fields that the dialog does not show are carried over.
    EXPECT_EQ(line->param, 4);
    EXPECT_EQ(line->text, "4,-1,1,1,0,0,0,声,a,b");
    EXPECT_EQ(line->text2, "チカ.声（チカ）");
}

TEST_F(CommandDialogTest, TheBackupSavesFirstWhenAsked) {
    ManualClock clock;
    TestSceneView view(editor, {stored});
    const FCString copy = editor.project().paths().getScenarioFilePath(ScenarioFile::Backup, "scene");
    driveDialog([&] { backupDialog(view); },
                [](DrivenDialog& d) {
                    d.click(1044);
                    d.tick(1078);
                    d.ok();
                });
    FCString text;
    text.loadFile(copy);
    // The stamp comes from the manual clock, so it can be compared exactly; the file name shows
    // that the view's line reached the copy.
    EXPECT_TRUE(text.contains("ユーザーによるバックアップ：2011/03/03 14:05:09") && text.contains("表.zup"));
}

}  // namespace
