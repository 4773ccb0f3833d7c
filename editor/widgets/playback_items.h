// The items with which dialogs steer a frame animation or a movie.
#pragma once

#include "lib/core/ui/dialog_base.h"
#include "lib/media/movie/movie_range.h"

class UxRenderMovieOnStaticControl;

/// What a CMD_CTRLPARAx2 line does.
enum class ParaControl { UnitTime, Sequence, Pause, Resume, Hide, Show, WaitForDisplay };
/// Enables the items of this kind, and disables those of the others.
void switchParaControls(FCDialogBase& dialog, ParaControl kind);

struct MovieFrameItems {
    enum { Minutes = 1270, Seconds = 1271, Milliseconds = 1272, Microseconds = 1273, Trackbar = 1704 };
    static constexpr int kTrackbarRange = 1024;
};
/// Moves the movie as near to the position as it goes, and brings the items in line.
void updateMovieFrameControls(FCDialogBase& dialog, UxRenderMovieOnStaticControl& movie, MediaTime position);
/// The time in the four items; an empty one counts 0.
MediaTime typedMovieTime(const FCDialogBase& dialog);
/// Moves the movie to the time that the author typed.
void applyTypedMovieTime(FCDialogBase& dialog, UxRenderMovieOnStaticControl& movie);
