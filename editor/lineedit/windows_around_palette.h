// Where the command palette and the windows of the editor around it lie, and which of them has the keys.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "editor/lineedit/giving_way.h"
#include "lib/core/system/handle.h"
#include "lib/core/ui/window_stacking_and_keys.h"

/// Watches the windows of the palette's thread while the palette is open: whatever dialog or box comes up, from the
/// palette, a key, a menu or a drop, comes up in front of it; and when the palette has been brought to the front with
/// the keys, they stay there until the author types, clicks or goes to another program, although a window manager may
/// hand them to the window that the palette lies on. Not kept on top and without the keys, the palette lies behind the
/// window of this program that has them: one that the author turned to, or that a dialog's end gave them to. A dialog
/// that took the keys from the palette gives them back to it. A dialog that holds its owner disabled holds the palette
/// too: a click on the palette brings that dialog back, and the palette, kept on top or not, lies under it meanwhile.
/// A palette kept on top gives way to the windows of the programs that the editor starts (`GivingWay`).
///
/// The palette hands on the messages and timers of its window; this sets timers from `kFirstTimer` and posts the
/// palette's own editor messages.
class WindowsAroundPalette {
public:
    static constexpr UINT_PTR kFirstTimer = 16;

    /// `comeToChoose` is called as the palette comes to the front with the keys, for the author to choose in it.
    explicit WindowsAroundPalette(std::function<void()> comeToChoose) : comeToChoose_(std::move(comeToChoose)) {}

