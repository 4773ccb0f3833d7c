// The checks of a scene that creates characters and defines their bodies.
#include <algorithm>
#include <map>
#include <set>

#include "editor/model/commands/character/definition.h"
#include "editor/model/project/project.h"
#include "editor/model/scene/scene_reports.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/progress.h"
#include "lib/media/surface/surface.h"

namespace {

/// The rows that share a key, and the keys in the order in which they first occurred a second time.
template <class Key>
struct Occurrences {
    // Each list keeps the order of the add calls, so its front is the first row that was added for
    // the key.
    std::map<Key, std::vector<int>> rows;
    std::vector<Key> repeated;

    void add(const Key& key, int row) {
        std::vector<int>& same = rows[key];
        same.push_back(row);
        // The test is for exactly two, so a key enters the list once: with rows 3, 7 and 9 it is
        // added at row 7, and row 9 only lengthens the list of rows.
        if (same.size() == 2)
            repeated.push_back(key);
    }
};

FCString characterEntry(int row, int characterId) {
    return FCString::format("%d: CID:%d", row, characterId);
}

FCString bodyEntry(int row, int characterId, int bodyId) {
    return characterEntry(row, characterId) + FCString::format(" BID:%d", bodyId);
}

/// Null when the body stands on the ground.
const char* floatingFinding(const FCString& path, int bottom) {
    if (!fileExists(path))
        return " WARNING: 立ち画像(P)がない";
    FCVSurface picture;
    picture.loadFile(path.c_str());
    const FCVSurface* mask = picture.alphaPlane();
    if (!mask)
        return " WARNING: マスクがない";
    // Also keeps the index below inside the picture: in a mask of 600 rows, bottom may run from 0
    // to 599.
    if (bottom < 0 || bottom >= mask->height())
        return " ERROR: 表示最下段が、立ち画像外にある";
    // The bottom counts upwards from the last row, so in a mask of 600 rows a bottom of 10 looks
    // at row 589.
    const std::uint8_t* row = mask->rows()[mask->height() - 1 - bottom];
    // A single mask value other than 0 in the row is enough to pass.
    return std::count(row, row + mask->width(), 0) == mask->width() ? " ERROR: 表示最下段が透明です。" : nullptr;
}

}  // namespace

// The creations are grouped by character before the first definition is looked at, so a definition
// that stands above its creation is matched too. The entries come grouped by finding, not in row
// order.
SceneReport checkCreateCharacterError(LineSpan lines) {
    const std::vector<int> creationRows = collectRowsOfType(lines, CMD_CREATECHARACTER);
    Occurrences<int> creations;
    for (const int row : creationRows)
        creations.add(CreateCharacter::read(lines[row]).characterId, row);

    std::vector<FCString> entries;
    Occurrences<std::pair<int, int>> definitions;
    std::set<int> usedRows;
    for (const int row : collectRowsOfType(lines, CMD_DEFCHARACTER)) {
        const DefineCharacter body = DefineCharacter::read(lines[row]);
        // Recorded before the creation is looked up, so that repeated definitions of a character
        // that was never created are reported too.
        definitions.add({body.characterId, body.bodyId}, row);
        const auto creation = creations.rows.find(body.characterId);
        if (creation == creations.rows.end()) {
            entries.push_back(characterEntry(row, body.characterId) + "が作成されていません");
            continue;
        }
        // When a character is created more than once, its first creation sets the body count.
        usedRows.insert(creation->second.front());
        const int count = CreateCharacter::read(lines[creation->second.front()]).bodyCount;
        // Body ids start at 0: a count of 3 allows 0, 1 and 2.
        if (body.bodyId < 0 || body.bodyId >= count)
            entries.push_back(bodyEntry(row, body.characterId, body.bodyId) +
                              FCString::format("が、作成時のBODY数(%d)の範囲外です", count));
    }
    for (const int id : creations.repeated) {
        for (const int row : creations.rows[id])
            entries.push_back(characterEntry(row, id) + " ２回以上作成されています");
    }
    for (const auto& [id, bodyId] : definitions.repeated) {
        for (const int row : definitions.rows[{id, bodyId}])
            entries.push_back(bodyEntry(row, id, bodyId) + "が、２回以上定義されています");
    }
    for (const int row : creationRows) {
        if (!usedRows.contains(row))
            entries.push_back(characterEntry(row, CreateCharacter::read(lines[row]).characterId) +
                              " 立ち定義がありません（エラーではありません）");
    }
    if (entries.empty())
        return {{}, "問題のあるキャラ定義はありません。"};
    return {entries, "問題のあるキャラ定義が見つかりました。\n該当行はツリービューの「検索」部分に一覧されています。"};
}

SceneReport checkCharaFloat(const Project& project, LineSpan lines, Progress& progress) {
    const SceneReport nothingFound{{}, "表示する最下段が透明なキャラ画像はありません。"};
    const std::vector<int> rows = collectRowsOfType(lines, CMD_DEFCHARACTER);
    if (rows.empty())
        return nothingFound;

    const ProgressScope stage(
        progress, {"立ちキャラの浮きを調査中", "浮いている可能性のある立ちを調べています", std::ssize(rows), true});
    std::vector<FCString> entries;
    for (const int row : rows) {
        const DefineCharacter body = DefineCharacter::read(lines[row]);
        progress.setText(FCString::format("CID:%d BID:%d を調査中...", body.characterId, body.bodyId).c_str());
        // A cancel makes step return false, and the entries gathered so far are dropped with the
        // return.
        if (!progress.step())
            return {{}, "調査がキャンセルされました。ここまでの調査結果は破棄されます。"};
        const FCString path = project.paths().getCharacterImagePaths(body.characterId, body.bodyId).body;
        // The vertical correction of the definition is taken as the lowest row shown, counted from
        // the bottom edge of the picture; 0 means its last row.
        if (const char* finding = floatingFinding(path, body.correction.y))
            entries.push_back(bodyEntry(row, body.characterId, body.bodyId) + finding);
    }
    if (entries.empty())
        return nothingFound;
    return {
        entries,
        "キャラ画像または定義に問題のある可能性外あります。\n該当行はツリービューの「検索」部分に一覧されています。"};
}
