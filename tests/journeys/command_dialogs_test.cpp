#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/command_table.h"
#include "editor/lineedit/view_menus.h"
#include "editor/model/project/definition_folder.h"
#include "editor/model/project/presets.h"
#include "editor/model/project/project_paths.h"
#include "editor/model/scene/staging_file.h"
#include "editor/widgets/action_editor.h"
#include "editor/widgets/editor_dialog.h"
#include "editor/widgets/list_picker.h"
#include "lib/protocol/runtime_link.h"
#include "samples/sample_project.h"
#include "tests/editor/support/sample_lines.h"
#include "tests/journeys/journey.h"

namespace {

/// A command of the add menu or the palette: the entries that lead to it, level by level.
struct PalettePath {
    std::vector<int> entries;
    const AddCommand* command;
};

void collectPaths(const PaletteEntries& entries, std::vector<int>& path, std::vector<PalettePath>& paths) {
    for (int index = 0; index < std::ssize(entries); ++index) {
        path.push_back(index);
        if (const AddCommand* command = findAddCommand(entries[index].command))
            paths.push_back({path, command});
        collectPaths(entries[index].children, path, paths);
        path.pop_back();
    }
}

std::vector<PalettePath> palettePaths() {
    std::vector<int> path;
    std::vector<PalettePath> paths;
    collectPaths(paletteCategories(), path, paths);
    return paths;
}

void collectAddCommands(const MenuItems& items, std::vector<const AddCommand*>& commands) {
    for (const MenuItem& item : items) {
        if (const AddCommand* command = findAddCommand(static_cast<ViewCommand>(item.id)))
            commands.push_back(command);
        collectAddCommands(item.children, commands);
    }
}

std::vector<const AddCommand*> addMenuCommands() {
    std::vector<const AddCommand*> commands;
    collectAddCommands(commandMenu(), commands);
    return commands;
}

/// Every valid sample line but that of the entry line, which the scene has of its own.
LineList samplesBelowTheEntryLine() {
    LineList samples = sampleLines();
    std::erase_if(samples, [](const UxQuilletEditData& line) { return line.type == CMD_SYSTEM; });
    return samples;
}

class CommandDialogs : public Journey {
protected:
    /// An ending, whose link line no scene change has to follow.
    static constexpr Scene kScene{1, 2, "sunset"};

    CommandDialogs() {
        makeSample();
        defineWhatSampleLinesUse(paths);
        saveStagingFile(paths.getScenarioFilePath(ScenarioFile::Staging, kScene.name).c_str(),
                        sampleScene(samples, kScene.name), 0);
    }

    /// Selects the row on which the command adds its line, the entry line only at the top, runs the command and
    /// cancels what it opens; a form without fields adds its bare line at once, which Undo takes back. The scene is to
    /// have as many rows as before.
    void walk(const AddCommand& command, const std::function<void()>& run) const {
        scene.selectRow(command.type == CMD_SYSTEM ? 0 : static_cast<int>(rows) - 1);
        run();
        const std::string name = commandName(command.type);
        if (hasNoFields(command.type)) {
            await("the bare line of " + name, [&] { return rowCount() == rows + 1; });
            scene.command(static_cast<int>(ViewCommand::Undo));
            await("the undone line of " + name, [&] { return rowCount() == rows; });
        } else {
            scene.dialogOf(command.type).closeWith(command.type == CMD_FILLLAYER ? IDOK : IDCANCEL);
        }
        EXPECT_EQ(rowCount(), rows) << name;
    }

    LRESULT rowCount() const { return scene.list().send(LVM_GETITEMCOUNT); }

    void walkAddMenu() const {
        for (const AddCommand* command : addMenuCommands())
            walk(*command, [&] { scene.command(command->id); });
    }

    /// Runs each entry as the author does: down each list to the entry, and Enter.
    void walkPalette() const {
        for (const PalettePath& path : palettePaths())
            walk(*path.command, [&] { runFromPalette(path.entries); });
    }

