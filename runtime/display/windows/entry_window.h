// What the text entry and the name entry share: an edit control and a message loop of their own.
#pragma once

#include <functional>

#include "lib/core/ui/window.h"

class EntryEdit {
public:
    EntryEdit() = default;
    EntryEdit(const EntryEdit&) = delete;
    EntryEdit& operator=(const EntryEdit&) = delete;
    ~EntryEdit() { destroy(); }

    bool create(HWND parent, const FCRect& rect, DWORD extraStyle = 0);
    void destroy();
    HWND handle() const { return control_.handle; }
    bool exists() const { return control_.isLive(); }

    void setFont(HFONT font);
    /// Takes the focus and shows the text, all selected. `limit` counts bytes.
    void begin(const FCString& text, int limit);
    /// To be called with the parent's WM_COMMAND. The control counts characters; this takes back what exceeds the
    /// bytes.
    void onCommand(WPARAM w, LPARAM l);
    FCString text() const;
    /// An empty control leaves `out` as it is.
    void fetchText(FCString& out) const;

    /// Replaces the selection, if the text has room for the addition as it stands.
    void insert(TextView addition);
    /// Removes the selection, or the character before the caret.
    void deleteBackwards();

private:
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam) const;

    FCVWin control_;
    int limit_ = 0;
    int acceptedLength_ = 0;  // an initial text may be above the limit
    bool isTrimming_ = false;
};

/// Serves all windows of the thread while `window` lives. A message for which `intercept` returns true is not
/// dispatched. WM_QUIT ends the loop too, and is left for the outer one. Returns its code, otherwise 0.
int runEntryLoop(const FCVWin& window, const std::function<bool(const MSG&)>& intercept);
/// For the window's `onDestroy`: the loop may be waiting for a message.
void wakeEntryLoop();
