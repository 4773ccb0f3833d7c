/*
 * Lays out four direction radios as a cross and translates between the checked one and a
 * direction, both ways through the one table.
 */
#include "editor/dialogs/character/leave_directions.h"

#include <algorithm>

Layout directionCross() {
    const auto arrow = [](const DirectionRadio& each) { return radio(each.id, ""); };
    // The rows alone don't make one choice: left and right share a row, but up and down stand in
    // others.
    return grid(row(blank(), arrow(kUpRadio), blank()), row(arrow(kLeftRadio), blank(), arrow(kRightRadio)),
                row(blank(), arrow(kDownRadio), blank()))
        .oneChoice();
}

void checkDirection(FCDialogBase& dialog, int direction) {
    const auto* found = std::ranges::find(kDirectionRadios, direction, &DirectionRadio::direction);
    if (found != std::end(kDirectionRadios))
        dialog.check(found->id);
}

LeaveCharacter::Direction checkedDirection(const FCDialogBase& dialog) {
    for (const DirectionRadio& each : kDirectionRadios) {
        if (dialog.isChecked(each.id))
            return each.direction;
    }
    return LeaveCharacter::kRight;
}
