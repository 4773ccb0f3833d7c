/*
 * Takes in files dropped on the chart: .pln files are copied into the project as staging files,
 * and .txt files are read as lists of nodes or links, the user saying which. The function at the
 * end asks for a project folder if need be, then passes the paths one by one to a helper object
 * that lives for one drop and gathers the report. Edit views are not opened on the way: their
 * serials are collected and opened once the report has been shown. A drop on top of a node is
 * reported and nothing is taken in.
 */
#include "editor/chart/chart_drop.h"

#include <algorithm>

#include "editor/chart/node_commands.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/node_lists.h"
#include "editor/model/project/staging_backup.h"
#include "editor/model/scene/staging_file.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/project_folder_dialog.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/system/keyboard.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/dialog.h"

namespace {

class ListKindDialog : public LayoutDialog {
public:
    explicit ListKindDialog(const FCString& name) : LayoutDialog("ドロップされたテキストファイルの選択"), name_(name) {}

    bool holdsLinks = false;

private:
    enum Item { Name = 1270, Nodes = 1585, Links = 1596 };

    Layout layout() override {
        return column(group("対象ファイル名", edit(Name).chars(44).grow().readOnly()),
                      group("テキストファイルの種類", radio(Nodes, "ノード作成リスト").focused(),
                            radio(Links, "リンク作成リスト")),
                      okCancel());
    }
    void onInit() override {
        setText(Name, name_);
        check(Nodes);
    }
    // The choice is copied while the radio buttons still exist; takeList reads it after the dialog
    // has closed.
    bool onOk() override {
        holdsLinks = isChecked(Links);
        return true;
    }

    FCString name_;
};

// One object serves the whole drop, so state carries over from file to file: nodes from a second
// list continue below those of the first.
class ChartDrop {
public:
    ChartDrop(ChartHost& host, const UxChartNode& level, FCPoint at) : host_(host), level_(level), at_(at) {}

    // A file dropped alone opens its view without further ado; among several, Shift must be down
    // at the moment the file is taken.
    void take(const FCString& path, bool alone) {
        const FCPathName file(path);
        const FCString name = file.getFileName();
        if (file.isExtension("pln"))
            takeStagingFile(path, name, alone || isKeyDown(VK_SHIFT));
        else if (file.isExtension("txt"))
            takeList(path, name);
        else
            refuse(name);
    }

    FCString report;
    NodeList toOpen;

private:
    void refuse(const FCString& name) { report += "【0xFF0000】処理出来ません：" + name + "【-1】\n"; }

    void takeStagingFile(const FCString& path, const FCString& name, bool opens) {
        Project& project = host_.project();
        // The scene is named after the file, cut at the last dot: "op.v2.pln" belongs to scene
        // "op.v2".
        const FCString scene = name.view().substr(0, sjis::findLastChar(name, '.'));
        const FCString destination = project.paths().getScenarioFilePath(ScenarioFile::Staging, scene);
        const UxChartNode* node = project.chart().findNodeByName(scene);
        report += "PLNをコピーします：" + name + "\n";
        // A view on this scene must go before its file is replaced, or it would keep showing the
        // earlier content. If the view does not close, the file is refused and nothing has been
        // copied yet.
        if (QuilletEditView* view = node ? host_.editViews().findEditView(node->serial()) : nullptr) {
            if (!host_.editViews().closeEditView(*view, true))
                return refuse(name);
            report += "　　編集中のノードを閉じました。\n";
        }
        // The backup has to come before the copy, which overwrites the destination.
        if (fileExists(destination.c_str())) {
            backupStagingFile(project, scene, "ドロップによるPLNの上書き");
            report += "　　すでに存在していたためバックアップしました。\n";
        }
        if (destination.empty() || !FCFileUty::copy(destination, path, FCFileUty::kOverwrite))
            return refuse(name);
        // A file whose scene has no node in the chart is still copied, but there is no view to
        // open for it.
        if (node && opens) {
            report += "　　シフトキーが押されていたか、単独でのドロップなので、コピー後に編集ビューを開きます。\n";
            toOpen.push_back(node->serial());
        }
    }

