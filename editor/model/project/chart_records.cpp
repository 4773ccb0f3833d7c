/*
 * Stores the chart as a run of node records that refer to each other by id, with the root first
 * and an end mark last, and builds it up again from them. Writing gives each node a unique id
 * before the first record goes out, because a record may name nodes that come later. Reading
 * therefore works in stages: all records become loose nodes, then the children lists are followed
 * from the root to form the tree, and only then are links restored between nodes that found a
 * place. References that fit nowhere are dropped and counted.
 */
#include "editor/model/project/chart_records.h"

#include <unordered_set>

#include "editor/model/project/node_records.h"
#include "editor/model/project/stored_text.h"

namespace {

constexpr std::uint32_t kNullId = 0;
/// Far beyond what the editor makes, and far below what the stack bears.
constexpr int kMaxDepth = 256;

// Reader and writer both walk these two tables, so their order is the order in the file.
constexpr FCString UxChartNode::*kTexts[] = {&UxChartNode::name,       &UxChartNode::memo,
                                             &UxChartNode::linkedFile, &UxChartNode::extraText1,
                                             &UxChartNode::extraText2, &UxChartNode::extraText3};
constexpr int FCRect::*kEdges[] = {&FCRect::left, &FCRect::top, &FCRect::right, &FCRect::bottom};

using IdMap = std::unordered_map<const UxChartNode*, std::uint32_t>;

/// A node keeps the id that it was read with; the others get unused ones.
IdMap assignIds(const NodeRefs& nodes) {
    // The null entry lets writeRecord look up the root's missing parent like any other node.
    IdMap ids = {{nullptr, kNullId}};
    std::unordered_set<std::uint32_t> used = {kNullId, UxChartNode::kNoId};
    for (const UxChartNode* node : nodes) {
        // Of nodes with the same id the first keeps it. Ids 5, 5 and kNoId are written as 5, 1 and
        // 2.
        if (used.insert(node->id).second)
            ids[node] = node->id;
    }
    std::uint32_t next = kNullId;
    for (const UxChartNode* node : nodes) {
        while (!ids.contains(node)) {
            // `next` only rises, so a fresh id need not be added to `used` to stay unique.
            if (!used.contains(++next))
                ids[node] = next;
        }
    }
    return ids;
}

// Each node that this one refers to must be in `ids`, since `at` throws for a stranger.
void writeRecord(ByteWriter& writer, const UxChartNode& node, const IdMap& ids) {
    writer.u32(kNodeRecordMark);
    writer.u32(kNodeRecordVersion);
    writer.u32(ids.at(&node));
    writer.u32(node.tag);
    writer.u32(node.flags & ~UxChartNode::Current);
    writer.u32(node.state);
    writer.i32(node.lastRow);
    writer.u32(ids.at(node.parent()));
    for (const auto edge : kEdges)
        writer.i32(node.rect.*edge);
    for (const auto text : kTexts)
        writeStoredText(writer, node.*text);
    // Each list is stored as its length followed by ids, in this fixed order.
    for (const NodeRefs& list : {node.incoming(), node.outgoing(), node.children()}) {
        writer.u32(static_cast<std::uint32_t>(list.size()));
        for (const UxChartNode* other : list)
            writer.u32(ids.at(other));
    }
}

}  // namespace

/// Joins stored records into a chart. It trusts no id: the tree grows from the root, and takes each record once.
class ChartBuilder {
public:
    ChartBuilder(ByteReader& reader, UxChartNode& root) : reader_(reader), root_(root) {}

