/*
 * Edits a `LineSearch` in a modal dialog: the text, the nodes and lines to cover, the places to
 * look in, and the command types to include or exclude. `onInit` turns the search into control
 * states and `accept` does the reverse, so the two must change together. `accept` makes its checks
 * before it writes the search's text, options and types, which therefore stay as they were after a
 * refusal. Two `CommandChecklist` members each own a list of commands; their counts are refreshed
 * through a timer that `onNotify` starts.
 */
#include "editor/widgets/search_dialog.h"

#include <algorithm>
#include <numeric>

#include "editor/model/project/definitions.h"
#include "editor/model/project/search_strings.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/editor_dialog.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/list_view.h"

namespace {

constexpr char kTextHelp[] =
    "「検索文字列」には、検索する文字列を指定します。\n"
    "現在ワイルドカードと正規表現は使用できませんが、使用できるようになる予定です。\n"
    "ここが空欄になった場合は、コマンド検索になるため、対象コマンドを忘れずに選択して下さい。"
    "空欄の場合、全てのコマンドを検索対象にしてしまうと、全ての行がヒットして、場合によっては何百万もの要素が、結果表示"
    "に追加されます。"
    "それを避けるため、おかしな検索が行われようとしている場合は確認のダイアログが表示されます。\n\n"
    "一度検索した文字列は、20個まで保存されます。";

constexpr char kNodeHelp[] =
    "「【0xFF0000】検索対象【-1】」には、検索する対象になるノード名を指定します。"
    "【0xFF0000】大文字小文字は必ず区別されます【-1】。\n"
    "ノード名には、【0xFF0000】ワイルドカードが指定できます【-1】。\n"
    "【0xFF0000】*【-1】は任意の文字列を、【0xFF0000】?【-1】は任意の１文字を意味します。\n"
    "例えば、「F23*」なら、F23で始まる全てのノードが対象になります。\n"
    "また、「F23??4523」なら、??部分が任意の２文字になっているノードが対象になります。"
    "?は、全角半角に限らず１文字を意味します。\n"
    "名称の最後がワイルドカードになっている場合、その指定は無視されます。"
    "つまり、「def?????」と指定した場合、「def」も「defChara」もヒットします。"
    "ご注意下さい。\n\n"
    "なお、禁止行とは、SCEの出力が明示的に抑制されている行で、通常行とは禁止行ではない行のことです。";

// Adjacent literals are joined with nothing between them, so a marker split into "【-" and "1】"
// still reads "【-1】". The two halves have to stay next to each other when the text is edited.
constexpr char kCommandHelp[] =
    "「対象コマンドの指定」を行います。\n"
    "【0xFF0000】全てのコマンドを検索対象にする【-1】を指定すると、検索文字列が全てのコマンドを対象にして検索されます。"
    "検索文字列が空の場合は、全ての行にヒットするため、実行がキャンセルされます。\n"
    "【0xFF0000】以下のコマンドを検索対象にする【-1】は、検索するコマンドをリストボックスで選択します。\n"
    "【0xFF0000】メッセージ検索【-1】は、MESSAGEのみを検索対象にしてパラメータ内を検索するのと同等です。"
    "したがって、【0xFF0000】音声IDもこのコマンドで検索できます【-1】。"
    "良く検索されるため、特別にエントリーが用意されています。\n"
    "【0xFF0000】コメント検索【-1】は、COMMENTのみを検索対象にしてパラメータ内を検索するのと同等です。\n"
    "【0xFF0000】除外コマンド指定【-"
    "1】は、検索から除外するコマンドを指定するボックスで、一般に全てのコマンドを検索対象にした場合に使用されます。"
    "現在では全てのコマンドが選択できますが、昔選択できるコマンド数に制限があった時代の名残です。"
    "現在利用するシーンはあまりないでしょう。\n"
    "なお、検索コマンド指定と、除外コマンド指定に同じコマンドが選択された場合、除外コマンド指定が優先されます。";

constexpr char kPlaceHelp[] =
    "「【0xFF0000】パラメータ内を検索する【-1】」および「【0xFF0000】解説文字列を検索する【-"
    "1】」はそれぞれ検索対象を指定します。\n"
    "演出ビューのリストビュー内に記述されている文字列を検索したい場合は、「解説文字列を検索する」にチェックを入れますが"
    "、通常は【0xFF0000】パラメータ内だけ検索していればＯＫです【-1】。\n"
    "「【0xFF0000】出力禁止行も対象にする【-1】」と、ＳＣＥ出力を抑制している行も検索対象になります。"
    "この行は、通常の検索では処理対象からはずされています。\n"
    "「【0xFF0000】フォルダノードも対象にする【-1】」と、演出ビューを持たないフォルダノードも検索対象にします。"
    "これは、【0xFF0000】ノードメモの検索を行うために準備されている機能で、現時点ではチェックしない【-1】で下さい。\n"
    "「ワイルドカード検索」および「正規検索」はテスト中で、現在非公開です。";

constexpr char kMarkerHelp[] =
    "将来のために用意されているUIです。\n"
    "各編集行に設定されているマーカーを検索しますが、マーカーの設定部分のUIが作成されていないため、未実装だと考えて下さ"
    "い。\n"
    "そのため有効になりませんので、ご注意下さい。";

/// The command types by name, each with a check box, in a group that counts the checked ones.
class CommandChecklist {
public:
    struct Items {
        int group;
        int list;
        int clear;
        int selectAll;
    };

