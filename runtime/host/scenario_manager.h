// The scenario manager: it runs the game's entries on one thread and keeps the game's windows on another.
#pragma once

#include <atomic>
#include <optional>
#include <span>

#include "lib/core/containers/object_list.h"
#include "lib/core/system/dll.h"
#include "lib/core/system/event.h"
#include "lib/core/system/lock.h"
#include "lib/core/system/thread.h"
#include "runtime/display/display_host.h"
#include "runtime/display/windows/win_request.h"

class FCLayerViewport;
class FCScenario;
class UxSystemSE;

/// An export of a scenario DLL.
using ScenarioEntry = void (*)(FCScenario* scenario);

/// What the application window and the engine tell each other.
struct DisplayRecord {
    static constexpr unsigned kStartsMaximized = 0x1;
    static constexpr unsigned kResizable = 0x2;

    int layoutMode = 0;
    HWND appWindow = nullptr;
    /// The engine sets these three, and clears them before they go.
    HWND layoutWindow = nullptr;
    FCLayerViewport* gameScreen = nullptr;
    UxSystemSE* systemSounds = nullptr;
    int resizeMode = 0;
    unsigned flags = 0;
    int viewWidth = 0;
    int viewHeight = 0;
    FCRect area;
    /// From the editor.
    FCString layoutText;
    FCString sceneName;
    int sceneLine = 0;
};

/// Made and destroyed on the UI thread, whose top-level window it subclasses meanwhile. The engine is built against the
/// order of its members.
class FCZuvov final : public DisplayHost {
public:
    /// Posted to the window thread. The scenario thread knows Quit only, and looks for it between two entries.
    enum ThreadMessage : UINT {
        Quit = 1124,
        CreateGameWindow = 1125,   ///< wParam: the place for the result; lParam: `FCWinRequest::Parameters`
        DestroyGameWindow = 1126,  ///< wParam: its name
        DestroyAllWindows = 1127,
        ChangeCursor = 1128,  ///< wParam: an `FCCursor`
        ForwardActivation = 1129,
        ActivatePopups = 1130,
        ShowPopupMenu = 1131,  ///< wParam: a PopupMenuRequest
        AcceptInput = 1134,
        Input = 1135,  ///< wParam: the code; lParam: its parameter
        RestoreFocus = 1136,
    };

    /// Input codes beside those of the keys and of VK_LBUTTON and VK_RBUTTON.
    static constexpr int kWheelTowards = 0xFFF1;
    static constexpr int kWheelAway = 0xFFF2;
    /// Input modes. A click wait ends with VK_RETURN, VK_ESCAPE or a turn of the wheel only.
    static constexpr int kAnyInput = 0;
    static constexpr int kClickWait = 1;
    static constexpr int kForever = -1;

    /// The requester resets `menuEvent`, posts this and waits for the event.
    struct PopupMenuRequest {
        static constexpr FCPoint kAtMouse{-1, -1};

        FCZuvov* manager = nullptr;
        int* result = nullptr;  ///< 0: nothing was chosen
        WORD menuId = 0;
        HWND parent = nullptr;
        FCPoint position = kAtMouse;
    };

    /// While one lives, the application window puts a WM_CLOSE off. For the UI thread's modal loops.
    class CloseHold {
    public:
        [[nodiscard]] explicit CloseHold(FCZuvov& manager) : manager_(manager) { ++manager.closeHolds_; }
        CloseHold(const CloseHold&) = delete;
        CloseHold& operator=(const CloseHold&) = delete;
        ~CloseHold();

    private:
        FCZuvov& manager_;
    };

    explicit FCZuvov(HWND window);
    FCZuvov(const FCZuvov&) = delete;
    FCZuvov& operator=(const FCZuvov&) = delete;
    virtual ~FCZuvov();

    // The scenario

    /// A failure is shown, and thrown as `CannotLoadException`.
    void load(const char* dll);
    /// Does nothing while a scenario runs. Its end is posted to the game window.
    void start(const char* entry);
    /// Ends an entry window or a menu, and makes the scenario's next wait throw.
    void requestStop();
    bool isStopping() const { return stopEvent.wait(0) == WAIT_OBJECT_0; }
    /// Serves sent messages meanwhile.
    void waitForScenario() const;
    HWND topWindow(bool refresh = false);

    // For the scenario side

