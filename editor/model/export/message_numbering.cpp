/*
 * Gives message lines their ids across all staging files, in one of three modes: renumber
 * everything, continue after the highest id, or fill gaps. A survey of the ids in use comes first,
 * unless all are renumbered, and determines where numbering starts. Each file is backed up before
 * it is rewritten, and a run that fails, is stopped or is declined at the end gets its rewritten
 * files copied back. The caller's usage record is replaced after a run that is kept.
 */
#include "editor/model/export/message_numbering.h"

#include <algorithm>
#include <climits>
#include <set>

#include "editor/model/commands/message_line.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/questions.h"
#include "editor/model/project/sound_paths.h"
#include "editor/model/project/staging_backup.h"
#include "editor/model/scene/staging_file.h"
#include "editor/model/scene/staging_rewrite.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Mode = NumberingOptions::Mode;

FCString backupFolder(const ProjectPaths& paths) {
    return paths.getProjectPath(ProjectFolder::Temporary) + "numberBackup\\";
}

/// One pass over the staging files.
class Numbering {
public:
    // Keeps references to the project and to the taken ids, so both must outlive the object. In
    // numberMessageIds the survey that owns the bits lives until the end of the function.
    Numbering(const Project& project, Mode mode, int firstId, const FCBit& taken)
        : usage(project.settings().messageCount), project_(project), mode_(mode), next_(firstId), taken_(taken) {}

    /// False when it did not get through all scenes.
    bool run(Progress& progress);
    void restoreNumberBackups() const;

    UxMessageIdUsage usage;
    std::string log;  ///< a line for each id that changed

private:
    // These two leave the loop over the scenes from deep inside and are caught in run(), so they
    // do not reach the caller.
    struct OutOfIds {};
    struct BackupFailed {};

    void numberScene(const FCString& name);
    void numberMessage(UxQuilletEditData& line, const FCString& sceneName);
    int takeId();
    void reportFailure() const;

    const Project& project_;
    // Initialised from project_, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    const CharacterIdSet registered_ = registeredCharacterIds(project_);
    Mode mode_;
    int next_;
    const FCBit& taken_;
    FCString path_;
    std::set<std::string> visited_;
    // Scenes whose file this run has replaced, which are the ones to restore.
    std::vector<FCString> rewritten_;
};

bool Numbering::run(Progress& progress) {
    // Clears what an earlier run left, so that the folder holds copies from this run alone.
    removeNumberBackups(project_.paths());
    try {
        return forEachNode(
                   project_.chart(), collectNodes(project_, NodeFilter::Files), progress, "メッセージIDの設定",
                   [this](const UxChartNode& node) { numberScene(node.name); },
                   "メッセージをナンバリングしています") == JobResult::Done;
    } catch (const OutOfIds&) {
        // Ends without a notice of its own, unlike the file errors below. In each case the caller
        // sees false and restores the files.
        return false;
    } catch (const BackupFailed&) {
        reportFailure();
    } catch (const Diagnostic&) {
        reportFailure();
    }
    return false;
}

void Numbering::numberScene(const FCString& name) {
    // Namesakes share a file, and a second backup of it would replace the only true one.
    if (!visited_.insert(sjis::toLower(name)).second)
        return;
    path_ = project_.paths().getScenarioFilePath(ScenarioFile::Staging, name);
    const std::optional<FCString> text = loadTextIfPresent(path_.c_str());
    if (!text)
        return;
    // Made even if the scene turns out to need no change, since that is known only after the
    // rewriting. Without a backup the scene is not touched.
    if (!backupStagingFileTo(project_.paths(), name, backupFolder(project_.paths())))
        throw BackupFailed();

    const FCString numbered = rewriteStagingText(*text, [&](UxQuilletEditData& line, int) {
        if (line.type == CMD_MESSAGE)
            numberMessage(line, name);
        return line.type != CMD_TERMINATE;
    });
    // An unchanged text is not written, so the file stays as it is and needs no restoring.
    if (numbered != *text) {
        writeWholeFile(path_, numbered.view());
        rewritten_.push_back(name);
    }
}

void Numbering::numberMessage(UxQuilletEditData& line, const FCString& sceneName) {
    const MessageHead head = MessageHead::read(line);
    if (!acceptsCharacterId(head.characterId))
        return;
    const int oldId = head.messageId;
    // A negative id means that the message has none yet. Existing ids change in RenumberAll alone;
    // the other modes keep them.
    const int id = oldId < 0 || mode_ == Mode::RenumberAll ? takeId() : oldId;
    numberMessageLine(line, id);
    // Kept ids are counted too, before the early return below, so that the usage describes all
    // numbered messages and not just the changed ones.
    usage.count(head.characterId, id, registered_[head.characterId]);
    if (id == oldId)
        return;

    FCString entry;
    entry.appendInt(oldId, 10, kVoiceIdDigits, '0').append(" -> ").appendInt(id, 10, kVoiceIdDigits, '0');
    entry = joinFields(": ", entry, sceneName, line.text);
    // A message can span several lines; escaping the breaks keeps each log entry on one line.
    entry.replace("\n", "\\n");
    log.append(entry.view()).append("\n");
}

