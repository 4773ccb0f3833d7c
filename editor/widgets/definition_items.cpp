/*
 * Fills combo boxes from the definition tables of the dialog's project, and adds time presets to
 * them. The mode and time functions append to a combo, while those for sounds, message areas and
 * frames hand it a whole new list through `fillCb`. Tables are read at each call, so a combo
 * filled earlier does not follow a later change.
 */
#include "editor/widgets/definition_items.h"

#include "editor/model/project/definitions.h"
#include "editor/model/project/questions.h"
#include "editor/widgets/boxes.h"

void fillComboFromResData3(FCDialogBase& dialog, int combo, const std::vector<UxQuilletResData3>& rows,
                           ModeLabel label) {
    for (const UxQuilletResData3& mode : rows) {
        if (label == ModeLabel::Number)
            dialog.addCbString(combo, FCString().appendInt(mode.number));
        else
            dialog.addCbString(combo, label == ModeLabel::Name ? mode.name : mode.text);
    }
}

void fillEnterModeCombo(EditorDialog& dialog, int combo, ModeLabel label) {
    fillComboFromResData3(dialog, combo, dialog.project().definitions().enterModes.all(), label);
}

void fillLeaveModeCombo(EditorDialog& dialog, int combo, ModeLabel label) {
    fillComboFromResData3(dialog, combo, dialog.project().definitions().leaveModes.all(), label);
}

// The index comes from `addCbString` and not from a counter, so it also holds when the combo had
// entries before. If no mode matches, 0 selects the first entry.
int fillMaskModeCombo(EditorDialog& dialog, int combo, int selectedId) {
    int selected = 0;
    for (const UxQuilletResData3& mode : dialog.project().definitions().maskModes.all()) {
        const int index = dialog.addCbString(combo, maskModeLabel(mode));
        if (mode.number == selectedId)
            selected = index;
    }
    return selected;
}

void fillTimeCombo(EditorDialog& dialog, int combo) {
    for (const int time : dialog.project().definitions().times.choices())
        dialog.addCbString(combo, FCString().appendInt(time));
}

// A library without sounds leaves the combo as it was.
void fillSoundCombo(EditorDialog& dialog, int combo, SoundLibrary library) {
    std::vector<FCString> entries;
    for (const auto& [id, sound] : dialog.project().definitions().sounds.soundDefs(library))
        entries.push_back(soundLabel(library, sound));
    if (!entries.empty())
        dialog.fillCb(combo, entries);
}

// The list is never empty: without areas it offers the single entry "0".
void fillMessageAreaCombo(EditorDialog& dialog, int combo) {
    std::vector<FCString> entries;
    for (const MessageAreaEntry& area : dialog.project().definitions().messageAreas.all())
        entries.push_back(area.idText);
    if (entries.empty())
        entries.emplace_back("0");
    dialog.fillCb(combo, entries);
}

// The standard entry is there even when the area is negative or unknown. An area with frames 1 and
// 2 gives "0.標準", "1", "2" and true; one without frames gives the first alone and false.
bool fillMessageFrameCombo(EditorDialog& dialog, int combo, int areaId) {
    dialog.fillCb(combo, {"0.標準"});
    const MessageAreaEntry* area = areaId >= 0 ? dialog.project().definitions().messageAreas.find(areaId) : nullptr;
    if (!area)
        return false;
    for (const MessageAreaFrame& frame : area->frames)
        dialog.addCbString(combo, FCString().appendInt(frame.number));
    return !area->frames.empty();
}

// The number is returned whether or not the file took the preset, so the caller can go on with it;
// a failed save only brings up the notice.
int addTimePresetFromItem(EditorDialog& dialog, int item) {
    const int time = dialog.textInt(item);
    dialog.project().definitions().times.addTimePreset(time);
    saveTimePresetsOf(dialog);
    return time;
}

void saveTimePresetsOf(EditorDialog& dialog) {
    if (const DefinitionWrite written = dialog.project().definitions().times.saveTimePresets(); !written)
        infoBox(dialog.hwnd, keptFileNotice(written, "時間はプリセットに加えられていません"), kWarningTitle);
}
