/*
 * Keeps a progress window responsive while a job runs on the same thread. Between units of work
 * the job steps the bar and pumps messages; only then can a press of Cancel reach `onCancel`,
 * which notes it for the job to read. `open` disables the owner and `close` enables it again.
 * DialogProgress stacks such dialogs for nested stages, each owned by the one before.
 */
#include "lib/core/ui/progress_dialog.h"

#include <commctrl.h>

#include "lib/core/ui/window_stacking_and_keys.h"

void UxProgressCtrl::attach(HWND dialog, int itemId) {
    control_ = GetDlgItem(dialog, itemId);
    setRange(0, 100);
    setStep(1);
}

void UxProgressCtrl::setRange(int low, int high) {
    // Kept here because `step` compares with it.
    high_ = high;
    SendMessageA(control_, PBM_SETRANGE32, low, high);
}

int UxProgressCtrl::setStep(int size) {
    return std::exchange(step_, size);
}

void UxProgressCtrl::setPos(int position) {
    SendMessageA(control_, PBM_SETPOS, position, 0);
}

int UxProgressCtrl::getPos() const {
    return static_cast<int>(SendMessageA(control_, PBM_GETPOS, 0, 0));
}

// Stops at the upper end, where PBM_STEPIT would start over. At 95 of 100 with a step of 10,
// `next` is 105, the bar goes to 100 and the result is true.
bool UxProgressCtrl::step() {
    const int next = getPos() + step_;
    setPos(next < high_ ? next : high_);
    return next >= high_;
}

void UxProgressDialog::setParams(bool showBar, int start, int low, int high) {
    showBar_ = showBar;
    start_ = start;
    low_ = low;
    high_ = high;
}

void UxProgressDialog::open(HWND ownerWindow, bool cancellable) {
    // The flag stays set after a failed creation and after `close`, so one object serves for one
    // opening.
    if (std::exchange(isOpen, true))
        return;
    cancelled = false;
    cancellable_ = cancellable;
    if (!create(ownerWindow))
        return;
    markAsShowingProgress(hwnd);
    // The owner is read back from the system, which puts a top-level window in place of a child.
    // One that is disabled already is left alone, so that `close` does not enable what something
    // else had disabled.
    if (const HWND top = GetWindow(hwnd, GW_OWNER); top && IsWindowEnabled(top)) {
        disabledOwner_ = top;
        EnableWindow(top, FALSE);
        heldWindowClicks_.emplace(top);
    }
    // Paints at once, as the job may be busy for a while before it pumps messages.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void UxProgressDialog::close() {
    // First, or the system would activate some other program's window.
    if (disabledOwner_)
        EnableWindow(std::exchange(disabledOwner_, nullptr), TRUE);
    heldWindowClicks_.reset();
    if (hwnd)
        forgetShowingProgress(hwnd);
    end(IDOK);
}

void UxProgressDialog::pumpMessages() {
    // `hwnd` is tested on each turn, since a dispatched message may have closed the dialog.
    for (MSG waiting; hwnd && PeekMessageA(&waiting, nullptr, 0, 0, PM_REMOVE);) {
        if (waiting.message == WM_QUIT) {
            // Posted again for the outer message loop, which has to see it too. Without the
            // return, this loop would take it straight out again.
            PostQuitMessage(static_cast<int>(waiting.wParam));
            return;
        }
        if (!IsDialogMessageA(hwnd, &waiting)) {
            TranslateMessage(&waiting);
            DispatchMessageA(&waiting);
        }
    }
}

bool UxProgressDialog::stepBy(int steps) {
    const int usual = bar.setStep(steps);
    const bool finished = bar.step();
    bar.setStep(usual);
    return finished;
}

void UxProgressDialog::setMessage(TextView newMessage) {
    message = FCString(newMessage);
    if (hwnd) {
        setText(MessageItem, message);
        UpdateWindow(item(MessageItem));
    }
}

Layout UxProgressDialog::layout() {
    return column(label(MessageItem).chars(68).lines(3), progressBar(BarItem),
                  button(IDCANCEL, "キャンセル").chars(11).centered());
}

void UxProgressDialog::onInit() {
    setTitle(title);
    setText(MessageItem, message);
    showItem(BarItem, showBar_);
    enableItem(IDCANCEL, cancellable_);
    bar.attach(hwnd, BarItem);
    // `attach` has just set the range to 0 to 100, so the real range must follow it, and the
    // position must follow the range or it could be cut to the wrong limits.
    bar.setRange(low_, high_);
    bar.setPos(start_);
}

void UxProgressDialog::place() {
    if (position)
        moveTo(position->x, position->y);
    else
        center();
}

bool UxProgressDialog::onCancel() {
    // Only notes the wish; the dialog stays until the job sees `cancelled` and closes it.
    cancelled = cancellable_;
    return false;
}

DialogProgress::~DialogProgress() {
    // Closes the innermost dialog first, because each one owns the next and the system destroys
    // owned windows with their owner.
    while (!stages_.empty())
        stages_.pop_back();
}

void DialogProgress::begin(const ProgressStage& stage) {
    const HWND owner = stages_.empty() ? owner_ : stages_.back()->hwnd;
    UxProgressDialog& dialog = *stages_.emplace_back(std::make_unique<UxProgressDialog>());
    if (*stage.title)
        dialog.title = stage.title;
    dialog.message = stage.text;
    dialog.setParams(stage.steps > 0, 0, 0, stage.steps);
    dialog.open(owner, stage.cancellable);
}

void DialogProgress::setText(const char* text) {
    if (!stages_.empty())
        stages_.back()->setMessage(text);
}

bool DialogProgress::step() {
    // Without a stage there is nothing to cancel, so the job goes on.
    if (stages_.empty())
        return true;
    UxProgressDialog& dialog = *stages_.back();
    dialog.bar.step();
    dialog.pumpMessages();
    return !dialog.cancelled;
}

void DialogProgress::end() {
    if (!stages_.empty())
        stages_.pop_back();
}
