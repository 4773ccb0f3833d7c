/*
 * Keeps one project object alive through resets: settings and chart are overwritten in place, and
 * `markStoredIn` last drops the file path, stamp and modified mark.
 */
#include "editor/model/project/project.h"

#include "editor/model/project/chart.h"
#include "editor/model/project/definitions.h"

// `paths_` is declared before `definitions_`, so it exists when the definitions take it.
Project::Project() : definitions_(std::make_unique<Definitions>(paths_)), chart_(std::make_unique<Chart>()) {}

Project::~Project() = default;

void Project::markStoredIn(const FCString& path) {
    filePath_ = path;
    storedFile_ = path.empty() ? FileStamp() : FileStamp::of(path);
    modified_ = false;
}

ProjectSettings Project::defaultSettings() const {
    ProjectSettings defaults;
    defaults.systemKey = defaultSystemKey_;
    return defaults;
}

void Project::resetProject() {
    settings_ = defaultSettings();
    *chart_ = Chart();
    definitions_->clear();
    markStoredIn({});
}
