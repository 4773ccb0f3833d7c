// A window that stands for another program in a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/core/system/clipboard.h"
#include "lib/core/ui/window.h"
#include "lib/protocol/position_tool.h"
#include "tests/support/services.h"

/// Stands for another program, and records what it is told.
class ToolWindow : public FCWindow {
public:
    ToolWindow(const char* windowClass, FCString title) : class_(windowClass), title_(std::move(title)) { create(); }

    const char* className() const override { return class_; }
    const char* windowTitle() const override { return title_.c_str(); }
    int showCommand() const override { return SW_HIDE; }
    LRESULT onAppMessage(UINT message, WPARAM, LPARAM) override {
        if (message <= position_tool::kTakeRequest)
            told.push_back(FCClipboardText().getText().c_str());
        lastMessage = message;
        return (message - WM_APP) * 10;
    }
    LRESULT onCopyData(WPARAM, LPARAM data) override {
        told.push_back(static_cast<const char*>(reinterpret_cast<COPYDATASTRUCT*>(data)->lpData));
        return 0;
    }

    std::vector<std::string> told;
    UINT lastMessage = 0;

private:
    const char* class_;
    FCString title_;
};

/// The position tool, which a stand-in window plays once a dialog starts it.
class PositionToolStandIn {
public:
    PositionToolStandIn() {
        launches_.program = [this](const auto&) { return window.emplace("ruzed", "position editor"), 0; };
    }

    /// What the tool was told, once it has handled what was posted to it; nothing while it was not started.
    std::vector<std::string> told() {
        if (!window)
            return {};
        for (MSG message; PeekMessageA(&message, window->handle, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
        return window->told;
    }

    std::optional<ToolWindow> window;

private:
    ManualClock clock_;
    RecordedLaunches launches_;
};
