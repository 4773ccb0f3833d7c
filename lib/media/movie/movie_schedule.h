// Which range of a movie plays, which is to follow, and what happens where one ends.
#pragma once

#include "lib/media/movie/movie_range.h"

/// The decisions of the movie thread, without the graph. Not locked.
class MovieSchedule {
public:
    enum class Action { None, Switch, Repeat, Pause, Stop };

    struct Step {
        Action action = Action::None;
        MediaTime target = UxMovieRange::kNone;  ///< where a switch or a repeat jumps to
        bool isStill = false;                    ///< the range switched to is one frame
    };

    const UxMovieRange& current() const { return current_; }
    /// Starts over with this range; a pending request stays.
    void begin(const UxMovieRange& range);
    /// Replaces the pending request.
    void request(const UxMovieRange& range, bool immediate);
    bool hasRequest() const { return pending_.has_value(); }

    /// Notes what has happened, for the next step.
    UxMovieRange::Progress checkPosition(MediaTime position);
    void noteEnd() { progress_.reachedEnd = true; }

    /// What is to be done now. A switch and a repeat are already entered in the current range.
    Step takeStep();

private:
    Action decide() const;
    bool pendingHas(std::uint32_t flag) const { return pending_ && (pending_->flags & flag) != 0; }

    UxMovieRange current_;
    std::optional<UxMovieRange> pending_;
    bool isImmediate_ = false;
    UxMovieRange::Progress progress_;
};
