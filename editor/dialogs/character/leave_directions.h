// The cross of four radio buttons by which a character that slides off the stage is given its direction.
#pragma once

#include "editor/model/commands/character/exit.h"
#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/layout.h"

struct DirectionRadio {
    int id;
    LeaveCharacter::Direction direction;
};
inline constexpr DirectionRadio kUpRadio{1585, LeaveCharacter::kUp};
inline constexpr DirectionRadio kRightRadio{1596, LeaveCharacter::kRight};
inline constexpr DirectionRadio kDownRadio{1607, LeaveCharacter::kDown};
inline constexpr DirectionRadio kLeftRadio{1611, LeaveCharacter::kLeft};
inline constexpr DirectionRadio kDirectionRadios[] = {kUpRadio, kRightRadio, kDownRadio, kLeftRadio};

/// The radios without captions, around an empty middle.
Layout directionCross();
/// Checks the radio of a direction; any other value changes nothing.
void checkDirection(FCDialogBase& dialog, int direction);
/// Right when none is checked.
LeaveCharacter::Direction checkedDirection(const FCDialogBase& dialog);
