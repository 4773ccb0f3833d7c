// The commands of flip-book animations, which show patterns cut from a picture in the order of a sequence text:
// "A" to "Z" are the patterns 0 to 25, and "." waits.
#pragma once

#include <array>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// CMD_INITPARAx2.
struct InitFlipBook {
    static constexpr CommandType kType = CMD_INITPARAx2;

    int objectId = 0;
    int animeId = 0;    ///< a lower one is drawn further back
    int layer = -1;     ///< -1: the event screen
    int unitTime = 50;  ///< ms a character of the sequence
    StoredPoint position;
    bool fromFile = false;  ///< a picture with the patterns side by side
    int patternWidth = 800;
    int patternHeight = 600;
    FCString file;
    int patternCount = 1;
    bool fullColour = false;
    FCString sequence;
    int transparentColour = -2;
    int initialPattern = -1;   ///< a pattern: starts paused on it
    bool addsAnimeId = false;  ///< to an object that exists; needs no e-line
    int eLine = 0;

    static InitFlipBook read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Which of the two forms a CMD_PREPAREPARAx2 line has: the batch's `param` is -1, a pattern's its id.
inline bool isFlipBookBatch(const UxQuilletEditData& line) {
    return line.param < 0;
}

/// The file of a pattern that is cut from the picture on the screen: a file that reads as this number is taken so.
inline constexpr int kFlipBookScreenSource = -1;

/// The one-pattern form of CMD_PREPAREPARAx2, whose `param` is the pattern.
struct PrepareFlipBookPattern {
    static constexpr CommandType kType = CMD_PREPAREPARAx2;

    int objectId = 0;
    int animeId = 0;
    int layer = -1;
    int patternId = 0;
    bool fromScreen = false;  ///< the picture in the work area, in place of a file
    FCString file;
    StoredArea cut;
    int patternWidth = 800;
    int patternHeight = 600;

    static PrepareFlipBookPattern read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// The batch form of CMD_PREPAREPARAx2, whose `param` is -1: the cut area moves from the first pattern's to the last
/// one's.
struct PrepareFlipBookBatch {
    static constexpr CommandType kType = CMD_PREPAREPARAx2;
    static constexpr int kIntermediates = 8;
    static constexpr int kFullWeight = 256;
    static constexpr unsigned kForced = 0x40000000;
    /// Field 4 of the form that keeps a flag word at its end.
    static constexpr int kWithFlags = -2;

    int objectId = 0;
    int animeId = 0;
    int layer = -1;
    int firstPattern = 0;
    int lastPattern = 0;
    bool fromScreen = false;
    FCString file;
    int patternWidth = 800;
    int patternHeight = 600;
    StoredArea start;
    StoredArea end;
    std::array<int, kIntermediates> weights{};  ///< of the end area, 0 to 256, for the patterns in between
    /// Bit i: the i-th pattern of the batch is not registered, the first and the last among them.
    unsigned unregistered = 0;
    bool forced = false;  ///< registers patterns of a size that is registered already

    static PrepareFlipBookBatch read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    /// How many patterns lie between the first and the last, of those that can.
    int intermediates() const;
};

/// CMD_EXECPARAx2.
struct ExecFlipBook {
    static constexpr CommandType kType = CMD_EXECPARAx2;

    int objectId = 0;
    bool synchronous = false;

    static ExecFlipBook read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_CTRLPARAx2: one change to a running flip book.
struct ControlFlipBook {
    static constexpr CommandType kType = CMD_CTRLPARAx2;
    static constexpr char kNoPattern[] = "-1";

    enum class Mode { None = -1, UnitTime, Sequence, Pause, Resume, Hide, Show, AwaitPattern };

    int objectId = 0;
    Mode mode = Mode::Sequence;
    int unitTime = 0;
    int animeId = 0;
    bool restores = false;  ///< the sequence before the last one, in place of `sequence`
    bool loops = false;
    FCString waitPattern = kNoPattern;  ///< after which the sequence is taken: a number or a letter
    FCString sequence;
    FCString pattern;  ///< awaited

    static ControlFlipBook read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// CMD_EXITPARAx2.
struct ExitFlipBook {
    static constexpr CommandType kType = CMD_EXITPARAx2;
    /// The `flags` of the form with an end pattern.
    static constexpr unsigned kWithEndPattern = 4;

    int objectId = 0;
    bool waits = false;  ///< until the animation ends by itself
    // Playback goes on until this pattern is shown, when both are given.
    int animeId = -1;
    int patternId = -1;

    static ExitFlipBook read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;

    bool hasEndPattern() const { return animeId >= 0 && patternId >= 0; }
};
