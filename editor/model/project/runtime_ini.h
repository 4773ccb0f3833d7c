// Handing the project's settings to the runtime.
#pragma once

#include "editor/model/project/project.h"

/// Sets the project's entries in Stagora.ini and leaves the others. With a `scene` the game starts there, otherwise
/// at its own beginning. False, after telling the user, when the file could not be written.
bool writeRuntimeIni(const Project& project, TextView scene = {});
/// The same into the ini file at `path`, as that of a released game.
bool writeRuntimeIniTo(const FCString& path, const Project& project, TextView scene = {});
