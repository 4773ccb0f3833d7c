// dbgview: shows the debug output of the programs that run.
#include "standins/dbgview/viewer_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char* commandLine, int show) {
    ViewerWindow window(instance, commandLine, show);
    return window.create() ? window.run() : 0;
}
