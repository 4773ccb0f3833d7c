/*
 * Runs real windows to check dialogs built from layout descriptions and the main window class.
 * Most tests fill a Sample with controls and handlers, and a script then works the open dialog
 * while doModal waits inside run. The first group measures where controls lie, the next follows
 * radio groups, conditions, pages, changes and keys. Further tests move focus between windows,
 * through dialogs and minimising, and the last ones cover exceptions, notification data and
 * placement. Focus and foreground state belong to the whole desktop, so some steps wait or ask
 * again until the state has arrived.
 */
#include "lib/core/ui/dialog.h"

#include <commctrl.h>
#include <gmock/gmock.h>

#include <cstring>
#include <utility>

#include "lib/core/system/diagnostic.h"
#include "lib/core/system/geometry.h"
#include "lib/core/ui/notification.h"
#include "lib/core/ui/window.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/eventually.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum Item { A = 100, B, C, D, E, F, G, H, Pages };

// A dialog whose layout and overrides come from its members, so a test can set them from lambdas.
// The hooks are called while the dialog is created or open, so they have to be set before run or
// create, and whatever they capture by reference must live as long. Since layout() hands out a
// copy of content, one Sample can be opened several times.
struct Sample : LayoutDialog {
    explicit Sample(Layout shown, TextView title = "見本") : LayoutDialog(title), content(std::move(shown)) {}

    int run(const DialogScript& script) {
        int result = 0;
        // doModal does not return until the dialog closes, so the script has to be run by
        // driveDialog meanwhile.
        driveDialog([&] { result = doModal(nullptr); }, script);
        return result;
    }

