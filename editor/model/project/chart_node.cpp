/*
 * Keeps three structures in step: the tree, in which a parent owns its children; the links,
 * recorded as plain pointers in a list at each end; and an index from serial to node that the
 * whole chart shares. A node enters the index when it is constructed. When it is destroyed it
 * first drops its links and children, so no list or index entry points to a dead node. Link edits
 * go through linkTo, unlinkFrom and restoreLinks, which change both ends together. The rest
 * answers questions about position, state and texts from the node's own fields.
 */
#include "editor/model/project/chart_node.h"

#include <algorithm>
#include <atomic>
#include <iterator>

#include "editor/model/project/project_paths.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/services.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr int kFullSize = 100;  // per cent

// Counts up before returning, so the first serial is 1 and kNoNode (0) is not handed out at the
// start.
NodeSerial nextSerial() {
    static std::atomic<NodeSerial> last = kNoNode;
    return ++last;
}

bool holds(const NodeRefs& nodes, const UxChartNode* node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

void addOnce(NodeRefs& nodes, UxChartNode* node) {
    if (!holds(nodes, node))
        nodes.push_back(node);
}

// Moves `first` to the front and keeps the other nodes behind it in their old order, each once.
// With nodes A, B, C and first C, D the result is C, D, A, B.
void putFirst(NodeRefs& nodes, const NodeRefs& first) {
    NodeRefs ordered;
    for (UxChartNode* node : first)
        addOnce(ordered, node);
    for (UxChartNode* node : nodes)
        addOnce(ordered, node);
    nodes = std::move(ordered);
}

UxChartNode* findNamed(const NodeRefs& nodes, TextView name) {
    const auto found = std::ranges::find_if(nodes, [&](const UxChartNode* node) { return node->name == name; });
    return found != nodes.end() ? *found : nullptr;
}

std::vector<FCString> namesOf(const NodeRefs& nodes, bool withTitle) {
    std::vector<FCString> names;
    for (const UxChartNode* node : nodes) {
        const FCString title = withTitle ? node->titleText() : FCString();
        names.push_back(title.empty() ? node->name : node->name + "; " + title);
    }
    return names;
}

bool isWebAddress(TextView text) {
    const std::string lower = sjis::toLower(text);
    return lower.starts_with("http:") || lower.starts_with("https:");
}

}  // namespace

UxChartNode::UxChartNode(std::shared_ptr<Index> index, UxChartNode* parent)
    : serial_(nextSerial()), index_(std::move(index)), parent_(parent) {
    // Uses the member, because the parameter of the same purpose has been moved from by now.
    index_->emplace(serial_, this);
}

std::unique_ptr<UxChartNode> UxChartNode::create(std::shared_ptr<Index> index, UxChartNode* parent) {
    // The constructor is private, out of reach of std::make_unique, hence the plain `new`.
    return std::unique_ptr<UxChartNode>(new UxChartNode(std::move(index), parent));
}

UxChartNode::~UxChartNode() {
    // Links and children must go while this node is still whole: unlinking edits the lists of the
    // nodes at the other ends, which would otherwise keep pointers to freed memory.
    clear();
    index_->erase(serial_);
}

NodeRefs UxChartNode::children() const {
    NodeRefs nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_)
        nodes.push_back(child.get());
    return nodes;
}

NodeRefs UxChartNode::descendants() const {
    NodeRefs nodes;
    appendDescendants(nodes);
    return nodes;
}

void UxChartNode::appendDescendants(NodeRefs& out) const {
    for (const auto& child : children_) {
        out.push_back(child.get());
        child->appendDescendants(out);
    }
}

UxChartNode& UxChartNode::appendChild() {
    return *children_.emplace_back(create(index_, this));
}

// Depth is read from the parents: under the root comes a group, under a child of the root a scene.
// Deeper nodes become Unused without Container, so addChild refuses to put anything below them
// unless other flags were given.
std::uint32_t UxChartNode::childFlagsByDepth() const {
    if (!parent_)
        return kGroupFlags;
    return parent_->parent_ ? static_cast<std::uint32_t>(Kind::Unused) : kFileFlags;
}

