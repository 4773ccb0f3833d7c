// What a project says about its game and about how the editor behaves for it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "lib/core/text/string.h"

/// A game is built in up to seven release modes. A set of them is kept in bits 24-30 of a word.
constexpr int kReleaseCount = 7;
constexpr std::uint32_t kAllReleases = 0x7F000000;

constexpr bool isRelease(int release) {
    return release >= 0 && release < kReleaseCount;
}

constexpr std::uint32_t releaseBit(int release) {
    return isRelease(release) ? 0x01000000u << release : 0;
}

/// The initialisers are a new project's values. How each is stored and edited is told in setting_table.h.
struct ProjectSettings {
    /// Bits of `flags`.
    enum Flag : std::uint32_t {
        ShowQuestionText = 1u << 0,
        PreferToolFolder = 1u << 1,
        ForbidMessageIdReset = 1u << 2,
        ForbidCommandHelp = 1u << 3,
        UseCommandPalette = 1u << 4,
        PreferScenarioText = 1u << 5,
        TreeOnRight = 1u << 6,
        SingleExpand = 1u << 7,
        Voice = 1u << 8,
        FloatingPalette = 1u << 9,
        WideVoice = 1u << 10,
        RestoreFullscreen = 1u << 11,
        OldRecording = 1u << 12,  ///< counts only without RecordingMoved
        ShowUpdateAreas = 1u << 13,
        NovelStyle = 1u << 14,
        RecordingMoved = 1u << 15,
    };

    /// Bits of `runtimeFlags`, beside the release modes in focus.
    enum RuntimeFlag : std::uint32_t { Recording = 1u << 0, ProtectFlags = 1u << 2 };

    /// Which scenario-data files a half of the project identifier scrambles.
    enum class Key { Scenario, System };

    static constexpr std::uint32_t kDefaultSystemKey = 0x51C3A7E9;
    /// The runtime keeps the local system registers below this number for itself.
    static constexpr int kReservedLocalRegisters = 10;

    FCString projectName;    ///< the game's class name, which also names its save data
    FCString projectFolder;  ///< absolute, with its backslash; empty until the author has named it
    FCString caption;
    FCString eudcFile = "quillet.tte";
    FCString projectGuid;
    FCString thumbnailTool;      ///< empty: pictures are picked with a file dialog
    FCString thumbnailToolArgs;  ///< "%f" stands for the folder to show
    int viewWidth = 800;
    int viewHeight = 600;
    int scaleNumerator = 2;
    int scaleDenominator = 3;
    int historyDepth = 4;
    int minCharacters = 20;
    int backupCount = 8;
    int backupSerial = 0;
    int regCount = 2048;
    int strRegCount = 256;
    int sysRegCount = 4096;
    int userSaves = 100;
    int autoSaves = 10;
    int quickSaves = 10;
    int localSysRegCount = 100;
    int messageHistory = 256;
    int messageCount = 48000;
    int cgCount = 1500;
    int musicCount = 100;
    int sceneCount = 400;
    std::uint32_t flags = ForbidCommandHelp | UseCommandPalette | TreeOnRight | SingleExpand;
    int treeWidth = 240;
    std::uint32_t runtimeFlags = 0;
    int fitMargin = 0;
    FCString imageExtension = ".zup";
    /// These two make up the project identifier.
    std::uint32_t scenarioKey = 0;
    std::uint32_t systemKey = kDefaultSystemKey;
    std::array<FCString, kReleaseCount> releaseNames = {"製品版",     "体験版",     "リリース２", "リリース３",
                                                        "リリース４", "リリース５", "リリース６"};

    bool operator==(const ProjectSettings&) const = default;

    bool has(Flag flag) const { return (flags & flag) != 0; }
    bool has(RuntimeFlag flag) const { return (runtimeFlags & flag) != 0; }
    void set(Flag flag, bool on) { flags = on ? flags | flag : flags & ~flag; }
    void set(RuntimeFlag flag, bool on) { runtimeFlags = on ? runtimeFlags | flag : runtimeFlags & ~flag; }

    bool isRecordingEnabled() const;
    void setRecordingEnabled(bool enabled);

    /// How an edit control's selection is counted: 0 automatic, 1 and 2 as reported, 3 converted to bytes.
    int selectionMode() const;
    void setSelectionMode(int mode);

    /// The one release mode in focus; nothing when the focus is on all of them.
    std::optional<int> releaseFocus() const;
    /// Any number that is no release mode means all of them. True when that changed anything.
    bool setReleaseFocus(int release);
    /// An empty name becomes "リリース" and the mode's number.
    void setReleaseName(int release, const FCString& name);

    /// Nothing when ordinary scenes are left unscrambled.
    std::optional<std::uint32_t> projectValue(Key key) const;
    /// The project's proportion of the distance from `position` to `end`, by default the bottom of the screen.
    int scaleDistance(int position, int end = 0) const;
};
