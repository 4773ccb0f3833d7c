/*
 * Answers questions about the lines around a row by walking the scene row by row. findLine does
 * the stepping for the searches, findLineIf adds a test on the content of the line, and the
 * functions on top read the command found and turn it into a path, an id or an area. Each of them
 * chooses whether suppressed lines count, and the choices differ. Nothing is kept between calls.
 * Returned line pointers point into the caller's span and last no longer than its lines.
 */
#include "editor/model/scene/line_queries.h"

#include <algorithm>

#include "editor/model/commands/camera/clip.h"
#include "editor/model/commands/layer/billboard.h"
#include "editor/model/commands/layer/layer_move.h"
#include "editor/model/commands/layer/layer_scene.h"
#include "editor/model/commands/media/movie.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project.h"
#include "lib/core/files/path_name.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/image_info.h"

namespace {

using Line = UxQuilletEditData;
using enum SearchDirection;

constexpr int kLastCharacterWithPictures = 998;

/// Those of an entrance or a layer scene.
CharacterPoses posesOf(const Line& line) {
    switch (line.type) {
        case CMD_C_ENTER: return {EnterCharacter::read(line).pose};
        case CMD_ENTERCHARACTERS: return EnterCharacters::read(line).poses;
        case CMD_FACEUP: return EnterLayerScene::read(line).poses;
        default: return {};
    }
}

struct Entrance {
    CommandType type;
    int body;
};

// Looks for the nearest line that brings the character in, alone or in a group. The test stores
// its result on the side, because the body belongs to one pose while findLineIf returns just the
// line. If a group lists the id twice, its first pose wins.
std::optional<Entrance> findEntrance(LineSpan lines, int characterId, int row, SearchDirection direction,
                                     SuppressedLines suppressed) {
    std::optional<Entrance> entrance;
    findLineIf(lines, row, direction, {CMD_C_ENTER, CMD_ENTERCHARACTERS}, suppressed, [&](const Line& line) {
        const CharacterPoses poses = posesOf(line);
        if (const auto pose = std::ranges::find(poses, characterId, &CharacterPose::characterId); pose != poses.end())
            entrance = {line.type, pose->body};
        return entrance.has_value();
    });
    return entrance;
}

// Places the picture at x, y with the size of the file, not the size stored in the line. The
// bitmap is loaded in full only when the cheaper probe fails. A missing file leaves the path empty
// and the rectangle unset.
LayerImage imageOfFile(LayerImage::Source source, const FCString& path, int x, int y) {
    if (!isFile(path))
        return {source};
    UxImageInfo picture;
    if (!picture.read(path.c_str())) {  // the probe knows no bitmap files
        FCDib bitmap;
        bitmap.load(path.c_str());
        picture.set(ImageType::Unknown, bitmap.width(), bitmap.height(), 0);
    }
    return {source, path, StoredArea{x, y, picture.width, picture.height}.rect()};
}

LayerImage standingImage(const ProjectPaths& paths, LineSpan lines, int characterId, int row) {
    // Suppressed entrances count here, whereas currentCharacterImage skips them. The resulting
    // rectangle starts at 0, 0 and says nothing about where the character stands.
    const std::optional<Entrance> entrance = findEntrance(lines, characterId, row, Backward, SuppressedLines::Include);
    if (!entrance || characterId < kFirstUserCharacter)
        return {};
    return imageOfFile(entrance->type == CMD_C_ENTER ? LayerImage::Source::Entrance : LayerImage::Source::GroupEntrance,
                       paths.getCharacterImagePaths(characterId, entrance->body).body, 0, 0);
}

LayerImage billboardImage(const ProjectPaths& paths, const Billboard& billboard) {
    using enum LayerImage::Source;
    const StoredArea& area = billboard.area;
    switch (billboard.source) {
        case Billboard::Source::Cg:
            // A number of 0 or below names no picture, and the layer is then reported with source
            // None.
            if (billboard.cg.toInt() <= 0)
                return {};
            return imageOfFile(Picture, paths.getCgPath(billboard.cg.toInt()), area.x, area.y);
        case Billboard::Source::Plane: return {Fill, {}, area.rect()};
        case Billboard::Source::File: return imageOfFile(File, paths.toGamePath(billboard.file), area.x, area.y);
        case Billboard::Source::Snapshot: return {Area, {}, area.rect()};
    }
    return {};
}

}  // namespace

std::optional<int> findLine(LineSpan lines, int start, SearchDirection direction, CommandTypes types,
                            SuppressedLines suppressed) {
    // Without this test a forward search from -1 would step to row 0 and could find it.
    if (start < 0)
        return std::nullopt;
    const int count = std::ssize(lines);
    const int step = direction == Forward ? 1 : -1;
    // The start is limited to the line count before the first step. With 5 lines, a backward
    // search from 9 begins at row 4, and a forward one begins at 6 and ends at once.
    for (int row = std::min(start, count) + step; row >= 0 && row < count; row += step) {
        const Line& line = lines[row];
        if ((suppressed == SuppressedLines::Include || !line.suppressed()) && std::ranges::count(types, line.type))
            return row;
    }
    return std::nullopt;
}

const Line* findPreviousLine(LineSpan lines, int start, CommandTypes types, SuppressedLines suppressed) {
    const std::optional<int> row = findLine(lines, start, Backward, types, suppressed);
    return row ? &lines[*row] : nullptr;
}

std::vector<int> collectRowsOfType(LineSpan lines, CommandType type) {
    std::vector<int> rows;
    // Each row found becomes the start of the next search. As a start row is not tested itself,
    // the loop moves on every time and ends when findLine returns nothing.
    for (std::optional<int> row = 0; (row = findLine(lines, *row, Forward, {type}));)
        rows.push_back(*row);
    return rows;
}

