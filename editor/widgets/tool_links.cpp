/*
 * Finds, starts and brings forward the helper programs, and explains in a dialog why one did not
 * start. `startTool` first looks for a window of the tool; without one it tries the paths from
 * `toolPrograms` in order until a start succeeds, and otherwise hands the last error code to
 * `showToolFailure`. The window finders go by window class or title, so they recognise a tool
 * however it was started. Both a start and an activation are noted as the keys going to another
 * program.
 */
#include "editor/widgets/tool_links.h"

#include <algorithm>

#include "editor/model/project/editor_configuration.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/command_line.h"
#include "lib/core/system/services.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "lib/protocol/debug_viewer.h"
#include "lib/protocol/position_tool.h"

namespace {

constexpr DWORD kFirstWait = 400;
constexpr DWORD kPollInterval = 300;
constexpr int kPollCount = 20;

FCString failureAdvice(const EditorConfiguration& configuration, TextView file) {
    FCString advice =
        "実行ファイルが見つからない場合、最新版をダウンロードして、derare.exeのあるフォルダの/tools/か、"
        "projectRoot/ide/tools/ か、パスの通ったフォルダに配置してください。";
    const bool isViewer = sjis::equalsIgnoringCase(file, kDebugViewerFile);
    const bool isPositionTool = sjis::equalsIgnoringCase(file, position_tool::kProgramFile);
    const FCString& page = isViewer ? configuration.debugViewerPage : configuration.positionToolPage;
    // For a file that is neither tool, `page` is bound to the position tool's page, so both flags
    // must be tested before it is used. An empty page leaves the general advice alone.
    if (!(isViewer || isPositionTool) || page.empty())
        return advice;
    advice += "\n\n";
    advice += page + "\n\n上記サイトから最新版をダウンロードすることが出来ます。";
    if (isViewer)
        advice +=
            "上記サイト画面の一番下に、9x用、2K/XP用、XP-64用の３種類がありますので、環境に合わせてご利用ください";
    return advice;
}

class ToolFailureDialog : public LayoutDialog {
public:
    ToolFailureDialog(TextView file, const char* cause, FCString advice)
        : LayoutDialog(kToolFailureTitle), file_(file), cause_(cause), advice_(std::move(advice)) {}

private:
    enum Item { File = 1460, Cause = 1459, Advice = 1455 };

    Layout layout() override {
        return column(form("ツール", label(File, file_), "原因", label(Cause, cause_)),
                      memo(Advice).readOnly().chars(60).lines(7), row(spacer(), button(IDOK, "OK").focused()));
    }
    void onInit() override { setMultilineText(Advice, advice_); }

    FCString file_;
    // Not copied: the text must live as long as the dialog.
    const char* cause_;
    FCString advice_;
};

HWND findRunningTool(const ProjectPaths& paths, TextView file) {
    // Lowering the name makes the comparisons ignore case, as long as the names compared with are
    // themselves in lower case.
    const std::string name = sjis::toLower(file);
    if (name == position_tool::kProgramFile)
        return findRuzed();
    if (name == kDebugViewerFile)
        return FindWindowA(debug_viewer::kWindowClass, nullptr);
    // `#32770` is the class of the standard Windows dialogs, so the title is what tells this tool
    // from them.
    if (name == kScriptPrinterFile)
        return FindWindowA("#32770", "foliant");
    return name == kPaletteToolFile ? findTintboard(paths) : nullptr;
}

/// The full paths of the copies of the tool that are there: in the two tool folders and along the search path, in the
/// order that the project's settings ask for.
std::vector<FCString> toolPrograms(const Project& project, TextView file) {
    const ProjectPaths& paths = project.paths();
    std::vector<FCString> programs;
    if (paths.hasProjectFolder())
        programs.push_back(paths.getProjectPath(ProjectFolder::Tools) + file);
    programs.push_back(paths.getProjectPath(ProjectFolder::Program) + "tools\\" + file);
    // Drops the folder copies that do not exist. What the search finds is added afterwards and is
    // not tested again.
    std::erase_if(programs, [](const FCString& program) { return !isFile(program); });
    if (FCString found = findProgram(file); !found.empty()) {
        // With the setting the order is project folder, editor folder, search path; without it the
        // search path comes first.
        const bool foldersFirst = project.settings().has(ProjectSettings::PreferToolFolder);
        programs.insert(foldersFirst ? programs.end() : programs.begin(), std::move(found));
    }
    return programs;
}

}  // namespace

LaunchResult startForTheAuthor(const LaunchRequest& request) {
    const LaunchResult result = LaunchService::current().start(request);
    // Noted after the start, since a failed one gives the keys to nobody.
    if (result)
        noteKeysGivenToAnotherProgram();
    return result;
}

ToolStart startTool(EditorHost& host, TextView file, TextView parameters, bool quiet) {
    // The tool takes the keys as it comes, which is no turn of the author's to another program.
    if (const HWND running = findRunningTool(host.project().paths(), file)) {
        noteKeysGivenToAnotherProgram();
        bringForwardWithTheKeys(running);
        return ToolStart::Activated;
    }
    const FCString arguments = parameters;
    // Stands when the list of programs is empty, so that the dialog still has a cause to show.
    LaunchResult result{ERROR_FILE_NOT_FOUND};
    for (const FCString& program : toolPrograms(host.project(), file)) {
        // In its own folder, where it finds its libraries and files whichever folder the editor was started in.
        const FCString folder = FCPathName(program).getFolder();
        // A failed start moves on to the next copy and its code is overwritten, so the dialog
        // reports the last copy tried.
        result =
            startForTheAuthor({.file = program.c_str(), .parameters = arguments.c_str(), .folder = folder.c_str()});
        if (result)
            return ToolStart::Started;
    }
    if (!quiet)
        showToolFailure(host, result.code, file);
    return ToolStart::Failed;
}

void showToolFailure(EditorHost& host, int shellResult, TextView file) {
    const char* cause = launchFailureCause(shellResult);
    const FCString summary = FCString(file) + "\n" + cause;
    BoxService::current().showDialog({host.mainWindow(), summary.c_str(), kToolFailureTitle}, [&] {
        return ToolFailureDialog(file, cause, failureAdvice(host.configuration(), file)).doModal(host.mainWindow());
    });
}

HWND findRuzed() {
    return FindWindowA(position_tool::kWindowClass, position_tool::kWindowTitle);
}

HWND findTintboard(const ProjectPaths& paths) {
    return FindWindowA(kPaletteToolClass, paths.getProjectPath(ProjectFolder::Graphics).c_str());
}

// The last look comes at 400 + 19 × 300 = 6100 and null is given at 6400, in the clock's unit and
// without the time that `find` takes.
HWND awaitToolWindow(const std::function<HWND()>& find) {
    ClockService::current().sleep(kFirstWait);
    for (int attempt = 0; attempt < kPollCount; ++attempt) {
        if (const HWND window = find())
            return window;
        ClockService::current().sleep(kPollInterval);
    }
    return nullptr;
}

bool openDocument(const FCString& path) {
    return openForUser(path, OpenAs::Text);
}
