#include "tests/support/dialog_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "lib/core/system/handle.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/list_view.h"

namespace {

bool hasClass(HWND window, const char* name) {
    char actual[64] = "";
    GetClassNameA(window, actual, sizeof actual);
    return lstrcmpiA(actual, name) == 0;
}

thread_local bool dialogsRepeated = false;

/// Waits for dialogs while it lives. The innermost one gets them.
class DialogWatch {
public:
    explicit DialogWatch(const std::vector<DialogScript>& scripts)
        : scripts_(scripts), outer_(std::exchange(innermost_, this)) {
        if (!outer_)
            hook_.reset(SetWindowsHookExA(WH_CALLWNDPROCRET, afterMessage, nullptr, GetCurrentThreadId()));
    }

    ~DialogWatch() {
        innermost_ = outer_;
        EXPECT_GE(started_, scripts_.size()) << "A dialog that was expected did not open";
    }

private:
    static constexpr UINT_PTR kTimer = 0x7E57;
    static constexpr UINT kDialogMade = WM_APP;

    static LRESULT CALLBACK afterMessage(int code, WPARAM wParam, LPARAM lParam) {
        const auto& sent = *reinterpret_cast<CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && sent.message == WM_INITDIALOG && !(GetWindowLongA(sent.hwnd, GWL_STYLE) & WS_CHILD)) {
            const LayoutDialog* laidOut = LayoutDialog::from(sent.hwnd);
            if (laidOut && !laidOut->isModal())
                return CallNextHookEx(nullptr, code, wParam, lParam);
            if (dialogsRepeated)
                PostMessageA(messenger(), kDialogMade, reinterpret_cast<WPARAM>(sent.hwnd), 0);
            else
                SetTimer(sent.hwnd, kTimer, USER_TIMER_MINIMUM, onTimer);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    /// A dialog whose layout is checked is worked once the queue has gone idle, when the modal loop has shown and
    /// painted it.
    static void CALLBACK onTimer(HWND window, UINT, UINT_PTR, DWORD) {
        KillTimer(window, kTimer);
        // The timer can come before the dialog's first paint, and the script holds the thread that would paint it.
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        onDialogUp(window);
    }

    /// Takes a message posted while a dialog is made, which its modal loop finds before it goes idle: the dialog is
    /// shown but not painted when it is worked, and ends unpainted. Painting cost a walk a sixth of its time.
    static LRESULT CALLBACK onMessengerMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != kDialogMade)
            return DefWindowProcA(window, message, wParam, lParam);
        // A dialog that ended while it was made is gone.
        if (const auto made = reinterpret_cast<HWND>(wParam); IsWindow(made)) {
            ShowWindow(made, SW_SHOW);
            onDialogUp(made);
        }
        return 0;
    }

    static HWND messenger() {
        static const HWND window = [] {
            WNDCLASSA kind{};
            kind.lpfnWndProc = onMessengerMessage;
            kind.hInstance = GetModuleHandleA(nullptr);
            kind.lpszClassName = "QuilletDialogWatch";
            RegisterClassA(&kind);
            return CreateWindowA(kind.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, kind.hInstance, nullptr);
        }();
        return window;
    }

    static void onDialogUp(HWND window) {
        DrivenDialog dialog(window);
        try {
            if (innermost_)
                innermost_->play(dialog);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "The dialog's script threw: " << failure.what();
        }
        if (dialog.isOpen())
            dialog.cancel();
        if (dialog.isOpen())
            EndDialog(window, IDCANCEL);
    }

    void play(DrivenDialog& dialog) {
        ASSERT_LT(started_, scripts_.size()) << "Unexpected dialog " << dialog.title().c_str();
        const DialogScript& script = scripts_[started_++];
        if (!dialogsRepeated)
            checkLayout(dialog.hwnd);
        if (script)
            script(dialog);
    }

    static inline thread_local DialogWatch* innermost_ = nullptr;
    const std::vector<DialogScript>& scripts_;
    DialogWatch* outer_;
    std::size_t started_ = 0;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> hook_;
};

}  // namespace

void driveDialogs(const std::function<void()>& open, const std::vector<DialogScript>& scripts) {
    const DialogWatch watch(scripts);
    open();
}

void driveDialog(const std::function<void()>& open, const DialogScript& script) {
    driveDialogs(open, {script});
}

RepeatedDialogs::RepeatedDialogs() : before_(std::exchange(dialogsRepeated, true)) {}