    // Row n of the list shows `types_[n]`: the types are sorted by name once, here, and `show`
    // appends them in that order. With `types_` starting 12, 3, 7, a check on row 1 means type 3.
    // Sorting or filtering the list on its own would break `checkedTypes`.
    CommandChecklist(const char* caption, Items items) : caption_(caption), items_(items), types_(kCommandTypeCount) {
        std::iota(types_.begin(), types_.end(), 0);
        std::ranges::sort(types_, {}, shortName);
    }

    // The button handlers keep `this` and use `list_`, so the checklist must stay where it is for
    // as long as they can run; the list itself is attached only in `show`.
    Layout layout() {
        return group(items_.group, caption_, listView(items_.list).chars(28).lines(9).style(LVS_NOCOLUMNHEADER),
                     row(button(items_.clear, "全消去").on([this] { list_.uncheckAll(); }),
                         button(items_.selectAll, "全選択").on([this] { list_.checkAll(); })));
    }

    void show(FCDialogBase& dialog, const std::vector<int>& checked) {
        list_.attach(dialog.hwnd, items_.list);
        list_.enableCheckBoxes();
        // Sized to fit beside a vertical scroll bar: the list's width less the bar and both edges.
        // A width of 240 with a bar of 17 and edges of 2 gives 240 - 17 - 4 = 219.
        list_.insertColumns(
            {{"name", list_.getWidth() - GetSystemMetrics(SM_CXVSCROLL) - 2 * GetSystemMetrics(SM_CXEDGE)}});
        list_.disableRedraw();
        for (const int type : types_) {
            const int row = list_.appendRow({FCString(shortName(type))});
            if (std::ranges::count(checked, type) > 0) {
                list_.checkItem(row);
                list_.send(LVM_ENSUREVISIBLE, row);
            }
        }
        list_.enableRedraw();
        showCount(dialog);
    }

    void showCount(FCDialogBase& dialog) const {
        // Gives, say, "検索コマンド指定 / 5" when five rows are checked.
        dialog.setText(items_.group, FCString::format("%s / %d", caption_, static_cast<int>(checkedTypes().size())));
    }

    std::vector<int> checkedTypes() const {
        std::vector<int> checked;
        for (int row = 0, count = list_.itemCount(); row < count; ++row) {
            if (list_.isChecked(row))
                checked.push_back(types_[row]);
        }
        return checked;
    }

private:
    // Skips the first four characters, so "CMD_MESSAGE" becomes "MESSAGE"; a command name must
    // therefore be at least that long.
    static std::string_view shortName(int type) { return commandName(type) + std::string_view("CMD_").size(); }

    const char* caption_;
    Items items_;
    std::vector<int> types_;
    UxListViewControl list_;
};

class SearchDialog : public EditorDialog {
public:
    SearchDialog(EditorHost& host, LineSearch& search) : EditorDialog(host, "検索"), search_(search) {}

private:
    enum Item {
        Text = 1146,
        ByNode = 1081,
        NodePattern = 1270,
        NormalLines = 1612,
        SuppressedLines = 1613,
        AllLines = 1614,
        AllCommands = 1585,
        ChosenCommands = 1596,
        Messages = 1607,
        Comments = 1611,
        IncludedList = 1490,
        Excludes = 1085,
        ExcludedList = 1491,
        InText = 1078,
        InSummary = 1079,
        GroupNodes = 1084,
        Wildcards = 1082,
        Regex = 1083,
        ByMarker = 1080,
        Marker = 1504,
        PickMarker = 1660,
    };
    static constexpr UINT_PTR kCountTimer = 1;