    void runFromPalette(const std::vector<int>& entries) const {
        scene.command(static_cast<int>(ViewCommand::ShowPalette));
        const Remote palette = Remote::titled("コマンドパレット");
        for (std::size_t level = 0; level < entries.size(); ++level) {
            const Remote list = palette.item(CommandPalette::FirstList + static_cast<int>(level));
            list.send(WM_KEYDOWN, VK_HOME);
            for (int step = 0; step < entries[level]; ++step)
                list.send(WM_KEYDOWN, VK_DOWN);
            await("entry " + std::to_string(entries[level]),
                  [&] { return list.send(LVM_GETNEXTITEM, -1, LVNI_SELECTED) == entries[level]; });
            // The last Enter opens a dialog, which must not hold up this journey.
            if (level + 1 < entries.size())
                list.send(WM_KEYDOWN, VK_RETURN);
            else
                list.press(VK_RETURN);
        }
    }

    /// Confirms the entry line, which stands for the sample of its kind, and the samples, which follow the first block.
    void confirmEachSample(const LineList& lines) const {
        const int firstSample = std::ranges::find(lines, CMD_BLOCK, &UxQuilletEditData::type) - lines.begin() + 1;
        std::vector<int> rows{0};
        for (int row = firstSample; row < firstSample + std::ssize(samples); ++row)
            rows.push_back(row);
        for (const int row : rows)
            scene.confirm(row, lines[row].type);
    }

