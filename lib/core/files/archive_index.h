// The index of a resource archive: which group file holds each id, and where in it.
#pragma once

#include <optional>
#include <vector>

#include "lib/core/files/byte_writer.h"

/// The number is part of the name of every file of an archive.
enum class ArchiveKind : std::uint32_t {
    Image = 0x11,
    Dialog = 0x12,
    Movie = 0x13,
    Voice = 0x20,
    Ogg = 0x21,
    Wave = 0x22,
    Scenario = 0x30,
};

/// Where the ids of one group file lie in it.
/// Stored as group id, first id, last id and count, then an offset and a size for each id; all have 32 bits.
class UxArchiveIdFileTable {
public:
    struct Place {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;  ///< 0: no file has this id
    };

    void create(int groupId, int firstId, std::size_t count);
    int groupId() const { return groupId_; }

    /// Each fails for an id outside the table's range.
    bool set(int id, Place place);
    std::optional<Place> get(int id) const;
    /// Whether a file with this id is stored.
    bool has(int id) const;

    void write(ByteWriter& out) const;
    bool read(ByteReader& in);

private:
    bool covers(int id) const;

    int groupId_ = -1;
    int firstId_ = 0;
    std::vector<Place> places_;
};

/// The index file: "AiFS", 16 reserved bits, the width (16 bits), the kind, the number of tables and the tables.
struct ArchiveIndex {
    int width = 0;
    ArchiveKind kind{};
    std::vector<UxArchiveIdFileTable> tables;

    /// Nothing for a damaged index.
    static std::optional<ArchiveIndex> decode(ByteView bytes);
    Bytes encode() const;
};
