// Fetched pages, as every post's parser reads them; a page is shared, so each parser sees the changes of the last.
#include <cmath>
#include <cstdlib>

#include "mod006/viewer/data/page_cursor.h"
#include "tests/fuzz/post_fuzzer_context.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzViewer viewer;
    FCString page(std::string_view(reinterpret_cast<const char*>(data), size));
    FCString scanned = page;
    cleanPageText(scanned, kCleanHalfWidth | kCleanLowerCase | kCleanSkipBlanks);
    parseExpNumber(page);
    for (int index = 0; index < MData::kPostCount; ++index) {
        MData post;
        post.index = index;
        post.unitKind = index % 2 == 0 ? kUnitSeawater : kUnitAirDoseRate;
        post.parsePage(page, viewer);
        for (const auto& [time, reading] : post.readings)
            if (!std::isfinite(reading.value) || time != reading.time)
                std::abort();
    }
    return 0;
}