std::vector<int> collectCharacterIds(const Project& project, LineSpan lines, unsigned selection) {
    if (selection & kSpeakersWithBodies)
        selection |= kSpeakingCharacters | kOnlyWithBodies;
    const bool needsBodies = selection & kOnlyWithBodies;
    // The project's list wins over the flags for the scene: with 0x81 no line is read.
    if (selection == 0 || (selection & kDefinedCharacters))
        return project.definitions().collectCharacterIds(needsBodies);

    std::vector<int> ids;
    const auto add = [&ids](int id) {
        if (id >= 0 && !std::ranges::count(ids, id))
            ids.push_back(id);
    };
    // The header row is left out. An empty span needs the offset 0, because subspan(1) would reach
    // past its end.
    for (const Line& line : lines.subspan(lines.empty() ? 0 : 1)) {
        if (line.suppressed())
            continue;
        if (line.type == CMD_MESSAGE && (selection & kSpeakingCharacters))
            add(MessageFields(line).characterId());
        if (selection & kEnteredCharacters) {
            for (const CharacterPose& pose : posesOf(line))
                add(pose.characterId);
        }
    }
    // Filtering after the loop asks for the body count once per id, not once per line that
    // mentions it.
    if (needsBodies)
        std::erase_if(ids, [&](int id) { return project.definitions().bodies.getCharacterBodyCount(id) == 0; });
    return ids;
}

std::optional<CharacterImage> currentCharacterImage(const Project& project, LineSpan lines, int characterId, int row,
                                                    SearchDirection direction) {
    if (characterId < kFirstUserCharacter || characterId > kLastCharacterWithPictures)
        return std::nullopt;
    const std::optional<Entrance> entrance = findEntrance(lines, characterId, row, direction, SuppressedLines::Skip);
    if (!entrance)
        return std::nullopt;
    return CharacterImage{project.paths().getCharacterImagePaths(characterId, entrance->body).body, entrance->body};
}

LayerImage characterLayerImage(const Project& project, LineSpan lines, int layer, int row) {
    if (layer < 0)
        return {};
    // In this range the distance from kFirstCharacterLayer is the character id. Layers outside it
    // are looked up as billboards.
    if (layer >= kFirstCharacterLayer && layer < kFirstCharacterLayer + kCharacterIdLimit)
        return standingImage(project.paths(), lines, layer - kFirstCharacterLayer, row);
    const Line* line = findLineIf(lines, row, Backward, {CMD_BILLBOARD}, SuppressedLines::Include,
                                  [layer](const Line& each) { return Billboard::read(each).layer.toInt() == layer; });
    return line ? billboardImage(project.paths(), Billboard::read(*line)) : LayerImage();
}

std::optional<FCString> moviePathAt(const Project& project, LineSpan lines, int movieId, int row,
                                    SearchDirection direction) {
    // The movieId passed in is compared with the objectId of the line. The movieId field read
    // below is something else, the number of the movie itself.
    const Line* line = findLineIf(lines, row, direction, {CMD_ENTERMOVIE}, SuppressedLines::Skip,
                                  [movieId](const Line& each) { return EnterMovie::read(each).objectId == movieId; });
    if (!line)
        return std::nullopt;
    const EnterMovie movie = EnterMovie::read(*line);
    // A number of 0 or more is resolved through the project's paths; otherwise the file name is
    // returned just as the line holds it.
    return movie.movieId >= 0 ? project.paths().getMoviePath(movie.movieId) : movie.file;
}

std::optional<StoredArea> lastEnterClip(LineSpan lines, int row) {
    const Line* line = findPreviousLine(lines, row, {CMD_ENTERCLIP}, SuppressedLines::Include);
    return line ? std::optional(Clip::read(*line).area) : std::nullopt;
}

int lastMessageFrame(LineSpan lines, int row) {
    const Line* line = findPreviousLine(lines, row, {CMD_SETMESSAGEFRAME}, SuppressedLines::Include);
    if (!line)
        return kNoMessageFrame;
    // Only a text that starts with a digit is read as a number: "12" gives 12. A text such as "-1"
    // gives kIndirectMessageFrame and so cannot be mistaken for kNoMessageFrame.
    return line->text.startsWithDigit() ? line->text.toInt() : kIndirectMessageFrame;
}

int lastBillboardParam(LineSpan lines, int row) {
    const Line* line = findPreviousLine(lines, row, {CMD_BILLBOARD}, SuppressedLines::Include);
    return line ? line->param : -1;
}

std::optional<int> openMoveId(LineSpan lines, int row) {
    // Going backwards, an end is met before the move it closes, so the ids of ends wait here for
    // their moves. For the rows enter 1, enter 2, leave 2, with both moves staying open, the
    // search notes 2, strikes it off at enter 2 and returns 1.
    std::vector<int> ended;
    const auto isStillOpen = [&ended](const Line& line) {
        if (line.type == CMD_LEAVEMOVE) {
            ended.push_back(line.param);
            return false;
        }
        const LayerMove move = LayerMove::read(line);
        const auto end = std::ranges::find(ended, move.objectId);
        // A move that does not stay open is passed over without using up an end, which may belong
        // to an earlier move with the same id.
        if (!move.staysOpen() || end == ended.end())
            return move.staysOpen();
        // One entry goes for each move, so two ends with the same id close two moves.
        ended.erase(end);
        return false;
    };
    // The test changes its own list, so it relies on findLineIf calling it once per line, nearest
    // line first.
    const Line* line =
        findLineIf(lines, row, Backward, {CMD_ENTERMOVE, CMD_LEAVEMOVE}, SuppressedLines::Include, isStillOpen);
    return line ? std::optional(LayerMove::read(*line).objectId) : std::nullopt;
}
