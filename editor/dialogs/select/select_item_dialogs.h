// The dialogs that register select items, wait on them, control them and release them.
#pragma once

#include "editor/widgets/command_dialog.h"

int runPrepareSelectItemDialog(CommandEditParam& param);
/// For a select item that another dialog edits as a part of its own.
int runPrepareSelectItemDialogOver(CommandEditParam& param, HWND callingDialog);
int runExecSelectItemDialog(CommandEditParam& param);
int runControlSelectItemDialog(CommandEditParam& param);
int runExitSelectItemDialog(CommandEditParam& param);

/// The refusal for an item's condition that fails `normalizeCondition`.
inline constexpr char kWrongItemOperator[] =
    "実行条件に、誤った演算子が使用されています。\n使用可能な演算子はCに準じる、"
    "【0xFF0000】==,!=,<=,>=,<,>【-1】 および、全角の【0xFF0000】＝,≠,≧,≦,＞,＜【-1】 です。";
