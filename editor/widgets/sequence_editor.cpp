/*
 * Edits a move sequence as a table that shows eight steps at a time. The text of a dialog item is
 * parsed into a `MoveSequence`, which `SequenceEditor` changes in place, and is written back only
 * after OK. `showPage` copies the steps from `start_` on into the rows and `readPage` copies them
 * back, so a page has to be read before `start_` moves. `readRow` is the one place that interprets
 * a row's controls, and its result also decides which of them are enabled.
 */
#include "editor/widgets/sequence_editor.h"

#include "editor/model/commands/move_sequence.h"
#include "editor/widgets/dialog_fields.h"

namespace {

constexpr int kRowCount = 8;
// Half a page, so four rows stay in view after a turn: from steps 0-7 to steps 4-11.
constexpr int kPageStep = 4;
// The last start that keeps all rows inside the sequence; a sequence of 20 steps would give 12.
constexpr int kLastPageStart = std::tuple_size_v<MoveSequence> - kRowCount;
constexpr int kValueCount = std::tuple_size_v<decltype(MoveStep::values)>;
constexpr char kCurrentPosition[] = "-12345";

struct StepKind {
    const char* caption;
    std::array<const char*, kValueCount> defaults;
    const char* help;
};

// Indexed by `MoveStep::Kind`, and the combo box is filled from it in the same order, so an
// entry's position has to equal its kind's value.
constexpr StepKind kStepKinds[MoveStep::KindCount] = {
    {"0.未使用", {}, "これ以降のシーケンスは無視されます。"},
    {"1.非公開", {}, "現在移動対象になっているレイヤーの位置を取得します。パラメータはありません。"},
    {"2.初期位置の設定",
     {kCurrentPosition, kCurrentPosition},
     "現在のレイヤーの位置を設定します。パラメータは２つで、ｘとｙ座標です。-"
     "12345を指定すると現在の位置を指定できます。"},
    {"3.静的相対位置指定",
     {"500", kCurrentPosition, kCurrentPosition},
     "レイヤーの移動を定義します。param(4): time(ms), x, y, nAccel"},
    {"4.動的相対位置指定",
     {"500", "0", "0"},
     "レイヤーの移動を定義します。始点が現在の位置になります。param(4): time(ms), addx, addy, nAccel"},
    {"5.ループの開始点", {}, "ループの開始点です。パラメータはありません"},
    {"6.ループの終了点",
     {"-1"},
     "ループの終了点です。パラメータ１つで、ループカウンタです。-1で無限ループになります。"},
    {"7.効果音再生", {"0"}, "効果音を再生します。param(2): playChannel(0-1), wavId"},
    {"8.先頭に戻る",
     {"-1"},
     "シーケンスの先頭に戻ります。パラメータ１つで、ループカウンタです。-1で無限ループになります。"},
    {"9.相対補正",
     {"500", "0", "0"},
     "レイヤーの移動をコマンド実行時からの増分で定義します。param(4): time(ms), x, y, nAccel"},
};

// Row 0 has index 1294, kind 1146 and acceleration 1147; row 1 has 1295, 1148 and 1149. The ids of
// kinds and accelerations alternate, hence the step of 2.
struct RowItems {
    explicit RowItems(int row)
        : index(1294 + row), kind(1146 + 2 * row), firstValue(1270 + kValueCount * row), acceleration(kind + 1) {}

    int index;
    // Has to be declared before `acceleration`, whose initialiser reads it.
    int kind;
    int firstValue;
    int acceleration;
};

class SequenceEditor : public EditorDialog {
public:
    SequenceEditor(EditorHost& host, MoveSequence& steps) : EditorDialog(host, "移動シーケンスの作成"), steps_(steps) {}

private:
    enum Item { Previous = 1052, Next = 1053 };

    Layout layout() override {
        return column(
            repeatedRows(
                kRowCount, [this](int index) { return stepRow(RowItems(index)); },
                row("No.", "種類", "param 1", "param 2", "param 3", "nAccel")),
            row(button(Previous, "前へ").on([this] { turnPage(-kPageStep, "これ以上前のページはありません"); }),
                button(Next, "次へ").on([this] { turnPage(kPageStep, "これ以降のページはありません"); })));
    }

