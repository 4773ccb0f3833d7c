// Programs of the product started by a benchmark from a scratch installation, and watched through their windows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/core/system/handle.h"
#include "lib/core/text/string.h"

/// Finds, among the top-level windows of a process, the window whose drawing ends its start; null while there is none.
using ShownWindow = std::function<HWND(HWND topLevel)>;

/// Finds a window with one of these titles that takes input.
ShownWindow titled(std::vector<std::string> titles);
/// Finds a window of this class that takes input.
ShownWindow ofClass(const char* windowClass);

/// One program, started in its own folder until the window that `shown` finds is visible and wholly drawn.
class StartedProgram {
public:
    StartedProgram(FCString program, ShownWindow shown) : program_(std::move(program)), shown_(std::move(shown)) {}
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    ~StartedProgram() { end(); }

    void run();
    /// Waits until `shown` finds a window of the running program, visible and wholly drawn, and gives that window.
    HWND await(const std::string& what, const ShownWindow& shown) const;
    /// Waits for the window with this title, once it takes input, and gives the item's command to it as a click does.
    void press(const char* title, int item) const;
    /// Gives the command to its window of that class once it takes input, as a click on a menu item does.
    void command(const char* windowClass, int id) const;
    /// The most memory that the running program has had in its working set.
    double peakMegabytes() const;
    void end();

    /// Times `run` under this name, with `end` after each start, outside the timing.
    void measure(const std::string& name);

private:
    FCString program_;
    ShownWindow shown_;
    UniqueKernelHandle process_;
    DWORD processId_ = 0;
};

/// A scratch folder with a copy of the product, whose editor is started there, and a game of its stand-in engine.
class Installation {
public:
    Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation() { removeRoot(); }

    FCString editorFolder() const { return root_ + "editor\\"; }
    /// These look for their windows.
    StartedProgram editor() const;
    StartedProgram game() const;
    /// A program of the benchmarks that shows one empty window.
    static StartedProgram plainWindow();

private:
    FCString gameFolder() const { return root_ + "game\\"; }
    void removeRoot() const;

    FCString root_;
};