UxChartNode* UxChartNode::addChild(const FCString& childName, int x, int y, std::optional<std::uint32_t> childFlags) {
    if (!has(Container))
        return nullptr;
    UxChartNode& child = appendChild();
    child.flags = childFlags.value_or(childFlagsByDepth()) | MultipleOutputs;
    child.rect = FCRect::fromXYWH(x, y, kWidth, kHeight);
    child.name = childName;
    return &child;
}

void UxChartNode::removeChild(const UxChartNode* child) {
    // Erasing the owner runs the destructor, which also removes the child's links to nodes
    // elsewhere in the chart. The caller's pointer is dead afterwards.
    std::erase_if(children_, [child](const auto& owned) { return owned.get() == child; });
}

void UxChartNode::removeChildren(const NodeRefs& nodes) {
    // The list may be one of the link lists that the removals change.
    for (const UxChartNode* node : NodeRefs(nodes))
        removeChild(node);
}

void UxChartNode::clear() {
    unlinkAll();
    children_.clear();
}

bool UxChartNode::linkTo(UxChartNode& target) {
    // Comes before the unlinking below, so that repeating an existing link leaves a single-output
    // node unchanged.
    if (holds(outgoing_, &target))
        return false;
    if (!has(MultipleOutputs))
        unlinkAll(Outgoing);
    outgoing_.push_back(&target);
    target.incoming_.push_back(this);
    return true;
}

void UxChartNode::unlinkFrom(UxChartNode& target) {
    std::erase(outgoing_, &target);
    std::erase(target.incoming_, this);
}

void UxChartNode::unlinkOutside(const NodeRefs& kept, LinkEnd which) {
    // The conditional yields a copy of the list, here and in the loop below. The loops depend on
    // that, since unlinkFrom erases from the very lists being walked.
    for (UxChartNode* source : which& Incoming ? incoming_ : NodeRefs()) {
        if (!holds(kept, source))
            source->unlinkFrom(*this);
    }
    for (UxChartNode* target : which& Outgoing ? outgoing_ : NodeRefs()) {
        if (!holds(kept, target))
            unlinkFrom(*target);
    }
}

// Puts this node's lists into stored order and adds the missing entry at each other end. If A
// lists B as a target but B's own record omits A, B still gets A as a source. When B is restored
// later, putFirst keeps that entry behind the stored ones.
void UxChartNode::restoreLinks(const NodeRefs& sources, const NodeRefs& targets) {
    putFirst(incoming_, sources);
    putFirst(outgoing_, targets);
    for (UxChartNode* source : sources)
        addOnce(source->outgoing_, this);
    for (UxChartNode* target : targets)
        addOnce(target->incoming_, this);
}

UxChartNode* UxChartNode::findIncoming(TextView wanted) const {
    return findNamed(incoming_, wanted);
}

UxChartNode* UxChartNode::findOutgoing(TextView wanted) const {
    return findNamed(outgoing_, wanted);
}

std::vector<FCString> UxChartNode::incomingNames(bool withTitle) const {
    return namesOf(incoming_, withTitle);
}

std::vector<FCString> UxChartNode::outgoingNames(bool withTitle) const {
    return namesOf(outgoing_, withTitle);
}

FCPoint UxChartNode::centre(int percent) const {
    // Takes 64-bit values so that the sum of two large coordinates cannot overflow. Edges 10 and
    // 154 give 82, and at 50 per cent 41; multiplying before dividing keeps the fraction from
    // being lost early.
    const auto middle = [percent](std::int64_t low, std::int64_t high) {
        return static_cast<int>((low + high) / 2 * percent / kFullSize);
    };
    return {middle(rect.left, rect.right), middle(rect.top, rect.bottom)};
}

UxChartNode* UxChartNode::hitTest(int x, int y) const {
    const auto hit = std::ranges::find_if(children_, [&](const auto& child) { return child->rect.isInside(x, y); });
    return has(Container) && hit != children_.end() ? hit->get() : nullptr;
}

