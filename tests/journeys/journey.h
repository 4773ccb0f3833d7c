// An installed editor and its games, worked from outside through their windows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "editor/model/commands/command_type.h"
#include "lib/core/system/geometry.h"
#include "lib/core/system/handle.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"

/// The window manager answers a program's requests at its own pace: how long what it shows has to stay so before a
/// journey takes it as settled.
constexpr DWORD kSettling = 1500;

/// The main menu's command that opens the project's settings.
constexpr int kProjectSettings = 40005;
/// The main menu's command that opens the chooser of a project to open.
constexpr int kOpenProject = 40002;
/// The main menu's command that opens the settings of the release names.
constexpr int kReleaseNameSettings = 40435;

/// Waits for the condition. Otherwise the journey ends, with a list of the windows that are open.
void await(const std::string& what, const std::function<bool()>& condition);
/// Ends the journey, with a list of the windows that are open.
[[noreturn]] void waitedInVain(const std::string& what);
/// What the window manager shows has to come and stay: waits until the condition holds, or for as long as `await`
/// would, and then for as long as it has to stay so to be taken as settled. The journey then expects what it stands
/// for.
void letSettle(const std::function<bool()>& condition);

/// A file's contents; nothing while it cannot be opened. Every sharing is allowed: a read that allows less fails
/// while a program renames its new contents over the file, whose handle for the move is still open.
std::optional<std::string> peek(const std::string& path);

/// Works the display's own keyboard or mouse with an action of xdotool. A key reaches the window that the window
/// manager has given the focus, which need not be the one that the program takes for active: a message posted to a
/// window would not show the difference.
void runOnDisplay(const std::string& action);
/// A name for a file of /tmp that no other journey uses.
std::string uniqueHostName(const char* what);
/// Runs a command line of the host's shell, and returns what it printed, without the last line end.
std::string printedOnHost(const std::string& command);
/// The key or keys, as xdotool names them: "Escape", "alt+F4", "Home Down Return". Returns before they are pressed:
/// keys of one call reach the display in their order, those of calls one after another may not.
void pressOnDisplay(const char* key);
/// Whether a menu of some window is dropped down.
bool isMenuOpen();
/// Opens a menu with its key, and gives its command with the command's key once the menu is shown, as an author does: a
/// key that comes sooner can be lost.
void chooseFromMenuOnDisplay(const char* menuKey, const char* commandKey);
/// The title of the window to which the window manager gives the display's keys. It is also the window that the
/// window manager's own keys, such as Alt+F4, act on.
std::string focusedOnDisplay();

/// A window of another process.
struct Remote {
    HWND handle = nullptr;

    /// These wait for a visible top-level window that takes input.
    static Remote titled(const std::string& title);
    static Remote ofClass(const std::string& windowClass);
    static Remote withItem(int id);
    static Remote matching(const std::string& what, const std::function<bool(const Remote&)>& matches);

    Remote item(int id) const;
    Remote child(const char* windowClass) const;
    std::string text() const;
    /// The texts of the window and of its children, one after the other.
    std::string allTexts() const;
    /// The texts of a list view's rows, in their first column.
    std::vector<std::string> rowTexts() const;
    /// What the desktop shows at a point of the client area.
    COLORREF colourAt(int x, int y) const;
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void command(int id) const;
    void press(int key) const;
    void type(const std::string& text) const;
    void tick(int id, bool checked = true) const;
    /// As if the files were dropped on the window from the shell.
    void drop(const std::vector<std::string>& paths) const;
    /// Presses a dialog's button and waits until the dialog has gone.
    void closeWith(int id) const;
    /// Whether the display shows all of the window's client area that lies on the screen, with no other window lying
    /// on it: what the author can see and click of the window. False for a window wholly off the screen. The look
    /// changes nothing of the windows' order.
    bool isUncovered() const;
    /// When QUILLET_SHOTS names a folder, leaves <name>.png there.
    void photograph(const char* name) const;
};

/// Whether the window has the keys both for the system and on the display, where the window manager's own keys act.
bool hasTheKeys(const Remote& window);

/// Clicks the middle of a window with the display's own mouse.
void clickOnDisplay(const Remote& window);
/// Clicks a point of a window's client area with the display's own mouse, as often as asked in a row.
void clickOnDisplay(const Remote& window, POINT at, int clicks = 1);
/// A point of the main window's tree on its first node, and of its memo on the first line.
constexpr POINT kOnTheFirstItem{20, 8};

/// Clicks the window with the display's own mouse where none of the other windows lies on it.
void clickUncovered(const Remote& window, std::initializer_list<HWND> others);
/// Clicks the window's title bar with the display's own mouse where none of the other windows lies on it, away from
/// its icon and buttons.
void clickTitleBar(const Remote& window, std::initializer_list<HWND> others);

