/*
 * Edits the properties of one node, or the release permissions of several, on a common form.
 * NodeForm lays out the controls and converts between release bits and check boxes; the two
 * derived dialogs fill in the rest or grey it out. The single-node dialog writes into the node
 * when OK is accepted, whereas the other merely gathers bits, which editReleaseOfNodes applies
 * afterwards. In both, the derived onInit has to run the base's first, since it adjusts what that
 * has set up.
 */
#include "editor/chart/node_settings_dialog.h"

#include "editor/model/project/node_edits.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/file_items.h"
#include "editor/widgets/node_picker.h"
#include "editor/widgets/release_dialogs.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/services.h"

namespace {

// The order matters: the index of a radio button is its distance from TextInWork in the progress
// value, both when the form is filled and when it is accepted.
constexpr int kTextProgressItems[] = {1616, 1586, 1587, 1588};

// progressRow returns indexes into this table, so rows cannot be moved or inserted without
// changing the numbers there.
constexpr struct {
    int item;
    const char* caption;
} kStateRows[] = {{1736, "保留中"}, {1735, "TEXT作業"}, {1734, "未演出"}, {1733, "演出中"},
                  {1732, "承認待"}, {1731, "修正待"},   {1730, "完成"}};

// Maps a progress value to a row of kStateRows. A masked value of 2 gives row 4, "承認待", and the
// values 10 to 13 all share row 1, "TEXT作業". The table has 16 entries, so the mask must not let
// through more than 15.
int progressRow(int progress) {
    constexpr int kRows[] = {2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 6, 0};
    return kRows[progress & UxChartNode::kProgressMask];
}

/// The form that both dialogs show. Only its release boxes work here.
class NodeForm : public EditorDialog {
public:
    NodeForm(EditorHost& host, ReleaseBits releases) : EditorDialog(host, "ノードの設定"), releases_(releases) {}

    // A set bit means that the release is excluded, the opposite of a ticked box. The value
    // follows the boxes only after accept has run.
    std::uint32_t excluded() const { return releases_.first; }

protected:
    enum Item {
        Normal = 1585,
        Link = 1596,
        Caption = 1270,
        PickCaption = 1625,
        Id = 1445,
        KindName = 1468,
        File = 1488,
        EditFile = 1052,
        BrowseFile = 1636,
        MultipleOutputs = 1078,
        ScenarioLink = 1079,
    };

    void onInit() override {
        fillReleaseButtons(*this, project().settings(), releases_.mixed);
        // The boxes show permission and the bits show exclusion, hence the negation here and the
        // swapped operands in accept.
        for (int release = 0; release < kReleaseCount; ++release)
            check(kReleaseItems[release], !(releases_.first & releaseBit(release)));
    }

    Refusal accept() override {
        // Starting from zero also drops foreign bits: NodeSettingsDialog passes in the whole state
        // of its node, of which only the release bits may come back out of excluded().
        releases_.first = 0;
        for (int release = 0; release < kReleaseCount; ++release)
            releases_.first |= isChecked(kReleaseItems[release]) ? 0 : releaseBit(release);
        return {};
    }

    // Marks the current state by leaving its label enabled and greying the others. An index that
    // matches no row, such as -1, greys them all.
    void showStateRow(int shown) {
        for (int index = 0; index < std::ssize(kStateRows); ++index)
            enableItem(kStateRows[index].item, index == shown);
    }

private:
    int hintLines() const override { return 0; }
    Layout closingRow() override { return okCancel("OK", "中止"); }
    Layout layout() override { return row(progressColumn(), nameColumn(), optionColumn()); }

    static Layout progressColumn() {
        constexpr const char* kTextStates[] = {"作業中", "承認待", "推敲中", "完成"};
        Layout states;
        for (const auto& state : kStateRows)
            states.add(label(state.item, state.caption));
        Layout textStates;
        for (int index = 0; index < std::ssize(kTextStates); ++index)
            textStates.add(radio(kTextProgressItems[index], kTextStates[index]));
        return column(framed(kNoItem, {}, states), framed(kNoItem, "TEXT進捗", textStates));
    }

    static Layout nameColumn() {
        return column(row(group("ノードの種類", radio(Normal, "通常ノード"), radio(Link, "リンクノード")),
                          group("caption", row(edit(Caption).chars(28).grow().focused(), button(PickCaption, "参照")),
                                row(label(Id).chars(12), label(KindName).chars(12)))),
                      group("関連づけられたファイル",
                            row(edit(File).grow(), button(EditFile, "編集"), button(BrowseFile, "参照"))),
                      hintStrip(10));
    }

    static Layout optionColumn() {
        Layout releases;
        for (const int item : kReleaseItems)
            releases.add(checkBox(item, {}));
        return column(group("オプション", checkBox(MultipleOutputs, "複数出力を許可"),
                            checkBox(ScenarioLink, "シナリオリンクノード")),
                      framed(kNoItem, "リリースの許可", releases));
    }

