// Dialog items that list or name the project's characters, and the windows that pick them.
#pragma once

#include <span>

#include "editor/model/project/characters.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/command_dialog.h"

/// The combo box in which a dialog names its character.
inline constexpr int kCharacterCombo = 1072;

enum class CharacterLabel { ViewName, ObjectName, Id };

/// These two add to what the combo box holds.
void fillCharacterCombo(EditorDialog& dialog, int combo, CharacterLabel label = CharacterLabel::ViewName);
void fillComboFromIds(EditorDialog& dialog, int combo, std::span<const int> ids,
                      CharacterLabel label = CharacterLabel::ViewName);
/// False when there is no such character.
bool selectCharacterInCombo(EditorDialog& dialog, int combo, int id);
/// The character that kCharacterCombo names. Without one, the message item says so.
std::optional<UxQuilletCharacterData> getSelectedCharacter(EditorDialog& dialog, int messageItem = kHintItem);

/// A combo box of characters, and the check box beside it that narrows it to the characters of the scene.
struct CharacterChoice {
    int combo = kCharacterCombo;
    int sceneOnly = 1079;
    unsigned inScene = kEnteredCharacters | kSpeakingCharacters | kOnlyWithBodies;
    unsigned all = kDefinedCharacters | kOnlyWithBodies;
};
/// A click on the check box offers the other set, and keeps the name that was chosen if it is still offered.
Layout characterChoice(CommandDialogBase& dialog, const CharacterChoice& choice,
                       TextView caption = "登場キャラのみ列挙");
/// Offers what the check box says, keeping the chosen name.
void offerCharacters(CommandDialogBase& dialog, const CharacterChoice& choice);
/// Offers the scene's characters and checks the box, unless the scene has none or not the one to select (-1: none):
/// then it offers all.
void fillCharacterComboSelecting(CommandDialogBase& dialog, const CharacterChoice& choice, int id);

/// True when a character was chosen.
bool pickCharacterToItems(EditorDialog& dialog, int idItem, int viewNameItem = kNoItem, int objectNameItem = kNoItem);
/// Edits a list of ids, or of view names, with check boxes. An empty item stands for everybody.
bool pickCharactersToItem(EditorDialog& dialog, int item, char separator = ',', bool asIds = true);

/// The id of the character of that name, who is first registered if the author agrees; else -1. Throws
/// UnstorableValue for an unknown name that the definitions could not hold.
int registerCharacterIfUnknown(EditorHost& host, HWND owner, const FCString& viewName);
