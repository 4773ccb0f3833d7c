// The reader of animation texts (docs/formats/animations.md). Free of Windows headers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Delivers a text step by step, reading one token ahead. Whatever the text, a step ends, and so does a run of
/// commands.
class SequenceScanner {
public:
    /// A token is a frame number or one of these.
    enum Token : int { Hold = -1, End = -2, Command = -3, Move = -4 };

    struct Offset {
        int x = 0;
        int y = 0;

        bool operator==(const Offset&) const = default;
    };

    struct State {
        int current = Hold;  ///< the frame last delivered
        int lookahead = 0;   ///< the token of the next step
        Offset offset;       ///< already changed by a move that lies ahead
        Offset velocity;     ///< added at every frame or move
        Offset position;     ///< `offset` as of the last frame or move
        int bank = 0;
        int command = 0;  ///< of the last command scanned
        std::array<int, 4> arguments{};
    };

    /// The bank, the offset and the velocity keep their values.
    void setText(std::string_view text, bool stopAtEnd);
    /// Plays the same text again, from no offset.
    void restart();
    /// A move is delivered as a hold. With `keep`, a hold or the end delivers the current frame.
    int next(bool keep);

    bool hasText() const { return !text_.empty(); }
    const State& state() const { return state_; }

private:
    /// The text itself is the outermost repeat.
    struct Repeat {
        std::size_t start = 0;
        int count = 0;             ///< passes left; below 1: endless
        bool hadToken = false;     ///< in this pass
        bool hadTimeStep = false;  ///< a token other than a command
    };

    void rewind();
    int scan();
    std::optional<int> scanItem();
    std::optional<int> closeRepeat();
    std::optional<int> beginPassAgain();
    std::optional<int> reachEnd();
    void openRepeat();
    void leaveRepeat();
    void readBank();
    void readCommand();
    void readPair(char closer, Offset& pair);
    std::string_view takeUpTo(char closer);
    char peek() const { return cursor_ < text_.size() ? text_[cursor_] : '\0'; }
    void skipCharacter();

    std::string text_;
    bool stopAtEnd_ = false;
    std::size_t cursor_ = 0;
    std::vector<Repeat> repeats_ = std::vector<Repeat>(1);
    int commandRun_ = 0;
    State state_;
};