    Layout layout() override {
        return column(row("検索文字列", editCombo(Text).grow().focused()).help(paneHelp(kTextHelp)),
                      row(scopeGroup().grow(), placeGroup()), commandGroup());
    }

    Layout scopeGroup() {
        return group("検索対象", row(checkBox(ByNode, "ノード名指定"), edit(NodePattern).grow().enabledBy(ByNode)),
                     radio(NormalLines, "通常行のみを対象にする"), radio(SuppressedLines, "禁止行のみを対象にする"),
                     radio(AllLines, "すべての行を対象にする"),
                     row(checkBox(ByMarker, "マーカー検索"), number(Marker), button(PickMarker, "参照..."))
                         .disabled()
                         .help(paneHelp(kMarkerHelp)))
            .help(paneHelp(kNodeHelp));
    }

    Layout placeGroup() {
        return group("検索方法",
                     column(checkBox(InText, "パラメータ内を検索する"), checkBox(InSummary, "解説文字列を検索する"))
                         .disabledBy(Messages)
                         .disabledBy(Comments),
                     checkBox(GroupNodes, "フォルダノードも対象にする"),
                     checkBox(Wildcards, "ワイルドカード検索").disabled(),
                     checkBox(Regex, "正規検索(要 JRE32.DLL)").enabledIf([this] { return hasRegexLibrary_; }))
            .help(paneHelp(kPlaceHelp));
    }

    Layout commandGroup() {
        return group("対象コマンドの指定",
                     row(column(radio(AllCommands, "全てのコマンドを検索対象にする"),
                                radio(ChosenCommands, "以下のコマンドを検索対象にする"),
                                radio(Messages, "メッセージ検索"), radio(Comments, "コメント検索"), rule(),
                                checkBox(Excludes, "除外コマンドを指定する")),
                         included_.layout().enabledBy(ChosenCommands), excluded_.layout().enabledBy(Excludes)))
            .help(paneHelp(kCommandHelp));
    }

    int hintLines() const override { return 2; }

    void onInit() override {
        std::vector<FCString> stored = loadSearchStrings(project().definitions().folder);
        // Puts the string stored last at the top of the drop-down list.
        std::ranges::reverse(stored);
        fillCb(Text, stored);
        setText(Text, search_.searchText);
        // The check box has no state of its own in the search: a pattern that is not empty means
        // that it is on.
        check(ByNode, !search_.nodePattern().empty());
        setText(NodePattern, search_.nodePattern());
        check(InText, search_.has(LineSearch::kInText));
        check(InSummary, search_.has(LineSearch::kInSummary));
        check(GroupNodes, search_.has(LineSearch::kGroupNodes));
        // A clear suppressed flag gives `NormalLines`, both flags give `AllLines`, and the
        // suppressed flag alone gives `SuppressedLines`; `accept` sets the flags by the same
        // table.
        check(!search_.has(LineSearch::kSuppressedLines) ? NormalLines
              : search_.has(LineSearch::kNormalLines)    ? AllLines
                                                         : SuppressedLines);
        if (search_.marker != 0)
            setInt(Marker, search_.marker);
        hasRegexLibrary_ =
            search_.loadRegexLibrary(project().paths().getProjectPath(ProjectFolder::Program) + "tools\\JRE32.DLL");

        // Comes before `included_.show`, whose argument depends on the radio button: types are
        // checked in the list only for `ChosenCommands`, so the list stays clear when the search
        // is for messages or comments alone.
        check(commandChoice());
        included_.show(*this, isChecked(ChosenCommands) ? search_.commandTypes : std::vector<int>());
        check(Excludes, !search_.excludedTypes.empty());
        excluded_.show(*this, search_.excludedTypes);
        hint("空の検索文字列を指定した場合、コマンド検索になります");
    }

    // The choice is not stored but inferred from the types. A list with just `CMD_MESSAGE` checked
    // therefore comes back as `Messages`, and no types at all mean `AllCommands`.
    Item commandChoice() const {
        const std::vector<int>& types = search_.commandTypes;
        if (types == std::vector<int>{CMD_MESSAGE})
            return Messages;
        if (types == std::vector<int>{CMD_COMMENT})
            return Comments;
        return types.empty() ? AllCommands : ChosenCommands;
    }

    // Checking all rows sends a notification for each, so they are counted once, afterwards.
    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        // Setting a timer with the same id replaces the pending one, so a burst of changes ends in
        // a single `onTimer`.
        if (notification.code == LVN_ITEMCHANGED)
            SetTimer(hwnd, kCountTimer, USER_TIMER_MINIMUM, nullptr);
        return std::nullopt;
    }

