/*
 * Drives the action editor and the sequence editor on stored text and compares what they write
 * back. Both edit a text in place: the action editor takes a string, while the sequence editor
 * reads and writes an item of the dialog that opened it, for which SequenceHolder stands in. Pages
 * of a sequence start four steps apart, and what is changed on one page must outlast the turn to
 * another.
 */
#include <gtest/gtest.h>

#include "editor/widgets/action_editor.h"
#include "editor/widgets/sequence_editor.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/printers.h"

namespace {

TEST(ActionEditor, WritesTheChosenAction) {
    using enum ActionFields::Item;
    TestEditor editor;
    // The project action writes this key as the last field, in eight hexadecimal digits: 0x1A2B
    // becomes 00001a2b.
    editor.project().settings().scenarioKey = 0x1A2B;
    const auto typeProjectAction = [](DrivenDialog& d) {
        EXPECT_TRUE(d.isItemDisabled(HasResult));
        d.tick(ByNumber);
        d.type(Number, 95);
        d.ok();
    };
    // OK writes the text out in full, so a wrong name is replaced by the one for its number and an
    // empty text becomes action -1. The last case has an empty script and never presses OK, so
    // "111,-2" stays as short as it was.
    const struct {
        const char* stored;
        DialogScript script;
        const char* written;
    } cases[] = {
        {"111.クイックセーブ,5,0,R1,0,0,表,チ", pressOk, "111.クイックセーブ,5,0,R1,0,0,表,チ"},
        {"210.x,-1,0,0,0,0,*", pressOk, "210.未知のACTION,-1,0,0,0,0,*"},
        {"", pressOk, "-1.なし,-2,0,0,0,0,*"},
        {"111,-2", typeProjectAction, "95.プロジェクト識別子の設定,-2,0,0,0,0,00001a2b"},
        {"111,-2", {}, "111,-2"},
    };
    for (const auto& c : cases) {
        FCString text = c.stored;
        driveDialog([&] { editActionText(editor, nullptr, text); }, c.script);
        EXPECT_EQ(text, c.written);
    }
}

class SequenceHolder : public EditorDialog {
public:
    enum Item { Sequence = 1270, Edit = 1625 };

    explicit SequenceHolder(EditorHost& host) : EditorDialog(host, "移動") {}

private:
    Layout layout() override {
        return row(edit(Sequence), button(Edit, "編集").on([this] { editSequenceToItem(*this, Sequence); }));
    }
};

TEST(SequenceEditor, KeepsChangesAcrossPages) {
    const auto extend = [](DrivenDialog& d) {
        d.click(1052);
        EXPECT_EQ(d.text(kHintItem), "これ以上前のページはありません");
        // The step chosen here is seen after the turn: -12345 is the second value of the new step
        // 3, which ends up in the text as 3.500.-12345.-12345.0.
        d.choose(1154, 3);
        d.click(1053);
        EXPECT_EQ(d.textInt(1294), 4);
        EXPECT_EQ(d.textInt(1271), -12345);
        d.choose(1148, 8);
        EXPECT_TRUE(d.isItemDisabled(1274));
        // Leafing on to the end passes pages without steps, and these must add nothing. OK is then
        // pressed on the last page and still has to write the changes of the earlier ones.
        for (int page = 0; page < 4; ++page)
            d.click(1053);
        EXPECT_EQ(d.text(kHintItem), "これ以降のページはありません");
        d.ok();
    };
    TestEditor editor;
    driveDialog([&] { SequenceHolder(editor).doModal(nullptr); },
                [&](DrivenDialog& d) {
                    d.type(SequenceHolder::Sequence, "2.100.200.5.4.1000.50.60.1.6.-1");
                    d.click(SequenceHolder::Edit, extend);
                    EXPECT_EQ(d.text(SequenceHolder::Sequence),
                              "2.100.200.5.4.1000.50.60.1.6.-1.3.500.-12345.-12345.0.8.-1");
                });
}

TEST(SequenceEditor, RefusesAMisreadNumberBeforeTurningThePage) {
    constexpr int kFirstIndex = 1294;
    constexpr int kFirstValue = 1270;
    TestEditor editor;
    driveDialog([&] { SequenceHolder(editor).doModal(nullptr); },
                [&](DrivenDialog& d) {
                    d.type(SequenceHolder::Sequence, "2.100.200");
                    d.click(SequenceHolder::Edit, [](DrivenDialog& steps) {
                        // The number is refused for its last letter and not read as 150. If the
                        // page turned all the same, the wrong text would be out of the author's
                        // sight.
                        steps.type(kFirstValue, "150x");
                        steps.click(1053);
                        EXPECT_EQ(steps.textInt(kFirstIndex), 0) << "the page stays";
                        EXPECT_EQ(steps.multilineText(kHintItem), "「param 1」の指定が正しくありません。");
                        steps.type(kFirstValue, "150");
                        steps.click(1053);
                        EXPECT_EQ(steps.textInt(kFirstIndex), 4);
                        steps.ok();
                    });
                    EXPECT_EQ(d.text(SequenceHolder::Sequence), "2.150.200");
                });
}

}  // namespace
