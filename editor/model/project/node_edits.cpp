/*
 * Changes chart nodes and the scene files behind them: release bits across a selection, names and
 * memos, copies of nodes with their links, and the targets of scene changes. Names are first
 * checked as file names and then against the rest of the chart, and each problem has a notice for
 * the user. Copying takes two steps: take() records values and serial numbers, and paste() builds
 * new nodes from them and links these among themselves.
 */
#include "editor/model/project/node_edits.h"

#include <algorithm>

#include "editor/model/commands/change_scenario.h"
#include "editor/model/project/staging_backup.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/text/shift_jis.h"

// Comparing with the first file node is enough, since a bit that differs between two nodes differs
// from the first in one of them. States 01 and 11 give the first value 01 and the mixed bit 10.
// Without file nodes both results are 0.
ReleaseBits mixedReleaseBits(const NodeRefs& nodes) {
    std::optional<std::uint32_t> first;
    std::uint32_t mixed = 0;
    for (const UxChartNode* node : nodes) {
        if (!node->isFileNode())
            continue;
        first = first.value_or(node->state);
        mixed |= *first ^ node->state;
    }
    return {first.value_or(0) & kAllReleases, mixed & kAllReleases};
}

void setSharedReleaseBits(const NodeRefs& nodes, std::uint32_t excluded) {
    // Worked out before a state changes, since the writes below would alter the answer. Bits that
    // the nodes disagree on stay as they are in each: if only bits 0 and 1 are releases, states 01
    // and 11 with `excluded` 10 become 00 and 10.
    const std::uint32_t shared = kAllReleases & ~mixedReleaseBits(nodes).mixed;
    for (UxChartNode* node : nodes) {
        if (node->isFileNode())
            node->state = (node->state & ~shared) | (excluded & shared);
    }
}

void renameWithMemo(UxChartNode& node, const FCString& name) {
    const FCString oldName = node.name;
    node.name = name;
    if (node.has(UxChartNode::Link) || oldName.empty() || oldName == name)
        return;
    const std::string_view memo = node.memo.view();
    // Without a line break the search gives npos, and min() makes the whole memo the first line.
    // Only that line follows the new name: renaming "a" to "b" turns the memo "a x", "a" into "b
    // x", "a".
    const std::size_t lineEnd = std::min(memo.find_first_of("\r\n"), memo.size());
    FCString firstLine = memo.substr(0, lineEnd);
    firstLine.replace(oldName, name);
    node.memo = firstLine + FCString(memo.substr(lineEnd));
}

namespace {

NameProblem sceneNameProblem(FileNameProblem problem) {
    switch (problem) {
        case FileNameProblem::Dots: return NameProblem::OnlyDots;
        case FileNameProblem::BrokenCharacter: return NameProblem::BrokenCharacter;
        case FileNameProblem::Device: return NameProblem::DeviceName;
        default: return NameProblem::NoFileName;
    }
}

}  // namespace

NameProblem sceneFileNameProblem(const ProjectPaths& paths, TextView name) {
    if (const FileNameProblem problem = fileNameProblem(name); problem != FileNameProblem::None)
        return sceneNameProblem(problem);
    return paths.fitsPathLimit(name) ? NameProblem::None : NameProblem::TooLong;
}

NameProblem checkNodeName(const Chart& chart, const ProjectPaths& paths, const UxChartNode& node) {
    if (!node.has(UxChartNode::Container)) {
        if (const NameProblem problem = sceneFileNameProblem(paths, node.name); problem != NameProblem::None)
            return problem;
    }
    // One search serves both cases: a link needs a node of its name, while for other nodes such a
    // node is a conflict.
    const bool hasNamesake = chart.resolveLinkNode(node) != nullptr;
    if (node.has(UxChartNode::Link))
        return hasNamesake ? NameProblem::None : NameProblem::NoLinkTarget;
    // Windows ignores case in file names, so the scenes "Door" and "door" would share one file.
    const bool sharesFiles = node.isFileNode() && hasSceneInOtherCase(chart, node.name);
    return hasNamesake || sharesFiles ? NameProblem::Taken : NameProblem::None;
}

