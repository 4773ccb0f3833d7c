// Where the top-level windows of this thread lie, which of them has the keys, and how they are brought forward and
// held, for the system and for the window manager alike.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "lib/core/system/handle.h"

/// The flags of a SetWindowPos that only restacks a window: it keeps its place and size, and the keys stay where they
/// are.
constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

/// Brings a shown top-level window that owns no other, or one that a dialog of its own holds, to the front with the
/// keys, for the window manager too, as the author asks for a window that is open already; a minimised one is restored.
/// One that stands between gives the display's keys, and the meaning of its own such as Alt+F4, to the window that the
/// author picks or that it maps, and takes no notice of a program that makes another of its windows active. The one
/// that a dialog holds comes in front with the dialog over it, which takes the keys and stays the window's own for the
/// window manager. A window of another program is mapped anew by its own thread, asked without waiting, so that the
/// window manager hands it the keys as it does to a new window.
void bringForwardWithTheKeys(HWND window);
/// Brings a top-level window to the front with the keys for the system alone, restored if it was minimised. The window
/// manager's keys stay where they are, and it may keep the window under the one that has them.
void bringForwardForTheSystem(HWND window);
/// The top-level window of this thread that the window manager last handed the display's keys to, as a window of these
/// classes learns it; null while they are with another program. The system makes another window active without
/// telling the window manager, which then keeps them where they were.
HWND windowWithTheDisplaysKeys();
/// Waits until the window manager has handed the display's keys to the program's first window, just shown active, or
/// for as long as it may take to answer. The system passes them on only to a window that takes input as they come, so
/// a dialog that the window opens at once would hold it and let them go by; and the window manager gives a new dialog
/// its keys only while the dialog's owner has them. The dialog would come in front with the author's keys nowhere.
void awaitTheDisplaysKeysAtFirst(HWND window);
/// Maps a shown top-level window of this thread anew, so that the window manager hands it the display's keys as it
/// does to a new window, and waits until it has, or for as long as it may take to answer. A window that it owns,
/// such as a question, shown after it then takes them from it.
void takeTheDisplaysKeys(HWND window);
/// Hands the window manager's keys on from a shown top-level window of this thread to the window that has the system's.
/// A window manager takes no notice of a program that makes another of its windows active; once the window that has
/// its keys is hidden, it gives them to the next window in its order, the new one, and leaves them there when the
/// hidden one comes back without being made active and refuses them, as a window that takes no input does. The window
/// to take them is not mapped anew, as `takeTheDisplaysKeys` maps one: it is active already, and hidden it would hand
/// its activation on. A hand-on that only passes the keys back along the order of the author's own turns, as the
/// command palette's to the window that a dialog of its own gave them to, is not counted in `displaysKeysTaken`.
enum class Counted { Yes, No };
void handTheDisplaysKeysOn(HWND from, Counted counted = Counted::Yes);
/// How often `takeTheDisplaysKeys` or `handTheDisplaysKeysOn` has been asked on this thread. The window manager's own
/// order of the windows, which it hands its keys on by as a window goes, is then this program's, no longer the
/// author's.
unsigned displaysKeysTaken();
/// The longest that a window manager takes to answer a request of the system's, in milliseconds.
constexpr DWORD kWindowManagerAnswersWithin = 1500;
/// Whether the window manager may still be answering what was asked of it at `since`, a time of `GetTickCount`.
inline bool windowManagerMayStillAnswer(DWORD since) {
    return GetTickCount() - since < kWindowManagerAnswersWithin;
}
/// A window manager answers later than the system, and may undo what was asked meanwhile: `ask` is asked again,
/// while this thread takes what the window manager tells, until `holds` has held a while, or for as long as it may
/// take to answer.
void askUntilItHolds(const std::function<void()>& ask, const std::function<bool()>& holds);
/// Whether the window is `owner` or one of the windows that it owns, at any depth.
bool isOwnedBy(HWND window, HWND owner);
/// Marks a window that only shows how far a job has come, such as a progress, which waits on the dialogs and boxes
/// that the job opens beside it: it never lies over them.
void markAsShowingProgress(HWND window);
/// Takes the mark of `markAsShowingProgress` off a window, as it goes.
void forgetShowingProgress(HWND window);
/// The shown dialog or box of this thread that a window marked by `markAsShowingProgress` waits on: the last that the
/// author's turn from outside has opened over a window of its owner, such as the dialog of a drop or a box that that
/// dialog opened, that takes input; null for any other window, or while there is none.
HWND dialogWaitedOn(HWND window);
/// Whether the window is kept on top of all windows.
bool isKeptOnTop(HWND window);
/// Puts a window that was kept on top of all, for a moment or for good, among the others, as the first of them.
void putAmongTheOthers(HWND window);
/// Whether the window is a window of this thread that can be given the keys: shown, taking input, not minimised.
bool takesTheKeys(HWND window);
/// Whether the keys are with a window of another program. The desktop is named while none has them, as when the window
/// manager hands them on; that tells nothing of where the author is.
bool keysWithAnotherProgram();
/// Raises a top-level window over the others for the window manager too; one kept on top of all stays so. The system
/// passes a raise on only for a window that it does not hold on top already, but the window manager raises a window
/// that the author clicks though it takes no input, and the system does not learn of it.
void raiseOnDisplay(HWND window);
/// Has the procedure called once the messages under way have been dealt with: a timer of the thread reaches whatever
/// loop is running then. The procedure kills its timer. Returns whether the timer was set.
bool callSoon(TIMERPROC procedure);
/// Shows a window, restored if it was minimised, under the window that the author works in and over the others, and
/// flashes it, as the system shows one that the author did not ask for just now: a long operation may end while the
/// author works in another program, which keeps the keys.
void showWithoutTheKeys(HWND window);
/// Whether the keys are raised to their window on the display as they are given, and handed to it by the window
/// manager too when it has them elsewhere.
enum class Raised { No, OnDisplay };
/// Gives the keys to a top-level window of this thread, and to `focus` if that lies in it. The window manager answers
/// later and may hand them elsewhere meanwhile, so they are given again until they hold; but the author's own press
/// since on another window of this thread that takes input makes that window the one to take them, and keys that the
/// author has turned to another program, once they have held here, are left there.
void giveTheKeys(HWND window, HWND focus = nullptr, Raised raised = Raised::No);
/// `bringForwardWithTheKeys` where the window manager's keys are asked for too, else `bringForwardForTheSystem`.
void bringForward(HWND window, Raised raised);
/// The visible top-level windows of this thread, from the top.
std::vector<HWND> windowsOfThisThread();
/// Keeps a top-level window of this thread on top of all windows, as the author asks with its box, or no longer; the
/// window tells it the box's first state as it opens, too. While
/// a dialog or box of this thread is open, it goes among the others instead, and once the last has closed it is on top
/// again if the author keeps it so still.
void keepOnTop(HWND window, bool kept);
/// Whether the window's place on top of all or among the others is its own box's, through `keepOnTop`.
bool hasItsOwnOnTopBox(HWND window);
/// Whether the author keeps a shown window of this thread on top through `keepOnTop`.
bool keepsAWindowOnTop();
/// While it lives, the top-level windows of this thread that `picks` chooses take no input. A window that something
/// else has disabled is left to it to enable again. Every dialog and box of this thread holds windows with this while
/// it is open, whether or not any are chosen: the windows that the author keeps on top go among the others meanwhile.
class WindowsHeld {
public:
    explicit WindowsHeld(const std::function<bool(HWND)>& picks);
    WindowsHeld(const WindowsHeld&) = delete;
    WindowsHeld& operator=(const WindowsHeld&) = delete;
    ~WindowsHeld();

private:
    std::vector<HWND> held_;
};
/// Who gives the keys back as a dialog ends while an `OtherWindowsHeld` lives: the dialog, to the window that it is
/// about, or the holder, which puts the windows back itself, with the keys, once it lets them go, as a save question
/// does.
enum class KeysAfterADialog { GivenBack, LeftToTheHolder };
/// While it lives, the other shown windows of this thread take no input, but the one that holds `keptFree` (none when
/// it is null).
class OtherWindowsHeld : public WindowsHeld {
public:
    explicit OtherWindowsHeld(HWND keptFree, KeysAfterADialog keys = KeysAfterADialog::GivenBack);
    OtherWindowsHeld(const OtherWindowsHeld&) = delete;
    OtherWindowsHeld& operator=(const OtherWindowsHeld&) = delete;
    ~OtherWindowsHeld();

private:
    KeysAfterADialog keys_;
};
/// Whether an `OtherWindowsHeld` that leaves the keys to its holder lives on this thread.
bool keysAreLeftToAHolder();
/// While it lives, the author has turned to a window of this thread from outside, as with a drop on it: a dialog, box
/// or chooser that opens takes the keys, for the window manager too, from the window that had them, such as a tool
/// window beside it or another program, though the system did not make the window active. One that shows only how far
/// an operation has come leaves them where they are.
class DialogsTakeTheKeys {
public:
    explicit DialogsTakeTheKeys(HWND window);
    DialogsTakeTheKeys(const DialogsTakeTheKeys&) = delete;
    DialogsTakeTheKeys& operator=(const DialogsTakeTheKeys&) = delete;
    ~DialogsTakeTheKeys();

