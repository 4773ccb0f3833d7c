// The earlier and the undone states of something being edited.
#pragma once

#include "lib/core/containers/object_list.h"

/// Before a change, push the old state with pushUndo. To undo, push the current state with pushRedo and restore what
/// popUndo gives; to redo, the other way round.
template <class T>
class UxUndo {
public:
    void pushUndo(std::unique_ptr<T> state) { undo_.push(std::move(state)); }
    void pushRedo(std::unique_ptr<T> state) { redo_.push(std::move(state)); }
    /// These two give null when there is no state.
    std::unique_ptr<T> popUndo() { return undo_.pop(); }
    std::unique_ptr<T> popRedo() { return redo_.pop(); }
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    /// Without `deleteObjects` the states live on, for a caller that kept pointers to them.
    void clear(bool deleteObjects = true) {
        for (FCXStack<T>* states : {&undo_, &redo_}) {
            while (!deleteObjects && !states->empty())
                states->detach(states->head());
            states->clear();
        }
    }

private:
    FCXStack<T> undo_;
    FCXStack<T> redo_;
};
