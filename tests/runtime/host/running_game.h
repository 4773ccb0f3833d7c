// A game folder with the real runtime in it, started as a process of its own.
#pragma once

#include <gtest/gtest.h>

#include "lib/core/files/file.h"
#include "lib/core/files/ini_file.h"
#include "tests/support/eventually.h"
#include "tests/support/locations.h"
#include "tests/support/temp_folder.h"

class RunningGame : public testing::Test {
protected:
    RunningGame() {
        folder.write("game\\Stagora.ini",
                     "[setting]\r\nCLASS=Probe\r\nTITLE=Probe\r\nUSER_FOLDER=save\r\n"
                     "[release]\r\nscenario=sc00.dll\r\nentry=start\r\n");
        folder.makeFolder("game\\save");
        ini.open(folder.path("game\\Stagora.ini"));
        for (const std::string name : {"Stagora.exe", "hostcore.dll", "sc00.dll"})
            install(productPath("data\\Stagora\\" + name), name);
    }
    ~RunningGame() override {
        if (process && TerminateProcess(process.get(), 1))
            WaitForSingleObject(process.get(), INFINITE);
    }

    void install(const std::string& source, const std::string& name) const {
        folder.write("game\\" + name, readWholeFile(source));
    }

    void start(const std::string& arguments = {}) {
        std::string commandLine = "Stagora.exe " + arguments;
        STARTUPINFOA startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        ASSERT_TRUE(CreateProcessA(folder.path("game\\Stagora.exe"), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, folder.path("game"), &startup, &started));
        CloseHandle(started.hThread);
        process.reset(started.hProcess);
    }

    bool endsWell() const { return exitCode() == 0; }
    DWORD exitCode() const {
        DWORD code = STILL_ACTIVE;
        eventually([&] { return GetExitCodeProcess(process.get(), &code) && code != STILL_ACTIVE; });
        return code;
    }

    static HWND frame() { return FindWindowA("Probe.wndclass", nullptr); }
    /// A window within the client window.
    static HWND child(const char* windowClass) {
        const HWND client = frame() ? FindWindowExA(frame(), nullptr, "FCDesertClient", nullptr) : nullptr;
        return client ? FindWindowExA(client, nullptr, windowClass, nullptr) : nullptr;
    }

    TempFolder folder;
    FCIniFile ini;
    UniqueKernelHandle process;
};
