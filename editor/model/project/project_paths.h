// The names of all files and folders of a project. Nothing else spells a project folder's name.
#pragma once

#include "editor/model/project/project_settings.h"

// Declared as <windows.h> does.
struct _SYSTEMTIME;

enum class ProjectFolder {
    Root,
    Data,
    Staging,
    DrawCache,
    Tintboard,
    ScenarioText,
    Screenplay,
    Config,
    EditorResources,
    Temporary,
    Fastcard,
    RawMaterial,
    Product,
    Game,
    ScenarioData,
    GameResources,
    Graphics,
    EventGraphics,
    Sound,
    Tools,
    Program,         ///< of the editor itself
    SharedFastcard,  ///< below the editor's folder
};

/// The files of a scene. The `Name` forms have no folder.
enum class ScenarioFile { Staging, StagingName, Backup, Data, DataName, Text, TextName, SnapshotFolder };

/// What a stored relative path starts from.
enum class PathBase { None, Game, Project };

enum class FileNameProblem { None, Dots, BrokenCharacter, Characters, Device };
/// Dots: the name is empty, or only dots.
/// BrokenCharacter: a lead byte lacks its second byte, and would take the next character of the path into it.
/// Characters: it has one of the single-byte characters that file names must not have, control characters among them.
/// Device: it names a device ("con", "lpt1.txt"), which Windows opens in place of a file.
FileNameProblem fileNameProblem(TextView name);
/// Whether a name from a user or a file may go into a path.
inline bool isUsableFileName(TextView name) {
    return fileNameProblem(name) == FileNameProblem::None;
}

/// Paths are absolute, and a folder's ends with a backslash. Nothing here asks a question: a command that can run
/// without a project makes sure of `hasProjectFolder` first.
class ProjectPaths {
public:
    static constexpr int kNoId = -1;
    /// The highest id that a CG can have.
    static constexpr int kLastCgId = 9999;
    /// The last id that the name of a voice file can hold.
    static constexpr int kLastVoiceId = 99999;

    struct CharacterImages {
        FCString body;
        FCString face;
    };

    explicit ProjectPaths(const ProjectSettings& settings);

    bool hasProjectFolder() const { return !settings_.projectFolder.empty(); }
    /// Where the templates are looked for; at first the folder of the running program.
    void setProgramFolder(const FCString& folder) { programFolder_ = folder; }

    FCString getProjectPath(ProjectFolder kind) const;
    /// Shows the folder in the shell, after making it when it is missing.
    void openProjectFolder(ProjectFolder kind) const;

    FCString getFastcardFolder(bool shared) const;
    FCString getFastcardFilePath(TextView name, TextView subfolder, bool shared, bool createFolder = false) const;

    FCString getCgFolder(int cgId = kNoId) const;
    /// A null `extension` means the project's.
    FCString getCgFileName(int cgId, const char* extension = nullptr) const;
    FCString getCgPath(int cgId, const char* extension = nullptr) const;
    FCString getDltPath(int id) const;
    FCString getMpgPath(int id) const;
    /// The first of the .mpg, .wmv and .avi files that exists, else the .mpg.
    FCString getMoviePath(int id) const;

    FCString getVoiceFolder(int voiceId = kNoId) const;
    FCString getVoicePath(int voiceId) const;
    /// A null `extension` means ".wav".
    FCString getSoundEffectPath(int id, const char* extension = nullptr) const;
    FCString getMusicPath(int id) const;

    FCString getCharacterFolder(int characterId, int bodyId) const;
    CharacterImages getCharacterImagePaths(int characterId, int bodyId) const;
    static void appendManpuFileName(FCString& out, int kind, int number);
    FCString getManpuImagePath(int kind, int number) const;

    /// Empty for a name that fails `isUsableFileName`; only a snapshot folder can do without one. A backup gets a
    /// name that no file has yet, and `time` receives the local time in that name.
    FCString getScenarioFilePath(ScenarioFile type, TextView name, _SYSTEMTIME* time = nullptr) const;
    /// Whether every file that a scene of this name has, its backups too, stays within the system's path limit.
    bool fitsPathLimit(TextView sceneName) const;
    FCString getDrawCachePath() const;
    FCString getRuntimeIniPath() const;
    /// Stagora.exe in the game folder; when that is missing, game.exe.
    FCString getRuntimePath() const;

    /// A path with a colon stays as it is.
    FCString toGamePath(TextView path) const;
    FCString toGameRelativePath(TextView path) const;
    /// A path with a colon or two backslashes in a row stays as it is.
    FCString toProjectPath(TextView path) const;
    FCString toProjectRelativePath(TextView path) const;
    FCString toAbsolutePath(PathBase base, TextView path) const;
    FCString toRelativePath(PathBase base, TextView path) const;
    /// Case is ignored.
    bool containsProjectPath(ProjectFolder kind, TextView path) const;
    /// Adds a line to a list of resource files.
    void appendGamePathLine(FCString& out, TextView path) const;

private:
    FCString newBackupPath(TextView name, _SYSTEMTIME* time) const;
    FCString snapshotFolder(TextView name) const;

    const ProjectSettings& settings_;
    FCString programFolder_;
};
