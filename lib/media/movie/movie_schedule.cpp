/*
 * Collects what checkPosition() and noteEnd() report about the current range until takeStep()
 * turns it into one action. That step also enters the switch or repeat here, so the caller only
 * has to carry it out.
 */
#include "lib/media/movie/movie_schedule.h"

void MovieSchedule::begin(const UxMovieRange& range) {
    current_ = range;
    progress_ = {};
}

void MovieSchedule::request(const UxMovieRange& range, bool immediate) {
    pending_ = range;
    isImmediate_ = immediate;
}

UxMovieRange::Progress MovieSchedule::checkPosition(MediaTime position) {
    const UxMovieRange::Progress progress = current_.checkPosition(position);
    // Added up, because several positions may be checked before the next step; the caller gets
    // only this position's result.
    progress_.reachedEnd |= progress.reachedEnd;
    progress_.passedMark |= progress.passedMark;
    return progress;
}

MovieSchedule::Action MovieSchedule::decide() const {
    if (progress_.reachedEnd && current_.repeats()) {
        // A repeating range gives way at the end of a pass only to a request that asks for it.
        const bool takesOver = pendingHas(UxMovieRange::kAtEndOfPass) && !pendingHas(UxMovieRange::kNoCutIn);
        return takesOver ? Action::Switch : Action::Repeat;
    }
    if (progress_.reachedEnd) {
        if (pending_)
            return Action::Switch;
        return current_.flags & UxMovieRange::kPauseAtEnd ? Action::Pause : Action::Stop;
    }
    if (progress_.passedMark)
        return pendingHas(UxMovieRange::kAtMark) ? Action::Switch : Action::None;
    return pending_ && isImmediate_ ? Action::Switch : Action::None;
}

MovieSchedule::Step MovieSchedule::takeStep() {
    Step step{.action = decide()};
    progress_ = {};
    // Never empty here: decide() chooses Repeat only while the range repeats.
    if (step.action == Action::Repeat)
        step.target = *current_.repeatStep();
    if (step.action == Action::Switch) {
        current_ = std::move(*pending_);
        pending_.reset();
        step.target = current_.start;
        step.isStill = current_.isStill();
    }
    return step;
}
