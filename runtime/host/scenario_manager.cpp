/*
 * Runs a game on two threads: one owns the game's windows, the other loads an engine and calls a
 * chain of scenario entries. The constructor brings up the window thread before it subclasses the
 * top window, and load has to come before start, which launches the chain. The scenario thread
 * gets windows by posting to the window thread and waiting on requestEvent, and input by arming
 * inputEvent. Setting stopEvent makes waitInput throw. The destructor ends the scenario before the
 * window thread that serves it.
 */
#include "runtime/host/scenario_manager.h"

#include "lib/core/ui/callback_guard.h"
#include "runtime/host/client_requests.h"
#include "runtime/host/exceptions.h"
#include "runtime/host/scenario.h"

namespace {

constexpr const char* kDefaultEngine = "hostcore.dll";
constexpr unsigned kEndedByException = 256;
constexpr DWORD kIdleStep = 50;
constexpr DWORD kQuitRepeatInterval = 500;
constexpr int kMillisecondsPerTenth = 100;

/// The threads that are waited for send messages to the windows of the waiting one. False after the time-out.
bool waitServingSentMessages(const FCThread& thread, DWORD timeout) {
    while (thread.isRunning()) {
        const HANDLE handle = thread.handle();
        MSG message;
        // The peek delivers the sent messages that are pending and marks them as seen, so the wait
        // below wakes for newer ones. Each wake-up starts the time-out afresh.
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        if (MsgWaitForMultipleObjects(1, &handle, FALSE, timeout, QS_SENDMESSAGE) == WAIT_TIMEOUT)
            return false;
    }
    return true;
}

/// Drops whatever else comes first.
bool takeQuitMessage() {
    MSG message;
    return PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && !message.hwnd && message.message == FCZuvov::Quit;
}

/// For the engine's last calls, after which the game has to close whatever happens.
void callEngineGuarded(FCScenario& scenario, const char* name, HWND owner) {
    guardCallback(owner, 0, [&] { return scenario.callEngine(name); });
}

}  // namespace

FCZuvov::FCZuvov(HWND window) : gameWindow(window) {
    GetSystemInfo(&systemInfo);
    // Nothing can be posted to the thread until it has made its queue and set the event again.
    requestEvent.reset();
    if (!windowThread.start([this] { runWindowThread(); }))
        throw NotEnoughMemoryException("FCZuvov - FCZuvov");
    requestEvent.wait();
    subclassTopWindow();
}

FCZuvov::~FCZuvov() {
    // From here on no window message reaches the manager. The scenario then goes before the window
    // thread, since it may be waiting for a window request that only that thread can answer.
    releaseTopWindow();
    stopEvent.set();
    cancelMenus();
    waitForScenario();
    // A menu or a drag on the window thread swallows thread messages.
    do
        windowThread.postMessage(Quit);
    while (!waitServingSentMessages(windowThread, kQuitRepeatInterval));
}

void FCZuvov::load(const char* dll) {
    if (scenarioDll.load(dll))
        return;
    const FCString text = FCString(dll) + "がロードできません";
    messageBox(nullptr, text, "FCString class", kFailureBoxStyle);
    throw CannotLoadException("FCZuvov - load", text);
}

void FCZuvov::start(const char* entry) {
    if (scenarioThread.isRunning())
        return;
    firstEntry = entry;
    scenarioThread.setStackSize(scenarioStackSize);
    if (!scenarioThread.start(scenarioThreadProc, this))
        throw NotEnoughMemoryException("FCZuvov - start");
}

void FCZuvov::requestStop() {
    if (IsIconic(topWindow()))
        ShowWindow(topWindow(), SW_SHOWNORMAL);
    gameWindow.postMessage(kEndEntryMessage);
    // Set before the menus are cancelled: popupMenu stores menuOwner_ first and then checks for
    // the stop, so either the owner is found here or the menu does not open.
    stopEvent.set();
    cancelMenus();
}

// The scenario may be waiting for the answer to one.
void FCZuvov::cancelMenus() const {
    // EndMenu reaches a menu of the calling thread only; one tracked by the window thread is
    // cancelled through its owner window.
    EndMenu();
    if (const HWND owner = menuOwner_)
        PostMessageA(owner, WM_CANCELMODE, 0, 0);
}

void FCZuvov::waitForScenario() const {
    waitServingSentMessages(scenarioThread, INFINITE);
}

HWND FCZuvov::topWindow(bool refresh) {
    if (refresh || !topWindow_) {
        HWND window = gameWindow.handle;
        while (const HWND parent = GetParent(window))
            window = parent;
        topWindow_ = window;
    }
    return topWindow_;
}

unsigned __stdcall FCZuvov::scenarioThreadProc(void* manager) {
    FCZuvov& self = *static_cast<FCZuvov*>(manager);
    const LRESULT result = guardCallback(self.gameWindow.handle, kEndedByException, [&] { return self.runScenario(); });
    self.gameWindow.postMessage(client_request::ScenarioEnded);
    return static_cast<unsigned>(result);
}

