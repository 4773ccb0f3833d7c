// An image-viewer plug-in for files of "DOT" and a blue, a green and a red byte, which hold one pixel.
#include <windows.h>

#include <cstring>
#include <fstream>

#define PLUG_IN_EXPORT extern "C" __declspec(dllexport) int WINAPI

PLUG_IN_EXPORT GetPluginInfo(int, char* buffer, int size) {
    lstrcpynA(buffer, INTERFACE_VERSION, size);
    return lstrlenA(buffer);
}

PLUG_IN_EXPORT IsSupported(const char*, const char* sample) {
    return std::memcmp(sample, "DOT", 3) == 0 && sample[2047] == 0;
}

PLUG_IN_EXPORT GetPicture(const char* name, LONG, unsigned, HLOCAL* info, HLOCAL* bits, FARPROC, LONG) {
    char file[6];
    if (!std::ifstream(name, std::ios::binary).read(file, sizeof file))
        return 1;
    // Both are handed over still locked, as some plug-ins do.
    *info = LocalAlloc(LHND, sizeof(BITMAPINFO));
    *static_cast<BITMAPINFOHEADER*>(LocalLock(*info)) = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 24};
    *bits = LocalAlloc(LHND, 4);
    std::memcpy(LocalLock(*bits), file + 3, 3);
    return 0;
}
