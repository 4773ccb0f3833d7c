// Helps to move an old title into a project: finds the resources that its C++ scenario sources use.
#pragma once

#include "lib/core/text/string.h"

class Progress;

struct CppResourceJob {
    FCString cppFolder;  ///< searched with its sub-folders
    FCString sourceGameFolder;
    FCString outputFolder;
    bool copies = false;
};

/// Writes "reslog.txt" into the output folder, unless there is no source file.
void detectCppResources(const CppResourceJob& job, Progress& progress);