    const ProjectSettings settings{.projectFolder = folder.path("novel\\")};
    const ProjectPaths paths{settings};
    const LineList samples = samplesBelowTheEntryLine();
    SceneWindow scene;
    LRESULT rows = 0;
};

TEST_F(CommandDialogs, OpenOnANewLineAndKeepAValidLine) {
    openLatestProject();
    scene = openScene(kScene);
    scene.saveSettled();
    const std::string before = staged(kScene);
    const LineList lines = parseStagingText(before).lines;
    rows = rowCount();
    ASSERT_EQ(rows, std::ssize(lines));

    walkAddMenu();
    walkPalette();
    scene.save();
    EXPECT_EQ(staged(kScene), before) << "after the dialogs of new lines were cancelled";

    confirmEachSample(lines);
    scene.saveSettled();
    EXPECT_EQ(staged(kScene), before) << "after every line was confirmed";
}

TEST_F(CommandDialogs, ANumberThatItsLineWouldNotGiveBackIsRefusedWithItsReason) {
    // The result register reads back as none when it is below 0.
    constexpr char kReason[] = "「戻値REG」には、0 以上を指定して下さい。";
    openLatestProject();
    scene = openScene(kScene);
    scene.saveSettled();
    const std::string before = staged(kScene);
    const LineList lines = parseStagingText(before).lines;
    const auto action = std::ranges::find(lines, CMD_ACTION, &UxQuilletEditData::type);
    ASSERT_NE(action, lines.end());

    scene.selectRow(static_cast<int>(action - lines.begin()));
    scene.command(static_cast<int>(ViewCommand::EditLine));
    const Remote dialog = scene.dialogOf(CMD_ACTION);
    dialog.item(ActionFields::Result).type("-2147483649");
    dialog.command(IDOK);
    await("the reason in the strip", [&] { return dialog.item(kHintItem).text().starts_with(kReason); });
    dialog.photograph("refused result register");
    EXPECT_TRUE(IsWindow(dialog.handle)) << "the dialog stays open with what was typed";
    EXPECT_EQ(dialog.item(ActionFields::Result).text(), "-2147483649");

    dialog.closeWith(IDCANCEL);
    scene.save();
    EXPECT_EQ(staged(kScene), before);
}

/// An editable list takes what is typed in its edit.
Remote typingInto(const Remote& field) {
    char windowClass[16] = "";
    GetClassNameA(field.handle, windowClass, sizeof windowClass);
    return std::string_view(windowClass) == WC_COMBOBOXA ? field.child(WC_EDITA) : field;
}

// A value that is not the one the line would store, or that is the mark of a box's other state, keeps the dialog open
// and names its field. HANDYCAMへの描画 stores the whole CG as an area without a width, and 選択肢設定 no time-out as
// 0.
TEST_F(CommandDialogs, AValueThatTheLineWouldStoreOtherwiseIsRefusedByName) {
    const struct {
        CommandType type;
        const char* text;  ///< the start of the sample line's text
        int item;
        const char* typed;
        const char* reason;
    } cases[] = {
        {CMD_TKCHECK, "", 1539, "2147483648", "「OID」の指定が正しくありません。"},
        {CMD_DRAW, "", 1074, "2147483648", "「CGID指定」の指定が正しくありません。"},
        {CMD_DEFENV, "", 1445, "8x", "「ID」の指定が正しくありません。"},
        {CMD_GETDBINT, "", 1271, "a;b", "「列位置」の指定が正しくありません。"},
        {CMD_CTRLHANDYCAM, "1,", 1786, "0",
         "「領域(w, h)」に 0 は指定できません。0 は、「CG全体を対象にする」の印です。"},
        {CMD_QUESTION, "", 1279, "0", "には、1 以上を指定して下さい。"},
        {CMD_SETSYSTEMSOUND1, "31,", 1274, "*", "「設定するシステム効果音(ID, 説明)」に * は指定できません。"},
        {CMD_PREPAREEVAPORATION, "", 1272, "0", "アイテム0の指定が正しくありません。"},
        {CMD_DRAW, "300,-3", 11146, "8x", "「-[in]」の指定が正しくありません。"},
        // A loop point is kept as typed and read as a number of samples; a ticked time emptied would be 0.
        {CMD_PLAYMUSIC, "1000012,", 1271, "R-2147483649",
         "「ループ始点(Samples)を指定する」の指定が正しくありません。"},
        {CMD_DRAW, "1234,83,", 1227, "", "「実行時間を指定」を指定して下さい。"},
        {CMD_DEFSAVE, "", 1270, "-5", "「頁数」には、1 以上を指定して下さい。"},
        {CMD_ENTERCLIPVIEW, "0,500,600,24,", 1146, "8x", "「拡大率(1/x)」の指定が正しくありません。"},
        {CMD_ENTERCLIPVIEW, "0,800,", 1770, "", "「実行時間(ms)」を指定して下さい。"},
        {CMD_PREPARECAMERA, "2,", 1743, "8x", "「X移動率」の指定が正しくありません。"},
        {CMD_DEFCTRL2, "", 1513, "-1", "「MID」には、0 以上を指定して下さい。"},
        {CMD_LEAVECHARACTERS, "25728,", 1270, "-12345", "「fade時間」の指定が正しくありません。"},
        // A ticked row or slot emptied would be stored as one that is off.
        {CMD_DEFCTRL, "3,", 1270, "", "「右クリックメニューがない」の表示画像ファイルを指定して下さい。"},
        {CMD_DEFLIB, "", 1270, "", "「1」のライブラリ名を指定して下さい。"},
        {CMD_BLOCK, "7,", 1275, "", "条件式を入力して下さい。"},
        // A proxy file named as the line writes the automatic proxy would open as that.
        {CMD_VIEWANIMATION, "1,1,", 1279, "-1", "プロキシファイル名に -1 は使えません。-1 は「自動設定」の印です。"},
    };
    openLatestProject();
    scene = openScene(kScene);
    scene.saveSettled();
    const std::string before = staged(kScene);
    const LineList lines = parseStagingText(before).lines;
    for (const auto& c : cases) {
        SCOPED_TRACE(commandName(c.type));
        const auto line = std::ranges::find_if(
            lines, [&](const UxQuilletEditData& each) { return each.type == c.type && each.text.startsWith(c.text); });
        ASSERT_NE(line, lines.end());
        scene.selectRow(static_cast<int>(line - lines.begin()));
        scene.command(static_cast<int>(ViewCommand::EditLine));
        const Remote dialog = scene.dialogOf(c.type);
        const Remote field = typingInto(dialog.item(c.item));
        field.type(c.typed);
        dialog.command(IDOK);
        await("the reason in the strip",
              [&] { return dialog.item(kHintItem).text().find(c.reason) != std::string::npos; });
        dialog.photograph((std::string("refused ") + commandName(c.type) + " " + std::to_string(c.item)).c_str());
        EXPECT_TRUE(IsWindow(dialog.handle)) << "the dialog stays open with what was typed";
        EXPECT_EQ(field.text(), c.typed);
        dialog.closeWith(IDCANCEL);
    }
    scene.save();
    EXPECT_EQ(staged(kScene), before);
}

// A dialog centred on a line editor that lies along the top of the screen, and is lower than the dialog, would put its
// caption above the screen, where the author could not take it.
TEST_F(CommandDialogs, ADialogCentredOnALineEditorAtTheTopLiesWholeOnTheScreen) {
    constexpr int kEditorWidth = 900, kEditorHeight = 240;
    constexpr int kGrid = 8;  // centring puts the left edge on a multiple of it
    openLatestProject();
    scene = openScene(kScene);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    MoveWindow(scene.handle, work.left + 100, work.top, kEditorWidth, kEditorHeight, TRUE);
    RECT editor{};
    await("the line editor at the top", [&] {
        GetWindowRect(scene.handle, &editor);
        return editor.top == work.top && editor.bottom - editor.top == kEditorHeight;
    });
    scene.selectRow(static_cast<int>(scene.list().send(LVM_GETITEMCOUNT)) - 1);
    scene.command(static_cast<int>(addCommandOf(CMD_FADEOUTEVENT)));
    const Remote dialog = scene.dialogOf(CMD_FADEOUTEVENT);
    dialog.photograph("scene fade-out over a line editor at the top");
    RECT shown{};
    GetWindowRect(dialog.handle, &shown);
    ASSERT_GT(shown.bottom - shown.top, kEditorHeight) << "a dialog this low stays on the screen anyway";
    EXPECT_EQ(shown.top, work.top);
    EXPECT_LE(shown.bottom, work.bottom);
    EXPECT_NEAR(shown.left + shown.right, editor.left + editor.right, 2 * kGrid) << "still centred across the editor";
    dialog.closeWith(IDCANCEL);
}

}  // namespace

