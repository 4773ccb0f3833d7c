/*
 * Creates, fills and refreshes the folders that a project works in. `prepareProjectFolder` runs a
 * list of file commands, taken from the script beside the editor if it exists and otherwise built
 * from the table in `folderPlans`. `runtimeTemplateFolder` looks for the same script, so the later
 * check for newer runtime files compares with the matching template. The other functions lay out a
 * first chart, ask before a missing folder is created, or find a free name for a temporary image.
 */
#include "editor/model/project/project_folder.h"

#include "editor/model/project/chart.h"
#include "editor/model/project/questions.h"
#include "editor/model/project/resource_script.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/file_utility.h"

using FCFileBatchUty::CMD;

namespace {

// Below the editor's folder.
constexpr char kResourceScript[] = "init.lyt";
constexpr char kTemplateFolder[] = "data\\";
constexpr char kRuntimeTemplate[] = "data\\Stagora\\";
constexpr char kScriptedRuntimeTemplate[] = "data\\project\\game\\";

constexpr char kCreatingText[] = "リソースを作成しています";

/// A folder of a new project, and the templates that come with it. They are copied only when it is created.
struct FolderPlan {
    ProjectFolder base;
    // Appended to the base path as it stands, so a value that is not empty must end in a
    // backslash.
    const char* below = "";
    std::vector<const char*> templates = {};
    /// Aids for outside tools, which an installation may lack. A name is relative to the folder.
    std::vector<const char*> optionalTemplates = {};
};

std::vector<FolderPlan> folderPlans() {
    using enum ProjectFolder;
    return {
        {Root, "project\\"},
        {Product},
        {ScenarioData},
        {EventGraphics},
        {Sound},
        {ScenarioText},
        {Screenplay},
        {RawMaterial, "アニメーション\\resource\\"},
        {RawMaterial, "アニメーション\\AEProjects\\"},
        {RawMaterial, "イベント\\"},
        {RawMaterial, "フレーム\\"},
        {RawMaterial, "サウンド\\"},
        {RawMaterial, "キャラクター\\立ち\\original\\"},
        {RawMaterial,
         "キャラクター\\立ち\\cnf\\",
         {},
         {"preCnf.txt", "postCnf.txt", "..\\0.pre.createCharacter.bat", "..\\1.post.createCharacter.bat"}},
        {Config, "", {"def.area.txt", "def.characters.txt", "def.env.txt", "def.music.txt", "def.se.txt"}},
        {Config, "common\\", {"def.enterMode.txt", "def.leaveMode.txt", "def.maskMode.txt"}, {"def.draw.txt"}},
        {DrawCache},
        {Fastcard},
        {Staging, "backup\\"},
        {EditorResources, "", {}, {"grid.zup"}},
        {Tools, "", {}, {"maskPalette.act", "grayscale.act"}},
        {Temporary},
    };
}

ResourceCommands builtInCommands(const FCString& programFolder, const FCString& projectFolder) {
    // The target folder comes as a parameter and need not be that of the open project, so a
    // settings object with nothing but this folder set serves to work out the paths.
    const ProjectSettings settings{.projectFolder = projectFolder};
    const ProjectPaths paths(settings);
    // The runtime goes on the list even when the game folder exists, unlike the folders and
    // templates below.
    ResourceCommands commands = {
        {CMD::Kind::Update, programFolder + kRuntimeTemplate, paths.getProjectPath(ProjectFolder::Game)}};
    for (const FolderPlan& plan : folderPlans()) {
        const FCString folder = paths.getProjectPath(plan.base) + plan.below;
        // An existing folder is passed over together with its templates, so files that the user
        // changed or removed there are not brought back by this loop. All folders are looked up
        // while the list is built, before any command runs. Creating `common\` therefore cannot
        // make the config folder above it look present and cost it its templates.
        if (isFolder(folder.c_str()))
            continue;
        // Templates lie side by side in the editor's `data\` folder, so the source takes only the
        // file name of the target. `..\0.pre.createCharacter.bat` below `cnf\` thus lands one
        // folder higher, yet is copied from `data\0.pre.createCharacter.bat`.
        const auto copyOf = [&](const char* name) {
            const FCPathName target(folder + name);
            return CMD{CMD::Kind::Update, programFolder + kTemplateFolder + target.getFileName(), target.path()};
        };
        commands.push_back({CMD::Kind::MakeFolder, folder});
        for (const char* name : plan.templates)
            commands.push_back(copyOf(name));
        for (const char* name : plan.optionalTemplates) {
            // Only an optional template is looked up beforehand and dropped when the installation
            // lacks it; a required one stays on the list unchecked.
            if (const CMD command = copyOf(name); isFile(command.source.c_str()))
                commands.push_back(command);
        }
    }
    return commands;
}

// Each name is appended to both the template folder and the game folder, so it must have the same
// place in both. `tools\ruzed\` names a folder, the others single files.
std::vector<FileUpdate> newerRuntimeFiles(const ProjectPaths& paths) {
    // The last three are the compiler's libraries, which must match the programs.
    static constexpr const char* kRuntimeFiles[] = {"Stagora.exe",        "hostcore.dll",    "sc00.dll",
                                                    "libeay32.dll",       "mpg123.dll",      "ogg.dll",
                                                    "vorbis.dll",         "sce\\$ruzed.sce", "tools\\ruzed\\",
                                                    "libgcc_s_dw2-1.dll", "libstdc++-6.dll", "libwinpthread-1.dll"};
    const FCString source = runtimeTemplateFolder(paths);
    const FCString game = paths.getProjectPath(ProjectFolder::Game);

    std::vector<FileUpdate> updates;
    for (const char* name : kRuntimeFiles)
        collectNewerFiles(updates, (source + name).c_str(), (game + name).c_str(), true);
    return updates;
}

bool makeTemporaryFolder(const FCString& folder) {
    if (ensureFolder(folder.c_str()))
        return true;
    showNotice(FCString("画像用一時フォルダが作成できませんでした。\n") + highlighted(folder) +
                   "\n以降の実行にこのフォルダは必要です。手作業で作成してからＯＫを押して下さい。"
                   "\n作成しない場合、一部機能が利用できません。また、頻繁にこのメッセージが出力されます。",
               "報告：フォルダの自動作成に失敗しました");
    // The notice asks the user to create the folder by hand before pressing OK, so its existence
    // is tested again instead of giving up after the first failure.
    return isFolder(folder.c_str());
}

UxChartNode& addTemplateNode(UxChartNode& parent, const char* name, FCPoint place) {
    UxChartNode& node = *parent.addChild(name, place.x, place.y);
    node.memo = name;
    return node;
}

}  // namespace

