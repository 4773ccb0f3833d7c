#include "lib/core/files/archive_index.h"

#include <algorithm>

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

std::optional<ArchiveIndex> ArchiveIndex::decode(ByteView bytes) {
    ByteReader in(bytes);
    if (!in.accept(kMagic))
        return std::nullopt;
    in.u16();  // reserved
    ArchiveIndex index;
    index.width = in.i16();
    index.kind = in.read<ArchiveKind>();
    index.tables.resize(in.count(kTableHeaderSize));
    if (!in.ok() || !std::ranges::all_of(index.tables, [&](UxArchiveIdFileTable& table) { return table.read(in); }))
        return std::nullopt;
    return index;
}

Bytes ArchiveIndex::encode() const {
    ByteWriter out;
    out.text(kMagic);
    out.u16(0);  // reserved
    out.i16(static_cast<std::int16_t>(width));
    out.write(kind);
    out.u32(tables.size());
    for (const UxArchiveIdFileTable& table : tables)
        table.write(out);
    return out.take();
}
