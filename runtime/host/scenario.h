// The object that the runtime, the engine and the game's entry functions share. See docs/engine.md.
#pragma once

#include "lib/core/containers/object_list.h"
#include "lib/core/system/dll.h"
#include "lib/core/system/random.h"
#include "lib/media/image/signature.h"
#include "lib/media/sound/wave_device.h"
#include "runtime/display/players/cd_player.h"
#include "runtime/display/players/midi_player.h"
#include "runtime/host/registers.h"

class FCScenario;
class FCZuvov;

/// An export of the engine.
using EngineEntry = int (*)(FCScenario* scenario, int a, int b, int c, int d);

/// A named object of this kind is stopped before the windows go.
class NamedAnimationArea : public FCSignature {
public:
    static constexpr int kKind = 49;

    using FCSignature::FCSignature;
    int type() const override { return kKind; }
    virtual void stop() = 0;
};

/// Lives on the scenario thread. Other modules are built against the order of its members and virtual operations.
class FCScenario {
public:
    explicit FCScenario(FCZuvov* owner) : manager(owner) {}
    FCScenario(const FCScenario&) = delete;
    FCScenario& operator=(const FCScenario&) = delete;
    virtual ~FCScenario();

    /// For the engine to call: sizes the banks, reads the system registers and makes this the running scenario.
    virtual void initialize(const char* gameClass, int intCount, int strCount, int sysCount, bool withEudcFont,
                            const char* folder);
    virtual void initializeFor(FCZuvov* owner, const char* gameClass, int intCount, int strCount, int sysCount,
                               bool withEudcFont, const char* folder);

    /// Neither reports a missing library or export; the call then gives 0.
    void loadEngine(const char* dll);
    int callEngine(const char* name, int a = 0, int b = 0, int c = 0, int d = 0);
    /// Gives the names and string registers buffers of their own, before the DLL that made them goes.
    void renewStrings();
    /// Makes a file the user's font of private characters; null puts the user's own back.
    void setEudcFont(const char* path);

    FCString systemDataPath() const;
    void saveSysRegs() const;
    int& setSysReg(int index, int value, bool save);

    void winDestroy(const char* name);
    /// Silences the players, destroys the windows and named objects, and ends the chain of entries.
    void clearObjects();

    FCZuvov* manager;
    FCSignature className{""};
    FCReg intRegs;
    FCStrReg strRegs;
    FCWaveDevice sound;
    FCMidi midi;
    FCCd cd;
    FCString savedEudcFont;
    FCString gameEudcFont;
    FCRandom random;
    /// Guards the named objects. The register viewer takes it on the UI thread: hold it round a use of a string
    /// register or of `nextEntry`, but never while sending a message to that thread.
    FCCriticalSection lock;
    FCXList<FCSignature> namedObjects;
    FCReg sysRegs;
    char workText[256] = {};
    std::array<int, 2> engineValues{};
    FCXList<FCDll> dlls;
    bool useEudcFont = false;
    std::array<FCString, 2> engineNames;
    FCString nextEntry;  ///< empty: the game ends when the running entry returns
    FCString nextDll;
    FCDll* engine = nullptr;
    FCString userFolder;
};
