/*
 * Turns an animation text into tokens, which next() hands out one per call. rewind() scans the
 * first token ahead; after that next() delivers the waiting token, applies the velocity and lets
 * scan() fetch the following one. Open repeats lie on a stack whose bottom entry is the text
 * itself. Commands, offsets and velocities enter the state when they are scanned, one step before
 * their token is delivered.
 */
#include "runtime/display/sprites/sequence_scanner.h"

#include <algorithm>
#include <limits>

#include "lib/core/text/shift_jis.h"

namespace {

constexpr int kFramesInBank = 26;
constexpr int kLargestNumber = std::numeric_limits<int>::max();
// The highest bank whose last letter still fits an int: 82595523 * 26 + 25 = 2147483623.
constexpr int kLastBank = kLargestNumber / kFramesInBank - 1;
/// Far outside any screen, and small enough that sums of coordinates cannot overflow.
constexpr int kFarthest = 1 << 24;
/// A counted repeat of nothing but commands would otherwise stall its player.
constexpr int kLongestCommandRun = 1024;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Clamping after each digit keeps the 64-bit product from overflowing and pins long numbers at the
// largest int. `value` may come in negative from readBank(); the result is never below 0.
int readDigits(std::string_view text, std::size_t& at, std::int64_t value = 0) {
    for (; at < text.size() && isDigit(text[at]); ++at)
        value = std::clamp<std::int64_t>(value * 10 + (text[at] - '0'), 0, kLargestNumber);
    return static_cast<int>(std::max<std::int64_t>(value, 0));
}

int limitCoordinate(int value) {
    return std::clamp(value, -kFarthest, kFarthest);
}

/// A text without a number leaves the coordinate as it is.
void readCoordinate(std::string_view text, int& coordinate) {
    std::size_t at = text.find_first_of("+-0123456789");
    if (at == std::string_view::npos)
        return;
    const int sign = text[at] == '-' ? -1 : 1;
    if (!isDigit(text[at]))
        ++at;
    coordinate = limitCoordinate(sign * readDigits(text, at));
}

}  // namespace

void SequenceScanner::setText(std::string_view text, bool stopAtEnd) {
    text_ = text;
    stopAtEnd_ = stopAtEnd;
    rewind();
}

void SequenceScanner::restart() {
    if (!hasText())
        return;
    // Cleared before rewind(), whose scan may already read a move at the start of the text into
    // the offset.
    state_.offset = state_.velocity = state_.position = {};
    rewind();
}

void SequenceScanner::rewind() {
    cursor_ = 0;
    // The bottom entry has a count of 0, which makes it endless, so closeRepeat() never removes
    // it.
    repeats_.assign(1, {});
    commandRun_ = 0;
    state_.current = Hold;
    state_.command = 0;
    state_.arguments = {};
    state_.lookahead = scan();
}

int SequenceScanner::next(bool keep) {
    const int token = state_.lookahead;
    int delivered = token;
    if (token == Hold || token == End) {
        if (keep)
            delivered = state_.current;
    } else if (token != Command) {
        state_.offset = {limitCoordinate(state_.offset.x + state_.velocity.x),
                         limitCoordinate(state_.offset.y + state_.velocity.y)};
        state_.position = state_.offset;
        if (token == Move)
            delivered = Hold;
        else
            state_.current = token;
    }
    // End stays as the lookahead, so further calls meet it again until the text is rewound.
    if (token != End)
        state_.lookahead = scan();
    return delivered;
}

int SequenceScanner::scan() {
    // The hold is slipped in without moving the cursor, so no command is lost.
    if (commandRun_ == kLongestCommandRun) {
        commandRun_ = 0;
        return Hold;
    }
    std::optional<int> token;
    while (!token)
        token = scanItem();
    commandRun_ = *token == Command ? commandRun_ + 1 : 0;
    return *token;
}

std::optional<int> SequenceScanner::scanItem() {
    if (cursor_ >= text_.size())
        return reachEnd();
    const char first = peek();
    if (isDigit(first)) {
        openRepeat();
        return std::nullopt;
    }
    skipCharacter();
    int token = Hold;
    switch (first) {
        case '<': readBank(); return std::nullopt;
        case ']': return closeRepeat();
        case '#':
            readCommand();
            token = Command;
            break;
        case '(':
            readPair(')', state_.offset);
            state_.velocity = {};
            token = Move;
            break;
        case '{':
            readPair('}', state_.velocity);
            token = Move;
            break;
        default:
            // Setting the bit 0x20 folds capitals onto small letters: in bank 1, `C` gives 1 * 26
            // + 2 = 28. Other characters, blanks among them, remain a Hold and take a step.
            if (const char letter = first | ('a' - 'A'); letter >= 'a' && letter <= 'z')
                token = state_.bank * kFramesInBank + (letter - 'a');
    }
    repeats_.back().hadToken = true;
    repeats_.back().hadTimeStep |= token != Command;
    return token;
}

