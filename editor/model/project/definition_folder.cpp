#include "editor/model/project/definition_folder.h"

#include "editor/model/project/questions.h"
#include "lib/core/files/file.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/text/fields.h"

namespace {

/// `contents`, whose lines end in LF, with the CR LF of `file` when its first line ends so.
std::string withLineBreaksOf(std::string_view file, std::string_view contents) {
    const std::size_t firstBreak = file.find('\n');
    if (firstBreak == std::string_view::npos || firstBreak == 0 || file[firstBreak - 1] != '\r')
        return std::string(contents);
    std::string text;
    for (std::size_t at = 0; at < contents.size(); ++at) {
        if (contents[at] == '\n' && (at == 0 || contents[at - 1] != '\r'))
            text += '\r';
        text += contents[at];
    }
    return text;
}

/// A file that was missing when its table read it, and that another program has made since, is that program's work
/// as much as one that it changed.
bool mayReplaceRead(const FCString& path, const std::optional<FileStamp>& read) {
    if (read == FileStamp() && FileStamp::of(path) != FileStamp())
        return askToReplace(path);
    return mayReplace(path, read.value_or(FileStamp()));
}

/// False, with the file as it was, when it cannot be written; the user has seen the cause and cancelled.
bool writeOrKeep(const FCString& path, std::string_view written) {
    try {
        ensureFolder(FCPathName(path).getFolder().c_str());
        writeWholeFile(path.c_str(), written);
        return true;
    } catch (const FileFailure&) {
        return false;
    }
}

}  // namespace

FCString keptFileNotice(DefinitionWrite write, TextView outcome, TextView file) {
    const char* why = write.outcome() == DefinitionWrite::Outcome::Unwritable ? "に書き込めなかったため、"
                                                                              : "を上書きしなかったため、";
    return concatenate(file, why, outcome, "。");
}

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
    if (path == pathOf(file) || path.empty())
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

DefinitionWrite DefinitionFolder::write(const DefinitionFile& file, std::string_view contents) const {
    const FCString path = pathOf(file);
    if (path.empty())
        return {};
    Known& known = known_[path.c_str()];
    if (known.contents == contents)
        return {};
    const Bytes old = isFile(path.c_str()) ? readWholeFile(path.c_str()) : Bytes();
    // A text keeps the line ends of its file; a binary file (".dat") is written as it is.
    const bool isText = std::string_view(file.name).ends_with(".txt");
    const std::string written = isText ? withLineBreaksOf(asText(old), contents) : std::string(contents);
    if (!isFile(path.c_str()) || asText(old) != written) {
        if (!mayReplaceRead(path, known.stamp))
            return DefinitionWrite::Outcome::Kept;
        if (!writeOrKeep(path, written))
            return DefinitionWrite::Outcome::Unwritable;
    }
    known = {FileStamp::of(path), std::string(contents)};
    return {};
}

DefinitionWrite DefinitionFolder::write(const DefinitionFile& file, std::string_view contents,
                                        const std::function<void()>& reread) const {
    const DefinitionWrite result = write(file, contents);
    if (!result)
        reread();
    return result;
}
