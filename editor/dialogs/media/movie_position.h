// The window in which the author finds times in a movie by eye.
#pragma once

#include "editor/widgets/command_dialog.h"
#include "lib/media/movie/movie_range.h"

/// Asks for one position when `stop` is this.
inline constexpr MediaTime kPositionOnly = -1;

/// Finds the movie that the object plays at the dialog's row, or lets the author choose a file, and shows it from
/// `start`. True when the author confirmed new times, which are then in `start` and `stop`.
bool editMoviePosition(CommandDialogBase& dialog, int objectId, MediaTime& start, MediaTime& stop);