    void requestWinCreate(FCWinRequest& request) override;
    void requestWinDestroy(const char* name) override;
    /// A time-out gives WAIT_TIMEOUT.
    int waitInput(int timeout, int mode, bool inMilliseconds) override;
    void postActivation(bool active, LPARAM otherThread) override;
    /// Returns the event that the next input sets.
    HANDLE armInput(int mode);
    /// Sleeps in steps of that length while a window is being dragged.
    void waitIdle(DWORD milliseconds) const;
    FCVWin* findWindow(TextView name) const;
    FCVWin* findWindowByKind(int kind) const;

    FCVWin gameWindow;
    FCEvent requestEvent{true, true};  ///< set while no window request is in progress
    FCEvent inputEvent{true, true};    ///< set while no input wait is armed
    FCEvent menuEvent{true, true};
    FCEvent stopEvent{true, false};
    std::atomic<bool> waiting = false;
    std::atomic<int> inputMode = kAnyInput;
    int inputCode = 0;
    LPARAM inputParameter = 0;
    FCVWin* focusWindow = nullptr;  ///< if the engine sets it, it keeps the keyboard focus
    FCThread windowThread;
    std::atomic<bool> ending = false;  ///< the game's windows get no input
    FCCriticalSection lock;            ///< guards `windows`
    FCString engineName;               ///< empty: hostcore.dll
    FCString firstEntry;
    FCDll scenarioDll;
    FCThread scenarioThread;
    FCXList<FCVWin> windows;
    unsigned scenarioStackSize = 0;
    SYSTEM_INFO systemInfo{};
    std::atomic<bool> applicationActive = false;
    std::atomic<bool> busy = false;
    FCString userFolder;
    DisplayRecord display;
    FCString closeQuestion = "ゲームを強制終了します。よろしいですか？";  ///< empty: the game closes unasked
    std::atomic<FCScenario*> runningScenario = nullptr;
    std::atomic<HWND> regViewer = nullptr;

private:
    /// A left button that is down on a window which can be dragged.
    struct Press {
        HWND target;
        FCPoint point;
    };

    // scenario_manager.cpp
    static unsigned __stdcall scenarioThreadProc(void* manager);
    unsigned runScenario();
    void cancelMenus() const;
    void runEntries(FCScenario& scenario);
    ScenarioEntry entryProc(FCScenario& scenario);
    void runWindowRequest(ThreadMessage message, WPARAM wParam, LPARAM lParam);

    // top_window.cpp
    static LRESULT CALLBACK managerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void subclassTopWindow();
    void releaseTopWindow();
    std::optional<LRESULT> onTopWindowMessage(UINT message, WPARAM& wParam, LPARAM lParam);
    void onActivateApp(bool active, DWORD otherThread);
    bool confirmClose();
    bool putCloseOff();

    // window_thread.cpp
    void runWindowThread();
    void onThreadMessage(const MSG& message);
    bool filterWindowMessage(const MSG& message);
    void postInput(int code, LPARAM parameter) const;
    void postClick(int button, LPARAM point) const;
    void resolveInput(int code, LPARAM parameter);
    bool beginPress(const MSG& message);
    void endPress();
    void drag();
    HWND findDragTarget(HWND clicked) const;
    void activatePopups(bool active) const;
    void popupMenu(const PopupMenuRequest& request);

    // game_windows.cpp
    FCVWin* findWindowIf(const std::function<bool(const FCVWin&)>& matches) const;
    FCVWin* winCreate(const FCWinRequest::Parameters& wanted);
    void winDestroy(TextView name);
    void winDestroyAll();
    void removeWindow(FCVWin* window);

    // register_viewer.cpp
    std::optional<LRESULT> onViewerMessage(UINT message, WPARAM wParam, LPARAM lParam);
    template <class Use>
    void withRunningScenario(Use use);
    void sendToViewer(DWORD kind, std::span<const std::byte> data);
    void sendRegs(bool system);
    void sendStrReg(int index);
    void sendScenarioName();
    void setIntReg(int index, int value);
    void setSysReg(int index, int value);
    void setStrReg(const COPYDATASTRUCT& data);
    void detachRegViewer(bool notify);

    std::atomic<HWND> topWindow_ = nullptr;
    std::atomic<HWND> menuOwner_ = nullptr;  // while the window thread shows a popup menu
    WNDPROC savedProcedure_ = nullptr;
    int closeHolds_ = 0;
    bool closePending_ = false;
    FCCriticalSection requestLock_;  // one requester at a time
    FCCriticalSection runningLock_;  // keeps `runningScenario` alive for the UI thread
    std::optional<Press> press_;
};
