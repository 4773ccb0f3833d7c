// The values of the settings table. It uses no Windows header, so that the project file can be fuzzed natively.
#include "editor/model/project/setting_table.h"

namespace {

// `std::visit` picks the overload by the kind of member that the field holds, so a new alternative
// in `SettingField::Member` needs an overload here and in `NumberWriter`. A text has no number and
// reads as 0.
struct NumberReader {
    int operator()(FCString ProjectSettings::*) const { return 0; }
    int operator()(int ProjectSettings::*member) const { return settings.*member; }
    // Values above the int range turn negative and come back unchanged through `NumberWriter`:
    // 0xFFFFFFFF reads as -1, and -1 is written as 0xFFFFFFFF.
    int operator()(std::uint32_t ProjectSettings::*member) const { return static_cast<int>(settings.*member); }
    int operator()(ProjectSettings::Flag flag) const { return settings.has(flag); }
    int operator()(ProjectSettings::RuntimeFlag flag) const { return settings.has(flag); }
    int operator()(SettingField::RecordingSwitch) const { return settings.isRecordingEnabled(); }

    const ProjectSettings& settings;
};

// For a switch any value but 0 means on, so writing 5 reads back as 1.
struct NumberWriter {
    void operator()(FCString ProjectSettings::*) const {}
    void operator()(int ProjectSettings::*member) const { settings.*member = value; }
    void operator()(std::uint32_t ProjectSettings::*member) const {
        settings.*member = static_cast<std::uint32_t>(value);
    }
    void operator()(ProjectSettings::Flag flag) const { settings.set(flag, value != 0); }
    void operator()(ProjectSettings::RuntimeFlag flag) const { settings.set(flag, value != 0); }
    void operator()(SettingField::RecordingSwitch) const { settings.setRecordingEnabled(value != 0); }

    ProjectSettings& settings;
    int value;
};

}  // namespace

int SettingField::number(const ProjectSettings& settings) const {
    return std::visit(NumberReader{settings}, member);
}

void SettingField::setNumber(ProjectSettings& settings, int value) const {
    std::visit(NumberWriter{settings, value}, member);
}

FCString SettingField::text(const ProjectSettings& settings) const {
    if (const auto* text = std::get_if<FCString ProjectSettings::*>(&member))
        return settings.**text;
    return FCString().appendInt(number(settings));
}

void SettingField::setText(ProjectSettings& settings, const FCString& value) const {
    if (const auto* text = std::get_if<FCString ProjectSettings::*>(&member))
        settings.** text = value;
}

// With `PreferToolFolder` on, the unedited item uses `label` and `firstOnWording`, the edited one
// `editedLabel` and `wording.on`. The off wording is the same in both states.
FCString SettingField::itemText(const ProjectSettings& settings, bool edited) const {
    // The label becomes an `FCString` first because two plain character pointers cannot be joined
    // with `+`.
    const FCString start = FCString(edited && editedLabel ? editedLabel : label) + " = ";
    if (!wording.on)
        return start + text(settings);
    if (number(settings) == 0)
        return start + wording.off;
    return start + (!edited && firstOnWording ? firstOnWording : wording.on);
}

// Prefers `caption`, then `editedLabel`, then `label`, which is never null by default.
const char* SettingField::editorCaption() const {
    if (caption)
        return caption;
    return editedLabel ? editedLabel : label;
}
