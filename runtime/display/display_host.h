// What the game's windows need from the scenario manager that hosts them.
#pragma once

#include <windows.h>

class FCWinRequest;

/// The calls that wait throw `ExitScenarioException` when the scenario is told to stop meanwhile.
class DisplayHost {
public:
    /// Has the window thread create the window, and returns when it is in the request's result.
    virtual void requestWinCreate(FCWinRequest& request) = 0;
    /// Has the window thread delete the window, and waits for that.
    virtual void requestWinDestroy(const char* name) = 0;
    /// Returns the code of a key or click, or that of the time-out. The time-out is in tenths of a second unless
    /// `inMilliseconds`; -1 waits for ever.
    virtual int waitInput(int timeout, int mode, bool inMilliseconds) = 0;
    /// Passes a popup's WM_ACTIVATEAPP on to the game window, through the window thread.
    virtual void postActivation(bool active, LPARAM otherThread) = 0;

protected:
    ~DisplayHost() = default;
};
