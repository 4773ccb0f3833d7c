// What command dialogs ask about the lines around the one being edited. A negative row stands for "nothing is
// selected": a search from there finds nothing.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"
#include "lib/core/system/geometry.h"

class Project;

using LineSpan = std::span<const UxQuilletEditData>;
using CommandTypes = std::initializer_list<CommandType>;

enum class SearchDirection { Backward, Forward };
enum class SuppressedLines { Skip, Include };

/// The nearest row of one of the types. The start row is never tested, and may lie behind the last row.
std::optional<int> findLine(LineSpan lines, int start, SearchDirection direction, CommandTypes types,
                            SuppressedLines suppressed = SuppressedLines::Skip);
const UxQuilletEditData* findPreviousLine(LineSpan lines, int start, CommandTypes types,
                                          SuppressedLines suppressed = SuppressedLines::Skip);
/// The nearest line of the types that `accepts` takes.
const UxQuilletEditData* findLineIf(LineSpan lines, int start, SearchDirection direction, CommandTypes types,
                                    SuppressedLines suppressed, const auto& accepts) {
    for (std::optional<int> row = start; (row = findLine(lines, *row, direction, types, suppressed));) {
        if (accepts(lines[*row]))
            return &lines[*row];
    }
    return nullptr;
}

/// The rows of a type that are not suppressed. Row 0, the scene's header, is not looked at.
std::vector<int> collectRowsOfType(LineSpan lines, CommandType type);

/// Which characters `collectCharacterIds` takes. No flag at all means kDefinedCharacters.
enum CharacterSelection : unsigned {
    kEnteredCharacters = 0x1,
    kSpeakingCharacters = 0x2,
    kSpeakersWithBodies = 0x4,  ///< kSpeakingCharacters and kOnlyWithBodies
    kDefinedCharacters = 0x80,  ///< the project's, whatever the scene holds
    kOnlyWithBodies = 0x100,
};

/// Each id once, in order of first appearance.
std::vector<int> collectCharacterIds(const Project& project, LineSpan lines, unsigned selection);

struct CharacterImage {
    FCString path;
    int body = 0;
};

/// The body with which the nearest entrance shows the character.
std::optional<CharacterImage> currentCharacterImage(const Project& project, LineSpan lines, int characterId, int row,
                                                    SearchDirection direction = SearchDirection::Backward);

/// What a layer shows.
struct LayerImage {
    enum class Source { None, Entrance, GroupEntrance, Picture, Fill, File, Area };

    Source source = Source::None;  ///< the kind of line that made the layer, even when its file is missing
    FCString path;                 ///< empty for a layer without a picture file
    std::optional<FCRect> rect;    ///< nothing when the layer or its file was not found
};

LayerImage characterLayerImage(const Project& project, LineSpan lines, int layer, int row);

/// The file of the nearest line that starts this movie object.
std::optional<FCString> moviePathAt(const Project& project, LineSpan lines, int movieId, int row,
                                    SearchDirection direction = SearchDirection::Backward);

/// The area of the nearest CMD_ENTERCLIP as it is stored: not normalised, and x and y may be kNotGiven.
std::optional<StoredArea> lastEnterClip(LineSpan lines, int row);

constexpr int kNoMessageFrame = -1;
constexpr int kIndirectMessageFrame = -2;
int lastMessageFrame(LineSpan lines, int row);

/// The `param` of the nearest CMD_BILLBOARD, or -1.
int lastBillboardParam(LineSpan lines, int row);
/// The nearest asynchronous move that no line has ended yet.
std::optional<int> openMoveId(LineSpan lines, int row);
