// Definition texts of the config folder, split into lines and columns as every table reads them.
#include "editor/model/project/definition_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const FCString& line : definitionLines(text)) {
        definitionColumns(line);
        definitionColumns(line, ", \t", 1);
        definitionColumns(line, ",", 3);
    }
    return 0;
}
