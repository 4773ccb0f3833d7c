/*
 * Runs the parts that the editor's dialogs share: checking input on OK, wording refusals, showing
 * help, and passing messages and dropped files to registered handlers. On OK, `accept` reads the
 * fields while numberRead watches each number read; a misread field, an unstorable value or a
 * refusal of the dialog's own ends up as one Refusal, which `refuse` shows in the hint strip or in
 * a box. The flags readsForOk_ and readsNumbers_ decide whether a misread number throws at once or
 * is recorded in misread_ until the reading ends. Handlers are registered while the layout is
 * built and dropped when the window is destroyed.
 */
#include "editor/widgets/editor_dialog.h"

#include <algorithm>
#include <cstring>

#include "editor/model/project/questions.h"
#include "editor/widgets/boxes.h"
#include "lib/core/files/drop_files.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"
#include "lib/core/ui/control_tree.h"
#include "lib/core/ui/rich_text.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

/// Opens a help text that belongs in the help pane.
constexpr char kPaneMark[] = "\f";
constexpr int kHintChars = 44;

/// Thrown where `accept` reads a number that its field does not hold, so that it goes no further.
struct MisreadNumber {
    // The field's id, from which onOk makes a refusal that names the field.
    int item;
};

/// A label's text without the colon that leads to its field.
FCString withoutColon(FCString caption) {
    // The length is taken with strlen because the full-width colon is longer than one byte.
    for (const char* colon : {"：", ":"}) {
        if (caption.endsWith(colon))
            caption = caption.view().substr(0, caption.size() - std::strlen(colon));
    }
    return caption;
}

}  // namespace

FCString paneHelp(TextView text) {
    // The mark travels inside the text itself. showHelp chooses the pane by it and cuts it off,
    // and refusalText leaves marked texts out.
    return FCString(kPaneMark) + text;
}

void EditorDialog::hint(TextView text) {
    // Callers need not check for a strip: in a dialog without one this does nothing, which
    // showHelp relies on.
    if (!item(kHintItem))
        return;
    setText(kHintItem, "");
    putMarkedText(item(kHintItem), text);
}

void EditorDialog::whenActivated(std::function<void()> handler) {
    whenReceived(WM_ACTIVATE, [handler = std::move(handler)](WPARAM state, LPARAM) {
        // The low word holds the activation state, by keyboard or by mouse; the high word tells
        // only whether the window is minimized.
        if (LOWORD(state) != WA_INACTIVE)
            handler();
    });
}

void EditorDialog::whenDropped(std::function<bool(const DroppedFiles&)> handler) {
    dropHandlers_.push_back(std::move(handler));
}

void EditorDialog::whenReceived(UINT message, std::function<void(WPARAM, LPARAM)> handler) {
    listeners_.push_back({message, std::move(handler)});
}

Layout EditorDialog::hintStrip(int lines) {
    // A refusal longer than the strip gets a scroll bar, so that its end, which often says what to do, can be read.
    return richEdit(kHintItem).readOnly().chars(kHintChars).lines(lines).fixedHeight().style(WS_VSCROLL, WS_TABSTOP);
}

Layout EditorDialog::frame(Layout content) {
    return column(std::move(content), hintLines() > 0 ? hintStrip(hintLines()) : Layout(), closingRow());
}

DWORD EditorDialog::windowExStyle() const {
    // The window accepts files only if a drop handler is registered by the time this style is
    // asked for.
    return LayoutDialog::windowExStyle() | WS_EX_CONTEXTHELP | (dropHandlers_.empty() ? 0 : WS_EX_ACCEPTFILES);
}

