// How a sound channel tells its owner what is being played.
#pragma once

/// The calls come with the device locked: from the output thread, or from the thread that stops the channel. In that
/// case they must not start a fade or a timed repeat, which would wait for the output thread.
class FCWaveNotify {
public:
    virtual ~FCWaveNotify() = default;

    /// The channel's share of a block of output was silent.
    virtual void onSilent(int /*param*/) {}
    /// The channel's share of a block of output was audible.
    virtual void onSound(int /*param*/) {}
    /// The channel stopped: because it was told to (`notify`), or at the end of its sound.
    virtual void onStop(bool /*notify*/) {}
    /// The channel's sound ended or was stopped.
    virtual void onFinish(int /*param*/) {}
};
