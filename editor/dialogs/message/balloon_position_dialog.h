// The details of a speech balloon's place.
#pragma once

#include "editor/model/commands/message_line.h"
#include "editor/widgets/command_dialog.h"
#include "lib/protocol/position_tool.h"

/// `picture` is what the position tool shows as the balloon. True when the placement was changed by OK.
bool editBalloonPosition(CommandDialogBase& caller, BalloonPlacement& placement, const position_tool::Request& picture);