    FCRect rectOf(int id) const {
        RECT rect{};
        GetWindowRect(item(id), &rect);
        // A null source window means screen coordinates; the two points of the rectangle become
        // relative to the dialog's client area, so they do not depend on where the dialog stands.
        MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    Layout layout() override { return content; }
    void onInit() override { init(); }
    // While placing is empty, the dialog places itself as usual.
    void place() override { placing ? placing() : LayoutDialog::place(); }
    bool onOk() override { return accept(); }
    void onChange(int id) override { changes.push_back(id); }

    Layout content;
    std::function<void()> init = [] {};
    std::function<bool()> accept = [] { return true; };
    std::function<void()> placing;
    std::vector<int> changes;
};

FCRect workArea() {
    // GetMonitorInfoA fails unless cbSize is filled in first.
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoA(MonitorFromPoint({}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

FCRect windowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

Layout everyControl() {
    // Brings together tabs, nested rows, a form, groups, an enabling condition and a label that
    // has to wrap, so that one dialog puts many layout rules to work at once.
    return column(
        row(radio(10, "シナリオ名で移動する"), radio(11, "間接参照"), radio(12, "データベース")),
        tabs(
            Pages,
            page("基本",
                 form("名前", row(edit(13).grow(), button(14, "参照...")), "位置",
                      row("X", number(15), "Y", spin(16, -5, 5), "px"), "縁取りの種類", combo(17, {"2.実線", "4.破線"}),
                      "フォント", editCombo(18), "音量", slider(19, 0, 255), "本文", memo(20)),
                 row(group("条件", checkBox(21, "条件を指定する"), row("式", edit(22).grow()).enabledBy(21).indent()),
                     group("画像", pictureBox(23, 96, 72))),
                 rule(), label("長い説明は、与えられた幅で折り返されて、必要なだけの高さを取ります。").chars(40)),
            page("一覧", row(listBox(24).chars(12).entries({"表", "チ～"}), treeView(25).chars(12), listView(26)),
                 progressBar(27), richEdit(28).fixedHeight())),
        row(spacer(), button(29, "適用"), button(IDCANCEL, "閉じる")));
}

TEST(DialogLayout, EveryControlFitsOnEveryPageAtAnySize) {
    Sample dialog(everyControl(), "全コントロール");
    dialog.init = [&] { dialog.setText(13, "表通り"), dialog.setCbCurSel(17, 0), dialog.setInt(16, 3); };
    dialog.run([&](DrivenDialog& d) {
        // At a size the layout did not choose, each control has to be placed anew before the
        // check.
        SetWindowPos(d.hwnd, nullptr, 0, 0, 900, 700, SWP_NOZORDER);
        EXPECT_THAT(layoutFaults(d.hwnd), ElementsAre());
    });
}

TEST(DialogLayout, AlignsColumnsAndTextAndSharesSpareRoom) {
    Sample dialog(column(form("短", edit(A).grow(), label(B, "とても長い見出し"), row(number(C), button(D, "..."))),
                         listBox(E), okCancel()));
    dialog.run([&](DrivenDialog& d) {
        // Twice the middle may be odd, and the halving drops the rest; that is why the middles
        // below may differ by 1.
        const auto middle = [&](int id) { return (dialog.rectOf(id).top + dialog.rectOf(id).bottom) / 2; };
        EXPECT_EQ(dialog.rectOf(A).left, dialog.rectOf(C).left);
        EXPECT_NEAR(middle(B), middle(C), 1);
        EXPECT_NEAR(middle(D), middle(C), 1);
        EXPECT_EQ(dialog.rectOf(A).right, dialog.rectOf(IDCANCEL).right);

        // These are taken before the move, as rectOf would give the new places afterwards.
        const FCRect edit = dialog.rectOf(A), number = dialog.rectOf(C), list = dialog.rectOf(E),
                     ok = dialog.rectOf(IDOK);
        RECT window;
        GetWindowRect(d.hwnd, &window);
        MINMAXINFO limits{};
        SendMessageA(d.hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        // The dialog opens at its smallest height, so the user cannot make it lower than this.
        EXPECT_EQ(limits.ptMinTrackSize.y, FCRect(window).height());

        // Of the 100 pixels across and 50 down, the growing edit takes only the width, the list
        // takes both, the number field takes neither, and the OK button moves by both without
        // changing size.
        dialog.moveTo(0, 0, FCRect(window).width() + 100, FCRect(window).height() + 50);
        EXPECT_EQ(dialog.rectOf(A), FCRect(edit.left, edit.top, edit.right + 100, edit.bottom));
        EXPECT_EQ(dialog.rectOf(C), number);
        EXPECT_EQ(dialog.rectOf(E), FCRect(list.left, list.top, list.right + 100, list.bottom + 50));
        EXPECT_EQ(dialog.rectOf(IDOK), FCRect::fromXYWH(ok.left + 100, ok.top + 50, ok.width(), ok.height()));
    });
}

TEST(DialogLayout, TheCheckFindsFaults) {
    // Each row makes one dialog with a single fault, so that an empty list of faults in the other
    // tests means something. In the tabs row, the caption made too long is on the page behind, so
    // pages that are not shown are checked too.
    const struct {
        Layout layout;
        std::function<void(Sample&)> spoil;
        const char* fault;
    } cases[] = {
        {row(edit(A), number(A)), [](Sample&) {}, "occurs twice"},
        {row(radio(A, "a")), [](Sample&) {}, "on its own"},
        {canvas(A, 1300, 10), [](Sample&) {}, "too large"},
        {tabs(Pages, page("1"), page("2", button(A, "短"))), [](Sample& s) { s.setText(A, "ずっと長い見出し"); },
         "clips"},
        {row(edit(A), edit(B)), [](Sample& s) { MoveWindow(s.item(B), 20, 12, 30, 9, FALSE); }, "crosses"},
        {edit(A), [](Sample& s) { MoveWindow(s.item(A), -5, 0, 30, 9, FALSE); }, "outside"},
    };
    for (const auto& c : cases) {
        Sample dialog(c.layout);
        ASSERT_TRUE(dialog.create(nullptr, SW_HIDE));
        c.spoil(dialog);
        // ElementsAre with one matcher asks for exactly one fault, so a spoiled dialog must not
        // set off a second check.
        EXPECT_THAT(layoutFaults(dialog.hwnd), ElementsAre(HasSubstr(c.fault)));
    }
}

TEST(LayoutDialog, RadioGroupsFollowTheContainers) {
    // A and B exclude each other although they are in different rows, while C and D form a group
    // of their own in the inner column. F, G and H would be split by their containers, and
    // oneChoice joins them.
    Sample dialog(column(column(row(radio(A, "a"), column(radio(C, "c"), radio(D, "d"))), row(radio(B, "b"), edit(E))),
                         column(row(radio(F, "f"), radio(G, "g")), radio(H, "h")).oneChoice()));
    dialog.init = [&] { dialog.check(A), dialog.check(D), dialog.check(F); };
    dialog.run([&](DrivenDialog& d) {
        SendMessageA(d.item(B), BM_CLICK, 0, 0);
        d.click(H);
        // Checking from the program clears the rest of the group just as a click does: D goes off,
        // and B in the outer group stays on.
        dialog.check(C);
        for (const int id : {A, B, C, D, F, G, H})
            EXPECT_EQ(d.isChecked(id), id == B || id == C || id == H) << id;
    });
}

TEST(LayoutDialog, ConditionsAddUpAndHiddenItemsStayHiddenAcrossPages) {
    // C hangs on two conditions: its row needs A checked, and C itself needs B unchecked.
    Sample dialog(tabs(Pages, page("1", checkBox(A, "a"), row(checkBox(B, "b"), edit(C).disabledBy(B)).enabledBy(A)),
                       page("2", row(edit(D)).hidden(), group(E, "箱", edit(F)))));
    dialog.run([&](DrivenDialog& d) {
        EXPECT_TRUE(d.isItemDisabled(C));
        // B is still unchecked, so A alone is enough to enable C; checking B then disables it
        // again.
        d.click(A);
        EXPECT_TRUE(d.isItemEnabled(C));
        d.click(B);
        EXPECT_TRUE(d.isItemDisabled(C));

        // Both items are on the page behind. Showing D cannot make it visible yet, but it has to
        // be remembered until that page comes to the front.
        dialog.showItem(E, false);
        dialog.showItem(D);
        EXPECT_FALSE(d.isShown(D));
        d.choose(Pages, 1);
        EXPECT_TRUE(d.isShown(D));
        // F stays hidden along with its group E, and A is on the page that went to the back.
        EXPECT_FALSE(d.isShown(F) || d.isShown(A));
    });
}

TEST(LayoutDialog, ReportsChangesOnceOpenAndClosesOnlyWhenAllowed) {
    FCString seen;
    // Declared first because the button in the second dialog opens it.
    Sample inner(column(edit(A), okCancel()));
    Sample dialog(column("見出し", edit(A), editCombo(B, {"一", "二"}).on([&] { seen = dialog.text(B); }), memo(C),
                         slider(D, 0, 9), button(E, "設定").on([&] { inner.doModal(dialog.hwnd); }), okCancel()));
    // Filling the controls here must not be reported as a change, which the empty list of changes
    // checks below.
    dialog.init = [&] { dialog.setText(A, "初"), dialog.setMultilineText(C, "表\nチ"); };
    dialog.accept = [&] { return dialog.textInt(A) == 16; };
    const int result = dialog.run([&](DrivenDialog& d) {
        EXPECT_EQ(GetFocus(), d.item(A));
        EXPECT_EQ(GetNextDlgTabItem(d.hwnd, d.item(B), FALSE), d.item(C));
        // A multi-line edit needs CR LF between lines, so the lone LF was converted on the way in.
        EXPECT_EQ(d.text(C), "表\r\nチ");
        EXPECT_THAT(dialog.changes, ElementsAre());
        // The text "初" does not read as 16, so accept refuses and the dialog must stay open.
        d.ok();
        EXPECT_TRUE(d.isOpen());
        d.click(E, [](DrivenDialog& nested) { nested.ok(); });
        // Hexadecimal is read too: 0x10 is the 16 that accept waits for.
        d.type(A, "0x10");
        d.choose(B, "二");
        d.slide(D, 4);
        // The nested dialog had an edit with the same id A, but only this dialog's own controls
        // are recorded, each once and in the order they were used. B is here as well, although it
        // has a handler of its own.
        EXPECT_THAT(dialog.changes, ElementsAre(A, B, D));
        d.ok();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(seen, "二");
    EXPECT_EQ(dialog.hwnd, nullptr);
}

TEST(LayoutDialog, IsWorkedByKeyboardAndSkipsHiddenAlternatives) {
    int pressed = 0;
    // The deck shows one of its two fields at a time, and init picks the second. B then has no
    // place in the tab order.
    Sample dialog(column(edit(A), deck(Pages, edit(B), number(C)), row(radio(D, "d"), radio(E, "e")),
                         button(F, "検索").asDefault().on([&] { ++pressed; }), okCancel()));
    dialog.init = [&] { dialog.selectPage(Pages, 1), dialog.check(D); };
    dialog.run([&](DrivenDialog& d) {
        // The key goes straight to the translation a message loop would use, addressed to whatever
        // has the focus. The result is the id of the control that has it afterwards.
        const auto press = [](WPARAM key) {
            MSG message{GetFocus(), WM_KEYDOWN, key};
            LayoutDialog::translateMessage(message);
            return GetDlgCtrlID(GetFocus());
        };
        press(VK_RETURN);
        // Enter in the edit presses the default button F, not OK.
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(press(VK_TAB), C);
        // Tab enters the radio group at the checked button D. The arrow then moves the focus to E
        // and checks it, and the next Tab leaves the group.
        EXPECT_EQ(press(VK_TAB), D);
        EXPECT_EQ(press(VK_RIGHT), E);
        EXPECT_EQ(d.checkedIndex({D, E}), 1);
        EXPECT_EQ(press(VK_TAB), F);
        press(VK_ESCAPE);
        EXPECT_FALSE(d.isOpen());
    });
}

TEST(LayoutDialog, AModelessDialogKeepsItsKeysWhileAModalOneRuns) {
    Sample pane(row(checkBox(A, "a"), button(IDCANCEL, "閉じる")));
    ASSERT_TRUE(pane.create(nullptr));
    // Kept apart because IsWindow has to be asked about the old handle, whatever pane.hwnd holds
    // once the pane has closed.
    const HWND paneWindow = pane.hwnd;
    Sample(okCancel()).run([&](DrivenDialog& d) {
        // What the modal dialog's own loop does with a key pressed in the pane.
        MSG message{pane.item(A), WM_KEYDOWN, VK_RETURN};
        // The message names the modal dialog but belongs to the pane, so Enter must press the
        // pane's only button and close the pane, not the dialog running the loop.
        EXPECT_TRUE(IsDialogMessageA(d.hwnd, &message));
        EXPECT_FALSE(IsWindow(paneWindow));
        EXPECT_TRUE(d.isOpen());
        d.ok();
    });
}

TEST(LayoutDialog, HoldsTheWindowsMarkedToBeHeldWithEveryDialog) {
    Sample marked(row(button(IDCANCEL, "閉じる")));
    Sample plain(row(button(IDCANCEL, "閉じる")));
    Sample heldElsewhere(row(button(IDCANCEL, "閉じる")));
    for (Sample* pane : {&marked, &plain, &heldElsewhere})
        ASSERT_TRUE(pane->create(nullptr));
    holdWithEveryDialog(marked.hwnd);
    holdWithEveryDialog(heldElsewhere.hwnd);
    // Already disabled before any dialog opens, so no dialog may enable it later.
    EnableWindow(heldElsewhere.hwnd, FALSE);

    Sample(okCancel()).run([&](DrivenDialog& outer) {
        EXPECT_FALSE(IsWindowEnabled(marked.hwnd));
        // Being open is not enough to be held: plain was never marked and stays usable.
        EXPECT_TRUE(IsWindowEnabled(plain.hwnd));
        // A dialog opened from this one holds the window no longer than this one does.
        Sample(okCancel()).run([](DrivenDialog& inner) { inner.ok(); });
        EXPECT_FALSE(IsWindowEnabled(marked.hwnd));
        outer.ok();
    });
    EXPECT_TRUE(IsWindowEnabled(marked.hwnd));
    EXPECT_FALSE(IsWindowEnabled(heldElsewhere.hwnd)) << "enabled by a dialog that did not disable it";
}

/// A main window with two fields, either of which may have its keys.
struct TwoFields : FCWindow {
    const char* className() const override { return "TwoFields"; }
    void onCreated() override {
        // The counter puts the fields at heights 10 and 40. They exist only once the window has
        // been created, so tests must not read them earlier.
        for (int index = 0; HWND & field : fields)
            field = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10 + 30 * index++, 100, 24,
                                  handle, nullptr, nullptr, nullptr);
    }

    HWND fields[2] = {};
};

TEST(FCWindow, GivesItsKeysBackToTheControlThatHadThemAfterADialogOrAnotherWindow) {
    TwoFields window;
    ASSERT_TRUE(window.create());
    Sample other(row(button(IDCANCEL, "閉じる")));
    // Each turn takes the keys away from the window and lets them come back without naming a
    // control, so the window itself has to know which one to give them to.
    const struct {
        const char* away;
        std::function<void()> turn;
    } cases[] = {
        {"a dialog left with Esc",
         [&] { driveDialog([&] { Sample(okCancel()).doModal(window.handle); }, [](DrivenDialog& d) { d.cancel(); }); }},
        {"a dialog confirmed",
         [&] { driveDialog([&] { Sample(okCancel()).doModal(window.handle); }, [](DrivenDialog& d) { d.ok(); }); }},
        {"another window",
         [&] {
             ASSERT_TRUE(other.create(nullptr));
             // Other must really be in front before the keys are given back; otherwise the window
             // might never have lost them.
             eventuallyWithMessages([&] { return GetForegroundWindow() == other.hwnd; });
             giveTheKeys(window.handle);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        SetForegroundWindow(window.handle);
        // The second field is used because a window that merely picked its first control would
        // pass with the first.
        SetFocus(window.fields[1]);
        ASSERT_EQ(GetFocus(), window.fields[1]);
        c.turn();
        EXPECT_TRUE(eventuallyWithMessages([&] { return GetForegroundWindow() == window.handle; }));
        EXPECT_EQ(GetFocus(), window.fields[1]);
        // Closed only after the checks, so that its closing cannot be what brought the focus back.
        other.end(IDCANCEL);
    }
}

/// Two fields whose keys, by a rule of the window's own, go to the first whenever it gets them.
struct FirstFieldFirst : TwoFields {
    const char* className() const override { return "FirstFieldFirst"; }
    // Runs when the window itself gets the focus and passes it on; focus set directly on a field
    // does not come through here.
    LRESULT onSetFocus(WPARAM, LPARAM) override {
        SetFocus(fields[0]);
        return 0;
    }
};

TEST(FCWindow, KeepsToARuleOfItsOwnForItsKeysWhenItGetsThemBack) {
    FirstFieldFirst window;
    TwoFields other;
    ASSERT_TRUE(window.create() && other.create());
    // Naming a control goes past the rule, so the second field can have the keys. Coming back
    // without a name must follow the rule again and end at the first field, not at the one that
    // had them last.
    giveTheKeys(window.handle, window.fields[1]);
    ASSERT_EQ(GetFocus(), window.fields[1]);
    giveTheKeys(other.handle);
    giveTheKeys(window.handle);
    EXPECT_EQ(GetFocus(), window.fields[0]);
}

TEST(FCWindow, GivesItsKeysBackToTheControlThatHadThemWhenItIsRestored) {
    TwoFields plain, other;
    FirstFieldFirst ruled;
    ASSERT_TRUE(plain.create() && ruled.create() && other.create());
    // The window manager follows at its own pace, and may undo a restore asked before it has shown the minimise.
    const auto showAs = [](HWND window, bool minimised, const std::function<void()>& ask) {
        askUntilItHolds(ask, [=] { return (IsIconic(window) != FALSE) == minimised; });
    };
    const auto command = [&](HWND window, WPARAM command) {
        // Everything but SC_MINIMIZE is taken to bring the window back, so this serves for
        // minimise and restore alone.
        showAs(window, command == SC_MINIMIZE, [=] { SendMessageA(window, WM_SYSCOMMAND, command, 0); });
    };
    const struct {
        const char* way;
        std::function<void(HWND)> minimiseAndRestore;
    } ways[] = {
        {"by its own commands",
         [&](HWND window) {
             command(window, SC_MINIMIZE);
             command(window, SC_RESTORE);
         }},
        {"by the program",
         [&](HWND window) {
             command(window, SC_MINIMIZE);
             showAs(window, false, [=] { ShowWindow(window, SW_RESTORE); });
         }},
        // Made active while minimised, the window itself gets the keys, since no control can take them then.
        {"made active while minimised",
         [&](HWND window) {
             command(window, SC_MINIMIZE);
             giveTheKeys(other.handle);
             SetForegroundWindow(window);
             // ASSERT_EQ leaves only this lambda when it fails; the checks after the call still
             // run.
             ASSERT_EQ(GetFocus(), window);
             command(window, SC_RESTORE);
         }},
        {"made active while minimised and left again",
         [&](HWND window) {
             command(window, SC_MINIMIZE);
             giveTheKeys(other.handle);
             SetForegroundWindow(window);
             giveTheKeys(other.handle);
             command(window, SC_RESTORE);
         }},
    };
    // Built after create(), because the field handles are copied here. The plain window must
    // return to the field that had the keys last, the ruled one to its first field.
    const std::pair<TwoFields*, HWND> windows[] = {{&plain, plain.fields[1]}, {&ruled, ruled.fields[0]}};
    for (const auto& w : ways) {
        for (const auto& [window, expected] : windows) {
            SCOPED_TRACE(std::string(w.way) + (window == &ruled ? ", by a rule of its own" : ""));
            // The window lost its keys from the first field last, then the author moved them to the second.
            giveTheKeys(window->handle, window->fields[0]);
            giveTheKeys(other.handle);
            giveTheKeys(window->handle, window->fields[1]);
            ASSERT_EQ(GetFocus(), window->fields[1]);
            w.minimiseAndRestore(window->handle);
            EXPECT_FALSE(IsIconic(window->handle));
            EXPECT_EQ(GetFocus(), expected);
        }
    }
}

TEST(LayoutDialog, ShowsWhatHandlersThrow) {
    ScriptedBoxes boxes;
    Sample dialog(okCancel());
    // The return type has to be spelled out: a lambda that only throws would return void and could
    // not fill a std::function<bool()>.
    dialog.accept = []() -> bool { throw Diagnostic("ok", "保存できません"); };
    EXPECT_EQ(dialog.run([](DrivenDialog& d) { d.ok(); }), IDCANCEL);

    dialog.init = [] { throw std::runtime_error("half filled"); };
    // Called without a script: the failing init must end the dialog by itself, or this call would
    // wait for a user.
    EXPECT_EQ(dialog.doModal(nullptr), IDCANCEL);
    EXPECT_FALSE(dialog.create(nullptr));
    // One box for each failure: onOk, then init under doModal, then init under create.
    EXPECT_THAT(boxes.texts(), ElementsAre("保存できません", "half filled", "half filled"));
}

TEST(NotificationHeader, ReadsPackedKeyPressesFromAnAlignedCopy) {
    // The key press structures are packed, so a control may send one at an address that does not
    // suit NMHDR. Such a press has to be copied to an aligned place, while one already aligned at
    // offset 0 is used where it lies.
    const struct {
        UINT code;
        std::size_t offset;
        bool copied;
    } cases[] = {
        {LVN_KEYDOWN, 2, true},  {TVN_KEYDOWN, 1, true}, {TCN_KEYDOWN, 3, true},
        {LVN_KEYDOWN, 0, false}, {NM_CLICK, 2, false},  // answers may be written into other notifications
    };
    for (const auto& c : cases) {
        // The extra alignof(NMHDR) bytes leave room to shift the structure off its alignment.
        alignas(NMHDR) std::byte sent[sizeof(NMLVKEYDOWN) + alignof(NMHDR)]{};
        const NMLVKEYDOWN press{{nullptr, A, c.code}, VK_SPACE, 0};
        // Copied bytewise because writing through a misaligned pointer is undefined.
        std::memcpy(sent + c.offset, &press, sizeof press);
        const NotificationHeader header(reinterpret_cast<LPARAM>(sent + c.offset));
        EXPECT_EQ(reinterpret_cast<std::byte*>(header.get()) != sent + c.offset, c.copied) << c.code;
        // Without a copy the pointer may still be misaligned, as with NM_CLICK at offset 2, so it
        // must not be read through.
        if (!c.copied)
            continue;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(header.get()) % alignof(NMHDR), 0u) << c.code;
        EXPECT_EQ(header.get()->idFrom, UINT_PTR{A}) << c.code;
        EXPECT_EQ(reinterpret_cast<const NMLVKEYDOWN&>(*header).wVKey, VK_SPACE) << c.code;
    }
}

TEST(FCDialogBase, ReadsCombosAndPlacesItself) {
    Sample parent(Layout{});
    parent.create(nullptr, SW_HIDE);
    MoveWindow(parent.hwnd, 10, 20, 800, 600, FALSE);
    Sample dialog(row(combo(A, {"表", "7.七", "表"}), edit(B), edit(C)));
    dialog.create(parent.hwnd, SW_HIDE);

    FCString entry;
    // Nothing is selected yet, so the call reports false and hands out the fallback text.
    EXPECT_FALSE(dialog.textCbSel(entry, A, "なし"));
    EXPECT_EQ(entry, "なし");
    // Two entries read "表", at 0 and 2, and the later one is chosen. The failed search that
    // follows leaves this selection in place.
    EXPECT_EQ(dialog.selectCbString(A, "表"), 2);
    EXPECT_EQ(dialog.selectCbString(A, "裏"), -1);
    EXPECT_EQ(dialog.selectedComboText(A), "表");
    // An entry is matched by the number it starts with: "7.七" is 7.
    EXPECT_EQ(dialog.selectCbInt(A, 7), 1);

    dialog.moveTo(0, 0, 700, 200);
    dialog.center();
    // The middle of the owner would put the left edge at 10 + 400 - 350 = 60, but 64 is expected.
    // The top is the plain middle, 20 + 300 - 100 = 220.
    EXPECT_EQ(windowRect(dialog.hwnd), FCRect::fromXYWH(64, 220, 700, 200));
    // Centred on an owner along the top of the screen, it stays centred across and comes down onto the screen.
    const FCRect work = workArea();
    MoveWindow(parent.hwnd, 10, work.top - 100, 800, 100, FALSE);
    dialog.center();
    // The middle would be 150 above the work area (-100 + 50 - 100), so the top edge is moved down
    // to its border.
    EXPECT_EQ(windowRect(dialog.hwnd), FCRect::fromXYWH(64, work.top, 700, 200));
}

TEST(LayoutDialog, LiesWholeOnTheWorkAreaWhereverItPlacesItself) {
    const FCRect work = workArea();
    const struct {
        const char* where;
        FCRect placed;
        std::pair<int, int> corner;
    } cases[] = {
        {"above and left", FCRect::fromXYWH(work.left - 50, work.top - 300, 300, 200), {work.left, work.top}},
        {"below and right",
         FCRect::fromXYWH(work.right - 100, work.bottom - 20, 300, 200),
         {work.right - 300, work.bottom - 200}},
        {"on the screen", FCRect::fromXYWH(work.left + 10, work.top + 20, 300, 200), {work.left + 10, work.top + 20}},
        {"larger than the screen",
         FCRect::fromXYWH(work.left + 30, work.top - 40, work.width() + 100, work.height() + 60),
         {work.left, work.top}},
    };
    for (const auto& c : cases) {
        Sample dialog(okCancel());
        // Stands in for the dialog's own placing during create, so the correction has to come
        // after this hook has run.
        dialog.placing = [&] {
            MoveWindow(dialog.hwnd, c.placed.left, c.placed.top, c.placed.width(), c.placed.height(), FALSE);
        };
        ASSERT_TRUE(dialog.create(nullptr, SW_HIDE)) << c.where;
        const FCRect shown = windowRect(dialog.hwnd);
        // Too far right or down, the window is moved back until its far edges touch the border, as
        // in right - 300. If it is larger than the work area, its top left corner wins and the
        // rest hangs over.
        EXPECT_EQ(std::pair(shown.left, shown.top), c.corner) << c.where;
        // The dialog is moved, never narrowed, even when it is wider than the work area.
        EXPECT_EQ(shown.width(), c.placed.width()) << c.where;
    }
}

}  // namespace
