// Turning a writer's plain text, or pasted command lines, into the lines of a scene. See docs/formats/scenario_text.md.
#pragma once

#include "editor/model/scene/scene_document.h"

class Project;

enum class Indentation {
    Keep,          ///< command lines keep their own
    FollowBraces,  ///< from level 0, as the braces of script lines say
};

/// No text is refused: a line that fits no form becomes a CMD_DIRECT line.
LineList convertScenarioText(const Project& project, TextView text, Indentation indentation);

/// These two insert before the row, or at the end when there is no such row, as one edit.
void insertText(SceneDocument& document, const Project& project, int row, TextView text, Indentation indentation);
void insertScenarioFile(SceneDocument& document, const Project& project, int row, TextView path);

/// A comment, with its slashes in `text`. It is printed in the screenplay when the third character is ";".
UxQuilletEditData commentLine(TextView text);
/// A stage direction as the author types it into the list.
UxQuilletEditData stageDirectionLine(TextView text);
/// The stage direction that is inserted before the author has typed anything.
UxQuilletEditData emptyStageDirectionLine();
