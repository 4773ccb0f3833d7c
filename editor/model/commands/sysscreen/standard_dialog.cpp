/*
 * Reads and writes the lines that define a dialog and that show one, and knows the names and
 * button counts of the standard dialogs. A definition is read field by field into the struct and
 * written in the same order, with the button count and the cursor's target packed into one number.
 * Each write also builds the summary that is stored beside the text.
 */
#include "editor/model/commands/sysscreen/standard_dialog.h"

#include <algorithm>

#include "editor/model/commands/field_io.h"

namespace {

struct StandardDialog {
    const char* name;
    int buttons;
};

// The index is the dialog's id, so the order must stay. An id outside the table counts as the
// author's own.
constexpr StandardDialog kStandardDialogs[] = {
    {"ゲーム終了確認", 2},  {"タイトルへ戻る確認", 2}, {"クイックロード確認", 2}, {"セーブ上書き確認", 2},
    {"WEBアクセス確認", 2}, {"画面モード変更確認", 2}, {"サウンドテスト解説", 1},
};

constexpr unsigned kCountBits = 0xFF;
constexpr int kTargetShift = 16;

/// The button count with the cursor's target above it, which counts from 1.
struct CountAndTarget {
    // Refers to the dialog being filled, so that one stored field can set two members in the
    // middle of the field list.
    DefineDialog& dialog;

    void readFrom(FieldReader& in) const {
        const unsigned word = parseUInt(in.next());
        // Two buttons with target 1 are stored as 2 + (2 << 16) = 131074, which gives back 2 and 2
        // - 1 = 1. A word without the upper part gives -1, which is kNoTarget.
        dialog.buttonCount = static_cast<int>(word & kCountBits);
        dialog.cursorTarget = static_cast<int>(word >> kTargetShift & kCountBits) - 1;
    }
};

}  // namespace

const char* DefineDialog::nameOf(int id) {
    return id >= 0 && id < std::ssize(kStandardDialogs) ? kStandardDialogs[id].name : "ユーザー定義";
}

int DefineDialog::standardButtonCount(int id) {
    return id >= 0 && id < std::ssize(kStandardDialogs) ? kStandardDialogs[id].buttons : 0;
}

int DefineDialog::usedButtons() const {
    return std::clamp(buttonCount, 0, kButtons);
}

DefineDialog DefineDialog::read(const UxQuilletEditData& line) {
    DefineDialog dialog;
    FieldReader in(line.text);
    in(dialog.id, CountAndTarget{dialog}, dialog.openSound, dialog.closeSound, dialog.windowLayer, dialog.position,
       dialog.background, dialog.buttonLayer, dialog.buttonArea, dialog.buttonLayerPicture);
    // The number before each button is not kept: its place in the array determines it, and write()
    // produces 10, 11 and 12 anew.
    for (Button& button : dialog.buttons)
        in(field::fixed(""), button.position, button.picture);
    return dialog;
}

void DefineDialog::write(UxQuilletEditData& line) const {
    const int target = std::clamp(cursorTarget, kNoTarget, kButtons - 1);
    FieldWriter out;
    out(id, buttonCount + ((target + 1) << kTargetShift), openSound, closeSound, windowLayer, position,
        background.empty() ? FCString(kNoFile) : background, buttonLayer, buttonArea,
        buttonLayerPicture.empty() ? FCString(kNoFile) : buttonLayerPicture);
    for (int i = 0; i < kButtons; ++i) {
        // Buttons beyond the used count are written with default values, so the line has three
        // button entries whatever the count is.
        const Button unused;
        const Button& button = i < usedButtons() ? buttons[i] : unused;
        out(kFirstButtonNumber + i, button.position, button.picture);
    }
    const FCString summary = concatenate(nameOf(id), ", DLGID:", id,
                                         target == kNoTarget ? FCString(" AUTO:--") : concatenate(" AUTO:", target),
                                         ", LID:", windowLayer, ", BG:", background);
    line.set(kType, -1, out.text(), summary, 0, 0);
}

void UserDialog::fields(auto& io, auto& self) {
    io(self.id, self.resultRegister, self.position, self.ignoresCancel, self.timeout, self.fadeObject);
}

UserDialog UserDialog::read(const UxQuilletEditData& line) {
    UserDialog dialog = readFields<UserDialog>(line.text);
    // Field 4 comes after the id, the register and the two coordinates. Its lowest bit decides, so
    // 3 sets the flag and 2 clears it, whatever readFields made of the number.
    dialog.ignoresCancel = Fields(line.text).toInt(4) % 2 != 0;
    return dialog;
}

void UserDialog::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("ID:", id);
    if (resultRegister >= 0)
        summary += concatenate(",R", resultRegister);
    if (ignoresCancel)
        summary += ",NOCANCEL";
    if (timeout != kNoTimeout)
        summary += concatenate(",TIMEOUT:", timeout, "ms");
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}
