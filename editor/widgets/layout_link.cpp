/*
 * Finds, starts and talks to the layout editor, which runs as a separate program. Commands travel
 * as window messages through sendLayoutCommand, and layout texts lie on the clipboard:
 * sendLayoutText puts one there before its command, and requestLayoutText reads one after its
 * command. Both leave the editor alone when it is not running, whereas other commands may start
 * it. The remaining functions convert a picture's area to and from the layout text and choose
 * which tool to address.
 */
#include "editor/widgets/layout_link.h"

#include "editor/widgets/tool_links.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/system/services.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/dialog_base.h"

namespace {

constexpr DWORD kPollInterval = 300;
constexpr DWORD kStartLimit = 8000;
/// The window is there before the engine behind it can show a layout.
constexpr DWORD kEngineStartTime = 1000;
// sendLayoutCommand's result when there is no window. requestLayoutText relies on it, so the
// editor must not answer GiveLayout with this value.
constexpr int kUnreachable = -1;

// A title of `Scene "A"` ends up as `/C "Scene A"`. Without a title, or with one made of quotes
// alone, the switch is left out.
FCString layoutEditorArguments(HWND editor) {
    char title[MAX_PATH * 2] = "";
    GetWindowTextA(editor, title, sizeof title);
    FCString arguments = concatenate(" /E 1 /P ", static_cast<int>(runtime_link::QuilletEditor));
    // A quote in the title would end the argument, and what follows it would be read as switches.
    FCString quoted = title;
    quoted.replace("\"", "");
    return quoted.empty() ? arguments : arguments + " /C \"" + quoted + "\"";
}

HWND launchLayoutEditor(EditorHost& host) {
    const Project& project = host.project();
    const ProjectSettings& settings = project.settings();
    // Put on the clipboard before the launch, so that the data is there when the new program looks
    // for it.
    FCClipboardLocalText(host.mainWindow(), runtime_link::kStartDataFormat)
        .setText(joinFields("\t", runtime_link::kStartDataFields, settings.thumbnailTool, settings.thumbnailToolArgs));

    const FCString folder = project.paths().getProjectPath(ProjectFolder::Game);
    const FCString program = folder + runtime_link::kRuntimeFile;
    const FCString arguments = layoutEditorArguments(host.mainWindow());
    if (!startForTheAuthor({program.c_str(), arguments.c_str(), folder.c_str()}))
        return nullptr;
    HWND window = nullptr;
    // Sleeps before each look. `waited` runs from 0 to 7800, which makes at most 27 rounds and
    // 8100 of sleep; after that the result is null although the program was started.
    for (DWORD waited = 0; !window && waited < kStartLimit; waited += kPollInterval) {
        ClockService::current().sleep(kPollInterval);
        window = findLayoutEditor(project);
    }
    return window;
}

}  // namespace

HWND findLayoutEditor(const Project& project) {
    const FCString& game = project.settings().projectName;
    // The event is opened only to see whether it exists, and the handle is closed on return. An
    // editor whose event is there but whose window is not yet still gives null, which keeps the
    // launch loop waiting.
    const UniqueKernelHandle running(OpenEventA(SYNCHRONIZE, FALSE, runtime_link::instanceName(game, true).c_str()));
    return running ? FindWindowA(runtime_link::windowClass(game, true).c_str(), runtime_link::kLayoutEditorTitle)
                   : nullptr;
}

HWND startLayoutEditor(EditorHost& host, bool activate) {
    HWND window = findLayoutEditor(host.project());
    if (!window)
        window = launchLayoutEditor(host);
    if (window && activate) {
        // Windows lets a background program come to the front only with permission, so this must
        // precede the message that asks the editor to do so.
        AllowSetForegroundWindow(ASFW_ANY);
        noteKeysGivenToAnotherProgram();
        PostMessageA(window, runtime_link::kCommand, runtime_link::ComeToFront, 0);
    }
    return window;
}

HWND reachLayoutEditor(EditorHost& host) {
    // Asked before the start, because afterwards a new editor looks the same as one that was
    // already open. Only a new one needs the extra wait.
    const bool wasRunning = findLayoutEditor(host.project()) != nullptr;
    const HWND window = startLayoutEditor(host, true);
    if (window && !wasRunning)
        ClockService::current().sleep(kEngineStartTime);
    return window;
}

int sendLayoutCommand(EditorHost& host, runtime_link::Command command, unsigned flags) {
    // Without kOnlyIfRunning the editor is started if need be and brought to the front, which can
    // block for the whole start time.
    const HWND window = flags & kOnlyIfRunning ? findLayoutEditor(host.project()) : reachLayoutEditor(host);
    if (!window)
        return kUnreachable;
    // Sending waits until the editor has handled the command and gives its answer; posting returns
    // 0 at once, which says nothing about the outcome.
    if (!(flags & kPostLayoutCommand))
        return static_cast<int>(SendMessageA(window, runtime_link::kCommand, command, 0));
    PostMessageA(window, runtime_link::kCommand, command, 0);
    return 0;
}

bool sendLayoutText(EditorHost& host, TextView text) {
    // Checked first, so that the clipboard is not overwritten when nobody is there to take the
    // text.
    if (!findLayoutEditor(host.project()))
        return false;
    FCClipboardLocalText(host.mainWindow(), runtime_link::kLayoutTextFormat).setText(text, false);
    sendLayoutCommand(host, runtime_link::TakeLayout, kOnlyIfRunning);
    return true;
}

std::optional<FCString> requestLayoutText(EditorHost& host) {
    // The command is sent, not posted, so the editor has handled it before the clipboard is
    // examined. If the format is not there by then, the result is empty.
    if (sendLayoutCommand(host, runtime_link::GiveLayout, kOnlyIfRunning) == kUnreachable)
        return std::nullopt;
    FCClipboardLocalText clipboard(host.mainWindow(), runtime_link::kLayoutTextFormat);
    return IsClipboardFormatAvailable(clipboard.format()) ? std::optional(clipboard.getText()) : std::nullopt;
}

// CG 12 with an area of 300 by 200 at 10,20 becomes `0,0;12,10,20,300,200;0;0`.
FCString formatLayoutRect(int cgId, const StoredArea& area) {
    return joinFields(";", "0,0", joinFields(",", cgId, area.x, area.y, area.width, area.height), 0, 0);
}

std::optional<StoredArea> parseLayoutRect(const FCString& text) {
    // The second field holds the picture. Its first number, the CG id, is passed over, so the area
    // starts at index 1.
    const Fields picture(Fields(text, ";")[1]);
    const StoredArea area{picture.toInt(1), picture.toInt(2), picture.toInt(3), picture.toInt(4)};
    return area.width != 0 && area.height != 0 ? std::optional(area) : std::nullopt;
}

LayoutTarget findLayoutTarget(const Project& project, bool preferRuzed) {
    const bool hasRuzed = findRuzed() != nullptr;
    // Ruzed comes first only when it is both running and preferred. Otherwise a running layout
    // editor wins, and Ruzed is the fallback even when it was not preferred.
    if (!(hasRuzed && preferRuzed) && findLayoutEditor(project))
        return LayoutTarget::LayoutEditor;
    return hasRuzed ? LayoutTarget::Ruzed : LayoutTarget::None;
}
