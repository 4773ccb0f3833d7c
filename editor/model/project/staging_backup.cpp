/*
 * Copies a scene's staging file, either as a backup with a header line in the project's backup
 * place or unchanged into a given folder. Both ways first ask the project paths for the source and
 * stop quietly when there is none.
 */
#include "editor/model/project/staging_backup.h"

#include "lib/core/files/file_utility.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/text/shift_jis.h"

namespace {

std::string backupHeaderLine(int serial, const SYSTEMTIME& time, TextView comment) {
    std::string line(FCString::format("#0,%d,%04d/%02d/%02d %02d:%02d:%02d.%03d,", serial, time.wYear, time.wMonth,
                                      time.wDay, time.wHour, time.wMinute, time.wSecond, time.wMilliseconds));
    // A line break in the comment would begin a command line.
    for (const char byte : comment)
        line += byte == '\r' || byte == '\n' ? ' ' : byte;
    return line + '\n';
}

}  // namespace

void backupStagingFile(Project& project, TextView name, TextView comment) {
    const FCString source = project.paths().getScenarioFilePath(ScenarioFile::Staging, name);
    if (source.empty() || !isFile(source.c_str()))
        return;
    const Bytes original = readWholeFile(source.c_str());

    SYSTEMTIME time{};
    // This call receives `time`, so it has to come before the header that prints it.
    const FCPathName target(project.paths().getScenarioFilePath(ScenarioFile::Backup, name, &time));
    // The header gets the serial as it was; the increment leaves the next one in the settings.
    const std::string header = backupHeaderLine(project.settings().backupSerial++, time, comment);
    std::string text;
    for (const std::string_view line : sjis::splitLines(asText(original))) {
        // Has to be read before the append. Lines A and B become A, header, B; even a blank first
        // line leaves "\n" in `text`, so the header goes in once.
        const bool isFirst = text.empty();
        text.append(line).append("\n").append(isFirst ? header : "");
    }
    ensureFolder(target.getFolder().c_str());
    // An empty source gives a backup of the header alone.
    writeWholeFile(target, text.empty() ? header : text);
}

bool backupStagingFileTo(const ProjectPaths& paths, TextView name, const FCString& folder) {
    const FCString source = paths.getScenarioFilePath(ScenarioFile::Staging, name);
    if (source.empty() || !isFile(source.c_str()))
        return true;
    return FCFileUty::copy(folderPath(folder.c_str()).c_str(), source.c_str(), FCFileUty::kOverwrite);
}