namespace {

/// The palette's entries that add no line of their own through a dialog: they store lines, insert stored ones or
/// talk to the layout editor.
class PaletteEntriesWithoutDialogs : public CommandDialogs {
protected:
    static constexpr char kStored[] = "マクロ / F.Card";
    static constexpr int kNameField = 1270;

    /// Finds the entry, level by level, by the labels that the palette shows, and runs it.
    void runEntry(const std::vector<std::string>& labels) const {
        scene.command(static_cast<int>(ViewCommand::ShowPalette));
        const Remote palette = Remote::titled("コマンドパレット");
        std::vector<int> entries;
        for (const std::string& label : labels) {
            const Remote list = palette.item(CommandPalette::FirstList + static_cast<int>(entries.size()));
            std::vector<std::string> shown;
            await("the entry " + label, [&] {
                shown = list.rowTexts();
                return std::ranges::count(shown, label) == 1;
            });
            entries.push_back(static_cast<int>(std::ranges::find(shown, label) - shown.begin()));
            if (entries.size() < labels.size())
                runFromPalette(entries);
        }
        runFromPalette(entries);
    }

    static void answerName(const char* title, const char* name) {
        const Remote dialog = Remote::titled(title);
        dialog.photograph(name);
        dialog.item(kNameField).type(name);
        dialog.closeWith(IDOK);
    }

    /// Opens the row's line in its dialog and cancels it: what the palette posted before has run by then.
    void settle(int row, CommandType type) const {
        scene.selectRow(row);
        scene.command(static_cast<int>(ViewCommand::EditLine));
        scene.dialogOf(type).closeWith(IDCANCEL);
    }

    std::string macroFile() const {
        return std::string(paths.getProjectPath(ProjectFolder::Config).c_str()) + "def.macro.dat";
    }

