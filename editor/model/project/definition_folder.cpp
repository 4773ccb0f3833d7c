#include "editor/model/project/definition_folder.h"

#include "editor/model/project/questions.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/text/shift_jis.h"

std::optional<DefinitionLines> readDefinitionLines(const FCString& path) {
    if (path.empty() || !isFile(path.c_str()))
        return std::nullopt;
    const Bytes text = readWholeFile(path.c_str());
    DefinitionLines lines;
    for (std::string_view line : sjis::splitLines(asText(text))) {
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

FCString DefinitionFolder::pathOf(const DefinitionFile& file) const {
    return paths_->hasProjectFolder() ? paths_->getProjectPath(ProjectFolder::Config) + file.name : FCString();
}

FCString DefinitionFolder::locate(const DefinitionFile& file) const {
    const FCString path = pathOf(file);
    if (path.empty() || isFile(path.c_str()))
        return path;
    if (!file.title)
        return {};
    return QuestionService::current().chooseFile({file.title, file.filter, FCPathName(path).getFolder().c_str()});
}

void DefinitionFolder::write(const DefinitionFile& file, std::string_view contents) const {
    const FCString path = pathOf(file);
    if (path.empty())
        return;
    ensureFolder(FCPathName(path).getFolder().c_str());
    writeWholeFile(path.c_str(), contents);
}
