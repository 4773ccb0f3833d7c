// A valid line of every form that a dialog edits, and the definitions that the lines refer to.
#pragma once

#include <span>
#include <string>

#include "editor/model/scene/edit_data.h"

class ProjectPaths;

/// For each dialog at least one valid line in the newest layout, with its summary and with unusual values:
/// `Line(type, param, text, text2, flags, version)`. They refer to the characters 0, 3 and 4, and expect 表子 (3) to
/// enter in their scene.
LineList sampleLines();

/// The dialogs whose OK does nothing, since their lines have no stored form: they are left with Cancel.
inline constexpr CommandType kCancelledOnly[] = {CMD_LAYOUT};

/// What the sample lines refer to: characters with bodies, the ways in and out, a database, a mask mode and a view.
void defineWhatSampleLinesUse(const ProjectPaths& paths);

/// A scene in which sample lines stand from `kFirstSampleRow` on, between a block and a subroutine that they can refer
/// to, with 表子 entering after them.
LineList sampleScene(std::span<const UxQuilletEditData> samples, const char* name = "scene");
inline constexpr int kFirstSampleRow = 2;

/// The line's text as a staging file stores it, without the row's marks in the line editor.
std::string storedForm(UxQuilletEditData line);
