/*
 * Fills the posts from the folder store if that folder exists, else from the single file, whose
 * posts are saved at once and so create the folder store.
 */
#include "mod006/viewer/data/stored_data.h"

#include "lib/core/files/path_name.h"

namespace {

constexpr const char* kLegacyFile = "userdata\\radMp.dat";
constexpr int kLegacyBlockSize = 64 * 1024;

}  // namespace

void loadStoredData(PostMap& posts, const PostContext& context) {
    if (isFolder(kPostsFolder)) {
        for (auto& [index, post] : posts)
            post->load(context);
        return;
    }
    if (!isFile(kLegacyFile))
        return;
    FCString text(kLegacyBlockSize);
    text.loadFile(kLegacyFile);
    for (MData* post : readLegacyData(text, posts))
        post->save();
}
