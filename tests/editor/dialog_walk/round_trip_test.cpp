// Every dialog of the line editor's table, given hostile text in each of its free fields, either refuses with a word
// or stores a line that it takes back unchanged once the line has been saved and read again. So it does with every
// check box ticked and hostile text in the fields that only ticking enabled, and the boxes that it stored as ticked
// open ticked again.
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>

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

/// A stored form as a failure shows it, on one line.
std::string shownForm(const Line& line) {
    std::string shown;
    for (const char c : storedForm(line)) {
        if (c == '\t')
            shown += "<TAB>";
        else if (c == '\r')
            shown += "<CR>";
        else if (c != '\n')
            shown += c;
    }
    return shown;
}

/// Whether the author can reach the control, turning to its page first if it has one, and change it.
bool usable(const Control& control) {
    for (const Control* shown = &control; shown; shown = shown->parent)
        if (shown->spec.hidden)
            return false;
    return control.window && IsWindowEnabled(control.window);
}

/// The controls of the dialog, on any page, that the author can reach and that pass the test.
template <class Test>
std::vector<int> usableControls(DrivenDialog& dialog, Test test) {
    std::vector<int> found;
    for (const Control* control : LayoutDialog::from(dialog.hwnd)->controls().all())
        if (control->spec.id != kNoItem && test(*control) && usable(*control))
            found.push_back(control->spec.id);
    return found;
}

/// The edits, memos and editable combo boxes that the author can type into.
std::vector<int> freeTextFields(DrivenDialog& dialog) {
    return usableControls(dialog, [](const Control& control) {
        using enum Layout::Kind;
        const DWORD style = control.window ? control.style() : 0;
        const bool typed = control.spec.kind == Edit || control.spec.kind == Memo ||
                           (control.spec.kind == Combo && (style & CBS_DROPDOWNLIST) == CBS_DROPDOWN);
        return typed && !(style & ES_READONLY);
    });
}

std::vector<int> checkBoxes(DrivenDialog& dialog) {
    return usableControls(dialog, [](const Control& control) { return control.spec.kind == Layout::Kind::CheckBox; });
}

/// Ticks every check box that the author can, round after round, since a ticked box may enable others. Each box is
/// clicked once at most: one that the dialog unticks again, or disables, stays so.
void tickEverything(DrivenDialog& dialog) {
    std::set<int> tried;
    for (bool more = true; more;) {
        more = false;
        for (const int id : checkBoxes(dialog)) {
            // A box ticked before may have disabled this one.
            const Control* box = LayoutDialog::from(dialog.hwnd)->controls().find(id);
            if (!usable(*box) || dialog.isChecked(id) || !tried.insert(id).second)
                continue;
            dialog.tick(id);
            more = true;
        }
    }
}

/// The boxes that stand ticked where the author can reach them.
std::vector<int> tickedBoxes(DrivenDialog& dialog) {
    std::vector<int> ticked = checkBoxes(dialog);
    std::erase_if(ticked, [&](int id) { return !dialog.isChecked(id); });
    return ticked;
}

struct HostileValue {
    const char* name;  ///< as the failures show it
    std::string text;
};

const HostileValue kHostileValues[] = {
    {"a<TAB>b", "a\tb"},
    {"a<CR><LF>b", "a\r\nb"},
    {"a;b", "a;b"},
    {"a,b", "a,b"},
    {"a.b", "a.b"},
    {"表 and a lead byte without its trail", std::string("表") + '\x82'},
    {"3000 times a", std::string(3000, 'a')},
    {"-2147483649", "-2147483649"},
    {"-2147483648", "-2147483648"},
    {"99999999999", "99999999999"},
    {"-1", "-1"},
    {"-5", "-5"},
    {"*", "*"},
    {"NULL", "NULL"},
    {"nothing (emptied)", ""},
};

/// What the walk types with every box ticked when it types nothing into the fields that ticking enabled.
constexpr const char* kNothingTyped = "nothing";
/// In the table below: any of the values that are no number, which number fields read as 0.
constexpr const char* kNoNumberTyped = "no number";

