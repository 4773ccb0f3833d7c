// The older single file of all posts' readings, read once when the folder store is missing.
#include "mod006/viewer/data/stored_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PostMap posts;
    for (const int index : {0, 1, 7})
        posts[index] = std::make_unique<MData>();
    readLegacyData(FCString(std::string_view(reinterpret_cast<const char*>(data), size)), posts);
    return 0;
}
