/*
 * Translates between empty slots in memory and "-1" in the line. Slots keep their positions, gaps
 * included.
 */
#include "editor/model/commands/sysscreen/shared_libraries.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr int kUnused = -1;

}  // namespace

bool SharedLibraries::marksUnused(const FCString& scene) {
    return scene.toInt() == kUnused;
}

SharedLibraries SharedLibraries::read(const UxQuilletEditData& line) {
    SharedLibraries self;
    FieldReader{line.text}(self.scenes);
    for (FCString& scene : self.scenes) {
        // Compares by number, not by text, so a scene whose name reads as -1 is cleared too.
        if (marksUnused(scene))
            scene.clear();
    }
    return self;
}

void SharedLibraries::write(UxQuilletEditData& line) const {
    std::array<FCString, std::tuple_size_v<decltype(scenes)>> stored;
    std::ranges::transform(scenes, stored.begin(),
                           [](const FCString& scene) { return scene.empty() ? FCString("-1") : scene; });
    FCString summary;
    // Stored entries are never empty, so the summary is empty only for the first: "a" and an
    // unused slot give "a / -1".
    for (const FCString& scene : stored)
        summary += summary.empty() ? TextView(scene) : TextView(concatenate(" / ", scene));
    line.set(kType, -1, FieldWriter()(stored).text(), summary, 0, 0);
}
