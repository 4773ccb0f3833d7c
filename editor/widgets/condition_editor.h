// The controls in which authors write conditions, and the dialog that edits one alternative by alternative.
#pragma once

#include "editor/widgets/editor_dialog.h"

/// The refusals for a condition that fails `normalizeCondition`.
inline constexpr char kWrongOperator[] =
    "実行条件に、誤った演算子が使用されています。\n"
    "使用可能な演算子はCに準じる[ ==,!=,<=,>=,<,>,&&,& ]および、全角の[ ＝,≠,≧,≦,＞,＜ ]です。";
inline constexpr char kWrongCallOperator[] =
    "呼び出し条件に誤った演算子が使用されています。\n使用可能な演算子はCに準じる、"
    "【0xFF0000】==,!=,<=,>=,<,>【-1】 および、全角の【0xFF0000】＝,≠,≧,≦,＞,＜【-1】 です。";

/// For the help pane: how a condition is written.
inline constexpr char kConditionHelp[] =
    "条件は、標準条件書式で記述します。\n"
    "左辺はレジスタ（R:通常、S:システム、L:ローカル）、右辺はレジスタか直値です。\n"
    "比較演算子はCに準じるほか、全角の＝≠≧＞≦＜も使えます。\n"
    "半角の & でつなぐとすべてを、; で区切るといずれかを満たすときに成立します。\n例：R1200==1&S25>=3";

/// Runs the condition editor on the item's text. True when the item was written.
bool editConditionToItem(EditorDialog& dialog, int item);

/// A condition that a check box switches on, with the button of the condition editor.
struct ConditionItems {
    int check;
    int text;
    int editButton;

    Layout layout(EditorDialog& dialog, TextView caption, TextView buttonText = "参照...") const;
    void show(FCDialogBase& dialog, const FCString& condition) const;
    bool isCheckedButEmpty(const FCDialogBase& dialog) const;
    /// Gives the normalised condition, empty for none.
    Refusal collect(const FCDialogBase& dialog, FCString& condition, const char* wrongOperator) const;
};

/// A row for each alternative of a condition, up to eight.
struct AlternativeRows {
    static constexpr int kFirstCheck = 1078;
    static constexpr int kDetailButtons[] = {1625, 1636, 1646, 1647, 1648, 1649, 1650, 1651};

    int count;
    int firstText;
    /// A line's empty alternative came from a row that was on, and comes back so, to be stored again as it was.
    bool keepsEmptyRows = false;

    Layout layout(const std::function<void()>& onDetails) const;
    void show(FCDialogBase& dialog, const FCString& condition) const;
    /// Gives the normalised condition, empty for none.
    Refusal collect(const FCDialogBase& dialog, FCString& condition, const char* wrongOperator) const;
};