    std::string fastcardFile(const char* name) const {
        return paths.getFastcardFilePath(name, "", false, false).c_str();
    }
};

TEST_F(PaletteEntriesWithoutDialogs, StoreAndInsertLinesAndReachTheLayoutEditor) {
    openLatestProject();
    scene = openScene(kScene);
    scene.saveSettled();
    const LineList lines = parseStagingText(staged(kScene)).lines;
    rows = scene.list().send(LVM_GETITEMCOUNT);
    // A line of the scene's own, below its first block.
    const int row = static_cast<int>(std::ranges::find(lines, CMD_BLOCK, &UxQuilletEditData::type) - lines.begin()) + 1;
    const CommandType type = lines[row].type;
    const std::string stored = std::string(commandName(type)) + "`";
    std::optional<ProgramOf> layoutEditor;

    const struct {
        std::vector<std::string> labels;
        int row;
        std::function<void()> answer;
        std::function<void()> leavesBehind;
    } entries[] = {
        {{kStored, "マクロ登録"},
         row,
         [] { answerName("マクロ名登録", "m1"); },
         [&] {
             MacroTable macros{DefinitionFolder(paths)};
             await("the macro m1", [&] {
                 // The table's own read allows no delete, and fails while the editor renames the file into place:
                 // it reads a copy.
                 const std::optional<std::string> file = peek(macroFile());
                 if (file)
                     macros.loadMacros(folder.write("macros\\def.macro.dat", *file));
                 return file && macros.macroText("m1").has_value();
             });
             EXPECT_TRUE(macros.macroText("m1")->startsWith(stored.c_str())) << macros.macroText("m1")->c_str();
             EXPECT_EQ(scene.list().send(LVM_GETITEMCOUNT), rows);
         }},
        {{kStored, "Fastcard登録"},
         row,
         [] { answerName("Fastcard登録", "fc1"); },
         [&] {
             std::optional<std::string> card;
             await("the Fastcard fc1", [&] { return (card = peek(fastcardFile("fc1"))) && !card->empty(); });
             EXPECT_TRUE(card->starts_with("FASTCARD.100\nPARAM.0\n")) << *card;
             EXPECT_NE(card->find("\n" + stored), std::string::npos) << *card;
         }},
        {{kStored, "マクロ呼び出し"},
         row,
         [] {
             const Remote picker = Remote::titled("マクロの選択");
             const Remote list = picker.item(kPickerListItem);
             picker.photograph("macro picker");
             const std::vector<std::string> names = list.rowTexts();
             ASSERT_EQ(std::ranges::count(names, "m1"), 1);
             list.send(WM_KEYDOWN, VK_HOME);
             for (auto name = names.begin(); *name != "m1"; ++name)
                 list.send(WM_KEYDOWN, VK_DOWN);
             picker.closeWith(IDOK);
         },
         [&] {
             await("the macro's line", [&] { return scene.list().send(LVM_GETITEMCOUNT) == rows + 1; });
             rows += 1;
         }},
        // The layout editor gets the state before the entry line: nothing is shown yet. Like a game, it asks at its
        // first start whether to make the folder of saved games.
        {{"レイアウト送信"},
         0,
         [&] {
             Remote::withItem(IDYES).closeWith(IDYES);
             const Remote window = Remote::titled(runtime_link::kLayoutEditorTitle);
             layoutEditor.emplace(window);
             window.photograph("layout editor");
         },
         [&] {
             EXPECT_TRUE(
                 FindWindowA(runtime_link::windowClass(kSampleName, true).c_str(), runtime_link::kLayoutEditorTitle));
         }},
        {{"レイアウト受信", "< 背景表示"},
         0,
         [] {},
         [&] {
             settle(0, CMD_SYSTEM);
             EXPECT_EQ(scene.list().send(LVM_GETITEMCOUNT), rows) << "from a layout without a picture";
         }},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.labels.back());
        scene.selectRow(entry.row);
        runEntry(entry.labels);
        entry.answer();
        entry.leavesBehind();
    }

    // A game is an instance of the runtime of its own beside the layout editor, and plays.
    scene.list().press(VK_F5);
    {
        const Game game(kSampleName, Game::Start::Later);
        await("the scene's text in the game", [&] { return game.showsText(); });
    }

    scene.save();
    const LineList saved = parseStagingText(staged(kScene)).lines;
    ASSERT_EQ(std::ssize(saved), rows);
    EXPECT_EQ(saved[row].type, type);
    EXPECT_EQ(saved[row].text, lines[row].text) << "the macro's line, inserted above the line that it holds";
    EXPECT_EQ(saved[row + 1].text, lines[row].text);
}

}  // namespace
