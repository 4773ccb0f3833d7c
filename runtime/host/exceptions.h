// The exceptions that end a scenario.
#pragma once

#include "lib/core/system/diagnostic.h"
#include "lib/core/system/services.h"

/// Thrown by every wait of the scenario side once the game is to stop. Scenario code must let it pass.
class ExitScenarioException : public Diagnostic {
public:
    ExitScenarioException() : Diagnostic("ExitZuvovScenario", "シナリオが強制終了されました") {}

    using Diagnostic::show;
    /// Shows nothing.
    int show(HWND) const override {
        ClockService::current().sleep(kPause);
        return 0;
    }

private:
    static constexpr DWORD kPause = 200;
};

class CannotLoadException : public Diagnostic {
public:
    using Diagnostic::Diagnostic;
};
