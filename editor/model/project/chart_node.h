// One node of the scenario chart: the root, a group, a scene, or a link that stands for a scene elsewhere.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

class ProjectPaths;
class UxChartNode;

/// Names a node for as long as the editor runs and is never given twice. Whatever outlasts a call (a window, a tree
/// item, a result list) keeps this, and asks `Chart::find` for the node.
using NodeSerial = std::uint32_t;
constexpr NodeSerial kNoNode = 0;

/// Nodes to keep, or to work through while messages are let through.
using NodeList = std::vector<NodeSerial>;
/// Nodes for use at once.
using NodeRefs = std::vector<UxChartNode*>;

/// A node owns its children. A link is always recorded at both of its ends, and goes when either does.
class UxChartNode {
public:
    static constexpr int kWidth = 144;
    static constexpr int kHeight = 72;

    enum class Kind { Unused, Root, Group, File };

    /// Bits of `flags`, whose low byte is the Kind.
    enum Flag : std::uint32_t {
        Container = 0x100,
        MultipleOutputs = 0x200,
        Link = 0x400,
        ScenarioLink = 0x2000,
        Current = 0x8000,  ///< never stored
    };
    static constexpr std::uint32_t kKindMask = 0xFF;
    static constexpr std::uint32_t kRootFlags = Container | static_cast<std::uint32_t>(Kind::Root);
    static constexpr std::uint32_t kGroupFlags = Container | static_cast<std::uint32_t>(Kind::Group);
    static constexpr std::uint32_t kFileFlags = static_cast<std::uint32_t>(Kind::File);

    /// Values of `progress`.
    enum ProgressState {
        NotDirected = 0,
        Directing = 1,
        AwaitingApproval = 2,
        AwaitingCorrections = 3,
        TextInWork = 10,
        TextApproval = 11,
        TextPolishing = 12,
        TextComplete = 13,
        Complete = 14,
        OnHold = 15,
    };
    /// Bits of `state`, beside the release modes that leave the node out.
    static constexpr std::uint32_t kProgressMask = 0xF;
    static constexpr std::uint32_t kExcludedFromChecks = 0x10000;

    enum LinkEnd { Outgoing = 1, Incoming = 2, BothEnds = Outgoing | Incoming };

    static constexpr std::uint32_t kNoId = 0xFFFFFFFF;

    UxChartNode(const UxChartNode&) = delete;
    UxChartNode& operator=(const UxChartNode&) = delete;
    ~UxChartNode();

    std::uint32_t id = kNoId;  ///< only joins the records of a project file
    std::uint32_t tag = 0;
    std::uint32_t flags = 0;
    FCRect rect;    ///< in chart units
    FCString name;  ///< also the base name of the node's files
    FCString memo;
    FCString linkedFile;  ///< a path, relative when inside the project, or a web address
    FCString extraText1;
    FCString extraText2;
    FCString extraText3;
    std::uint32_t state = 0;
    int lastRow = 0;  ///< selected when the line editor was last closed

    NodeSerial serial() const { return serial_; }
    Kind kind() const { return static_cast<Kind>(flags & kKindMask); }
    bool has(Flag flag) const { return (flags & flag) != 0; }
    void set(Flag flag, bool on) { flags = on ? flags | flag : flags & ~flag; }
    /// A scene itself, not a link to one.
    bool isFileNode() const { return kind() == Kind::File && !has(Link); }

    // The tree

    UxChartNode* parent() const { return parent_; }
    NodeRefs children() const;
    bool hasChildren() const { return !children_.empty(); }
    UxChartNode* firstChild() const { return hasChildren() ? children_.front().get() : nullptr; }
    /// All nodes below this one, each before its own children.
    NodeRefs descendants() const;
    /// Null unless this is a container. Without `childFlags` the root gets a group, a group a scene, and anything
    /// deeper an unused node. The child always allows multiple outputs.
    UxChartNode* addChild(const FCString& childName, int x, int y, std::optional<std::uint32_t> childFlags = {});
    /// Deletes the child with all below it. Anything but a child is left alone.
    void removeChild(const UxChartNode* child);
    void removeChildren(const NodeRefs& nodes);
    /// Drops all links and deletes all children.
    void clear();

    // Links

    const NodeRefs& incoming() const { return incoming_; }
    const NodeRefs& outgoing() const { return outgoing_; }
    /// False when the link is there already. Without MultipleOutputs it replaces the node's other links.
    bool linkTo(UxChartNode& target);
    void unlinkFrom(UxChartNode& target);
    void unlinkAll(LinkEnd which = BothEnds) { unlinkOutside({}, which); }
    /// Keeps only the links with the nodes of `kept`.
    void unlinkOutside(const NodeRefs& kept, LinkEnd which = BothEnds);
    /// Brings back stored links: afterwards each list begins with these nodes, in this order.
    void restoreLinks(const NodeRefs& sources, const NodeRefs& targets);
    UxChartNode* findIncoming(TextView wanted) const;
    UxChartNode* findOutgoing(TextView wanted) const;
    /// With `withTitle`, "; " and the node's title follow a name.
    std::vector<FCString> incomingNames(bool withTitle) const;
    std::vector<FCString> outgoingNames(bool withTitle) const;

    // Geometry

    void moveTo(int x, int y) { rect.moveTo(x, y); }
    void moveBy(int dx, int dy) { rect.offset(dx, dy); }
    FCPoint centre(int percent = 100) const;
    /// The first child of a container that lies under the point.
    UxChartNode* hitTest(int x, int y) const;
    /// The children of a container that lie wholly inside `area`, which shrinks round them if there are any.
    NodeRefs selectInRect(FCRect& area) const;

    // State and texts

    int progress() const { return static_cast<int>(state & kProgressMask); }
    /// Ignores a value outside 0-15.
    void setProgress(int value);
    /// True also for a number that is no release mode.
    bool isExcludedFrom(int release) const;
    bool isExcludedFromAny(std::uint32_t releaseBits) const;
    void setReleaseExcluded(int release, bool excluded);

    /// Empty for an unknown kind.
    static const char* kindName(std::uint32_t flags);
    /// Empty for a state that has no name.
    static const char* progressName(int progress);
    /// A short description, taken from the memo.
    FCString titleText() const;
    /// The first line of the node's staging file, with its line feed.
    FCString headerLine(int version) const;
    /// Hands `linkedFile`, if any, to the shell. False when it names a file that is missing.
    bool openLinkedFile(const ProjectPaths& paths) const;

private:
    friend class Chart;
    friend class ChartBuilder;

    using Index = std::unordered_map<NodeSerial, UxChartNode*>;

    UxChartNode(std::shared_ptr<Index> index, UxChartNode* parent);
    static std::unique_ptr<UxChartNode> create(std::shared_ptr<Index> index, UxChartNode* parent);
    UxChartNode& appendChild();
    void appendDescendants(NodeRefs& out) const;
    std::uint32_t childFlagsByDepth() const;

    NodeSerial serial_;
    std::shared_ptr<Index> index_;  // of the whole chart
    UxChartNode* parent_;
    std::vector<std::unique_ptr<UxChartNode>> children_;
    NodeRefs incoming_;
    NodeRefs outgoing_;
};

/// Leaves the nodes only the links that they have with each other.
void unlinkOutsideSet(const NodeRefs& nodes);
NodeList serialsOf(const NodeRefs& nodes);
