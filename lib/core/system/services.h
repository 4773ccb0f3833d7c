// The replaceable ways to the world outside: boxes and questions, other programs, and the clock.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <optional>

#include "lib/core/text/string.h"

/// Base of a service. `S` itself is the real thing; a substitute derives from it and is put in its place, for all
/// threads of the module, by a `ServiceOverride<S>`.
template <class S>
class Service {
public:
    virtual ~Service() = default;

    static S& current() {
        if (S* substitute = substitute_.load())
            return *substitute;
        // Never destroyed, so that destructors of other statics can still use it.
        static union Immortal {
            Immortal() : service() {}
            ~Immortal() {}
            S service;
        } real;
        return real.service;
    }

private:
    template <class>
    friend class ServiceOverride;

    static inline std::atomic<S*> substitute_ = nullptr;
};

/// Puts a substitute in the place of service `S` while it lives. Overrides nest.
template <class S>
class ServiceOverride {
public:
    explicit ServiceOverride(S& substitute) : previous_(Service<S>::substitute_.exchange(&substitute)) {}
    ServiceOverride(const ServiceOverride&) = delete;
    ServiceOverride& operator=(const ServiceOverride&) = delete;
    ~ServiceOverride() { Service<S>::substitute_ = previous_; }

private:
    S* previous_;
};

/// The style of the library's failure boxes, which have no owner.
constexpr UINT kFailureBoxStyle = MB_TASKMODAL | MB_SETFOREGROUND;

struct BoxRequest {
    HWND owner = nullptr;
    const char* text = "";
    const char* title = "";
    UINT style = MB_OK;  ///< `MB_` flags; for a dialog of our own, those that describe its buttons
};

class BoxService : public Service<BoxService> {
public:
    /// Shows a message box and returns the id of the button pressed.
    virtual int show(const BoxRequest& box);
    /// A notice or question with a dialog of its own: `runDialog` shows it and returns the answer.
    virtual int showDialog(const BoxRequest& box, const std::function<int()>& runDialog);
};

/// Every message box goes through here.
int messageBox(HWND owner, TextView text, TextView title, UINT style = MB_OK);

struct LaunchRequest {
    const char* file = "";  ///< a program, document, folder or address
    const char* parameters = nullptr;
    const char* folder = nullptr;
    const char* verb = "open";  ///< null: the default verb
    HWND owner = nullptr;
    int show = SW_SHOWNORMAL;
    /// Set: the program is started by itself, not through the shell, and what it writes to its standard output and
    /// error comes here. For `LaunchService::run` only.
    FCString* output = nullptr;
};

struct LaunchResult {
    static constexpr int kLastErrorCode = 32;

    int code = 0;  ///< as `ShellExecute` gives it

    explicit operator bool() const { return code > kLastErrorCode; }
};

class LaunchService : public Service<LaunchService> {
public:
    /// Hands the request to the shell and returns at once.
    virtual LaunchResult start(const LaunchRequest& request);
    /// Starts a program and waits for its exit code; nothing when it could not be started.
    virtual std::optional<DWORD> run(const LaunchRequest& request);
};

/// Why the shell could not start something, from the code of a failed `LaunchResult`.
const char* launchFailureCause(int code);

/// `extension` has its dot. The program that the shell opens such files with, if it has one.
std::optional<FCString> findAssociatedProgram(const char* extension);

/// A text opens in a text viewer when the shell has no program of its own for it; anything else does not. A page is a
/// text that is only read, such as a help page: where it is missing, the viewer would offer to make it.
enum class OpenAs { Itself, Text, Page };

/// Opens a file, folder or address for the user in the program that the shell has for it. A text for which the shell
/// has none opens in the program for ".txt" files, else in the system's own text viewer; a page that is not there
/// opens in nothing. When nothing could be started, a box names the target and says why. True when something was
/// started.
bool openForUser(TextView target, OpenAs kind = OpenAs::Itself, HWND owner = nullptr);

class ClockService : public Service<ClockService> {
public:
    /// Milliseconds of the multimedia clock; wraps after 49 days.
    virtual DWORD ticks();
    virtual SYSTEMTIME localTime();
    virtual void sleep(DWORD milliseconds);
};

/// The keyboard, the mouse and the waits of a loop that reads them, which tests script.
class InputService : public Service<InputService> {
public:
    /// Whether the key is down now. Reading also forgets a press that came and went since the last read.
    virtual bool isKeyDown(int virtualKey);
    /// On the desktop.
    virtual bool cursorPos(POINT& point);
    virtual bool setCursorPos(POINT point);
    /// A press and release of the left button where the cursor is.
    virtual void clickLeft();
    virtual HWND windowFromPoint(POINT point);
    /// As WaitForMultipleObjects for any one of them.
    virtual DWORD waitAny(const HANDLE* handles, DWORD count, DWORD milliseconds);
};
