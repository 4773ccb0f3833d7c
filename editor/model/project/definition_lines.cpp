// The text side of definition_folder.h. It uses no file and no Windows header, so that it can be fuzzed natively.
#include "editor/model/project/definition_folder.h"
#include "lib/core/text/shift_jis.h"

DefinitionLines definitionLines(std::string_view text) {
    DefinitionLines lines;
    for (std::string_view line : sjis::splitLines(text)) {
        line = sjis::trimLeft(line);
        if (!line.empty() && !line.starts_with(';'))
            lines.emplace_back(line);
    }
    return lines;
}

DefinitionColumns definitionColumns(TextView line, TextView separators, std::optional<std::size_t> restColumn) {
    DefinitionColumns columns;
    std::string_view rest = line;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        rest = sjis::trimLeft(rest, separators);
        columns[index] = index == restColumn ? rest : rest.substr(0, sjis::findFirstOf(rest, separators));
        rest.remove_prefix(columns[index].size());
    }
    return columns;
}
