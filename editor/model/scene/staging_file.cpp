/*
 * Connects staging texts with the disk: a file is read whole before it is parsed, and a text is
 * built whole before it is written.
 */
#include "editor/model/scene/staging_file.h"

#include "lib/core/files/safe_file.h"

std::optional<FCString> loadTextIfPresent(const char* path) {
    if (!isFile(path))
        return std::nullopt;
    const Bytes bytes = readWholeFile(path);
    return FCString(asText(bytes));
}

std::optional<StagingFile> loadStagingFile(const char* path) {
    const std::optional<FCString> text = loadTextIfPresent(path);
    if (!text)
        return std::nullopt;
    return parseStagingText(*text);
}

void saveStagingFile(const char* path, std::span<const UxQuilletEditData> lines, int progress) {
    ensureFolder(FCPathName(path).getFolder().c_str());
    writeWholeFile(path, buildStagingText(lines, progress).view());
}

int readStagingProgress(const char* path) {
    // A missing file counts as an empty text, which has no header line and so gives -1.
    return stagingProgressField(loadTextIfPresent(path).value_or(FCString()));
}
