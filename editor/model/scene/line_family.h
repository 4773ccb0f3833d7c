// Which commands belong together, and which characters a line concerns.
#pragma once

#include "editor/model/scene/edit_data.h"

/// A head for `isInFamily` that is no command: comment, block, system and message lines.
constexpr int kOutlineFamily = 268;

constexpr int kNoCharacter = -1;
constexpr int kSeveralCharacters = -2;

/// The type that stands for the line's family; the line's own when it has none.
CommandType familyHead(const UxQuilletEditData& line);
/// A `character` of 0 or more narrows the family of the character commands to the lines that use it.
bool isInFamily(const UxQuilletEditData& line, int head, int character = kNoCharacter);

int characterId(const UxQuilletEditData& line);
bool usesCharacter(const UxQuilletEditData& line, int id);