unsigned FCZuvov::runScenario() {
    // Declared before the scenario, which keeps a pointer to it and so has to be destroyed first.
    FCDll engine;
    const auto scenario = std::make_unique<FCScenario>(this);
    scenario->engine = &engine;
    scenario->loadEngine(engineName.empty() ? kDefaultEngine : engineName.c_str());

    // The lock keeps the UI thread from still using the scenario when it goes; `ending` has the
    // window thread drop key and mouse input during the last engine calls.
    const auto endChain = [this] {
        const FCAutoLock guard(runningLock_);
        runningScenario = nullptr;
        ending = true;
    };
    unsigned result = 0;
    try {
        scenario->callEngine("INIT_ENTRY", reinterpret_cast<int>(userFolder.empty() ? nullptr : userFolder.c_str()));
        runEntries(*scenario);
        endChain();
    } catch (...) {
        endChain();
        showCurrentException(gameWindow.handle);
        callEngineGuarded(*scenario, "EXCEPTION_ENTRY", gameWindow.handle);
        result = kEndedByException;
    }
    callEngineGuarded(*scenario, "EXIT_ENTRY", gameWindow.handle);
    ending = false;
    detachRegViewer(true);
    return result;
}

void FCZuvov::runEntries(FCScenario& scenario) {
    {
        const FCAutoLock guard(scenario.lock);
        // With the current path as nextDll, entryProc loads nothing until another DLL is named. If
        // nextEntry is left alone, the same entry is called again; an empty one ends the chain.
        scenario.nextDll = scenarioDll.path();
        scenario.nextEntry = firstEntry;
    }
    auto entry = scenarioDll.getProc<ScenarioEntry>(firstEntry.c_str());
    while (entry) {
        entry(&scenario);
        entry = scenario.nextEntry.empty() ? nullptr : entryProc(scenario);
        if (takeQuitMessage())
            break;
    }
}

ScenarioEntry FCZuvov::entryProc(FCScenario& scenario) {
    if (!scenario.nextDll.empty() && scenario.nextDll != scenarioDll.path()) {
        scenario.renewStrings();
        load(scenario.nextDll.c_str());
    }
    return scenarioDll.getProc<ScenarioEntry>(scenario.nextEntry.c_str());
}

void FCZuvov::waitIdle(DWORD milliseconds) const {
    while (busy)
        Sleep(milliseconds);
}

void FCZuvov::requestWinCreate(FCWinRequest& request) {
    while (IsIconic(topWindow(true))) {
        if (stopEvent.wait(kIdleStep) == WAIT_OBJECT_0)
            throw ExitScenarioException();
    }
    runWindowRequest(CreateGameWindow, reinterpret_cast<WPARAM>(&request.result),
                     reinterpret_cast<LPARAM>(&request.parameters));
}

void FCZuvov::requestWinDestroy(const char* name) {
    runWindowRequest(DestroyGameWindow, reinterpret_cast<WPARAM>(name), 0);
}

void FCZuvov::runWindowRequest(ThreadMessage message, WPARAM wParam, LPARAM lParam) {
    const FCAutoLock guard(requestLock_);
    requestEvent.wait();
    // In this order: no drag begins once the event is reset.
    requestEvent.reset();
    // FCZuvov::drag does the reverse: it sets `busy` and then looks at the event. So either the
    // drag sees the request and gives up, or the request waits here for the drag to end.
    waitIdle(kIdleStep);
    // If the post fails, the window thread has nothing to answer, and the wait below would not
    // end.
    if (!windowThread.postMessage(message, wParam, lParam))
        requestEvent.set();
    requestEvent.wait();
}

HANDLE FCZuvov::armInput(int mode) {
    waitIdle(kIdleStep);
    inputEvent.wait();
    inputEvent.reset();
    // The mode goes first, as the window thread may take input as soon as `waiting` is true.
    inputMode = mode;
    waiting = true;
    return inputEvent.handle();
}

int FCZuvov::waitInput(int timeout, int mode, bool inMilliseconds) {
    // The time-out counts in tenths of a second by default: 5 becomes 500 ms. kForever stays -1,
    // which as a DWORD is INFINITE.
    if (timeout != kForever && !inMilliseconds)
        timeout *= kMillisecondsPerTenth;
    const HANDLE events[] = {stopEvent.handle(), armInput(mode)};
    const DWORD result = WaitForMultipleObjects(std::size(events), events, FALSE, static_cast<DWORD>(timeout));
    // Input that the window thread took just as the time ran out still counts.
    const bool answered = !waiting.exchange(false);
    // If `waiting` was already false, resolveInput has claimed the input but may not have stored
    // it yet, so its signal is awaited. Otherwise the event is set here, or the next armInput
    // would block on it.
    if (answered)
        inputEvent.wait();
    else
        inputEvent.set();
    if (result == WAIT_OBJECT_0)
        throw ExitScenarioException();
    return answered || result == WAIT_OBJECT_0 + 1 ? inputCode : static_cast<int>(result);
}

void FCZuvov::postActivation(bool active, LPARAM otherThread) {
    windowThread.postMessage(ForwardActivation, active, otherThread);
}
