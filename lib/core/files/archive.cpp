#include "lib/core/files/archive.h"

#include <algorithm>

#include "lib/core/files/archive_names.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/safe_file.h"

namespace {

constexpr std::string_view kMagic = "AiFS";
constexpr std::size_t kTableHeaderSize = 16;

}  // namespace

void UxArchiveIdFileTable::create(int groupId, int firstId, std::size_t count) {
    places_.assign(count, {});
    groupId_ = groupId;
    firstId_ = firstId;
}

bool UxArchiveIdFileTable::covers(int id) const {
    return id >= firstId_ && std::int64_t{id} - firstId_ < std::ssize(places_);
}

bool UxArchiveIdFileTable::set(int id, Place place) {
    if (!covers(id))
        return false;
    places_[id - firstId_] = place;
    return true;
}

std::optional<UxArchiveIdFileTable::Place> UxArchiveIdFileTable::get(int id) const {
    if (!covers(id))
        return std::nullopt;
    return places_[id - firstId_];
}

bool UxArchiveIdFileTable::has(int id) const {
    return get(id).value_or(Place{}).size != 0;
}

void UxArchiveIdFileTable::write(ByteWriter& out) const {
    out.i32(groupId_);
    out.i32(firstId_);
    out.i32(static_cast<int>(std::int64_t{firstId_} + std::ssize(places_) - 1));
    out.u32(places_.size());
    for (const Place& place : places_)
        out.write(place);
}

bool UxArchiveIdFileTable::read(ByteReader& in) {
    const int groupId = in.i32();
    const int firstId = in.i32();
    const std::int64_t lastId = in.i32();
    const std::uint32_t count = in.count(sizeof(Place));
    if (!in.ok() || count != lastId - firstId + 1)
        return false;
    create(groupId, firstId, count);
    for (Place& place : places_)
        place = in.read<Place>();
    return true;
}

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
    const Bytes bytes = readWholeFile(path);
    ByteReader in(bytes);
    if (!in.accept(kMagic))
        return false;
    in.u16();  // reserved
    const int width = in.i16();
    const auto storedKind = in.read<ArchiveKind>();
    std::vector<UxArchiveIdFileTable> tables(in.count(kTableHeaderSize));
    if (!in.ok() || !std::ranges::all_of(tables, [&](UxArchiveIdFileTable& table) { return table.read(in); }))
        return false;

    folder_ = resolved;
    width_ = width;
    kind_ = storedKind;
    tables_ = std::move(tables);
    return true;
}

void UxArchiveIdFile::writeIndex(TextView folder) const {
    ByteWriter out;
    out.text(kMagic);
    out.u16(0);  // reserved
    out.i16(static_cast<std::int16_t>(width_));
    out.write(kind_);
    out.u32(tables_.size());
    for (const UxArchiveIdFileTable& table : tables_)
        table.write(out);
    writeWholeFile(folderPath(folder) + archiveGroupName(kind_, kArchiveIndexGroup), out.data());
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
