// The numbers by which a scene tells its running effects apart. The engine keeps the others for itself.
#pragma once

#include <span>

#include "editor/model/commands/command_type.h"

/// Empty for a command without objects.
std::span<const int> standardObjectIds(CommandType type);
/// -1 counts as standard for every command with objects.
bool isStandardObjectId(CommandType type, int id);