RepeatedDialogs::~RepeatedDialogs() {
    dialogsRepeated = before_;
}

bool DrivenDialog::reach(int id) {
    if (LayoutDialog* laidOut = LayoutDialog::from(hwnd); laidOut && !isShown(id))
        laidOut->revealItem(id);
    const bool usable = isShown(id) && isItemEnabled(id);
    EXPECT_TRUE(usable) << "Item " << id << " is missing, hidden or disabled, or the dialog has ended";
    return usable;
}

void DrivenDialog::notifyCommand(int id, int code) {
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(item(id)));
}

void DrivenDialog::click(int id) {
    if (!reach(id))
        return;
    // BM_CLICK would depend on which window is active.
    const LONG type =
        hasClass(item(id), WC_BUTTONA) ? GetWindowLongA(item(id), GWL_STYLE) & BS_TYPEMASK : BS_PUSHBUTTON;
    if (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON)
        check(id, type == BS_AUTORADIOBUTTON || !isChecked(id));
    if (type == BS_AUTO3STATE) {
        // Cleared, set, undecided, and round again.
        static constexpr WPARAM kNext[] = {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED};
        sendItem(id, BM_SETCHECK, kNext[sendItem(id, BM_GETCHECK) & (BST_CHECKED | BST_INDETERMINATE)]);
    }
    notifyCommand(id, BN_CLICKED);
}

void DrivenDialog::click(int id, const DialogScript& nested) {
    driveDialog([&] { click(id); }, nested);
}

void DrivenDialog::tick(int id, bool checked) {
    if (isChecked(id) != checked)
        click(id);
}

void DrivenDialog::type(int id, TextView value) {
    if (!reach(id))
        return;
    if (hasClass(item(id), WC_COMBOBOXA)) {
        setCbCurSel(id, -1);
        setText(id, value);
        notifyCommand(id, CBN_EDITCHANGE);
        return;
    }
    // An author types into the box that has the focus.
    SetFocus(item(id));
    sendItem(id, EM_SETSEL, 0, -1);
    // A text that ends in a lead byte takes its terminator for the trail byte; a second one ends it there, where a
    // single one would let the edit read on past the text.
    const std::string typed = std::string(value) + '\0';
    sendItem(id, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(typed.c_str()));
}

void DrivenDialog::choose(int id, int index) {
    if (!reach(id))
        return;
    if (hasClass(item(id), WC_COMBOBOXA)) {
        EXPECT_EQ(setCbCurSel(id, index), index);
        notifyCommand(id, CBN_SELENDOK);
        notifyCommand(id, CBN_SELCHANGE);
    } else if (hasClass(item(id), WC_LISTBOXA)) {
        if (setLbCurSel(id, index) == LB_ERR)
            sendItem(id, LB_SETSEL, TRUE, index);
        notifyCommand(id, LBN_SELCHANGE);
    } else if (hasClass(item(id), WC_TABCONTROLA)) {
        sendItem(id, TCM_SETCURSEL, index);
        NMHDR change{item(id), static_cast<UINT_PTR>(id), TCN_SELCHANGE};
        SendMessageA(hwnd, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change));
    } else {
        UxListViewControl list;
        list.control = item(id);
        list.clearSelection();
        list.selectItem(index);
    }
}

void DrivenDialog::choose(int id, TextView entry) {
    const FCString wanted(entry);
    const UINT search = hasClass(item(id), WC_COMBOBOXA) ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT;
    const auto index = static_cast<int>(sendItem(id, search, -1, reinterpret_cast<LPARAM>(wanted.c_str())));
    ASSERT_GE(index, 0) << "Item " << id << " has no entry " << wanted.c_str();
    choose(id, index);
}

void DrivenDialog::slide(int id, int position) {
    if (!reach(id))
        return;
    setSliderPos(id, position);
    SendMessageA(hwnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(item(id)));
}

void DrivenDialog::askHelp(int id) {
    HELPINFO help{sizeof help, HELPINFO_WINDOW, id, item(id)};
    SendMessageA(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
}

void DrivenDialog::cancel() {
    notifyCommand(IDCANCEL, BN_CLICKED);
}

FCString DrivenDialog::title() const {
    char caption[1024] = "";
    GetWindowTextA(hwnd, caption, sizeof caption);
    return caption;
}

std::vector<FCString> DrivenDialog::comboEntries(int id) const {
    std::vector<FCString> entries;
    for (int index = 0; index < cbCount(id); ++index)
        entries.push_back(comboItemText(id, index));
    return entries;
}
