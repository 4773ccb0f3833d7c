// Changes to nodes that follow rules of their own: releases, names, moves between groups and scene changes.
#pragma once

#include <functional>

#include "editor/model/project/chart.h"

struct ReleaseBits {
    std::uint32_t first = 0;  ///< the releases that leave the first scene out
    std::uint32_t mixed = 0;  ///< those in which the scenes differ
};

/// These two look at the scenes among the nodes only.
ReleaseBits mixedReleaseBits(const NodeRefs& nodes);
void setSharedReleaseBits(const NodeRefs& nodes, std::uint32_t excluded);

/// Whether the scenario text is still being written.
inline bool isInTextState(const UxChartNode& node) {
    return node.progress() >= UxChartNode::TextInWork && node.progress() <= UxChartNode::TextComplete;
}

/// Also renames the node in the first line of its memo, unless it is a link.
void renameWithMemo(UxChartNode& node, const FCString& name);

/// NoFileName: a character that file names cannot have; OnlyDots: nothing but dots; BrokenCharacter: a lead byte
/// without its second byte; DeviceName: the name of a device; TooLong: the scene's files would pass the system's limit
/// on paths.
enum class NameProblem { None, NoFileName, OnlyDots, BrokenCharacter, DeviceName, TooLong, NoLinkTarget, Taken };
/// A scene's name must also fit its files, and their paths the system's limit.
NameProblem checkNodeName(const Chart& chart, const ProjectPaths& paths, const UxChartNode& node);
/// The part of `checkNodeName` that needs no chart: whether a scene's files could have the name.
NameProblem sceneFileNameProblem(const ProjectPaths& paths, TextView name);

struct NameProblemNotice {
    const char* title;
    const char* text;
};
/// What the author is told of a refused name; the problem must not be None.
NameProblemNotice nameProblemNotice(NameProblem problem);
/// Whether a scene has this name but for the case of its letters. To Windows their files would be the same.
bool hasSceneInOtherCase(const Chart& chart, TextView name);

/// Copies of childless nodes, with the links among them, to be made again in another group.
class UxChartNodeSnap {
public:
    using NodeMaker = std::function<UxChartNode&(const FCString& name, FCPoint position, std::uint32_t flags)>;

    /// The nodes lose their links with all others.
    void take(const NodeRefs& nodes);
    void paste(const NodeMaker& makeNode) const;

private:
    struct Entry {
        NodeSerial serial;
        std::uint32_t tag, flags, state;
        int lastRow;
        FCPoint position;
        FCString name, memo, linkedFile, extraText1, extraText2, extraText3;
        NodeList incoming, outgoing;
    };

    std::vector<Entry> entries_;
};

/// Points every scene change in the scene's staging file at `target`, after a backup. False when there is no such
/// file or nothing to change.
bool retargetStagingFile(Project& project, const UxChartNode& scene, const FCString& target);
