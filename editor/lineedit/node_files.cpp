/*
 * Opens and copies the files that belong to a node of the chart: its scenario text and its staging
 * file. Paths come from the project's ProjectPaths and the node's name. The scenario text is
 * created on first opening, with its folder if the author agrees, while a staging file is only
 * opened or copied if it exists.
 */
#include "editor/lineedit/node_files.h"

#include <shlobj.h>

#include "editor/model/export/scenario_data.h"
#include "editor/model/project/chart.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_name.h"

namespace {

// Starts with line breaks because the title line is put directly before it. The sample lines
// without // are not comments: in a new file they count as messages and memos until the author
// deletes them.
constexpr char kScenarioHints[] =
    "\n\n"
    "// この文章は、新規作成されたノードに付けられます。\n"
    "// 一種のヒントですので、削除して構いません。\n\n"
    "// コメントは行の先頭に // を記述してください。\n"
    "// 台本記載するコメントは、//に続いて、半角のセミコロンを書いてください。//;台本に残るコメント\n"
    "// メッセージは、半角ピリオドをデリミタにして、\n"
    "// 「真の名前.メッセージ」の形で記述します。表記名が真の名前と異なる場合は、\n"
    "// 「表記名（真の名前）.メッセージ」という形で記述します。\n"
    "// 真の名前には、「記述」というト書きを表す名前が予め登録されています。\n"
    "// 「記述」を使うと、名前は出力されません。\n\n"
    "記述.メッセージはこのように書きます。\n\n"
    "// そのほかのコマンドは、通常編集エディタで設定するため、記述しません。\n"
    "// コマンド中に書かれた、メッセージでもコメントでもないものは、全てメモとして\n"
    "// 編集エディタに渡されます。例えば――\n\n"
    "記述.メッセージ１\n"
    "記述.メッセージ２\n"
    "ここで 307 を右から鋭く登場する感じで、表示してください。\n"
    "記述.メッセージ３\n\n"
    "// とかくと、３行目がメモとして渡されます。もっと記号っぽく\n\n"
    "記述.メッセージ１\n"
    "記述.メッセージ２\n"
    "\tDRAW 307 右から鋭く登場する\n"
    "記述.メッセージ３\n\n"
    "// とかいても良いでしょう。いずれにしてもメモとして渡されます。\n";

bool ensureScenarioFolder(HWND owner, const FCString& folder) {
    if (isFolder(folder))
        return true;
    const FCString question = FCString("シナリオフォルダ") + folder + "がありません。作成してもよろしいですか？";
    // The folder is created only after a yes. A no and a failed creation both give false, and the
    // caller then stops.
    return askYesNo(owner, question, "シナリオフォルダ作成の確認") && ensureFolder(folder);
}

}  // namespace

void openNodeScenarioText(HWND owner, const Project& project, const UxChartNode& node) {
    const ProjectPaths& paths = project.paths();
    // The order matters: the folder question comes last, so nobody is asked to create a folder for
    // a node that is no file or whose name is refused.
    if (node.kind() != UxChartNode::Kind::File || !checkSceneName(paths, node.name) ||
        !ensureScenarioFolder(owner, paths.getProjectPath(ProjectFolder::ScenarioText)))
        return;
    const FCString path = paths.getScenarioFilePath(ScenarioFile::Text, node.name);
    // Hints are written only to a file that does not exist yet, so text already written is never
    // replaced.
    if (!fileExists(path))
        (FCString("// title: ") + node.name + kScenarioHints).saveFile(path);
    openDocument(path);
}

void openNodeStagingFile(const Project& project, const UxChartNode& node) {
    const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name);
    // Staging files are text, but the shell seldom knows their extension.
    if (isFile(path))
        openDocument(path);
}

void copyNodeStagingFile(HWND owner, const Project& project, const UxChartNode& node) {
    const ProjectPaths& paths = project.paths();
    const FCString source = paths.getScenarioFilePath(ScenarioFile::Staging, node.name);
    const FCString fileName = paths.getScenarioFilePath(ScenarioFile::StagingName, node.name);
    // Checked before the folder is chosen, so the author does not pick a target for nothing.
    if (!isFile(source)) {
        infoBox(owner, FCString("コピー元のPLNファイルがありません。\n") + source, "derare WARNING");
        return;
    }
    FCPathName folder;
    if (!folder.browseFolder(owner, CSIDL_DRIVES, "PLNのコピー先を選択して下さい", BIF_RETURNONLYFSDIRS,
                             paths.getProjectPath(ProjectFolder::Root)))
        return;
    // The file name is appended directly, so the folder has to end in a backslash, whether it is a
    // drive root or a deeper folder.
    folder.addBackslash();
    const FCString target = folder.path() + fileName;
    // The question is asked only when the name is taken. kOverwrite can then be passed in both
    // cases, since by now either nothing is there or the author has agreed.
    if (!fileExists(target) ||
        askYesNo(owner, "指定されたフォルダには、同名のファイルが存在しています。\n上書きしてもよろしいですか？",
                 "上書き確認"))
        FCFileUty::copy(target, source, FCFileUty::kOverwrite);
}