NameProblemNotice nameProblemNotice(NameProblem problem) {
    // The notice outlives the call.
    static constexpr char kUnusable[] = "使用できないキャプション";
    switch (problem) {
        case NameProblem::NoLinkTarget:
            return {"未定義ノードへのリンク",
                    "リンク先のノードが定義されていません\nリンクノードの作成には、実体となるリンク先が必要になります。"
                    "先に、入力したキャプションと同じ名前を持ったノードを作成してから登録してください。"};
        case NameProblem::Taken:
            return {"キャプション名の一致",
                    "入力されたキャプションは既に使用されています。\n"
                    "別の名前で登録するか、同名のノードを削除してから登録をやり直してください。"};
        case NameProblem::DeviceName:
            return {kUnusable,
                    "入力されたキャプションはファイル名として使用できません。\n"
                    "CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9 は、Windows が装置の名前として使うため、"
                    "拡張子が付いていても、ファイル名にできません。別の名前を入力してください。"};
        case NameProblem::OnlyDots:
            return {
                kUnusable,
                "入力されたキャプションはファイル名として使用できません。\n"
                "空の名前と、点（.）だけの名前は、ファイル名にできません。ほかの文字を含む名前を入力してください。"};
        case NameProblem::BrokenCharacter:
            return {kUnusable,
                    "入力されたキャプションは、最後の文字が欠けています。\n"
                    "このままでは、シーンのファイル名が崩れてしまいます。文字を入力し直してください。"};
        case NameProblem::TooLong:
            return {kUnusable,
                    "入力されたキャプションは長すぎます。\n"
                    "シーンのファイルとバックアップのパスが、Windows の扱える長さを超えてしまいます。"
                    "短い名前を入力してください。"};
        default:
            return {kUnusable,
                    "入力されたキャプションはファイル名として使用できません。\n"
                    "\\ / : * ? \" < > | やタブ、改行を含まない名前を入力してください。"};
    }
}

bool hasSceneInOtherCase(const Chart& chart, TextView name) {
    return std::ranges::any_of(chart.root().descendants(), [&](const UxChartNode* other) {
        return other->isFileNode() && other->name != name && sjis::equalsIgnoringCase(other->name, name);
    });
}

void UxChartNodeSnap::take(const NodeRefs& nodes) {
    entries_.clear();
    // Must come before the links are recorded: paste() looks up each recorded serial with at(),
    // which throws for a node that was not taken.
    unlinkOutsideSet(nodes);
    for (const UxChartNode* n : nodes) {
        // The Current flag is left out, so that a copy does not claim to be the current node.
        entries_.push_back({n->serial(), n->tag, n->flags & ~UxChartNode::Current, n->state, n->lastRow,
                            n->rect.topLeft(), n->name, n->memo, n->linkedFile, n->extraText1, n->extraText2,
                            n->extraText3, serialsOf(n->incoming()), serialsOf(n->outgoing())});
    }
}

// Creates all copies first and links them in a second pass, since a link may lead to an entry that
// comes later. The serials are those of the recorded nodes and serve only to find the matching
// copy.
void UxChartNodeSnap::paste(const NodeMaker& makeNode) const {
    std::unordered_map<NodeSerial, UxChartNode*> copies;
    for (const Entry& entry : entries_) {
        UxChartNode& node = makeNode(entry.name, entry.position, entry.flags);
        node.tag = entry.tag;
        node.state = entry.state;
        node.lastRow = entry.lastRow;
        node.memo = entry.memo;
        node.linkedFile = entry.linkedFile;
        node.extraText1 = entry.extraText1;
        node.extraText2 = entry.extraText2;
        node.extraText3 = entry.extraText3;
        // The address is used again in the second pass, so nodes from `makeNode` must stay in
        // place while further ones are made.
        copies[entry.serial] = &node;
    }
    const auto copiesOf = [&](const NodeList& serials) {
        NodeRefs nodes;
        for (const NodeSerial serial : serials)
            nodes.push_back(copies.at(serial));
        return nodes;
    };
    for (const Entry& entry : entries_)
        copies.at(entry.serial)->restoreLinks(copiesOf(entry.incoming), copiesOf(entry.outgoing));
}

// Gives every scene change in the file the new target, whatever its old one was. Returns false
// both when there is no file and when it holds no such command.
bool retargetStagingFile(Project& project, const UxChartNode& scene, const FCString& target) {
    const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Staging, scene.name);
    const std::optional<FCString> stored = loadTextIfPresent(path.c_str());
    if (!stored)
        return false;
    // Line by line, so that all other lines keep their bytes whatever the file's version.
    FCString rewritten;
    bool changed = false;
    for (const std::string_view text : sjis::splitLines(*stored)) {
        UxQuilletEditData line;
        // A line that has the prefix but does not parse is kept as it is, like any other command.
        if (text.starts_with("CMD_CHANGESCENARIO`") && line.parse(text) == 0) {
            // Reading the command and writing it back changes the target while its other values
            // are carried over.
            ChangeScenario change = ChangeScenario::read(line);
            change.target = target;
            change.write(line);
            line.toText(rewritten);
            changed = true;
        } else if (!text.empty()) {
            // Empty lines are dropped, and each line kept ends with a single "\n".
            rewritten.append(text).append("\n");
        }
    }
    if (changed) {
        // The backup has to come before the save, while the file still holds the old targets.
        backupStagingFile(project, scene.name, "リンクによる移動先の変更");
        rewritten.saveFile(path);
    }
    return changed;
}
