// It uses no Windows header, so that it can be fuzzed natively.
#include "editor/model/project/node_records.h"

#include "editor/model/project/stored_text.h"

namespace {

NodeIds readIds(ByteReader& reader) {
    NodeIds ids(reader.count(sizeof(std::uint32_t)));
    for (std::uint32_t& id : ids)
        id = reader.u32();
    return ids;
}

// The reads follow the order of the file and cannot be rearranged. The record's mark is already
// consumed when this is called.
StoredNode readNode(ByteReader& reader) {
    StoredNode node;
    const std::uint32_t version = reader.u32();
    node.id = reader.u32();
    node.tag = reader.u32();
    node.flags = reader.u32();
    node.state = reader.u32();
    // Reading a last row from a record of another version would shift every field after it by four
    // bytes.
    if (version == kNodeRecordVersion)
        node.lastRow = reader.i32();
    node.parent = reader.u32();
    for (std::int32_t& edge : node.edges)
        edge = reader.i32();
    for (FCString& text : node.texts)
        text = readStoredText(reader);
    node.incoming = readIds(reader);
    node.outgoing = readIds(reader);
    node.children = readIds(reader);
    return node;
}

}  // namespace

std::vector<StoredNode> readNodeRecords(ByteReader& reader) {
    std::vector<StoredNode> nodes;
    // This read takes the mark in front of each record, so readNode starts at the version. Only
    // the value 0 ends the loop.
    while (reader.u32() != kChartEndMark)
        nodes.push_back(readNode(reader));
    return nodes;
}