FCString runtimeTemplateFolder(const ProjectPaths& paths) {
    const FCString program = paths.getProjectPath(ProjectFolder::Program);
    const bool scripted = isFile((program + kResourceScript).c_str());
    return program + (scripted ? kScriptedRuntimeTemplate : kRuntimeTemplate);
}

std::vector<FCString> runtimeTemplateFiles(const ProjectPaths& paths) {
    std::vector<FCString> names;
    for (const FCPathName& entry : listFolder(runtimeTemplateFolder(paths))) {
        if (entry.hasFileName())
            names.push_back(entry.getFileName());
    }
    // Sorting makes the result independent of the order in which the folder is listed.
    std::ranges::sort(names);
    return names;
}

bool prepareProjectFolder(const ProjectPaths& paths, const FCString& folder, Progress& progress) {
    const FCString target = folderPath(folder.c_str());
    if (!isFolder(target.c_str())) {
        if (!askYesNo(FCString("指定されたフォルダはありません。\n作成してもよろしいですか？\n") + target, {}))
            return false;
        if (!ensureFolder(target.c_str())) {
            showNotice(highlighted(target) + "\nが作成できません。", {});
            return false;
        }
    }
    const FCString program = paths.getProjectPath(ProjectFolder::Program);
    // A script replaces the built-in list as a whole; the two are not combined. The outcome of the
    // commands does not reach the return value, which is true from here on.
    if (const FCString script = program + kResourceScript; isFile(script.c_str()))
        runResourceCommands(readResourceScript(script, program, target), progress, "リソースを作成しています。",
                            kCreatingText);
    else
        runResourceCommands(builtInCommands(program, target), progress, "リソースの作成中です", kCreatingText);
    return true;
}

