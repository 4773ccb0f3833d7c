// Icon files, as glyphdress reads them before it writes their images into a program.
#include <cstdlib>

#include "tools/glyphdress/icon_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kGroupHeader = 6, kGroupEntry = 14;
    const auto icon = IconFileData::parse({data, size});
    if (!icon)
        return 0;
    for (std::size_t index = 0; index < icon->count(); ++index) {
        if (icon->image(index).size() > size)
            std::abort();
    }
    if (icon->buildGroupIconDir(1).size() != kGroupHeader + kGroupEntry * icon->count())
        std::abort();
    return 0;
}
