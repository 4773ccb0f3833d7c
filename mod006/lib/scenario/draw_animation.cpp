/*
 * Counts numbered picture files by probing their names and loads the first one.
 */
#include "mod006/lib/scenario/draw_animation.h"

#include "lib/core/files/path_name.h"

namespace {

constexpr int kNumberDigits = 4;

}  // namespace

void FCDrawAnimation::load(const char* base, const char* newExtension) {
    if (newExtension)
        extension = newExtension;
    // A null base still stores the extension, but leaves frames and count alone.
    if (!base)
        return;
    basePath = base;
    int count = 0;
    if (isFile(fileOf(0))) {
        firstFrame.loadFile(fileOf(0).c_str());
        // Files 0000, 0001 and 0003 count as 2.
        while (isFile(fileOf(count)))
            ++count;
    }
    frames_ = count;
}

FCString FCDrawAnimation::fileOf(int number) const {
    FCString name = basePath;
    name.appendInt(number, 10, kNumberDigits, '0');
    return name.append(extension);
}
