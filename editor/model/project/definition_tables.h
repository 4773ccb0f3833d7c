// The tables that offer choices to the command dialogs: modes, sounds and extension texts.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "editor/model/project/definition_folder.h"

/// A row of a mode table.
struct UxQuilletResData3 {
    int number = -1;  ///< what a line stores
    FCString name;
    FCString text;  ///< what a list shows; mask modes have only a name
};

/// Rows of number, name and text, loaded whenever a lookup finds the table empty.
class ModeTable {
public:
    ModeTable(DefinitionFolder folder, const DefinitionFile& file) : folder_(folder), file_(file) {}

    /// In the file's order.
    const std::vector<UxQuilletResData3>& all();
    const UxQuilletResData3* findByNumber(int number);
    const UxQuilletResData3* findByName(TextView name);
    const UxQuilletResData3* findByText(TextView text);

private:
    DefinitionFolder folder_;
    DefinitionFile file_;
    std::vector<UxQuilletResData3> rows_;
};

/// As a list of masks shows it: "007.fade".
FCString maskModeLabel(const UxQuilletResData3& mode);

enum class SoundLibrary { Music, Effects, Ambient };

struct SoundDefinition {
    int id = 0;
    FCString name;
    int valueA = 0;  ///< these two are kept with music only
    int valueB = -1;

    bool operator==(const SoundDefinition&) const = default;
};

/// As a list of sounds shows it: "07.title" for music, else "007.door".
FCString soundLabel(SoundLibrary library, const SoundDefinition& sound);

class SoundTables {
public:
    using Table = std::map<int, SoundDefinition>;

    explicit SoundTables(DefinitionFolder folder) : folder_(folder) {}

    /// Without a path, the project's file. Unless forced, a library that has entries stays as it is.
    void loadSoundDefs(SoundLibrary library, const FCString& path = {}, bool force = false);
    /// Loads a library that is empty.
    const Table& soundDefs(SoundLibrary library);
    const SoundDefinition* find(SoundLibrary library, int id);
    /// Forgets a library, so that the next lookup reads its file again.
    void clearSoundDefs(SoundLibrary library) { libraries_[static_cast<int>(library)] = {}; }
    /// The file that the library was last loaded from.
    const FCString& soundDefPath(SoundLibrary library) const { return libraries_[static_cast<int>(library)].path; }

    /// Puts a whole "*" line into "def.env.txt", in place of the one with that number or at the end, and reads the
    /// file again. Throws UnstorableValue, and writes nothing, for a text that is not one line. False when the file
    /// was not written: the ambient sounds are then those of the file, without the line.
    DefinitionWrite setAmbientSound(int number, TextView line);

private:
    struct Library {
        Table sounds;
        FCString path;
    };

    DefinitionFolder folder_;
    std::array<Library, 3> libraries_;
};

/// "def.extension.txt".
class ExtensionTexts {
public:
    explicit ExtensionTexts(DefinitionFolder folder) : folder_(folder) {}

    /// Ten bits of each number, the first highest.
    static std::uint32_t makeKey(unsigned first, unsigned second, unsigned third);

    void loadExtensionTexts(bool force);
    std::optional<FCString> getExtensionText(std::uint32_t key);
    std::optional<FCString> extensionTextFor(unsigned first, unsigned second, unsigned third) {
        return getExtensionText(makeKey(first, second, third));
    }

private:
    DefinitionFolder folder_;
    std::map<std::uint32_t, FCString> texts_;
};
