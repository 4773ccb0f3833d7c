/*
 * Checks the message ids of a project and lists the findings in a window that stays open beside
 * the main window. runCheck asks for the options, stores the findings and only then creates the
 * window, whose layout is built from their counts. The radio buttons set category_, and the list,
 * the buttons and the saved text all work on the entries of that category. When the window is
 * destroyed the findings and the voice player go with it.
 */
#include "editor/chart/message_id_window.h"

#include "editor/chart/node_commands.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/analysis/project_search.h"
#include "editor/widgets/editor_dialog.h"
#include "editor/widgets/sound_library.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/file_dialog.h"
#include "lib/core/ui/progress_dialog.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

enum Item { List = 1490, ShowsNothing = 1585, Open = 1052, Save = 1053 };
// The values are positions in the column table given to setUp in onInit; both must keep the same
// order, or cells appear under the wrong heading.
enum Column { LineColumn, SceneColumn, IdColumn, DescriptionColumn };

// Indexed by category number, as findings_ is, so the rows must stand in the order of the
// categories.
constexpr struct {
    int radio;
    const char* caption;
} kCategories[kMessageInfoCategoryCount] = {
    {1596, "重複ID"}, {1607, "ID未定義"}, {1611, "VoiceFileなし"}, {1612, "効果音扱い"}, {1613, "未使用Voice"},
};

class CheckOptionsDialog : public EditorDialog {
public:
    explicit CheckOptionsDialog(EditorHost& host) : EditorDialog(host, "メッセージID関連の調査") {}

    MessageIdCheckOptions options;

private:
    enum Item { Missing = 1078, Unused = 1079, Suppressed = 1080, Duplicates = 1081, Undefined = 1082, Effects = 1083 };

    Layout layout() override {
        return column(
            group("調査対象",
                  column(checkBox(Duplicates, "メッセージIDの重複"), checkBox(Undefined, "ID未定義のメッセージ"),
                         checkBox(Effects, "効果音扱いのメッセージ"))
                      .disabled(),
                  checkBox(Missing, "存在しない音声ファイル"), checkBox(Unused, "使用されていない音声ファイル")),
            checkBox(Suppressed, "出力抑制行も対象にする"));
    }
    Layout closingRow() override { return okCancel("実行", "中止"); }

    void onInit() override {
        // These boxes are disabled in the layout and accept() does not read them; the ticks only
        // show that the three checks are part of every run.
        for (const int always : {Duplicates, Undefined, Effects})
            check(always);
        hint("メッセージIDの重複/ID未定義のメッセージ/効果音扱いのメッセージは常に調査されます。");
    }

    Refusal accept() override {
        // Filled by position: the order must match that of the fields in MessageIdCheckOptions,
        // since a swap of two bools would compile.
        options = {isChecked(Missing), isChecked(Unused), isChecked(Suppressed)};
        return {};
    }
};

FCString cellText(const MessageInfoEntry& entry, int column) {
    switch (column) {
        case LineColumn: return FCString().appendInt(entry.line);
        case SceneColumn: return entry.sceneName;
        case IdColumn: return FCString().appendInt(entry.id);
        default: return entry.description;
    }
}

// A click or the space bar counts. The cast is valid only for LVN_KEYDOWN, whose header is the
// start of an NMLVKEYDOWN, so the code is tested first.
bool marksRow(const NMHDR& header) {
    return header.code == NM_CLICK ||
           (header.code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_SPACE);
}

}  // namespace

MessageIdWindow::MessageIdWindow(ChartHost& host) : LayoutDialog("メッセージIDの調査結果"), host_(host) {}

// Defined here because the header only declares SoundResourceManager, and unique_ptr needs the
// complete type to delete it.
MessageIdWindow::~MessageIdWindow() = default;

void MessageIdWindow::runCheck() {
    if (hwnd) {
        bringForwardWithTheKeys(hwnd);
        return;
    }
    const HWND mainWindow = host_.mainWindow();
    const char* question =
        "演出編集中のノードがあると結果が保証されない場合があります。\n演出中のノードを保存して閉じても構いませんか？";
    CheckOptionsDialog dialog(host_);
    // The views are dealt with before the options are asked for, so cancelling the options leaves
    // the views closed.
    if (!host_.editViews().confirmCloseEditViews(mainWindow, "メッセージIDの調査", question) ||
        dialog.doModal(mainWindow) != IDOK)
        return;
    DialogProgress progress(mainWindow);
    if (std::optional<MessageIdFindings> findings = checkMessageIds(host_.project(), dialog.options, progress)) {
        // Must precede create(): layout() reads the counts for the captions and disables empty
        // categories. Four duplicates give a caption ending in (4); none gives (0) and a disabled
        // button.
        findings_ = std::move(*findings);
        create(mainWindow, SW_SHOWNORMAL);
    }
}

