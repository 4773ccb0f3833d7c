// A picture and characters as the author has arranged them in the layout editor.
#pragma once

#include <vector>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// Its text is "kind,value;picture,x,y,width,height;standing characters;faces;A;B,text". Each list opens with its
/// count, and later kinds have more fields.
struct DefCharaCorrect {
    static constexpr int kMaxCharacters = 6;
    static constexpr int kMaxFaces = 8;
    static constexpr int kFirstCg = 256;

    /// Every value is unset until the text gives it, but for the object id.
    struct PointSlot {
        int characterId = kNotGiven;
        int body = kNotGiven;
        int face = kNotGiven;
        int position = kNotGiven;
        StoredPoint correction{kNotGiven, kNotGiven};
        StoredPoint layerPosition{kNotGiven, kNotGiven};
        int objectId = -1;  ///< of a face
    };

    int kind = 0;
    int baseId = 0;
    StoredArea area;  ///< normalised
    std::vector<PointSlot> characters;
    std::vector<PointSlot> faces;
    int effect = 0;  ///< the command type that `effectText` has the values for
    FCString effectText;

    static DefCharaCorrect parse(TextView text);

    bool hasCg() const { return baseId >= kFirstCg; }
    bool hasArea() const { return area.width != 0 && area.height != 0; }
    bool hasPicture() const { return hasCg() || hasArea(); }
};