/// Brings a top-level window forward from outside, as a task bar or another program asks the window manager: the
/// program sees no key or click of the author's for it.
void bringForwardFromOutside(const Remote& window);
/// Minimises a top-level window from outside, as a task bar asks the window manager.
void minimiseFromOutside(const Remote& window);
/// Turns from outside to the window of another program, as the author does, and waits until it has the keys. `when`
/// tells a failure what the author was doing.
void turnToAnotherProgram(const Remote& other, const std::string& when = {});

enum class Corner { BottomRight, BottomLeft };
/// Moves a window, of this program or another, into a corner of the screen, out of the author's way, once the display
/// shows it at rest, and waits until it lies there.
void moveToCorner(HWND window, Corner corner = Corner::BottomRight);

/// The size of another program's window laid over the middle of a dialog: a part of the dialog shows all round it.
inline constexpr SIZE kAnotherProgramOverADialog{400, 300};

/// Moves and sizes a top-level window, with the display's own tools, over the middle of another, and waits until the
/// window manager shows it there.
void placeOverMiddleOf(const Remote& window, const Remote& under, SIZE size);

/// Whether the window manager shows `upper` above `lower`, on a part of it, as it stacks the windows: unlike a look at
/// the desktop, this changes nothing of their order.
bool liesOverOnDisplay(const Remote& upper, const Remote& lower);
/// The windows of the display that the window manager shows, as it stacks them from the bottom up.
std::vector<unsigned long> stackedOnDisplay();
/// What the window manager shows over what, and where its keys are, for a message on a fault: a window that no title
/// names is one of the display's own programs.
std::string stackingOnDisplay();

/// The window of the display that shows a top-level window.
unsigned long displayWindowOf(const Remote& window);
/// Whether the window manager takes the window for one that `owner` owns, which it keeps over it and shows and hides
/// with it.
bool ownedOnDisplayBy(const Remote& window, const Remote& owner);

/// How the window manager shows a top-level window. It follows the program's own state of the window at its own pace,
/// and what an author sees and clicks is what it shows.
enum class ShownOnDisplay { Normal, Maximised, Minimised };
ShownOnDisplay shownOnDisplay(const Remote& window);
/// Whether the window manager keeps the window above the others.
bool keptAboveOnDisplay(const Remote& window);
/// Waits until the program and the display both show the window as its menu command asks: minimised, maximised or
/// restored. A click that comes sooner lands on what the display showed before.
void awaitShownAs(const Remote& window, WPARAM command);

/// A staging file without its message lines, for a journey that confirms its other lines alone: the first save stores
/// the changed mark of a new message, and the next save does not.
std::string withoutMessages(const std::string& staged);

/// A line editor.
struct SceneWindow : Remote {
    Remote list() const;
    int selectedRow() const;
    void selectRow(int row) const;
    /// Rewrites a message in place.
    void retype(int row, const std::string& message) const;
    void save() const;
    /// Saves twice, leaving the staging file as a further save would write it: the first save stores the changed mark
    /// of each edited line.
    void saveSettled() const;
    /// Waits for what editing or adding a line of the type opens: a dialog of this editor, or the notice of a form
    /// that has none.
    Remote dialogOf(CommandType type) const;
    /// Opens the row's line in its dialog and confirms it, or cancels a dialog whose OK keeps nothing.
    void confirm(int row, CommandType type) const;
};

/// Clicks a row of a line editor with the display's own mouse, and waits until the line editor has the keys. The row
/// is counted from the first one shown.
int clickShownRowOnDisplay(const SceneWindow& scene, int shownRow);
/// Clicks a row of the line editor, counted from the first one shown, and comes to the command palette with Escape, as
/// an author does.
Remote paletteFromRow(const SceneWindow& scene, int shownRow = 1);
/// Goes down each list of the command palette to the entry of that label, as an author does with the keys.
void chooseInPalette(const Remote& palette, const std::vector<std::string>& labels);
/// Chooses the entry so, and presses Enter on the display's keyboard.
void runInPalette(const Remote& palette, const std::vector<std::string>& labels);
/// A key of the display's keyboard, which only the control with the keys gets, moves the selection of the main
/// window's tree, or of the line editor's rows. `after` names what the author did before.
void expectAKeyToMoveTheTree(const Remote& tree, const std::string& after);
void expectAKeyToMoveTheRows(const SceneWindow& scene, const std::string& after);

/// A running game, whose process ends with this object.
class Game {
public:
    enum class Start { First, Later };

    /// Takes up a starting game. At its first start it asks whether to make its folder of saved games.
    explicit Game(const std::string& name, Start start = Start::First);
    ~Game();

