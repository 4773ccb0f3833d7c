/*
 * Builds the menus of a line editor as nested lists of items and keeps a shown popup in step with
 * the view. The numeric value of a ViewCommand is the id of its menu item, and updateMenu turns
 * the ids of a live popup back into commands to decide what is greyed or marked. The category part
 * of the command menu is derived from the palette's own entries, while the rest is written out
 * here.
 */
#include "editor/lineedit/view_menus.h"

#include <algorithm>

#include "editor/lineedit/command_table.h"
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/line_clipboard.h"
#include "editor/lineedit/palette_table.h"

namespace {

using enum ViewCommand;

MenuItem item(ViewCommand command, std::string text) {
    return {static_cast<int>(command), std::move(text)};
}

MenuItems fileMenu() {
    return {
        item(Save, "演出＆実行データを保存する(&S)"),
        item(ExportScenarioData, "実行データ(SCE)のみ保存する(&O)"),
        item(SaveBackup, "バックアップセーブを行う(B)"),
        {},
        item(LoadStagingFile, "演出データ(PLN)をロードする(&O)..."),
        item(LoadBackup, "PLNのバックアップをロードする(&B)..."),
        item(InsertScenarioFile, "テキストシナリオを現在位置に挿入する(&I)"),
        {},
        item(OpenStagingFile, "PLNを外部エディタで開く(&E)..."),
        item(OpenScenarioText, "オリジナルシナリオを外部エディタで開く..."),
        {},
        item(Reload, "演出を最初からやりなおす(&R)"),
        item(SwitchToTextManagement, "[TM] PLNを破棄してTEXT管理状態に戻す"),
        {},
        item(Close, "終了する(&X)"),
    };
}

MenuItems editMenu() {
    return {
        item(Undo, "編集のやり直し(&U)"),
        item(Redo, "やり直しのやり直し(&R)"),
        {},
        {"進捗状況の設定",
         {item(MarkNotDirected, "(&1) 未演出"), item(MarkDirecting, "(&2) 演出中"),
          item(MarkAwaitingApproval, "(&3) 承認待ち"), item(MarkAwaitingCorrections, "(&4) 修正待ち"),
          item(MarkComplete, "(&5) 完成"), item(MarkOnHold, "(&6) 保留")}},
        {},
        item(Copy, "コピー(&C)"),
        item(Paste, "張り付け(&P)"),
        item(PastePlnCommands, "PLNコマンドの貼り付け (&S)"),
        {},
        item(SearchText, "文字列検索..."),
        item(GoToPartner, "対のコマンドへ移動(&J)"),
        item(RenewLinks, "シナリオのリンク状況を更新する(&L)"),
    };
}

// RunMacro and the InsertMacro of commandMenu have separate ids but run the same function, and so
// do RunFastcard and InsertFastcard. A change to one of these actions in kActions has to be made
// for both.
MenuItems storedLinesMenu() {
    return {
        {"マクロ処理(&M)",
         {item(RegisterMacro, "登録(&S)..."), item(RunMacro, "実行(&E)..."), item(ArrangeMacros, "マクロ整理(&M)")}},
        {"Fastcard処理(&B)",
         {item(RegisterFastcard, "登録(S)..."),
          item(RegisterSharedFastcard, "共通領域への登録(&G)"),
          item(RunFastcard, "実行(E)..."),
          {},
          item(RegisterTemporaryFastcard, "FastcardTemporalの登録(&S)"),
          item(RunTemporaryFastcard, "FastcardTemporalの実行(&E)")}},
    };
}

MenuItems displayMenu() {
    return {
        item(ShowPalette, "コマンドパレットを表示する(&P)"),
        {},
        item(ToggleParameters, "コマンドパラメータの表示/抑制 (&D) "),
        item(ToggleRawText, "パラメータ表示（直接／意訳） (&P) "),
        item(UngroupComments, "全コメントを展開する (&C)"),
        {},
        {"強調表示(&H)",
         {item(HighlightCharacters, "キャラ表示系"), item(HighlightOneCharacter, "特定キャラ表示系..."),
          item(HighlightSounds, "音再生系"), item(HighlightRegisters, "レジスタ操作系"),
          item(HighlightDrawing, "描画系"), item(HighlightZooming, "拡大縮小系")}},
        item(ClearHighlights, "強調解除(&E)"),
    };
}

// The items for recent nodes and for docking the help are greyed by updateMenu when the main
// window has not set the callback behind them.
MenuItems windowMenu() {
    return {
        item(ShowWindowList, "ウィンドウ一覧(&W)..."),
        item(ShowRecentNodes, "最近編集したノード(&R)..."),
        {},
        {"ヘルプウィンドウ(&H)",
         {item(DockHelpRight, "右へ接続 (&R)"), item(DockHelpLeft, "左へ接続 (&L)"), item(DockHelpTop, "上に接続 (&T)"),
          item(DockHelpBottom, "下に接続 (&B)")}},
        {},
        item(MinimizeAll, "全ての編集ウィンドウを最小化(&I)"),
        item(SaveAndCloseAll, "全ての編集ウィンドウを保存して閉じる(&C)"),
    };
}

MenuItems checkMenu() {
    return {
        item(CheckBlockLayers, "ブロック時のレイヤー調査 (&L)"),
        item(CheckCharacterCreation, "立ちキャラの作成確認 (&C)"),
        item(CheckFloatingCharacters, "立ちキャラの浮きチェック(&F)"),
        item(CheckDelayedBillboards, "遅延ビルボードレイヤーの再利用チェック(&D)"),
        {},
        item(ExportScript, "CPP出力する/テスト中(&P)"),
    };
}

MenuItems layoutMenu() {
    return {
        item(SendLayout, "レイアウト編集"),
        {},
        item(LayoutFaceUp, "< 顔アップ"),
        item(LayoutEnterAll, "< キャラ一括登録"),
        item(LayoutMoveAll, "< キャラ一括移動"),
        item(LayoutEnter, "< キャラ登場"),
        item(LayoutMove, "< キャラ移動"),
        item(LayoutBackground, "< 背景表示"),
        item(LayoutBackgroundAndEnter, "< 背景＋キャラ登場"),
        item(LayoutBlurredScene, "< シーン作成＋ぼかし"),
    };
}

// Calls itself for the children, so the menu takes on the nesting of the palette entries.
MenuItems menuOf(const PaletteEntries& entries) {
    constexpr std::string_view kHeadingMark = ">>";
    MenuItems items;
    for (const PaletteEntry& entry : entries) {
        // Only a heading with children loses its mark: ">>Text" gives a markSize of 2 and the
        // submenu is called "Text". A single command keeps its label whole.
        const std::size_t markSize = entry.label.starts_with(kHeadingMark) ? kHeadingMark.size() : 0;
        // Children are tested first, so an entry that has them always becomes a submenu. A
        // separator is dropped while the list is still empty, so no menu begins with one;
        // separators in a row or at the end are kept.
        if (!entry.children.empty())
            items.emplace_back(entry.label.c_str() + markSize, menuOf(entry.children));
        else if (!entry.isSeparator())
            items.push_back(item(entry.command, entry.label));
        else if (!items.empty())
            items.emplace_back();
    }
    return items;
}

// Adds to isAvailable the conditions that change while the editor is in use, namely the selected
// row and the content of the clipboard.
bool canRun(QuilletEditView& view, ViewCommand command) {
    // The command for a CMD_SYSTEM line is offered on the first row only, and returns here without
    // asking isAvailable.
    if (command == addCommandOf(CMD_SYSTEM))
        return view.selectedRow() == 0;
    if (command == PastePlnCommands && !QuilletClipboardCommand().isAvailable())
        return false;
    return isAvailable(view, command);
}

// Without MF_BYPOSITION the item is found by its id, in submenus too. A popup that lacks the item
// is left unchanged, so callers need not know which menu they hold.
void checkItem(HMENU popup, ViewCommand command, bool checked) {
    CheckMenuItem(popup, static_cast<UINT>(command), checked ? MF_CHECKED : MF_UNCHECKED);
}

}  // namespace

