// The list of the files that a game needs: its options, its text, and how entries get into it.
#pragma once

#include <string>
#include <vector>

#include "editor/model/project/sound_paths.h"

/// Bits of the option word, beside the `releaseBit` of the release modes whose excluded scenes are left out.
enum ResourceOption : unsigned {
    kSkipSuppressedLines = 0x1,
    kSaveResourceList = 0x2,
    kOpenOutputFolder = 0x4,
    kPictureResources = 0x100,
    kEffectResources = 0x200,
    kMusicResources = 0x400,
    kCharacterResources = 0x800,
    kVoiceResources = 0x1000,
    kOtherResources = 0x2000,
    kScenarioDataResources = 0x4000,
    kAllResources = 0x7F00,
    kArchiveVoices = 0x400000,
    kWithOrigins = 0x800000,
};

/// The first release mode that the word names; 0 when it names none.
int releaseKindIndex(unsigned options);

/// A line of `text` is an absolute path, "@N" (optional) or "@D" (folder) with a tab and a path, or an origin in
/// brackets. A scene's header precedes its entries; the origin of a command follows the entries that it gave.
struct ResourceList {
    std::string text;
    std::string warnings;
};

struct ListedResource {
    enum class Kind { Required, Optional, Folder, Unreadable };

    Kind kind = Kind::Required;
    std::string_view path;    ///< of an unreadable entry, its whole line
    std::string_view origin;  ///< empty in a list without origins
};

/// The entries point into the text.
std::vector<ListedResource> readResourceList(std::string_view text);

/// Appends to a list and counts the entries.
class ResourceWriter {
public:
    ResourceWriter(const ProjectPaths& paths, unsigned options, ResourceList& list)
        : paths_(paths), options_(options), list_(list) {}

    const ProjectPaths& paths() const { return paths_; }
    unsigned options() const { return options_; }
    bool wants(unsigned anyOf) const { return (options_ & anyOf) != 0; }
    int count() const { return count_; }

    // These add whatever the options say.

    void appendResourceLine(TextView path);
    void addOptionalFile(TextView path) { appendTaggedResourceLine(kOptionalTag, path); }
    void addFolder(TextView path) { appendTaggedResourceLine(kFolderTag, path); }
    void addGameFile(TextView file) { appendResourceLine(paths_.toGamePath(file)); }
    /// Nothing for a negative id or an unknown kind.
    void addSoundResource(int id, SoundFile kind);

    // These add only what the options ask for, and nothing for an id that names no file.

    void addCgResource(int id);
    void addDltResource(int id);
    void addMpegResource(int id);
    void addMusicResource(int id);
    void addEffect(int id);
    void addVoice(int id);
    void addPicture(TextView file);
    void addOtherFile(TextView file);
    /// An effect for each number between the separators.
    void addEffects(TextView numbers, TextView separators);

    void addSceneHeader(TextView scene);
    void addOrigin(TextView scene, int line);
    void warn(TextView message);

    static constexpr std::string_view kOptionalTag = "@N";
    static constexpr std::string_view kFolderTag = "@D";

private:
    void appendTaggedResourceLine(std::string_view tag, TextView path);
    bool wantsPicture(int id) const;

    const ProjectPaths& paths_;
    unsigned options_;
    ResourceList& list_;
    int count_ = 0;
};
