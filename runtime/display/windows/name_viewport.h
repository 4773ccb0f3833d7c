// The window in which the player enters a character's name.
#pragma once

#include <array>

#include "runtime/display/text/print_area.h"
#include "runtime/display/windows/entry_window.h"
#include "runtime/display/windows/name_keys.h"
#include "runtime/display/windows/viewport.h"

/// The family name, its reading, the given name and its reading. The engine's request is the same four strings.
using EnteredNames = std::array<FCString, 4>;

/// Load the pictures, `setNames`, `setupAreas`, `create`, `showFields`, `run` and `getNames`; or call `enterNames`.
class FCNameViewport : public FCViewport {
public:
    static constexpr int kNone = -1;

    /// OK, OK under the mouse, the default button, that under the mouse.
    using ButtonPaths = std::array<const char*, 4>;

    FCNameViewport(HWND parentWindow, int left, int top, int cx, int cy);

    LRESULT onDestroy() override;
    LRESULT onCommand(WPARAM w, LPARAM l) override;
    LRESULT onTimer(WPARAM, LPARAM) override;
    LRESULT onMouseMove(WPARAM, LPARAM) override;
    LRESULT onLButtonDown(WPARAM w, LPARAM l) override;
    DWORD style() const override { return WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS; }

    virtual int run() { return messageLoop(); }
    virtual int messageLoop();

    /// The whole entry, with the pictures of the game's folder.
    void enterNames(EnteredNames& names);

    /// A game that has no such file gets the built-in picture.
    void loadBackground(const char* path, int left, int top);
    void loadButtons(const ButtonPaths& paths);
    void setNames(const EnteredNames& names) { names_ = names; }
    const EnteredNames& getNames() const { return names_; }
    void setupAreas();
    /// Prints the fields and opens the first.
    void showFields();

private:
    bool intercept(const MSG& message);
    bool onEditKey(WPARAM key);
    void printField(int index);
    void selectField(int index);
    void closeEdit(bool keepText);
    void pressKey(int key);
    void showKey(int key);
    void drawCandidates();
    void insertCandidate(FCPoint point);
    void restoreDefaults();
    void trackHover();
    void showButton(int button, bool hovered);
    void accept(bool keepText);

    FCPrintArea fieldArea_;
    FCPrintArea candidateArea_;
    int activeField_ = kNone;
    FCFont editFont_;
    EntryEdit edit_;
    int currentKey_ = kNone;
    EnteredNames names_;
    NameCandidates candidates_;
    std::array<FCVSurface, 4> buttonPictures_;
    int hoveredButton_ = kNone;
};
