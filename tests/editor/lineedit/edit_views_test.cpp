/*
 * Checks how several open views, their macro trees and the command palette act together: which
 * view a node leads to, what is asked before views close, and which window has the keys
 * afterwards. The views and the palette are reached through the fixture's one views object, so an
 * action on one window can be read from another. Tests on activation pump messages between steps,
 * because windows react to being shown, activated or destroyed through messages. Message box
 * answers are queued before the call that asks.
 */
#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/line_clipboard.h"
#include "editor/lineedit/node_files.h"
#include "editor/model/project/chart.h"
#include "lib/core/ui/window.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "tests/editor/lineedit/view_fixture.h"

namespace {

using Line = UxQuilletEditData;
using testing::ElementsAre;
using testing::StartsWith;

using OpenViews = ViewFixture;

TEST_F(OpenViews, ASceneHasOneViewWhichLinksAndRecordsLeadTo) {
    QuilletEditView& view = open({comment("//a"), Line(CMD_WAIT), comment("//b"), Line(CMD_WAIT)});
    select(view, {3});
    // The link carries the name of the scene, and that name is what leads to the view already
    // open. Opening it leaves the selection on row 3.
    UxChartNode& link = *view.node()->parent()->addChild("scene", 0, 0, UxChartNode::kFileFlags | UxChartNode::Link);
    EXPECT_EQ(views.openEditView(link.serial()), &view);
    EXPECT_EQ(view.selectedRow(), 3);
    // Records are counted apart from comments: the second CMD_WAIT is record 2 and stands on row
    // 4.
    views.openEditView(view.nodeSerial(), 2, EditViews::LineKind::Record);
    EXPECT_THAT(view.selectedRows(), testing::ElementsAre(4));

    link.name = "nowhere";
    EXPECT_EQ(views.openEditView(link.serial()), nullptr);
}

TEST_F(OpenViews, ClosingAllAsksFirstAndKeepsTheRecentNodes) {
    EXPECT_TRUE(views.confirmCloseEditViews());
    EXPECT_TRUE(boxes.shown.empty());

    // The serial is kept rather than the view, since the view is gone by the time the scene is
    // opened again.
    const NodeSerial first = open({}, "first").nodeSerial();
    open({}, "second");
    // No ends the first attempt with both views open; Yes lets the second one close them.
    boxes.answers = {IDNO, IDYES};
    EXPECT_FALSE(views.confirmCloseEditViews());
    EXPECT_EQ(views.all().size(), 2u);
    EXPECT_TRUE(views.confirmCloseEditViews());
    views.openEditView(first);
    // Opening "first" again moves it to the end instead of listing it twice, so the newest name
    // comes last.
    EXPECT_THAT(views.recentNodes(), testing::ElementsAre("second", "first"));
}

TEST_F(OpenViews, TheEndOfTheEditorAsksInFrontOfEachChangedViewAndEscKeepsThemAll) {
    QuilletEditView& first = open({comment("//a")}, "first");
    QuilletEditView& second = open({comment("//b")}, "second");
    for (QuilletEditView* view : {&first, &second}) {
        select(*view, {1});
        onListKey(*view, VK_DELETE, kPlainKey);
    }
    // The window that the author closes lies over the views.
    FCWindow closing;
    ASSERT_TRUE(closing.create());
    ShowWindow(closing.handle, SW_SHOW);
    SetForegroundWindow(closing.handle);
    // A minimized view has to be restored before it can lie behind its own question; IsIconic
    // checks that below.
    ShowWindow(first.handle, SW_MINIMIZE);

    std::vector<HWND> inFront;
    // Runs while each box is up, the one moment at which the window in front can be seen.
    boxes.whileShown = [&] { inFront.push_back(GetForegroundWindow()); };
    // No to the first view must not close it or drop its change yet, because Cancel on the second
    // calls the whole thing off.
    boxes.answers = {IDNO, IDCANCEL};
    EXPECT_FALSE(views.offerToSaveAll("[ %n ] が更新されています。"));
    EXPECT_THAT(boxes.texts(), ElementsAre("[ first ] が更新されています。", "[ second ] が更新されています。"));
    EXPECT_THAT(inFront, ElementsAre(first.handle, second.handle));
    EXPECT_FALSE(IsIconic(first.handle));
    EXPECT_EQ(views.all().size(), 2u);
    EXPECT_TRUE(first.isModified() && second.isModified());
}

TEST_F(OpenViews, TheMacroTreesListWhatTheMacroFileHolds) {
    QuilletEditView& view = open({comment("//a")});
    TreePane& tree = view.tree();
    const auto macroEntries = [&] {
        std::vector<std::string> names;
        for (HTREEITEM item = tree.getNextItem(tree.itemOf(TreePane::Macros), TVGN_CHILD); item;
             item = tree.getNextItem(item, TVGN_NEXT))
            names.emplace_back(tree.getItemText(item));
        return names;
    };
    select(view, {1});
    ASSERT_TRUE(registerMacro(view, "表"));
    ASSERT_THAT(macroEntries(), ElementsAre("表"));

    // A macro stored over one of its name changes nothing else, so the author's place in the tree stays.
    const HTREEITEM entry = tree.getNextItem(tree.itemOf(TreePane::Macros), TVGN_CHILD);
    tree.select(entry);
    registerMacro(view, "表");
    // The same item handle is still selected, so the entry was not taken out and put back.
    EXPECT_EQ(tree.getSelection(), entry);

    // Another program rewrites the file, and the author keeps its version.
    using namespace std::string_view_literals;
    // The data holds zero bytes, so it needs a string_view literal, which carries its length; a
    // plain C string would end at the first zero.
    editor.define("def.macro.dat", "\1\0\0\0\3\0\0\0cc\0\2\0\0\0d\0"sv);
    boxes.answers = {IDNO};
    registerMacro(view, "new");
    // With No, "new" is not stored, and the tree is read again from the changed file, so "表"
    // disappears as well. Removing a macro below goes the same way.
    EXPECT_THAT(macroEntries(), ElementsAre("cc"));
    boxes.answers = {IDNO};
    editor.define("def.macro.dat", "\1\0\0\0\4\0\0\0ddd\0\2\0\0\0e\0"sv);
    removeMacro(view, "cc");
    EXPECT_THAT(macroEntries(), ElementsAre("ddd"));
}

TEST_F(OpenViews, AMissingScenarioTextIsMadeAndAnExistingOneKept) {
    RecordedLaunches shell;
    // With this setting, openNode starts a program on the text file and opens no view, as the
    // empty views at the end show.
    editor.project().settings().set(ProjectSettings::PreferScenarioText, true);
    const UxChartNode& node = editor.addScene("表");
    const FCString path = editor.project().paths().getScenarioFilePath(ScenarioFile::Text, node.name);
    boxes.answers = {IDYES};
    views.openNode(node.serial());
    EXPECT_THAT(FCString().loadFile(path), StartsWith("// title: 表\n\n// この文章は"));

    // Contents that differ from the template, so a second creation would be noticed.
    FCString("mine").saveFile(path);
    views.openNode(node.serial());
    EXPECT_STREQ(FCString().loadFile(path), "mine");
    EXPECT_EQ(shell.launches.size(), 2u);
    EXPECT_TRUE(views.empty());
}

// Descends through the children, so an entry without a command is found at any depth. Separators
// and entries with children need none.
void expectCommands(const PaletteEntries& entries) {
    for (const PaletteEntry& entry : entries) {
        EXPECT_TRUE(entry.isSeparator() || !entry.children.empty() || entry.command != ViewCommand::None)
            << entry.label;
        expectCommands(entry.children);
    }
}

TEST(PaletteTable, EveryEntryHasItsCommand) {
    expectCommands(paletteCategories());
}

class Palette : public ViewFixture {
protected:
    // The palette's lists have consecutive control ids from 1490, one for each level. The cast
    // relies on the item being a list view.
    UxListViewControl& list(int level) {
        return *static_cast<UxListViewControl*>(UxViewControl::from(views.palette().item(1490 + level)));
    }
    // A choice fills the list of the next level, so levels must be chosen in order from 0. A
    // missing label ends just this helper, and the test goes on after it.
    void choose(int level, const char* label) {
        ASSERT_GE(list(level).findItem(label), 0) << label;
        list(level).selectItem(list(level).findItem(label));
        list(level).send(WM_KEYDOWN, VK_RETURN);
    }
};

TEST_F(Palette, RunsItsEntriesOnTheViewThatIsItsTarget) {
    QuilletEditView& first = open({comment("//a")}, "first");
    QuilletEditView& second = open({comment("//b")}, "second");
    views.openCommandPalette(first);
    // There is one palette; opening it for another view changes its target.
    views.openCommandPalette(second);
    CommandPalette& palette = views.palette();
    EXPECT_EQ(palette.text(CommandPalette::Target), "second");

    choose(0, "演出エディタ操作");
    choose(1, ">>進捗状況の設定");
    checkLayout(palette.hwnd);
    choose(2, "保留");
    EXPECT_EQ(second.node()->progress(), UxChartNode::OnHold);
    EXPECT_EQ(palette.text(CommandPalette::Message), "「保留」に変更");
    EXPECT_FALSE(first.isModified());
    // Escape leaves the palette open while a view is its target. Below, with no target left,
    // Escape closes it.
    list(2).send(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(palette.isOpen());

    views.closeAllEditViews(true);
    EXPECT_EQ(palette.text(CommandPalette::Target), "対象はありません");
    choose(2, "完成");
    list(2).send(WM_KEYDOWN, VK_ESCAPE);
    pumpMessages();
    EXPECT_FALSE(palette.isOpen());
}

/// A tool window that its author keeps on top of all windows, as the quick-access window and the help pane can be.
class KeptOnTop : public LayoutDialog {
    Layout layout() override { return column(checkBox(1, "常に手前に表示")); }
};

TEST_F(Palette, RaisesADialogAboveItselfButLeavesOneKeptOnTopOnTop) {
    views.openCommandPalette(open({}));
    KeptOnTop tool;
    // Created hidden so that it is already topmost when it is first shown, the moment at which the
    // palette raises dialogs.
    ASSERT_TRUE(tool.create(nullptr, SW_HIDE));
    SetWindowPos(tool.hwnd, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
    ShowWindow(tool.hwnd, SW_SHOW);
    pumpMessages();
    EXPECT_EQ(GetActiveWindow(), tool.hwnd);
    EXPECT_TRUE(isKeptOnTop(tool.hwnd));

    KeptOnTop plain;
    ASSERT_TRUE(plain.create(nullptr));
    pumpMessages();
    EXPECT_EQ(GetActiveWindow(), plain.hwnd);
    EXPECT_FALSE(isKeptOnTop(plain.hwnd));
}

TEST_F(Palette, TakesTheKeysBackFromTheLastDialogThatTookThemWhenItCloses) {
    QuilletEditView& view = open({});
    views.openCommandPalette(view);
    const HWND palette = views.palette().hwnd;
    ASSERT_EQ(GetActiveWindow(), palette);
    // A tool window that the author goes to from the palette, and leaves open.
    KeptOnTop tool;
    ASSERT_TRUE(tool.create(nullptr));
    pumpMessages();
    // The tool window has had the keys once and lost them to the palette again. Closing the later
    // dialog must therefore lead to the palette, not to the tool window or to the view the dialog
    // was created for.
    SetForegroundWindow(palette);
    pumpMessages();

    KeptOnTop dialog;
    ASSERT_TRUE(dialog.create(view.handle));
    pumpMessages();
    ASSERT_EQ(GetActiveWindow(), dialog.hwnd);
    DestroyWindow(dialog.hwnd);
    pumpMessages();
    EXPECT_EQ(GetActiveWindow(), palette);
}

/// A dialog box of a line editor that puts the keys in one of its fields, and notes, some time after it has been shown,
/// whether it lies among the windows kept above all others.
class LookingDialog : public LayoutDialog {
public:
    // Stays false if the box ends before its timer fires, so the test fails instead of passing
    // unnoticed.
    bool onTop = false;

private:
    static constexpr UINT kLookDelay = 300;
    Layout layout() override { return row(edit(100), button(IDOK, "OK")); }
    void onInit() override {
        SetFocus(item(100));
        SetTimer(hwnd, 1, kLookDelay, nullptr);
    }
    // Ending the dialog here lets doModal return without any input.
    void onTimer(UINT_PTR) override {
        onTop = isKeptOnTop(hwnd);
        end(IDOK);
    }
};

TEST_F(Palette, KeptAboveAllWindowsLetsADialogBoxAboveIt) {
    QuilletEditView& view = open({comment("//a")}, "a");
    views.openCommandPalette(view);
    CommandPalette& palette = views.palette();
    palette.check(CommandPalette::StayOnTop);
    // The click notification is sent by hand, after the box is ticked, so that the palette acts on
    // its new state.
    SendMessageA(palette.hwnd, WM_COMMAND, MAKEWPARAM(CommandPalette::StayOnTop, BN_CLICKED),
                 reinterpret_cast<LPARAM>(palette.item(CommandPalette::StayOnTop)));
    // The line editor has the keys when its row's dialog opens; the box is activated before it is shown.
    view.activate();
    SetForegroundWindow(view.handle);
    pumpMessages();
    LookingDialog dialog;
    dialog.doModal(view.handle);
    EXPECT_TRUE(dialog.onTop);
    palette.end(IDCANCEL);
}

TEST_F(Palette, FloatsToItsPlaceButStaysOnTheMonitor) {
    editor.project().settings().set(ProjectSettings::FloatingPalette, true);
    const FCRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Five pixels from the corner there is no room for the palette, so it is shifted back just far
    // enough for its right edge to meet the screen's.
    views.placeCommandPalette({screen.right - 5, screen.bottom - 5}, open({}));
    views.palette().end(IDCANCEL);
    const FCRect& remembered = editor.configuration().commandPaletteRect;
    EXPECT_TRUE(screen.contains(remembered));
    EXPECT_EQ(remembered.right, screen.right);
}

}  // namespace
