// glyphdress: replaces the icon of a program.
#include "tools/glyphdress/command_line.h"
#include "tools/glyphdress/icon_dialog.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    if (const std::optional<int> exitCode = runCommandLine(UxCmdLine::split(commandLine, " ")))
        return *exitCode;
    IconDialog().doModal(nullptr);
    return 0;
}
