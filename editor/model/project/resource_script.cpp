/*
 * Turns a resource script into a list of commands and carries them out. `readResourceScript` picks
 * the command lines by their first letter and fills the two bases into their paths;
 * `runResourceCommands` then runs the list in order. A command that fails doesn't stop the ones
 * after it: its path is collected, and one notice at the end names them all.
 */
#include "editor/model/project/resource_script.h"

#include "editor/model/project/definition_folder.h"
#include "editor/model/project/questions.h"
#include "lib/core/files/file.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/system/progress.h"

using FCFileBatchUty::CMD;

namespace {

// Case counts: a capital letter gives no kind, and the reader skips such a line.
std::optional<CMD::Kind> kindOf(char letter) {
    switch (letter) {
        case 'u': return CMD::Kind::Update;
        case 'c': return CMD::Kind::Copy;
        case 'm': return CMD::Kind::MakeFolder;
        default: return std::nullopt;
    }
}

bool copyFileOrFolder(const FCString& source, const FCString& target, DWORD overwrite) {
    if (source.empty() || target.empty() || !fileExists(source.c_str()))
        return false;
    // A trailing backslash marks the source as a folder, which is copied with its subfolders.
    if (source.endsWith("\\"))
        return copyFolderTree(source.c_str(), target.c_str(), overwrite | kCopySubfolders | kCreateTarget);
    return FCFileUty::copy(target.c_str(), source.c_str(), overwrite);
}

/// The paths that could not be produced, each after a line break.
FCString runAll(const ResourceCommands& commands, Progress& progress, const ProgressStage& stage) {
    const ProgressScope scope(progress, stage);
    FCString failures;
    for (const CMD& command : commands) {
        progress.setText((command.target.empty() ? command.source : command.source + "->" + command.target).c_str());
        progress.step();
        if (!command.execute())
            failures.append("\n").append(command.result());
    }
    return failures;
}

}  // namespace

bool CMD::execute() const {
    // An empty folder name counts as done, so it is not reported as a failure.
    if (kind == Kind::MakeFolder)
        return source.empty() || ensureFolder(source.c_str());
    try {
        return copyFileOrFolder(source, target,
                                kind == Kind::Copy ? FCFileUty::kOverwrite : FCFileUty::kOverwriteOlder);
    } catch (const CannotOpenException&) {
        // The exception becomes an ordinary failure here, so that the remaining commands still
        // run.
        return false;
    }
}

ResourceCommands readResourceScript(const FCString& script, const FCString& sourceBase, const FCString& targetBase) {
    const auto expand = [&](FCString path) {
        // The order matters if `sourceBase` itself holds "%d%": that is replaced as well.
        path.replace("%s%", sourceBase);
        path.replace("%d%", targetBase);
        return path;
    };
    ResourceCommands commands;
    bool pastHeader = false;
    for (const FCString& line : readDefinitionLines(script).value_or(DefinitionLines())) {
        const std::optional<CMD::Kind> kind = kindOf(line[0]);
        if (pastHeader && kind) {
            // The second column is a number that nothing uses.
            const DefinitionColumns columns = definitionColumns(line);
            // A folder to make stands in the source column, and its target stays empty. `execute`
            // and `result` rely on this.
            commands.push_back({*kind, expand(columns[2]), kind == CMD::Kind::MakeFolder ? "" : expand(columns[3])});
        }
        // Set after the check above, so commands count from the line after the first one that
        // starts with "D".
        pastHeader |= line.startsWith("D");
    }
    return commands;
}

void runResourceCommands(const ResourceCommands& commands, Progress& progress, const char* title, const char* text) {
    if (commands.empty())
        return;
    // The stage is as long as the list, since `runAll` takes one step for each command, failed or
    // not.
    const FCString failures = runAll(commands, progress, {title, text, static_cast<int>(commands.size())});
    if (!failures.empty())
        showNotice(FCString("次のファイルまたはフォルダを作成できませんでした。\n") + highlighted(failures), title);
}
