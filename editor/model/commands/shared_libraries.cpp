/*
 * Reads the scenes of a line and empties those whose number is -1, the mark for an unused place.
 */
#include "editor/model/commands/shared_libraries.h"

#include "editor/model/commands/field_io.h"

SharedLibraries SharedLibraries::read(const UxQuilletEditData& line) {
    constexpr int kUnused = -1;
    SharedLibraries self;
    FieldReader(line.text)(self.scenes);
    for (FCString& scene : self.scenes) {
        if (scene.toInt() == kUnused)
            scene.clear();
    }
    return self;
}