void MessageIdWindow::close() {
    if (hwnd)
        end(IDCANCEL);
}

Layout MessageIdWindow::layout() {
    Layout categories = column(radio(ShowsNothing, "非表示").on([this] { fillMessageInfoList(kNoCategory); }));
    for (int category = 0; category < kMessageInfoCategoryCount; ++category) {
        const std::size_t count = findings_[category].size();
        Layout choice = radio(kCategories[category].radio, concatenate(kCategories[category].caption, " (", count, ")"))
                            .on([this, category] { fillMessageInfoList(category); });
        categories.add(count > 0 ? std::move(choice) : choice.disabled());
    }
    return column(row(reportList(List).chars(80).lines(16), group("表示", std::move(categories)).fixedWidth()),
                  row(button(Open, "編集").asDefault().on([this] { openEntry(); }),
                      button(Save, "ﾌｧｲﾙ出力").on([this] { saveEntries(); }), spacer(), button(IDOK, "OK"),
                      button(IDCANCEL, "中止")));
}

void MessageIdWindow::onInit() {
    check(ShowsNothing);
    list_.setUp(hwnd, List, {{"行数", 48}, {"シーン名", 120}, {"VID", 60}, {"説明", 200}},
                [this](int row, int column, UxLVCDATA& cell) {
                    // A row beyond the category shown leaves the cell untouched instead of reading
                    // past the span.
                    if (row < std::ssize(entries()))
                        cell.text = cellText(entries()[row], column);
                });
    fillMessageInfoList(kNoCategory);
}

std::optional<LRESULT> MessageIdWindow::onNotify(NMHDR& header) {
    if (UxChartNode* node = header.idFrom == List && marksRow(header) ? selectedScene() : nullptr)
        showNode(host_, node);
    return std::nullopt;
}

void MessageIdWindow::onDestroy() {
    // The player was created with this window's handle, so it must not outlive the window. A later
    // runCheck fills findings_ again, and onInit resets the category.
    player_.reset();
    findings_ = {};
}

// Sets category_ first, because entries() depends on it for the row count. Unused voices belong to
// no scene, so there the button plays instead of edits.
void MessageIdWindow::fillMessageInfoList(int category) {
    category_ = category;
    list_.showRows(entries().size());
    setText(Open, category == kUnusedVoices ? "再生" : "編集");
}

std::span<const MessageInfoEntry> MessageIdWindow::entries() const {
    return category_ == kNoCategory ? std::span<const MessageInfoEntry>() : findings_[category_];
}

// Points into findings_, so the result is valid only until the findings are replaced or cleared.
// Null without a selection.
const MessageInfoEntry* MessageIdWindow::selectedEntry() const {
    const int row = list_.nextSelected();
    return row >= 0 && row < std::ssize(entries()) ? &entries()[row] : nullptr;
}

// The scene is looked up by name at each call, so one that was renamed or deleted since the check
// gives null and the caller does nothing. Unused voices give null too.
UxChartNode* MessageIdWindow::selectedScene() const {
    const MessageInfoEntry* entry = category_ == kUnusedVoices ? nullptr : selectedEntry();
    return entry ? host_.project().chart().findNodeByName(entry->sceneName) : nullptr;
}

void MessageIdWindow::openEntry() {
    const MessageInfoEntry* entry = selectedEntry();
    if (entry && category_ == kUnusedVoices) {
        // Created at the first playback and kept for the next ones; stopping it first keeps voices
        // from overlapping.
        if (!player_)
            player_ = std::make_unique<SoundResourceManager>(hwnd, host_.project().paths());
        player_->stopAll();
        player_->playVoice(entry->id);
    } else if (const UxChartNode* node = selectedScene()) {
        // The entry's line is converted to a row of the scene as it will be after opening, so the
        // two numbers need not be equal.
        host_.editViews().openNode(node->serial(), rowAfterOpening(host_.project(), *node, entry->line));
    }
}

void MessageIdWindow::saveEntries() {
    FCFileDialog chooser(FCFileDialog::Save, hwnd);
    chooser.setFilter("テキストファイル,*.txt,全てのファイル,*.*");
    chooser.setTitle("メッセージ情報の保存");
    chooser.setInitialDir(host_.project().paths().getProjectPath(ProjectFolder::Program));
    chooser.setFileName("*.txt");
    chooser.ofn.Flags |= OFN_OVERWRITEPROMPT;
    // Only the category on show is written, not all findings.
    if (chooser.run())
        writeWholeFile(chooser.fileBuffer, writeMessageInfoText(entries()).view());
}
