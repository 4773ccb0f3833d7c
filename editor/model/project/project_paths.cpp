/*
 * Derives the paths of a project's files from its settings and converts stored paths between
 * absolute and relative form. `getProjectPath` is the common base: it joins a name from the folder
 * table to the project's or the editor's folder, and the other getters add subfolders, padded
 * numbers and extensions. Scenario names are checked before they enter a path, and backups and
 * snapshots take their time from the `ClockService`. A returned path need not exist; where the
 * disk is consulted, it is to choose among names or to make a folder.
 */
#include "editor/model/project/project_paths.h"

#include <iterator>

#include "editor/model/project/sound_paths.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/services.h"
#include "lib/core/text/line_values.h"
#include "lib/core/text/shift_jis.h"
#include "lib/protocol/runtime_link.h"

namespace {

// In the order of ProjectFolder.
constexpr const char* kFolderNames[] = {
    "",
    "ide\\data\\",
    "ide\\data\\pln\\",
    "ide\\data\\drawCache\\",
    "ide\\data\\tintboard\\",
    "resource\\シナリオ\\1.original\\",
    "resource\\シナリオ\\2.screenplay\\",
    "ide\\config\\",
    "ide\\res\\",
    "ide\\temp\\",
    "ide\\data\\zev\\",
    "resource\\",
    "product\\",
    "game\\",
    "game\\sce\\",
    "game\\res\\",
    "game\\res\\g\\",
    "game\\res\\g\\ev\\",
    "game\\res\\s\\",
    "ide\\tools\\",
    "",
    "fast-card\\",
};
// Stops the build when a folder kind is added without a name here, provided that `SharedFastcard`
// remains the last kind.
static_assert(std::size(kFolderNames) == static_cast<std::size_t>(ProjectFolder::SharedFastcard) + 1);

constexpr int kCgsPerFolder = 100;
constexpr int kBodiesPerFolder = 10;
constexpr DWORD kBackupRetryMilliseconds = 100;

/// A longer number keeps only its last digits; stored paths rely on that.
FCString digits(int value, int width, int radix = 10) {
    return FCString().appendInt(value, radix, width, '0');
}

// Pads like `digits` but does not cut a longer number: with width 3, 7 becomes `007` and 1234
// stays `1234`.
FCString atLeastDigits(int value, int width) {
    const FCString plain = FCString().appendInt(value);
    return value >= 0 && plain.length() > width ? plain : digits(value, width);
}

/// The names that Windows takes for a device, in any folder and with any extension.
bool isDeviceName(TextView name) {
    std::string stem = sjis::toLower(name.substr(0, std::min(name.find('.'), name.size())));
    // Blanks before the dot do not hide a device, so `con .txt` is caught too. For a stem of
    // nothing but blanks the search gives npos, which plus one wraps to 0, and the whole stem is
    // erased.
    stem.erase(stem.find_last_not_of(' ') + 1);
    for (const char* device : {"con", "prn", "aux", "nul"}) {
        if (stem == device)
            return true;
    }
    // Matches `com1` to `com9` and `lpt1` to `lpt9`; `com0` and `com10` pass.
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' && stem[3] <= '9';
}

// The closing dot lets milliseconds or a snapshot's name follow directly. The padded fields,
// largest unit first, make names sort by time.
FCString timeStamp(const SYSTEMTIME& time) {
    return FCString::format("%04d%02d%02d.%02d%02d%02d.", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                            time.wSecond);
}

std::size_t findIgnoringCase(TextView text, TextView wanted) {
    return sjis::find(sjis::toLower(text), sjis::toLower(wanted));
}

FCString cutOut(TextView path, const FCString& folder) {
    // The position is found in a lower-cased copy but applied to the original, which relies on
    // lower-casing to keep the length of the text. With the folder `C:\p\`, `c:\P\game\a.txt`
    // becomes `game\a.txt`; a path without the folder comes back unchanged.
    const std::size_t start = findIgnoringCase(path, folder);
    if (start == sjis::npos)
        return path;
    return FCString(path.substr(0, start)) + path.substr(start + folder.size());
}

}  // namespace

