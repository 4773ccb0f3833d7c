// How a command palette kept on top gives way to the windows of the programs that the editor starts.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

/// Kept on top, the palette would lie on the question or the window of a program that the author has just started
/// from the editor, and the keys would go to what cannot be seen. While such a program has the keys or shows a new
/// window, the palette goes among the others, under that window, and it is kept on top again once the author is back
/// in the editor, and under a question of that program until it is answered.
///
/// No message of another program's windows comes here: this looks at them now and then, with the palette's timers
/// from the first one given on, `kTimers` of them.
class GivingWay {
public:
    static constexpr UINT_PTR kTimers = 3;

    /// `keptOnTop` tells whether the author keeps the palette on top with its box; `takeItsPlace` keeps it on top
    /// again, where nothing else stands against it.
    GivingWay(UINT_PTR firstTimer, std::function<bool()> keptOnTop, std::function<void()> takeItsPlace)
        : firstTimer_(firstTimer), keptOnTop_(std::move(keptOnTop)), takeItsPlace_(std::move(takeItsPlace)) {}

    /// The palette has opened.
    void watch(HWND palette);
    /// The palette is closing.
    void stop();
    /// Whether the palette, kept on top, lies among the others for a started program.
    bool givesWay() const { return gaveWay_; }
    /// The author has ticked or unticked the palette's box, which decides alone from now on.
    void forget() { gaveWay_ = false; }
    /// The editor has the keys again, or another program has them.
    void onEditorActive(bool active);
    /// The author types or clicks in the editor.
    void onAuthorInput();
    /// Whether the timer was one of these.
    bool onTimer(UINT_PTR timerId);

private:
    UINT_PTR backTimer() const { return firstTimer_; }
    UINT_PTR othersTimer() const { return firstTimer_ + 1; }
    UINT_PTR raisedTimer() const { return firstTimer_ + 2; }

    /// The editor has the keys again from another program.
    void onBackInTheEditor();
    /// A program that the editor started has the keys, or shows a new window: a palette kept on top goes under its
    /// window until the author is back in the editor, and under its question until that is answered.
    void giveWayTo(HWND window);
    /// The window of a started program that `giveWayTo` raised over all goes among the others again.
    void putRaisedAmongTheOthers();
    /// The window of a started program that `giveWayTo` raised over all goes among the others once it has the keys.
    void lowerRaisedOnceItHasTheKeys();
    /// Looks at the windows of other programs: one that a program started by the editor shows anew comes in front of a
    /// palette kept on top, and a question of such a program is kept in front while it is asked. Such a window need
    /// not take the keys.
    void watchOtherPrograms();
    /// What a program that the editor started may show that keeps a palette kept on top among the others: a dialog
    /// box, which the author may have turned away from for a moment, or any window. A game's window stays open long.
    enum class Shown { DialogBox, AnyWindow };
    /// Whether a program that this one started, or that one of those started, shows such a window.
    static bool startedProgramShows(Shown shown);
    /// Keeps a palette that gave way to a started program on top again, unless that program shows such a window.
    void keepOnTopAgain(Shown unlessShown);
    /// What keeps the palette among the others while the editor has the keys again since `backSince_`.
    Shown shownThatKeepsItAmongTheOthers() const;

    UINT_PTR firstTimer_;
    std::function<bool()> keptOnTop_;
    std::function<void()> takeItsPlace_;
    HWND palette_ = nullptr;
    bool gaveWay_ = false;           ///< kept on top, but put among the others for a program that the editor started
    HWND raised_ = nullptr;          ///< a started program's window that `giveWayTo` keeps on top for a moment
    DWORD raisedAt_ = 0;             ///< when it was raised
    DWORD raisedFor_ = 0;            ///< how long it stays raised at most, if the window manager gives it no keys
    DWORD backSince_ = 0;            ///< when the editor last had the keys again from another program
    std::vector<HWND> othersShown_;  ///< the windows of other programs shown at the last look
};