    ReleaseBits releases_;
};

class ReleaseOfNodesDialog : public NodeForm {
public:
    // Releases on which the nodes disagree start with their bit cleared, so their boxes come up
    // ticked whatever the first node says.
    ReleaseOfNodesDialog(EditorHost& host, ReleaseBits bits) : NodeForm(host, {bits.first & ~bits.mixed, bits.mixed}) {}

private:
    // Everything except the release boxes is disabled. Since accept is inherited unchanged, OK
    // collects the release bits and touches no node.
    void onInit() override {
        NodeForm::onInit();
        setText(Caption, "複数指定");
        showStateRow(-1);
        disableItems(kTextProgressItems);
        disableItems({Normal, Link, Caption, PickCaption, Id, KindName, File, EditFile, BrowseFile, MultipleOutputs,
                      ScenarioLink});
    }
};

class NodeSettingsDialog : public NodeForm {
public:
    // The ticks come from the node's own state, but the mixed bits come from its children, because
    // accept may pass a change on to them.
    NodeSettingsDialog(EditorHost& host, UxChartNode& node, bool throughLink)
        : NodeForm(host, {node.state, mixedReleaseBits(node.children()).mixed}),
          node_(node),
          throughLink_(throughLink) {}

private:
    void onInit() override {
        NodeForm::onInit();
        setText(Id, FCString::format("0x%08x", node_.id));
        setText(KindName, UxChartNode::kindName(node_.flags));
        setText(Caption, node_.name);
        setText(File, node_.linkedFile);
        check(ScenarioLink, node_.has(UxChartNode::ScenarioLink));
        // The two options exclude each other, so a node that has both flags opens with just
        // ScenarioLink ticked. That box must be set first, as it is read back here.
        check(MultipleOutputs, node_.has(UxChartNode::MultipleOutputs) && !isChecked(ScenarioLink));
        check(node_.has(UxChartNode::Link) ? Link : Normal);
        // The first radio button stands for TextInWork itself, the next for the value above it;
        // accept does the reverse sum.
        checkIndex(node_.progress() - UxChartNode::TextInWork, kTextProgressItems);
        enableItems(kTextProgressItems, isInTextState(node_));
        showStateRow(progressRow(node_.progress()));
        enableItems({Normal, Link}, !throughLink_);
        if (throughLink_)
            hint("リンクノードから開かれたため、ノードの種類は設定できません");
    }

    void sync() override {
        // Ticking either option greys the other, which keeps both from being ticked together.
        disableByCheck(MultipleOutputs, {ScenarioLink});
        disableByCheck(ScenarioLink, {MultipleOutputs});
        enableByCheck(Link, {PickCaption});
    }

    void onClick(int id) override {
        if (id == PickCaption)
            pickCaption();
        else if (id == EditFile && hasText(File))
            openFile();
        else if (id == BrowseFile)
            browseFile();
    }

    void pickCaption() {
        if (const UxChartNode* scene = pickNode(hwnd, project()))
            setText(Caption, scene->name);
    }

    // The field may hold a path relative to the project, the form in which accept stores it, so it
    // is resolved before it is used on disk.
    FCString filePath() const { return project().paths().toProjectPath(text(File)); }

    void openFile() {
        if (const FCString path = filePath(); fileExists(path.c_str()))
            openForUser(path, OpenAs::Itself, hwnd);
        else
            hint(path + "\nが見つかりません");
    }

    void browseFile() {
        const FileChoice choice{"関連づけるファイルの選択", "テキストファイル,*.txt;*.html,全てのファイル,*.*", "",
                                PathBase::Project};
        browseFileToItem(*this, File, choice, filePath());
    }

    Refusal accept() override {
        // A name that no scene's files can have is refused here, with what was typed kept. One that another node
        // has is refused after the dialog, which then opens again on the name that the node had.
        if (!node_.has(UxChartNode::Container)) {
            // This comes before the first write, so a refusal leaves the node as it was.
            // Containers skip the test.
            if (const NameProblem problem = sceneFileNameProblem(project().paths(), text(Caption));
                problem != NameProblem::None) {
                const NameProblemNotice notice = nameProblemNotice(problem);
                infoBox(hwnd, notice.text, notice.title);
                return Refusal::told(Caption);
            }
        }
        // Must precede the uses of excluded() below, which would otherwise see the bits that the
        // dialog was opened with.
        NodeForm::accept();
        if (!throughLink_)
            node_.set(UxChartNode::Link, isChecked(Link));
        renameWithMemo(node_, text(Caption));
        node_.linkedFile = hasText(File) ? project().paths().toProjectRelativePath(text(File)) : FCString();
        node_.set(UxChartNode::MultipleOutputs, isChecked(MultipleOutputs));
        node_.set(UxChartNode::ScenarioLink, isChecked(ScenarioLink));
        // Outside the text states the radio buttons are disabled and the progress is left alone.
        if (isInTextState(node_))
            node_.setProgress(UxChartNode::TextInWork + checkedIndex(kTextProgressItems));
        // The children are touched only when the author has changed the node's own permissions.
        // The comparison has to come before the next assignment, which makes both sides equal.
        if (excluded() != (node_.state & kAllReleases))
            setSharedReleaseBits(node_.children(), excluded());
        // Replaces just the release bits; others in the same word, such as kExcludedFromChecks,
        // survive.
        node_.state = (node_.state & ~kAllReleases) | excluded();
        return {};
    }

    UxChartNode& node_;
    bool throughLink_;
};

}  // namespace

bool editProperties(EditorHost& host, UxChartNode& node, bool throughLink) {
    return NodeSettingsDialog(host, node, throughLink).doModal(host.mainWindow()) == IDOK;
}

bool editReleaseOfNodes(EditorHost& host, const NodeList& nodes) {
    const Chart& chart = host.project().chart();
    ReleaseOfNodesDialog dialog(host, mixedReleaseBits(chart.find(nodes)));
    if (dialog.doModal(host.mainWindow()) != IDOK)
        return false;
    // The serials are resolved afresh after the modal dialog instead of keeping the earlier
    // result.
    setSharedReleaseBits(chart.find(nodes), dialog.excluded());
    return true;
}