FileNameProblem fileNameProblem(TextView name) {
    // An empty name ends here as well, since it contains nothing other than dots.
    if (sjis::findFirstNotOf(name, ".") == sjis::npos)
        return FileNameProblem::Dots;
    if (hasBrokenCharacter(name))
        return FileNameProblem::BrokenCharacter;
    // In Shift-JIS the second byte of a character can equal a backslash, as in 表, so a plain byte
    // search would refuse valid names.
    if (sjis::findFirstOf(name, "\\/:*?\"<>|") != sjis::npos || hasControlCharacter(name))
        return FileNameProblem::Characters;
    return isDeviceName(name) ? FileNameProblem::Device : FileNameProblem::None;
}

ProjectPaths::ProjectPaths(const ProjectSettings& settings)
    : settings_(settings), programFolder_(FCPathName(FCPathName::ProgramFolder).path()) {}

// The order of the enum decides the base: kinds from `Program` on lie in the editor's folder,
// those before it in the project's. A new kind must be on the right side of `Program`. No
// separator is inserted, so both bases have to end in a backslash.
FCString ProjectPaths::getProjectPath(ProjectFolder kind) const {
    const FCString& base = kind >= ProjectFolder::Program ? programFolder_ : settings_.projectFolder;
    return base + kFolderNames[static_cast<int>(kind)];
}

void ProjectPaths::openProjectFolder(ProjectFolder kind) const {
    // A folder that nothing has written to yet, such as the shared templates' beside a new install, is made here:
    // the shell opens no missing folder and says nothing about it.
    const FCString folder = getProjectPath(kind);
    ensureFolder(folder);
    openForUser(folder);
}

FCString ProjectPaths::getFastcardFolder(bool shared) const {
    return getProjectPath(shared ? ProjectFolder::SharedFastcard : ProjectFolder::Fastcard);
}

FCString ProjectPaths::getFastcardFilePath(TextView name, TextView subfolder, bool shared, bool createFolder) const {
    FCString folder = getFastcardFolder(shared);
    // The subfolder is given without a closing backslash; when it is empty, the file lies directly
    // in the fastcard folder.
    if (!subfolder.empty())
        folder = folder + subfolder + "\\";
    if (createFolder)
        ensureFolder(folder.c_str());
    return folder + name + ".zev";
}

FCString ProjectPaths::getCgFolder(int cgId) const {
    const FCString folder = getProjectPath(ProjectFolder::EventGraphics);
    // One folder per hundred images: id 345 lies in `03\` as `0345`. Both parts keep only their
    // last digits, so 12345 gives `23\` and `2345`, the same as id 2345. A negative id asks for
    // the folder above them all.
    return cgId < 0 ? folder : folder + digits(cgId / kCgsPerFolder, 2) + "\\";
}

FCString ProjectPaths::getCgFileName(int cgId, const char* extension) const {
    // An extension includes its dot; null selects the image extension from the project's settings.
    return digits(cgId, 4) + (extension ? extension : settings_.imageExtension.c_str());
}

FCString ProjectPaths::getCgPath(int cgId, const char* extension) const {
    return getCgFolder(cgId) + getCgFileName(cgId, extension);
}

FCString ProjectPaths::getDltPath(int id) const {
    return getCgPath(id, ".dlt");
}

FCString ProjectPaths::getMpgPath(int id) const {
    return getCgPath(id, ".mpg");
}

FCString ProjectPaths::getMoviePath(int id) const {
    // The order is the preference when several formats exist. If none does, the `.mpg` path is
    // returned all the same, so the result does not prove that there is a movie.
    for (const char* extension : {".mpg", ".wmv", ".avi"}) {
        if (FCString path = getCgPath(id, extension); fileExists(path.c_str()))
            return path;
    }
    return getMpgPath(id);
}

