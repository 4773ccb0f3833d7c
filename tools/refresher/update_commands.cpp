#include "tools/refresher/update_commands.h"

#include "lib/core/files/file.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/ini_file.h"
#include "lib/core/system/services.h"

namespace {

constexpr char kCounterMark[] = "%1";
constexpr char kBackupMark[] = "%backup%";

/// One line of the command form.
struct CMD_DATA_ {
    enum class Kind { Update, Delete, MakeFolder, MakeBackupFolder, WriteIni, Copy, Open, Rename };

    Kind kind;
    FCString first;
    FCString second;
    FCString third;
};
using Kind = CMD_DATA_::Kind;

std::optional<Kind> kindOf(char letter, const FCString& firstArgument) {
    switch (letter) {
        case 'u': return Kind::Update;
        case 'd': return Kind::Delete;
        case 'm': return Kind::MakeFolder;
        case 'c': return firstArgument.startsWith("b") ? Kind::MakeBackupFolder : Kind::Copy;
        case 'i': return Kind::WriteIni;
        case 'e': return Kind::Open;
        case 'r': return Kind::Rename;
        default: return std::nullopt;
    }
}

std::vector<CMD_DATA_> parseCommands(const std::vector<FCString>& lines) {
    std::vector<CMD_DATA_> commands;
    for (FCString line : lines) {
        FCString fields[4];
        line.rewind();
        for (FCString& field : fields)
            line.token(field, ";\t");
        if (const std::optional<Kind> kind = kindOf(fields[0][0], fields[1]))
            commands.push_back({*kind, fields[1], fields[2], fields[3]});
    }
    return commands;
}

FCString describeUpdateCommand(const CMD_DATA_& command, const UpdateFolders& folders) {
    const FCString target = folders.install + command.first;
    switch (command.kind) {
        case Kind::Update: return command.first + "\n  ↓\n" + folders.install + command.second;
        case Kind::Delete: return "DELETE: " + target;
        case Kind::MakeFolder: return "MKDIR: " + target;
        case Kind::MakeBackupFolder: return "CreateBackupFolder...";
        case Kind::WriteIni: return "INI: " + target + "\n  " + command.second;
        case Kind::Rename: return "RENAME: " + target;
        default: return {};
    }
}

bool copyOverwriting(const FCString& source, const FCString& target) {
    return CopyFileA(source.c_str(), target.c_str(), FALSE);
}

bool copyAskingWhenLocked(const FCString& source, const FCString& target) {
    return FCFileUty::copy(target, source, FCFileUty::kOverwrite);
}

/// Moves an existing target to `backup`, unless that is empty, and back again when the copy fails.
bool replaceFile(const FCString& source, const FCString& target, const FCString& backup,
                 bool (*copy)(const FCString& source, const FCString& target)) {
    if (!fileExists(source))
        return false;
    const bool keepsBackup = !backup.empty() && fileExists(target);
    if (keepsBackup && !moveFile(target, backup, true))
        return false;
    if (copy(source, target))
        return true;
    if (keepsBackup)
        moveFile(backup, target, true);
    return false;
}

/// Works on a copy, which then takes the file's place: the profile functions rewrite their file in place.
bool writeIniEntry(const FCString& path, const Fields& entry) {
    const auto writeTo = [&entry](const FCString& file) {
        FCIniFile ini;
        ini.open(file);
        return ini.writeString(entry[1].c_str(), entry[2].c_str(), entry[0].c_str());
    };
    const FCString copy = findFreeBackupName(FCPathName(path).getFolder() + "temp$$$%1.ini", kCounterMark);
    if (!copyOverwriting(path, copy))
        return writeTo(path);
    if (writeTo(copy) && moveFile(copy, path, true))
        return true;
    FCFileUty::remove(copy, true);
    return false;
}

class CommandExecutor {
public:
    explicit CommandExecutor(const UpdateFolders& folders) : folders_(folders) {}

