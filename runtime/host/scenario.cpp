/*
 * Sets up, saves and clears the state that a running game shares with the engine. `initialize`
 * sizes the banks, loads the system registers from the user's folder and then makes the scenario
 * known to its manager. Engine exports are called by name. The destructor puts the user's private
 * font back if the game asked for one, then stops the players and removes windows and named
 * objects.
 */
#include "runtime/host/scenario.h"

#include "lib/core/files/safe_file.h"
#include "lib/core/system/registry.h"
#include "runtime/host/scenario_manager.h"

namespace {

constexpr unsigned kMidiStopTime = 2000;

/// The user's font of private characters. The system does not use it while this lives.
class EudcSetting {
public:
    EudcSetting() {
        gdi_.load("gdi32.dll");
        enable(FALSE);
        key_.create(HKEY_CURRENT_USER, "EUDC\\932");
    }
    ~EudcSetting() { enable(TRUE); }

    FCString font() const { return key_.getString(kValue); }
    void setFont(const FCString& path) { key_.setString(kValue, path); }

private:
    static constexpr const char* kValue = "SystemDefaultEUDCFont";

    // No header declares this export.
    void enable(BOOL on) const {
        // The export is looked up at run time; where it is missing, the call is skipped.
        if (const auto enableEudc = gdi_.getProc<BOOL(WINAPI*)(BOOL)>("EnableEUDC"))
            enableEudc(on);
    }

    FCDll gdi_;
    FCRegistry key_;
};

// Building the string from a view copies the characters, so the old buffer is no longer needed.
void renew(FCString& text) {
    text = FCString(text.view());
}

}  // namespace

FCScenario::~FCScenario() {
    if (useEudcFont)
        setEudcFont(nullptr);
    clearObjects();
}

void FCScenario::initialize(const char* gameClass, int intCount, int strCount, int sysCount, bool withEudcFont,
                            const char* folder) {
    const FCAutoLock guard(lock);
    useEudcFont = withEudcFont;
    userFolder = folder;
    className.set(gameClass);
    intRegs.create(intCount);
    strRegs.create(strCount);
    sysRegs.create(sysCount);
    engineValues = {};
    // Saved only once: at a later call the registry may already name the game's font, which would
    // then pass for the user's.
    if (useEudcFont && savedEudcFont.empty())
        savedEudcFont = EudcSetting().font();
    // The file is read after the banks are sized, because `restore` takes over the stored count:
    // with a `sysCount` of 50 and a valid file of 40 values, the bank ends with 40. Without a file
    // it keeps its 50 empty registers.
    if (const FCString path = systemDataPath(); isFile(path)) {
        FCFile file(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ);
        sysRegs.restore(file);
    }
    // Comes last, so that other threads find the scenario only when its banks are ready.
    if (manager)
        manager->runningScenario = this;
}

void FCScenario::initializeFor(FCZuvov* owner, const char* gameClass, int intCount, int strCount, int sysCount,
                               bool withEudcFont, const char* folder) {
    // `initialize` registers the scenario with `manager`, so the owner has to be set first.
    manager = owner;
    initialize(gameClass, intCount, strCount, sysCount, withEudcFont, folder);
}

void FCScenario::loadEngine(const char* dll) {
    if (engine)
        engine->load(dll);
}

int FCScenario::callEngine(const char* name, int a, int b, int c, int d) {
    const EngineEntry entry = manager && engine ? engine->getProc<EngineEntry>(name) : nullptr;
    return entry ? entry(this, a, b, c, d) : 0;
}

void FCScenario::renewStrings() {
    const FCAutoLock guard(lock);
    for (FCString* name : {&engineNames[0], &engineNames[1], &nextEntry, &nextDll})
        renew(*name);
    for (FCString& text : strRegs.values)
        renew(text);
}

void FCScenario::setEudcFont(const char* path) {
    EudcSetting setting;
    if (!path) {
        // When the two are equal, the saved one is what a run that crashed left behind.
        setting.setFont(gameEudcFont == savedEudcFont ? FCString() : savedEudcFont);
    } else if (isFile(path)) {
        gameEudcFont = FCPathName(path).path();
        setting.setFont(gameEudcFont);
    }
}

FCString FCScenario::systemDataPath() const {
    return FCPathName(userFolder + className.text() + ".system.dat").path();
}

void FCScenario::saveSysRegs() const {
    const FCAutoLock guard(lock);
    // The registers go to a SafeFile and count as saved only with `commit`.
    SafeFile file(systemDataPath());
    sysRegs.store(file);
    file.commit();
}

// With a bad index, `item` reports it and the value lands in register 0, to which the returned
// reference then refers.
int& FCScenario::setSysReg(int index, int value, bool save) {
    int& target = sysRegs.item(index);
    target = value;
    if (save)
        saveSysRegs();
    return target;
}

void FCScenario::winDestroy(const char* name) {
    if (manager && name)
        manager->requestWinDestroy(name);
}

void FCScenario::clearObjects() {
    const FCAutoLock guard(lock);
    sound.stopAll();
    midi.stop(FCMidi::AtOnce, kMidiStopTime);
    cd.stop();
    for (FCSignature* object : namedObjects) {
        if (object->type() == NamedAnimationArea::kKind)
            static_cast<NamedAnimationArea*>(object)->stop();
    }
    // Popups go first, then game screens, then text windows. The search starts anew after each
    // removal, and the name is copied because the string inside the window dies with it.
    for (const int kind : {PopupKind, LayerViewportKind, TextViewportKind}) {
        while (const FCVWin* window = manager ? manager->findWindowByKind(kind) : nullptr)
            winDestroy(FCString(window->name).c_str());
    }
    namedObjects.clear();
    nextDll.clear();
    nextEntry.clear();
}
