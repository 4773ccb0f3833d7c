// Staging texts: read, walked, written and read again. The second reading has the rows of the first; their fields
// may differ where a text ends in half a character, which takes the separator after it.
#include <cstdlib>

#include "editor/model/scene/staging_file.h"

namespace {

int countRows(const LineList& lines) {
    int rows = 0;
    walkLines(lines, kWalkAll, [&](const UxQuilletEditData&, int) { ++rows; });
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FCString text(std::string_view(reinterpret_cast<const char*>(data), size));
    const StagingFile file = parseStagingText(text);
    stagingProgressField(text);
    const FCString written = buildStagingText(file.lines, file.progress.value_or(0));
    if (countRows(parseStagingText(written).lines) != countRows(file.lines))
        std::abort();
    return 0;
}
