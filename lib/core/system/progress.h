// How a long job reports its progress and learns that it should stop.
#pragma once

/// One stretch of a job; a progress window lives for one stage.
struct ProgressStage {
    const char* title = "";
    const char* text = "";
    int steps = 0;  ///< 0: no bar
    bool cancellable = false;
};

/// A job takes a `Progress&`. This class itself shows nothing and never cancels.
class Progress {
public:
    virtual ~Progress() = default;

    virtual void begin(const ProgressStage&) {}
    /// Replaces the stage's text, usually by the name of what is being worked on.
    virtual void setText(const char*) {}
    /// Counts one step as done and lets waiting messages through. False when the user has cancelled.
    virtual bool step() { return true; }
    virtual void end() {}
};

/// Begins a stage, and ends it however the scope is left.
class ProgressScope {
public:
    ProgressScope(Progress& progress, const ProgressStage& stage) : progress_(progress) { progress.begin(stage); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    ~ProgressScope() { progress_.end(); }

private:
    Progress& progress_;
};
