// Settings texts of "key=value" lines, read, written and read again. A key that ends in half a character need not
// read back the same, as the system's own readers take the next byte with it.
#include "lib/core/text/key_value_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view line : KeyValueTable::contentLines(text))
        KeyValueTable::parseLine(line);
    KeyValueTable table;
    table.parse(text);
    KeyValueTable again;
    again.parse(table.toText());
    again.sortedEntries();
    return 0;
}