    void onTimer(UINT_PTR) override {
        // A window timer repeats until it is killed.
        KillTimer(hwnd, kCountTimer);
        included_.showCount(*this);
        excluded_.showCount(*this);
    }

    // A check box keeps its mark while it is disabled. With `Messages` chosen, a marked
    // `InSummary` is thus off for the search.
    bool isOn(int id) const { return isItemEnabled(id) && isChecked(id); }

    Refusal accept() override {
        if (isChecked(ByNode) && !hasText(NodePattern))
            return {"ノード名の指定を行って下さい。ワイルドカードが使用できます。", NodePattern};
        // Messages and comments are searched by their parameters, whatever the two disabled boxes
        // say.
        const bool inText = isOn(InText) || isChecked(Messages) || isChecked(Comments);
        if (!inText && !isOn(InSummary))
            return "最低１つの「検索対象」を指定してください。\nデフォルトは「パラメータ」です";
        // Trimming only decides whether the text is blank: " ab " is searched for with its spaces,
        // while a text of spaces alone counts as empty and makes this a command search.
        const FCString wanted = sjis::trim(text(Text)).empty() ? FCString() : text(Text);
        if (wanted.empty() && isChecked(AllCommands) && !confirmEveryLine())
            return Refusal::told(Text);

        search_.searchText = wanted;
        search_.setNodePattern(isChecked(ByNode) ? text(NodePattern) : FCString());
        // Drops every earlier flag, so one that is not set again below is lost.
        search_.options = 0;
        search_.set(LineSearch::kInText, inText);
        search_.set(LineSearch::kInSummary, isOn(InSummary));
        search_.set(LineSearch::kGroupNodes, isChecked(GroupNodes));
        search_.set(LineSearch::kNormalLines, !isChecked(SuppressedLines));
        search_.set(LineSearch::kSuppressedLines, !isChecked(NormalLines));
        search_.setRegexSearch(isOn(Regex));
        search_.commandTypes = chosenTypes();
        search_.excludedTypes = isChecked(Excludes) ? excluded_.checkedTypes() : std::vector<int>();
        // A history that cannot be written only brings a warning; the search is accepted all the
        // same.
        if (const DefinitionWrite written =
                wanted.empty() ? DefinitionWrite() : addSearchString(project().definitions().folder, wanted);
            !written)
            infoBox(hwnd, keptFileNotice(written, "検索文字列は履歴に加えられていません"), kWarningTitle);
        return {};
    }

    // Has to yield what `commandChoice` recognises, or the dialog reopens on another button.
    std::vector<int> chosenTypes() const {
        if (isChecked(Messages))
            return {CMD_MESSAGE};
        if (isChecked(Comments))
            return {CMD_COMMENT};
        return isChecked(ChosenCommands) ? included_.checkedTypes() : std::vector<int>();
    }

    // Decides on a blank text over all commands, which would hit every line covered. The order
    // matters: suppressed lines are asked about first, even with a node pattern; then a pattern
    // brings its own question; with neither, the search is refused outright, without a choice.
    bool confirmEveryLine() const {
        const FCString lead = "検索文字列が空のまま、全てのコマンドを検索対象にしようとしています。";
        if (isChecked(SuppressedLines)) {
            return askYesNo(
                hwnd,
                lead + "このまま実行すると、対象ノードのすべての禁止行がヒットします。\n検索を継続しても構いませんか？",
                "禁止行全列挙の確認");
        }
        if (isChecked(ByNode)) {
            return askYesNo(hwnd,
                            lead +
                                "ノード名が指定されているため、対象ノードの全ての行がヒットします。\n"
                                "続行することはおすすめできませんが、このまま検索しても構いませんか？",
                            "異常な検索実行の確認");
        }
        infoBox(hwnd,
                lead +
                    "ノード名の指定もないため、このまま検索すると全ノードの全ての行がヒットします。\n"
                    "そのため検索を中止します。",
                "検索の中止");
        return false;
    }

    LineSearch& search_;
    CommandChecklist included_{"検索コマンド指定",
                               {.group = 1493, .list = IncludedList, .clear = 1052, .selectAll = 1053}};
    CommandChecklist excluded_{"除外コマンド指定",
                               {.group = 1494, .list = ExcludedList, .clear = 1054, .selectAll = 1055}};
    // Stays false until `onInit` has tried the library; the regex check box is enabled by it.
    bool hasRegexLibrary_ = false;
};

}  // namespace

bool editSearchOptions(EditorHost& host, HWND owner, LineSearch& search) {
    return SearchDialog(host, search).doModal(owner) == IDOK;
}
