/*
 * Reads the lines of both control forms into structs and writes them back, each with a summary for
 * the editor. `DefineControl` goes both ways through one field list, while the other structs spell
 * out reading and writing separately, so a change of field order must be made in both. An unused
 * file is "-1" in a line; `DefineControl2` holds it as an empty text for its header and popup, but
 * its rows keep "-1". Writing leaves the object unchanged, as values that do not count are
 * replaced only on the way out.
 */
#include "editor/model/commands/sysscreen/controls.h"

#include <algorithm>

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr char kClosedAction[] = "-2";
constexpr int kNoPopup = -2;
constexpr int kShownPopup = -1;

/// "-1" for a header file that is not used; the dialog shows it empty.
FCString headerFile(TextView stored) {
    return stored == kUnusedFile ? FCString() : FCString(stored);
}

FCString storedHeaderFile(const FCString& file) {
    return file.empty() ? FCString(kUnusedFile) : file;
}

// Serves reading only; `write` passes the file through `storedHeaderFile` instead. The place is
// read along with the file and kept even when the file is unused.
struct HeaderFileForm {
    PlacedFile& placed;

    void readFrom(FieldReader& in) const {
        in(placed);
        placed.file = headerFile(placed.file);
    }
};

}  // namespace

// The table is indexed by `kind` without a check, so it needs one entry per `Kind`, in the order
// of the enum. The same holds for `summaryOf`.
int DefineControl::itemCount(Kind kind) {
    static constexpr int kCounts[] = {0, 3, 5, 6, 4, 6, 7, 4};
    return kCounts[static_cast<int>(kind)];
}

const char* DefineControl::summaryOf(Kind kind) {
    static constexpr const char* kSummaries[] = {"HELP の設定",   "ABORT の設定", "SAVE の設定", "LOAD の設定",
                                                 "CONFIG の設定", "AUTO の設定",  "SKIP の設定", "LOG の設定"};
    return kSummaries[static_cast<int>(kind)];
}

void DefineControl::fields(auto& io, auto& self, int version) {
    io(field::fixed("0"), field::choice(self.kind, Kind::Log), self.base, self.selectItem, self.background,
       self.animation, self.foreground);
    // Version 0 has six items. Reading such a line leaves the seventh at its default "-1"; of all
    // kinds only `Skip` uses it.
    const int items = version >= 1 ? kItems : kItems - 1;
    for (int i = 0; i < items; ++i)
        io(self.items[i]);
}

DefineControl DefineControl::read(const UxQuilletEditData& line) {
    return readFields<DefineControl>(line.text, line.version());
}

void DefineControl::write(UxQuilletEditData& line) const {
    DefineControl written = *this;
    // Help has no property panel, so its three panel files go out as "-1", whatever the object
    // still holds. The places of background and foreground are not reset.
    if (kind == Kind::Help) {
        written.background.file = written.animation = written.foreground.file = kUnusedFile;
    }
    // Items beyond those of the kind are blanked. For `Abort`, with three, items 0 to 2 are kept
    // and 3 to 6 become "-1".
    for (int i = itemCount(kind); i < kItems; ++i)
        written.items[i] = {kUnusedFile, {}};
    line.set(kType, kParam, writeFields(written, kVersion), summaryOf(kind), 0, kVersion);
}

ControlSounds ControlSounds::read(const UxQuilletEditData& line) {
    const Fields stored(line.text);
    ControlSounds sounds;
    // Field 0 holds the line's parameter, so row 0 is field 1 and row 7 is field 8.
    for (int row = 0; row < kRows; ++row)
        sounds.sounds[row] = stored.toInt(row + 1, kOff);
    return sounds;
}

void ControlSounds::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(kParam, sounds);
    FCString summary = "効果音設定：";
    for (const int sound : sounds)
        summary += sound < 0 ? FCString("/*") : concatenate("/", sound);
    line.set(kType, kParam, out.text(), summary, 0, 0);
}

ControlNotices ControlNotices::read(const UxQuilletEditData& line) {
    ControlNotices notices;
    FieldReader in(line.text);
    in(field::fixed(""));
    for (PlacedFile& notice : notices.notices) {
        // Reset first, so that a line that ends early leaves its remaining rows unused. This
        // includes row 0, which is empty rather than "-1" in a new object.
        notice = {kUnusedFile, {}};
        if (!in.atEnd())
            in(notice);
    }
    return notices;
}

void ControlNotices::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(kParam);
    for (int row = 0; row < kRows; ++row) {
        const PlacedFile& notice = notices[row];
        // An empty file and "-1" both count as unused. For a used row after the first, the place
        // is replaced by the default, as only row 0 has one.
        if (notice.file.empty() || notice.file == kUnusedFile)
            out(PlacedFile{kUnusedFile, {}});
        else
            out(notice.file, row == 0 ? notice.at : StoredPoint{});
    }
    line.set(kType, kParam, out.text(), "通知ダイアログ設定", 0, 0);
}

bool ControlAction::isCall() const {
    return !shown.empty() && (shown[0] == 'C' || shown[0] == 'c');
}

// The four numbers are kept as texts, so they come back as typed. `setParameters` takes the same
// five fields apart again, in this order.
FCString ControlAction::parametersText() const {
    return joinFields(",", numbers[0], numbers[1], numbers[2], numbers[3], text);
}