/// Whether the value of that name is a whole number, as the number fields read one.
bool isNumber(std::string_view name) {
    if (name.starts_with('-'))
        name.remove_prefix(1);
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

/// Ticked boxes that their line rightly stores unticked: with the value typed (or with any, where `value` is null),
/// the boxes from `box` to `lastBox` are not part of the line, or what they set is stored as the line's default, which
/// opens them unticked.
struct UntickedByItsLine {
    CommandType command;
    int box;
    int lastBox;
    const char* value;
};

const UntickedByItsLine kUntickedByItsLine[] = {
    // The shared library box only steers where the block picker looks.
    {CMD_CALL, 1080, 1080, nullptr},
    // Only the mouth target stores the box that lets it be chosen.
    {CMD_CTRLCHARAANIME, 1079, 1079, nullptr},
    // An area whose width and height are left at -1 is the whole surface, as no area is.
    {CMD_COPYLAYER, 1078, 1079, kNothingTyped},
    // The end request writes no rows, whatever they hold.
    {CMD_CTRLFIREWORKS, 1078, 1093, nullptr},
    // Starting after the previous pause clears starting after the previous loop end.
    {CMD_CTRLMOVIE, 1079, 1079, nullptr},
    // A ticked row with no picture writes the row of an unticked one.
    {CMD_DEFCTRL, 1078, 1085, kNothingTyped},
    // Ticking the kind chooses none of its radio buttons, which clears the kind again.
    {CMD_DEFCTRL2, 1081, 1081, nullptr},
    // Calling a block only steers what the browse button picks; the box opens ticked for a stored call.
    {CMD_DEFCTRL2, 1088, 1089, nullptr},
    // A ticked slot with no name is no slot.
    {CMD_DEFLIB, 1078, 1085, kNothingTyped},
    // A section colour or a group reference left empty stores what an unticked box does.
    {CMD_DEFMESSAGEAREA, 1085, 1090, kNothingTyped},
    {CMD_DEFMESSAGEAREA, 1092, 1092, kNothingTyped},
    // Keeping the aspect ratio and the eye level only steers what typing a size does.
    {CMD_ENTERCLIP, 1011, 1011, nullptr},
    {CMD_ENTERCLIP, 1322, 1322, nullptr},
    // A blur that reads as 0 is the blur of an unticked box.
    {CMD_ENTERCLIP, 1051, 1051, kNoNumberTyped},
    // Ticking puts 500 into the time, which is the time of an unticked box.
    {CMD_ENTERCLIP, 1772, 1772, kNothingTyped},
    // Listing only the characters on stage narrows the lists and is not part of the line.
    {CMD_EXITFACEUP, 1098, 1098, nullptr},
    {CMD_FACEUP, 1098, 1098, nullptr},
    // A character's layer opens with the picker limited to characters again.
    {CMD_MANPU, 1078, 1078, nullptr},
    // A ticked row with no sound stores no sound.
    {CMD_SETSYSTEMSOUND, 1078, 1087, kNothingTyped},
};

/// Whether the value typed is among those that a line of the table names.
bool isAmong(const char* named, std::string_view typed) {
    if (!named)
        return true;
    if (named == std::string_view(kNoNumberTyped))
        return typed != kNothingTyped && !isNumber(typed);
    return named == typed;
}

/// Whether the box, ticked with the value typed, may open unticked.
bool untickedByItsLine(CommandType command, int box, const char* value) {
    return std::ranges::any_of(kUntickedByItsLine, [&](const UntickedByItsLine& sanctioned) {
        return sanctioned.command == command && sanctioned.box <= box && box <= sanctioned.lastBox &&
               isAmong(sanctioned.value, value);
    });
}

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

    /// The row's sample line.
    Line sample() const {
        const LineList samples = sampleLines();
        const auto found = std::ranges::find_if(samples, [&](const Line& line) {
            return line.type == GetParam().type && editableForm(line) == GetParam().form;
        });
        EXPECT_NE(found, samples.end()) << "no sample line";
        return found != samples.end() ? *found : Line();
    }

    /// Opens the row's dialog on the line, in the scene of the samples.
    std::optional<Line> edit(const Line& line, const DialogScript& script) {
        view.document().load(sampleScene({&line, 1}));
        return driveCommandDialog(GetParam().run, CommandEditParam::forRow(view, kRow), script);
    }

    /// Types the value into the fields, if there is one, then presses OK. Each refusal must say why; the field that it
    /// names, or the last one, gets its old text back and OK is pressed again, until the dialog accepts or holds only
    /// old texts. `ticked` is left with the boxes that stood ticked when OK was last pressed.
    void typeInto(DrivenDialog& dialog, const std::vector<int>& fields, const std::string* value, bool boxesTicked,
                  std::vector<int>& ticked) {
        // What is typed may disable or hide a later field, which then keeps its text.
        const auto typable = [&](int id) { return dialog.isShown(id) && dialog.isItemEnabled(id); };
        std::map<int, FCString> shown;
        for (const int id : value ? fields : std::vector<int>()) {
            LayoutDialog::from(dialog.hwnd)->revealItem(id);
            if (!typable(id))
                continue;
            shown[id] = dialog.text(id);
            dialog.type(id, *value);
        }
        while (dialog.isOpen()) {
            const std::size_t boxesBefore = boxes.shown.size();
            if (boxesTicked)
                ticked = tickedBoxes(dialog);
            // An empty strip shows whether this OK has said anything.
            if (dialog.item(kHintItem))
                dialog.setText(kHintItem, "");
            dialog.ok();
            if (!dialog.isOpen())
                return;
            const int focused = LayoutDialog::from(dialog.hwnd)->controls().idOf(GetFocus());
            EXPECT_TRUE(dialog.hasText(kHintItem) || boxes.shown.size() > boxesBefore)
                << "silent refusal, the focus on " << LayoutDialog::from(dialog.hwnd)->itemCaption(focused).c_str()
                << " (" << focused << ")";
            if (shown.empty()) {
                // A ticked option may be refused with its reason, whatever the fields hold.
                if (!boxesTicked)
                    ADD_FAILURE() << "the dialog refuses its sample: " << dialog.multilineText(kHintItem).c_str();
                return;
            }
            const auto refused = shown.find(focused);
            const auto restored = refused != shown.end() ? refused : std::prev(shown.end());
            LayoutDialog::from(dialog.hwnd)->revealItem(restored->first);
            if (typable(restored->first))
                dialog.type(restored->first, restored->second);
            shown.erase(restored);
        }
    }

    /// The line, saved and read, opens with the boxes ticked, but those that its line rightly stores unticked, and an
    /// OK stores it as it was.
    void expectTakenBack(const Line& stored, const std::vector<int>& ticked, const char* value) {
        const Line read = savedAndRead(stored);
        EXPECT_TRUE(storedForm(read) == storedForm(stored))
            << "the staging file changes the line: stored " << shownForm(stored) << ", read " << shownForm(read);
        const auto again = edit(read, [&](DrivenDialog& d) {
            const LayoutDialog& laidOut = *LayoutDialog::from(d.hwnd);
            for (const int id : ticked) {
                if (untickedByItsLine(GetParam().type, id, value))
                    continue;
                EXPECT_TRUE(d.isChecked(id)) << "box reopens unticked: " << laidOut.itemCaption(id).c_str() << " ("
                                             << id << ") in " << shownForm(stored);
            }
            d.ok();
            EXPECT_FALSE(d.isOpen()) << "refused on reopening: " << d.multilineText(kHintItem).c_str();
        });
        if (again) {
            EXPECT_TRUE(storedForm(*again) == storedForm(read))
                << "a second OK changes the line: the first stored " << shownForm(read) << ", the second "
                << shownForm(*again);
        }
    }

    /// Walks the dialog with each hostile value typed into the fields that the sample enables. With every box ticked,
    /// it is walked first with nothing typed, then with each value typed into the fields that only ticking enabled, if
    /// there are any.
    void walk(bool boxesTicked) {
        // The table's own tests check the layouts.
        const RepeatedDialogs repeated;
        const Line line = sample();
        // A line is opened again once for each form and each set of ticked boxes.
        std::set<std::pair<std::string, std::vector<int>>> confirmed;
        if (!boxesTicked)
            confirmed.emplace(storedForm(line), std::vector<int>());
        std::vector<int> enabledByTicking;
        const auto walkWith = [&](const HostileValue* value) {
            std::vector<int> ticked;
            const auto stored = edit(line, [&](DrivenDialog& d) {
                if (!boxesTicked)
                    return typeInto(d, freeTextFields(d), &value->text, false, ticked);
                const std::vector<int> before = freeTextFields(d);
                tickEverything(d);
                enabledByTicking = freeTextFields(d);
                std::erase_if(enabledByTicking, [&](int id) { return std::ranges::count(before, id) > 0; });
                typeInto(d, enabledByTicking, value ? &value->text : nullptr, true, ticked);
            });
            if (stored && confirmed.emplace(storedForm(*stored), ticked).second)
                expectTakenBack(*stored, ticked, value ? value->name : kNothingTyped);
        };
        if (boxesTicked) {
            SCOPED_TRACE("every box ticked, typing nothing");
            walkWith(nullptr);
            if (enabledByTicking.empty())
                return;
        }
        for (const HostileValue& value : kHostileValues) {
            SCOPED_TRACE(std::string(boxesTicked ? "every box ticked, " : "") + "typing " + value.name);
            walkWith(&value);
        }
    }

    ScriptedBoxes boxes;
    TestEditor editor;
    TestSceneView view{editor};
};

TEST_P(DialogWalk, ConfirmsWhatItStores) {
    walk(false);
}

TEST_P(DialogWalk, ConfirmsWhatItStoresWithEveryBoxTicked) {
    walk(true);
}

// Each dialog is a test of its own, so that a failure names it and a filter walks one: `*/CMD_ACTION`.
INSTANTIATE_TEST_SUITE_P(Every, DialogWalk, testing::ValuesIn(walkedRows()), rowName);

}  // namespace
