// An animation text that one thread steps while another replaces it.
#pragma once

#include "lib/core/system/lock.h"
#include "runtime/display/sprites/sequence_scanner.h"

/// The operations are those of SequenceScanner.
class FCAnimationSequence {
public:
    using State = SequenceScanner::State;

    virtual ~FCAnimationSequence() = default;

    /// A null text is one hold.
    void setText(const char* text, bool stopAtEnd);
    void restart();
    int next(bool keep);

    int lookahead() const { return state().lookahead; }
    bool hasText() const;
    State state() const;

private:
    FCCriticalSection lock_;
    SequenceScanner scanner_;
};
