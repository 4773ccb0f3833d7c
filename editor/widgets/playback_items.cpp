/*
 * Keeps dialog items in step with the kind of animation command chosen and with the position of a
 * movie preview. A typed time passes through updateMovieFrameControls, which limits the position
 * to the movie's range and then corrects the time items, the movie and the trackbar, in that
 * order.
 */
#include "editor/widgets/playback_items.h"

#include "lib/media/movie/render_movie.h"

void switchParaControls(FCDialogBase& dialog, ParaControl kind) {
    enum Item {
        AnimeId = 1270,
        WaitPattern = 1271,
        Sequence = 1272,
        UnitTime = 1273,
        Pattern = 1274,
        GoBack = 1078,
        Loop = 1079,
        WaitsForPattern = 1080,
    };
    const bool isSequence = kind == ParaControl::Sequence;
    dialog.enableItem(UnitTime, kind == ParaControl::UnitTime);
    // Of the items here, Pause, Resume, Hide and Show use the animation's id alone.
    dialog.enableItem(AnimeId, kind != ParaControl::UnitTime);
    dialog.enableItems({GoBack, Loop, WaitsForPattern, Sequence}, isSequence);
    // Depends on the check box as well, so this must run again when the box is switched.
    dialog.enableItem(WaitPattern, isSequence && dialog.isChecked(WaitsForPattern));
    dialog.enableItem(Pattern, kind == ParaControl::WaitForDisplay);
}

void updateMovieFrameControls(FCDialogBase& dialog, UxRenderMovieOnStaticControl& movie, MediaTime position) {
    using Items = MovieFrameItems;
    const UxMovieRange whole = movie.whole();
    // For a movie of 90 seconds that starts at 0, a position of 2 minutes becomes 1 minute 30.
    const MediaTime reached = whole.clamp(position);
    // Also when the position stays: a time typed past the end is kept as the end, and the items say so.
    const MediaTimeFields time = splitReferenceTime(reached);
    const std::pair<int, int> values[] = {{Items::Minutes, time.minutes},
                                          {Items::Seconds, time.seconds},
                                          {Items::Milliseconds, time.milliseconds},
                                          {Items::Microseconds, time.microseconds}};
    for (const auto& [item, value] : values) {
        // An empty item reads as 0, so without hasText it would stay blank when the value is 0.
        if (!dialog.hasText(item) || dialog.textInt(item) != value)
            dialog.setInt(item, value);
    }
    if (reached != movie.storedPosition()) {
        movie.storePosition(reached);
        movie.seekStored();
    }
    // Taken from the stored position, so the trackbar follows the limited position and not the
    // requested one.
    const int mark = scaleMoviePosition(whole, movie.storedPosition(), Items::kTrackbarRange);
    if (dialog.sliderPos(Items::Trackbar) != mark)
        dialog.setSliderPos(Items::Trackbar, mark);
}

MediaTime typedMovieTime(const FCDialogBase& dialog) {
    using Items = MovieFrameItems;
    return makeReferenceTime({dialog.textInt(Items::Minutes), dialog.textInt(Items::Seconds),
                              dialog.textInt(Items::Milliseconds), dialog.textInt(Items::Microseconds)});
}

void applyTypedMovieTime(FCDialogBase& dialog, UxRenderMovieOnStaticControl& movie) {
    updateMovieFrameControls(dialog, movie, typedMovieTime(dialog));
}