bool EditorDialog::onOk() {
    Refusal refusal;
    // A field left over from an earlier reading would make numberRead ignore the misreads of this
    // one.
    misread_.reset();
    readsForOk_ = true;
    try {
        refusal = accept();
    } catch (const UnstorableValue& unstorable) {
        refusal = unstorable.message();
    } catch (const MisreadNumber& misread) {
        refusal = Refusal::field(misread.item);
    } catch (...) {
        // The flag must not outlive the call, or a later read of a number outside OK would throw
        // MisreadNumber with nobody to catch it.
        readsForOk_ = false;
        throw;
    }
    readsForOk_ = false;
    // No refusal goes unexplained: one that the dialog has not told of itself names its field.
    if (refusal && refusal.wrong && refusal.message.empty() && !refusal.toldByDialog)
        refusal.message = refusalText(refusal);
    if (refusal)
        refuse(refusal);
    // False also for stayOpen, which has no message and so shows nothing.
    return !refusal;
}

Refusal EditorDialog::readingNumbers(const std::function<Refusal()>& read) {
    misread_.reset();
    readsNumbers_ = true;
    Refusal refusal;
    try {
        refusal = read();
    } catch (...) {
        readsNumbers_ = false;
        throw;
    }
    readsNumbers_ = false;
    // A refusal by `read` itself goes before a misread field. Unlike the misread that onOk
    // catches, this one is marked to give way to a stored line that was not changed.
    return !refusal && misread_ ? Refusal::field(*misread_).ofWhatReadsBackOtherwise() : refusal;
}

bool EditorDialog::needsNumber(const Control& control) {
    // Starts at the control and climbs through its parents, so the setting on a group or page
    // covers the fields within.
    for (const Control* node = &control; node; node = node->parent) {
        if (node->spec.needsNumbers)
            return true;
    }
    return false;
}

bool EditorDialog::canChange(const Control& control) const {
    // A control on a hidden page may itself be enabled, so its parents are checked for being
    // hidden as well.
    for (const Control* shown = &control; shown; shown = shown->parent) {
        if (shown->spec.hidden)
            return false;
    }
    return isItemEnabled(control.spec.id);
}

bool EditorDialog::readsNumbersAsTyped(const std::function<void()>& read) {
    return readsAsOkWould([&] {
        read();
        return Refusal();
    });
}

bool EditorDialog::readsAsOkWould(const std::function<Refusal()>& read) {
    Refusal refusal = readingNumbers(read);
    if (!refusal)
        return true;
    // Worded and shown here, as the button that asked has no OK after it to do so.
    if (refusal.message.empty() && !refusal.toldByDialog)
        refusal.message = refusalText(refusal);
    refuse(refusal);
    return false;
}

void EditorDialog::numberRead(int id, const FCString& text) const {
    // Reads outside OK and readingNumbers are let through, and after the first misread field the
    // others are ignored, so that the author is led to one field at a time.
    if (!(readsNumbers_ || readsForOk_) || misread_ || isWholeInt(text))
        return;
    const Control* control = controls().find(id);
    // A field that the author cannot change is not refused, since there would be no way to correct
    // it.
    if (!control || !canChange(*control))
        return;
    // An empty field reads as 0, where its layout does not ask for a number.
    if (text.empty() && !needsNumber(*control))
        return;
    // An entry of a list names the number that it begins with.
    if (control->spec.kind == Layout::Kind::Combo && findCbString(id, text) >= 0)
        return;
    // Within readingNumbers the misread is only recorded and `read` runs on with the number.
    // Elsewhere in `accept` the throw stops it: "8x" must not be stored as 8.
    if (!readsNumbers_)
        throw MisreadNumber{id};
    misread_ = id;
}

FCString EditorDialog::refusalText(const Refusal& refusal) const {
    const int id = refusal.item;
    // Without a field to name, only a general request to check the input is left.
    if (id == kNoItem || !item(id))
        return "入力内容を確認して下さい。";
    const FCString caption = withoutColon(itemCaption(id));
    FCString message = caption.empty() ? FCString("この欄") : FCString("「") + caption + "」";
    // The least value is named only when something was typed. A least of 1 for a field labelled 幅
    // gives 「幅」には、1 以上を指定して下さい。, while the same field left empty is just asked for.
    if (refusal.least && hasText(id))
        message += FCString::format("には、%d 以上を指定して下さい。", *refusal.least);
    else
        message += hasText(id) ? "の指定が正しくありません。" : "を指定して下さい。";
    if (const FCString help = helpOf(id); !help.empty() && !help.startsWith(kPaneMark))
        message += "\n" + help;
    return message;
}

