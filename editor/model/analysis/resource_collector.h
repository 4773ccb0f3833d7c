// What a system-screen definition refers to, in the order in which it does.
#pragma once

#include <array>
#include <vector>

#include "editor/model/analysis/resource_list.h"

struct ResourceEntry {
    enum class Kind {
        Action,  ///< its number, four values and a text, between commas
        GameFile,
        ProjectFile,
        Note,  ///< about a reference that cannot be resolved
    };

    Kind kind = Kind::Note;
    FCString text;
    bool isDefinition = false;  ///< the file is to be read in turn
};

class ResourceCollector {
public:
    /// Pictures are taken only when `options` have kPictureResources.
    explicit ResourceCollector(unsigned options) : options_(options) {}

    void addAction(int code, const std::array<int, 4>& values, TextView name);
    void addPicture(TextView path, bool isDefinition = false);
    void addPictureIfNamed(TextView path);
    void addNote(TextView text) { entries_.push_back({ResourceEntry::Kind::Note, text}); }

    const std::vector<ResourceEntry>& entries() const { return entries_; }

private:
    unsigned options_;
    std::vector<ResourceEntry> entries_;
};