NodeRefs UxChartNode::selectInRect(FCRect& area) const {
    NodeRefs inside;
    FCRect bounds;
    for (const auto& child : children_) {
        if (has(Container) && area.contains(child->rect)) {
            inside.push_back(child.get());
            bounds.unite(child->rect);
        }
    }
    // `area` is replaced only after the loop, so that each child is measured against the caller's
    // rectangle. With nothing inside, it stays as it was.
    if (!inside.empty())
        area = bounds;
    return inside;
}

void UxChartNode::setProgress(int value) {
    // As unsigned, -1 becomes 0xFFFFFFFF and fails the same test as 16 does. Only the low four
    // bits are replaced; the release bits and kExcludedFromChecks survive.
    if (const auto bits = static_cast<std::uint32_t>(value); bits <= kProgressMask)
        state = (state & ~kProgressMask) | bits;
}

bool UxChartNode::isExcludedFrom(int release) const {
    // The range test goes first, so releaseBit is asked only about a real release mode.
    return !isRelease(release) || isExcludedFromAny(releaseBit(release));
}

bool UxChartNode::isExcludedFromAny(std::uint32_t releaseBits) const {
    // The mask keeps progress and other bits of `state` out of the answer, whatever the caller
    // passes.
    return (state & releaseBits & kAllReleases) != 0;
}

void UxChartNode::setReleaseExcluded(int release, bool excluded) {
    state = excluded ? state | releaseBit(release) : state & ~releaseBit(release);
}

const char* UxChartNode::kindName(std::uint32_t flags) {
    // Indexed by Kind, so the order must follow that enum. kGroupFlags (0x102) masks to 2, the
    // third name.
    static constexpr const char* kNames[] = {"未使用", "ROOT", "グループ", "ファイル"};
    // A link still carries a Kind in its low byte, so this bit has to be tested before the kind.
    if (flags & Link)
        return "LINK";
    const std::uint32_t kind = flags & kKindMask;
    return kind < std::size(kNames) ? kNames[kind] : "";
}

const char* UxChartNode::progressName(int progress) {
    switch (progress) {
        case NotDirected: return "未演出";
        case Directing: return "演出中";
        case AwaitingApproval: return "承認待";
        case AwaitingCorrections: return "修正待";
        case TextInWork: return "TEXT 1.作業";
        case TextApproval: return "TEXT 2.承認";
        case TextPolishing: return "TEXT 3.推敲";
        case TextComplete: return "TEXT 4.完成";
        case Complete: return "完成";
        case OnHold: return "保留中";
        default: return "";
    }
}

// Prefers the first word of the memo unless it merely repeats the node's name; then the second
// line serves, or the third if that is empty. For a node "A01" with the memo lines "A01 draft" and
// "Meeting", the title is "Meeting".
FCString UxChartNode::titleText() const {
    const std::vector<std::string_view> lines = sjis::splitLines(memo);
    if (lines.empty())
        return {};
    const std::string_view firstWord = lines[0].substr(0, sjis::findChar(lines[0], ' '));
    if (!firstWord.empty() && name != firstWord)
        return firstWord;
    for (const std::size_t index : {1, 2}) {
        if (index < lines.size() && !lines[index].empty())
            return lines[index];
    }
    return {};
}

FCString UxChartNode::headerLine(int version) const {
    // Version 3 with progress 14 gives "#3,14" and the line feed.
    return FCString::format("#%d,%d\n", version, progress());
}

bool UxChartNode::openLinkedFile(const ProjectPaths& paths) const {
    if (linkedFile.empty())
        return true;
    const bool onWeb = isWebAddress(linkedFile);
    // A web address is passed on unchanged and skips the file check, which would fail for it.
    const FCString target = onWeb ? linkedFile : paths.toProjectPath(linkedFile);
    if (!onWeb && !fileExists(target.c_str()))
        return false;
    openForUser(target);
    return true;
}

// `nodes` must not be a link list of one of these nodes, because it is walked by reference while
// links are removed.
void unlinkOutsideSet(const NodeRefs& nodes) {
    for (UxChartNode* node : nodes)
        node->unlinkOutside(nodes);
}

NodeList serialsOf(const NodeRefs& nodes) {
    NodeList serials;
    serials.reserve(nodes.size());
    for (const UxChartNode* node : nodes)
        serials.push_back(node->serial());
    return serials;
}
