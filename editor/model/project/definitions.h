// Everything that a project defines beside its scenes.
#pragma once

#include "editor/model/project/characters.h"
#include "editor/model/project/definition_tables.h"
#include "editor/model/project/message_areas.h"
#include "editor/model/project/presets.h"
#include "editor/model/project/thumbnail_cache.h"

class Definitions {
public:
    explicit Definitions(const ProjectPaths& paths);

    /// Forgets everything.
    void clear();
    /// Forgets everything and reads the areas, macros, mark positions and previews; the rest is read on demand.
    void reloadDefinitions();

    /// The ids of the defined characters, in ascending order and without negative ones.
    std::vector<int> collectCharacterIds(bool withBodiesOnly);

    DefinitionFolder folder;
    CharacterTable characters{folder};
    CharacterBodies bodies{folder.paths()};
    ModeTable enterModes;
    ModeTable leaveModes;
    ModeTable maskModes;
    SoundTables sounds{folder};
    ExtensionTexts extensions{folder};
    AreaPresets areas{folder};
    MacroTable macros{folder};
    TimePresets times{folder};
    RegisterNames registers{folder};
    ManpuPositions manpuPositions{folder};
    MessageAreas messageAreas{folder.paths()};
    DrawCache drawCache{folder.paths()};
};

/// Picks out the characters that have no voice.
class VoicelessCharacters {
public:
    explicit VoicelessCharacters(const CharacterBodies& bodies) : ids_(bodies.collectCreatedCharacters()) {}

    /// True for the ids that are set apart, too.
    bool isVoicelessCharacter(int id) const;

private:
    std::vector<int> ids_;
};