FCString EditorDialog::helpOf(int id) const {
    FCString text = helpText(id);
    for (const ItemHelp& help : itemHelp()) {
        // Replaces the layout's text, and the search goes on, so the last row that lists the item
        // wins.
        if (std::ranges::count(help.items, id) > 0)
            text = help.text;
    }
    return text;
}

void EditorDialog::refuse(const Refusal& refusal) {
    // A disabled item cannot take the focus, so only the message is shown for it.
    if (refusal.item != kNoItem && isItemEnabled(refusal.item))
        revealItem(refusal.item);
    if (refusal.message.empty())
        return;
    if (item(kHintItem))
        hint(refusal.message);
    else
        infoBox(hwnd, refusal.message, kWarningTitle);
}

void EditorDialog::onHelp(int id) {
    if (const FCString text = helpOf(id); !text.empty())
        showHelp(text);
}

void EditorDialog::showHelp(const FCString& text) {
    const bool marked = text.startsWith(kPaneMark);
    if (!marked && item(kHintItem))
        return hint(text);
    // Leaves a pointer to the help window in the strip, where the author may be looking, before
    // the text goes to the pane.
    hint("ヘルプウィンドウをご覧下さい。");
    host_.showHelpPane({"HELP", text.view().substr(marked ? 1 : 0)});
}

void EditorDialog::takeDrop(WPARAM drop) {
    FCDropFiles files;
    files.attach(reinterpret_cast<HDROP>(drop));
    DroppedFiles dropped{{}, files.point()};
    while (const char* path = files.nextFile())
        dropped.paths.emplace_back(path);
    // The point and the paths are gathered before the drop is finished, and the handlers work from
    // `dropped` alone.
    files.finish();
    // Handlers may count on at least one path.
    if (dropped.paths.empty())
        return;
    for (const auto& handler : dropHandlers_) {
        if (handler(dropped))
            return;
    }
}

std::vector<HWND> EditorDialog::withOwningDialogs() const {
    std::vector<HWND> dialogs;
    // The chain ends at the first owner that has no dialog object, such as an ordinary window.
    for (HWND dialog = hwnd; dialog && objectOf(dialog); dialog = GetWindow(dialog, GW_OWNER))
        dialogs.push_back(dialog);
    return dialogs;
}

std::optional<LRESULT> EditorDialog::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // With drop handlers present the message ends here: neither the listeners nor onOtherMessage
    // see it.
    if (message == WM_DROPFILES && !dropHandlers_.empty()) {
        // Dropped from another program, the files bring the author here: what they open takes the keys from it.
        const KeysGivenBack keys(hwnd);
        takeDrop(wParam);
        return 0;
    }
    if (message == WM_SHOWWINDOW)
        sendItem(kHintItem, EM_SETBKGNDCOLOR, FALSE, GetSysColor(COLOR_BTNFACE));
    // A handler may add listeners or close the dialog.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].message == message)
            Listener(listeners_[i]).handler(wParam, lParam);
    }
    if (message == WM_DESTROY) {
        // What the tool answers later is no answer to the next dialog.
        if (host_.pendingPosition) {
            // Other dialogs may wait for the same position, so only this window is withdrawn, and
            // the request goes once nobody is left waiting.
            std::erase(host_.pendingPosition->askers, hwnd);
            if (host_.pendingPosition->askers.empty())
                host_.pendingPosition.reset();
        }
        // Cleared only after the loop above, so that listeners for WM_DESTROY have been called.
        listeners_.clear();
        dropHandlers_.clear();
    }
    return onOtherMessage(message, wParam, lParam);
}