    /// Returns the number of dropped references.
    int build() {
        for (StoredNode& stored : readNodeRecords(reader_))
            addRecord(std::move(stored));
        // After damage nothing is joined; the loose nodes are deleted along with the builder.
        if (records_.empty() || !reader_.ok())
            return 0;
        // The tree must be complete before links are resolved, because an empty `unplaced` is what
        // tells that a node belongs to the chart.
        placeChildren(records_.front(), 0);
        for (const Record& record : records_)
            resolveIds(record);
        return unresolved_;
    }

private:
    struct Record {
        std::unique_ptr<UxChartNode> unplaced;  ///< owns the node until it joins the tree
        UxChartNode* node = nullptr;
        std::uint32_t parent = kNullId;
        NodeIds incoming;
        NodeIds outgoing;
        NodeIds children;
    };

    // The first record fills the root that the chart already has; later ones get a node of their
    // own, entered in the same index but without a parent for now.
    void addRecord(StoredNode stored) {
        Record record;
        if (!records_.empty())
            record.unplaced = UxChartNode::create(root_.index_, nullptr);
        record.node = records_.empty() ? &root_ : record.unplaced.get();

        UxChartNode& node = *record.node;
        node.id = stored.id;
        node.tag = stored.tag;
        node.flags = stored.flags & ~UxChartNode::Current;
        node.state = stored.state;
        node.lastRow = stored.lastRow.value_or(node.lastRow);
        record.parent = stored.parent;
        for (std::size_t edge = 0; edge < std::size(kEdges); ++edge)
            node.rect.*kEdges[edge] = stored.edges[edge];
        for (std::size_t text = 0; text < std::size(kTexts); ++text)
            node.*kTexts[text] = std::move(stored.texts[text]);
        record.incoming = std::move(stored.incoming);
        record.outgoing = std::move(stored.outgoing);
        record.children = std::move(stored.children);

        if (node.id != kNullId)
            byId_.emplace(node.id, records_.size());
        records_.push_back(std::move(record));
    }

    Record* find(std::uint32_t id) {
        const auto found = byId_.find(id);
        return found != byId_.end() ? &records_[found->second] : nullptr;
    }

    void placeChildren(const Record& parent, int depth) {
        if (depth > kMaxDepth)
            return reader_.fail();
        for (const std::uint32_t id : parent.children) {
            Record* child = find(id);
            // The root owns nothing here and a placed node has given its pointer away, so a second
            // parent, a cycle or the root as a child all stop at this test.
            if (!child || !child->unplaced) {
                ++unresolved_;
                continue;
            }
            child->node->parent_ = parent.node;
            // Must precede the recursion, so that a descendant naming this node finds it taken.
            parent.node->children_.push_back(std::move(child->unplaced));
            placeChildren(*child, depth + 1);
        }
    }

    NodeRefs placedNodes(const NodeIds& ids) {
        NodeRefs nodes;
        for (const std::uint32_t id : ids) {
            if (const Record* record = find(id); record && !record->unplaced)
                nodes.push_back(record->node);
            else
                ++unresolved_;
        }
        return nodes;
    }

    void resolveIds(const Record& record) {
        // A record that found no place counts once, whatever links it holds. The parent id is only
        // checked for existence; the children lists alone decide the tree.
        if (record.unplaced || (record.parent != kNullId && !find(record.parent)))
            ++unresolved_;
        if (!record.unplaced)
            record.node->restoreLinks(placedNodes(record.incoming), placedNodes(record.outgoing));
    }

    ByteReader& reader_;
    UxChartNode& root_;
    std::vector<Record> records_;
    std::unordered_map<std::uint32_t, std::size_t> byId_;
    int unresolved_ = 0;
};

void writeChart(ByteWriter& writer, const Chart& chart) {
    NodeRefs nodes = chart.root().descendants();
    // The root has to lead, because the reader takes the first record for it.
    nodes.insert(nodes.begin(), &chart.root());
    const IdMap ids = assignIds(nodes);
    for (const UxChartNode* node : nodes)
        writeRecord(writer, *node, ids);
    writer.u32(kChartEndMark);
}

int readChart(ByteReader& reader, Chart& chart) {
    // The old chart is gone from here on, even if the reading then fails.
    chart = Chart();
    return ChartBuilder(reader, chart.root()).build();
}
