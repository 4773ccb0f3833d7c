// The window that a long job shows while it works on the user-interface thread.
#pragma once

#include <optional>

#include "lib/core/system/progress.h"
#include "lib/core/ui/dialog.h"

class UxProgressCtrl {
public:
    /// The range becomes 0 to 100 and the step 1.
    void attach(HWND dialog, int itemId);
    void setRange(int low, int high);
    /// Returns the previous step.
    int setStep(int size);
    void setPos(int position);
    int getPos() const;
    /// True when the end has been reached.
    bool step();

private:
    HWND control_ = nullptr;
    int step_ = 1;
    int high_ = 100;
};

/// The job sets the fields, opens the dialog, and after each unit of work steps the bar, calls `pumpMessages` and
/// looks at `cancelled`.
class UxProgressDialog : public LayoutDialog {
public:
    enum Item { MessageItem = 1455, BarItem = 1579 };

    ~UxProgressDialog() override { close(); }

    void setParams(bool showBar, int start, int low, int high);
    /// Opens only once. The owner takes no input until the dialog is closed, so that the job cannot be started again or
    /// have its data changed under it.
    void open(HWND ownerWindow, bool cancellable);
    void pumpMessages();
    /// True when the end has been reached.
    bool stepBy(int steps);
    void setMessage(TextView newMessage);
    void close();

    bool cancelled = false;
    bool isOpen = false;
    UxProgressCtrl bar;
    FCString title = "進行";
    FCString message;
    /// From the owner's corner; by default the dialog is centred.
    std::optional<POINT> position;

private:
    Layout layout() override;
    DWORD windowStyle(bool) const override { return WS_POPUP | WS_CAPTION; }
    void onInit() override;
    void place() override;
    bool onOk() override { return false; }
    bool onCancel() override;

    bool showBar_ = false;
    bool cancellable_ = false;
    int start_ = 0;
    int low_ = 0;
    int high_ = 100;
    HWND disabledOwner_ = nullptr;
    std::optional<HeldWindowClicks> heldWindowClicks_;  ///< while it holds its owner disabled
};

/// Shows the stages of a job in progress dialogs. A stage begun inside another has a dialog of its own.
class DialogProgress : public Progress {
public:
    explicit DialogProgress(HWND owner) : owner_(owner) {}
    ~DialogProgress() override;

    void begin(const ProgressStage& stage) override;
    void setText(const char* text) override;
    bool step() override;
    void end() override;

private:
    HWND owner_;
    std::vector<std::unique_ptr<UxProgressDialog>> stages_;
};
