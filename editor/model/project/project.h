// The one open project: its settings, paths, definitions and chart.
#pragma once

#include <memory>

#include "editor/model/project/file_stamp.h"
#include "editor/model/project/project_paths.h"
#include "editor/model/project/project_settings.h"

class Chart;        // chart.h
class Definitions;  // definitions.h

/// The four parts keep their addresses while the project object lives, also across a reset or a load.
class Project {
public:
    Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    ~Project();

    /// Whoever changes a setting or the chart calls `markModified`.
    ProjectSettings& settings() { return settings_; }
    const ProjectSettings& settings() const { return settings_; }
    ProjectPaths& paths() { return paths_; }
    const ProjectPaths& paths() const { return paths_; }
    Chart& chart() { return *chart_; }
    const Chart& chart() const { return *chart_; }
    /// They mirror files of their own and load on demand, so they are no part of what a const project protects.
    Definitions& definitions() const { return *definitions_; }

    /// Empty until the project has been saved or opened.
    const FCString& filePath() const { return filePath_; }
    bool isModified() const { return modified_; }
    void markModified() { modified_ = true; }
    /// The project is now what that file holds.
    void markStoredIn(const FCString& path);
    /// The file as the project was last read from it or written to it.
    const FileStamp& storedFile() const { return storedFile_; }
    /// What the resource check and the release found in each resource file, for the editor's session. Like the
    /// definitions, no part of what a const project protects.
    FileFindings& resourceFindings() const { return resourceFindings_; }

    /// What a reset gives, and what an old project file gets for the settings it lacks.
    ProjectSettings defaultSettings() const;
    void setDefaultSystemKey(std::uint32_t key) { defaultSystemKey_ = key; }

    /// Leaves an unchanged project with default settings, a bare root, and neither a file nor definitions.
    void resetProject();

private:
    ProjectSettings settings_;
    ProjectPaths paths_{settings_};
    std::unique_ptr<Definitions> definitions_;
    std::unique_ptr<Chart> chart_;
    FCString filePath_;
    FileStamp storedFile_;
    mutable FileFindings resourceFindings_;
    bool modified_ = false;
    std::uint32_t defaultSystemKey_ = ProjectSettings::kDefaultSystemKey;
};