int Numbering::takeId() {
    // Searches from the last position onwards. With 0, 1 and 3 taken, the first call gives 2 and
    // leaves 3, and the next gives 4. At the end of the table it yields -1, which ends the run
    // below.
    if (mode_ == Mode::FillGaps)
        next_ = next_ < usage.size ? taken_.findClear(next_) : -1;
    // Stopping at INT_MAX keeps the increment below from overflowing.
    if (next_ < 0 || next_ == INT_MAX)
        throw OutOfIds();
    return next_++;
}

void Numbering::restoreNumberBackups() const {
    const ProjectPaths& paths = project_.paths();
    for (const FCString& name : rewritten_) {
        const FCString path = paths.getScenarioFilePath(ScenarioFile::Staging, name);
        const FCString backup = backupFolder(paths) + paths.getScenarioFilePath(ScenarioFile::StagingName, name);
        // A failed copy is reported with both paths, and the loop goes on to restore the other
        // files. The notice asks the user to act before the next run because that run deletes the
        // backups.
        if (!FCFileUty::copy(path, backup, FCFileUty::kOverwrite)) {
            showNotice(
                highlighted(path) + "\nを元に戻せませんでした。次の調査の前に、\n" + backup + "\nから戻して下さい。",
                kMessageIdErrorTitle);
        }
    }
}

void Numbering::reportFailure() const {
    showNotice(highlighted(path_) + "\nを処理できないため、ナンバリングを中止して元に戻します。", kMessageIdErrorTitle);
}

bool confirmOverflow(const UxMessageIdUsage& usage) {
    return askYesNo(
        usage.overflowText() +
            "\nなお、【0xC00000】今回リナンバリングされたデータがある場合、それは正常にリナンバリングされています【-"
            "1】。"
            "リナンバリングをこのまま有効にしたい場合は YES を、無効にして元に戻したい場合は NO を選択して下さい。",
        kMessageIdErrorTitle);
}

/// What is in use now, since the stored survey knows nothing of later edits. Nothing when the run cannot start.
std::optional<UxMessageIdUsage> surveyBefore(const Project& project, Mode mode, Progress& progress) {
    // No scan is needed here, as every old id is replaced and none has to be avoided.
    if (mode == Mode::RenumberAll)
        return UxMessageIdUsage(project.settings().messageCount);
    const std::optional<UxMessageIdUsage> found = scanMessageIds(project, progress, "メッセージIDの事前調査");
    // Gaps are filled only while the highest id in use is within both the table and the voice ids.
    // Beyond that the run does not start, and no file has been changed yet.
    if (found && mode == Mode::FillGaps && found->maxId > std::min(found->size, ProjectPaths::kLastVoiceId))
        return std::nullopt;
    return found;
}

}  // namespace

NumberingResult numberMessageIds(const Project& project, const NumberingOptions& options, UxMessageIdUsage& usage,
                                 Progress& progress) {
    const std::optional<UxMessageIdUsage> before = surveyBefore(project, options.mode, progress);
    if (!before)
        return NumberingResult::Stopped;
    const bool fillsGaps = options.mode == Mode::FillGaps;
    // The id of a message that was deleted since the last survey may have been recorded already.
    const int firstId = options.mode == Mode::Continue ? std::max(usage.nextId, before->nextId) : before->nextId;

    // Filling gaps searches from 0, while the next id reported to the caller still starts from the
    // survey's value.
    Numbering numbering(project, options.mode, fillsGaps ? 0 : firstId, before->used);
    numbering.usage.nextId = firstId;
    // The overflow question comes after a complete run, because the files are then already
    // rewritten and the answer decides whether they stay. Filling gaps skips it, as takeId() stays
    // inside the table in that mode.
    if (!numbering.run(progress) || (!fillsGaps && numbering.usage.overflows() && !confirmOverflow(numbering.usage))) {
        numbering.restoreNumberBackups();
        return NumberingResult::Stopped;
    }

    // Handed over before the log is looked at, so the caller gets the fresh counts even if no id
    // changed.
    usage = numbering.usage;
    if (numbering.log.empty())
        return NumberingResult::NothingToNumber;
    if (!options.writesLog)
        return NumberingResult::Numbered;
    writeWholeFile(numberingLogPath(project.paths()), numbering.log);
    return NumberingResult::NumberedAndLogged;
}

FCString numberingLogPath(const ProjectPaths& paths) {
    return paths.getProjectPath(ProjectFolder::Data) + "messageRenumberingLog.txt";
}

void removeNumberBackups(const ProjectPaths& paths) {
    // The backups of a successful run stay in the folder until this is called again, at the latest
    // when the next numbering starts.
    for (const FCPathName& backup : listFolder(backupFolder(paths), "*.pln")) {
        if (backup.hasFileName())
            FCFileUty::remove(backup, true);
    }
}
