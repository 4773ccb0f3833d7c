/*
 * Answers questions about files by name, folder content or text, and spells out a chart node's
 * path. Staging files are compared either as stored or after each line is read and written again
 * in a comparable form.
 */
#include "editor/model/project/file_routines.h"

#include <algorithm>

#include "editor/model/project/chart_node.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file_enumeration.h"

namespace {

FCString comparableText(const FCString& stagingText) {
    FCString text;
    StagingReader reader(stagingText);
    for (UxQuilletEditData line; reader.next(line);) {
        if (line.type != CMD_INIT)
            line.toComparableText(text);
    }
    return text;
}

}  // namespace

bool isImageFileName(TextView path) {
    static constexpr const char* kExtensions[] = {"zup", "png", "jpg", "bmp", "psd"};
    const FCPathName file(path);
    return std::ranges::any_of(kExtensions, [&](const char* extension) { return file.isExtension(extension); });
}

// The subfolders append to the same `out`, so the count equals the lines added by the whole walk.
int listSourceFiles(FCString& out, TextView folder) {
    int count = 0;
    for (const FCPathName& entry : listFolder(folderPath(folder))) {
        // An entry without a file name is a folder.
        if (!entry.hasFileName()) {
            count += listSourceFiles(out, entry);
        } else if (entry.isExtension("cpp")) {
            out += entry.path() + "\n";
            ++count;
        }
    }
    return count;
}

StagingComparison compareStagingFiles(const FCString& first, const FCString& second, bool raw) {
    const std::optional<FCString> a = loadTextIfPresent(first.c_str());
    const std::optional<FCString> b = loadTextIfPresent(second.c_str());
    // Missing files are settled first, so that both texts exist when they are compared.
    if (!a)
        return b ? StagingComparison::FirstMissing : StagingComparison::BothMissing;
    if (!b)
        return StagingComparison::SecondMissing;
    const bool equal = raw ? *a == *b : comparableText(*a) == comparableText(*b);
    return equal ? StagingComparison::Equal : StagingComparison::Different;
}

// The root's name is left out: a scene "c" in "b" in "a" below the root gives "a/b/c".
FCString nodePathText(const UxChartNode& node) {
    const UxChartNode* parent = node.parent();
    const bool isTop = !parent || parent->kind() == UxChartNode::Kind::Root;
    return isTop ? node.name : nodePathText(*parent) + "/" + node.name;
}
