// A post's files on disk.
#include "lib/core/files/path_name.h"
#include "mod006/viewer/data/post.h"

namespace {

// Block size passed to the text that save fills.
constexpr int kStoreBlockSize = 32 * 1024;

}  // namespace

bool MData::hasFolder() const {
    FCString folder;
    folderPath(folder);
    return isFolder(folder);
}

void MData::save() const {
    FCString folder;
    folderPath(folder);
    // The folder must exist before saveFile writes into it, so a first save creates it.
    if (!isFolder(folder))
        createDirectories(folder);
    FCString text(kStoreBlockSize);
    writeText(text);
    FCString path;
    dataFilePath(path);
    text.saveFile(path);
}

void MData::load(const PostContext& context) {
    // A post without a folder returns before readText, which would clear its readings.
    if (!hasFolder())
        return;
    FCString path;
    dataFilePath(path);
    FCString text;
    text.loadFile(path);
    readText(text, context);
}