FCString ProjectPaths::getVoiceFolder(int voiceId) const {
    const FCString folder = getProjectPath(ProjectFolder::Sound) + "v\\";
    // A negative id gives the folder that holds the voice subfolders.
    return voiceId < 0 ? folder : folder + voiceSubfolder(voiceId);
}

FCString ProjectPaths::getVoicePath(int voiceId) const {
    return getVoiceFolder(voiceId) + voiceFileName(voiceId);
}

FCString ProjectPaths::getSoundEffectPath(int id, const char* extension) const {
    // Id 7 gives `e\007.wav` and id 1234 gives `e\1234.wav`, as long numbers are not cut here.
    return getProjectPath(ProjectFolder::Sound) + "e\\" + atLeastDigits(id, 3) + (extension ? extension : ".wav");
}

FCString ProjectPaths::getMusicPath(int id) const {
    return getProjectPath(ProjectFolder::Sound) + "m\\m" + atLeastDigits(id, 2) + ".ogg";
}

FCString ProjectPaths::getCharacterFolder(int characterId, int bodyId) const {
    // Integer division rounds down to the first body of ten: body 37 gives 30, so character 5
    // finds it in `ch\00050030\`, together with bodies 30 to 39.
    const int firstBody = bodyId / kBodiesPerFolder * kBodiesPerFolder;
    return getProjectPath(ProjectFolder::Graphics) + "ch\\" + digits(characterId, 4) + digits(firstBody, 4) + "\\";
}

ProjectPaths::CharacterImages ProjectPaths::getCharacterImagePaths(int characterId, int bodyId) const {
    // The file name has the exact body number, unlike its folder: `00050037` for character 5 and
    // body 37.
    const FCString stem = getCharacterFolder(characterId, bodyId) + digits(characterId, 4) + digits(bodyId, 4);
    return {stem + "P000.zup", stem + "F.zup"};
}

void ProjectPaths::appendManpuFileName(FCString& out, int kind, int number) {
    // Both numbers are hexadecimal, one digit and three: kind 1 and number 18 give `1012`.
    out.append(digits(kind, 1, 16)).append(digits(number, 3, 16));
}

FCString ProjectPaths::getManpuImagePath(int kind, int number) const {
    FCString path = getProjectPath(ProjectFolder::Graphics) + "ch\\mp\\";
    appendManpuFileName(path, kind, number);
    return path + ".zup";
}

FCString ProjectPaths::getScenarioFilePath(ScenarioFile type, TextView name, SYSTEMTIME* time) const {
    // An unusable name gives an empty path, which callers have to expect. Only the snapshot folder
    // may go without a name. `time` is filled in for a backup alone.
    if (!isUsableFileName(name) && !(name.empty() && type == ScenarioFile::SnapshotFolder))
        return {};
    switch (type) {
        case ScenarioFile::Staging: return getProjectPath(ProjectFolder::Staging) + name + ".pln";
        case ScenarioFile::StagingName: return FCString(name) + ".pln";
        case ScenarioFile::Backup: return newBackupPath(name, time);
        case ScenarioFile::Data: return getProjectPath(ProjectFolder::ScenarioData) + name + ".sce";
        case ScenarioFile::DataName: return FCString(name) + ".sce";
        case ScenarioFile::Text: return getProjectPath(ProjectFolder::ScenarioText) + name + ".txt";
        case ScenarioFile::TextName: return FCString(name) + ".txt";
        case ScenarioFile::SnapshotFolder: return snapshotFolder(name);
    }
    return {};
}

bool ProjectPaths::fitsPathLimit(TextView sceneName) const {
    // A backup holds the name twice: backup\name\name.YYYYMMDD.hhmmss.mmm.pln.
    const std::size_t backup = getProjectPath(ProjectFolder::Staging).size() +
                               std::string_view("backup\\\\.YYYYMMDD.hhmmss.mmm.pln").size() + 2 * sceneName.size();
    std::size_t longest = backup;
    for (const ScenarioFile file : {ScenarioFile::Staging, ScenarioFile::Data, ScenarioFile::Text})
        longest = std::max(longest, getScenarioFilePath(file, sceneName).size());
    // `MAX_PATH` counts the terminating null, so the longest path may have one character less.
    return longest < MAX_PATH;
}

