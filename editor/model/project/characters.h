// The characters of a game, their bodies, and where they stand.
#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "editor/model/project/definition_folder.h"
#include "editor/model/project/file_stamp.h"

/// The ids below this are set apart for the narration and the like, and have no voices.
constexpr int kFirstUserCharacter = 3;
/// Only ids below this can have bodies.
constexpr int kCharacterIdLimit = 256;
/// A character's layer on the game's screen is this plus its id.
constexpr int kFirstCharacterLayer = 1000;

struct UxQuilletCharacterData {
    int id = -1;
    FCString objectName;  ///< of the character's scenario object
    FCString viewName;    ///< shown to the author and written in scripts

    bool operator==(const UxQuilletCharacterData&) const = default;
};

/// How the summaries of lines name a character: "omote.表子".
FCString objectAndViewName(const UxQuilletCharacterData& character);

/// "def.characters.txt", loaded whenever a lookup finds the list empty. A result is good until the list changes.
class CharacterTable {
public:
    explicit CharacterTable(DefinitionFolder folder) : folder_(folder) {}

    /// Without a path, the project's file. A missing file leaves the list as it is.
    void loadCharacterDefinitions(const FCString& path = {});
    /// In ascending order of id.
    const std::vector<UxQuilletCharacterData>& all();

    const UxQuilletCharacterData* findCharacterByName(TextView viewName);
    const UxQuilletCharacterData* findCharacterByKey(TextView objectName);
    const UxQuilletCharacterData* findCharacterById(int id);
    int nextFreeCharacterId();

    /// Throws UnstorableValue for a view name that the file would not give back.
    static void requireStorableViewName(TextView viewName);
    /// Why the character cannot be registered; nothing when it can.
    std::optional<FCString> registrationRefusal(const UxQuilletCharacterData& character);
    /// Throws UnstorableValue, and adds nothing, for names that the file would not give back. False, with nothing
    /// added, when the file was to be written and was not: a line that named the character would name whoever has
    /// its id in the file. The table then holds what the file holds, as another program may have left it.
    DefinitionWrite addCharacter(const UxQuilletCharacterData& character, bool save = true);

    /// `format` with "%ID%" and "%NAME%" filled in for a user's character; for any other id, `fallback` with "%ID%".
    FCString characterText(int id, TextView format = "%ID%:%NAME%", TextView fallback = {});
    /// A position code in words.
    FCString positionCodeText(int code);

private:
    void insert(const UxQuilletCharacterData& character);

    DefinitionFolder folder_;
    std::vector<UxQuilletCharacterData> characters_;
};

/// One pose of a character.
struct CharacterBody {
    int bodyId = 0;
    int blockId = 0;
    int groupId = 0;
    int faceCount = 0;
    int faceX = 0;  ///< where a face is laid on the body
    int faceY = 0;
    int correctionX = 0;
    int correctionY = 0;

    bool operator==(const CharacterBody&) const = default;
};

/// What the scene "defChara" defines. Each lookup reads it again if it has changed, which ends earlier results.
class CharacterBodies {
public:
    explicit CharacterBodies(const ProjectPaths& paths) : paths_(&paths) {}

    void loadCharacterBodies();
    /// In ascending order of body id.
    std::span<const CharacterBody> bodiesOf(int characterId);
    const CharacterBody* findBody(int characterId, int bodyId);
    int getCharacterBodyCount(int characterId) { return static_cast<int>(bodiesOf(characterId).size()); }
    /// The body's number of faces; 0 for an unknown body.
    int getCharacterBodyValue(int characterId, int bodyId);

    /// The characters that the scene creates without a voice.
    std::vector<int> collectCreatedCharacters() const;

private:
    FCString scenePath() const;

    const ProjectPaths* paths_;
    FileStamp loaded_;
    std::map<int, std::vector<CharacterBody>> bodies_;
};
