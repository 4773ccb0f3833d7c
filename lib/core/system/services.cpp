/*
 * Implements the real services behind message boxes, program starts, the clock and input, mostly
 * as thin calls to Windows. Callers reach them through current(), so a substitute can take over,
 * and the free functions here do the same. Starting a program has two routes: the shell, or a
 * direct start whose output is collected through a pipe. openForUser() joins the parts: it tries
 * the shell, then a text viewer, and reports a failure in a box.
 */
#include "lib/core/system/services.h"

#include <mmsystem.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <string>

#include "lib/core/system/command_line.h"
#include "lib/core/system/handle.h"
#include "lib/core/ui/dialog_base.h"

namespace {

// Pairs the failure codes of ShellExecute, which are 32 or less, with the cause shown to the user.
constexpr struct {
    int code;
    const char* text;
} kLaunchFailures[] = {
    {0, "ＯＳのメモリまたはリソースが足りません"},
    {ERROR_FILE_NOT_FOUND, "ファイルが見つかりません"},
    {ERROR_PATH_NOT_FOUND, "パスが見つかりません"},
    {SE_ERR_ACCESSDENIED, "指定ファイルへのアクセスが拒否されました"},
    {SE_ERR_OOM, "メモリが足りません"},
    {ERROR_BAD_FORMAT, "実行ファイルが壊れているか、win32用の実行ファイルではありません"},
    {SE_ERR_SHARE, "共有違反が発生しました"},
    {SE_ERR_ASSOCINCOMPLETE, "指定ファイルへの関連づけが不完全か、または無効です"},
    {SE_ERR_DDETIMEOUT, "DDE通信でタイムアウトが発生しました"},
    {SE_ERR_DDEFAIL, "DDE通信に失敗しました"},
    {SE_ERR_DDEBUSY, "他のDDEプロセスが通信中だったので、DDE通信が完了できませんでした"},
    {SE_ERR_NOASSOC, "関連づけられていません"},
    {SE_ERR_DLLNOTFOUND, "必要なＤＬＬが見つかりませんでした"},
};

/// In the Windows folder of every Windows, on the system's search path.
constexpr char kSystemTextViewer[] = "notepad.exe";
constexpr char kOpenFailureTitle[] = "ファイルを開けません";

// A folder does not count as a file, nor does a path whose attributes cannot be read.
bool isExistingFile(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FCString textViewer() {
    if (const std::optional<FCString> associated = findAssociatedProgram(".txt"))
        return *associated;
    return findProgram(kSystemTextViewer);
}

// The size of one read, not a limit on the output: 10000 bytes simply take three or more turns of
// the loop.
constexpr DWORD kOutputPiece = 4096;

// Waits without a time limit. The handle stays the caller's to close.
std::optional<DWORD> waitForExit(HANDLE process) {
    WaitForSingleObject(process, INFINITE);
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process, &exitCode))
        return std::nullopt;
    return exitCode;
}

/// Runs a program whose output goes through a pipe, read as it comes so that the program never waits on a full one.
std::optional<DWORD> runWithOutput(const LaunchRequest& request, FCString& output) {
    // TRUE makes both ends of the pipe inheritable, which the started program needs for its
    // writing end.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE reading = nullptr, writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0))
        return std::nullopt;
    const UniqueKernelHandle ours(reading);
    UniqueKernelHandle theirs(writing);
    // Takes inheritance back from the reading end, so that the started program gets no copy of it.
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Without these flags, CreateProcessA would ignore the three standard handles and wShowWindow.
    startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(request.show);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    // Output and errors share one pipe, so they arrive in a single text in the order they were
    // written.
    startup.hStdOutput = startup.hStdError = writing;
    // CreateProcessA is given no separate program name and takes it from the start of this line,
    // so the file is quoted to keep a path with spaces in one piece.
    std::string commandLine(quoteArgument(request.file).view());
    if (request.parameters && *request.parameters)
        commandLine += std::string(" ") + request.parameters;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, request.folder, &startup,
                        &started))
        return std::nullopt;
    // Both handles belong to us and are closed on return; closing them does not end the program.
    const UniqueKernelHandle process(started.hProcess), thread(started.hThread);
    theirs.reset();  // so that the pipe ends with the program

    output.clear();
    char piece[kOutputPiece];
    // ReadFile fails once the last writing end is closed and the pipe is empty, which is the
    // normal way out of this loop.
    for (DWORD read = 0; ReadFile(reading, piece, sizeof piece, &read, nullptr) && read > 0;)
        output.append(std::string_view(piece, read));
    return waitForExit(process.get());
}

}  // namespace

int BoxService::show(const BoxRequest& box) {
    const HeldWindows held(true, box.owner);
    return MessageBoxA(box.owner, box.text, box.title, box.style);
}

