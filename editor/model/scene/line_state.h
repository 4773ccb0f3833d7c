// What a scene has set up by the time it reaches a line.
#pragma once

#include <array>
#include <map>

#include "editor/model/scene/line_queries.h"

struct StandingCharacter {
    int id = 0;
    int body = 0;
    int face = 0;
    int position = kNotGiven;  ///< a position code
    StoredPoint correction{kNotGiven, kNotGiven};
    FCString name;
    FCString positionText;
};

/// A character's face that is drawn on a layer.
struct DrawnFace {
    int characterId = 0;
    FCString name;
    FCString layoutFields;  ///< empty for a character without a definition
};

struct LineState {
    static constexpr int kSilent = -1;
    /// The `background` of a picture that is no numbered CG.
    static constexpr int kOtherBackground = -2;

    int blockId = 0;
    int music = kSilent;
    int loopSound = kSilent;
    int ambientSound = kSilent;
    int ambientVoice = kSilent;
    std::array<int, 2> soundEffect{kSilent, kSilent};
    int background = 0;
    FCRect clip;
    std::vector<StandingCharacter> characters;  ///< in order of their last change
    std::map<int, DrawnFace> faces;             ///< by layer
    std::map<FCString, FCString> billboards;    ///< from the layer, as lines write it, to its display name
};

/// Replays the rows before `row`.
LineState stateAt(const Project& project, LineSpan lines, int row);

enum class StateText {
    Summary,  ///< for the author: pieces separated by ",", one for each entry of the tree pane
    Layout,   ///< for the runtime's layout editor
};

FCString describeStateAt(const Project& project, LineSpan lines, int row, StateText form);
