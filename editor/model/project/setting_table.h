// The one description of the settings: their place in the project file, their ini keys, and how they are edited.
#pragma once

#include <span>
#include <variant>

#include "editor/model/project/project.h"

/// The branches of the settings tree, in order.
enum class SettingGroup { Project, Editor, Runtime, Resources, Hidden };

const char* settingGroupLabel(SettingGroup group);

enum class SettingEditor { None, Text, Folder, File, Number, Choice, CheckBox, ViewSize };

struct SettingField {
    /// The switch whose bit has two possible places.
    struct RecordingSwitch {
        bool operator==(const RecordingSwitch&) const = default;
    };
    using Member = std::variant<FCString ProjectSettings::*, int ProjectSettings::*, std::uint32_t ProjectSettings::*,
                                ProjectSettings::Flag, ProjectSettings::RuntimeFlag, RecordingSwitch>;

    struct Storage {
        int position = 0;  ///< in the project file, from 1; 0 for a switch, which is a bit of another field
        int since = 0;     ///< the first file version that has the field
    };

    struct IniEntry {
        enum class WhenUnset { Write, Keep, Remove };

        const char* key = nullptr;
        const char* section = "setting";
        WhenUnset whenUnset = WhenUnset::Write;  ///< for an empty text or a switch that is off
    };

    /// The words for a switch that is on, and for one that is off.
    struct Wording {
        const char* on = nullptr;
        const char* off = nullptr;
    };

    Member member;
    Storage stored = {};
    IniEntry ini = {};
    SettingGroup group = SettingGroup::Hidden;
    SettingEditor editor = SettingEditor::None;
    const char* label = "";
    const char* editedLabel = nullptr;     ///< replaces `label` once the item was edited
    const char* caption = nullptr;         ///< see editorCaption
    Wording wording = {};                  ///< also the two buttons of a Choice
    const char* firstOnWording = nullptr;  ///< stands for `wording.on` until the item is edited
    const char* detail = nullptr;          ///< the filter of a File, the text of a CheckBox
    const char* help = "";

    bool is(const Member& other) const { return member == other; }
    bool isText() const { return std::holds_alternative<FCString ProjectSettings::*>(member); }

    /// A number's value, or a switch as 1 or 0.
    int number(const ProjectSettings& settings) const;
    /// A text's value, or `number` in decimal.
    FCString text(const ProjectSettings& settings) const;
    /// These two take any value; each leaves a field of the other sort alone.
    void setNumber(ProjectSettings& settings, int value) const;
    void setText(ProjectSettings& settings, const FCString& value) const;

    /// As the settings tree shows it: the label, " = " and the value.
    FCString itemText(const ProjectSettings& settings, bool edited) const;
    /// The name under which the field's editor opens.
    const char* editorCaption() const;

    /// Each stores an edit and marks the project modified. A number that is too small is raised, with a notice.
    void storeNumber(Project& project, int value) const;
    /// Why the text cannot be stored: an empty project folder, a thumbnail tool that does not exist, or a text that
    /// the runtime's ini file would not give back as it stands. Nothing when it can.
    std::optional<FCString> textRefusal(const FCString& value) const;
    /// False, storing nothing, with a notice, for a text that `textRefusal` refuses.
    bool storeText(Project& project, const FCString& value) const;
};

/// In the order of the settings tree; the hidden ones come last.
std::span<const SettingField> settingFields();
