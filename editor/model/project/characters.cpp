/*
 * Holds a game's characters and their bodies in memory, each read from a file of the project when
 * a lookup needs it. Character lookups go through one list, which is read when it is found empty,
 * and a new character reaches that list only after the definition file has been written, if it is
 * to be written. Bodies come from the staging scene instead, and each body lookup first compares
 * the file's stamp with the one last loaded. Results point into these containers, so a reload or
 * an added character can leave them dangling.
 */
#include "editor/model/project/characters.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "editor/model/project/position_code.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"

namespace {

constexpr DefinitionFile kCharacterFile{"def.characters.txt", "キャラクター名前定義ファイルを選択してください",
                                        "キャラ名定義ファイル,*.txt,全てのファイル,*.*"};

CharacterBody readBody(const Fields& fields, int version) {
    // The face data lie in the definition string, which the focus point of later versions pushes back.
    const int face = version == 0 ? 18 : 20;
    // Fields 1 to 5 lie before the definition string, so their places are the same in every
    // version. The three face values follow one another: version 0 takes them from fields 18, 19
    // and 20, later versions from 20, 21 and 22. Field 0, the character's id, is left to the
    // caller.
    return {.bodyId = fields.toInt(1),
            .blockId = fields.toInt(2),
            .groupId = fields.toInt(3),
            .faceCount = fields.toInt(face),
            .faceX = fields.toInt(face + 1),
            .faceY = fields.toInt(face + 2),
            .correctionX = fields.toInt(4),
            .correctionY = fields.toInt(5)};
}

// The file's columns are separated by tabs.
constexpr LineField kViewNameField{"標準表記名", "\t"};
constexpr LineField kObjectNameField{"オブジェクト名", "\t"};

/// An object name becomes the name of the character's scenario object, and scripts name the character by it.
bool isObjectName(TextView name) {
    // The cast is needed because `std::isalnum` is undefined for negative values, which the bytes
    // of Japanese text have where `char` is signed. An empty name passes this test, so callers
    // must rule it out themselves.
    return std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

/// A run of tabs is one separator, so that without an object name the view name would take its place.
constexpr char kNoObjectName[] = "オブジェクト名を入力してください。オブジェクト名には半角英数字と_が利用できます。";

bool canHaveBodies(int characterId) {
    return characterId >= 0 && characterId < kCharacterIdLimit;
}

}  // namespace

void CharacterTable::loadCharacterDefinitions(const FCString& path) {
    // An empty path goes through the project's folder, while a given path is read directly.
    const auto lines = path.empty() ? folder_.read(kCharacterFile) : readDefinitionLines(path);
    if (!lines)
        return;
    // Cleared only once the lines are in hand, so that a failed read keeps the old list. The
    // columns are id, object name and view name, the order in which `addCharacter` writes them.
    characters_.clear();
    for (const FCString& line : *lines) {
        const DefinitionColumns columns = definitionColumns(line);
        insert({columns[0].toInt(), columns[1], columns[2]});
    }
}

void CharacterTable::insert(const UxQuilletCharacterData& character) {
    insertDefinition(characters_, &UxQuilletCharacterData::id, character);
}

const std::vector<UxQuilletCharacterData>& CharacterTable::all() {
    // Emptiness is the only sign that nothing is loaded. A list with entries is not compared with
    // the file here, and a file without characters is read again at each call.
    if (characters_.empty())
        loadCharacterDefinitions();
    return characters_;
}

const UxQuilletCharacterData* CharacterTable::findCharacterByName(TextView viewName) {
    return findDefinition(all(), &UxQuilletCharacterData::viewName, viewName);
}

const UxQuilletCharacterData* CharacterTable::findCharacterByKey(TextView objectName) {
    return findDefinition(all(), &UxQuilletCharacterData::objectName, objectName);
}

const UxQuilletCharacterData* CharacterTable::findCharacterById(int id) {
    return findDefinition(all(), &UxQuilletCharacterData::id, id);
}

int CharacterTable::nextFreeCharacterId() {
    // One pass is enough because the list ascends by id: with 0, 1, 3, 4 and 7 the candidate goes
    // from 3 to 4 to 5, and 7 leaves it there. In an unsorted list a taken id could be passed
    // before the candidate reached it.
    int id = kFirstUserCharacter;
    for (const UxQuilletCharacterData& character : all()) {
        if (character.id == id)
            ++id;
    }
    return id;
}

void CharacterTable::requireStorableViewName(TextView viewName) {
    requireLineValue(viewName, kViewNameField);
}

std::optional<FCString> CharacterTable::registrationRefusal(const UxQuilletCharacterData& character) {
    if (auto refusal = lineValueRefusal(character.viewName, kViewNameField))
        return refusal;
    // Tested ahead of `isObjectName`, which would accept an empty name.
    if (character.objectName.empty())
        return kNoObjectName;
    if (auto refusal = lineValueRefusal(character.objectName, kObjectNameField))
        return refusal;
    if (!isObjectName(character.objectName))
        return "オブジェクト名には、半角英数字と_のほかは利用できません。別の名前に変更してください。";
    if (findCharacterByKey(character.objectName))
        return "指定されているobject nameは既に利用されています。別の名前に変更してください。";
    if (findCharacterById(character.id))
        return "指定されているCharacterIDは既に利用されています。別のIDに変更してください。";
    return std::nullopt;
}

DefinitionWrite CharacterTable::addCharacter(const UxQuilletCharacterData& character, bool save) {
    // Both names are checked before anything changes, so a throw leaves table and file alone.
    // Clashes with other characters and the letters allowed in an object name are checked by
    // `registrationRefusal`, not here.
    if (character.objectName.empty())
        throw UnstorableValue(kNoObjectName);
    requireLineValue(character.objectName, kObjectNameField);
    requireLineValue(character.viewName, kViewNameField);
    // The whole file is written, so what it holds must be known.
    if (characters_.empty())
        loadCharacterDefinitions(folder_.pathOf(kCharacterFile));
    // The table takes the character only once the file holds it. Where the write was declined or failed, the table
    // holds what the file holds, which another program may have changed.
    std::vector<UxQuilletCharacterData> after = characters_;
    insertDefinition(after, &UxQuilletCharacterData::id, character);
    if (save) {
        FCString text;
        for (const UxQuilletCharacterData& each : after)
            text.append(joinFields("\t", each.id, each.objectName, each.viewName)).append("\n");
        // The callback reloads `characters_`, not `after`, so a reload cannot mix with the copy
        // being written. The early return then drops the copy and keeps the list as the callback
        // left it.
        if (const DefinitionWrite written = folder_.write(kCharacterFile, text, [this] { loadCharacterDefinitions(); });
            !written)
            return written;
    }
    // Without `save` the character is only in memory, but a later saving call writes the whole
    // list and so includes it, unless the list was reloaded in between.
    characters_ = std::move(after);
    return {};
}

FCString objectAndViewName(const UxQuilletCharacterData& character) {
    return concatenate(character.objectName, ".", character.viewName);
}

FCString CharacterTable::characterText(int id, TextView format, TextView fallback) {
    // Ids below 3 are not even looked up and take the fallback, as does a higher id that the table
    // lacks. With the default format, id 5 with the view name 表子 gives "5:表子".
    const UxQuilletCharacterData* character = id >= kFirstUserCharacter ? findCharacterById(id) : nullptr;
    FCString text = character ? format : fallback;
    // The id is filled in before the name, so a "%ID%" inside a view name stays as it is.
    text.replace("%ID%", FCString().appendInt(id));
    if (character)
        text.replace("%NAME%", character->viewName);
    return text;
}

FCString CharacterTable::positionCodeText(int code) {
    if (code == kNotGiven)
        return "自動";
    const PositionCode position{code};
    if (position.isOld()) {
        const FCString offScreen = PositionCode::offScreenText(code);
        return FCString("旧:") + (offScreen.empty() ? FCString().appendInt(code) : offScreen);
    }
    // Only numbers from 1 to 255 are treated as a character to swap with; any other code is
    // described by its anchor.
    if (!position.swaps() || position.number() <= 0 || position.number() >= kCharacterIdLimit)
        return position.anchorText();
    const UxQuilletCharacterData* other = findCharacterById(position.number());
    // An id without a character still gives the label, with no name after it.
    return FCString("入替対象:") + (other ? other->viewName : FCString());
}

FCString CharacterBodies::scenePath() const {
    return paths_->hasProjectFolder() ? paths_->getScenarioFilePath(ScenarioFile::Staging, "defChara") : FCString();
}

void CharacterBodies::loadCharacterBodies() {
    const FCString path = scenePath();
    // The stamp is taken before the file is read. If the file changes during the walk, the stored
    // stamp is the older one and the next lookup reads again.
    const FileStamp stamp = FileStamp::of(path);
    if (stamp == loaded_)
        return;

    // Filled aside and moved in at the end, so an exception during the walk leaves the previous
    // bodies and their stamp together.
    decltype(bodies_) bodies;
    walkStagingFile(path.c_str(), kWalkChildren, [&](const UxQuilletEditData& line, int) {
        if (line.type != CMD_DEFCHARACTER)
            return;
        const Fields fields(line.text);
        if (const int characterId = fields.toInt(0); canHaveBodies(characterId))
            insertDefinition(bodies[characterId], &CharacterBody::bodyId, readBody(fields, line.version()));
    });
    bodies_ = std::move(bodies);
    loaded_ = stamp;
}

std::span<const CharacterBody> CharacterBodies::bodiesOf(int characterId) {
    loadCharacterBodies();
    const auto found = bodies_.find(characterId);
    // Uses `find` rather than indexing, so asking for an unknown character adds no entry to the
    // map. The empty span gives `findBody` a null result and the body count 0.
    return found != bodies_.end() ? found->second : std::span<const CharacterBody>();
}

const CharacterBody* CharacterBodies::findBody(int characterId, int bodyId) {
    const std::span<const CharacterBody> bodies = bodiesOf(characterId);
    const auto found = std::ranges::find(bodies, bodyId, &CharacterBody::bodyId);
    return found != bodies.end() ? &*found : nullptr;
}

int CharacterBodies::getCharacterBodyValue(int characterId, int bodyId) {
    const CharacterBody* body = findBody(characterId, bodyId);
    return body ? body->faceCount : 0;
}

std::vector<int> CharacterBodies::collectCreatedCharacters() const {
    constexpr int kVoiceField = 2;
    std::vector<int> ids;
    walkStagingFile(scenePath().c_str(), kWalkChildren, [&](const UxQuilletEditData& line, int) {
        if (line.type != CMD_CREATECHARACTER)
            return;
        // An odd value in this field marks a character with a voice: 3 is skipped, 2 is listed.
        // Ids come in the order of the scene's lines, and one created twice appears twice.
        if (const Fields fields(line.text); (fields.toInt(kVoiceField) & 1) == 0)
            ids.push_back(fields.toInt(0));
    });
    return ids;
}