// The request goes unused here, but a substitute can answer from it without running the dialog.
int BoxService::showDialog(const BoxRequest&, const std::function<int()>& runDialog) {
    return runDialog();
}

int messageBox(HWND owner, TextView text, TextView title, UINT style) {
    // The temporary strings live until the end of this full expression, so their pointers stay
    // valid while the box is open.
    return BoxService::current().show({owner, std::string(text).c_str(), std::string(title).c_str(), style});
}

LaunchResult LaunchService::start(const LaunchRequest& request) {
    const HINSTANCE result =
        ShellExecuteA(request.owner, request.verb, request.file, request.parameters, request.folder, request.show);
    // The returned handle is really a number. It goes through INT_PTR because a pointer can be
    // wider than an int.
    return {static_cast<int>(reinterpret_cast<INT_PTR>(result))};
}

std::optional<DWORD> LaunchService::run(const LaunchRequest& request) {
    if (request.output)
        return runWithOutput(request, *request.output);
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // The first flag makes the shell hand back the process to wait for; the second keeps it from
    // showing an error box of its own.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.hwnd = request.owner;
    info.lpVerb = request.verb;
    info.lpFile = request.file;
    info.lpParameters = request.parameters;
    info.lpDirectory = request.folder;
    info.nShow = request.show;
    // The shell can succeed without a new process, for instance when a running program takes the
    // document. There is no exit code then, so the result is nothing.
    if (!ShellExecuteExA(&info) || !info.hProcess)
        return std::nullopt;

    const UniqueKernelHandle process(info.hProcess);
    return waitForExit(process.get());
}

const char* launchFailureCause(int code) {
    for (const auto& failure : kLaunchFailures) {
        if (failure.code == code)
            return failure.text;
    }
    return "原因不明のエラーです";
}

std::optional<FCString> findAssociatedProgram(const char* extension) {
    char program[MAX_PATH * 2];
    // Counts characters, with room for the zero. ASSOCF_NOTRUNCATE makes a longer path fail
    // instead of coming back cut short.
    DWORD size = sizeof program;
    if (AssocQueryStringA(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, extension, "open", program, &size) != S_OK)
        return std::nullopt;
    return FCString(program);
}

bool openForUser(TextView target, OpenAs kind, HWND owner) {
    const FCString file(target);
    const auto notOpened = [&](int code) {
        // Without an owner, the box gets the style that makes it task-modal and brings it to the
        // front.
        messageBox(owner, FCString("次のファイルを開けませんでした。\n") + file + "\n\n" + launchFailureCause(code),
                   kOpenFailureTitle, MB_OK | MB_ICONWARNING | (owner ? 0 : kFailureBoxStyle));
        return false;
    };
    // A text viewer would offer to make the page that is not there.
    if (kind == OpenAs::Page && !isExistingFile(file.c_str()))
        return notOpened(ERROR_FILE_NOT_FOUND);
    LaunchService& shell = LaunchService::current();
    const LaunchResult result = shell.start({.file = file.c_str(), .owner = owner});
    if (result)
        return true;
    if (kind != OpenAs::Itself) {
        // Named variables, because the request below holds only pointers into these strings.
        const FCString viewer = textViewer();
        const FCString argument = quoteArgument(file);
        if (!viewer.empty() && shell.start({.file = viewer.c_str(), .parameters = argument.c_str(), .owner = owner}))
            return true;
    }
    // The shell's own cause says the most: the viewer is only a second try.
    return notOpened(result.code);
}

DWORD ClockService::ticks() {
    return timeGetTime();
}

SYSTEMTIME ClockService::localTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

void ClockService::sleep(DWORD milliseconds) {
    Sleep(milliseconds);
}

bool InputService::isKeyDown(int virtualKey) {
    // The top bit of the 16-bit result is set while the key is down, which makes the number
    // negative.
    return GetAsyncKeyState(virtualKey) < 0;
}

bool InputService::cursorPos(POINT& point) {
    return GetCursorPos(&point);
}

bool InputService::setCursorPos(POINT point) {
    return SetCursorPos(point.x, point.y);
}

void InputService::clickLeft() {
    // Without a move flag the zero coordinates have no effect, so the cursor stays where it is.
    // The release must follow, or the button would remain pressed.
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

HWND InputService::windowFromPoint(POINT point) {
    return WindowFromPoint(point);
}

DWORD InputService::waitAny(const HANDLE* handles, DWORD count, DWORD milliseconds) {
    // FALSE returns as soon as one handle is signalled, and the result then tells its index from
    // WAIT_OBJECT_0.
    return WaitForMultipleObjects(count, handles, FALSE, milliseconds);
}