    /// The palette has opened; it is not kept on top.
    void watch(HWND palette);
    /// The palette is closing.
    void stop();
    /// To the front with the keys, from the window that had them, which a window manager may hand them back to. Shown
    /// anew, it has the window manager's keys too: not needed where the author's last key or click was in the palette
    /// or in a dialog that it opened.
    void comeForward(Raised raised, HWND from);
    /// The author keeps the palette on top of all windows with its box, or no longer.
    void keepOnTop(bool kept);
    /// After a window has changed its place among the others: a palette that it now covers gives it the keyboard, the
    /// window manager's too, which the author would otherwise type into a window that cannot be seen, and one that has
    /// the keyboard and now lies under the palette is raised over it.
    void keepKeysInSight(HWND window);
    /// The palette runs a command that the author gave in it with the keys, whose dialog is not up yet; or no longer.
    void runsWithTheKeys(bool runs) { runsWithTheKeys_ = runs; }
    /// After a command that the palette ran with the keys: they come back to it, from the line editor at once or from
    /// a window that the command left open when that closes. `raised` is how the line editor's keys were taken.
    void lendKeysOn(HWND target, Raised raised);
    /// The palette's window's messages; a value where the message was this one's alone.
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onTimer(UINT_PTR timerId);

private:
    /// The editor has the keys again from another program, or another program has them.
    void onEditorActive(bool active);
    /// The messages that this posts itself; the window is its parameter.
    std::optional<LRESULT> onPosted(UINT message, HWND window);
    /// Brings the dialogs that were activated before they were shown above the palette, now that they are.
    void stepBehindTheUnshown();
    /// The window manager's keys follow the keys of the first dialog of a command that the palette ran with them.
    void handOnTheDisplaysKeys();
    /// The window that `returnOwedKeys` disabled for a moment takes input again.
    void endPassingKeysOn();
    static LRESULT CALLBACK watchActivation(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK watchInput(int code, WPARAM wParam, LPARAM lParam);
    /// `previous` had the keys until then; `window` is null when a window of another program takes them.
    void onActivated(HWND window, HWND previous);
    /// Whether the dialog, activated after `previous`, takes over the loan of the keys from the last dialog that took
    /// them from the palette.
    bool takesOverTheLoan(HWND dialog, HWND previous) const;
    /// A window other than the one that the keys were lent to has them: the loan goes on with it, or ends.
    void followTheLoan(HWND window, bool takesOver);
    /// `fromPalette`: the dialog takes the keys from the palette, or from the dialog that did.
    void onDialogActivated(HWND dialog, bool fromPalette);
    /// Brings the dialogs that were activated before they were shown, and are shown now, above the palette.
    void stepBehindTheNewlyShown(HWND dialog);
    /// Lifts the dialog's owners that the palette lifted before, which its hold put among the others, again.
    void liftOwnersAgain(HWND dialog);
    /// A dialog whose own dialog or box has closed has the keys back, which it keeps until the author's next key or
    /// click, whatever window a window manager hands them to meanwhile.
    void noteOwedKeys(HWND window, HWND previous);
    void returnOwedKeys(HWND dialog);
    /// The last dialog that took the keys from the palette is being destroyed.
    void onLenderClosing(HWND dialog);
    /// That dialog is closing, and the system hands its keys on to `taker`; null when it is not known.
    void giveKeysBack(HWND taker);
    /// Comes to the front with the keys, or under the window that a dialog took them from, which then has them.
    void regainKeys();
    /// Brings a dialog or box above the palette, where a window manager may have left it below; one not yet shown, once
    /// it is.
    void stepBehind(HWND dialog);
    /// Notes a dialog not shown yet, to step behind it once it is.
    void stepBehindOnceShown(HWND dialog);
    /// Raises a shown dialog over the palette, and over all windows while the palette lies over all or is held.
    void raiseOverThePalette(HWND dialog);
    /// A dialog begins or ends to hold the palette disabled.
    void onHeld(bool held);
    /// Kept on top of all windows again, where the author asked for that and nothing stands against it.
    void takeItsPlace();
    /// Puts the dialogs that were kept on top over the palette, but that the window given the keys does not belong to,
    /// under that window, as others; one that held its owner disabled stays while that owner, the palette or a dialog
    /// takes them, goes under another window of this thread that the author turns to, such as another line editor, and
    /// while another program has them lies among the others, under that program's window but over this program's,
    /// until `liftAgain`.
    void lowerLifted(HWND taker);
    struct Lifted;
    /// Whether the dialog stays kept on top as `taker` takes the keys; `away`: they are with another program.
    static bool staysLifted(const Lifted& lifted, HWND taker, bool away);
    /// Puts a lifted dialog under `taker`, among the others, or under another program's window when it is to be
    /// lifted again. Returns whether a shown dialog came among the others under a window of this thread.
    bool lowerUnder(HWND dialog, HWND taker, bool liftedAgain, bool takerOnTop);
    /// Puts a dialog among the others, over every window of this program but under `window`, another program's.
    void lieUnderAnotherProgram(HWND dialog, HWND window);
    /// The editor has the keys again: the dialogs that hold their owners, lowered meanwhile, are kept on top again.
    void liftAgain();
    /// Takes back the keys that the window that the palette claimed them from got again with no key or click of the
    /// author's; null: the active window.
    void takeKeysBack(HWND taker);
    /// Whether the palette takes back the keys that `taker`, now active, has got.
    bool takesKeysBackFrom(HWND taker) const;
    /// A palette in front has the keys: a window of this thread that has them, which the palette lies on, comes in
    /// front of it, for the window manager too, unless the palette takes them back.
    void raiseWithTheKeys(HWND window);
    /// Whether the palette still claims the keys that it was brought to the front with: only while a window manager
    /// may still hand them elsewhere unasked.
    bool claimsKeysStill() const;

    std::function<void()> comeToChoose_;
    HWND palette_ = nullptr;
    bool keptOnTop_ = false;  ///< as the author asks with the palette's box
    GivingWay givingWay_{kFirstTimer, [this] { return keptOnTop_; }, [this] { takeItsPlace(); }};
    UniqueHook activationHook_;
    UniqueHook inputHook_;
    bool claimsKeys_ = false;  ///< brought to the front with the keys, and the author has not typed or clicked since
    DWORD claimedAt_ = 0;      ///< when it was brought to the front so
    /// The window that had the keys before, to which alone a window manager hands them back unasked: one that it hands
    /// them to otherwise is one that the author brought forward, with its title bar or a task bar. Null when not known.
    HWND claimedFrom_ = nullptr;
    HWND lentTo_ = nullptr;    ///< the last dialog that took the keys from the palette, which gets them back
    HWND returnTo_ = nullptr;  ///< a window of no owner whose loan a dialog took over, which gets the keys back first
    Raised lentRaised_ = Raised::No;  ///< how the palette asks for the keys when the loan ends
    HWND keysHandedTo_ = nullptr;     ///< the last dialog that the window manager's keys were handed on to
    bool runsWithTheKeys_ = false;  ///< runs a command that the author gave in the palette, whose dialog is not up yet
    HWND owedKeys_ = nullptr;  ///< a dialog that has the keys back from one that it opened, noted by `noteOwedKeys`
    DWORD owedSince_ = 0;      ///< when it had them back
    HWND passingKeysOn_ = nullptr;  ///< disabled for a moment by `returnOwedKeys`, which enables it again
    /// Held by a dialog's own dialog or box since it last had the keys, or since a window that has them was last raised
    /// over it: it may lie over that window on the display.
    bool mayLieOverUnseen_ = false;
    bool raising_ = false;  ///< raises the window that has the keys over the palette, which changes that window's place
    /// A dialog kept on top over a palette kept on top, while it has the keys; whether it held its owner disabled is
    /// noted as it is raised, since a modal dialog gives its owner input again before it hands on the keys.
    struct Lifted {
        HWND dialog;
        bool heldItsOwner;
    };
    std::vector<Lifted> lifted_;
    std::vector<HWND> unshown_;  ///< dialogs activated before they were shown, which step in front once they are
};
