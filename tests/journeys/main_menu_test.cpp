/*
 * Opens the latest project, posts one menu command after another to the editor and checks that
 * each brings up the windows listed for it and lets them close. `walk` joins the parts: it sends
 * the command, finds and dismisses the listed windows in their order, then asks the editor for a
 * sign of life. The rows of the table run against one editor process, so what one command leaves
 * behind is there for the next. The last step ends the editor and declines the question that may
 * come up on the way.
 */
#include <vector>

#include "tests/journeys/journey.h"

namespace {

class MainMenu : public Journey {
protected:
    /// A question without a caption.
    static constexpr const char* kQuestion = nullptr;

    /// A command, and the captions of the windows that it opens one after the other.
    struct Item {
        // Also names the row in a failure, since the table gives its rows no other name.
        int id;
        // An empty list means that no window is waited for. A null entry is looked up by its No
        // button instead of a caption.
        std::vector<const char*> opens;
    };

    // Runs before the test body, so the sample is made by the time `openLatestProject` is called.
    MainMenu() { makeSample(); }

    // WM_NULL asks nothing of the window, so a nonzero result says only that its thread took a
    // message within 20 seconds. A hang or a vanished window gives zero.
    bool responds() const {
        constexpr UINT kPatience = 20000;
        DWORD_PTR result = 0;
        return SendMessageTimeoutA(editor.handle, WM_NULL, 0, 0, SMTO_NORMAL, kPatience, &result) != 0;
    }

    /// The cautious answer: a dialog is cancelled, a question answered No, a box confirmed, a window closed.
    static void dismiss(const Remote& window) {
        // Room for 15 characters. A longer class name is cut, and still cannot equal the six
        // characters compared below.
        char windowClass[16] = "";
        GetClassNameA(window.handle, windowClass, sizeof windowClass);
        if (std::string_view(windowClass) == "#32770") {
            // The first button that exists decides. A box with Yes, No and Cancel is cancelled,
            // one with Yes and No gets No, and OK is pressed only where neither of the others is
            // there.
            for (const int button : {IDCANCEL, IDNO, IDOK}) {
                if (GetDlgItem(window.handle, button))
                    return window.closeWith(button);
            }
        }
        // Reached by windows that are no dialogs, and by dialogs that have none of the three
        // buttons.
        window.send(WM_CLOSE);
        await("the end of " + window.text(), [&] { return !IsWindow(window.handle); });
    }

    void walk(const Item& item) {
        editor.command(item.id);
        try {
            for (const char* caption : item.opens)
                dismiss(caption ? Remote::titled(caption) : Remote::withItem(IDNO));
        } catch (const std::exception& failure) {
            // The helpers do not know which command they work for, so its number is put in front
            // of their message.
            throw std::runtime_error("Command " + std::to_string(item.id) + ": " + failure.what());
        }
        // For a row that opens nothing this is the whole check.
        ASSERT_TRUE(responds()) << item.id;
    }
};

TEST_F(MainMenu, EveryCommandOpensWhatItShouldAndLetsItClose) {
    const char* const kInformation = "derare - information";
    const char* const kResults = "検索結果一覧";
    const char* const kToolMissing = "ツールの起動に失敗しました";
    openLatestProject();
    // The first row of the table expects a window with this node's name as its caption.
    selectNode({1, 0, "start"});
    // The commands that are greyed, or that wait for the shell's browser, open nothing here. The scene's text is left
    // alone, since a new one would make the scene need converting.
    const Item items[] = {
        {40193, {"start"}},
        {40023, {"メッセージ情報"}},
        {40007, {"メッセージ情報"}},
        {40002, {"Quillet project を開く"}},
        {40003, {}},
        {40004, {"Quillet project の保存"}},
        {40376, {"PLNのスナップショット作成"}},
        {40378, {"スナップショットの比較"}},
        {40285, {"pln"}},
        {40286, {"zev"}},
        {40290, {"fast-card"}},
        {40287, {"game"}},
        {40288, {"resource"}},
        {40289, {"novel"}},
        {40272, {"クイックアクセス"}},
        {40212, {"全SCEのリビルド"}},
        {40431, {"全SCEのアップデート"}},
        {40254, {}},
        {40240, {"オリジナルシナリオ→ＰＬＮの一括コンバート"}},
        {40467, {"進行状態表示の一括更新"}},
        {40429, {"検索"}},
        {40141, {"検索"}},
        {40135, {"ノードの検索"}},
        {40136, {kResults}},
        {40137, {kResults}},
        {40199, {"未編集ノードの検出"}},
        {40200, {kResults}},
        {40201, {"承認待ちノードの検出"}},
        {40202, {"修正待ちノードの検出"}},
        {40203, {"完成ノードの検出"}},
        {40204, {"保留ノードの検出"}},
        {40243, {"PLNがないノードの検出"}},
        {40244, {"更新が必要なノードの検出"}},
        {40246, {"SCEがないノードの検出"}},
        {40245, {"更新が必要なノードの検出"}},
        {40430, {"問題の検出"}},
        {40249, {kInformation}},
        {40432, {kInformation}},
        {40269, {kInformation}},
        {40385, {kInformation}},
        {40386, {kInformation}},
        {40421, {kInformation}},
        {40400, {kInformation}},
        {40394, {"メッセージID関連の調査"}},
        {40133, {"リソースの存在チェック"}},
        {40102, {"Stagora", "Stagora UAC Manager"}},
        {40114, {"dbgview - デバッグ出力"}},
        {40108, {kInformation}},
        {40189, {"メッセージIDの設定"}},
        {40194, {"メッセージ情報"}},
        {40191, {"台本出力の設定"}},
        {40242, {kToolMissing}},
        {40471, {"テキスト出力ユーティリティ"}},
        {40469, {}},
        {40406, {"音声コンバート"}},
        {40132, {"リリース環境の作成"}},
        {kReleaseNameSettings, {"リリース名の設定"}},
        {40113, {"position editor"}},
        {40295, {}},
        {40297, {"イベント画像の振り分け"}},
        {40301, {"標準ＣＧモード用サブサムネールの作成"}},
        {40241, {"ダミーイベントＣＧの作成"}},
        {40426, {"ダミーファイルの作成"}},
        {40399, {"音声の調査"}},
        {40276, {"CPP内リソースの検出"}},
        {40427, {"TALLYの解析"}},
        {40476, {"レスキュー"}},
        {40415, {kInformation}},
        {40005, {"プロジェクトの設定"}},
        {40437, {"注目するリリースモードの指定"}},
        {40104, {kInformation}},
        {40292, {kInformation}},
        {40142, {}},
        {40270, {}},
        {40188, {"derareについて"}},
        {40039, {"プロジェクト履歴の消去"}},
        {40001, {kQuestion}},
    };
    for (const Item& item : items)
        walk(item);

    // Whether the project is to be saved is asked only when the commands changed it.
    constexpr int kEndEditor = 40006;
    editor.command(kEndEditor);
    await("the end of the editor", [&] {
        // Looked for again at every poll, as the question may come late or not at all. Its caption
        // is empty, so the No button tells it from other windows without a caption.
        if (const HWND question = FindWindowA(nullptr, ""); question && GetDlgItem(question, IDNO))
            PostMessageA(question, WM_COMMAND, IDNO, 0);
        return !IsWindow(editor.handle);
    });
}

}  // namespace
