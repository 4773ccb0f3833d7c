// Where a post keeps its files: one folder a post under "userdata\post\".
#include "lib/core/files/path_name.h"
#include "mod006/viewer/data/post.h"

namespace {

constexpr int kStoreBlockSize = 32 * 1024;
constexpr const char* kPostsFolder = "userdata\\post\\";

}  // namespace

void MData::folderPath(FCString& out) const {
    out = FCString(kPostsFolder);
    out.appendInt(index).append("\\");
}

void MData::dataFilePath(FCString& out) const {
    dataFilePathExt(out, "dat");
}

void MData::dataFilePathExt(FCString& out, TextView ext) const {
    folderPath(out);
    out.append("data.").append(ext);
}

bool MData::hasFolder() const {
    FCString folder;
    folderPath(folder);
    return isFolder(folder);
}

void MData::save() const {
    FCString folder;
    folderPath(folder);
    if (!isFolder(folder))
        createDirectories(folder);
    FCString text(kStoreBlockSize);
    writeText(text);
    FCString path;
    dataFilePath(path);
    text.saveFile(path);
}

void MData::load(const PostContext& context) {
    if (!hasFolder())
        return;
    FCString path;
    dataFilePath(path);
    FCString text;
    text.loadFile(path);
    readText(text, context);
}