// In `3[ab]` the count is 3 and the start lies at `a`. An empty body is skipped without an entry
// on the stack.
void SequenceScanner::openRepeat() {
    const int count = readDigits(text_, cursor_);
    skipCharacter();
    if (peek() == ']')
        skipCharacter();
    else
        repeats_.push_back({.start = cursor_, .count = count});
}

// For `3[ab]` the count goes 2, 1, 0, which makes three passes. A `]` outside any repeat meets the
// endless bottom entry and starts the text again.
std::optional<int> SequenceScanner::closeRepeat() {
    Repeat& repeat = repeats_.back();
    if (repeat.count < 1)
        return beginPassAgain();
    // Further passes of a body that delivers nothing would change nothing.
    if (--repeat.count == 0 || !repeat.hadToken)
        leaveRepeat();
    else
        cursor_ = repeat.start;
    return std::nullopt;
}

// The flags pass to the enclosing repeat, so in `0[2[a]]` the outer pass knows that time went by
// and adds no hold.
void SequenceScanner::leaveRepeat() {
    const Repeat inner = repeats_.back();
    repeats_.pop_back();
    repeats_.back().hadToken |= inner.hadToken;
    repeats_.back().hadTimeStep |= inner.hadTimeStep;
}

/// An endless pass that took no time is followed by a hold.
std::optional<int> SequenceScanner::beginPassAgain() {
    Repeat& repeat = repeats_.back();
    const bool tookTime = repeat.hadTimeStep;
    cursor_ = repeat.start;
    // Cleared for the new pass, so that a pass without a time step ends in a hold and the loop in
    // scan() cannot spin.
    repeat.hadTimeStep = false;
    return tookTime ? std::nullopt : std::optional<int>(Hold);
}

// When the text loops, the innermost open repeat begins again: `ab2[c` goes on with `c` alone.
// Only the offset is cleared; the velocity and the bank carry over.
std::optional<int> SequenceScanner::reachEnd() {
    state_.offset = {};
    const std::optional<int> token = beginPassAgain();
    return stopAtEnd_ ? End : token;
}

/// The first character counts as a digit whatever it is.
void SequenceScanner::readBank() {
    const int first = peek() - '0';
    skipCharacter();
    state_.bank = std::min(readDigits(text_, cursor_, first), kLastBank);
    skipCharacter();
}

void SequenceScanner::readCommand() {
    state_.command = readDigits(text_, cursor_);
    state_.arguments = {};
    if (peek() != '(')
        return;
    skipCharacter();
    const std::string_view list = takeUpTo(')');
    std::size_t at = 0;
    for (int& argument : state_.arguments) {
        // Blanks part the arguments: `#3(7 12)` gives 7, 12, 0, 0. At the end of the list `at`
        // becomes npos, which readDigits() takes as no digits.
        argument = readDigits(list, at);
        at = list.find_first_not_of(" \t", at);
    }
}

void SequenceScanner::readPair(char closer, Offset& pair) {
    const std::string_view body = takeUpTo(closer);
    const std::size_t comma = body.find(',');
    readCoordinate(body.substr(0, comma), pair.x);
    if (comma != std::string_view::npos)
        readCoordinate(body.substr(comma), pair.y);
}

/// The cursor goes past the closer, or to the end of a text that lacks it.
std::string_view SequenceScanner::takeUpTo(char closer) {
    const std::size_t start = cursor_;
    while (cursor_ < text_.size() && peek() != closer)
        skipCharacter();
    // Cut from a view, because a substring of the string itself would be a temporary and leave
    // `taken` dangling.
    const std::string_view taken = std::string_view(text_).substr(start, cursor_ - start);
    skipCharacter();
    return taken;
}

// Steps by whole Shift JIS characters, since the second byte of a pair can equal a letter or a
// bracket.
void SequenceScanner::skipCharacter() {
    cursor_ = sjis::next(text_, cursor_);
}