void createChartTemplate(Project& project) {
    // A grid of two by two, with columns 196 apart (212 - 16) and rows 128 apart (144 - 16). It is
    // used afresh inside each group, so `def` has the same coordinates in its group as that group
    // has in the root. The links of the chapter run from `start` at the top right down to `title`,
    // then left to `exit`.
    constexpr FCPoint kTopLeft(16, 16), kTopRight(212, 16), kBottomLeft(16, 144), kBottomRight(212, 144);
    UxChartNode& root = project.chart().root();

    UxChartNode& definitions = addTemplateNode(root, "定義", kTopLeft);
    UxChartNode& def = addTemplateNode(definitions, "def", kTopLeft);
    def.linkTo(addTemplateNode(definitions, "defChara", kBottomLeft));

    UxChartNode& chapter = addTemplateNode(root, "第１章", kTopRight);
    UxChartNode& start = addTemplateNode(chapter, "start", kTopRight);
    UxChartNode& title = addTemplateNode(chapter, "title", kBottomRight);
    start.linkTo(title);
    title.linkTo(addTemplateNode(chapter, "exit", kBottomLeft));
    project.markModified();
}

RuntimeUpdate checkRuntimeUpdates(const ProjectPaths& paths, Progress& progress) {
    // With an empty project folder the game path would be just `game\`, which Windows resolves
    // against the current directory.
    if (!paths.hasProjectFolder())
        return RuntimeUpdate::NothingNewer;
    FCString question =
        FCString("ロードされたプロジェクトが最後に編集された後、Stagora関連のアップデートが行われました。\n") +
        highlighted("このプロジェクトへ最新のStagora関連ファイルをコピーしても構いませんか？") +
        "\n更新されたファイルは次の通りです。";
    ResourceCommands commands;
    // The question and the commands grow in the same pass, so the user is shown exactly the files
    // that will be copied.
    for (const FileUpdate& update : newerRuntimeFiles(paths)) {
        question.append("\n").append(update.target);
        commands.push_back({CMD::Kind::Copy, update.source, update.target});
    }
    if (commands.empty())
        return RuntimeUpdate::NothingNewer;
    if (!askYesNo(question, "quillet editor Manager"))
        return RuntimeUpdate::Declined;
    runResourceCommands(commands, progress, "Stagora関連ファイルのアップデート", "アップデート中です");
    return RuntimeUpdate::Copied;
}

bool confirmCreateFolder(const FCString& folder, FolderPurpose purpose) {
    // In the order of FolderPurpose.
    static constexpr struct {
        const char* subject;
        const char* title;
    } kWordings[] = {
        {"指定されたフォルダ", "フォルダの作成確認"},
        {"指定されたフォルダ", "出力フォルダの作成確認"},
        {"指定されたフォルダ", "入力フォルダの作成確認"},
        {"サムネールキャッシュを作成するフォルダ", "サムネールキャッシュフォルダの確認"},
        {"画像用一時フォルダ", "画像用一時フォルダ作成の確認"},
    };
    const FCString path = folderPath(folder.c_str());
    if (isFolder(path.c_str()))
        return true;
    // The value of the purpose is the row number: `ThumbnailCache` is 3 and takes the fourth row.
    // A new purpose needs its row at the same position.
    const auto& wording = kWordings[static_cast<int>(purpose)];
    const FCString question =
        FCString(wording.subject) + "\n\n" + highlighted(path) + "\n\nが存在しません。作成してもよろしいですか？";
    // The folder is created only after a yes; a refusal and a failed creation both give false.
    return askYesNo(question, wording.title) && ensureFolder(path.c_str());
}

std::optional<FCString> makeTempImagePath(const ProjectPaths& paths, TextView suffix, bool createFolder) {
    const FCString folder = paths.getProjectPath(ProjectFolder::Temporary);
    // Without `createFolder` the folder is not looked at, so the name returned may lie in one that
    // does not exist.
    if (createFolder && !makeTemporaryFolder(folder))
        return std::nullopt;
    // The name is the tick count in hexadecimal, padded to eight digits: tick 1000 gives
    // `000003e8` and the suffix. If that file exists, the loop sleeps briefly and tries the later
    // tick. No file is created here.
    for (ClockService& clock = ClockService::current();; clock.sleep(1)) {
        FCString path = folder + FCString::format("%08lx", clock.ticks()) + suffix;
        if (!fileExists(path.c_str()))
            return path;
    }
}
