/*
 * Runs dialogs from a resource template, modal through `DialogBoxParamA` or modeless through
 * `CreateDialogParamA`. `prepare` has to store the owner and procedure before the window is made,
 * since messages can arrive during creation. The object travels to `sharedProc` as the creation
 * parameter, and `dispatch` hands messages to the stored procedure.
 */
#include "lib/core/ui/template_dialog.h"

void TemplateDialog::prepare(HWND ownerWindow, DLGPROC procedure, void* data) {
    owner = ownerWindow;
    dialogProc = procedure;
    callerData = data;
}

INT_PTR TemplateDialog::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    return dialogProc ? dialogProc(hwnd, message, wParam, lParam) : FALSE;
}

int FCDialog::doModalWith(DLGPROC procedure, void* data) {
    return doModalFor(owner, procedure, data);
}

int FCDialog::doModalFor(HWND ownerWindow, DLGPROC procedure, void* data) {
    prepare(ownerWindow, procedure, data);
    return doModal();
}

// Called directly, it uses the owner, procedure and data that the last `prepare` left.
int FCDialog::doModal() {
    const Creation creation(*this);
    const HeldWindows heldWindows(true, owner);
    return static_cast<int>(
        DialogBoxParamA(GetModuleHandleA(nullptr), templateName, owner, sharedProc, reinterpret_cast<LPARAM>(this)));
}

void FCDialog::attach(HWND dialog) {
    hwnd = dialog;
    procData = callerData;
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
}

HWND FCModelessDialog::create(HWND ownerWindow, DLGPROC procedure, void* data) {
    prepare(ownerWindow, procedure, data);
    const Creation creation(*this);
    return CreateDialogParamA(GetModuleHandleA(nullptr), templateName, owner, sharedProc,
                              reinterpret_cast<LPARAM>(this));
}
