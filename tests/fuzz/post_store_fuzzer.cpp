// A post's stored series, "data.dat", as it is read at start-up; reading what it writes gains nothing.
#include <cstdlib>

#include "tests/fuzz/post_fuzzer_context.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzViewer viewer;
    MData post;
    post.index = 152;
    post.readText(FCString(std::string_view(reinterpret_cast<const char*>(data), size)), viewer);
    FCString text;
    post.writeText(text);
    MData again;
    again.index = 152;
    again.readText(text, viewer);
    if (again.readings.size() > post.readings.size())
        std::abort();
    return 0;
}