    /// Whether one that opened meanwhile has had the window manager's keys.
    bool anyHadTheKeys() const;
    /// Whether one has opened meanwhile over a window that it holds.
    bool anyOpened() const;

private:
    HWND outer_;
    unsigned withTheKeysBefore_;
    size_t openedBefore_;
    UniqueHook dialogs_;
    UniqueHook displaysKeys_;
};
/// While it lives, the dialogs, boxes and choosers that another program's drop on `target` opens take the keys, as
/// `DialogsTakeTheKeys` has them; a dialog that ends gives them to its owner. At its end, keys left with `target` go
/// back to the window of this thread that had them, for the window manager too, which has kept them there, and that
/// window, with the keys again, lies in front of the others. A window that the drop opened keeps them. Keys that a
/// dialog of the drop took from another program end with the window dropped on.
class KeysGivenBack {
public:
    explicit KeysGivenBack(HWND target);
    KeysGivenBack(const KeysGivenBack&) = delete;
    KeysGivenBack& operator=(const KeysGivenBack&) = delete;
    ~KeysGivenBack();

private:
    HWND target_;
    HWND window_;
    HWND outerTarget_;
    DialogsTakeTheKeys dialogs_;
};
/// The window of this thread that another program's drop is being handled on, while a `KeysGivenBack` lives; null
/// otherwise.
HWND windowDroppedOn();
/// Brings a window of no owner that the drop being handled shows, such as a tool window with its report, to the front
/// with the keys as the drop's dialogs take them, from another program too. Returns false, and does nothing, where no
/// drop is being handled or no window manager stands between.
bool bringForwardForTheDrop(HWND window);
/// While a close of the window is handled that made it active first, as the system does when a task bar closes a
/// window that the author has not turned to: the window that had the keys before. Null otherwise.
HWND activeBeforeClosing(HWND window);
/// Whether a close of the window is handled that made it active first, whichever window had the keys before.
bool madeActiveToClose(HWND window);

// What the window classes tell of the messages that their windows are sent, and ask of the keys that a window gets.

/// Notes a window that the system makes active to be closed, and the window that had the keys before.
void noteClosingActivation(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// A close that the window has handled ends the activation that the system made for it.
void noteCloseHandled(HWND window);
/// Notes the top-level window of this thread to which the window manager hands the display's keys.
void noteTheDisplaysKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// The top-level window of this thread whose menu is open; null while none is.
HWND windowWhoseMenuIsOpen();
/// Closes a menu that another top-level window of this thread has open, as the window manager hands its keys to this
/// one, which the author turned to by its title bar or from outside.
void closeAnotherWindowsMenu(HWND window, UINT message, LPARAM lParam);
/// Notes the control of a top-level window that has its keys, as the window loses them.
void noteControlWithTheKeys(HWND window);
/// The control that is to take the keys that the window gets from `before`, if any.
HWND controlToTakeTheKeys(HWND window, HWND before);
/// Forgets the control that the window had noted, as the window goes.
void forgetControlWithTheKeys(HWND window);
