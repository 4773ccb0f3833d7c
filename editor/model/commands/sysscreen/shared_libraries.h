// CMD_DEFLIB.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

/// The scenes whose scenario data the engine loads together with this one. Those that a line does not name are
/// unloaded, so each line names the whole set.
struct SharedLibraries {
    static constexpr CommandType kType = CMD_DEFLIB;

    std::array<FCString, 8> scenes;  ///< empty: unused

    /// A name that reads as the number -1 marks an unused slot, and cannot be stored.
    static bool marksUnused(const FCString& scene);

    static SharedLibraries read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
