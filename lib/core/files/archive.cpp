#include "lib/core/files/archive.h"

#include <algorithm>

#include "lib/core/files/archive_names.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/safe_file.h"

ByteView UxArchiveEntry::read(FCFileMapping& mapping, std::uint32_t position, std::uint32_t length) const {
    if (position >= size)
        return {};
    return mapping.view(std::uint64_t{offset} + position, std::min(length, size - position));
}

bool UxArchiveIdFile::loadIndex(TextView folder, ArchiveKind kind) {
    const FCString resolved = folderPath(folder);
    const FCString path = resolved + archiveGroupName(kind, kArchiveIndexGroup);
    if (!fileExists(path))
        return false;
    std::optional<ArchiveIndex> index = ArchiveIndex::decode(readWholeFile(path));
    if (!index)
        return false;
    folder_ = resolved;
    width_ = index->width;
    kind_ = index->kind;
    tables_ = std::move(index->tables);
    return true;
}

void UxArchiveIdFile::writeIndex(TextView folder) const {
    const Bytes index = ArchiveIndex{width_, kind_, tables_}.encode();
    writeWholeFile(folderPath(folder) + archiveGroupName(kind_, kArchiveIndexGroup), index);
}

bool UxArchiveIdFile::contains(int id) const {
    return std::ranges::any_of(tables_, [id](const UxArchiveIdFileTable& table) { return table.has(id); });
}

bool UxArchiveIdFile::find(int id, UxArchiveEntry& out, bool withFolder) const {
    for (const UxArchiveIdFileTable& table : tables_) {
        if (!table.has(id))
            continue;
        const FCString name = archiveGroupName(kind_, table.groupId());
        const auto [offset, size] = *table.get(id);
        out = {withFolder ? folder_ + name : name, offset, size, kind_};
        return true;
    }
    return false;
}

bool UxArchiveIdFile::extract(int id, TextView destinationFolder) const {
    const FCString folder = folderPath(destinationFolder);
    UxArchiveEntry entry;
    if (!isFolder(folder) || !find(id, entry))
        return false;
    FCFile group;
    group.openRead(entry.groupPath);
    LARGE_INTEGER offset;
    offset.QuadPart = entry.offset;
    SetFilePointerEx(group.handle(), offset, nullptr, FILE_BEGIN);

    SafeFile target(folder + archiveSourceName(kind_, id, width_));
    if (group.copyTo(target, entry.size, kArchiveCopyChunk) != entry.size)
        return false;
    target.commit();
    return true;
}

void UxArchiveIdFile::removeGroupFiles(TextView folder, ArchiveKind kind) {
    // In order, so that the index goes first and never describes groups that are gone.
    const FCString resolved = folderPath(folder);
    std::vector<FCPathName> files =
        listFolder(resolved, FCString::format("res%02x??.grp", static_cast<unsigned>(kind)));
    std::ranges::sort(files, {}, [](const FCPathName& file) { return file.path().view(); });
    for (const FCPathName& file : files) {
        if (file.hasFileName())
            FCFileUty::remove(file, true);
    }
}
