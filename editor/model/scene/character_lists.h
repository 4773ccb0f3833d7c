// The text files from which the scene of character definitions is made and corrected.
#pragma once

#include "editor/model/scene/scene_document.h"

class Project;

inline constexpr char kCharacterSceneName[] = "defChara";

/// From pairs of lines: "character-body-?,dx,dy", then the body's definition.
void addCharacterLines(SceneDocument& document, const Project& project, int row, TextView text);
/// From lines of id, an unused field, name, body count and voice, between blanks.
LineList characterCreationLines(TextView text);

struct CorrectedScene {
    FCString text;
    FCString log;
};

/// `corrections` has lines of character, body, block, group, x and y between tabs; kNotGiven leaves a value alone.
CorrectedScene applyCharaCorrections(const Project& project, TextView stagingText, TextView corrections);
/// Corrects the staging file of the character definitions, after a backup. Returns the path of the log.
FCString correctCharacterScene(Project& project, TextView corrections);