void ControlAction::setParameters(TextView parameters) {
    const Fields fields(FCString(parameters), ",", static_cast<int>(numbers.size()) + 1);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = fields[static_cast<int>(i)];
    text = fields[static_cast<int>(numbers.size())];
}

// Only the first letter decides, as in `isCall`. "CALL.5" becomes "1000005.CALL" and "JUMP.5"
// becomes "2000005.JUMP"; without a dot the block is 0. Any other text already begins with its
// action number and is stored as shown.
FCString ControlAction::storedForm() const {
    const char first = shown.empty() ? '\0' : shown[0];
    const std::size_t dot = sjis::findChar(shown, '.');
    const int block = dot == sjis::npos ? 0 : parseInt(shown.view().substr(dot + 1));
    if (first == 'C' || first == 'c')
        return concatenate(block + kCallBase, ".CALL");
    if (first == 'J' || first == 'j')
        return concatenate(block + kJumpBase, ".JUMP");
    return shown;
}

FCString ControlAction::shownForm(TextView stored) {
    const int number = parseInt(stored);
    // Jumps must be tested first, because their numbers also lie above `kCallBase`. Calls take
    // 1000000 to 1999999, so "1000005.CALL" is shown as "CALL.5".
    if (number >= kJumpBase)
        return concatenate("JUMP.", number - kJumpBase);
    if (number >= kCallBase)
        return concatenate("CALL.", number - kCallBase);
    return stored;
}

int DefineControl2::usedRows() const {
    return static_cast<int>(std::ranges::count_if(rows, &Row::isUsed));
}

DefineControl2 DefineControl2::read(const UxQuilletEditData& line) {
    const int version = std::min(line.version(), kVersion);
    DefineControl2 control;
    FieldReader in(line.text);
    in(control.target, control.menuId, control.layerId, HeaderFileForm{control.base},
       HeaderFileForm{control.selectItem}, control.kind, control.leftSound, control.rightSound);
    // The left action comes first, then the right. The numbers exist from version 2, the text and
    // the closing "-2" from version 5; older lines leave the defaults "0" and "*".
    for (ControlAction* action : {&control.left, &control.right}) {
        action->shown = ControlAction::shownForm(in.next());
        if (version >= 2)
            in(action->numbers);
        if (version >= 5)
            in(action->text, field::fixed(kClosedAction));
    }
    if (version >= 3) {
        int popup = kNoPopup;
        in(popup, control.popupPosition, control.popupPicture);
        // Any value but -2 means that there is a popup. Lines before version 3 have no popup
        // fields and keep it off.
        control.hasPopup = popup != kNoPopup;
        control.popupPicture = headerFile(control.popupPicture);
    }
    if (version >= 4)
        in(control.dynamicValue);
    in(control.propertyLayer, HeaderFileForm{control.background}, HeaderFileForm{control.foreground}, control.animation,
       control.propertyKeys);
    control.animation = headerFile(control.animation);
    // Version 0 has no option word. Its controls 1 to 4 get `SwapsClicks` here, and the others
    // keep 0.
    if (version >= 1)
        in(field::unsignedWord(control.options));
    else if (control.target >= 1 && control.target <= 4)
        control.options = SwapsClicks;
    for (Row& row : control.rows)
        in(row.mid, row.picture, row.position, row.action, row.kind, row.parameter);
    return control;
}

void DefineControl2::write(UxQuilletEditData& line) const {
    unsigned written = options;
    // `DeclaredKind` says nothing without at least one bit of `DeclaredKinds`, so it is dropped
    // then: 0x5 is written as 0x1.
    if ((written & DeclaredKind) && !(written & DeclaredKinds))
        written &= ~DeclaredKind;
    FieldWriter out;
    out(target, menuId, layerId, storedHeaderFile(base.file), base.at, storedHeaderFile(selectItem.file), selectItem.at,
        kind, leftSound, rightSound);
    for (const ControlAction* action : {&left, &right})
        out(action->storedForm(), action->numbers, action->text, kClosedAction);
    // All fields are written whether or not they count, since the reader goes by position. Without
    // a popup they are -2, the place -12345 twice and "-1"; the dynamic value is 0 unless
    // `Dynamic` is set.
    out(hasPopup ? kShownPopup : kNoPopup, hasPopup ? popupPosition : StoredPoint{kNoPosition, kNoPosition},
        hasPopup ? storedHeaderFile(popupPicture) : FCString(kUnusedFile), (written & Dynamic) ? dynamicValue : 0,
        propertyLayer, storedHeaderFile(background.file), background.at, storedHeaderFile(foreground.file),
        foreground.at, storedHeaderFile(animation), propertyKeys, field::unsignedWord(written));
    // Rows keep their positions, so an unused one between two used ones is written as a blank row
    // and not closed up.
    for (const Row& row : rows) {
        if (row.isUsed())
            out(row.mid, row.picture, row.position, row.action, row.kind,
                row.parameter.empty() ? FCString("*") : row.parameter);
        else
            out(kNoRow, kUnusedFile, StoredPoint{}, -1, -1, "*");
    }
    const FCString summary =
        concatenate("ID:", target, ", ActL:", left.shown, ", ActR:", right.shown, ", PROP:", usedRows());
    line.set(kType, -1, out.text(), summary, 0, kVersion);
}
