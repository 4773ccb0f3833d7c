// Choosing a subroutine, of the scene that is being edited or of another.
#pragma once

#include <optional>

#include "editor/widgets/command_dialog.h"

enum class SubroutinePlace { ThisScene, OtherScene };

struct PickedSubroutine {
    int id = -1;
    FCString scene{};  ///< this and the comment are empty for the scene that is being edited
    FCString comment{};
};

/// With `publicOnly`, only those that other scenes may call. The dialog's hint says so when a scene has none.
std::optional<PickedSubroutine> pickLabeledBlock(CommandDialogBase& dialog, SubroutinePlace place,
                                                 bool publicOnly = true);
/// Also writes the id into the item.
std::optional<PickedSubroutine> pickLabeledBlockToItem(CommandDialogBase& dialog, int item, SubroutinePlace place,
                                                       bool publicOnly);
