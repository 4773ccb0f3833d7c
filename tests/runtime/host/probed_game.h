// A game whose engine and scenario DLLs write what happens to them into a log.
#pragma once

#include "tests/runtime/host/running_game.h"

class ProbedGame : public RunningGame {
protected:
    ProbedGame() {
        // The real engine is kept under another name, because the probe takes over hostcore.dll,
        // which the base class has already installed.
        install(productPath("data\\Stagora\\hostcore.dll"), "standin.dll");
        install(testProgramPath("probe_engine.dll"), "hostcore.dll");
        install(testProgramPath("probe_scenario.dll"), "first.dll");
        install(testProgramPath("probe_scenario.dll"), "second.dll");
        install(sourcePath("tests/lib/media/movie/fixtures/colours.avi"), "movie.avi");
        ini.writeString("scenario", "first.dll", "release");
    }

    void startAt(const char* entry) {
        // The log has to exist before it is read, since log() opens only an existing file.
        folder.write("game\\probe.log", "");
        ini.writeString("entry", entry, "release");
        start();
    }

    std::string log() const {
        // Sharing for writing lets the game go on appending while the test reads.
        FCFile file(folder.path("game\\probe.log"), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        return std::string(asText(file.readBytes()));
    }
    bool isReady() const { return log().ends_with("ready "); }
};
