/*
 * Makes small preview images of CGs and remembers them in a list that is saved between sessions.
 * `DrawCache` checks the source and the cache folder, then asks `UxThumbnailManager` for the
 * thumbnail; the manager reuses its record or starts a new one, and `UxThumbnail` redraws the
 * preview only when it is stale. The list runs from the most recently used to the least, so the
 * last record is the one to drop when it is full.
 */
#include "editor/model/project/thumbnail_cache.h"

#include <bit>

#include "editor/model/project/definition_folder.h"
#include "editor/model/project/file_stamp.h"
#include "editor/model/project/project_folder.h"
#include "editor/model/project/stored_text.h"
#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/files/safe_file.h"
#include "lib/media/surface/surface24.h"

namespace {

constexpr int kIdDigits = 4;
constexpr FCSize kCgPreviewSize{144, 108};
/// The id, the time and the counts of four texts.
constexpr std::size_t kLeastRecordSize = 28;

// `FILETIME` and the 64-bit number have the same size, and as a number the times can be compared
// directly.
std::uint64_t localWriteTime(const FCString& path) {
    const auto utc = std::bit_cast<FILETIME>(FileStamp::of(path).time);
    FILETIME local{};
    FileTimeToLocalFileTime(&utc, &local);
    return std::bit_cast<std::uint64_t>(local);
}

}  // namespace

UxThumbnail::State UxThumbnail::isStale(const FCString& sourcePath) const {
    if (!isFile(sourcePath))
        return State::NoSource;
    // An id of -1 marks a record that was never made. A source that is older than the recorded
    // time still counts as current.
    const bool current = id != -1 && localWriteTime(sourcePath) <= sourceTime && isFile(previewPath());
    return current ? State::Current : State::Stale;
}

UxThumbnail::State UxThumbnail::makeWithId(int cgId, const ThumbnailRecipe& recipe) {
    const FCString name = FCString().appendInt(cgId, 10, kIdDigits, '0');
    const FCString sourcePath = recipe.sourceFolder + name + recipe.sourceExtension;
    const State state = isStale(sourcePath);
    if (state != State::Stale)
        return state;

    FCVSurface24 preview(recipe.size.cx, recipe.size.cy);
    FCVSurface24(sourcePath.c_str()).smoothStretchTo(preview);
    preview.save((recipe.previewFolder + name + recipe.previewExtension).c_str());
    *this = {.id = cgId,
             .sourceTime = localWriteTime(sourcePath),
             .thumbFolder = recipe.previewFolder,
             .sourceFolder = recipe.sourceFolder,
             .sourceFileName = name + recipe.sourceExtension,
             .thumbFileName = name + recipe.previewExtension};
    // Still `Stale` after a rebuild: the result tells what was found, so callers test only for
    // `NoSource`.
    return state;
}

void UxThumbnail::write(ByteWriter& writer) const {
    writer.i32(id);
    writer.u64(sourceTime);
    for (const FCString* text : {&thumbFolder, &sourceFolder, &sourceFileName, &thumbFileName})
        writeStoredText(writer, *text);
}

UxThumbnail UxThumbnail::read(ByteReader& reader) {
    // Braces evaluate their parts from left to right, which the reads rely on; the order must
    // match `write`.
    return {reader.i32(),           reader.u64(),           readStoredText(reader),
            readStoredText(reader), readStoredText(reader), readStoredText(reader)};
}

const UxThumbnail* UxThumbnailManager::find(int id) const {
    return findDefinition(thumbnails_, &UxThumbnail::id, id);
}

const UxThumbnail* UxThumbnailManager::get(int id, const ThumbnailRecipe& recipe) {
    const UxThumbnail* known = find(id);
    // Works on a copy, so the list is untouched when the source is missing.
    UxThumbnail thumbnail = known ? *known : UxThumbnail();
    if (thumbnail.makeWithId(id, recipe) == UxThumbnail::State::NoSource)
        return nullptr;

    // `known` points into the vector, so its index is taken before anything is inserted. Reusing a
    // record keeps the length, so only a new one can push out the last.
    if (known)
        thumbnails_.erase(thumbnails_.begin() + (known - thumbnails_.data()));
    else if (std::ssize(thumbnails_) >= capacity_)
        thumbnails_.pop_back();
    // The pointer holds only until the list changes again.
    return &*thumbnails_.insert(thumbnails_.begin(), std::move(thumbnail));
}

void UxThumbnailManager::save(const FCString& path) const {
    ByteWriter writer;
    writer.i32(capacity_);
    writer.u32(thumbnails_.size());
    for (const UxThumbnail& thumbnail : thumbnails_)
        thumbnail.write(writer);
    writeWholeFile(path, writer.data());
}

void UxThumbnailManager::load(const FCString& path) {
    clear();
    if (!isFile(path))
        return;
    const Bytes contents = readWholeFile(path);
    ByteReader reader(contents);
    if (const int capacity = reader.i32(); capacity > 0)
        capacity_ = capacity;
    // A record takes at least 4 + 8 + 4 × 4 = 28 bytes, the size against which the stored count is
    // read.
    for (std::uint32_t left = reader.count(kLeastRecordSize); left > 0; --left)
        thumbnails_.push_back(UxThumbnail::read(reader));
    // One failed read discards all records; the previews are then made anew on demand.
    if (!reader.ok())
        clear();
}

void DrawCache::loadDrawCache() {
    manager_.load(paths_->hasProjectFolder() ? paths_->getDrawCachePath() : FCString());
}

void DrawCache::saveDrawCache() const {
    if (paths_->hasProjectFolder() && isFolder(paths_->getProjectPath(ProjectFolder::DrawCache)))
        manager_.save(paths_->getDrawCachePath());
}

bool DrawCache::makeCgThumbnail(int cgId, bool saveCache) {
    const FCString source = paths_->getCgPath(cgId);
    const FCString folder = paths_->getProjectPath(ProjectFolder::DrawCache);
    // The source is tested first, so a missing CG never leads to a question about the folder.
    if (!isFile(source) || !confirmCreateFolder(folder, FolderPurpose::ThumbnailCache))
        return false;
    // Cuts the four digits off the file name: "0012.png" leaves ".png".
    const FCString extension = paths_->getCgFileName(cgId).view().substr(kIdDigits);
    const bool made = manager_.get(cgId, {paths_->getCgFolder(cgId), folder, kCgPreviewSize, extension, ".bmp"});
    if (made && saveCache)
        saveDrawCache();
    return made;
}
