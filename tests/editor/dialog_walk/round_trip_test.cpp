// Every dialog of the line editor's table, given hostile text in each of its free fields alone, either refuses with a
// word or stores a line that opens again, once it has been saved and read, showing what the dialog showed: the same
// boxes ticked and the same values. An OK then stores the line unchanged. So it does with every check box ticked and
// hostile text in each field that only ticking enabled, and with each box alone ticked or radio button chosen.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <compare>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "editor/lineedit/command_table.h"
#include "editor/model/project/definitions.h"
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

/// A field's text as a failure shows it: a long one by its start.
std::string shownText(std::string_view text) {
    constexpr std::size_t kShown = 40;
    return text.size() <= kShown ? std::string(text) : std::string(text.substr(0, kShown)) + "…";
}

/// The refusal that gave way as a plain OK kept the line that the dialog was opened on as it was stored.
std::optional<Refusal> refusalThatGaveWay(const LayoutDialog& dialog) {
    const auto* command = dynamic_cast<const CommandDialogBase*>(&dialog);
    return command ? command->refusalThatGaveWay() : std::nullopt;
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

/// The check boxes that stand unticked and the radio buttons that stand unchosen: what a click changes.
std::vector<int> clearBoxes(DrivenDialog& dialog) {
    return usableControls(dialog, [&](const Control& control) {
        const bool isBox = control.spec.kind == Layout::Kind::CheckBox || control.spec.kind == Layout::Kind::Radio;
        return isBox && !dialog.isChecked(control.spec.id);
    });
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

/// Unticks and ticks again each box that stands ticked, as an author does who looks at an option: what the box does
/// when it is ticked then meets what was typed.
void tickAgain(DrivenDialog& dialog) {
    for (const int id : checkBoxes(dialog)) {
        if (!dialog.isChecked(id))
            continue;
        dialog.tick(id, false);
        if (usable(*LayoutDialog::from(dialog.hwnd)->controls().find(id)))
            dialog.tick(id);
    }
}

struct HostileValue {
    std::string name;  ///< as the failures show it
    std::string text;
};

/// A value that the failures show as it is typed.
HostileValue plainValue(std::string text) {
    return {text, text};
}

/// The name of the empty text.
constexpr const char* kEmptied = "nothing (emptied)";

/// What the lines store for a value that is not given, and what a position field shows for it.
constexpr const char* kNotGiven = "-12345";
constexpr const char* kNoPosition = "n/a";

const HostileValue kHostileValues[] = {
    {"a<TAB>b", "a\tb"},
    {"a<CR><LF>b", "a\r\nb"},
    plainValue("a;b"),
    plainValue("a,b"),
    plainValue("a.b"),
    plainValue("8x"),
    {"表 and a lead byte without its trail", std::string("表") + '\x82'},
    {"3000 times a", std::string(3000, 'a')},
    plainValue("0"),
    plainValue("1"),
    plainValue("-1"),
    plainValue("-2"),
    plainValue("-5"),
    // What the lines store for a value that is not given.
    plainValue(kNotGiven),
    plainValue("2147483647"),
    plainValue("2147483648"),
    plainValue("-2147483648"),
    plainValue("-2147483649"),
    plainValue("99999999999"),
    // Registers, where a field takes them.
    plainValue("R-2147483649"),
    plainValue("R2147483648"),
    plainValue("*"),
    plainValue("NULL"),
    {kEmptied, ""},
};

/// What the walk types with every box ticked when it types nothing into the fields that ticking enabled. In the table
/// below it stands too for a box whose own fields were left as ticking made them while another was typed into.
constexpr const char* kNothingTyped = "nothing";
/// In the table below: any of the values that are no number, which number fields read as 0.
constexpr const char* kNoNumberTyped = "no number";
/// And any number below 0.
constexpr const char* kNegativeTyped = "negative";
/// Any whole number.
constexpr const char* kNumberTyped = "a number";
/// Any number below 256, the least id of an animation file.
constexpr const char* kNoAnimationTyped = "below 256";

/// Whether the value of that name is a whole number, as the number fields read one.
bool isNumber(std::string_view name) {
    if (name.starts_with('-'))
        name.remove_prefix(1);
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

/// Items that their line rightly opens otherwise: with the value typed (or with any, where `value` is null), the items
/// from `first` to `last` are not part of the line, or the line stores what they hold otherwise.
struct ReopenedOtherwise {
    CommandType command;
    int first;
    int last;
    const char* value;
};

/// Ticked boxes that open unticked, since what they set is not part of the line or is stored as its default.
const ReopenedOtherwise kUntickedByItsLine[] = {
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
    // Ticking the kind chooses none of its radio buttons, which clears the kind again.
    {CMD_DEFCTRL2, 1081, 1081, nullptr},
    // Calling a block only steers what the browse button picks; the box opens ticked for a stored call.
    {CMD_DEFCTRL2, 1088, 1089, nullptr},
    // Keeping the aspect ratio and the eye level only steers what typing a size does.
    {CMD_ENTERCLIP, 1011, 1011, nullptr},
    {CMD_ENTERCLIP, 1322, 1322, nullptr},
    // A blur that reads as 0 is the blur of an unticked box.
    {CMD_ENTERCLIP, 1051, 1051, kNoNumberTyped},
    {CMD_ENTERCLIP, 1051, 1051, "0"},
    // Ticking puts 500 into the time, which is the time of an unticked box.
    {CMD_ENTERCLIP, 1772, 1772, kNothingTyped},
    {CMD_ENTERCLIPVIEW, 1772, 1772, kNothingTyped},
    {CMD_CLIP, 1772, 1772, kNothingTyped},
    {CMD_CLIP, 1772, 1772, kNoNumberTyped},
    // Keeping the aspect ratio only steers what typing a size does; it opens ticked for an area in the screen's shape.
    {CMD_ENTERCLIPVIEW, 1011, 1011, nullptr},
    // A correction of -12345, which the help offers for none, is none, and so is an axis emptied beside it.
    {CMD_C_ENTER, 1078, 1078, kNotGiven},
    {CMD_C_ENTER, 1078, 1078, kNothingTyped},
    {CMD_ENTERCHARACTERS, 1078, 1081, kNotGiven},
    {CMD_ENTERCHARACTERS, 1078, 1081, kNothingTyped},
    {CMD_ENTERCHARACTERS, 1085, 1085, kNotGiven},
    {CMD_ENTERCHARACTERS, 1085, 1085, kNothingTyped},
    {CMD_ENTERCHARACTERS, 1090, 1090, kNotGiven},
    {CMD_ENTERCHARACTERS, 1090, 1090, kNothingTyped},
    // Listing only the characters on stage narrows the lists and is not part of the line.
    {CMD_EXITFACEUP, 1098, 1098, nullptr},
    {CMD_FACEUP, 1098, 1098, nullptr},
    // A character's layer opens with the picker limited to characters again.
    {CMD_MANPU, 1078, 1078, nullptr},
    // A playback that waits for its end runs on no e-line: ticking 同期再生 writes the line that waits, without one.
    {CMD_ENTERANIMATION, 1585, 1585, nullptr},
    {CMD_ENTERANIMATION, 1596, 1596, nullptr},
    {CMD_ENTERANIMATION, 1607, 1607, nullptr},
    {CMD_ENTERANIMATION, 1611, 1616, nullptr},
    {CMD_VIEWANIMATION, 1585, 1616, nullptr},
    // So do the clip's aspect ratio and eye level.
    {CMD_CLIP, 1011, 1011, nullptr},
    {CMD_CLIP, 1322, 1322, nullptr},
    // Listing only the characters on stage, and the rows chosen for moving, are not part of the line.
    {CMD_ENTERCHARACTERS, 1402, 1402, nullptr},
    {CMD_ENTERCHARACTERS, 1804, 1809, nullptr},
    // The kind of filter chosen is that of the next row inserted.
    {CMD_LAYERFILTER, 1585, 1616, nullptr},
    // Rows in use close up, so that a row ticked alone opens as the first.
    {CMD_BLOCK, 1081, 1082, kNothingTyped},
    {CMD_CREATEDB, 1079, 1081, kNothingTyped},
    {CMD_CREATEDBINT, 1079, 1081, kNothingTyped},
    // A cube or a card show needs a side to come from: without one the line stores a fade, as a page with no side
    // chosen does.
    {CMD_DRAW, 5078, 5078, kNothingTyped},
    {CMD_DRAW, 7078, 7078, kNothingTyped},
};

/// Whether the value typed is among those that a line of the table names.
bool isAmong(const char* named, std::string_view typed, bool boxUntyped) {
    if (!named)
        return true;
    if (named == std::string_view(kNothingTyped) && (boxUntyped || typed == kEmptied))
        return true;
    if (named == std::string_view(kNoNumberTyped))
        return typed != kNothingTyped && !isNumber(typed);
    if (named == std::string_view(kNegativeTyped))
        return isNumber(typed) && typed.starts_with('-') && typed != "-0";
    if (named == std::string_view(kNumberTyped))
        return isNumber(typed);
    if (named == std::string_view(kNoAnimationTyped)) {
        constexpr long long kFirstAnimation = 256;
        return isNumber(typed) && std::stoll(std::string(typed)) < kFirstAnimation;
    }
    return named == typed;
}

/// Boxes and fields that open otherwise, as the line corrects or completes what they held.
const ReopenedOtherwise kChangedByItsLine[] = {
    // A fade time of -1 or none is the standard time, which the field names.
    {CMD_DRAWCHARACTER, 1272, 1272, "-1"},
    {CMD_DRAWCHARACTER, 1272, 1272, kNothingTyped},
    // The kind of a layout file is part of the line only while the file is parsed, which only a layout file can be:
    // another path opens with the first kind.
    {CMD_ADDRESOURCE, 1586, 1593, nullptr},
    // A cover's fade time of -1 is the cover kept, which its box names; a transition image of "*" is none, as the line
    // writes an empty one.
    {CMD_FACEUP, 1085, 1085, "-1"},
    {CMD_FACEUP, 1294, 1294, "*"},
    // An event area's width or height of 0 is none given, which the line writes as -1, as it writes an empty one.
    {CMD_FACEUP, 1741, 1741, "0"},
    {CMD_FACEUP, 1699, 1699, "0"},
    {CMD_FACEUP, 1741, 1741, kNothingTyped},
    {CMD_FACEUP, 1699, 1699, kNothingTyped},
    // A move time of 0 or less is the standard 300 ms, which the field then shows.
    {CMD_C_ENTER, 1272, 1272, "0"},
    {CMD_C_ENTER, 1272, 1272, kNegativeTyped},
    // A recollection's in-time is the line's time, and a time of 0 or more but the standard 500 ticks the box of a
    // time: the line keeps no box of its own.
    {CMD_DRAW, 1228, 1228, kNumberTyped},
    {CMD_DRAW, 1228, 1228, kNothingTyped},
    // A layer outside the characters' layers opens with the box that lets the picker offer it.
    {CMD_MANPU, 1078, 1078, nullptr},
    // A ratio of 0 is a removal of the filter, and opens as one.
    {CMD_SETCOLORFILTER, 1078, 1078, "0"},
    {CMD_SETCOLORFILTER, 1078, 1078, kNothingTyped},
    // A negative colour of the backlog's speakers and button is unset, the standard font's colour, which opens empty.
    {CMD_DEFLOG, 1138, 1140, kNegativeTyped},
    // A choice without a shadow, whose height is 0 or less, writes the shadow's colour as 000000.
    {CMD_DEFSELECT, 1284, 1284, "0"},
    {CMD_DEFSELECT, 1284, 1284, kNegativeTyped},
    {CMD_DEFSELECT, 1284, 1284, kNothingTyped},
    // A folder is kept with its closing backslash.
    {CMD_SNAPSHOT, 1274, 1274, nullptr},
    // The zoom puts its blur lengths in order and brings the precision and the density into their ranges, without a
    // word, and ticks the boxes of those that differ from the defaults.
    {CMD_ZOOMSNAP, 1078, 1081, nullptr},
    {CMD_ZOOMSNAP, 1273, 1274, nullptr},
    {CMD_ZOOMSNAP, 1276, 1277, nullptr},
    // A boundary layer of -1 is no boundary, whose range is the layer alone.
    {CMD_ZOOMSNAP, 1585, 1612, "-1"},
    // An animation time of 0 or none is the standard time, 80, which the field then shows.
    {CMD_MANPU, 1816, 1816, "0"},
    {CMD_MANPU, 1816, 1816, kNothingTyped},
    // An emptied area of birth takes the display area's values.
    {CMD_INITFIREWORKS, 1276, 1279, kNothingTyped},
    // A return register without a description is described by the first choice: its description emptied, or another
    // register typed, which has none.
    {CMD_QUESTION, 1280, 1280, kNothingTyped},
    {CMD_QUESTION, 1280, 1280, kNumberTyped},
    // An action's text parameter given nothing is "*".
    {CMD_ACTION, 1274, 1274, kNothingTyped},
    // An emptied start or stop page is -1: the animation shows, or stops, at once.
    {CMD_EXECANIMATION, 1273, 1273, kNothingTyped},
    {CMD_PAUSEANIMATION, 1271, 1271, kNothingTyped},
    // A snapshot's emptied width or height is -1, the size of what it takes.
    {CMD_SNAPSHOT, 1271, 1272, kNothingTyped},
    // So is an emptied width or height of a copy's areas, and of a billboard's source area: the whole surface.
    {CMD_COPYLAYER, 1698, 1698, kNothingTyped},
    {CMD_COPYLAYER, 1740, 1740, kNothingTyped},
    {CMD_COPYLAYER, 1190, 1190, kNothingTyped},
    {CMD_COPYLAYER, 1229, 1229, kNothingTyped},
    {CMD_BILLBOARD, 1190, 1190, kNothingTyped},
    {CMD_BILLBOARD, 1229, 1229, kNothingTyped},
    // An emptied sound effect of a zoom is none, -1, and so is an emptied no-match block, the next block.
    {CMD_DRAWZOOM, 1276, 1276, kNothingTyped},
    {CMD_DRAWZOOM, 1280, 1280, kNothingTyped},
    {CMD_BLOCK, 1537, 1537, kNothingTyped},
    // An emptied speed of a DLT transition is the DLT's own, -1.
    {CMD_DRAW, 13271, 13271, kNothingTyped},
    // An emptied transparent colour of a panel is none, -2.
    {CMD_PREPARESELECTITEM, 11271, 11271, kNothingTyped},
    // A camera's emptied end layer is its start layer.
    {CMD_PREPARECAMERA, 1413, 1413, kNothingTyped},
    // A layer scene's emptied fade keeps the event screen opaque, 16.
    {CMD_FACEUP, 1293, 1293, kNothingTyped},
    // An emptied time of an entrance is its standard time: 300 ms for a move and fade, 標準 for a fade.
    {CMD_C_ENTER, 1272, 1272, kNothingTyped},
    // An emptied correction is none, -12345, which opens as a number beside a correction given.
    {CMD_C_ENTER, 1276, 1277, kNothingTyped},
    {CMD_ENTERCHARACTERS, 1274, 1275, kNothingTyped},
    {CMD_ENTERCHARACTERS, 1280, 1281, kNothingTyped},
    {CMD_ENTERCHARACTERS, 1286, 1287, kNothingTyped},
    {CMD_ENTERCHARACTERS, 1292, 1293, kNothingTyped},
    {CMD_ENTERCHARACTERS, 1298, 1299, kNothingTyped},
    {CMD_ENTERCHARACTERS, 1306, 1307, kNothingTyped},
    // An emptied sequence is the patterns in order: A...., B.... and on for a key-wait mark, A for a flip-book.
    {CMD_SETHITWAITMARK, 1272, 1272, kNothingTyped},
    {CMD_CTRLPARAx2, 1272, 1272, kNothingTyped},
    // A runtime command given no parameters takes its own.
    {CMD_Stagora, 1270, 1270, kNothingTyped},
    // An id below 256, or none, is no animation file, which the line stores as -1.
    {CMD_SETLOADMASK, 1270, 1285, kNoAnimationTyped},
    {CMD_SETLOADMASK, 1270, 1285, kNothingTyped},
    // The layer of the filter list is that of the next row inserted, not part of the line.
    {CMD_LAYERFILTER, 1478, 1478, nullptr},
    // Times shown in minutes reopen in minutes: 1 as 0'0'1, and nothing, which is 0, as 0'0'0.
    {CMD_TKCHECK, 1270, 1271, kNumberTyped},
    {CMD_TKCHECK, 1270, 1271, kNothingTyped},
    // The filter list is read as its count and as many entries as follow it, and written so again.
    {CMD_COPYLAYER, 1273, 1273, nullptr},
    // The sample's second firework is deleted, which stores no definition, whatever its field holds.
    {CMD_CTRLFIREWORKS, 1290, 1290, nullptr},
    // The mark-up tools' reading, size, weight and link only shape what their buttons put into the text.
    {CMD_MESSAGE, 1151, 1151, nullptr},
    {CMD_MESSAGE, 1282, 1284, nullptr},
    {CMD_MESSAGE, 1314, 1314, nullptr},
    // So do their edging and their kind of link, which opens as a jump.
    {CMD_MESSAGE, 1086, 1086, nullptr},
    {CMD_MESSAGE, 1585, 1607, nullptr},
    // An animation plays at its own size, written as a width and a height of -1, and a speed of 0 or none is its own
    // speed, written as -1 too.
    {CMD_ENTERANIMATION, 1190, 1190, nullptr},
    {CMD_ENTERANIMATION, 1229, 1229, nullptr},
    {CMD_ENTERANIMATION, 1276, 1276, "0"},
    {CMD_ENTERANIMATION, 1276, 1276, kNothingTyped},
    {CMD_VIEWANIMATION, 1190, 1190, nullptr},
    {CMD_VIEWANIMATION, 1229, 1229, nullptr},
    {CMD_VIEWANIMATION, 1276, 1276, "0"},
    {CMD_VIEWANIMATION, 1276, 1276, kNothingTyped},
    // So does an animation set up to be played step by step.
    {CMD_INITANIMATION, 1190, 1190, nullptr},
    {CMD_INITANIMATION, 1229, 1229, nullptr},
    // The layers of the lights are a range, which is written from its smaller end.
    {CMD_PREPAREFIREFLY, 1478, 1479, nullptr},
    // A sequence of -1 is no sequence, which opens empty and is written as -1 again.
    {CMD_PREPAREFIREFLY, 1277, 1277, "-1"},
    // A source area's width or height below 1 is the game screen's, which the line writes as its size. Keeping the
    // view's aspect makes a height below 1 of a width of 1, or of one that is no number, and so the other way.
    {CMD_EXITFACEUP, 1740, 1740, nullptr},
    {CMD_EXITFACEUP, 1698, 1698, nullptr},
    // A background or foreground without a picture opens without its place, which its empty fields store again as
    // 0, 0.
    {CMD_DEFCTRL2, 1748, 1749, "0"},
    {CMD_DEFCTRL2, 1760, 1761, "0"},
    {CMD_DEFCTRL2, 1748, 1749, kNothingTyped},
    {CMD_DEFCTRL2, 1760, 1761, kNothingTyped},
    // A row's parameter of "*" is no parameter, which opens empty and is stored as "*" again.
    {CMD_DEFCTRL2, 1559, 1565, "*"},
    // The margins of a message area are not part of its line: they only steer what 反映 puts into the text area, and
    // open as half the room that the frame leaves around it.
    {CMD_DEFMESSAGEAREA, 1164, 1165, nullptr},
    // Rows in use close up: a row ticked alone opens as the first.
    {CMD_BLOCK, 1080, 1082, kNothingTyped},
    {CMD_CREATEDB, 1078, 1081, kNothingTyped},
    {CMD_CREATEDBINT, 1078, 1081, kNothingTyped},
    // Choices given as text become select items in the items' layout once the box of select items is ticked.
    {CMD_QUESTION, 1032, 1040, kNothingTyped},
    // The end request writes no rows, nor their definitions.
    {CMD_CTRLFIREWORKS, 1289, 1289, kNothingTyped},
    // Preparing the clip without a source area writes the screen as the source, and a line with a source width opens
    // with the source box ticked.
    {CMD_DRAW, 1042, 1042, kNothingTyped},
    // The page shown at OK is the kind of item stored: a panel keeps nothing of the pages of a check box, a slider or
    // a level panel (their items from 12000 on), which open empty again.
    {CMD_PREPARESELECTITEM, 12000, 17999, nullptr},
};

/// Whether the item, with the value typed, is among those of the table.
bool isAmong(std::span<const ReopenedOtherwise> table, CommandType command, int id, const std::string& value,
             bool boxUntyped = false) {
    return std::ranges::any_of(table, [&](const ReopenedOtherwise& sanctioned) {
        return sanctioned.command == command && sanctioned.first <= id && id <= sanctioned.last &&
               isAmong(sanctioned.value, value, boxUntyped);
    });
}

/// Lines that a second OK may store otherwise, with the value typed, since they store what their dialog does not show.
const struct RewrittenLine {
    CommandType command;
    const char* value;
} kRewrittenByASecondOk[] = {
    // A control of a kind without properties stores the places of its unused background and foreground as typed, and
    // opens them only with a file: the second OK stores them as 0, 0.
    {CMD_DEFCTRL, kNothingTyped},
};

/// Whether the line, with the value typed, is among those of the table.
bool isAmong(std::span<const RewrittenLine> table, CommandType command, const std::string& value) {
    return std::ranges::any_of(table, [&](const RewrittenLine& sanctioned) {
        return sanctioned.command == command && isAmong(sanctioned.value, value, false);
    });
}

/// Whether the box, ticked or not when the line was stored, may open otherwise.
bool reopensOtherwise(CommandType command, int box, bool ticked, const std::string& value, bool boxUntyped) {
    return (ticked && isAmong(kUntickedByItsLine, command, box, value, boxUntyped)) ||
           isAmong(kChangedByItsLine, command, box, value);
}

/// Whether the control, or a node around it, is enabled only while the box is ticked.
bool enabledByBox(const Control& control, int box) {
    for (const Control* node = &control; node; node = node->parent) {
        if (std::ranges::count(node->spec.enablers, std::pair{box, true}) > 0)
            return true;
    }
    return false;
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

/// A dialog's fields are walked by several tests, each taking every kFieldShares-th field from its first, so that the
/// walk of a dialog with many fields is shared between the entries that run side by side.
constexpr std::size_t kFieldShares = 4;

/// A dialog of the table, and the first of the fields that a test walks.
struct WalkedShare {
    CommandDialogRow row;
    std::size_t first;
};

std::vector<WalkedShare> walkedShares() {
    std::vector<WalkedShare> shares;
    for (const CommandDialogRow& row : walkedRows()) {
        for (std::size_t first = 0; first < kFieldShares; ++first)
            shares.push_back({row, first});
    }
    return shares;
}

/// A test is named by its command, and by the form too where the command has a dialog for each of several, then by
/// its share of the fields: `CMD_ACTION_1`.
std::string shareName(const testing::TestParamInfo<WalkedShare>& info) {
    const CommandDialogRow& row = info.param.row;
    const auto sameType = [&](const CommandDialogRow& other) { return other.type == row.type; };
    std::string name = commandName(row.type);
    if (std::ranges::count_if(commandDialogs(), sameType) > 1)
        name += std::string("_") + formName(row.form);
    return name + "_" + std::to_string(info.param.first + 1);
}

/// What the author sees of the dialog: the texts of the fields and the states of the boxes that can be reached.
struct Shown {
    std::map<int, std::string> texts;
    std::map<int, bool> boxes;  ///< check boxes and radio buttons

    auto operator<=>(const Shown&) const = default;
};

Shown shownIn(DrivenDialog& dialog) {
    Shown shown;
    for (const int id : freeTextFields(dialog))
        shown.texts[id] = dialog.text(id).c_str();
    const auto isBox = [](const Control& control) {
        return control.spec.kind == Layout::Kind::CheckBox || control.spec.kind == Layout::Kind::Radio;
    };
    for (const int id : usableControls(dialog, isBox))
        shown.boxes[id] = dialog.isChecked(id);
    return shown;
}

/// The whole number that the text is, without blanks or anything after it.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// The 32 bits that a field shows in hexadecimal, "0x0000001f".
std::optional<std::uint32_t> hexadecimalBits(std::string_view text) {
    constexpr std::string_view kPrefix = "0x";
    if (!text.starts_with(kPrefix))
        return std::nullopt;
    text.remove_prefix(kPrefix.size());
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return bits;
}

/// Whether the field, which showed `before` when OK was pressed, shows the same value on reopening. A number may come
/// back written otherwise, as the 32 bits of a key in hexadecimal, and in a list of named entries as the entry that it
/// numbers: "3" as "003:名前". A field that was emptied reads as 0, so it opens empty again or as 0 written in the
/// field's own way: "000000" for a colour, "0x00000000", a list's entry 0; the table above names the fields whose line
/// takes another value for nothing typed. A value not given may open as what the field shows for none: a position's
/// name for it, or nothing where an empty field is none (a second OK shows whether it is).
bool showsTheSame(std::string_view before, std::string_view after, bool isList) {
    if (before.empty())
        return after.empty() || showsTheSame("0", after, isList);
    if (before == after || (before == kNotGiven && (after == kNoPosition || after.empty())))
        return true;
    const std::optional<std::int64_t> typed = wholeNumber(before);
    if (!typed)
        return false;
    if (wholeNumber(after) == typed)
        return true;
    const bool fitsBits =
        *typed >= std::numeric_limits<std::int32_t>::min() && *typed <= std::numeric_limits<std::uint32_t>::max();
    if (fitsBits && hexadecimalBits(after) == static_cast<std::uint32_t>(*typed))
        return true;
    const std::size_t digits = std::min(after.find_first_not_of("-0123456789"), after.size());
    return isList && digits > 0 && digits < after.size() && wholeNumber(after.substr(0, digits)) == typed;
}

/// The least values that a refusal names: "「幅」には、1 以上を指定して下さい。".
std::set<std::int64_t> leastsNamed(std::string_view refusal) {
    static constexpr std::string_view kAtLeast = " 以上";
    std::set<std::int64_t> leasts;
    for (std::size_t at = refusal.find(kAtLeast); at != refusal.npos; at = refusal.find(kAtLeast, at + 1)) {
        std::size_t start = at;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(refusal[start - 1])))
            --start;
        if (start > 0 && refusal[start - 1] == '-')
            --start;
        if (const auto least = wholeNumber(refusal.substr(start, at - start)))
            leasts.insert(*least);
    }
    return leasts;
}

/// The neighbours of each least value, and the value itself, but those that the walk types anyway.
std::vector<HostileValue> neighboursOf(const std::set<std::int64_t>& leasts) {
    std::set<std::string> values;
    for (const std::int64_t least : leasts) {
        for (const std::int64_t neighbour : {least - 1, least, least + 1})
            values.insert(std::to_string(neighbour));
    }
    std::erase_if(values, [](const std::string& value) {
        return std::ranges::any_of(kHostileValues, [&](const HostileValue& typed) { return typed.text == value; });
    });
    std::vector<HostileValue> neighbours;
    for (const std::string& value : values)
        neighbours.push_back(plainValue(value));
    return neighbours;
}

/// The values typed into one field: the hostile ones, then the least values that the field's refusals named, with
/// their neighbours.
class FieldValues {
public:
    /// Whether a value is left to type.
    bool more() {
        if (next_ == values_.size() && !neighboursAdded_) {
            std::ranges::copy(neighboursOf(leasts), std::back_inserter(values_));
            neighboursAdded_ = true;
        }
        return next_ < values_.size();
    }

    HostileValue take() { return values_.at(next_++); }

    std::set<std::int64_t> leasts;

private:
    std::vector<HostileValue> values_{std::begin(kHostileValues), std::end(kHostileValues)};
    std::size_t next_ = 0;
    bool neighboursAdded_ = false;
};

class DialogWalk : public testing::TestWithParam<WalkedShare> {
protected:
    static constexpr int kRow = kFirstSampleRow;

    DialogWalk() {
        defineWhatSampleLinesUse(editor.project().paths());
        // A question's own text can be changed only while the project shows one.
        editor.project().settings().set(ProjectSettings::ShowQuestionText, true);
        // The sample question's register has a description, so that its field is empty only where the walk empties
        // it: a register without one is described by the first choice, whatever was typed.
        constexpr int kQuestionRegister = 1200;
        editor.project().definitions().registers.setRegisterName(RegisterKind::Ordinary, kQuestionRegister, "答え");
    }

    /// The row's sample line.
    Line sample() const {
        const LineList samples = sampleLines();
        const auto found = std::ranges::find_if(samples, [&](const Line& line) {
            return line.type == GetParam().row.type && editableForm(line) == GetParam().row.form;
        });
        EXPECT_NE(found, samples.end()) << "no sample line";
        return found != samples.end() ? *found : Line();
    }

    /// Opens the row's dialog on the line, in the scene of the samples.
    std::optional<Line> edit(const Line& line, const DialogScript& script) {
        view.document().load(sampleScene({&line, 1}));
        return driveCommandDialog(GetParam().row.run, CommandEditParam::forRow(view, kRow), script);
    }

    /// What an OK came to: the dialog stored the line, showing what it showed then, or it refused with the focus on an
    /// item.
    struct Answer {
        std::optional<Shown> shown;
        std::string refusal;
        int focused = kNoItem;
    };

    /// Presses OK. A refusal must say why, in the hint strip or in a box.
    Answer pressOk(DrivenDialog& dialog) {
        Shown shown = shownIn(dialog);
        const std::size_t boxesBefore = boxes.shown.size();
        // An empty strip shows whether this OK has said anything.
        if (dialog.item(kHintItem))
            dialog.setText(kHintItem, "");
        dialog.ok();
        if (!dialog.isOpen())
            return {std::move(shown)};
        const LayoutDialog& laidOut = *LayoutDialog::from(dialog.hwnd);
        Answer refused{std::nullopt, dialog.item(kHintItem) ? dialog.multilineText(kHintItem).c_str() : "",
                       laidOut.controls().idOf(GetFocus())};
        EXPECT_TRUE(!refused.refusal.empty() || boxes.shown.size() > boxesBefore)
            << "silent refusal, the focus on " << laidOut.itemCaption(refused.focused).c_str() << " ("
            << refused.focused << ")";
        return refused;
    }

    /// What a walk of the dialog came to: what it showed at the OK that stored the line, the name of the value typed,
    /// and the field that held it then.
    struct Outcome {
        std::optional<Shown> shown;
        std::string value = kNothingTyped;
        std::optional<int> field;
    };

    /// Presses OK on the dialog as it stands, which must take it.
    Outcome takeAsItIs(DrivenDialog& dialog, bool boxesTicked) {
        Answer answer = pressOk(dialog);
        // A ticked option may be refused with its reason, whatever the fields hold.
        if (!answer.shown && !boxesTicked)
            ADD_FAILURE() << "the dialog refuses its sample: " << answer.refusal;
        return {std::move(answer.shown)};
    }

    /// Types the values in turn into the field, each followed by OK, until the dialog stores one. A value refused gives
    /// the field its old text back, as an author puts right what was refused, and the next value is typed into the same
    /// dialog; the least values that the field's refusals name join the values. Once no value is left, or the field
    /// cannot take its old text back, an OK must take the dialog as it stands.
    Outcome typeInTurn(DrivenDialog& dialog, int field, FieldValues& values, bool boxesTicked,
                       const std::string& trace) {
        // What was typed before, or ticked, may have disabled or hidden the field.
        const auto typable = [&] {
            LayoutDialog::from(dialog.hwnd)->revealItem(field);
            return dialog.isShown(field) && dialog.isItemEnabled(field);
        };
        for (bool opened = true; values.more(); opened = false) {
            if (!typable()) {
                // A field that the dialog opens without is typed into by no value.
                if (opened)
                    values.take();
                break;
            }
            const HostileValue value = values.take();
            SCOPED_TRACE(trace + "typing " + value.name + " into " + std::to_string(field));
            const FCString old = dialog.text(field);
            dialog.type(field, value.text);
            tickAgain(dialog);
            Answer answer = pressOk(dialog);
            if (answer.shown) {
                // A value that the dialog changed as it was stored went into no box's field.
                const auto typed = answer.shown->texts.find(field);
                const bool kept = typed != answer.shown->texts.end() && typed->second == value.text;
                return {std::move(answer.shown), value.name, kept ? std::optional(field) : std::nullopt};
            }
            if (answer.focused == field)
                values.leasts.merge(leastsNamed(answer.refusal));
            if (!typable())
                break;
            dialog.type(field, old);
        }
        SCOPED_TRACE(trace + "OK with the old text of " + std::to_string(field));
        return takeAsItIs(dialog, boxesTicked);
    }

    /// The line, saved and read, opens showing what the dialog showed when it was stored, but the boxes that its line
    /// rightly stores unticked, and an OK stores it as it was.
    void expectTakenBack(const Line& stored, const Shown& shown, const std::string& value, std::optional<int> field) {
        const Line read = savedAndRead(stored);
        EXPECT_TRUE(storedForm(read) == storedForm(stored))
            << "the staging file changes the line: stored " << shownForm(stored) << ", read " << shownForm(read);
        const auto again = edit(read, [&](DrivenDialog& d) {
            const LayoutDialog& laidOut = *LayoutDialog::from(d.hwnd);
            // Whether the value went into a field of the box.
            const auto typedFor = [&](int box) {
                const Control* typed = field ? laidOut.controls().find(*field) : nullptr;
                return typed && enabledByBox(*typed, box);
            };
            for (const auto& [id, ticked] : shown.boxes) {
                if (d.isChecked(id) == ticked ||
                    reopensOtherwise(GetParam().row.type, id, ticked, value, !typedFor(id)))
                    continue;
                // A box is named by its own caption; one without names the field that it stands before.
                const FCString caption = d.text(id);
                ADD_FAILURE() << "box reopens " << (ticked ? "unticked: " : "ticked: ")
                              << (caption.empty() ? laidOut.itemCaption(id) : caption).c_str() << " (" << id << ") in "
                              << shownForm(stored);
            }
            const Shown reopened = shownIn(d);
            for (const auto& [id, text] : shown.texts) {
                const auto now = reopened.texts.find(id);
                // A field that showed nothing at OK, beside the one typed into, gave nothing as an emptied one does.
                const std::string given = text.empty() ? kEmptied : value;
                if (now == reopened.texts.end() || isAmong(kChangedByItsLine, GetParam().row.type, id, given))
                    continue;
                const bool isList = laidOut.controls().find(id)->spec.kind == Layout::Kind::Combo;
                // A picture's field shows the file in the game folder that the name typed in it stands for.
                const bool showsItsFile = now->second == editor.project().paths().toGamePath(text.c_str()).c_str();
                EXPECT_TRUE(showsItsFile || showsTheSame(text, now->second, isList))
                    << "field reopens changed: " << laidOut.itemCaption(id).c_str() << " (" << id << ") showed \""
                    << shownText(text) << "\", shows \"" << shownText(now->second) << "\" in " << shownForm(stored);
            }
            d.ok();
            EXPECT_FALSE(d.isOpen()) << "refused on reopening: " << d.multilineText(kHintItem).c_str();
            // A plain OK keeps a line that the dialog refuses as it stands, as it keeps one of an earlier build; a
            // line that the dialog has just stored must not need that.
            if (const std::optional<Refusal> gaveWay = refusalThatGaveWay(laidOut)) {
                ADD_FAILURE() << "refused on reopening but for a plain OK, which keeps the line as stored: "
                              << laidOut.itemCaption(gaveWay->item).c_str() << " (" << gaveWay->item << ") in "
                              << shownForm(stored);
            }
        });
        if (again && !isAmong(kRewrittenByASecondOk, GetParam().row.type, value)) {
            EXPECT_TRUE(storedForm(*again) == storedForm(read))
                << "a second OK changes the line: the first stored " << shownForm(read) << ", the second "
                << shownForm(*again);
        }
    }

    /// Walks the dialog with each hostile value typed, alone, into each field of the test's share that the sample
    /// enables, then with the least values that the field's refusals named and their neighbours. With every box ticked,
    /// it is walked first with nothing typed, then so into each field that only ticking enabled, if there are any. The
    /// values that the dialog refuses are typed one after another into the dialog that stays open; it is opened anew
    /// only after a value was stored.
    void walk(bool boxesTicked) {
        // The table's own tests check the layouts.
        const RepeatedDialogs repeated;
        const Line line = sample();
        std::set<std::pair<std::string, Shown>> confirmed;
        std::vector<int> fields;
        // The fields to walk: with every box ticked, those that only ticking enabled.
        const auto learnFields = [&](DrivenDialog& d) {
            const std::vector<int> before = freeTextFields(d);
            if (boxesTicked)
                tickEverything(d);
            fields = freeTextFields(d);
            if (boxesTicked)
                std::erase_if(fields, [&](int id) { return std::ranges::count(before, id) > 0; });
        };
        // A line is opened again once for each form and each look of the dialog that stored it.
        const auto confirm = [&](const std::optional<Line>& stored, const Outcome& outcome, const std::string& trace) {
            if (stored && outcome.shown && confirmed.emplace(storedForm(*stored), *outcome.shown).second) {
                SCOPED_TRACE(trace + "reopening after " + outcome.value +
                             (outcome.field ? " typed into " + std::to_string(*outcome.field) : std::string()));
                expectTakenBack(*stored, *outcome.shown, outcome.value, outcome.field);
            }
        };
        const std::string trace = boxesTicked ? "every box ticked, " : "";
        // The first share walks the dialog with nothing typed; the others only learn its fields, which the script
        // leaves open, and so cancelled.
        if (GetParam().first == 0) {
            SCOPED_TRACE(trace + "typing nothing");
            Outcome outcome;
            const auto stored = edit(line, [&](DrivenDialog& d) {
                learnFields(d);
                outcome = takeAsItIs(d, boxesTicked);
            });
            confirm(stored, outcome, trace);
        } else {
            edit(line, learnFields);
        }
        const std::vector<int> walked = fields;
        for (std::size_t index = GetParam().first; index < walked.size(); index += kFieldShares) {
            FieldValues values;
            while (values.more()) {
                Outcome outcome;
                const auto stored = edit(line, [&](DrivenDialog& d) {
                    if (boxesTicked)
                        tickEverything(d);
                    outcome = typeInTurn(d, walked[index], values, boxesTicked, trace);
                });
                confirm(stored, outcome, trace + "walking " + std::to_string(walked[index]) + ", ");
            }
        }
    }

    /// Walks the dialog with each box of the test's share that the sample leaves clear clicked alone, a check box
    /// ticked or a radio button chosen, and nothing typed.
    void walkBoxesAlone() {
        const RepeatedDialogs repeated;
        const Line line = sample();
        std::vector<int> clear;
        edit(line, [&](DrivenDialog& d) { clear = clearBoxes(d); });
        for (std::size_t index = GetParam().first; index < clear.size(); index += kFieldShares) {
            SCOPED_TRACE("clicking " + std::to_string(clear[index]) + " alone");
            Answer answer;
            const auto stored = edit(line, [&](DrivenDialog& d) {
                d.click(clear[index]);
                // A box may be refused with its reason while the fields that it enables are as it left them.
                answer = pressOk(d);
            });
            if (stored && answer.shown)
                expectTakenBack(*stored, *answer.shown, kNothingTyped, std::nullopt);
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

TEST_P(DialogWalk, ConfirmsWhatItStoresWithEachBoxAlone) {
    walkBoxesAlone();
}

// Each share of a dialog's fields is a test of its own, so that a failure names the dialog and a filter walks one:
// `*/CMD_ACTION_?`.
INSTANTIATE_TEST_SUITE_P(Every, DialogWalk, testing::ValuesIn(walkedShares()), shareName);

}  // namespace
