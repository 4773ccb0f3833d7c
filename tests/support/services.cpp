#include "tests/support/services.h"

namespace {

int decliningAnswer(UINT style) {
    switch (style & MB_TYPEMASK) {
        case MB_OK: return IDOK;
        case MB_YESNO: return IDNO;
        case MB_ABORTRETRYIGNORE: return IDABORT;
        default: return IDCANCEL;
    }
}

int takeNext(std::deque<int>& script, int otherwise) {
    if (script.empty())
        return otherwise;
    const int next = script.front();
    script.pop_front();
    return next;
}

const char* orEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

int ScriptedBoxes::show(const BoxRequest& box) {
    const FCAutoLock lock(lock_);
    shown.push_back({orEmpty(box.text), orEmpty(box.title), box.style});
    if (whileShown)
        whileShown();
    return takeNext(answers, decliningAnswer(box.style));
}

std::vector<std::string> ScriptedBoxes::texts() const {
    std::vector<std::string> all;
    for (const Box& box : shown)
        all.push_back(box.text);
    return all;
}

LaunchResult RecordedLaunches::start(const LaunchRequest& request) {
    return record(request, false);
}

std::optional<DWORD> RecordedLaunches::run(const LaunchRequest& request) {
    if (!record(request, true))
        return std::nullopt;
    if (request.output)
        *request.output = launches.back().output;
    return exitCode_;
}

LaunchResult RecordedLaunches::record(const LaunchRequest& request, bool waited) {
    launches.push_back({orEmpty(request.file),
                        orEmpty(request.parameters),
                        orEmpty(request.folder),
                        orEmpty(request.verb),
                        request.show,
                        waited,
                        {}});
    const LaunchResult result{takeNext(results, LaunchResult::kLastErrorCode + 1)};
    exitCode_ = result && program ? program(launches.back()) : 0;
    return result;
}

DWORD ScriptedInput::waitAny(const HANDLE* handles, DWORD count, DWORD milliseconds) {
    waits.push_back(milliseconds);
    ++waitCount;
    if (blocking)
        return WaitForMultipleObjects(count, handles, FALSE, milliseconds);
    const DWORD result = WaitForMultipleObjects(count, handles, FALSE, 0);
    if (result == WAIT_TIMEOUT)
        ClockService::current().sleep(milliseconds);
    return result;
}

bool ChosenFile::choose(OPENFILENAMEA& ofn, bool) {
    folder = ofn.lpstrInitialDir ? ofn.lpstrInitialDir : "";
    title = ofn.lpstrTitle ? ofn.lpstrTitle : "";
    lstrcpynA(ofn.lpstrFile, path.c_str(), static_cast<int>(ofn.nMaxFile));
    return true;
}
