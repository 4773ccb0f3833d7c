// The text from which a line's scenario-data record is cut. Some commands embed the files that they name.
#pragma once

#include <optional>

#include "editor/model/scene/edit_data.h"

class ProjectPaths;

constexpr char kExportErrorTitle[] = "SCEの出力エラー";

/// Nothing when a file that the command cannot do without is missing. The user is told of every missing file.
std::optional<FCString> recordText(const UxQuilletEditData& line, const ProjectPaths& paths);

/// Whether the file exists; if not, warns that the command of this title is left out.
bool checkExportFile(const FCString& path, TextView commandTitle);
