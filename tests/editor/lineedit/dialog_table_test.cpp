#include <algorithm>

#include "editor/lineedit/command_dispatch.h"
#include "tests/editor/lineedit/view_fixture.h"
#include "tests/editor/support/sample_lines.h"

namespace {

using Line = UxQuilletEditData;

class DialogTable : public ViewFixture {
protected:
    static constexpr int kRow = kFirstSampleRow;

    DialogTable() { defineWhatSampleLinesUse(editor.project().paths()); }

    static LineList sceneWith(const Line& sample) { return sampleScene({&sample, 1}); }
};

TEST_F(DialogTable, EveryDialogHasASample) {
    const LineList samples = sampleLines();
    for (const CommandDialogRow& row : commandDialogs()) {
        const auto isSample = [&](const Line& line) { return line.type == row.type && editableForm(line) == row.form; };
        EXPECT_TRUE(std::ranges::any_of(samples, isSample)) << commandName(row.type);
    }
}

TEST_F(DialogTable, CancelChangesNothingAndOkKeepsTheLine) {
    QuilletEditView& view = open({});
    for (const Line& sample : sampleLines()) {
        SCOPED_TRACE(storedForm(sample));
        view.document().load(sceneWith(sample));
        const LineList before = view.lines();

        driveDialog([&] { editLine(view, kRow); });
        EXPECT_TRUE(view.lines() == before);
        EXPECT_FALSE(view.isModified());
        if (std::ranges::count(kCancelledOnly, sample.type) > 0)
            continue;

        driveDialog([&] { editLine(view, kRow); },
                    [](DrivenDialog& dialog) {
                        dialog.ok();
                        EXPECT_FALSE(dialog.isOpen()) << dialog.text(kHintItem);
                    });
        EXPECT_TRUE(view.isModified());
        EXPECT_EQ(storedForm(view.lines()[kRow]), storedForm(sample));
    }
}

TEST_F(DialogTable, EveryDialogOpensForANewLineAndCancelAddsNothing) {
    QuilletEditView& view = open({});
    for (const CommandDialogRow& row : commandDialogs()) {
        SCOPED_TRACE(commandName(row.type));
        const ViewCommand command = addCommandOf(row.type, row.form);
        if (command == ViewCommand::None)
            continue;
        view.document().load(sceneWith(Line()));
        driveDialog([&] { doLineCommand(view, command, kRow); });
        EXPECT_FALSE(view.isModified());
    }
}

TEST(CommandTable, TellsTheFormsOfACommandApart) {
    using enum CommandForm;
    const struct {
        Line line;
        std::optional<CommandForm> form;
    } cases[] = {
        {Line(CMD_SYSTEM, 0), Usual},
        {Line(CMD_SYSTEM, 2), {}},
        {Line(CMD_DEFCTRL, 1), {}},
        {Line(CMD_DEFCTRL, 2), ControlSounds},
        {Line(CMD_CTRLHANDYCAM, -1, "1"), Usual},
        {Line(CMD_CTRLHANDYCAM, -1, "1", "", 0, 1), HandycamPicture},
        {Line(CMD_CTRLHANDYCAM, -1, "2", "", 0, 1), {}},
        {Line(CMD_ENTERMOVE, 1), Usual},
        {Line(CMD_ENTERMOVE, 2), SequencedMove},
        {Line(CMD_PREPAREPARAx2, -1), AllFramesAtOnce},
        {Line(CMD_SETSREG), Usual},
        {Line(CMD_EXITSCENARIO), {}},
        {Line(CMD_PLANE), {}},
        {Line(CMD_UNKNOWN), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editableForm(c.line), c.form) << storedForm(c.line);
}

}  // namespace
