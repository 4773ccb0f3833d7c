// Every dialog of the line editor's table, given hostile text in each of its free fields, either refuses with a word
// or stores a line that it takes back unchanged once the line has been saved and read again.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "editor/lineedit/command_table.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/ui/control_tree.h"
#include "lib/core/ui/dialog.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/sample_lines.h"
#include "tests/support/services.h"

/// Names the row in gtest's messages.
void PrintTo(const CommandDialogRow& row, std::ostream* out) {
    *out << commandName(row.type);
}

namespace {

using Line = UxQuilletEditData;

/// The line as a staging file holds it once written and read back.
Line savedAndRead(const Line& line) {
    const StagingFile file = parseStagingText(buildStagingText({&line, 1}, 0));
    return file.lines.empty() ? Line() : file.lines.front();
}

/// The edits, memos and editable combo boxes that the author can type into, on any page.
std::vector<int> freeTextFields(DrivenDialog& dialog) {
    LayoutDialog& laidOut = *LayoutDialog::from(dialog.hwnd);
    std::vector<int> fields;
    for (const Control* control : laidOut.controls().all()) {
        using enum Layout::Kind;
        const int id = control->spec.id;
        const DWORD style = control->window ? control->style() : 0;
        const bool typed = control->spec.kind == Edit || control->spec.kind == Memo ||
                           (control->spec.kind == Combo && (style & CBS_DROPDOWNLIST) == CBS_DROPDOWN);
        if (!typed || id == kNoItem || (style & ES_READONLY))
            continue;
        laidOut.revealItem(id);
        if (dialog.isShown(id) && dialog.isItemEnabled(id))
            fields.push_back(id);
    }
    return fields;
}

const std::string kHostileValues[] = {"a\tb",
                                      "a\r\nb",
                                      "a;b",
                                      "a,b",
                                      "a.b",
                                      std::string("表") + '\x82',  // a lead byte without its trail
                                      std::string(3000, 'a'),
                                      "-2147483649",
                                      "99999999999",
                                      ""};

/// The dialogs of the table that an OK can confirm.
std::vector<CommandDialogRow> walkedRows() {
    std::vector<CommandDialogRow> rows;
    std::ranges::copy_if(commandDialogs(), std::back_inserter(rows),
                         [](const CommandDialogRow& row) { return std::ranges::count(kCancelledOnly, row.type) == 0; });
    return rows;
}

const char* formName(CommandForm form) {
    switch (form) {
        case CommandForm::Usual: return "Usual";
        case CommandForm::ControlSounds: return "ControlSounds";
        case CommandForm::ControlLayout: return "ControlLayout";
        case CommandForm::HandycamPicture: return "HandycamPicture";
        case CommandForm::SequencedMove: return "SequencedMove";
        case CommandForm::AllFramesAtOnce: return "AllFramesAtOnce";
    }
    return "Unknown";
}

/// A test is named by its command, and by the form too where the command has a dialog for each of several.
std::string rowName(const testing::TestParamInfo<CommandDialogRow>& info) {
    const CommandDialogRow& row = info.param;
    const auto sameType = [&](const CommandDialogRow& other) { return other.type == row.type; };
    std::string name = commandName(row.type);
    if (std::ranges::count_if(commandDialogs(), sameType) > 1)
        name += std::string("_") + formName(row.form);
    return name;
}

class DialogWalk : public testing::TestWithParam<CommandDialogRow> {
protected:
    static constexpr int kRow = kFirstSampleRow;

    DialogWalk() { defineWhatSampleLinesUse(editor.project().paths()); }

    /// Opens the row's dialog on the line, in the scene of the samples.
    std::optional<Line> edit(const CommandDialogRow& row, const Line& line, const DialogScript& script) {
        view.document().load(sampleScene({&line, 1}));
        return driveCommandDialog(row.run, CommandEditParam::forRow(view, kRow), script);
    }

    /// Types the value into every field, then presses OK. Each refusal must say why; the field that it names, or the
    /// last one, gets its old text back and OK is pressed again, until the dialog accepts or holds only old texts.
    void typeEverywhere(DrivenDialog& dialog, const std::string& value) {
        // What is typed may disable or hide a later field, which then keeps its text.
        const auto usable = [&](int id) { return dialog.isShown(id) && dialog.isItemEnabled(id); };
        std::map<int, FCString> shown;
        for (const int id : freeTextFields(dialog)) {
            LayoutDialog::from(dialog.hwnd)->revealItem(id);
            if (!usable(id))
                continue;
            shown[id] = dialog.text(id);
            dialog.type(id, value);
        }
        while (dialog.isOpen()) {
            const std::size_t boxesBefore = boxes.shown.size();
            // An empty strip shows whether this OK has said anything.
            if (dialog.item(kHintItem))
                dialog.setText(kHintItem, "");
            dialog.ok();
            if (!dialog.isOpen())
                return;
            EXPECT_TRUE(dialog.hasText(kHintItem) || boxes.shown.size() > boxesBefore) << "a refusal without a word";
            if (shown.empty()) {
                ADD_FAILURE() << "the dialog refuses its sample: " << dialog.multilineText(kHintItem).c_str();
                return;
            }
            const auto refused = shown.find(LayoutDialog::from(dialog.hwnd)->controls().idOf(GetFocus()));
            const auto restored = refused != shown.end() ? refused : std::prev(shown.end());
            LayoutDialog::from(dialog.hwnd)->revealItem(restored->first);
            if (usable(restored->first))
                dialog.type(restored->first, restored->second);
            shown.erase(restored);
        }
    }

    ScriptedBoxes boxes;
    TestEditor editor;
    TestSceneView view{editor};
};

TEST_P(DialogWalk, ConfirmsWhatItStores) {
    // The table's own tests check the layouts.
    const LayoutChecksPaused paused;
    const CommandDialogRow& row = GetParam();
    const LineList samples = sampleLines();
    const auto sample = std::ranges::find_if(
        samples, [&](const Line& line) { return line.type == row.type && editableForm(line) == row.form; });
    ASSERT_NE(sample, samples.end()) << "no sample line";
    std::set<std::string> confirmed{storedForm(*sample)};
    for (const std::string& value : kHostileValues) {
        SCOPED_TRACE("with " + value.substr(0, 12));
        const auto stored = edit(row, *sample, [&](DrivenDialog& d) { typeEverywhere(d, value); });
        if (!stored || !confirmed.insert(storedForm(*stored)).second)
            continue;
        const Line read = savedAndRead(*stored);
        EXPECT_EQ(storedForm(read), storedForm(*stored)) << "the staging file changes the line";
        const auto again = edit(row, read, [](DrivenDialog& d) {
            d.ok();
            EXPECT_FALSE(d.isOpen()) << d.multilineText(kHintItem).c_str();
        });
        EXPECT_EQ(storedForm(again.value_or(Line())), storedForm(read));
    }
}

// Each dialog is a test of its own, so that a failure names it and a filter walks one: `*/CMD_ACTION`.
INSTANTIATE_TEST_SUITE_P(Every, DialogWalk, testing::ValuesIn(walkedRows()), rowName);

}  // namespace