MenuItems viewMenuBar() {
    return {
        {"(&F)ile", fileMenu()},
        {"(&E)dit", editMenu()},
        {"(&V)iew", displayMenu()},
        {"(&M)acro", storedLinesMenu()},
        {"(&D)ebug",
         {item(RunFromStart, "シーンの始めからデバッグ実行 (&D)"),
          item(RunFromRow, "カーソル行からデバッグ実行 (&L)")}},
        {"(&W)indow", windowMenu()},
        {"β (&T)est", checkMenu()},
    };
}

// The palette's categories come first, so an entry added to them also appears here without a
// change to this function.
MenuItems commandMenu() {
    MenuItems items = menuOf(commandCategories());
    items.insert(items.end(), {
                                  {"レイアウト", layoutMenu()},
                                  {},
                                  item(RegisterMacro, "選択部分をマクロとして保存 (&S)ave"),
                                  item(InsertMacro, "マクロの挿入(&L)oad"),
                                  item(RegisterFastcard, "選択部分をFastcardとして保存"),
                                  item(InsertFastcard, "Fastcardの挿入"),
                                  {},
                                  item(HighlightFamily, "グループ表示(&G)"),
                                  item(SearchSameCommand, "コマンドの検索"),
                                  item(ToggleSuppression, "SCE出力の一時的な抑制/解除(&D)"),
                                  item(Indent, "字下げ→ (&I)NC"),
                                  item(Outdent, "字下げ← (&D)EC"),
                                  {},
                                  item(Undo, "編集のやり直し(&U)"),
                                  item(DeleteLines, "削除(&X)"),
                                  item(EditLine, "プロパティ..."),
                              });
    return items;
}

