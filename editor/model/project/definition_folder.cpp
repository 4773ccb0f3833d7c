#include "editor/model/project/definition_folder.h"

#include "editor/model/project/questions.h"
#include "lib/core/files/safe_file.h"

std::optional<DefinitionLines> readDefinitionLines(const FCString& path) {
    if (path.empty() || !isFile(path.c_str()))
        return std::nullopt;
    return definitionLines(asText(readWholeFile(path.c_str())));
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

std::optional<DefinitionLines> DefinitionFolder::read(const DefinitionFile& file) const {
    const FCString path = locate(file);
    if (path == pathOf(file))
        noteRead(file);
    return readDefinitionLines(path);
}

void DefinitionFolder::noteRead(const DefinitionFile& file) const {
    if (const FCString path = pathOf(file); !path.empty())
        known_[path.c_str()] = {FileStamp::of(path), std::nullopt};
}

void DefinitionFolder::remember(const DefinitionFile& file, std::string_view contents) const {
    if (const FCString path = pathOf(file); !path.empty())
        known_[path.c_str()].contents = contents;
}

bool DefinitionFolder::write(const DefinitionFile& file, std::string_view contents) const {
    const FCString path = pathOf(file);
    if (path.empty())
        return true;
    Known& known = known_[path.c_str()];
    if (known.contents == contents)
        return true;
    const bool same = isFile(path.c_str()) && asText(readWholeFile(path.c_str())) == contents;
    if (!same) {
        if (!mayReplace(path, known.stamp))
            return false;
        ensureFolder(FCPathName(path).getFolder().c_str());
        writeWholeFile(path.c_str(), contents);
    }
    known = {FileStamp::of(path), std::string(contents)};
    return true;
}