    void takeList(const FCString& path, const FCString& name) {
        ListKindDialog kind(name);
        // Cancelling here leaves no trace in the report, whereas declining the question below adds
        // a grey line.
        if (kind.doModal(host_.mainWindow()) != IDOK)
            return;
        const std::optional<FCString> text = loadTextIfPresent(path.c_str());
        if (!text)
            refuse(name);
        else if (kind.holdsLinks)
            makeLinks(*text, name);
        else if (askYesNo(host_.mainWindow(),
                          name + "がドロップされました。\nこのファイルの内容にしたがってノードを作成しますか？", {}))
            makeNodes(*text, name);
        else
            report += "【0xC0C0C0】ユーザーキャンセル：" + name + "【-1】\n";
    }

    void makeNodes(const FCString& text, const FCString& name) {
        report += "ノードを作成します：" + name + "\n";
        for (const ListedNode& entry : parseNodeList(text)) {
            // An invalid entry and a node that could not be created are treated alike: a red line
            // in the report, and the list goes on.
            UxChartNode* node = entry.valid ? createNodeByName(host_, entry.name, at_, level_.parent()) : nullptr;
            if (!node) {
                report += "□ 【0xFF0000】" + entry.name + "【-1】\n";
                continue;
            }
            node->memo = entry.memo;
            report += (node->has(UxChartNode::Link) ? "LK " : "■ ") + entry.name + "\n";
            // The position moves down by one box after a success only, so failures leave no gap:
            // if the second of three entries fails, the third lands directly below the first.
            at_.y += UxChartNode::kHeight;
        }
    }

    void makeLinks(const FCString& text, const FCString& name) {
        const Project& project = host_.project();
        // The candidates are collected once for the whole list, as linking adds no nodes.
        const NodeRefs scenes = project.chart().find(collectNodes(project, NodeFilter::Files, &level_));
        FCString log;
        for (const ListedLink& link : parseLinkList(text))
            log += link.source + " -> " + link.target + " : " + makeLink(scenes, link) + "\n";
        // A list without links writes no log. The log keeps the full name of the list: "links.txt"
        // gives "links.txt.log.txt".
        if (!log.empty())
            log.saveFile(project.paths().getProjectPath(ProjectFolder::Temporary) + name + ".log.txt");
        report += log;
    }

    FCString makeLink(const NodeRefs& scenes, const ListedLink& link) {
        // Skipping `other` keeps a node from being linked to itself. For a link "a -> a" the
        // target is a second node called "a", or not found if there is just one.
        const auto named = [&](const FCString& name, const UxChartNode* other) {
            const auto found = std::ranges::find_if(scenes, [&](auto* n) { return n != other && n->name == name; });
            return found != scenes.end() ? *found : nullptr;
        };
        UxChartNode* source = named(link.source, nullptr);
        UxChartNode* target = named(link.target, source);
        if (!source && !target)
            return "どちらのノードも見つかりません";
        if (!source || !target)
            return (source ? link.target : link.source) + "が見つかりません";
        // The flag is needed from the second output on, so a node without outgoing links is left
        // as it is. It is set before linkNodes runs.
        if (!source->outgoing().empty())
            source->set(UxChartNode::MultipleOutputs, true);
        return linkNodes(host_, *source, *target) ? "リンクしました" : "すでにリンクされています";
    }

    ChartHost& host_;
    const UxChartNode& level_;
    FCPoint at_;
};

}  // namespace

void dropFilesOnChart(ChartHost& host, const UxChartNode& level, FCPoint at, const std::vector<FCString>& paths) {
    if (!ensureProjectFolder(host))
        return;
    ChartDrop drop(host, level, at);
    drop.report = "-------- チャートビューにファイルがドロップされました。\n";
    if (const UxChartNode* node = level.hitTest(at.x, at.y)) {
        drop.report += "[ 対象：【BOLD】" + node->name + "【NORMAL】 ]\n";
        drop.report += "現在、ノードのある場所にファイルをドロップすることは出来ません。\n";
    } else {
        drop.report += "[ ノード以外へのドロップです ]\n";
        for (const FCString& path : paths)
            drop.take(path, paths.size() == 1);
    }
    // The report is complete by now and is shown first; the edit views open after it.
    host.showHelpPane({"ChartViewInformation", drop.report + "-------- 報告は以上です。\n"});
    for (const NodeSerial node : drop.toOpen)
        host.openEditView(node);
}
