// What the author stores from within the editor: areas, macros, times, register names and mark positions.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "editor/model/project/definition_folder.h"
#include "lib/core/system/geometry.h"
#include "lib/core/text/text_records.h"

enum class AreaGroup { Preset, User, Latest };

/// "def.area.txt".
class AreaPresets {
public:
    explicit AreaPresets(DefinitionFolder folder) : folder_(folder) {}

    /// Adds the file's areas to those already held.
    void loadAreas();
    /// False when the file was not written; the areas are then those of the file.
    DefinitionWrite saveAreas();

    /// Oldest first.
    const std::vector<FCRect>& of(AreaGroup group) const { return groups_[static_cast<int>(group)]; }
    /// False when the group has the area already. Beyond a `limit` above 0 the oldest goes.
    bool addArea(AreaGroup group, const FCRect& area, int limit = 0);

private:
    /// What the file is written from.
    FCString text() const;

    DefinitionFolder folder_;
    std::array<std::vector<FCRect>, 3> groups_;
};

/// A macro: a name and the staging text that it inserts.
struct UxQuilletResData2 {
    FCString name;
    FCString text;

    bool operator==(const UxQuilletResData2&) const = default;
};

/// "def.macro.dat". When `setMacro` or `removeMacro` answers true, open line editors must list the macros anew.
class MacroTable {
public:
    explicit MacroTable(DefinitionFolder folder) : folder_(folder) {}

    /// Without a path, the project's file. A damaged file is reported, and gives the macros before the damage.
    void loadMacros(const FCString& path = {});
    /// Leaves a file alone that was not read whole, unless the macros have been edited since. False when the file was
    /// not written; the macros are then those of the file.
    DefinitionWrite saveMacros();

    const std::vector<UxQuilletResData2>& all() const { return macros_; }
    std::optional<FCString> macroText(TextView name) const;
    /// Saves; false when the file was not written, as `saveMacros`.
    DefinitionWrite setMacro(const FCString& name, const FCString& text);
    /// Saves, as `setMacro`. An unknown name changes nothing.
    DefinitionWrite removeMacro(TextView name);

private:
    enum class State { Unloaded, Damaged, Complete };

    std::vector<UxQuilletResData2>::iterator findForEdit(TextView name);
    DefinitionWrite saveEdit();
    std::string text() const;

    DefinitionFolder folder_;
    std::vector<UxQuilletResData2> macros_;
    State state_ = State::Unloaded;
};

/// "def.time.txt", in milliseconds.
class TimePresets {
public:
    static constexpr std::size_t kMaxCount = 20;

    explicit TimePresets(DefinitionFolder folder) : folder_(folder) {}

    /// Creates a missing file. Unless forced, does nothing while there are presets.
    void loadTimePresets(bool force = false);
    /// An empty list is not written. False when the file was not written; the presets are then those of the file.
    DefinitionWrite saveTimePresets();

    /// Loads on demand; ascending.
    const std::vector<int>& all();
    /// Does not save. False when the time is a preset already.
    bool addTimePreset(int time);
    /// What a time box offers: the presets, or a standard row when there are none.
    std::vector<int> choices();

private:
    FCString text() const;

    DefinitionFolder folder_;
    std::vector<int> times_;
};

enum class RegisterKind { Ordinary, System, String };
/// In the order in which all kinds are loaded and saved.
inline constexpr RegisterKind kRegisterKinds[] = {RegisterKind::Ordinary, RegisterKind::System, RegisterKind::String};

/// What the register files hold for a register that was given no description.
inline constexpr char kNoRegisterDescription[] = "---- 説明がありません";

/// "def.reg.txt", "def.regSystem.txt" and "def.regStr.txt". A kind without names is loaded when it is looked at.
class RegisterNames {
public:
    explicit RegisterNames(DefinitionFolder folder) : folder_(folder) {}

    /// Without a kind, all three. A missing file leaves its names as they are.
    void loadRegisterNames(std::optional<RegisterKind> kind = {});
    /// Each kind has a file of its own, which is written or not on its own: a caller saving all of them saves each
    /// kind in turn. False when the file was not written; the names of the kind are then those of the file.
    DefinitionWrite saveRegisterNames(RegisterKind kind);

    /// In ascending order of number.
    const std::vector<FCIdString>& of(RegisterKind kind);
    std::optional<FCString> getRegisterName(RegisterKind kind, int number);
    /// Does not save. An empty text stands for a register without a description. Throws UnstorableValue, and
    /// changes nothing, for a text that the file would not give back.
    void setRegisterName(RegisterKind kind, int number, const FCString& text);

private:
    std::vector<FCIdString>& loaded(RegisterKind kind);
    FCString text(RegisterKind kind) const;

    DefinitionFolder folder_;
    std::array<std::vector<FCIdString>, 3> names_;
};

/// The key of an emotion mark on a body: the last 2, 2, 1 and 3 hexadecimal digits of the four numbers.
constexpr std::uint32_t composeHexKey(unsigned first, unsigned second, unsigned third, unsigned fourth) {
    return (first & 0xFF) << 24 | (second & 0xFF) << 16 | (third & 0xF) << 12 | (fourth & 0xFFF);
}

/// "def.manpuPos.txt": the usual place of an emotion mark, by `composeHexKey`.
class ManpuPositions {
public:
    explicit ManpuPositions(DefinitionFolder folder) : folder_(folder) {}

    void loadManpuPositions();
    /// An empty table is not written. False when the file was not written; the positions are then those of the file.
    DefinitionWrite saveManpuPositions();

    std::optional<FCPoint> findManpuPosition(std::uint32_t key) const;
    /// Asks before it replaces a position, and is false when the user declines. Does not save.
    bool setManpuPosition(std::uint32_t key, FCPoint position);

private:
    FCString text() const;

    DefinitionFolder folder_;
    std::map<std::uint32_t, FCPoint> positions_;
};
