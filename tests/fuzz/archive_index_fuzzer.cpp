// Archive indexes: read, looked up and written again to the same bytes.
#include <cstdlib>

#include "lib/core/files/archive_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<ArchiveIndex> index = ArchiveIndex::decode({data, size});
    if (!index)
        return 0;
    for (const UxArchiveIdFileTable& table : index->tables) {
        for (const int id : {-1, 0, 1, 99999, INT32_MAX})
            table.has(id);
    }
    const Bytes written = index->encode();
    const std::optional<ArchiveIndex> again = ArchiveIndex::decode(written);
    if (!again || again->encode() != written)
        std::abort();
    return 0;
}
