// Small previews of the CGs that were used last, and the project's file that lists them.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/model/project/project_paths.h"
#include "lib/core/system/geometry.h"

class ByteReader;
class ByteWriter;

/// Where a preview comes from and goes to. Folders have their backslash, extensions their dot.
struct ThumbnailRecipe {
    FCString sourceFolder;
    FCString previewFolder;
    FCSize size;
    FCString sourceExtension;
    FCString previewExtension;
};

struct UxThumbnail {
    enum class State { NoSource, Current, Stale };

    State isStale(const FCString& sourcePath) const;
    /// Writes the preview if it is stale, and returns the state that it was in.
    State makeWithId(int cgId, const ThumbnailRecipe& recipe);
    FCString previewPath() const { return thumbFolder + thumbFileName; }

    void write(ByteWriter& writer) const;
    static UxThumbnail read(ByteReader& reader);

    int id = -1;
    std::uint64_t sourceTime = 0;  ///< a FILETIME in local time
    FCString thumbFolder;
    FCString sourceFolder;
    FCString sourceFileName;
    FCString thumbFileName;
};

class UxThumbnailManager {
public:
    static constexpr int kDefaultCapacity = 100;

    /// The most recently used first.
    const std::vector<UxThumbnail>& thumbnails() const { return thumbnails_; }
    const UxThumbnail* find(int id) const;
    /// Makes or renews the preview and moves it to the front. Null, with nothing changed, when there is no source.
    const UxThumbnail* get(int id, const ThumbnailRecipe& recipe);
    /// Also restores the default capacity.
    void clear() { *this = {}; }

    void save(const FCString& path) const;
    /// A missing or damaged file gives an empty cache.
    void load(const FCString& path);

private:
    int capacity_ = kDefaultCapacity;
    std::vector<UxThumbnail> thumbnails_;
};

/// The previews of a project, listed in "drawCache.dat".
class DrawCache {
public:
    explicit DrawCache(const ProjectPaths& paths) : paths_(&paths) {}

    const std::vector<UxThumbnail>& thumbnails() const { return manager_.thumbnails(); }
    void loadDrawCache();
    /// Writes nothing while the cache has no folder.
    void saveDrawCache() const;
    /// Asks before it creates the cache's folder. False when the CG has no preview afterwards.
    bool makeCgThumbnail(int cgId, bool saveCache);

private:
    const ProjectPaths* paths_;
    UxThumbnailManager manager_;
};
