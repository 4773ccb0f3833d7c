// The commands that set up and produce the game's debug output.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct DebugMessage {
    static constexpr CommandType kType = CMD_DEBUGMESSAGE;

    FCString text;

    static DebugMessage read(const UxQuilletEditData& line) { return {line.text}; }
    void write(UxQuilletEditData& line) const { line.set(kType, -1, text, {}, 0, 0); }
};

/// The registers whose values the debug output shows.
struct DebugRegisters {
    static constexpr CommandType kType = CMD_DEBUGREGVIEW;
    static constexpr int kCount = 8;

    struct Entry {
        int kind = -1;  ///< a RegisterKind
        int number = 0;

        bool isUsed() const { return kind >= 0; }
        /// "R12"; empty for an entry that names no register.
        FCString name() const;
        static void fields(auto& io, auto& self) { io(self.kind, self.number); }
    };

    std::array<Entry, kCount> entries;

    static DebugRegisters fromText(TextView stored);
    static DebugRegisters read(const UxQuilletEditData& line) { return fromText(line.text); }
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);

    /// "R12,S3".
    FCString names() const;
    /// The sixteen numbers for a list of names, passing over what names no register. A text that begins with a digit
    /// is taken for them as it stands.
    static FCString storedForm(const FCString& typed);
    /// Whether every name of the list is a register's, and no more than a set holds; or the text begins with a digit.
    static bool namesOnlyRegisters(const FCString& typed);
};

/// Where debug output goes, and what it tells.
struct DebugSetup {
    static constexpr CommandType kType = CMD_DEFDEBUG;
    static constexpr int kVersion = 2;
    static constexpr int kDebugLayer = 86;
    static constexpr StoredArea kUsualArea{0, 0, 800, 64};

    /// The standard output and the layer each have a set of these.
    enum Content : unsigned {
        kEnabled = 0x1,
        kCommands = 0x2,
        kMemory = 0x4,
        kResources = 0x8,
        kAsynchronous = 0x10,
        kLayers = 0x20,
        kCharacters = 0x40,
        kRegisters = 0x80,
        kCamera = 0x100,  ///< the layer only
        kSceneName = 0x200,
    };

    unsigned standardOutput = 0;
    unsigned layerOutput = kEnabled | kMemory | kAsynchronous | kLayers;
    int layer = kDebugLayer;
    StoredArea area = kUsualArea;
    FCString registers;  ///< the text of a CMD_DEBUGREGVIEW line; empty: none

    static DebugSetup read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);

private:
    FCString summary() const;
};