// RemoveMacro has to stay the second item, because updateMenu knows this menu by the id at
// position 1.
MenuItems macroMenu() {
    return {item(RunMacro, "マクロ実行(&X)"), item(RemoveMacro, "マクロの削除(&D)")};
}

// DeleteFromPalette runs the same deletion as DeleteLines, under an id of its own.
MenuItems paletteMenu() {
    return {item(InsertBlankLine, "空行の挿入"), item(DeleteFromPalette, "選択行の削除")};
}

void updateMenu(QuilletEditView& view, HMENU popup) {
    // The macro menu keeps the state it was built with. RemoveMacro has no entry in kActions, so
    // the loop below is not the place to judge it.
    const bool isMacroMenu = GetMenuItemID(popup, 1) == static_cast<UINT>(RemoveMacro);
    if (isMacroMenu)
        return;
    const UxChartNode* node = view.node();
    for (int position = 0; position < GetMenuItemCount(popup); ++position) {
        const int id = static_cast<int>(GetMenuItemID(popup, position));
        // GetMenuItemID gives 0 for a separator and -1, after the cast, for an item that opens a
        // submenu. Neither is a command, and submenus therefore stay enabled; their items are
        // dealt with when this function is given the submenu itself.
        if (id <= 0)
            continue;
        const auto command = static_cast<ViewCommand>(id);
        EnableMenuItem(popup, position, MF_BYPOSITION | (canRun(view, command) ? MF_ENABLED : MF_GRAYED));
        if (const std::optional<int> progress = progressOf(command)) {
            // The states exclude each other, hence the radio mark. MIIM_STATE replaces the whole
            // state, including what EnableMenuItem has just set, so the item ends up enabled. This
            // loses nothing as long as canRun is true for every progress command; one that should
            // be greyed would need its flag in fState too. Without a node no item is marked.
            const MENUITEMINFOA mark{.cbSize = sizeof mark,
                                     .fMask = MIIM_FTYPE | MIIM_STATE,
                                     .fType = MFT_RADIOCHECK,
                                     .fState = node && node->progress() == *progress ? UINT{MFS_CHECKED} : 0};
            SetMenuItemInfoA(popup, position, TRUE, &mark);
        }
    }
    // These two run for any popup and take effect only in the one that holds the items.
    checkItem(popup, ToggleParameters, view.list().cells.hidesParameters);
    checkItem(popup, ToggleRawText, view.list().cells.showRawText);
}
