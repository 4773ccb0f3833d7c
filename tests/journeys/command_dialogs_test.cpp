#include <algorithm>
#include <ranges>

#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/command_table.h"
#include "editor/lineedit/view_menus.h"
#include "editor/model/project/project_paths.h"
#include "editor/model/scene/staging_file.h"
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
    /// cancels what it opens. The scene is to have as many rows as before.
    void walk(const AddCommand& command, const std::function<void()>& run) const {
        scene.selectRow(command.type == CMD_SYSTEM ? 0 : static_cast<int>(rows) - 1);
        run();
        scene.dialogOf(command.type).closeWith(command.type == CMD_FILLLAYER ? IDOK : IDCANCEL);
        EXPECT_EQ(scene.list().send(LVM_GETITEMCOUNT), rows) << commandName(command.type);
    }

    void walkAddMenu() const {
        for (const AddCommand* command : addMenuCommands()) {
            if (!hasNoFields(command->type))
                walk(*command, [&] { scene.command(command->id); });
        }
    }

    /// Runs each entry as the author does: down each list to the entry, and Enter.
    void walkPalette() const {
        for (const PalettePath& path : palettePaths()) {
            if (!hasNoFields(path.command->type))
                walk(*path.command, [&] { runFromPalette(path.entries); });
        }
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
    rows = scene.list().send(LVM_GETITEMCOUNT);
    ASSERT_EQ(rows, std::ssize(lines));

    walkAddMenu();
    walkPalette();
    scene.save();
    EXPECT_EQ(staged(kScene), before) << "after the dialogs of new lines were cancelled";

    confirmEachSample(lines);
    scene.saveSettled();
    EXPECT_EQ(staged(kScene), before) << "after every line was confirmed";
}

}  // namespace
