// Substitutes for the replaceable services. Each is in force while it lives.
#pragma once

#include <deque>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "lib/core/system/lock.h"
#include "lib/core/system/progress.h"
#include "lib/core/system/services.h"
#include "lib/core/ui/file_dialog.h"

/// Records boxes and answers them from a script. When the script has run out, it declines: Cancel, No or OK.
class ScriptedBoxes : public BoxService {
public:
    struct Box {
        std::string text;
        std::string title;
        UINT style;
    };

    ScriptedBoxes(std::initializer_list<int> script = {}) : answers(script) {}

    int show(const BoxRequest& box) override;
    int showDialog(const BoxRequest& box, const std::function<int()>&) override { return show(box); }

    std::vector<std::string> texts() const;
    /// Empty when no box was shown.
    std::string lastText() const { return shown.empty() ? "" : shown.back().text; }

    std::deque<int> answers;
    std::vector<Box> shown;
    /// Runs while a box is up, for instance to mend what it complains of before a Retry.
    std::function<void()> whileShown;

private:
    FCCriticalSection lock_;
    ServiceOverride<BoxService> override_{*this};
};

/// Answers the file choosers with one path, and keeps the folder and title that the last one opened with.
class ChosenFile : public FileDialogService {
public:
    explicit ChosenFile(std::string path = {}) : path(std::move(path)) {}

    bool choose(OPENFILENAMEA& ofn, bool saving) override;

    std::string path;
    std::string folder;
    std::string title;

private:
    ServiceOverride<FileDialogService> override_{*this};
};

/// Lets boxes and question dialogs really appear, for tests of those windows themselves.
class RealBoxes : public BoxService {
    ServiceOverride<BoxService> override_{*this};
};

/// Records what would have been started.
class RecordedLaunches : public LaunchService {
public:
    struct Launch {
        std::string file;
        std::string parameters;
        std::string folder;
        std::string verb;
        int show;
        bool waited;
        std::string output;  ///< what the program prints, where it is run to be read
    };

    LaunchResult start(const LaunchRequest& request) override;
    std::optional<DWORD> run(const LaunchRequest& request) override;

    std::vector<Launch> launches;
    /// The shell's codes for the next launches; after them every launch succeeds.
    std::deque<int> results;
    /// Plays the program of a launch that succeeded, and gives its exit code; it may set what the program prints.
    std::function<DWORD(Launch&)> program;

private:
    LaunchResult record(const LaunchRequest& request, bool waited);

    DWORD exitCode_ = 0;
    ServiceOverride<LaunchService> override_{*this};
};

/// A clock that moves only when told to, or when somebody sleeps.
class ManualClock : public ClockService {
public:
    DWORD ticks() override { return now; }
    SYSTEMTIME localTime() override { return date; }
    void sleep(DWORD milliseconds) override {
        sleeps.push_back(milliseconds);
        now += milliseconds;
    }

    DWORD now = 0;
    SYSTEMTIME date{2011, 3, 4, 3, 14, 5, 9, 42};  ///< Thursday 3 March 2011, 14:05:09.042
    std::vector<DWORD> sleeps;

private:
    ServiceOverride<ClockService> override_{*this};
};

/// Keys held, a cursor and waits that pass without blocking, unless `blocking` is set: a wait that finds none of its
/// objects signalled sleeps its time on the current clock, which a ManualClock records.
class ScriptedInput : public InputService {
public:
    bool isKeyDown(int virtualKey) override { return held.contains(virtualKey); }
    bool cursorPos(POINT& point) override {
        point = cursor;
        return true;
    }
    bool setCursorPos(POINT point) override {
        cursor = point;
        warps.push_back(point);
        return true;
    }
    void clickLeft() override { ++clicks; }
    HWND windowFromPoint(POINT) override { return nullptr; }
    DWORD waitAny(const HANDLE* handles, DWORD count, DWORD milliseconds) override;

    std::set<int> held;
    POINT cursor{};
    std::vector<POINT> warps;
    int clicks = 0;
    std::vector<DWORD> waits;
    std::atomic<int> waitCount = 0;  ///< for other threads
    bool blocking = false;           ///< waits really wait, for input that another thread gives

private:
    ServiceOverride<InputService> override_{*this};
};

/// Records what a job reports, and can cancel it.
class RecordedProgress : public Progress {
public:
    void begin(const ProgressStage& stage) override {
        titles.push_back(stage.title);
        total = stage.steps;
        isOpen = true;
    }
    void setText(const char* text) override { texts.push_back(text); }
    bool step() override { return ++steps != cancelAtStep; }
    void end() override { isOpen = false; }

    int cancelAtStep = 0;  ///< counted from 1; 0: never
    std::vector<std::string> titles;
    std::vector<std::string> texts;
    int total = 0;
    int steps = 0;
    bool isOpen = false;
};