    bool executeUpdateCommand(const CMD_DATA_& command) {
        const FCString path = folders_.install + command.first;
        switch (command.kind) {
            case Kind::Update: return update(command);
            case Kind::Delete: return !command.first.empty() && remove(path, command.second);
            case Kind::MakeFolder: return ensureFolder(path);
            case Kind::MakeBackupFolder:
                backupFolder_ = findFreeBackupName(path, kCounterMark);
                return ensureFolder(backupFolder_);
            case Kind::WriteIni: return writeIniEntry(path, Fields(command.second));
            // Lists copy and rename files that only some installations have.
            case Kind::Copy: return !fileExists(path) || copyOverwriting(path, inBackupOrInstall(command.second));
            case Kind::Rename: return !fileExists(path) || moveFile(path, folders_.install + command.second, true);
            case Kind::Open: return open(folders_.package + command.first, command.second);
        }
        return false;
    }

private:
    FCString withBackupFolder(FCString path) const {
        path.replace(kBackupMark, backupFolder_);
        return path;
    }

    FCString inBackupOrInstall(const FCString& path) const {
        return path.contains(kBackupMark) ? withBackupFolder(path) : folders_.install + path;
    }

    bool update(const CMD_DATA_& command) const {
        FCString backup;
        if (!command.third.empty()) {
            backup = findFreeBackupName(inBackupOrInstall(command.third), kCounterMark);
            ensureFolder(FCPathName(backup).getFolder());
        }
        return replaceFile(folders_.package + command.first, folders_.install + command.second, backup,
                           copyAskingWhenLocked);
    }

    bool remove(const FCString& target, const FCString& backupPattern) const {
        if (fileExists(target) && !backupPattern.empty()) {
            const FCString backup = findFreeBackupName(withBackupFolder(backupPattern), kCounterMark);
            const bool saved =
                target.endsWith("\\")
                    ? copyFolderTree(target, backup, kCopySubfolders | kCreateTarget | FCFileUty::kOverwrite)
                    : moveFile(target, backup, true);
            if (!saved)
                return false;
        }
        return !fileExists(target) || FCFileUty::remove(target, false);
    }

    static bool open(const FCString& file, const FCString& parameters) {
        return static_cast<bool>(
            LaunchService::current().start({.file = file.c_str(), .parameters = parameters.c_str()}));
    }

    const UpdateFolders& folders_;
    FCString backupFolder_ = kBackupMark;
};

UpdateOutcome runCopyForm(const UpdateList& list, UpdateObserver& observer) {
    const UpdateFolders& folders = list.folders;
    bool failed = false;
    for (const FCString& line : list.lines) {
        const Fields fields = listFields(line);
        const FCString target = folders.install + fields[1];
        const FCString backup =
            fields[2].empty() ? FCString() : findFreeBackupName(folders.install + fields[2], kCounterMark);
        observer.showStep(target);
        failed |= !replaceFile(folders.package + fields[0], target, backup, copyOverwriting);
    }
    return failed ? UpdateOutcome::Failed : UpdateOutcome::Completed;
}

UpdateOutcome runCommandForm(const UpdateList& list, UpdateObserver& observer) {
    const std::vector<CMD_DATA_> commands = parseCommands(list.lines);
    CommandExecutor executor(list.folders);
    bool failed = commands.empty();
    for (const CMD_DATA_& command : commands) {
        observer.showStep(describeUpdateCommand(command, list.folders));
        if (executor.executeUpdateCommand(command))
            continue;
        if (command.kind != Kind::Open)
            failed = true;
        else if (!observer.continueAfterFailedOpen(command.first))
            return failed ? UpdateOutcome::Failed : UpdateOutcome::Stopped;
    }
    return failed ? UpdateOutcome::Failed : UpdateOutcome::Completed;
}

}  // namespace

UpdateOutcome runUpdateList(const UpdateList& list, UpdateObserver& observer) {
    if (list.form < UpdateList::kCopyForm)
        return UpdateOutcome::NotRun;
    return list.form == UpdateList::kCopyForm ? runCopyForm(list, observer) : runCommandForm(list, observer);
}
