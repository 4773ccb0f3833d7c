// ruzed: marks a rectangle on a picture and hands out its coordinates.
#include "tools/ruzed/main_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char* commandLine, int show) {
    DOVaraz window(instance, commandLine, show);
    return window.create() ? window.run() : 0;
}
