/*
 * Starts or finds the tintboard window, sends it requests as WM_COPYDATA, and brings its later
 * answers into the items of a dialog. A request goes out through sendToTintboard, which also tells
 * a newly started tool its project. The answer comes back separately, as a message to the dialog,
 * and requests_ remembers by item what kind of value to expect. When the dialog is destroyed, the
 * requests are dropped and the tool is told so.
 */
#include "editor/widgets/palette_tool.h"

#include "editor/widgets/tool_links.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/system/services.h"
#include "lib/core/text/fields.h"
#include "lib/protocol/game_screen.h"

namespace {

constexpr UINT kDialogDone = WM_APP + 60;
/// Until the tool is told a project.
constexpr char kFreshTitle[] = "tintboard";
constexpr int kFailed = -1;

int send(EditorHost& host, HWND tool, TintboardRequest kind, TextView text) {
    const FCString data = kind == TintboardRequest::OpenProject
                              ? host.project().paths().getProjectPath(ProjectFolder::Root) + ";;0"
                              : FCString(text);
    // The size counts the closing zero, so the tool receives a terminated string. The text need
    // only live until SendMessageA returns.
    COPYDATASTRUCT copy{static_cast<ULONG_PTR>(kind), static_cast<DWORD>(data.size() + 1),
                        const_cast<char*>(data.c_str())};
    return static_cast<int>(
        SendMessageA(tool, WM_COPYDATA, reinterpret_cast<WPARAM>(host.mainWindow()), reinterpret_cast<LPARAM>(&copy)));
}

}  // namespace

int sendToTintboard(EditorHost& host, TintboardRequest kind, TextView text) {
    const ToolStart start = startTool(host, kPaletteToolFile, {}, true);
    if (start == ToolStart::Failed)
        return kFailed;
    const bool fresh = start == ToolStart::Started;
    const HWND tool = fresh ? awaitToolWindow([] { return FindWindowA(kPaletteToolClass, kFreshTitle); })
                            : findTintboard(host.project().paths());
    if (!tool && fresh)  // there, and started, but of no use: unlike a tool that is not there, this is news
        messageBox(host.mainWindow(), FCString(kPaletteToolFile) + "\nを起動しましたが、ウィンドウが開きませんでした。",
                   kToolFailureTitle, MB_OK | MB_ICONWARNING);
    if (!tool)
        return kFailed;
    // A new tool knows no project yet, so OpenProject goes first; when that is itself the request,
    // the line below sends it once.
    if (fresh && kind != TintboardRequest::OpenProject)
        send(host, tool, TintboardRequest::OpenProject, {});
    return send(host, tool, kind, text);
}

void notifyTintboard(const ProjectPaths& paths) {
    if (const HWND tool = findTintboard(paths))
        SendMessageA(tool, kDialogDone, 0, 0);
}

bool PaletteToolLink::request(int item, Answer answer) {
    // Names the item and the window for the answer: item 1204 of window 66052 goes as
    // "1204;66052".
    const FCString address = joinFields(";", item, reinterpret_cast<UINT_PTR>(dialog_.hwnd));
    if (sendToTintboard(dialog_.host(), TintboardRequest::PickForItem, address) < 0)
        return false;
    // An empty map means that the handlers are still to be installed; later requests only add or
    // replace an entry.
    if (requests_.empty()) {
        dialog_.whenReceived(kAnswerMessage, [this](WPARAM value, LPARAM answered) {
            takeAnswer(static_cast<int>(value), static_cast<int>(answered));
        });
        dialog_.whenReceived(WM_DESTROY, [this](WPARAM, LPARAM) { release(); });
    }
    requests_[item] = answer;
    return true;
}

void PaletteToolLink::takeAnswer(int value, int item) {
    // Entries stay after an answer, so the author can pick again for the same item.
    const auto request = requests_.find(item);
    if (request == requests_.end())
        return;
    if (request->second == Answer::Number)
        return dialog_.setInt(item, value);
    // A path does not fit into the message, so it comes over the clipboard; an empty one leaves
    // the item as it is.
    const FCString path = FCClipboardLocalText(dialog_.hwnd, kPaletteToolTextFormat).getText();
    const PathBase base = request->second == Answer::GameRelativePath ? PathBase::Game : PathBase::None;
    if (!path.empty())
        dialog_.setText(item, dialog_.project().paths().toRelativePath(base, path));
}

void PaletteToolLink::release() {
    requests_.clear();
    notifyTintboard(dialog_.project().paths());
}
