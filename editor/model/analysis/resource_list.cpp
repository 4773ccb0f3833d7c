/*
 * Writes the list of needed files as plain text and reads it back into entries. ResourceWriter
 * appends one line per entry to the shared ResourceList and counts the entries; headers, origins
 * and warnings are not counted. The reader has to undo exactly what the writer does, so the tags,
 * the header's ending and the order of header, entries and origin belong to both sides.
 */
#include "editor/model/analysis/resource_list.h"

#include "editor/model/commands/layer/draw.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/text/tokens.h"

namespace {

// The reader knows a scene's header from a command's origin by this ending alone, as both start
// with '['.
constexpr std::string_view kHeaderEnd = " ] ----------------";

// The known tags are tested first, so what still starts with '@' has an unknown tag and is kept
// whole as Unreadable.
ListedResource readEntry(std::string_view line) {
    using enum ListedResource::Kind;
    const auto afterTag = [line](std::string_view tag) { return sjis::trimLeft(line.substr(tag.size()), "\t"); };
    if (line.starts_with(ResourceWriter::kFolderTag))
        return {Folder, afterTag(ResourceWriter::kFolderTag), {}};
    if (line.starts_with(ResourceWriter::kOptionalTag))
        return {Optional, afterTag(ResourceWriter::kOptionalTag), {}};
    return {line.starts_with('@') ? Unreadable : Required, line, {}};
}

}  // namespace

// The lowest release wins: with the bits of releases 1 and 2 set, the result is 1.
int releaseKindIndex(unsigned options) {
    for (int release = 0; release < kReleaseCount; ++release) {
        if (options & releaseBit(release))
            return release;
    }
    return 0;
}

// An entry first takes the scene's header as its origin, and the next origin line replaces that
// for all entries still waiting. For the lines header, s.sce, a, b, "[ s ]: 3", c, the entries a
// and b get "[ s ]: 3", while s.sce and c keep the header. The text must outlive the result.
std::vector<ListedResource> readResourceList(std::string_view text) {
    std::vector<ListedResource> entries;
    std::string_view header;
    std::size_t settled = 0;  // the entries from here on wait for their command's origin
    bool followsHeader = false;
    for (const std::string_view stored : sjis::splitLines(text)) {
        const std::string_view line = sjis::trimLeft(stored);
        if (line.empty() || line.starts_with(';'))
            continue;
        const bool isHeader = line.starts_with('[') && line.ends_with(kHeaderEnd);
        if (isHeader) {
            header = line;
            settled = entries.size();
        } else if (line.starts_with('[')) {
            for (; settled < entries.size(); ++settled)
                entries[settled].origin = line;
        } else {
            entries.emplace_back(readEntry(line)).origin = header;
            if (followsHeader && line.ends_with(".sce"))
                settled = entries.size();
        }
        followsHeader = isHeader;
    }
    return entries;
}

void ResourceWriter::appendResourceLine(TextView path) {
    list_.text.append(path) += '\n';
    ++count_;
}

void ResourceWriter::appendTaggedResourceLine(std::string_view tag, TextView path) {
    list_.text.append(tag) += '\t';
    appendResourceLine(path);
}

// The kind is checked as a range, so the order of the enumerators matters. No newline is added
// here, unlike in appendResourceLine; it has to come with the text from appendSoundPath.
void ResourceWriter::addSoundResource(int id, SoundFile kind) {
    if (FCString line;
        kind >= SoundFile::WaveEffect && kind <= SoundFile::OggEffect && appendSoundPath(paths_, line, id, kind)) {
        list_.text += line.view();
        ++count_;
    }
}

// Lower ids stand for no picture file. The CG, DLT and MPEG entries share this limit.
bool ResourceWriter::wantsPicture(int id) const {
    return wants(kPictureResources) && id >= kFirstPictureCg;
}

void ResourceWriter::addCgResource(int id) {
    if (wantsPicture(id))
        appendResourceLine(paths_.getCgPath(id));
}

void ResourceWriter::addDltResource(int id) {
    if (wantsPicture(id))
        appendResourceLine(paths_.getDltPath(id));
}

void ResourceWriter::addMpegResource(int id) {
    if (wantsPicture(id))
        appendResourceLine(paths_.getMpgPath(id));
}

void ResourceWriter::addMusicResource(int id) {
    if (wants(kMusicResources) && id >= 0)
        appendResourceLine(paths_.getMusicPath(id));
}

void ResourceWriter::addEffect(int id) {
    if (wants(kEffectResources))
        addSoundResource(id, SoundFile::WaveEffect);
}

void ResourceWriter::addVoice(int id) {
    if (wants(kVoiceResources))
        addSoundResource(id, SoundFile::Voice);
}

void ResourceWriter::addPicture(TextView file) {
    if (wants(kPictureResources))
        addGameFile(file);
}

void ResourceWriter::addOtherFile(TextView file) {
    if (wants(kOtherResources))
        addGameFile(file);
}

void ResourceWriter::addEffects(TextView numbers, TextView separators) {
    for (const std::string_view number : tokensOf(numbers, separators))
        addEffect(parseInt(number));
}

void ResourceWriter::addSceneHeader(TextView scene) {
    list_.text.append("[ ").append(scene).append(kHeaderEnd) += '\n';
}

void ResourceWriter::addOrigin(TextView scene, int line) {
    list_.text.append("[ ").append(scene).append(" ]: ").append(std::to_string(line)) += '\n';
}

void ResourceWriter::warn(TextView message) {
    list_.warnings.append(message) += '\n';
}