FCString ProjectPaths::newBackupPath(TextView name, SYSTEMTIME* time) const {
    ClockService& clock = ClockService::current();
    const FCString stem = getProjectPath(ProjectFolder::Staging) + "backup\\" + name + "\\" + name + ".";
    // If the name is taken, the loop waits and reads the clock again, so an existing backup is not
    // chosen.
    for (;; clock.sleep(kBackupRetryMilliseconds)) {
        const SYSTEMTIME now = clock.localTime();
        FCString path = stem + timeStamp(now) + digits(now.wMilliseconds, 3) + ".pln";
        if (fileExists(path.c_str()))
            continue;
        // The caller gets the very moment that the name carries, not a second reading of the
        // clock.
        if (time)
            *time = now;
        return path;
    }
}

FCString ProjectPaths::snapshotFolder(TextView name) const {
    const FCString stem = getProjectPath(ProjectFolder::Staging) + "backup\\snap";
    // With a name the folder is `snapYYYYMMDD.hhmmss.name\`; without one it is plain `snap\`, with
    // no time stamp.
    return name.empty() ? stem + "\\" : stem + timeStamp(ClockService::current().localTime()) + name + "\\";
}

FCString ProjectPaths::getDrawCachePath() const {
    return getProjectPath(ProjectFolder::DrawCache) + "drawCache.dat";
}

FCString ProjectPaths::getRuntimeIniPath() const {
    return getProjectPath(ProjectFolder::Game) + runtime_link::kRuntimeIniFile;
}

FCString ProjectPaths::getRuntimePath() const {
    const FCString game = getProjectPath(ProjectFolder::Game);
    const FCString runtime = game + runtime_link::kRuntimeFile;
    // `game.exe` is the fallback and is returned without a check that it exists.
    return fileExists(runtime.c_str()) ? runtime : game + "game.exe";
}

FCString ProjectPaths::toGamePath(TextView path) const {
    // A colon means that the path names a drive and is complete; anything else is taken as
    // relative to the game folder.
    return sjis::containsChar(path, ':') ? FCString(path) : getProjectPath(ProjectFolder::Game) + path;
}

FCString ProjectPaths::toGameRelativePath(TextView path) const {
    return cutOut(path, getProjectPath(ProjectFolder::Game));
}

FCString ProjectPaths::toProjectPath(TextView path) const {
    // A double backslash, as at the start of a network path, marks an absolute path just as a
    // drive's colon does.
    const bool absolute = sjis::containsChar(path, ':') || sjis::contains(path, "\\\\");
    return absolute ? FCString(path) : settings_.projectFolder + path;
}

FCString ProjectPaths::toProjectRelativePath(TextView path) const {
    return cutOut(path, settings_.projectFolder);
}

FCString ProjectPaths::toAbsolutePath(PathBase base, TextView path) const {
    if (base == PathBase::None)
        return path;
    return base == PathBase::Game ? toGamePath(path) : toProjectPath(path);
}

FCString ProjectPaths::toRelativePath(PathBase base, TextView path) const {
    if (base == PathBase::None)
        return path;
    return base == PathBase::Game ? toGameRelativePath(path) : toProjectRelativePath(path);
}

bool ProjectPaths::containsProjectPath(ProjectFolder kind, TextView path) const {
    // Compares text only, so a path that is relative to the project is not recognised as lying in
    // the folder.
    return findIgnoringCase(path, getProjectPath(kind)) != sjis::npos;
}

void ProjectPaths::appendGamePathLine(FCString& out, TextView path) const {
    out.append(toGamePath(path)).append("\n");
}
