/*
 * Makes new projects through the editor's own dialogs, fills their scenes, and checks the files
 * that come out, the game that plays them and the release made from them. Most tests describe
 * dialogs as `StageCommand` arrays and hand them to `writeAndConfirm`, which adds the lines,
 * saves, reopens each line, confirms it and compares the two saves. `create` has to come before
 * anything that reads or writes below `novel`. Files that a dialog reads are put in place before
 * its line is added. The fills run only while lines are added, not when they are confirmed.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <ranges>
#include <regex>
#include <set>
#include <span>
#include <thread>

#include "editor/model/commands/message_line.h"
#include "editor/model/project/project_file.h"
#include "editor/model/project/project_paths.h"
#include "editor/model/project/sound_paths.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "lib/media/image/surface_files.h"
#include "lib/protocol/position_tool.h"
#include "samples/pictures.h"
#include "samples/voices.h"
#include "tests/journeys/journey.h"
#include "tests/support/locations.h"

namespace {

/// A command added through its dialog, and how the author fills it in.
struct StageCommand {
    // The menu command that opens the dialog for a new line. It is posted to the scene window,
    // after the row has been selected.
    int addCommand;
    // Used twice: to find the dialog when the line is added, and again when `confirmEach` reopens
    // it. A command therefore fits `writeAndConfirm` only if both dialogs carry the same caption.
    const char* title;
    // Gets the open dialog and normally leaves it open, because the caller presses OK. A fill that
    // ends with the dialog already closed can be used only with `addInOrder`, which checks for
    // that.
    std::function<void(const Remote&)> fill;
};

// The fixture's helpers work on windows of the editor process. Many of them wait with `await` for
// a visible result, such as a caption, a text or a closed window, since a posted command has not
// yet taken effect when the call returns.
class NewProject : public Journey {
protected:
    // The name at the end is also the caption of the scene's window, which is how `playChoosing`
    // and the last test recognise an opened scene.
    static constexpr Scene kStart{1, 0, "start"};
    static constexpr Scene kTitle{1, 1, "title"};
    static constexpr Scene kExit{1, 2, "exit"};

    // Leaves the editor with an open project in the test folder's `novel` directory. It answers
    // Yes to the first question, enters name and folder, and confirms.
    void create() {
        enum { kNew = 1052, kName = 1578, kFolder = 1577 };
        startEditor(kNew);
        Remote::withItem(IDYES).closeWith(IDYES);
        const Remote location = Remote::titled("プロジェクトの初期設定");
        location.item(kName).type("novel");
        location.item(kFolder).type(folder.makeFolder("novel"));
        location.closeWith(IDOK);
        // The editor's caption ends with the project file once the project is stored, so this is
        // the signal that later steps may use its files.
        await("the saved project", [&] { return editor.text().ends_with("novel.wks"); });
    }

    // Adds at the row that is selected in the scene, so the caller selects one first. The speaker
    // defaults to the narration entry, which needs no character to be defined.
    static void addMessage(const SceneWindow& scene, const std::string& message, const char* speaker = "記述") {
        enum { kAddMessage = 40060, kSpeaker = 1072, kMessage = 1271 };
        scene.command(kAddMessage);
        const Remote dialog = Remote::titled("メッセージの入力");
        dialog.item(kSpeaker).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(speaker));
        dialog.item(kMessage).type(message);
        dialog.closeWith(IDOK);
    }

    /// Puts a message into a scene, in front of the row, and leaves the scene saved and closed.
    void writeScene(const Scene& scene, int row, const std::string& message) const {
        const SceneWindow window = openScene(scene);
        window.selectRow(row);
        addMessage(window, message);
        // `close` answers no question, so the scene is saved before its window is told to go.
        window.save();
        close(window);
    }

    static void close(const Remote& view) {
        // Read while the window still exists, because the description is needed after it may have
        // gone.
        const std::string name = view.text();
        view.send(WM_CLOSE);
        await("the closed view of " + name, [&] { return !IsWindow(view.handle); });
    }

    /// Plays the scene from the top and takes the choice. Returns the scene that the game goes on to, once the game has
    /// ended.
    static const Scene& playChoosing(const SceneWindow& scene, int choice, Game::Start start) {
        // These are copies of the fixture's scenes. The returned reference points into this static
        // array and stays valid, but its address differs from that of `kTitle` or `kExit`, so
        // callers compare names.
        static constexpr Scene kDestinations[] = {kTitle, kExit};
        const Scene* shown = nullptr;
        // F5 goes to the scene's list, which starts the game from there. The `Game` below then
        // looks for the game by the project's title.
        scene.list().press(VK_F5);
        {
            // The inner block ends the lifetime of `game` before the clipboard is cleared. In the
            // other order the game could still put another line there.
            const Game game("novel", start);
            await("the message on the game screen", [&] { return game.showsText(); });
            game.readUntilChoice();
            game.choose(choice);
            // Each poll asks the game to show its current line in the editor and then looks for a
            // window with one of the two names. The request is repeated because the game may still
            // be in the start scene, whose line opens neither of them.
            await("a scene opened from the game", [&] {
                game.openLineInEditor();
                const auto opened = std::ranges::find_if(
                    kDestinations, [](const Scene& destination) { return FindWindowA(nullptr, destination.name); });
                shown = opened == std::end(kDestinations) ? nullptr : &*opened;
                return shown != nullptr;
            });
        }
        // Has to come before the caller closes the opened view, for the reason given at the
        // function below.
        forgetLinesAskedFor();
        return *shown;
    }

    /// The editor takes each line that the game asks it to show from the clipboard. One asked for last may still be
    /// waiting there, and would open its scene again once its view has closed.
    static void forgetLinesAskedFor() {
        FCClipboard clipboard;
        // Only one program at a time can hold the clipboard, so opening it is retried until the
        // editor or the game lets go.
        await("the clipboard", [&] { return clipboard.open(); });
        clipboard.empty();
    }

    /// Adds the commands at the row, each above the last, so that they stand in the reverse order.
    static void addCommands(const SceneWindow& scene, int row, std::span<const StageCommand> commands) {
        for (const StageCommand& command : commands) {
            // The same row each time. With commands A, B, C at row 2, A lands on 2, B pushes it to
            // 3, and C pushes both on, so the scene reads C, B, A.
            scene.selectRow(row);
            scene.command(command.addCommand);
            const Remote dialog = Remote::titled(command.title);
            command.fill(dialog);
            dialog.closeWith(IDOK);
        }
    }

    /// Adds the commands in reading order from the row, each below the last. A command whose filling already closed
    /// its dialog is not confirmed again. Returns the row below them.
    static int addInOrder(const SceneWindow& scene, int row, std::span<const StageCommand> commands) {
        for (const StageCommand& command : commands) {
            // The row moves on with each line. With commands A, B, C at row 2 they land on 2, 3
            // and 4, and 5 is returned as the next place to insert.
            scene.selectRow(row++);
            scene.command(command.addCommand);
            const Remote dialog = Remote::titled(command.title);
            command.fill(dialog);
            // The dialog for a new character closes by itself once its registration is done.
            // Pressing OK on it then would address a window that no longer exists.
            if (IsWindow(dialog.handle))
                dialog.closeWith(IDOK);
        }
        return row;
    }

    /// How added commands stand: each above the last, as `addCommands` leaves them, or each below the last, as
    /// `addInOrder` does.
    enum class Order { BottomUp, Reading };

    /// Opens the lines that were added from the row, and confirms each as it is.
    static void confirmEach(const SceneWindow& scene, int row, std::span<const StageCommand> commands,
                            Order order = Order::BottomUp) {
        // Captures `row` by reference, so each call moves on to the next line. Nothing is filled
        // in here: Return opens the stored line and OK writes back what the dialog made of it.
        const auto confirm = [&](const StageCommand& command) {
            scene.selectRow(row++);
            scene.list().press(VK_RETURN);
            Remote::titled(command.title).closeWith(IDOK);
        };
        // The rows are walked downwards, so the commands must be walked in the order in which they
        // stand. After `addCommands` the last command is at the top, and without the reversal the
        // wrong caption would be waited for at the first row.
        if (order == Order::BottomUp)
            std::ranges::for_each(commands | std::views::reverse, confirm);
        else
            std::ranges::for_each(commands, confirm);
    }

    /// What a journey writes into the start scene through the add menu, and what its staging file then holds.
    struct Staging {
        // A view of the caller's array, not a copy. The array has to live until `writeAndConfirm`
        // returns, which holds for the local arrays of the tests.
        std::span<const StageCommand> commands;
        // Decides both how the lines are added and in which order they are confirmed, so that the
        // two always fit together.
        Order order = Order::BottomUp;
        /// Parts of the lines that the staging file holds once the scene is saved.
        std::vector<std::string> lines;
        /// A message that goes in first, below the commands. It is not confirmed, so the staging file is compared
        /// without its message lines.
        const char* message = nullptr;
        /// Other files that confirming the lines leaves as they were.
        std::vector<std::string> alsoKept;
    };

    /// What the save of the start scene wrote.
    struct Written {
        // The text of `start.pln`, without its message lines when the journey put a message in.
        std::string staged;
        std::string exported;
    };

    /// Writes the start scene through the dialogs and saves it, and expects the lines in its staging file and a
    /// scenario data beside it. Then opens each line in its dialog, confirms it as it is and saves again, and expects
    /// the staging file, the scenario data and the other files to be the same, byte for byte.
    Written writeAndConfirm(const SceneWindow& scene, const Staging& staging) const {
        // The order matters: add, save, read, confirm, save, read. The first reading must happen
        // before any line is reopened, or a dialog that alters its line would be compared with
        // itself.
        add(scene, staging);
        scene.save();
        const Written written = savedStart(staging);
        for (const std::string& line : staging.lines)
            EXPECT_THAT(written.staged, testing::HasSubstr(line));
        // Both readings of the scenario data would also be equal if both were empty, so the first
        // one is checked for content.
        EXPECT_FALSE(written.exported.empty());
        // Taken after the first save and before the first confirmation, so it shows what the
        // confirmations alone change.
        const std::vector<std::string> others = readAll(staging.alsoKept);

        // Every line comes back through its dialog as it was.
        confirmEach(scene, kStartBlankRow, staging.commands, staging.order);
        // Without this second save the comparison below would read the first save again and could
        // not fail.
        scene.save();
        const Written again = savedStart(staging);
        EXPECT_EQ(again.staged, written.staged);
        EXPECT_EQ(again.exported, written.exported);
        EXPECT_EQ(readAll(staging.alsoKept), others);
        // The first save is returned, for checks that go beyond the listed lines.
        return written;
    }

    // The message goes in first at the same row that the commands then use, so each later line
    // pushes it down, in either order. It ends below all of them, where `confirmEach`, which
    // covers one row for each command, does not reach it.
    static void add(const SceneWindow& scene, const Staging& staging) {
        if (staging.message) {
            scene.selectRow(kStartBlankRow);
            addMessage(scene, staging.message);
        }
        if (staging.order == Order::BottomUp)
            addCommands(scene, kStartBlankRow, staging.commands);
        else
            addInOrder(scene, kStartBlankRow, staging.commands);
    }

    Written savedStart(const Staging& staging) const {
        const std::string staged = folder.read("novel\\ide\\data\\pln\\start.pln");
        // Only the staged text is stripped of messages. The scenario data is compared whole,
        // messages included.
        return {staging.message ? withoutMessages(staged) : staged, folder.read("novel\\game\\sce\\start.sce")};
    }

    // The contents keep the order of the names, so two results can be compared as lists.
    std::vector<std::string> readAll(const std::vector<std::string>& files) const {
        std::vector<std::string> contents;
        for (const std::string& file : files)
            contents.push_back(folder.read(file));
        return contents;
    }

    // Asks with two choices and stores the answer in register 1000. The first choice gives the
    // value 1 and the second 2, and a scene change with the condition `R1000＝2` therefore follows
    // the second.
    static void addQuestion(const SceneWindow& scene) {
        enum { kAddQuestion = 40109, kRegister = 1681, kFirstUsed = 1078, kFirstValue = 1270, kFirstText = 1032 };
        scene.command(kAddQuestion);
        // The dialog is found by its register field instead of its caption.
        const Remote dialog = Remote::withItem(kRegister);
        dialog.item(kRegister).type("1000");
        for (const int choice : {0, 1}) {
            // The fields of the choices have consecutive numbers, so the choice's index added to
            // the first number gives its tick box, value and text.
            dialog.tick(kFirstUsed + choice);
            dialog.item(kFirstValue + choice).type(std::to_string(choice + 1));
            dialog.item(kFirstText + choice).type(choice == 0 ? "表へ出る" : "帰る");
        }
        dialog.closeWith(IDOK);
    }

    static void choose(const Remote& dialog, int combo, int index) {
        // Setting the selection by message does not make a combo box notify its parent. The dialog
        // would show the new entry without having reacted to it, so the notification is sent by
        // hand on the next line.
        dialog.item(combo).send(CB_SETCURSEL, index);
        dialog.send(WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(dialog.item(combo).handle));
    }

    /// Types each text into its item.
    static void typeAll(const Remote& dialog, std::initializer_list<std::pair<int, const char*>> fields) {
        for (const auto& [id, text] : fields)
            dialog.item(id).type(text);
    }

    /// Opens a sub-dialog with a button and fills it.
    static void fillSubDialog(const Remote& dialog, int button, const char* title,
                              std::initializer_list<std::pair<int, const char*>> fields) {
        // The command is posted, so the test goes on while the sub-dialog runs its own loop. The
        // sub-dialog is then found by its caption, filled and closed before the outer dialog is
        // used again.
        dialog.command(button);
        const Remote sub = Remote::titled(title);
        typeAll(sub, fields);
        sub.closeWith(IDOK);
    }

    // The row of a new start scene at which the journeys insert. Rows calculated elsewhere count
    // from here.
    static constexpr int kStartBlankRow = 2;

    /// How the author answers a registration that a drop opens.
    struct Registration {
        const char* title;
        // The default leaves the registration as it opens, for pictures whose number comes from
        // their file name.
        std::function<void(const Remote&)> fill = [](const Remote&) {};
    };

    /// Drops the files on the scene at once, and answers the registration that opens for each, in turn. The editor
    /// answers the drop only once the last registration has ended, and each waits for the author; it may ask to make
    /// the folders it writes to. After the last sound of a drop it offers to edit the list of sounds, which the author
    /// takes up when `editsDefinitions` holds.
    static void dropAndRegister(const SceneWindow& scene, const std::vector<std::string>& paths,
                                std::span<const Registration> registrations, bool editsDefinitions = false) {
        // Shared between this function and a detached thread. If a wait below throws, the
        // function's locals are gone while the thread may still finish and set the flag, so the
        // flag has to belong to both.
        const auto dropped = std::make_shared<std::atomic<bool>>(false);
        // The drop does not return before the last registration has ended, and that needs the
        // answers given below. On the test's own thread it would wait for itself. The list and the
        // paths are captured by value, as the thread may outlive the caller's.
        std::thread([list = scene.list(), paths, dropped] {
            list.drop(paths);
            *dropped = true;
        }).detach();
        // Looks once for each box that may be up and returns at once. It is called from inside the
        // waits, because whether and when a box appears depends on the folders that exist and on
        // what was dropped.
        const auto answerQuestions = [editsDefinitions] {
            // Yes to the folders.
            for (const char* caption : {"出力フォルダの作成確認", "サムネールキャッシュフォルダの確認"})
                if (const HWND box = FindWindowA(nullptr, caption))
                    PostMessageA(box, WM_COMMAND, IDYES, 0);
            const HWND offer = FindWindowA(nullptr, "上書き確認");
            // The caption alone is not enough to recognise the offer, so its text is searched too.
            // A box with the same caption but another question is left unanswered and lets the
            // wait run out.
            if (offer && Remote{offer}.allTexts().find("データベースファイルを修正しますか") != std::string::npos)
                PostMessageA(offer, WM_COMMAND, editsDefinitions ? IDYES : IDNO, 0);
            // The drop ends with the count of what was registered.
            if (const HWND summary = FindWindowA(nullptr, "リソース処理の通知"))
                PostMessageA(summary, WM_COMMAND, IDOK, 0);
        };
        for (const Registration& registration : registrations) {
            // The registrations are answered in the order of their array, which has to be the
            // order of the dropped paths.
            const Remote dialog = Remote::titled(registration.title);
            registration.fill(dialog);
            // Posted, not closed with a wait: the questions that OK can raise must be answered
            // before the dialog goes, and the loop below does that.
            dialog.command(IDOK);
            await(std::string("the end of ") + registration.title, [&] {
                answerQuestions();
                return !IsWindow(dialog.handle);
            });
        }
        // Covers what comes after the last registration has closed, such as the offer to edit the
        // list and the final count.
        await("the end of the drop", [&] {
            answerQuestions();
            return dropped->load();
        });
    }

    /// Gives text files the text editor that Windows opens them in. The test desktop's Wine knows the editor but does
    /// not tie the extension to it.
    static void associateTextFiles() {
        constexpr char kTextFile[] = "txtfile";
        // The length is given without the terminating zero, as RegSetValueA expects. A failure is
        // fatal only to this function; the caller goes on and fails at its wait for the text
        // editor.
        ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, ".txt", REG_SZ, kTextFile, sizeof kTextFile - 1), ERROR_SUCCESS);
    }

    /// The project's list of definitions, which the shell opened in a text editor after a registration offered it.
    /// What the author types there is written by the test at the end of the list; then the text editor is closed.
    void typeIntoDefinitions(const char* file, const std::string& typed) const {
        // Matched by a part of the caption, since the text editor adds its own words to the file's
        // name.
        const Remote textEditor = Remote::matching(std::string("the text editor with ") + file, [&](const Remote& w) {
            return w.text().find(file) != std::string::npos;
        });
        const std::string list = std::string("novel\\ide\\config\\") + file;
        const std::string listed = folder.read(list);
        // Waits until the text editor shows exactly what the file holds. This proves that it has
        // opened the project's own list and has finished reading it before the file changes
        // underneath.
        await(std::string("the project's ") + file + " in the text editor",
              [&] { return textEditor.child("Edit").text() == listed; });
        textEditor.photograph("definitions_in_text_editor");
        // The file is written directly and the text in the editor stays unedited, so closing the
        // editor finds nothing of its own to save over the addition.
        folder.write(list, listed + typed);
        PostMessageA(textEditor.handle, WM_CLOSE, 0, 0);
        await(std::string("the closed text editor with ") + file, [&] { return !IsWindow(textEditor.handle); });
    }

    // Adds a change to the target that applies only under the condition. Like the other add
    // helpers, it inserts at the row that the caller has selected.
    static void addSceneChange(const SceneWindow& scene, const char* target, const char* condition) {
        enum { kAddSceneChange = 40096, kTarget = 1270, kHasCondition = 1126, kCondition = 1162 };
        scene.command(kAddSceneChange);
        const Remote dialog = Remote::withItem(kHasCondition);
        dialog.item(kTarget).type(target);
        dialog.tick(kHasCondition);
        dialog.item(kCondition).type(condition);
        dialog.closeWith(IDOK);
    }
};

/// Answers the open or save dialog that the button brings up with a path.
void chooseFile(const Remote& dialog, int button, const char* title, const std::string& path) {
    enum { kFileName = 1148 };
    // Posted, so that the file dialog's own loop does not hold up the test.
    dialog.command(button);
    const Remote chooser = Remote::titled(title);
    chooser.item(kFileName).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    chooser.closeWith(IDOK);
}

/// The pictures that the lines of a staging file name, each once.
std::set<std::string> picturesNamedIn(const std::string& staged) {
    // A name is the longest run without a separator of the staging format that ends in `.zup`.
    // From `1;g\sy\00\socket.zup;0` it takes `g\sy\00\socket.zup`. The class leaves out `,`, `;`,
    // `#` and `$`, so names in nested lists come out singly.
    static const std::regex kPicture(R"([^,;#$]+\.zup)");
    std::set<std::string> pictures;
    for (const UxQuilletEditData& line : parseStagingText(staged).lines) {
        // The match iterators point into this string, so it has to be a named copy that lives as
        // long as the inner loop.
        const std::string text = line.text.c_str();
        for (auto match = std::sregex_iterator(text.begin(), text.end(), kPicture); match != std::sregex_iterator();
             ++match)
            pictures.insert(match->str());
    }
    return pictures;
}

void selectEntry(const Remote& dialog, int combo, const char* entry) {
    // The search covers the whole list and takes the first entry that begins with the text, so
    // `03` finds `03.朝`. No match gives a negative result. Unlike `choose`, this sends no
    // selection notice to the dialog.
    ASSERT_GE(dialog.item(combo).send(CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(entry)), 0) << entry;
}

/// Picks a sound effect from the list that the dialog's "参照..." opens: opens the list's first heading and goes down
/// it to the entry, which the list shows as it is written in the definitions.
void pickSound(const Remote& dialog, const char* entry) {
    enum { kPick = 1624, kSound = 1270, kTree = 1774, kSelected = 1455 };
    dialog.command(kPick);
    const Remote list = Remote::titled("効果音の参照");
    const Remote tree = list.item(kTree);
    // Down and then right on the tree opens its first heading, so that the entries below it can be
    // reached with the down key.
    for (const int key : {VK_DOWN, VK_RIGHT})
        tree.send(WM_KEYDOWN, key);
    // One step for each poll: it compares the line that shows the selection, and moves down only
    // when it is not the wanted entry. An entry that is not in the list ends in the wait's
    // timeout.
    await(std::string("the entry ") + entry, [&] {
        if (list.item(kSelected).text() == std::string("選択中：") + entry)
            return true;
        tree.send(WM_KEYDOWN, VK_DOWN);
        return false;
    });
    list.photograph("sound_list");
    list.closeWith(IDOK);
    // The dialog keeps only the number. `atoi` stops at the blank, so `12 ドア` gives 12, and the
    // field has to read `12`.
    await("the picked sound", [&] { return dialog.item(kSound).text() == std::to_string(std::atoi(entry)); });
}

// The definitions and the music file are written before the scene opens, since the dialogs offer
// characters and music from them. Two commands share the caption `再生停止`; they are told apart by
// their place in the scene, not by the caption.
TEST_F(NewProject, LetsACharacterEnterAndLeaveToMusicAndSoundEffects) {
    create();
    // The character 表子 with one body, a piece of music with its file and a sound effect.
    folder.write("novel\\ide\\config\\def.characters.txt", "1\tstageDirection\t記述\r\n3\tomote\t表子\r\n");
    // Written straight to the staging file of the character definitions. Character 3 is the one
    // that `def.characters.txt` names 表子, so the numbers in the two files have to agree.
    saveStagingFile(folder.path("novel\\ide\\data\\pln\\defChara.pln"),
                    LineList{UxQuilletEditData(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a")}, 0);
    // Music 3 is listed here and its file is `m03.ogg` below. The dialog's entry `03.朝` joins the
    // two.
    folder.write("novel\\ide\\config\\def.music.txt", "3\t0\t-1\t朝\r\n");
    folder.write("novel\\ide\\config\\def.se.txt", "12 ドア\r\n");
    folder.makeFolder("novel\\game\\res\\s\\m");
    ASSERT_TRUE(CopyFileA(sourcePath("tests/lib/media/sound/fixtures/vorbis_stereo.ogg").c_str(),
                          folder.path("novel\\game\\res\\s\\m\\m03.ogg"), FALSE));

    // From the bottom up, since each line goes in above the last.
    const StageCommand commands[] = {
        {40062, "キャラクターの退場", [](const Remote& d) { selectEntry(d, 1146, "表子"); }},
        {40042, "再生停止", [](const Remote& d) { d.item(1146).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("500")); }},
        {40048, "再生停止", [](const Remote&) {}},
        {40046, "効果音の再生", [](const Remote& d) { d.item(1270).type("12"); }},
        {40041, "音楽の再生", [](const Remote& d) { selectEntry(d, 1146, "03"); }},
        {40061, "立ちキャラ表示", [](const Remote& d) { selectEntry(d, 1072, "表子"); }},
    };
    const SceneWindow scene = openScene(kStart);
    // The typed values come back in the lines: sound 12 gives `12,256,256,1,0`, and the fade of
    // 500 gives `500,0`. The entrance was added last and so stands first, and the exit added first
    // stands last, above the message.
    writeAndConfirm(scene,
                    {.commands = commands,
                     .lines = {"CMD_C_ENTER`3`11`", "`3,0,0,-12345,9,-1,-1,-1,-12345,-12345,-12345`omote.表子",
                               "CMD_PLAYMUSIC`-1`0`", "`3,0,144,144,1,0,0,0,-1`MID：3, vol：144/144, LOOP再生, 03.朝",
                               "`12,256,256,1,0`sid：12, channel：1", "`-1,1,0`F/O時間(ms)：0, CH：1, 強制終了",
                               "`500,0`F/O時間(ms)：500", "CMD_C_LEAVE`3`0`"},
                     .message = "ドアが開いた。"});

    // The game goes through the entrance, the music and the sound up to the message.
    scene.list().press(VK_F5);
    const Game game("novel");
    await("the message on the game screen", [&] { return game.showsText(); });
}

// Three characters come in with one command, two of them move together, one is animated and
// stopped, and all leave. The numbers 3, 4 and 5 in the expected lines are the characters' numbers
// from the definitions below.
TEST_F(NewProject, LetsAGroupEnterMoveAndAnimateAndLeave) {
    create();
    folder.write("novel\\ide\\config\\def.characters.txt",
                 "1\tstageDirection\t記述\r\n3\tomote\t表子\r\n4\tchika\tチカ\r\n5\tura\t裏美\r\n");
    saveStagingFile(folder.path("novel\\ide\\data\\pln\\defChara.pln"),
                    LineList{UxQuilletEditData(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a"),
                             UxQuilletEditData(CMD_DEFCHARACTER, -1, "4,1,0,-1,0,0,b"),
                             UxQuilletEditData(CMD_DEFCHARACTER, -1, "5,1,0,-1,0,0,c")},
                    0);

    enum { kAllRows = 1402, kThirdRowOn = 1082, kSecondMoveOn = 1079, kMovesInScene = 1083 };
    // From the bottom up, since each line goes in above the last.
    const StageCommand commands[] = {
        {40251, "複数キャラの退場", [](const Remote& d) { d.tick(1087); }},
        {40402, "キャラアニメの制御（シーケンス設定）",
         [](const Remote& d) {
             // Added before the other sequence command and therefore below it in the scene: this
             // one stops the animation that the next one starts.
             selectEntry(d, 1146, "チカ");
             d.tick(1586, false);
             d.tick(1587);
         }},
        {40402, "キャラアニメの制御（シーケンス設定）",
         [](const Remote& d) {
             // Starts the sequence `A.100B.100`. Both commands name the same character, so the
             // expected lines both begin with `4,0`.
             selectEntry(d, 1146, "チカ");
             d.tick(1586, false);
             d.tick(1589);
             d.item(1270).type("A.100B.100");
         }},
        {40183, "キャラの一括移動",
         [](const Remote& d) {
             // Two moves in one line: 表子 with 3 and チカ with 7. In the line they show as
             // `3,3,0,500,4,7,0,500`, each character followed by its value, and the unused places
             // hold -1.
             d.tick(kMovesInScene, false);
             d.tick(1078);
             selectEntry(d, 1532, "表子");
             d.item(1271).type("3");
             d.tick(kSecondMoveOn);
             selectEntry(d, 1533, "チカ");
             d.item(1274).type("7");
         }},
        {40250, "立ちキャラ同時表示",
         [](const Remote& d) {
             // With all rows switched off first, the third row has to be ticked by itself before a
             // character is chosen in it.
             d.tick(kAllRows, false);
             d.tick(kThirdRowOn);
             selectEntry(d, 1146, "表子");
             selectEntry(d, 1148, "チカ");
             selectEntry(d, 1150, "裏美");
             d.item(1272).type("4");
         }},
    };
    const SceneWindow scene = openScene(kStart);
    writeAndConfirm(
        scene, {.commands = commands,
                .lines = {"CMD_ENTERCHARACTERS`-1`0`",
                          "`0,3,0,0,4,-1,-12345,-12345,-12345,4,0,0,-12345,-1,-12345,-12345,-12345,5,0,0,", "表子(0-0)",
                          "裏美(0-0)自動 / \n", "CMD_EXECMOVECHARACTERS`17`-1`",
                          "`0,3,3,0,500,4,7,0,500,-1,0,0,0,-1,0,0,0`[同期] 表子:",
                          "`4,0,1,A.100B.100,`対象：チカ 体 LP load:なし", "`4,0,257,,`対象：チカ 体 停止 LP load:なし",
                          "CMD_LEAVECHARACTERS`-1`0`", "`16777216,-1,-1,-1,-1,-1`F/O 全キャラ"},
                .message = "三人が並んだ。"});
}

void click(const Remote& dialog, int button) {
    // Sent, not posted, so the dialog has handled the button when this returns and its effect can
    // be read on the next line.
    dialog.send(WM_COMMAND, button, reinterpret_cast<LPARAM>(dialog.item(button).handle));
}

// Works in reading order because later lines depend on earlier ones: the settings name the
// character that the first line registers, and the second mark uses the position that the first
// one records.
TEST_F(NewProject, MakesACharacterAndMarksCorrectsAndTintsAnother) {
    create();
    folder.write("novel\\ide\\config\\def.characters.txt", "1\tstageDirection\t記述\r\n3\tomote\t表子\r\n");
    saveStagingFile(folder.path("novel\\ide\\data\\pln\\defChara.pln"),
                    LineList{UxQuilletEditData(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a")}, 0);

    // In reading order: each line goes in at the blank row, which moves down.
    const StageCommand commands[] = {
        {40156, "キャラクターの新規作成",
         [](const Remote& d) {
             d.item(1270).type("新人");
             // OK raises the question and the registration in turn. When both are answered the
             // creation dialog closes by itself, which is why this fill waits for its end and
             // `addInOrder` does not confirm it again.
             d.command(IDOK);
             // 新人 is not known yet, and is registered from the question.
             Remote::withItem(IDYES).closeWith(IDYES);
             const Remote registration = Remote::titled("キャラクターの新規登録");
             registration.item(1271).type("shinjin");
             registration.closeWith(IDOK);
             await("the stored creation", [&] { return !IsWindow(d.handle); });
         }},
        {40157, "キャラクターの設定",
         [](const Remote& d) {
             d.item(1270).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("新人"));
             d.item(1274).type("a,b");
         }},
        {40061, "立ちキャラ表示", [](const Remote& d) { selectEntry(d, 1072, "表子"); }},
        {40472, "漫画符号の表示",
         [](const Remote& d) {
             // Mark 1003 at 10,-20 and its layer values. They come back in the line as
             // `1,1003,0,42,1,10,-20,80`.
             for (const auto& [item, text] :
                  {std::pair{1813, "1003"}, {1049, "1"}, {1814, "42"}, {1236, "10"}, {1253, "-20"}})
                 d.item(item).type(text);
             // Records the position as the standard for this mark. The next command relies on it.
             click(d, 1818);
             EXPECT_EQ(d.item(1455).text(), "標準位置として記録されました。");
         }},
        {40472, "漫画符号の表示",
         [](const Remote& d) {
             for (const auto& [item, text] : {std::pair{1813, "1003"}, {1815, "1"}, {1049, "1"}, {1814, "42"}})
                 d.item(item).type(text);
             // No position was typed in this dialog. The 10 and -20 come from the record made in
             // the command before, and so show that it was kept under the mark's number.
             EXPECT_EQ(d.item(1236).text(), "10");
             EXPECT_EQ(d.item(1253).text(), "-20");
         }},
        {40473, "漫画符号の消去", [](const Remote&) {}},
        {40341, "キャラ補正値の設定",
         [](const Remote& d) {
             selectEntry(d, 1072, "表子");
             d.tick(1079);
             d.item(1169).type("-32");
             d.item(1170).type("0");
         }},
        {40314, "キャラ用カラーフィルタの設定",
         [](const Remote& d) {
             // The colour is typed in hexadecimal and stored in decimal: `ff8000` becomes 16744448
             // in the line.
             d.item(1270).type("ff8000");
             d.item(1271).type("128");
             d.tick(1079);
         }},
    };
    const SceneWindow scene = openScene(kStart);
    writeAndConfirm(scene, {.commands = commands,
                            .order = Order::Reading,
                            .lines = {",1,0,新人,,,,,,,,,,`CID:", ",0,0,-1,0,0,-12345,-12345,a,b`CID:",
                                      "`1,1003,0,42,1,10,-20,80`lid:1003-0 102a (10,-20)",
                                      "`1,1003,1,42,1,10,-20,80`lid:1003-1 102a (10,-20)",
                                      "`1,-1,-1`表示されている全ての漫符を消去",
                                      "`3,-12345,12648449,-32,0,-12345,-12345`対象:表子 DB CH 設定 位置補正:-32,0",
                                      "`1,16744448,128`0xff8000 [128/256] 登場中キャラにも適用"}});
    // The name typed in the registration joins the character's list in the definitions, next to
    // its display name.
    EXPECT_THAT(folder.read("novel\\ide\\config\\def.characters.txt"), testing::HasSubstr("shinjin\t新人"));
}

// Tries the same refused name twice, in the editor that made the project and in a fresh one that
// loads it, and expects the definitions to be untouched by both.
TEST_F(NewProject, RefusesACharacterNameThatItsDefinitionsCouldNotGiveBack) {
    enum { kCreate = 40156, kName = 1270, kHint = 1455 };
    create();
    // Taken before the first attempt and compared after the second, so a name that slipped in at
    // either one would show.
    const std::string definitions = folder.read("novel\\ide\\config\\def.characters.txt");
    // A tab, as a paste can bring one, would split the name into two columns of the definitions.
    const auto tryName = [&](const char* photo) {
        const SceneWindow scene = openScene(kStart);
        scene.selectRow(0);
        scene.command(kCreate);
        const Remote dialog = Remote::titled("キャラクターの新規作成");
        // The tab is inside the name. The refusal below shows it as a blank, so the expected text
        // differs from what was typed.
        dialog.item(kName).type("新人\tB");
        dialog.command(IDOK);
        await("the refusal of the name", [&] {
            return dialog.item(kHint).text() == "標準表記名「新人 B」には、区切り文字の タブ を使用できません。";
        });
        dialog.photograph(photo);
        // Checked after the hint has appeared. The question about registering a new character must
        // not follow a refused name.
        EXPECT_FALSE(FindWindowA(nullptr, "新規キャラ登録の確認"));
        // The refused dialog is still open, so it is cancelled before the scene can be closed.
        dialog.closeWith(IDCANCEL);
        close(scene);
    };
    tryName("refused_character_name");
    // The editor is closed the ordinary way and waited for before `killEditor` clears up after it.
    // Only then is the project opened again, so the second attempt works from what was stored.
    PostMessageA(editor.handle, WM_CLOSE, 0, 0);
    await("the closed editor", [&] { return !IsWindow(editor.handle); });
    killEditor();
    openLatestProject();
    tryName("refused_character_name_after_restart");
    EXPECT_EQ(folder.read("novel\\ide\\config\\def.characters.txt"), definitions);
}

// Covers two families of animation commands in one scene. The two that need a preparation take
// different e-lines: in the staging file `CMD_INITANIMATION` stands on 8 and `CMD_INITPARAx2` on
// 9.
TEST_F(NewProject, PlaysAndStepsAnimationsWrittenThroughTheirDialogs) {
    enum { kEl1 = 1585, kEl2 = 1596, kFromScreen = 1078 };
    // Types 32 into each of the given fields, so a pattern's expected line holds `32,32,32,32`.
    // The fills below use this lambda by reference and run while it is still in scope.
    const auto cutArea = [](const Remote& d, std::initializer_list<int> items) {
        for (const int item : items)
            d.item(item).type("32");
    };
    // From the bottom up: a flip book, above it a DLT driven step by step, and at the top one that is waited for.
    const StageCommand commands[] = {
        {40219, "ぱらぱらアニメの終了", [](const Remote&) {}},
        {40220, "ぱらぱらコントロール", [](const Remote& d) { d.item(1272).type("AB,C"); }},
        {40218, "ぱらぱらアニメの実行", [](const Remote& d) { d.tick(1078); }},
        {40221, "ぱらぱらアニメのパターン設定",
         [&](const Remote& d) {
             // The same dialog serves this command and the next, but only this one is given an
             // area of eight fields; the other fills four.
             d.item(1282).type("4");
             d.tick(kFromScreen);
             cutArea(d, {1743, 1755, 1740, 1698, 1318, 1321, 1317, 1315});
         }},
        {40217, "ぱらぱらアニメのパターン設定",
         [&](const Remote& d) {
             d.item(1272).type("1");
             d.tick(kFromScreen);
             cutArea(d, {1743, 1755, 1740, 1698});
         }},
        {40216, "ぱらぱらアニメの初期化",
         [](const Remote& d) {
             // The sequence typed here comes back unchanged as `AB.A` in the initialisation's
             // line.
             d.item(1277).type("AB.A");
             d.tick(kEl2);
         }},
        {40172, "アニメーション(DLT)の停止", [](const Remote&) {}},
        {40170, "アニメ(DLT)のリスタート", [](const Remote&) {}},
        {40169, "アニメ(DLT)のポーズ", [](const Remote&) {}},
        {40171, "アニメーション(DLT)の速度変更", [](const Remote& d) { d.item(1271).type("33"); }},
        {40173, "アニメーション(DLT)のループ制御", [](const Remote& d) { d.item(1271).type("401"); }},
        {40167, "アニメーション(DLT)の表示準備", [](const Remote& d) { d.item(1478).type("402"); }},
        {40168, "アニメ(DLT)の実行開始", [](const Remote&) {}},
        {40166, "アニメーション(DLT)の表示準備", [](const Remote& d) { d.item(1478).type("401"); }},
        {40165, "アニメ(DLT)の初期化",
         [](const Remote& d) {
             d.item(1271).type("401");
             d.tick(kEl1);
         }},
        {40164, "アニメ(DLT)の再生", [](const Remote& d) { d.item(1271).type("400"); }},
    };
    create();
    const SceneWindow scene = openScene(kStart);
    writeAndConfirm(
        scene,
        {.commands = commands,
         .lines = {"CMD_VIEWANIMATION`-1`0`",
                   "`0,0,400,-1,16,0,0,0,-1,-1,-2,-1,-1,0,NULL,NULL,0`OID:0,LID:-1,TARGET:0400.dlt",
                   "CMD_INITANIMATION`-1`8`", "`0,0,402,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1`OID：0, DLT-ID[time]：402[-1]",
                   "`0,-1,401`OID：0,401から抜けて、シーケンスを次へ進める",
                   "`0,33,0`OID：0, 速度(ms/page)：33, 移行時間：0", "CMD_INITPARAx2`0`9`",
                   "`0,0,-1,50,0,0,800,600,1,0,AB.A,-2,-1`", "CMD_PREPAREPARAx2`1`0`",
                   "`0,0,-1,1,-1,32,32,32,32,800,600`", "CMD_PREPAREPARAx2`-1`0`", "`0,0`OID:0 同期",
                   "`0,1,5,0,0,0,-1,AB,C`[シーケンス設定] animeID:0, [ AB,C ]", "CMD_EXITPARAx2`-1`4`"}});
}

// Four particle effects, each set up, started and ended in one scene. Added from the bottom up,
// they read as fire, fireflies, fireworks and evaporation.
TEST_F(NewProject, SetsUpStartsAndEndsTheParticleEffects) {
    // Each effect is put on an e-line of its own. The choices appear in the staging file as
    // consecutive numbers: fire on 8, fireflies on 9, fireworks on 10 and evaporation on 11.
    enum { kEL1 = 1585, kEL2 = 1596, kEL3 = 1607, kEL4 = 1611 };
    create();
    // From the bottom up, since each line goes in above the last.
    const StageCommand commands[] = {
        {40325, "EVAPORATIONの終了", [](const Remote& d) { d.tick(1078); }},
        {40324, "EVAPORATIONの実行", [](const Remote&) {}},
        {40323, "evaporationの準備",
         [&](const Remote& d) {
             typeAll(d, {{1270, "g\\ev\\drop.zup"}, {1271, "8"}});
             // The item's area is entered in a dialog of its own. Its five values come back in the
             // line as `620` and, further on, `0;0;640;480`.
             fillSubDialog(d, 1636, "Evaporationアイテムの設定",
                           {{1271, "620"}, {1285, "0"}, {1286, "0"}, {1287, "640"}, {1288, "480"}});
             d.tick(kEL4);
         }},
        {40329, "花火の終了", [](const Remote& d) { d.tick(1078); }},
        {40328, "花火の実行", [](const Remote&) {}},
        {40326, "花火の準備",
         [&](const Remote& d) {
             // The area of the whole effect and its layer come first; the shells are defined in
             // the rows below, each switched on by its own tick.
             typeAll(d, {{1272, "0"}, {1273, "0"}, {1274, "640"}, {1275, "480"}, {1478, "610"}});
             d.tick(1088);
             d.command(1628);
             // Two levels deep: the definition opens from the preparation, and the chip's dialog
             // opens from the definition. Each has to be closed with OK before the one above it
             // takes its values.
             const Remote definition = Remote::titled("花火定義");
             typeAll(definition, {{1272, "300"}});
             definition.tick(1080);
             fillSubDialog(definition, 1646, "FireChip定義", {{1270, "0"}, {1271, "200"}});
             definition.closeWith(IDOK);
             // Saved to a file, and loaded into another row.
             const std::string file = folder.path("shell.fireworks.txt");
             // The definition made in the first row is written to a file and read back into
             // another row, so both rows hold the same text. The expected line shows it twice,
             // with the 300 typed above in each.
             chooseFile(d, 1688, "花火定義ファイルの保存", file);
             // The save dialog closes before the file is sure to be there, so loading waits until
             // it can be read.
             await("the saved definition", [&] { return peek(file).has_value(); });
             d.tick(1093);
             chooseFile(d, 1502, "花火定義ファイルのロード", file);
             // Confirming before the row has its text would store the line without the second
             // definition.
             await("the loaded definition", [&] { return !d.item(1296).text().empty(); });
             d.tick(kEL3);
         }},
        {40313, "蛍の終了", [](const Remote&) {}},
        {40312, "蛍の実行", [](const Remote&) {}},
        {40311, "蛍の初期化",
         [&](const Remote& d) {
             // This command and the one after it share a caption. In the scene the other one
             // stands first and gives `0,0,0,-1,-1`, and this one follows with layer 300 and its
             // picture.
             typeAll(d, {{1478, "300"}, {1276, "g\\fly.zup"}, {1278, "4"}});
         }},
        {40310, "蛍の初期化", [](const Remote& d) { d.tick(kEL2); }},
        {40224, "炎の終了",
         [&](const Remote& d) {
             // The fade of 300 is written both as the command's time, in `CMD_EXITFIRE` with 300,
             // and in its parameters, `0,300`.
             d.tick(1078);
             typeAll(d, {{1271, "300"}});
         }},
        {40225, "炎制御",
         [&](const Remote& d) {
             // Layer 600 is the one that the initialisation, standing above this line, was given.
             // The strength of 60 appears as the fourth value of the line.
             typeAll(d, {{1282, "600"}});
             d.tick(1078);
             typeAll(d, {{1270, "60"}});
         }},
        {40223, "炎の開始", [](const Remote&) {}},
        {40222, "炎初期化",
         [&](const Remote& d) {
             typeAll(d, {{1271, "600"}, {1229, "640"}, {1190, "100"}, {1272, "120"}, {1273, "40"}});
             d.tick(kEL1);
         }},
    };
    const SceneWindow scene = openScene(kStart);
    writeAndConfirm(
        scene, {.commands = commands,
                .lines = {"CMD_INITFIRE`-1`8`",
                          "`0,600,0,0,640,100,0,120,40,4,4,-2,0,0,0,0,0,120,40,4,4,-2,",
                          "CMD_EXECFIRE`-1`0`",
                          "`0,600,1,60,120,0,0,0,0,0,0,0,0,0,0,-1,-1,0,0`OID：0, LID：600, 強さ：60",
                          "CMD_EXITFIRE`300`0`",
                          "`0,300`OID：0,使用レイヤーを破棄する:F/O 300ms",
                          "CMD_INITFIREFLY`-1`9`",
                          "`0,0,0,-1,-1`oid：0",
                          "`0,0,300,300,1,g\\fly.zup,4,-1,120,8,-12345,-12345,16,0,0`",
                          "CMD_EXECFIREFLY`-1`0`",
                          "CMD_EXITFIREFLY`-1`0`",
                          "CMD_INITFIREWORKS`-1`10`",
                          ";-1,-1,-1,2;0;-1;300;-12345;-12345;0;0;-1;0#200#0#25#10#1#0#0#0#30#0#360#0#-1;-1;",
                          ";-1;-1,-1,-1,-1,-1,2;0;-1;300;-12345;-12345;0;0;-1;0#200#0#25#10#1#0#0#0#30#0#360#0#-1;-1;",
                          "`OID:0, 花火数:1",
                          "`0,1`OID：0\n",
                          "`0,3`OID：0 自然終了 レイヤーを破棄",
                          "CMD_PREPAREEVAPORATION`-1`11`",
                          "`0,1,0,g\\ev\\drop.zup,8,0;0;620;",
                          ";0;0;640;480;",
                          "`0,1`OID：0 非同期",
                          "`0,3,500`OID：0 F/O:500ms 自然終了 レイヤーを破棄"}});
}

// One project from an empty chart to a released game. The stages build on one another: sounds and
// definitions before the lines that offer them, lines before the check, message numbers before the
// voice, and the voice before the release.
TEST_F(NewProject, IsWrittenThroughTheDialogsPlayedThroughBothEndingsReleasedAndPlayedFromTheRelease) {
    // New scenes do not all have their free row at the same place, so each has its own number
    // here.
    constexpr int kExitBlankRow = 2;
    constexpr int kTitleBlankRow = 3;
    constexpr int kDefinitionsBlankRow = 2;
    constexpr Scene kDefinitions{0, 0, "def"};
    constexpr Scene kCharacters{0, 1, "defChara"};
    constexpr int kOtherFile = 1612;
    // Where a new project's chart has the nodes.
    constexpr FCPoint kStartAt{212, 16};
    constexpr FCPoint kExitAt{16, 144};
    constexpr SamplePicture kBackground = SamplePicture::Meadow;
    // The picture's number serves as the CG's number, the name of the painted file and the text
    // typed into the dialogs. They have to be the same for the scene to find the picture.
    const std::string cg = std::to_string(static_cast<int>(kBackground));
    create();
    const ProjectSettings settings{.projectFolder = folder.path("novel\\")};
    const ProjectPaths paths{settings};
    // What the composer, the sound designer and the painter hand over: the morning's music, the door, the music and
    // the sound with which the config screen's sound page tests its volumes, and the background, named by its CG.
    constexpr int kMorning = 3, kTestMusic = 1, kDoorSound = 12, kTestSound = 21, kPitch = 90;
    folder.makeFolder("studio");
    for (const char* music : {"studio\\morning.ogg", "studio\\test.ogg"})
        ASSERT_TRUE(CopyFileA(sourcePath("tests/lib/media/sound/fixtures/vorbis_stereo.ogg").c_str(),
                              folder.path(music), FALSE));
    // The sounds are synthesised from a spoken word. The sound's number goes into the sample too,
    // along with the pitch.
    for (const auto& [file, sound] : {std::pair{"studio\\door.wav", kDoorSound}, {"studio\\test.wav", kTestSound}})
        folder.write(file, speakSampleVoice({sound, kPitch, "ドア"}));
    const FCVSurface24 background = paintSamplePicture(kBackground);
    // Named by the CG's number alone, because the registration takes the number from the file name
    // and `asCg` types nothing.
    const std::string painted = folder.path("studio\\" + cg + ".png");
    ASSERT_EQ(writePngFile(painted.c_str(), background, true), PngWriteResult::Written);

    // Both endings get a message, so that each game shows text in the scene it arrives at.
    writeScene(kExit, kExitBlankRow, "おしまい。");
    writeScene(kTitle, kTitleBlankRow, "タイトル画面。");
    // The character is made and given a body where the bodies are defined.
    const StageCommand definition[] = {
        {40156, "キャラクターの新規作成",
         [](const Remote& d) {
             // The same steps as for any unknown name: OK, Yes to the question, the registration,
             // and then the dialog ends by itself.
             d.item(1270).type("新人");
             d.tick(1078);  // speaks with a voice
             d.command(IDOK);
             Remote::withItem(IDYES).closeWith(IDYES);
             const Remote registration = Remote::titled("キャラクターの新規登録");
             registration.item(1271).type("shinjin");
             registration.closeWith(IDOK);
             await("the stored creation", [&] { return !IsWindow(d.handle); });
         }},
        {40157, "キャラクターの設定",
         [](const Remote& d) {
             // The character is named by the text that the creation above registered, so this
             // command has to come second.
             d.item(1270).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("新人"));
             d.item(1274).type("a");
         }},
    };
    // The definitions' first scene names the runtime's files, which the release copies, and the author adds a file of
    // their own.
    constexpr char kReadme[] = "readme.txt";
    folder.write(std::string("novel\\game\\") + kReadme, "遊び方\r\n");
    const StageCommand releaseFiles[] = {{40264, "リソースの追加", [&](const Remote& d) {
                                              d.tick(kOtherFile);
                                              d.item(1270).type(kReadme);
                                          }}};
    // Two definition scenes, each with its own list of lines. Each is saved and closed before the
    // next is opened, and both before the start scene offers the new character.
    for (const auto& [scene, commands] : {std::pair{kDefinitions, std::span<const StageCommand>(releaseFiles)},
                                          {kCharacters, std::span<const StageCommand>(definition)}}) {
        const SceneWindow window = openScene(scene);
        addInOrder(window, kDefinitionsBlankRow, commands);
        window.save();
        close(window);
    }
    const auto screen = [](const char* picture) {
        // The picture is captured by value, since the returned fill runs long after this call has
        // ended.
        return [picture](const Remote& d) {
            d.item(1270).type("2");
            d.item(1271).type("6");
            d.item(1272).type(picture);
        };
    };
    // In reading order: the screens, the background, the music and the character's entrance.
    const StageCommand opening[] = {
        {40110, "メッセージ表示オブジェクトの設定", [](const Remote& d) { d.item(1434).type("1"); }},
        {40238, "セーブ画面の設定", screen("g\\sy\\save.zup")},
        {40239, "ロード画面の設定", screen("g\\sy\\load.zup")},
        {40237, "コンフィグ画面の設定",
         [](const Remote& d) {
             // The four picture fields take the same file. It exists only later: the pictures that
             // the staging file names are made after the scene is saved.
             for (const int file : {1273, 1274, 1275, 1278})
                 d.item(file).type("g\\sy\\config.zup");
             // Each page starts with its standard items, and needs only its foreground.
             for (const auto& [button, title] : {std::pair{1648, "各種効果設定"},
                                                 {1649, "メッセージの設定"},
                                                 {1650, "コンフィグ画面の設定（サブメニュー詳細）"},
                                                 {1651, "ムービー画面の設定"}})
                 fillSubDialog(d, button, title, {{1270, "g\\sy\\page.zup"}});
         }},
        {40059, "フルカラーへの描画",
         [&](const Remote& d) {
             d.item(1074).type(cg);
             d.tick(1228);
             d.item(1227).type("500");
         }},
        {40041, "音楽の再生", [](const Remote& d) { selectEntry(d, 1146, "03.朝"); }},
        {40061, "立ちキャラ表示", [](const Remote& d) { selectEntry(d, 1072, "新人"); }},
    };
    // After the character's line: a sound, a move, a layer that fades, the exit and the end of the music.
    const StageCommand closing[] = {
        {40046, "効果音の再生", [](const Remote& d) { pickSound(d, "12 ドア"); }},
        {40063, "キャラの移動",
         [](const Remote& d) {
             selectEntry(d, 1072, "新人");
             d.item(1270).type("300");
             d.item(1271).type("7");
         }},
        {40090, "ビルボードの作成",
         [&](const Remote& d) {
             // Layer 400 links this command with the next two: it is created here, faded to 0 in
             // 300 ms and then removed.
             d.item(1478).type("400");
             d.item(1271).type(cg);
         }},
        {40147, "レイヤーのフェード設定",
         [](const Remote& d) {
             d.item(1478).type("400");
             d.item(1271).type("0");
             d.item(1272).type("300");
         }},
        {40091, "レイヤーの破棄",
         [](const Remote& d) {
             d.item(1478).type("400");
             d.item(1270).type("200");
         }},
        {40062, "キャラクターの退場", [](const Remote& d) { selectEntry(d, 1146, "新人"); }},
        {40042, "再生停止", [](const Remote& d) { d.item(1146).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("500")); }},
    };
    // The same text is added as a message, looked for in the scenario data, searched for when the
    // message's number is wanted, and spoken for the recording.
    const char* const greeting = "はじめまして、新人です。";
    const SceneWindow scene = openScene(kStart);
    // Dropped on the scene, the music and the sounds are placed under their numbers, and the lists of them are edited
    // where the registration offers to; the picture becomes the CG of the number that its name gives.
    const auto underNumber = [](int id) {
        // Takes the number by value, because the fill runs after the function has returned.
        return Registration{"サウンドリソースの登録", [id](const Remote& d) {
                                d.item(1271).type(std::to_string(id));
                                d.photograph("sound_registration");
                            }};
    };
    // Has to come before the first drop that accepts the offer to edit a list, as the shell needs
    // the association to open it.
    associateTextFiles();
    const Registration music[] = {underNumber(kMorning), underNumber(kTestMusic)};
    // The registrations stand in the order of the paths: the first file becomes music 3 and the
    // second music 1. The last argument accepts the offer, which opens the list that the next line
    // then waits for.
    dropAndRegister(scene, {folder.path("studio\\morning.ogg"), folder.path("studio\\test.ogg")}, music, true);
    typeIntoDefinitions("def.music.txt", "3\t0\t-1\t朝\r\n");
    const Registration effects[] = {underNumber(kDoorSound), underNumber(kTestSound)};
    dropAndRegister(scene, {folder.path("studio\\door.wav"), folder.path("studio\\test.wav")}, effects, true);
    typeIntoDefinitions("def.se.txt", "12 ドア\r\n21 試験音\r\n");
    // Only the caption is given. The file's name supplies the number, and the default fill leaves
    // the dialog as it is.
    const Registration asCg[] = {{"画像データの作成"}};
    dropAndRegister(scene, {painted}, asCg);
    // The rows are counted through. Seven opening lines from row 2 bring it to 9, the greeting
    // goes in at 9, and the seven closing lines from 10 leave it at 17.
    int row = addInOrder(scene, kStartBlankRow, opening);
    scene.selectRow(row++);
    addMessage(scene, greeting, "新人");
    row = addInOrder(scene, row, closing);
    // The question goes in above the change to the ending, as the message does above the question.
    scene.selectRow(row);
    // The question writes 1 or 2 to register 1000. The second choice meets the condition and goes
    // to the exit; the first does not, and the game follows the link to the title.
    addSceneChange(scene, kExit.name, "R1000＝2");
    scene.selectRow(row);
    addQuestion(scene);
    scene.selectRow(row);
    addMessage(scene, "さて、どうしよう。");
    scene.save();
    // The change to the second ending needs its link in the chart. The project is saved after the link is made.
    enum { kSaveProject = 40003 };
    // Draws the link between the two nodes by their places in the chart, so the points above must
    // match the layout of a new project.
    linkInChart(kStartAt, kExitAt);
    editor.command(kSaveProject);
    // Polls the project file, not the window. A file that cannot be read or decoded yet leaves
    // `start` null and counts as not done. The old link to the title is asked for too, since the
    // first ending uses it.
    await("the link to the second ending", [&] {
        ProjectData project;
        const std::string saved = peek(folder.path("novel\\novel.wks")).value_or("");
        const UxChartNode* start = decodeProject(asBytes(saved), project) == ProjectFileStatus::Ok
                                       ? project.chart.findNodeByName(kStart.name)
                                       : nullptr;
        return start && start->findOutgoing(kExit.name) && start->findOutgoing(kTitle.name);
    });
    const std::string staged = folder.read("novel\\ide\\data\\pln\\start.pln");
    // The pictures that the screens name, their pages' standard ones among them, are made from the painter's picture
    // under their names, in folders that the author makes first.
    for (const std::string& picture : picturesNamedIn(staged)) {
        // The registration writes to the path as given, so the folder has to be there when the
        // file is dropped.
        ASSERT_TRUE(ensureFolder(FCPathName(folder.path("novel\\game\\" + picture)).getFolder())) << picture;
        // The tick switches from a number to a name, and the picture's path from the staging file
        // is typed as that name. The lambda refers to `picture`, which is valid as the drop ends
        // within this round.
        const Registration byName[] = {{"画像データの作成", [&](const Remote& d) {
                                            d.tick(1079);
                                            d.item(1273).type(picture);
                                            d.photograph("image_registration_by_name");
                                        }}};
        dropAndRegister(scene, {painted}, byName);
        EXPECT_TRUE(fileExists(folder.path("novel\\game\\" + picture))) << picture;
    }
    EXPECT_THAT(folder.read("novel\\game\\sce\\start.sce"), testing::HasSubstr(greeting));

    // One game for each ending.
    const struct {
        int choice;
        const Scene& destination;
    } endings[] = {{0, kTitle}, {1, kExit}};
    for (const auto& ending : endings) {
        // The address comparison picks out the first round, the only one that starts the game as
        // `First`.
        const Scene& shown =
            playChoosing(scene, ending.choice, &ending == &endings[0] ? Game::Start::First : Game::Start::Later);
        // Compared as text, since `shown` belongs to another array than `destination`.
        EXPECT_STREQ(shown.name, ending.destination.name) << "choice " << ending.choice;
        close(Remote::titled(shown.name));
    }
    // Closed before the lines are confirmed, because the loop below opens each scene again by
    // itself.
    close(scene);

    // Every line, confirmed in its dialog, leaves its staging file as it was: the definitions, too.
    for (const Scene& written : {kDefinitions, kCharacters, kStart, kTitle, kExit})
        confirmEveryLine(written);

    // The character's line is numbered and voiced.
    const auto greetingId = [&] {
        for (const UxQuilletEditData& line :
             parseStagingText(peek(folder.path("novel\\ide\\data\\pln\\start.pln")).value_or("")).lines)
            if (line.type == CMD_MESSAGE && MessageFields(line).message() == greeting)
                return MessageFields(line).messageId();
        return int{MessageLine::kUnnumbered};
    };
    // The project passes its check before the message is numbered.
    EXPECT_EQ(checkProject(), "");
    // The predicate ends the wait: the greeting's number turns from unnumbered to zero or more in
    // the staging file.
    numberMessages([&] { return greetingId() >= 0; });
    // Numbering changes the staging file, so the start scene's scenario data is brought up to date
    // before anything is built on it.
    updateScenarioData(kStart);
    // The recording comes from the voice actor, not through the editor: the test makes it.
    folder.makeFolder("recordings");
    // The conversion asks for the voices' folder to be there.
    ASSERT_TRUE(ensureFolder(paths.getVoiceFolder()));
    constexpr int kVoicePitch = 250;
    const int id = greetingId();
    // The recording's name is the message's number, filled with zeros to `kVoiceIdDigits`. That
    // name is what ties the sound to the line.
    folder.write(std::string("recordings\\") + FCString().appendInt(id, 10, kVoiceIdDigits, '0').c_str() + ".wav",
                 speakSampleVoice({id, kVoicePitch, greeting}));
    // One recording was made, so one conversion is expected. Zero would mean that its name was not
    // recognised.
    EXPECT_EQ(convertVoices("recordings"), 1);
    EXPECT_EQ(release("release"), "") << "nothing is missing or refused";
    const ProjectSettings releasedSettings{.projectFolder = folder.path("release\\")};
    const ProjectPaths released{releasedSettings};
    // Asked for through the release's own paths, so it has to lie where the released project would
    // look for it.
    EXPECT_TRUE(fileExists(released.getVoicePath(id)));
    EXPECT_TRUE(folder.exists(std::string("release\\game\\") + kReadme));

    startReleased("release");
    const Game game("novel");
    // One point of the screen is compared with the same point of the painted picture. This works
    // because the background is drawn in its own size from the top left corner, and needs a point
    // that neither the character nor the message covers.
    constexpr POINT kProbe{270, 260};
    await("the background behind the message", [&] {
        return game.colourAt(kProbe.x, kProbe.y) == background.getPixel(kProbe.x, kProbe.y) && game.showsText();
    });
    game.readUntilChoice();
    // The second choice again, now in the released game. The message that follows is that of the
    // exit scene.
    game.choose(1);
    await("the ending", [&] { return game.showsText(); });
}

// Defines the message window, choices, dialogs, controls and shortcuts in one scene. Several of
// these dialogs open others, and the values typed there have to come back in the line of the outer
// one.
TEST_F(NewProject, DefinesItsInterfaceThroughTheDialogsAndKeepsItAsWritten) {
    create();
    // The three tables that the last command names need to be there; their content is the same
    // short line.
    for (const char* table : {"cg.group.txt", "cg.tn.txt", "cg.layout.txt"})
        folder.write(std::string("novel\\ide\\config\\") + table, "N.1\r\n");
    // From the bottom up, since each line goes in above the last.
    const StageCommand commands[] = {
        {40110, "メッセージ表示オブジェクトの設定",
         [](const Remote& area) {
             area.item(1434).type("1");
             // Each tick switches on a part of the message window before its field or sub-dialog
             // is used.
             area.tick(1082);
             area.item(1275).type("12");
             area.tick(1085);
             area.item(1280).type("FF0000");
             area.tick(1093);
             // The values come back joined in one field, as
             // `1;g\sy\00\socket.zup;0;0;80;0;0;0;0;0`: the number, the picture and the 80, with
             // zeros for what was not typed.
             fillSubDialog(area, 1053, "プリントソケットの設定",
                           {{1445, "1"}, {1270, "g\\sy\\00\\socket.zup"}, {1740, "80"}});
             area.tick(1094);
             fillSubDialog(
                 area, 1635, "名前領域の伸張指定",
                 {{1270, "g\\sy\\00\\left.zup"}, {1271, "g\\sy\\00\\centre.zup"}, {1272, "g\\sy\\00\\right.zup"}});
         }},
        {40187, "選択肢表示の定義",
         [](const Remote& d) {
             typeAll(d, {{1270, "g\\sy\\01\\bg.zup"}, {1271, "g\\sy\\01\\panel.zup"}});
         }},
        {40235, "標準ダイアログの定義",
         [](const Remote& d) {
             typeAll(d, {{1274, "g\\sy\\dialog.zup"}, {1277, "g\\sy\\yes.zup"}, {1278, "g\\sy\\no.zup"}});
         }},
        {40358, "UserDialogの表示",
         [](const Remote& show) {
             show.item(1270).type("7");
             show.tick(1078);
             show.item(1273).type("1200");
         }},
        {40233, "コントロール効果音の設定", [](const Remote& sounds) { sounds.item(1270).type("3"); }},
        {40234, "コントロール通知の設定", [](const Remote& notices) { notices.item(1270).type("g\\sy\\notice.zup"); }},
        {40232, "コントロールの定義",
         [](const Remote& control) {
             control.item(1167).type("2");
             control.item(1270).type("g\\sy\\base.zup");
             control.tick(1127);
             control.item(1275).type("g\\sy\\row.zup");
         }},
        {40280, "ショートカットの定義",
         [](const Remote& keys) {
             constexpr int kEsc = 1, kF1 = 11, kHelpScreen = 2;
             // Both keys get the same predefined action, and the line then lists them together as
             // `定義済:ESC,F1`.
             choose(keys, 1172, kEsc);
             choose(keys, 1013, kHelpScreen);
             choose(keys, 1173, kF1);
             choose(keys, 1014, kHelpScreen);
         }},
        {40347, "ショートカットの定義",
         [](const Remote& key) {
             // Here the key calls a number instead of a predefined action, which gives `KEY:F2
             // CALL:5`. The type is chosen before the number is entered.
             constexpr int kF2 = 12, kCall = 1;
             choose(key, 1172, kF2);
             choose(key, 1013, kCall);
             key.item(1270).type("5");
         }},
        {40299, "標準ＣＧモード",
         [](const Remote& d) {
             typeAll(d, {{1270, "ide\\config\\cg.group.txt"},
                         {1271, "ide\\config\\cg.tn.txt"},
                         {1272, "ide\\config\\cg.layout.txt"}});
         }},
    };
    const SceneWindow scene = openScene(kStart);
    const Written written =
        writeAndConfirm(scene, {.commands = commands,
                                .lines = {"1;g\\sy\\00\\socket.zup;0;0;80;0;0;0;0;0", "1;0;0;0;0;g\\sy\\00\\left.zup",
                                          "定義済:ESC,F1", "KEY:F2 CALL:5", "ide\\config\\cg.layout.txt"}});
    // The staging file is not the only place to look: the choice panel's picture must also arrive
    // in the data that the game reads.
    EXPECT_THAT(written.exported, testing::HasSubstr("g\\sy\\01\\panel.zup"));
}

// The only journey here besides the character one and the layer scene that is written from the top
// down with `Order::Reading`. It also watches a file beside the scene, the list of ambient sounds,
// which the first dialog writes to.
TEST_F(NewProject, PlaysAmbientSoundsSystemSoundsVolumesAndMoviesAsWritten) {
    create();
    // Sounds 12 and 25 are listed before the dialogs that use their numbers are opened.
    folder.write("novel\\ide\\config\\def.se.txt", "12 ドア\r\n25 風\r\n");
    folder.makeFolder("novel\\game\\res\\g\\ev");
    ASSERT_TRUE(CopyFileA(sourcePath("tests/lib/media/movie/fixtures/colours.mpg").c_str(),
                          folder.path("novel\\game\\res\\g\\ev\\c.mpg"), FALSE));

    // From the top down, so that the movie's control finds the movie above it.
    const StageCommand commands[] = {
        {40138, "環境音の設定",
         [](const Remote& d) {
             // Ambient sound 7 is made from sound effect 12 with a time of 2000. The line starts
             // with `7,12,4,2000`, and the list of ambient sounds gets an entry `*007 風の音` from
             // it.
             d.item(1445).type("7");
             d.item(1282).type("風の音");
             d.item(1270).type("12");
             choose(d, 1146, 2);
             d.item(1559).type("2000");
         }},
        {40050, "環境音の再生", [](const Remote& d) { d.item(1270).type("7"); }},
        {40343, "コントロール効果音の設定",
         [](const Remote& d) {
             // The first and another of the control sounds are switched on. In the line the values
             // 12 and 25 stand at their places, with -1 for the sounds left alone.
             d.tick(1078);
             d.item(1270).type("12");
             choose(d, 1146, 1);
             d.tick(1081);
             d.item(1273).type("25");
         }},
        {40277, "ボリュームの設定",
         [](const Remote& d) {
             d.item(1270).type("100");
             // Set with WM_SETTEXT, so the time goes in as a whole. It appears in the line as 500
             // after the two volumes of 100.
             d.item(1147).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("500"));
             d.tick(1079);
         }},
        {40278, "ボリューム変更の終了待ち", [](const Remote&) {}},
        {40127, "ムービー(MPG1)画像の設定",
         [](const Remote& d) {
             d.tick(1081);
             // The path is given relative to the game's folder, where the movie was copied above.
             d.item(1270).type("res\\g\\ev\\c.mpg");
             d.tick(1585);
         }},
        {40404, "ムービーの操作",
         [](const Remote& d) {
             d.item(1695).type("2");
             d.tick(1078);
             d.command(1636);
             const Remote range = Remote::titled("ムービーの再生位置設定");
             // A command is posted and a typed time is sent, so each time waits until the one before is taken.
             range.item(1271).type("1");
             range.command(1056);
             await("the loop's start", [&] { return range.item(1275).text() == "0.1.0.0"; });
             range.item(1271).type("2");
             range.command(1058);
             await("the loop's end", [&] { return range.item(1276).text() == "0.2.0.0"; });
             range.photograph("movie_position_tool");
             range.closeWith(IDOK);
             d.tick(1087);
             d.command(1053);
             const Remote point = Remote::titled("ムービーの位置設定");
             point.item(1271).type("1");
             point.command(1056);
             point.closeWith(IDOK);
         }},
        {40128, "ムービーの停止", [](const Remote& d) { d.tick(1079); }},
    };
    const SceneWindow scene = openScene(kStart);
    // The list of ambient sounds, too, stays as it was.
    const std::string ambient = "novel\\ide\\config\\def.env.txt";
    // The ambient list is given in `alsoKept`, so confirming the first line must neither add a
    // second entry nor rewrite the one there is.
    const Written written = writeAndConfirm(
        scene,
        {.commands = commands,
         .order = Order::Reading,
         .lines = {"`7,12,4,2000,144,144,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1`SEID:12\n", "`7,0,-1,-1`envID：7",
                   "`-1,12.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.25.-1.", "`一括設定\n",
                   "`0,100,100,500,1,-1`音楽 VOL(L/R):100/100 F/O(ms):500 終了を待つ\n", "`0,-1`音楽\n",
                   "`0,-1,-1,-1,0,0,0,64,48,res\\g\\ev\\c.mpg,NULL`OID:0 c.mpg, イベント画面, 効果音はありません\n",
                   "`0,0,0.0.0.0,0.2.0.0,0.1.0.0,0.2.0.0,-1,,1;0.1.0.0`OID:0 0秒000→LP(1秒000→2秒000) "
                   "すぐ開始 接続点:1\n",
                   "`0,1,-1`OID:0 ムービーの終了を待つ\n"},
         .alsoKept = {ambient}});
    EXPECT_THAT(folder.read(ambient), testing::HasSubstr("*007 風の音 ;12,144,144,2000,3"));
    EXPECT_THAT(written.exported, testing::HasSubstr("res\\g\\ev\\c.mpg"));
}

// Follows one picture and one sound from the drop through the dialogs, the game and the resource
// check to the release.
TEST_F(NewProject, RegistersADroppedPictureAndSoundUsesThemAndReleasesThem) {
    constexpr SamplePicture kPicture = SamplePicture::Sunset;
    constexpr int kSound = 300, kPitch = 120;
    // Gives `302`. The file dropped below is called `0302.png`, with the number filled up to four
    // digits, and lines and dialogs use the number without the zero.
    const std::string id = std::to_string(static_cast<int>(kPicture));
    create();
    const FCVSurface24 picture = paintSamplePicture(kPicture);
    folder.makeFolder("drawn");
    ASSERT_EQ(writePngFile(folder.path("drawn\\0302.png"), picture, true), PngWriteResult::Written);
    folder.write("drawn\\bell.wav", speakSampleVoice({kSound, kPitch, "りん"}));

    // The dropped picture becomes the CG of the number that its name begins with, and the wave file the sound effect
    // of the number that the author gives it.
    const SceneWindow scene = openScene(kStart);
    const Registration asCg[] = {{"画像データの作成"}};
    dropAndRegister(scene, {folder.path("drawn\\0302.png")}, asCg);
    // CG 302 is stored in the folder `03`, under its number in four digits.
    EXPECT_TRUE(peek(folder.path("novel\\game\\res\\g\\ev\\03\\0302.zup")));
    // The name `bell.wav` holds no number, so the author has to type one. The picture above needs
    // none.
    const Registration asSoundEffect[] = {
        {"サウンドリソースの登録", [&](const Remote& d) { d.item(1271).type(std::to_string(kSound)); }}};
    // A second drop, made after the first has ended. The default answer declines the offer to edit
    // the list of sounds.
    dropAndRegister(scene, {folder.path("drawn\\bell.wav")}, asSoundEffect);
    const ProjectSettings settings{.projectFolder = folder.path("novel\\")};
    const ProjectPaths paths(settings);
    EXPECT_TRUE(fileExists(paths.getSoundEffectPath(kSound)));

    const StageCommand commands[] = {
        {40091, "レイヤーの破棄",
         [](const Remote& d) {
             // Layer 300 is shared by three commands. In the scene it is created with CG 302,
             // faded to 0 in 300 ms and then removed in 200 ms.
             d.item(1478).type("300");
             d.item(1270).type("200");
         }},
        {40147, "レイヤーのフェード設定",
         [](const Remote& d) {
             d.item(1478).type("300");
             d.item(1271).type("0");
             d.item(1272).type("300");
         }},
        {40090, "ビルボードの作成",
         [&](const Remote& d) {
             d.item(1478).type("300");
             d.item(1271).type(id);
         }},
        {40046, "効果音の再生", [&](const Remote& d) { d.item(1270).type(std::to_string(kSound)); }},
        {40059, "フルカラーへの描画",
         [&](const Remote& d) {
             // The palette offers the one CG there is.
             d.command(1620);
             // The palette fills in the number by itself once the only CG has been taken. The
             // command is posted, so the field is polled before the dialog is used further.
             await("the CG from the palette", [&] { return d.item(1074).text() == id; });
             d.tick(1228);
             d.item(1227).type("300");
         }},
    };
    writeAndConfirm(
        scene, {.commands = commands,
                .lines = {"`302,9,0,300,0,0,0,0,0,0,0,-1,-1,0,0,0`CG：302, フェード( 300ms )", "`LID:300,C08,対象:302",
                          "`oid：0 300ms 同期 LID：300(->0)", "`300,200,0,*`LID:300, 消去時間：200ms F/O"},
                .message = "夕焼けだ。"});

    // The block ends the game before the project is checked and released.
    scene.list().press(VK_F5);
    {
        const Game game("novel");
        constexpr POINT kProbe{270, 260};
        // Taken from the painted picture itself, so the test covers the whole way from the PNG
        // through the registration to the screen.
        const COLORREF expected = picture.getPixel(kProbe.x, kProbe.y);
        await("the picture behind the message",
              [&] { return game.colourAt(kProbe.x, kProbe.y) == expected && game.showsText(); });
    }

    // The resource check lists both, as the scene names them.
    const std::string listed = listResources("checked");
    for (const FCString& resource : {paths.getCgPath(static_cast<int>(kPicture)), paths.getSoundEffectPath(kSound)})
        EXPECT_THAT(listed, testing::HasSubstr(resource.c_str() + std::string("\n")));
    EXPECT_FALSE(folder.exists("checked\\NotExistResourceList.txt")) << "nothing that the game needs is missing";

    // The release takes both, as the scene names them. It warns of what is unfinished: the message without its
    // number.
    EXPECT_THAT(release("release"), testing::Not(testing::HasSubstr("存在しないソースファイル")));
    // The same path rules are applied to the release's folder, which shows that the files kept
    // their places.
    const ProjectSettings releasedSettings{.projectFolder = folder.path("release\\")};
    const ProjectPaths released(releasedSettings);
    EXPECT_TRUE(fileExists(released.getCgPath(static_cast<int>(kPicture))));
    EXPECT_TRUE(fileExists(released.getSoundEffectPath(kSound)));
}

}  // namespace

// Nineteen lines of camera and screen effects in one scene. After the comparison the scene is
// still open, and a last dialog is used to check which e-lines are free at a given row.
TEST_F(NewProject, MovesItsCameraAndRunsScreenEffectsAndKeepsThemAsWritten) {
    // The five radio buttons of the e-lines. An effect holds its e-line from its start to its end
    // in the scene, so the same one can be used again further down.
    enum ELine { kEL1 = 1585, kEL2 = 1596, kEL3 = 1607, kEL4 = 1611, kEL5 = 1612 };
    create();
    // From the bottom up, since each line goes in above the last.
    const StageCommand commands[] = {
        {40195, "揺れ", [](const Remote& d) { d.item(1478).type("-1"); }},
        {40227, "ぼかし後始末", [](const Remote& d) { d.tick(1078); }},
        {40226, "ぼかしの実行", [](const Remote& d) { d.tick(kEL5); }},
        {40322, "レイヤーへのカラーフィルタ終了", [](const Remote& d) { d.tick(1078); }},
        {40321, "レイヤーへのカラーフィルタ実行", [](const Remote& d) { d.tick(1078); }},
        {40319, "レイヤーへのカラーフィルタ初期化",
         [&](const Remote& d) {
             // The colour comes back in decimal and the strength as it was typed:
             // `0,500,10,16744448,128`.
             typeAll(d, {{1271, "500"}, {1478, "10"}, {1137, "FF8000"}, {1270, "128"}});
             d.tick(kEL4);
         }},
        {40177, "InfiniteScroll - exec/exit", [](const Remote& d) { d.item(1271).type("800"); }},
        {40176, "InfiniteScroll - exec/exit", [](const Remote& d) { d.item(1271).type("500"); }},
        {40175, "infiniteScroll-prepare",
         [&](const Remote& d) {
             // Picture and movement of the scroll: 0 across and 8 down. The layer and the area
             // follow after the tick, and the line joins them as `0,700,rain.png,0,8,120,16`.
             typeAll(d, {{1271, "rain.png"}, {1272, "0"}, {1273, "8"}});
             d.tick(1078);
             d.tick(1588);
             typeAll(
                 d,
                 {{1478, "700"}, {1275, "16"}, {1277, "-2"}, {1236, "0"}, {1253, "0"}, {1229, "800"}, {1190, "600"}});
         }},
        {40174, "InfiniteScroll - init", [](const Remote& d) { d.tick(kEL3); }},
        {40181, "ラスタスクロール-EXIT", [](const Remote&) {}},
        {40180, "ラスタスクロール-実行", [](const Remote&) {}},
        {40178, "ラスタスクロール-初期化",
         [](const Remote& d) {
             d.item(1271).type("600");
             d.tick(kEL2);
         }},
        {40210, "ハンディカム終了の設定", [](const Remote&) {}},
        {40209, "HANDYCAMの設定",
         [&](const Remote& d) {
             // Two areas, then the limits and times of the shaking. The small area `80,60,640,480`
             // comes first in the line, the whole screen `0,0,800,600` second and the six values
             // `2,4,1,2,100,200` after them.
             typeAll(d, {{1787, "0"},
                         {1788, "0"},
                         {1786, "800"},
                         {1785, "600"},
                         {1743, "80"},
                         {1755, "60"},
                         {1740, "640"},
                         {1698, "480"},
                         {1270, "2"},
                         {1271, "4"},
                         {1272, "1"},
                         {1273, "2"},
                         {1274, "100"},
                         {1275, "200"}});
             d.tick(kEL1);
         }},
        {40303, "ビュークリップの終了",
         [](const Remote& d) {
             // Ends the clip with a correction that takes 300 ms. The line reads `0,2,300,0`.
             d.tick(1163);
             d.item(1770).type("300");
         }},
        {40084, "拡大縮小の設定",
         [&](const Remote& d) {
             typeAll(d, {{1236, "80"}, {1253, "60"}, {1229, "640"}, {1190, "480"}});
         }},
        {40333, "カメラの設定", [](const Remote& d) { d.item(1739).type("0.8"); }},
        {40332, "カメラの作成", [](const Remote&) {}},
    };
    const SceneWindow scene = openScene(kStart);
    // The camera's 0.8 is stored in steps of 1/1024: 0.8 × 1024 is 819.2, the line holds 819, and
    // 819 / 1024 is shown as 0.7998046875. Confirming the line must give 819 again and not lose
    // another step.
    writeAndConfirm(
        scene, {.commands = commands,
                .lines = {
                    "`0,300,0,0,0,0,600`ID:0 標準時間：300ms, 反動無し VC境界LID:600",
                    "`0,48,0,1024,1024,819,0,1024,1024,819`ID:0 X:1～1 Y:1～1 V:0.7998046875～0.7998046875 任意：0～0",
                    "`80,60,640,480,500,0,0,0`ST, 実行時間：500ms, ブラー：0, 現在->(80,60)-(640x480) 加速：なし",
                    "`0,2,300,0`強制終了:位置補正あり, 補間:0",
                    "`80,60,640,480,0,0,800,600,2,4,1,2,100,200,0,0,4`領域:80,60(640x480)/ 0,0(800x600)",
                    "`-1,0,0`強制終了：位置補正なし",
                    "`0,600,1000,8,8,0`OID：0, LID：600, ラスタ高：8, 速度：1000, 揺らぎ：±8",
                    "`0,1`OID：0, 終了後、使用しているレイヤーを破棄します",
                    "`0,700,rain.png,0,8,120,16,-1,0,0,800,600,-2`OID：0, LID：700, 移動量：(0,8)/120ms, SRC:rain.png",
                    "`0,500`OID：0, F/I時間(ms)：500",
                    "`0,800`OID：0, F/O時間(ms)：800",
                    "`0,500,10,16744448,128`OID:0 lid:10 col:0xff8000 (128/256) 500ms",
                    "`0,1`OID:0 非同期実行",
                    "`0,1`OID:0 終了を待つ",
                    "`0,-1,500,0,2`OID：0 Lv2/初期化：なし",
                    "`0,1`OID：0, ぼかしバッファを破棄します",
                    "`0,0,400,2,8,0,0,-1,-2,-2,-2,-2,-2,-2,-2`OID:0, TIME:400, (8,0), LID:[ , -1 ]",
                }});

    // Between the weather's start and its end, another effect cannot take the weather's e-line.
    constexpr int kWeatherPreparationRow = kStartBlankRow + 10;
    // Row 12 holds `infiniteScroll-prepare`, ten lines below the first. The init that takes the
    // third e-line is on row 11 just above it and the exit further down, so a line inserted here
    // falls between the two.
    scene.selectRow(kWeatherPreparationRow);
    scene.command(40178);
    const Remote raster = Remote::titled("ラスタスクロール-初期化");
    // The third e-line is held by the scroll and its button is greyed. The first was used by the
    // handycam, which has ended above this row, and can be chosen again.
    EXPECT_FALSE(IsWindowEnabled(raster.item(kEL3).handle));
    EXPECT_TRUE(IsWindowEnabled(raster.item(kEL1).handle));
    // Cancelled, so that the dialog opened for the check adds nothing to the scene.
    raster.closeWith(IDCANCEL);
}

// Needs two prepared pictures: a CG to draw with, and a transition mask whose brightest value the
// draw line has to pick up.
TEST_F(NewProject, DrawsIntoALayerTransformsItAndKeepsFireworksAndClippersAsWritten) {
    // Appears as the last value of the line for the drawing, `0,0,200`. The dialog finds it by
    // reading the mask's picture.
    constexpr int kHighestMaskValue = 200;
    create();
    // A CG for the layer, and a transition mask whose brightest pixel is known.
    folder.makeFolder("novel\\game\\res\\g\\ev\\03");
    ASSERT_TRUE(saveSurfaceAsZup(paintSamplePicture(SamplePicture::Sunset),
                                 folder.path("novel\\game\\res\\g\\ev\\03\\0302.zup")));
    folder.makeFolder("novel\\game\\res\\g\\gn\\m");
    FCVSurface24 mask(64, 48);
    mask.fill(RGB(0, 0, 0));
    // Only 16 pixels of 64 by 48 are brighter than black, so the value is found only if the mask
    // is searched and not merely sampled at a corner.
    const FCRect spot = FCRect::fromXYWH(10, 10, 4, 4);
    mask.fill(RGB(kHighestMaskValue, kHighestMaskValue, kHighestMaskValue), &spot);
    ASSERT_TRUE(saveSurfaceAsZup(mask, folder.path("novel\\game\\res\\g\\gn\\m\\0003.zup")));

    const std::string definitions = folder.path("shell.fireworks.txt");
    // Filled by the fireworks dialog below and checked at the end. It is written once, as the
    // fills do not run again when the lines are confirmed.
    std::string definition;
    // From the bottom up, since each line goes in above the last.
    const StageCommand commands[] = {
        {40309, "CLIPPERの破棄", [](const Remote&) {}},
        {40308, "CLIPPERの設定", [](const Remote& d) { d.item(1271).type("300"); }},
        {40307, "CLIPPERの作成",
         [](const Remote& d) {
             // The layers 300 to 399 form the clipper's range, which the line shows as
             // `0,128,300,399,0xFF`.
             d.item(1271).type("300");
             d.item(1272).type("399");
             d.item(1273).type("0xFF");
             d.tick(1078);
         }},
        {40327, "花火の制御",
         [&](const Remote& d) {
             // Without a preparation before it, the number of fireworks is not known and no object is chosen.
             EXPECT_EQ(d.item(1536).text(), "未決");
             // The object is chosen by hand, since there is no earlier line in the scene from
             // which the dialog could take it.
             choose(d, 1539, 0);
             d.tick(1086);
             d.command(1626);
             const Remote shell = Remote::titled("花火定義");
             shell.item(1272).type("300");
             shell.closeWith(IDOK);
             // Kept as the dialog shows it, so that the test does not need to spell out the
             // format.
             definition = d.item(1289).text();
             // Saved to a file, and loaded into the next row.
             chooseFile(d, 1686, "花火定義ファイルの保存", definitions);
             // The file has to be readable before the next row loads it.
             await("the saved definition", [&] { return peek(definitions).has_value(); });
             d.tick(1087);
             chooseFile(d, 1496, "花火定義ファイルのロード", definitions);
             await("the loaded definition", [&] { return !d.item(1290).text().empty(); });
             // The second row must hold the same text after the way through the file.
             EXPECT_EQ(d.item(1290).text(), definition);
         }},
        {40383, "レイヤーの変形",
         [](const Remote& d) {
             d.item(1478).type("300");
             // The times are combo boxes that can be typed in.
             d.item(1770).child("Edit").type("500");
             d.item(1771).child("Edit").type("0");
             for (const auto& [id, text] : {std::pair{1236, "0"}, {1253, "0"}, {1229, "400"}, {1190, "300"}})
                 d.item(id).type(text);
         }},
        {40161, "レイヤーへの描画",
         [](const Remote& d) {
             // Draws CG 302 into layer 300 through mask 3. The line starts with `302,3`, and the
             // mask's number selects the file `0003.zup` made above.
             d.item(1478).type("300");
             d.item(1074).type("302");
             d.tick(1612);
             d.item(1506).type("3");
             d.photograph("layer_draw");
         }},
        {40090, "ビルボードの作成",
         [](const Remote& d) {
             d.item(1478).type("300");
             d.item(1271).type("302");
         }},
    };
    const SceneWindow scene = openScene(kStart);
    const Written written = writeAndConfirm(
        scene,
        {.commands = commands,
         .lines = {"`302,3,518,500,0,256,300,0,0,-1,-1,0,0,-1,-1,0,0,200`dLID：300, sCGID：302, TIME：500, MASK-3",
                   "`0,300,500,0,0,514,0,0,0,0,0,0,0,0,0,0,0,0,0,0,400,300`OID:0 LID:300 TM:500/0 加速:なし "
                   "D->0,0,400,300",
                   "`0,128,300,399,0xFF`ID:0 (View) range:300～399/更新有", "`0,0,300,0`ID:0/関連付けるLID:300",
                   "`0,0`ID:0"}});
    // The fireworks' line holds the definition that their dialog made.
    ASSERT_FALSE(definition.empty());
    // The definition stands twice, once for each row, followed by -1 for the rows that were left
    // alone.
    EXPECT_THAT(written.staged, testing::HasSubstr("`0," + definition + "," + definition + ",-1,-1,-1,-1,-1,-1`OID:0"));
}

// Covers snapshots, zoom blur, overlays and palette changes. Lines that are confirmed untouched,
// such as the one for the DLT billboard, are in the list to show that the dialog's defaults
// survive as well.
TEST_F(NewProject, SavesSnapshotsWorksOverlaysAndChangesPalettesAndKeepsThemAsWritten) {
    constexpr int kEL1 = 1585;
    create();
    // From the bottom up, since each line goes in above the last.
    const StageCommand commands[] = {
        {40418, "パレットの変更終了", [](const Remote& d) { d.tick(1078); }},
        {40417, "パレットの変更実行", [](const Remote& d) { d.tick(1078); }},
        {40416, "パレットの変更の準備",
         [&](const Remote& d) {
             // Changes index 16 to green. The hexadecimal `00ff00` is stored as 65280 and shown
             // again as `0x00ff00`.
             typeAll(d, {{1270, "16"}, {1271, "00ff00"}});
         }},
        {40419, "パレットの変更の初期化",
         [&](const Remote& d) {
             // Sets up layer 10 with a time of 1000 and the first change, index 15 to `ff0000`,
             // which is stored as 16711680.
             typeAll(d, {{1478, "10"}, {1272, "1000"}, {1270, "15"}, {1271, "ff0000"}});
             d.tick(kEL1);
         }},
        {40361, "オーバーレイの破棄", [](const Remote& d) { d.item(1270).type("10"); }},
        {40363, "オーバーレイの設定変更",
         [&](const Remote& d) {
             // Object 1 on layer 10 again. Only the first of the dialog's rows belongs to an
             // overlay, and the remaining seven are written as unused.
             typeAll(d, {{1270, "10"}, {1446, "1"}});
         }},
        {40362, "オーバーレイの破棄",
         [&](const Remote& d) {
             // This command changes the picture although its dialog shares a caption with the one
             // that removes overlays. In the line it shows as `10,1,g\ov.zup`.
             typeAll(d, {{1270, "10"}, {1272, "1"}, {1271, "g\\ov.zup"}});
         }},
        {40360, "オーバーレイの作成",
         [&](const Remote& d) {
             typeAll(d, {{1478, "10"}, {1271, "1"}, {1272, "1"}, {1273, "500"}});
         }},
        {40125, "ビルボード作成(DLT)", [](const Remote&) {}},
        {40440, "ズームブラー",
         [&](const Remote& d) {
             typeAll(d, {{1270, "600"}, {1271, "400"}, {1272, "300"}, {1273, "10"}, {1275, "-1"}});
         }},
        {40359, "スナップショットの作成",
         [&](const Remote& d) {
             d.tick(1585);
             // The folder is typed as a single dot and stored with a separator, so the line holds
             // `.\` and then the file's name.
             typeAll(d, {{1274, "."}, {1275, "shot.zup"}});
         }},
    };
    std::string unusedRows;
    // The line has eight rows of five values. The first is spelled out in the expected text, so
    // the loop adds the seven others, each as `,-1,0,0,0,0`.
    for (int row = 1; row < 8; ++row)
        unusedRows += ",-1,0,0,0,0";
    const SceneWindow scene = openScene(kStart);
    writeAndConfirm(
        scene,
        {.commands = commands,
         .lines = {"`-2,0,-1,-1,0,.\\,shot.zup`対象:VIEW,.\\shot.zup",
                   "`600,400,300,10,0,0,-1,8,24,1,300`LID:600 中心:400,300 長さ:10 F/I:300 加速:0 "
                   "対象:-1 0x08 精度:24 濃度:1",
                   "`83,1,0,0`LID:83, 対象:0001.dlt (0, 0)",
                   "`0,10,1,1,32769,0,0,-12345,-12345,500,0,0,-1,-1`対象LID:10 ID:1 Z:1 CGID:500 "
                   "POS: -> 0,0(-12345x-12345)",
                   "`10,1,g\\ov.zup`対象LID:10 ID:1 g\\ov.zup", "`10,1,0,0,0,0" + unusedRows + "`対象LID:10 ID:1",
                   "`10,-1`対象LID:10 全オーバーレイ", "`0,10,1000,0,15,16711680`OID:0 1000ms index:15->0xff0000",
                   "`0,0,16,65280`OID:0 index:16->0x00ff00", "`0,1`OID:0 非同期", "`0,1`OID:0 終了を待つ"}});
}

// Moves a layer by a sequence file, mirrors it, moves it again by values, and ends the scene with
// its fade.
TEST_F(NewProject, MovesMirrorsAndFadesOutItsLayersAndKeepsThemAsWritten) {
    enum ELine { kEL1 = 1585, kEL2 = 1596, kEL3 = 1607 };
    create();
    // The two lines of the file are joined in the stored command as `2.0.0.3.500.100.0.0`. The
    // file must exist before the dialog reads it.
    folder.write("novel\\seq\\walk.seq", "2.0.0\r\n.3.500.100.0.0\r\n");
    // From the bottom up, since each line goes in above the last.
    const StageCommand commands[] = {
        {40093, "シーンの終了",
         [](const Remote& d) {
             // Ends the scene with the whole screen as its target. It is added first, so it stands
             // last in the scene, below the ends of the effects.
             d.tick(1078);
             d.tick(1117);
             d.tick(1585);
         }},
        {40384, "レイヤーの変形の終了",
         [](const Remote& d) {
             d.tick(1163);
             d.item(1770).type("300");
         }},
        {40124, "移動の終了", [](const Remote& d) { d.tick(1078); }},
        {40123, "レイヤーの移動設定",
         [](const Remote& d) {
             d.item(1478).type("300");
             d.item(1272).type("100");
             // One coordinate is a register instead of a number. It has to stay `R1000` in the
             // line, next to the plain 100.
             d.item(1273).type("R1000");
             d.item(1271).type("500");
             d.tick(1078);
             d.tick(kEL3);
         }},
        {40306, "ミラーの終了", [](const Remote& d) { d.tick(1078); }},
        {40305, "ミラーの実行", [](const Remote& d) { d.tick(kEL2); }},
        {40304, "ミラーレイヤーの準備",
         [](const Remote& d) {
             // Source layer 300 and target layer 310, shown in the line as `300→310`.
             d.item(1703).type("300");
             d.item(1198).type("310");
         }},
        {40205, "レイヤーの移動設定",
         [](const Remote& d) {
             d.item(1478).type("300");
             d.tick(1587);
             // The path is relative to the project, and both the path and the file's content go
             // into the line.
             d.item(1271).type("seq\\walk.seq");
             d.tick(kEL1);
         }},
    };
    const SceneWindow scene = openScene(kStart);
    writeAndConfirm(
        scene,
        {.commands = commands,
         .lines = {
             "`0,-1,300,2.0.0.3.500.100.0.0,-3,*,-3,*,-3,*,-3,*,-3,*,seq\\walk.seq;;;;;`[SEQMOVE] OID:0, LID:300",
             "`0,300,310,3,0,0,0,0,0,0,0,0,0`OID:0 lid:300→310",
             "`0`OID:0",
             "`0,1`OID:0 転送先を破棄する",
             "`0,500,1,0,300,100,R1000,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1`OID:0, TIME:500, "
             "LID:300",
             "`0,1`OID:0, 終了を待つ",
             "`0,0,1,300,0`OID:0 強制終了 位置補正あり,300, accel:0",
             "`65,114687,800,400,0,83`LID:全体が対象 後始末:[ 音 Ch 全非同期演出 ]",
         }});
}

// Several dialogs here hand values to one another or to the separate position tool. The fills wait
// for each value to arrive, because it travels between windows by posted commands.
TEST_F(NewProject, SetsLayerAttributesFiltersCopiesAndZoomsThroughTheirDialogs) {
    enum { kZoomArea = 1236, kFirstAreaLeft = 1237, kTakeFirstArea = 1437, kSendFirstArea = 1670, kFilterText = 1274 };
    constexpr char kZoomTitle[] = "ZOOM描画　(ZoomDraw)";
    create();
    // As the author clicks it, so that the other radio buttons of its group let go.
    const auto click = [](const Remote& d, int id) { d.item(id).send(BM_CLICK); };
    // Adds one filter to a dialog's list. The kind is chosen by its button, the parameter typed,
    // and the insert command posted; the list's count then has to be one higher before the next
    // filter may be entered.
    const auto insertFilter = [&](const Remote& d, int kind, const char* parameter) {
        enum { kParameter = 1270, kInsert = 1052, kList = 1490 };
        const auto rows = [&] { return d.item(kList).send(LVM_GETITEMCOUNT); };
        // Read before the command, as the list may already hold filters.
        const LRESULT before = rows();
        click(d, kind);
        d.item(kParameter).type(parameter);
        d.command(kInsert);
        await("the inserted filter", [&] { return rows() == before + 1; });
    };
    // From the bottom up, since each line goes in above the last.
    const StageCommand commands[] = {
        {40207, kZoomTitle,
         [&](const Remote& d) {
             d.item(1273).type("1234");
             d.item(1478).type("-1");
             // The position tool takes the first area, and the author moves it three pixels to the left.
             d.command(kSendFirstArea);
             const Remote tool = Remote::titled("position editor");
             // The tool answers this message with the left edge of its area.
             const auto left = [&] { return tool.send(WM_APP + 2); };
             // The area arrives with its left edge at 760. Moving it before that would move the
             // tool's former area instead.
             await("the area in the position tool", [&] { return left() == 760; });
             // Three steps of one pixel each: 760 becomes 757, which also stands in the expected
             // line as `500,757,0,40,30`.
             for (int step = 0; step < 3; ++step)
                 tool.press(VK_LEFT);
             await("the moved area", [&] { return left() == 757; });
             // Brings the moved area back into the dialog. The field is polled, since OK pressed
             // too soon would store the old one.
             d.command(kTakeFirstArea);
             await("the area from the position tool", [&] { return d.item(kFirstAreaLeft).text() == "757"; });
         }},
        {40207, kZoomTitle,
         [&](const Remote& d) {
             d.item(1273).type("1234");
             d.item(1478).type("10");
             d.item(1271).type("ffffff");
             d.command(1576);
             const Remote preset = Remote::titled("ZOOM描画の位置指定補助");
             // One button from each group of the preset dialog. Together they give a zoom area
             // that starts at 410, the value waited for below and found in the line as
             // `410,307,20,15`.
             for (const int corner : {1596, 1614, 1588})
                 click(preset, corner);
             preset.closeWith(IDOK);
             await("the preset's zoom area", [&] { return d.item(kZoomArea).text() == "410"; });
         }},
        {40420, "サーフェースのコピー",
         [&](const Remote& d) {
             d.item(1271).type("40");
             click(d, 1614);
             d.command(1648);
             const Remote filters = Remote::titled("フィルタ");
             // The parameter is empty, as this kind shows only its name, `ネガ`, in the dialog
             // afterwards.
             insertFilter(filters, 1585, "");
             filters.closeWith(IDOK);
             await("the post filters", [&] { return d.item(kFilterText).text() == "ネガ"; });
         }},
        {40405, "フィルタ",
         [&](const Remote& d) {
             d.item(1478).type("40");
             // Two filters in one line, kept in the order in which they were inserted: the
             // mirroring first, then the monotone with its colour.
             insertFilter(d, 1596, "0");
             insertFilter(d, 1611, "ff8000");
         }},
        {40162, "レイヤーの入力制御",
         [&](const Remote& d) {
             // The same layer as first and last of the range, so the line reads `40～40`.
             d.item(1270).type("40");
             d.item(1271).type("40");
             click(d, 1596);
         }},
        {40346, "レイヤー属性の追加",
         [&](const Remote& d) {
             d.item(1478).type("40");
             click(d, 1607);
             d.tick(1080);
         }},
    };
    const SceneWindow scene = openScene(kStart);
    writeAndConfirm(
        scene,
        {.commands = commands,
         .lines = {
             "`40,65540`LID：40 設定:/MASK256 解除:/加算合成",
             "`40,40,0,0`LID：40～40への入力を禁止する",
             "`2,40;1;0;0;0;0,40;3;16744448;0;0;0`40:左右反転0,0-(全幅x全高),モノトーン HI:0xff8000",
             "`1,3,40,0,0,-1,-1,-1,0,0,-1,-1,0;0;0;0;0`LID:40 → イベント",
             "`1234,500,410,307,20,15,0,1,10,16777215,500,410,307,20,15,0,0,800,600,0,2,0,-1,256,256,0,-1,256,256,0`"
             "CGID：1234, MASKLID：10, COLOR：0xffffff, OUT：500ms, IN：500",
             "`1234,500,0,0,40,30,0,1,-1,0,500,757,0,40,30,0,0,800,600,0,2,0,-1,256,256,0,-1,256,256,0`"
             "CGID：1234, MASKなし, OUT：500ms, IN：500",
         }});
    // The position tool is a window of its own and stays open after the zoom dialog has closed.
    Remote::titled("position editor").send(WM_CLOSE);
}

// Written in reading order, because several dialogs take their first values from the lines above
// them and the fills check that they do.
TEST_F(NewProject, MakesALayerSceneAndLeavesItAndWorksTheCameraAndTheViewClip) {
    enum { kEL1 = 1585, kEL2 = 1596, kFirstFace = 1323 };
    create();
    folder.write("novel\\ide\\config\\def.characters.txt",
                 "1\tstageDirection\t記述\r\n3\tomote\t表子\r\n4\tchika\tチカ\r\n");
    // Body 1 of each, with two faces.
    LineList bodies;
    // The same body for both characters. Only the character's number at the front differs, which
    // `concatenate` puts before the common part.
    for (const int character : {3, 4})
        bodies.push_back(
            UxQuilletEditData(CMD_DEFCHARACTER, 0, concatenate(character, ",1,0,0,0,15,,,,,,,,,,,,,2,0,0")));
    saveStagingFile(folder.path("novel\\ide\\data\\pln\\defChara.pln"), bodies, 0);

    /// A row of the scene enters with body 1 and the face that the picker is given.
    const auto enterInRow = [](const Remote& d, int row, const char* name, int face) {
        enum { kFirstEnter = 1093, kFirstCharacter = 1146, kFirstBody = 1278, kFirstPicker = 1626 };
        // The dialog's rows are laid out with different steps. For row 1 the body's field is 1278
        // + 3 = 1281 with the face beside it at 1282, the picker's button is 1626 + 2 = 1628, and
        // the tick and the name are 1094 and 1147.
        const int body = kFirstBody + 3 * row;
        d.tick(kFirstEnter + row);
        selectEntry(d, kFirstCharacter + row, name);
        d.item(body).type("1");
        d.command(kFirstPicker + 2 * row);
        // Pressing a face in the picker chooses it. Its number is then waited for in the field
        // next to the body.
        Remote::titled("キャラ選択").command(kFirstFace + face);
        await("the face from the picker", [&] { return d.item(body + 1).text() == std::to_string(face); });
    };
    // In reading order: each line goes in at the blank row, which moves down.
    const StageCommand commands[] = {
        {40411, "レイヤーシーンの作成",
         [&](const Remote& d) {
             enum { kHasSourceArea = 1087, kTake = 1438, kSend = 1671 };
             d.item(1276).type("302");
             d.tick(kHasSourceArea);
             for (const auto& [item, text] : {std::pair{1237, "0"}, {1254, "0"}, {1230, "400"}, {1191, "300"}})
                 d.item(item).type(text);
             // Sent, so the request has been handled by the dialog before the tool is looked up.
             d.send(WM_COMMAND, kSend, reinterpret_cast<LPARAM>(d.item(kSend).handle));
             const Remote tool = Remote::ofClass(position_tool::kWindowClass);
             SetWindowPos(tool.handle, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
             // Closes the tool when the fill is left, also when a wait throws. It would otherwise
             // remain on top of the editor's windows.
             struct ClosedAtTheEnd {
                 HWND window;
                 ~ClosedAtTheEnd() { PostMessageA(window, WM_CLOSE, 0, 0); }
             } closed{tool.handle};
             // The width of 400 typed above shows that the tool has received this dialog's area.
             await("the area in the tool", [&] { return tool.send(position_tool::kGetWidth) == 400; });
             // Two steps to the right and one down take the area from 0,0 to 2,1. The keys are
             // posted, so the new place is waited for before it is taken back.
             for (const int key : {VK_RIGHT, VK_RIGHT, VK_DOWN})
                 PostMessageA(tool.handle, WM_KEYDOWN, key, 0);
             await("the moved area",
                   [&] { return tool.send(position_tool::kGetLeft) == 2 && tool.send(position_tool::kGetTop) == 1; });
             d.send(WM_COMMAND, kTake, reinterpret_cast<LPARAM>(d.item(kTake).handle));
             // The take command was sent and is finished, so the fields can be read at once. The
             // line later holds `2,1,400,300`.
             EXPECT_EQ(d.item(1237).text(), "2");
             EXPECT_EQ(d.item(1254).text(), "1");
             d.tick(1080);
             d.tick(1098, false);
             enterInRow(d, 0, "表子", 1);
             enterInRow(d, 1, "チカ", 0);
         }},
        {40413, "レイヤーシーンの破棄",
         [](const Remote& d) {
             // Nothing was typed for these two layers. The dialog has them from the layer scene
             // made in the line above, which uses 600 as cover and 550 for the event.
             EXPECT_EQ(d.item(1478).text(), "600");
             EXPECT_EQ(d.item(1479).text(), "550");
             d.item(1151).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("500"));
         }},
        {40339, "カメラの適用", [](const Remote& d) { d.tick(kEL1); }},
        {40334, "PAN開始/実行",
         [](const Remote& d) {
             d.item(1270).type("100");
             d.item(1271).type("-50");
         }},
        {40302, "ビューのクリップ領域",
         [](const Remote& d) {
             d.tick(1011);
             d.item(1236).type("40");
             d.item(1229).type("400");
             // Only the width was typed. The height follows from the screen's shape of 800 by 600:
             // 400 × 600 / 800 is 300. The wait keeps OK from being pressed before the dialog has
             // worked it out.
             await("the height of the screen's shape", [&] { return d.item(1190).text() == "300"; });
         }},
        {40303, "ビュークリップの終了", [](const Remote&) {}},
        {40084, "拡大縮小の設定",
         [](const Remote& d) {
             // Zooms to an area of 640 by 480. The next command reads this width, so the two lines
             // have to follow each other.
             d.tick(1043);
             d.tick(kEL2);
             for (const auto& [item, text] : {std::pair{1236, "80"}, {1253, "60"}, {1229, "640"}, {1190, "480"}})
                 d.item(item).type(text);
         }},
        {40086, "拡大縮小の終了",
         [](const Remote& d) {
             d.tick(1319);
             // The width comes from the zoom set up in the line before, as nothing has been typed
             // in this dialog.
             EXPECT_EQ(d.item(1317).text(), "640");
         }},
    };
    const SceneWindow scene = openScene(kStart);
    writeAndConfirm(
        scene, {.commands = commands,
                .order = Order::Reading,
                .lines = {"`1879113728,600,0,0,*,0,0,-1,-1,0,400,*,550,2,1,400,300,16,302,0,0,-1,-1,0,0,*,3,1,1,0,-1,-"
                          "12345,-12345,4,1,"
                          "0,0,-1,-12345,-12345,",
                          "`lidCover:600,lidEv:550,srcEv:302 表子 チカ\n", "`COVER:600-F/O:500,破棄:550\n",
                          "`0,1,-1,300,0,0,0`ID:0 遷移表示あり time:300 加速:なし\n",
                          "`0,100,-50,300,0`[同期] 視点(100,-50) 300ms 加速：なし\n",
                          "`0,500,600,0,0,40,0,400,300,-12345,-12345`実行時間:500ms 現在->(40,0)-(400x300) 加速:なし\n",
                          "`1,0,80,60,640,480,0,0,0,0`強制終了[ST] 位置補正なし\n"}});
}

// The shortest project that plays and can be released: one message is added, and the title and
// exit scenes are left as the new project made them.
TEST_F(NewProject, PlaysAtOnceThroughTheScenesNobodyOpenedPassesItsCheckAndReleasesAGameThatStartsAlone) {
    create();
    const SceneWindow scene = openScene(kStart);
    scene.selectRow(kStartBlankRow);
    addMessage(scene, "はじめての一行。");
    scene.list().press(VK_F5);
    {
        const Game game("novel");
        await("the line on the game screen", [&] { return game.showsText(); });
        EXPECT_EQ(game.frame().text(), "novel") << "the game's window is titled with the project's name";
        // Past the line the game goes on through the title and the exit, as the chart links them.
        game.click(5, 5);
        await("the end of the exit", [&] {
            // Asked again at each poll until the game has reached the exit, the last scene, and
            // its window opens in the editor.
            game.openLineInEditor();
            return FindWindowA(nullptr, kExit.name) != nullptr;
        });
        game.frame().photograph("new_project_played_to_its_end");
    }
    // The clipboard is cleared before the view is closed, as a request that is still waiting would
    // open the exit again.
    forgetLinesAskedFor();
    close(Remote::titled(kExit.name));
    // The game has been played from the scene as it stood in its window. The check and the release
    // below follow the save.
    scene.save();
    close(scene);

    EXPECT_EQ(checkProject(), "") << "a project just made passes its own check";
    // Nothing is missing, and the game can be started. The release only tells of the message that has no number yet,
    // by the speaker's name as the line holds it.
    EXPECT_EQ(release("release"),
              "ワーニングの通知:\n未割り当てのメッセージ：記述.はじめての一行。\nLeft beside the game: warning.txt\n");
    // Starts the game from the release folder. The window must again carry the project's name, now
    // without a scene chosen in the editor.
    startReleased("release");
    const Game released("novel");
    await("the line in the released game", [&] { return released.showsText(); });
    EXPECT_EQ(released.frame().text(), "novel");
    released.frame().photograph("new_project_released");
}