    Layout stepRow(RowItems items) {
        std::vector<std::string> kinds;
        for (const StepKind& kind : kStepKinds)
            kinds.emplace_back(kind.caption);
        Layout cells = row(edit(items.index).chars(3).readOnly().style(0, WS_TABSTOP),
                           combo(items.kind, kinds).on([this, items] { applyKind(items); }));
        // The predicates take `items` and `i` by value, since both are gone by the time the dialog
        // is in use.
        for (int i = 0; i < kValueCount; ++i)
            cells.add(
                number(items.firstValue + i).enabledIf([this, items, i] { return i < readRow(items).valueCount(); }));
        cells.add(
            combo(items.acceleration).chars(16).enabledIf([this, items] { return readRow(items).hasAcceleration(); }));
        return cells;
    }

    Layout closingRow() override { return okCancel("OK", "ｷｬﾝｾﾙ"); }

    void onInit() override {
        for (int index = 0; index < kRowCount; ++index)
            fillInterpolationCombo(*this, RowItems(index).acceleration);
        showPage();
    }

    Refusal accept() override {
        readPage();
        return {};
    }

    void turnPage(int distance, const char* whenNone) {
        if (start_ + distance < 0 || start_ + distance > kLastPageStart) {
            hint(whenNone);
            return;
        }
        // OK reads only the page in view, so a number misread on this one is refused before it is left.
        if (!readsNumbersAsTyped([this] { readPage(); }))
            return;
        start_ += distance;
        showPage();
    }

    void showPage() {
        bool ended = false;
        for (int index = 0; index < kRowCount; ++index) {
            const RowItems items(index);
            // Steps from the first unused one on are ignored, so the rest of the page is shown
            // blank; the next `readPage` then stores those rows as blank steps too.
            ended = ended || steps_[start_ + index].kind == MoveStep::Unused;
            const MoveStep step = ended ? MoveStep() : steps_[start_ + index];
            setInt(items.index, start_ + index);
            setCbCurSel(items.kind, step.kind);
            for (int i = 0; i < kValueCount; ++i)
                setText(items.firstValue + i,
                        i < step.valueCount() ? FCString().appendInt(step.values[i]) : FCString());
            setCbCurSel(items.acceleration, step.hasAcceleration() ? step.acceleration : -1);
        }
    }

    void readPage() {
        for (int index = 0; index < kRowCount; ++index)
            steps_[start_ + index] = readRow(RowItems(index));
    }

    MoveStep readRow(RowItems items) const {
        // A combo box without a selection reads as a negative index, raised to 0, the first kind,
        // so that the lookup in `kStepKinds` stays in range.
        MoveStep step{.kind = static_cast<MoveStep::Kind>(std::max(cbCurSel(items.kind), 0))};
        for (int i = 0; i < step.valueCount(); ++i)
            step.values[i] = textInt(items.firstValue + i);
        if (step.hasAcceleration())
            step.acceleration = std::max(cbCurSel(items.acceleration), 0);
        return step;
    }

    void applyKind(RowItems items) {
        const MoveStep step = readRow(items);
        const StepKind& kind = kStepKinds[step.kind];
        for (int i = 0; i < kValueCount; ++i) {
            // Values already typed survive a change of kind as long as the new kind uses them;
            // blank ones get the default.
            if (i >= step.valueCount() || !hasText(items.firstValue + i))
                setText(items.firstValue + i, kind.defaults[i]);
        }
        setCbCurSel(items.acceleration, step.hasAcceleration() ? step.acceleration : -1);
        hint(kind.help);
    }

    MoveSequence& steps_;
    int start_ = 0;
};

}  // namespace

bool editSequenceToItem(EditorDialog& dialog, int item) {
    MoveSequence steps = parseMoveSequence(dialog.text(item));
    if (SequenceEditor(dialog.host(), steps).doModal(dialog.hwnd) != IDOK)
        return false;
    dialog.setText(item, moveSequenceText(steps));
    return true;
}