    const Remote& frame() const { return frame_; }
    COLORREF colourAt(int x, int y) const;
    bool showsMessage() const;
    /// Whether the message panel holds text, whatever its font.
    bool showsText() const;
    void click(int x, int y) const;
    /// Turns the pages until two choices are offered.
    void readUntilChoice() const;
    void choose(int index) const;
    void openLineInEditor() const;

private:
    Remote frame_;
    Remote screen_;
};

/// Ends the program that shows a window, when the test is over, so that none of its windows lies over a later test.
class ProgramOf {
public:
    explicit ProgramOf(const Remote& window);
    /// Takes the process from its start, before it shows a window.
    explicit ProgramOf(UniqueKernelHandle process) : process_(std::move(process)) {}
    ProgramOf(const ProgramOf&) = delete;
    ProgramOf& operator=(const ProgramOf&) = delete;
    ~ProgramOf();

    /// The process's id.
    DWORD id() const { return GetProcessId(process_.get()); }

private:
    UniqueKernelHandle process_;
};

/// Another program that the author turns to, which ends with this object.
struct AnotherProgram {
    AnotherProgram();

    ProgramOf program;
    Remote window;
};

/// Asks the window manager to close the window, as a task bar does: the window need not be active.
void closeFromTaskBar(const Remote& window);
/// Clicks the close box that the window manager draws on the window's title bar, at its right end, with the display's
/// own mouse.
void clickCloseBoxOnDisplay(const Remote& window);
/// A click on that box, whose place is looked up now: the click comes at once when it is made, as soon as the author
/// has turned to the window, for a window that stays where it is.
std::function<void()> clickOnCloseBox(const Remote& window);

class Journey : public testing::Test {
protected:
    /// A node's place in the project tree.
    struct Scene {
        int group;
        int index;
        const char* name;
    };

    Journey();
    ~Journey() override { killEditor(); }

    /// The wizard's button that opens the project opened last.
    static constexpr int kOpenLatest = 1053;

    void makeSample() const;
    /// Starts the editor, and returns its wizard unanswered.
    Remote startEditorAtItsWizard();
    /// Starts the editor and answers its wizard.
    void startEditor(int wizardButton);
    void openLatestProject();
    void killEditor();
    /// Starts a save, and ends the editor while it replaces `file`, its new contents written beside it, which this
    /// holds up. Returns the files of new contents that it left there.
    std::vector<std::string> killEditorWhileReplacing(const std::string& file, const std::function<void()>& save);
    void selectNode(const Scene& scene) const;
    SceneWindow openScene(const Scene& scene) const;
    /// Links the node at one point of the chart's shown level to that at another, as a drag with Ctrl does. The
    /// points are the nodes' places in the chart, which a new view shows at its standard zoom.
    void linkInChart(FCPoint from, FCPoint to) const;
    /// Double-clicks the node at that place of the chart's shown level with the display's own mouse.
    void doubleClickInChart(FCPoint node) const;
    /// The scene's staging file; empty while it cannot be read.
    std::string staged(const Scene& scene) const;
    /// Opens the scene, confirms each of its lines in its dialog, and expects its staging file to be the same, byte for
    /// byte, as the editor wrote it before. That need not be the file that was opened: the whole flag word of a line
    /// is stored, with what the editor works out of the rows around it.
    void confirmEveryLine(const Scene& scene) const;
    UniqueKernelHandle start(const std::string& subfolder, const std::string& program) const;

    /// Checks the project and confirms what the check reports. Returns the kinds of the errors that it lists, one a
    /// line: nothing when it finds none.
    std::string checkProject() const;
    /// Numbers the messages, and waits until `numbered` holds: the next command waits for the numbering's end.
    void numberMessages(const std::function<bool()>& numbered) const;
    /// Builds the game's data of each scene whose staging file is newer, and waits until that of `scene` is built.
    void updateScenarioData(const Scene& scene) const;
    /// Converts the recordings of a folder into the project's voices. Returns how many were converted.
    int convertVoices(const std::string& recordings) const;
    /// Runs the resource check into the subfolder, asking also for the list of the files that the game loads, and
    /// answers the notice with which it ends here, since a new project warns of the messages that have no number yet.
    /// Returns the list.
    std::string listResources(const std::string& subfolder) const;
    /// Makes the release in the subfolder, ends the editor and moves the project away, so that the game has nothing
    /// but the release. Returns what the release told of files that are missing or of other troubles, and what else
    /// it left beside the game: nothing when all went well.
    std::string release(const std::string& subfolder);
    /// Starts the released game without a search path, so that the product's folder lends it no DLLs.
    UniqueKernelHandle startReleased(const std::string& subfolder) const;

    /// Holds the editor in "quillet", so that its configuration is this journey's own, and the project in "novel".
    TempFolder folder;
    Remote editor;

private:
    UniqueKernelHandle editorProcess_;
};
