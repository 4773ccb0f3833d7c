/*
 * Builds the project's definition tables around one folder, and empties or reloads them together.
 */
#include "editor/model/project/definitions.h"

#include <algorithm>

// `folder` is declared first and so exists before the tables that take it.
Definitions::Definitions(const ProjectPaths& paths)
    : folder(paths),
      enterModes(folder, {"common\\def.enterMode.txt", "キャラ登場定義ファイルを選択してください"}),
      leaveModes(folder, {"common\\def.leaveMode.txt", "キャラ退場定義ファイルを選択してください"}),
      maskModes(folder, {"common\\def.maskMode.txt", "マスク定義ファイルを選択してください"}) {}

// Replaces the members in one assignment, which ends pointers from earlier lookups.
void Definitions::clear() {
    *this = Definitions(folder.paths());
}

void Definitions::reloadDefinitions() {
    clear();
    areas.loadAreas();
    macros.loadMacros();
    manpuPositions.loadManpuPositions();
    drawCache.loadDrawCache();
}

std::vector<int> Definitions::collectCharacterIds(bool withBodiesOnly) {
    std::vector<int> ids;
    for (const UxQuilletCharacterData& character : characters.all()) {
        if (character.id >= 0 && (!withBodiesOnly || bodies.getCharacterBodyCount(character.id) > 0))
            ids.push_back(character.id);
    }
    return ids;
}

// `ids_` dates from construction, so characters created later are not noticed.
bool VoicelessCharacters::isVoicelessCharacter(int id) const {
    return id < kFirstUserCharacter || std::ranges::find(ids_, id) != ids_.end();
}
