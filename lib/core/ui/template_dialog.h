// Dialogs that come from a resource template and are driven by a dialog procedure.
#pragma once

#include "lib/core/ui/dialog_base.h"

/// The procedure receives the object with WM_INITDIALOG. What it throws is shown in a box.
class TemplateDialog : public FCDialogBase {
public:
    explicit TemplateDialog(const char* name) : templateName(name) {}
    explicit TemplateDialog(int templateId) : templateName(MAKEINTRESOURCEA(templateId)) {}
    ~TemplateDialog() override { detachWindow(); }

    void prepare(HWND ownerWindow, DLGPROC procedure, void* data);

    const char* templateName;
    void* callerData = nullptr;
    DLGPROC dialogProc = nullptr;

protected:
    INT_PTR dispatch(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class FCDialog : public TemplateDialog {
public:
    using TemplateDialog::TemplateDialog;

    virtual int doModalWith(DLGPROC procedure, void* data);
    virtual int doModalFor(HWND ownerWindow, DLGPROC procedure, void* data);
    /// Returns what the procedure gave to EndDialog, or -1 when the dialog cannot be created.
    virtual int doModal();

    /// For WM_INITDIALOG: afterwards the object is in the dialog's DWLP_USER slot.
    void attach(HWND dialog);

    void* procData = nullptr;
};

class FCModelessDialog : public TemplateDialog {
public:
    using TemplateDialog::TemplateDialog;

    /// Creates the window, which the caller destroys.
    HWND create(HWND ownerWindow, DLGPROC procedure, void* data = nullptr);

protected:
    void abandon() override { DestroyWindow(hwnd); }
};
