/*
 * Edits an ordered list of layer filters, either as the entries of a command line or as a list
 * text held by another dialog. `FilterListEditor` does the work for both dialogs, which forward
 * their layout and notifications to it and differ in where entries come from and go to. The rows
 * of the list view are the only store: a hidden column holds the text form of an entry, and
 * fetching, moving and confirming read it back. `attach` has to run before rows are inserted.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/dialogs/layer/layer_filter_editor.h"
#include "editor/model/commands/layer/layer_filter.h"
#include "editor/model/commands/layer_filter_entry.h"
#include "editor/model/commands/value_texts.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/ui/list_view.h"

namespace {

constexpr char kNoFilters[] = "登録されているフィルタがありません";

/// What the parameter edits of a kind of filter mean.
struct FilterKind {
    // Id of the radio button that selects this kind.
    int radio;
    const char* caption;
    int parameters;  ///< how many of the edits it uses, from the first
    std::array<const char*, 4> meanings;
    const char* hint;
};

using Kind = LayerFilterEntry::Type;
// Shared by both flips, so that the same four edits carry the same labels.
constexpr std::array<const char*, 4> kFlipMeanings{"始点Ｘ", "始点Ｙ", "幅（０で標準）", "高（０で標準）"};
// The position of a row is its `LayerFilterEntry::Type`: the checked index is cast to the type and
// a type is used as an index. The monotone row at index 3 has to match `Kind::Monotone`, or the
// colour button and the hexadecimal reading would go to another filter. Reordering rows changes
// the type that is written.
constexpr FilterKind kKinds[] = {
    {1585, "ネガ", 0, {"", "", "", ""}, ""},
    {1596, "左右反転", 4, kFlipMeanings, ""},
    {1607, "上下反転", 4, kFlipMeanings, ""},
    {1611, "モノトーン", 1, {"基準色：0xRRGGBB", "", "", ""}, ""},
    {1612,
     "ぼかし(24)",
     1,
     {"強さ:3<5<7<9", "", "", ""},
     "「ぼかし」は対象がフルカラーの場合のみ実行されます。強度は3,5,7,9のいずれかを指定して下さい。"},
    {1613,
     "モザイク(24)",
     2,
     {"モザイクの幅", "モザイクの高さ", "", ""},
     "「モザイク」対象がフルカラーの場合のみ実行されます"},
    {1614, "ビット演算", 2, {"0:and 1:or 2:xor", "値：0xRRGGBB", "", ""}, ""},
};
constexpr int kKindCount = std::ssize(kKinds);

/// The list and the items that build its entries, in the dialog of a line and in the editor of post filters.
class FilterListEditor {
public:
    enum Item {
        ObjectId = 1539,
        Layer = 1478,
        PickLayer = 1625,
        PickColour = 1056,
        Insert = 1052,
        Fetch = 1053,
        List = 1490,
        Up = 1054,
        Down = 1055,
        Delete = 1060,
    };
    // Runs parallel to `kMeanings` and to `FilterKind::meanings`: one index stands for the edit,
    // its label and its caption.
    static constexpr int kParameters[] = {1270, 1271, 1272, 1273};
    static constexpr int kMeanings[] = {1730, 1731, 1732, 1733};
    // Belong to the second to fourth edits, hence the `index - 1` in `layout`.
    static constexpr int kUnusedButtons[] = {1057, 1058, 1059};
    static constexpr int kRowButtons[] = {Fetch, Up, Down, Delete};
    enum Column { LayerColumn, DescriptionColumn, TextColumn };

    // Only stores its arguments, since the items don't exist yet while the owning dialog is
    // constructed.
    FilterListEditor(EditorDialog& dialog, SceneView* view, bool withLayer)
        : dialog_(dialog), view_(view), withLayer_(withLayer) {}

    Layout layout() {
        Layout kinds = column();
        for (int kind = 0; kind < kKindCount; ++kind)
            kinds.add(
                radio(kKinds[kind].radio, kKinds[kind].caption).on([this, kind] { showFilterKindControls(kind); }));
        Layout parameters = grid();
        for (int index = 0; index < std::ssize(kParameters); ++index) {
            // Only the first parameter can be a colour, so its button alone has an action, and is
            // enabled just for the monotone filter.
            Layout more = index == 0 ? button(PickColour, "...").on([this] { pickColour(); }).enabledIf([this] {
                return checkedKind() == Kind::Monotone;
            })
                                     : button(kUnusedButtons[index - 1], "...").disabled();
            parameters.add(row(label(kMeanings[index]).chars(kMeaningChars),
                               number(kParameters[index]).enabledIf([this, index] { return uses(index); }),
                               std::move(more)));
        }
        return row(column(row(group("OID", number(ObjectId)).disabled(),
                              group("layerID", layerField(dialog_, Layer, PickLayer, view_))),
                          group("フィルタ一覧", std::move(kinds)), group("パラメータ", std::move(parameters))),
                   column(button(Insert, "挿入 →").on([this] { insert(); }),
                          button(Fetch, "←取得").disabled().on([this] { fetch(); })),
                   column(group("適用されるフィルタ（上から下へ適用）", listView(List)),
                          row(button(Up, "上へ ↑").disabled().on([this] { move(-1); }),
                              button(Down, "下へ ↓").disabled().on([this] { move(1); }),
                              button(Delete, "削除").disabled().on([this] { remove(); }))));
    }

    // Needs the window of the dialog and its list view, so the dialogs call it when they fill
    // their items and not in their constructors.
    void attach() {
        list_.attach(dialog_.hwnd, List);
        list_.enableGridLines();
        list_.addExtendedStyle(LVS_EX_FULLROWSELECT);
        // The columns come in the order of `Column`. The width of 0 hides the text form, which is
        // still readable through `itemText`.
        list_.insertColumns({{"LID", kLayerWidth}, {"説明", kDescriptionWidth}, {"param", 0}});
        sizeColumns();
        if (!withLayer_)
            dialog_.disableItems({Layer, PickLayer});
    }

    /// Texts of entries with a layer when the list has layers, and without one otherwise.
    void insertTexts(const std::vector<FCString>& entries) {
        // The text is parsed for display but stored as it came, so an entry that nobody edits is
        // returned unchanged.
        for (const FCString& text : entries)
            insertFilterEntryRow(list_.itemCount(), LayerFilterEntry::fromText(text, withLayer_), text);
    }
    // Top to bottom, which is the order in which the filters are applied.
    std::vector<FCString> entries() const {
        std::vector<FCString> texts;
        for (int row = 0; row < list_.itemCount(); ++row)
            texts.push_back(list_.itemText(row, TextColumn));
        return texts;
    }

    std::optional<LRESULT> onNotify(NMHDR& notification) {
        if (notification.idFrom == List && notification.code == LVN_ITEMCHANGED) {
            // The notification header is the first member of `NMLISTVIEW`, which makes the cast
            // valid for this code. Comparing the new state with the old one picks out a row that
            // has just become selected, not a deselection or a change of focus.
            const auto& change = reinterpret_cast<NMLISTVIEW&>(notification);
            // They stay enabled, and do nothing without a selected row.
            if (change.uNewState & LVIS_SELECTED & ~change.uOldState)
                dialog_.enableItems(kRowButtons);
        }
        // No answer even after a change was handled, so the calling dialog goes on to its own
        // handling.
        return std::nullopt;
    }

private:
    static constexpr int kMeaningChars = 18;
    // Starting widths, which hold while the list is empty unless a heading needs more.
    static constexpr int kLayerWidth = 24;
    static constexpr int kDescriptionWidth = 200;

    int checkedKind() const {
        for (int kind = 0; kind < kKindCount; ++kind) {
            if (dialog_.isChecked(kKinds[kind].radio))
                return kind;
        }
        return -1;
    }
    // With the mosaic checked, which has two parameters, edits 0 and 1 are enabled and 2 and 3 are
    // not. With no kind checked, none is.
    bool uses(int parameter) const {
        const int kind = checkedKind();
        return kind >= 0 && parameter < kKinds[kind].parameters;
    }

    void showFilterKindControls(int kind) {
        if (kind < 0 || kind >= kKindCount)
            return;
        for (int index = 0; index < std::ssize(kMeanings); ++index)
            dialog_.setText(kMeanings[index], kKinds[kind].meanings[index]);
        dialog_.hint(kKinds[kind].hint);
    }

    LayerFilterEntry readFilterEntryControls() const {
        LayerFilterEntry entry;
        entry.id = dialog_.textInt(Layer);
        // With no radio button checked, the entry becomes the first kind, which takes no
        // parameters.
        const int kind = std::max(checkedKind(), 0);
        entry.type = static_cast<Kind>(kind);
        // Maps the index of an edit to a field, in the same order as `values` in
        // `setFilterEntryControls`. Edits beyond the parameter count are not read, so text left
        // over from another kind doesn't get into the entry.
        int* values[] = {&entry.first, &entry.second, &entry.width, &entry.height};
        for (int index = 0; index < kKinds[kind].parameters; ++index) {
            // The colour of a monotone filter is RRGGBB.
            const bool isColour = entry.type == Kind::Monotone && index == 0;
            *values[index] =
                isColour ? parseHex(dialog_.text(kParameters[index])) : dialog_.textInt(kParameters[index]);
        }
        return entry;
    }

    void setFilterEntryControls(const LayerFilterEntry& entry) {
        // A type outside the table leaves the items as they are, since it has no row to index.
        const int kind = entry.type;
        if (kind < 0 || kind >= kKindCount)
            return;
        showFilterKindControls(kind);
        for (const FilterKind& each : kKinds)
            dialog_.check(each.radio, each.radio == kKinds[kind].radio);
        const int values[] = {entry.first, entry.second, entry.width, entry.height};
        for (int index = 0; index < kKinds[kind].parameters; ++index)
            dialog_.setInt(kParameters[index], values[index]);
        // Replaces the decimal number that the loop has just written. Red would stand there as
        // 16711680, and `readFilterEntryControls` would take those digits for hexadecimal.
        if (entry.type == Kind::Monotone)
            dialog_.setText(kParameters[0], hexText(entry.first));
    }

    void insertFilterEntryRow(int row, const LayerFilterEntry& entry, const FCString& text) {
        // A list view row exists through its item in column 0; the other columns are subitems of
        // it, so the layer has to come first.
        list_.putItemInt(row, LayerColumn, entry.id);
        list_.putItem(row, DescriptionColumn, entry.describe());
        list_.putItem(row, TextColumn, text);
        sizeColumns();
    }

    /// To their contents, never cutting a heading short; the text form stays hidden.
    void sizeColumns() {
        for (const int column : {LayerColumn, DescriptionColumn}) {
            if (list_.itemCount() > 0)
                list_.setColumnWidth(column, LVSCW_AUTOSIZE);
            // Fitting to the contents can make a column narrower than its heading, so the wider of
            // the two wins.
            list_.setColumnWidth(column, std::max(list_.columnWidth(column), list_.headingWidth(column)));
        }
    }

    void insert() {
        // A layer or parameter typed as 8x would be inserted as 8.
        LayerFilterEntry entry;
        if (!dialog_.readsNumbersAsTyped([&] { entry = readFilterEntryControls(); }))
            return;
        // The new entry goes before the selected row: with row 1 of three selected it becomes row
        // 1 and the old one moves to 2. Without a selection it is appended as row 3.
        const int selected = list_.nextSelected();
        insertFilterEntryRow(selected >= 0 ? selected : list_.itemCount(), entry, entry.toText(withLayer_));
    }

    void fetch() {
        const int selected = list_.nextSelected();
        if (selected < 0)
            return;
        setFilterEntryControls(LayerFilterEntry::fromText(list_.itemText(selected, TextColumn), withLayer_));
        // `setFilterEntryControls` leaves the layer alone, so it is restored here from the visible
        // column.
        if (withLayer_)
            dialog_.setText(Layer, list_.itemText(selected, LayerColumn));
    }

    void move(int step) {
        const int selected = list_.nextSelected();
        const int target = selected + step;
        // The test of `selected` is needed besides that of `target`: with nothing selected, -1 and
        // a step of 1 give row 0, which looks valid.
        if (selected < 0 || target < 0 || target >= list_.itemCount())
            return;
        // Taken before the deletion, which destroys the only copy.
        const FCString text = list_.itemText(selected, TextColumn);
        list_.deleteItem(selected);
        // `target` fits both directions without adjustment. Moving A down in A, B, C leaves B, C,
        // and inserting at 1 gives B, A, C.
        insertFilterEntryRow(target, LayerFilterEntry::fromText(text, withLayer_), text);
    }

    void remove() {
        if (const int selected = list_.nextSelected(); selected >= 0) {
            list_.deleteItem(selected);
            sizeColumns();
        }
    }

    void pickColour() {
        if (checkedKind() == Kind::Monotone)
            pickColorToItem(dialog_, kParameters[0]);
    }

    EditorDialog& dialog_;
    SceneView* view_;
    bool withLayer_;
    UxListViewControl list_;
};

class LayerFilterDialog : public CommandDialog<LayerFilter> {
public:
    explicit LayerFilterDialog(CommandEditParam& param) : CommandDialog(param, "フィルタ") {}

private:
    Layout layout() override { return editor_.layout(); }

    void show(const LayerFilter& command) override {
        editor_.attach();
        editor_.insertTexts(command.entries);
    }

    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        if (auto answer = editor_.onNotify(notification))
            return answer;
        return CommandDialog::onNotify(notification);
    }

    Refusal collect(LayerFilter& command) override {
        command.entries = editor_.entries();
        if (command.entries.empty())
            return kNoFilters;
        return {};
    }

    // The base class is complete when this initializer runs, so `view()` can be called here.
    FilterListEditor editor_{*this, &view(), true};
};

/// What the editor of post filters works on.
struct LayerFilterEditParam {
    SceneView& view;
    FCString listText;  ///< the edited list, once confirmed
    bool withLayer;     ///< the entries name their layers
};

/// Edits a list that another dialog's line holds, and writes no line of its own.
class PostFilterDialog : public EditorDialog {
public:
    PostFilterDialog(EditorHost& host, LayerFilterEditParam& param)
        : EditorDialog(host, "フィルタ"), param_(param), editor_(*this, &param.view, param.withLayer) {}

private:
    Layout layout() override { return editor_.layout(); }

    void onInit() override {
        editor_.attach();
        editor_.insertTexts(readLayerFilterList(param_.listText));
    }

    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        if (auto answer = editor_.onNotify(notification))
            return answer;
        return EditorDialog::onNotify(notification);
    }

    // The caller's list text is replaced only after the check for an empty list, so a refusal
    // leaves it as it was.
    Refusal accept() override {
        const std::vector<FCString> entries = editor_.entries();
        if (entries.empty())
            return kNoFilters;
        param_.listText = layerFilterListText(entries);
        return {};
    }

    // Refers to a local variable of `editLayerFilters`, which outlives the modal run of the
    // dialog.
    LayerFilterEditParam& param_;
    FilterListEditor editor_;
};

}  // namespace

int runLayerFilterDialog(CommandEditParam& param) {
    return runDialog<LayerFilterDialog>(param);
}

bool editLayerFilters(EditorDialog& dialog, SceneView& view, int listItem, int descriptionItem, bool withLayer) {
    LayerFilterEditParam param{view, listItem == kNoItem ? FCString() : dialog.text(listItem), withLayer};
    // `doModal` returns once the dialog is closed. Any result but IDOK leaves both items of the
    // calling dialog untouched.
    if (PostFilterDialog(dialog.host(), param).doModal(dialog.hwnd) != IDOK)
        return false;
    if (listItem != kNoItem)
        dialog.setText(listItem, param.listText);
    // Derived from the confirmed text, so that the description matches the list stored above.
    if (descriptionItem != kNoItem)
        dialog.setText(descriptionItem, describeLayerFilters(param.listText, withLayer));
    return true;
}
