#include "runtime/display/sprites/animation_sequence.h"

void FCAnimationSequence::setText(const char* text, bool stopAtEnd) {
    const FCAutoLock locked(lock_);
    scanner_.setText(text ? text : ".", stopAtEnd);
}

void FCAnimationSequence::restart() {
    const FCAutoLock locked(lock_);
    scanner_.restart();
}

int FCAnimationSequence::next(bool keep) {
    const FCAutoLock locked(lock_);
    return scanner_.next(keep);
}

bool FCAnimationSequence::hasText() const {
    const FCAutoLock locked(lock_);
    return scanner_.hasText();
}

FCAnimationSequence::State FCAnimationSequence::state() const {
    const FCAutoLock locked(lock_);
    return scanner_.state();
}
