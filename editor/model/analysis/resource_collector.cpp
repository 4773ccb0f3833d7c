/*
 * Keeps what a definition refers to as one flat list in call order; pictures pass the option
 * filter, actions and notes do not.
 */
#include "editor/model/analysis/resource_collector.h"

#include "lib/core/text/fields.h"

void ResourceCollector::addAction(int code, const std::array<int, 4>& values, TextView name) {
    const auto& [a, b, c, d] = values;
    // An empty text is stored as "*", so the last field is never blank.
    entries_.push_back({ResourceEntry::Kind::Action, joinFields(",", code, a, b, c, d, name.empty() ? "*" : name)});
}

void ResourceCollector::addPicture(TextView path, bool isDefinition) {
    if (options_ & kPictureResources)
        entries_.push_back({ResourceEntry::Kind::GameFile, path, isDefinition});
}

void ResourceCollector::addPictureIfNamed(TextView path) {
    if (!path.empty())
        addPicture(path);
}
