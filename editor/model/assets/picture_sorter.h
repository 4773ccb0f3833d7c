// Copying numbered pictures, dropped from anywhere, into the event-CG folders that their numbers name.
#pragma once

#include <functional>
#include <span>

#include "editor/model/project/project_paths.h"

struct SortedPictures {
    int sorted = 0;
    FCString failures;  ///< a line for each file that was not sorted
};

/// A file whose name starts with digits goes into the folder of that number, whatever its type. A file that is
/// already in its place counts as sorted and stays as it is. `working` hears each file's name before it is copied.
SortedPictures sortEventPictures(const ProjectPaths& paths, std::span<const FCString> files,
                                 const std::function<void(const FCString& name)>& working = {});

/// What the sorter says when it is done; the failures go to the help pane.
FCString sorterReport(const SortedPictures& pictures);
FCString sorterFailureList(const SortedPictures& pictures);
