// What a scene has set up by the time it reaches a line.
#pragma once

#include <array>
#include <map>

#include "editor/model/scene/line_queries.h"

struct CharacterPose;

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

/// Builds the state line by line, for those who need it at many rows.
class StateReplay {
public:
    enum class Scope { Everything, Layers };

    explicit StateReplay(const Project& project, Scope scope = Scope::Everything) : project_(project), scope_(scope) {}

    void apply(const UxQuilletEditData& line);
    const std::map<FCString, FCString>& billboards() const { return state_.billboards; }
    LineState state() const;

private:
    /// The layers that an effect's objects have made.
    template <std::size_t kObjects>
    using ObjectLayers = std::array<std::vector<int>, kObjects>;

    void applyToSound(const UxQuilletEditData& line);
    void applyToScreen(const UxQuilletEditData& line);
    void applyToCharacters(const UxQuilletEditData& line);
    void applyToLayers(const UxQuilletEditData& line);
    void applyToEffects(const UxQuilletEditData& line);

    void setClip(const FCRect& clip);
    void moveClip(StoredArea area);
    void showWholeScreen();
    void showWholePicture(int cg);
    void draw(const UxQuilletEditData& line);
    void drawZoom(const UxQuilletEditData& line);
    void fadeOut(const UxQuilletEditData& line);
    void enterLayerScene(const UxQuilletEditData& line);
    void exitLayerScene(const UxQuilletEditData& line);

    void putCharacterEntry(const CharacterPose& pose);
    void putOrRemoveCharacter(const CharacterPose& pose);
    void moveCharacterEntry(int id, int position);
    void removeCharacterEntry(int id);
    void enterCharacters(const UxQuilletEditData& line);
    void leaveCharacters(const UxQuilletEditData& line);
    void putFace(const UxQuilletEditData& line);
    void removeFacesOfCharacter(int id);

    void putBillboard(const FCString& layer, FCString name);
    void putMadeLayer(const FCString& layer, TextView origin);
    void removeLayers(std::span<const int> layers);
    void putAnimation(int objectId, int layer, const FCString& source);
    void playAnimation(const UxQuilletEditData& line);
    void prepareEvaporation(const UxQuilletEditData& line);

    const Project& project_;
    Scope scope_;
    LineState state_;
    std::optional<int> clipPicture_;  // the clip is all of this CG, whose file is read only if that lasts
    ObjectLayers<2> blinkLayers_;
    ObjectLayers<2> fireLayers_;
    ObjectLayers<8> dltLayers_;
    ObjectLayers<2> evaporationLayers_;
};

/// Replays the rows before `row`.
LineState stateAt(const Project& project, LineSpan lines, int row);

enum class StateText {
    Summary,  ///< for the author: pieces separated by ",", one for each entry of the tree pane
    Layout,   ///< for the runtime's layout editor
};

FCString describeStateAt(const Project& project, LineSpan lines, int row, StateText form);
