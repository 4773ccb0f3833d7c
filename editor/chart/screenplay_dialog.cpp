/*
 * Asks how screenplays are to be written, then writes them for the project. The dialog copies its
 * items into public fields when it is accepted, and outputScreenplays reads them after the modal
 * run. Before anything is written, the output folder must exist, the line editors must have agreed
 * to close and there must be nodes with files. A step that fails ends the command.
 */
#include "editor/chart/screenplay_dialog.h"

#include <algorithm>

#include "editor/lineedit/edit_views.h"
#include "editor/model/export/screenplay.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/editor_dialog.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/list_view.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

class ScreenplayDialog : public EditorDialog {
public:
    explicit ScreenplayDialog(EditorHost& host) : EditorDialog(host, "台本出力の設定") {}

    // Filled by accept(), so these hold the author's choices only after the dialog has ended with
    // IDOK.
    ScreenplayOptions options;
    bool opensFolder = false;

private:
    enum Item {
        TextForm = 1607,
        HtmlForm = 1611,
        KeepsExisting = 1078,
        Thumbnails = 1079,
        Width = 1270,
        OneCopy = 1585,
        PerCharacter = 1596,
        Characters = 1490,
        CheckAll = 1052,
        UncheckAll = 1053,
        Entrances = 1080,
        OpensFolder = 1081,
        StripsQuotes = 1082,
        KeepsMarkup = 1083,
        Directions = 1084,
    };
    // Must match the place of the ID column in onInit, as checkedCharacters reads the identifiers
    // back from the cells.
    static constexpr int kIdColumn = 1;

    Layout layout() override {
        Layout format =
            group("出力形式", radio(TextForm, "印刷用TEXT形式"),
                  checkBox(KeepsExisting, "既に台本があれば出力しない").indent().enabledBy(TextForm),
                  radio(HtmlForm, "HTML形式"),
                  row(checkBox(Thumbnails, "画像を出力する"), "横幅", number(Width)).indent().enabledBy(HtmlForm));
        Layout contents =
            group("オプション", checkBox(Entrances, "登場/退場を出力"), checkBox(StripsQuotes, "「」を抑制する"),
                  checkBox(KeepsMarkup, "拡張情報を出力する"), checkBox(Directions, "演出をコメント出力する"),
                  checkBox(OpensFolder, "終了時、出力先フォルダを開く"));
        Layout characters = column(listView(Characters).chars(32).lines(9),
                                   row(button(CheckAll, "全選択").on([this] { list_.checkAll(); }),
                                       button(UncheckAll, "全解除").on([this] { list_.uncheckAll(); })));
        // Two conditions are nested: the whole group needs the HTML form, and the character list
        // within it also needs the output per character.
        return row(column(std::move(format), std::move(contents)).fixedWidth(),
                   group("対象", radio(OneCopy, "強調無し台本出力"), radio(PerCharacter, "各キャラ用台本出力"),
                         characters.enabledBy(PerCharacter))
                       .enabledBy(HtmlForm));
    }

    void onInit() override {
        // The control has to be attached before the calls below, and the columns must exist before
        // rows are added.
        list_.attach(hwnd, Characters);
        list_.enableCheckBoxes();
        list_.enableGridLines();
        list_.insertColumns({{"cb", 28}, {"ID", 36}, {"名前", 120}});
        for (const UxQuilletCharacterData& character : project().definitions().characters.all()) {
            // Characters with an identifier below kFirstUserCharacter are left out and so can't be
            // chosen.
            if (character.id >= kFirstUserCharacter)
                list_.uncheckItem(list_.appendRow({"", FCString().appendInt(character.id), character.viewName}));
        }
        // One button of each radio group is checked from the start, so accept() finds a form and a
        // copy mode even if the author touches nothing.
        check(TextForm);
        check(OneCopy);
    }

    void onClick(int id) override {
        if (id == TextForm)
            hint("*.screenplay.txtを、resource/シナリオ/2.screenplay/ に出力します");
        else if (id == HtmlForm)
            hint("*.screenplay.htmlを、resource/シナリオ/2.screenplay/ 下のキャラIDフォルダに出力します");
    }

    // Gathers the choices while the items still exist. The empty Refusal at the end accepts in
    // every case; a missing choice of characters is dealt with by outputScreenplays.
    Refusal accept() override {
        options = {.format = isChecked(TextForm) ? ScreenplayOptions::Format::Text : ScreenplayOptions::Format::Html,
                   .keepsExisting = isChecked(KeepsExisting),
                   .writesDirections = isChecked(Directions),
                   .writesEntrances = isChecked(Entrances),
                   .keepsMarkup = isChecked(KeepsMarkup),
                   .stripsQuotes = isChecked(StripsQuotes)};
        // The width keeps its default unless pictures are wanted in HTML. A width that is too
        // small is raised without a message: an entry of 0 becomes kLeastThumbnailWidth.
        if (isChecked(HtmlForm) && isChecked(Thumbnails))
            options.thumbnailWidth = std::max(textInt(Width), ScreenplayOptions::kLeastThumbnailWidth);
        // Replaces the default characters only for output per character, so with no row ticked the
        // list becomes empty, which outputScreenplays takes as nothing to do.
        if (isChecked(PerCharacter))
            options.characters = checkedCharacters();
        opensFolder = isChecked(OpensFolder);
        return {};
    }

    // Returns the identifiers in row order. A ticked row whose ID cell reads 12 gives the number
    // 12, so the cell must hold the bare number.
    std::vector<int> checkedCharacters() {
        std::vector<int> ids;
        for (UxLVRowCursor cursor(&list_); cursor.next();) {
            if (cursor.isChecked())
                ids.push_back(cursor.text(kIdColumn).toInt());
        }
        return ids;
    }

    // Keyed by item, so a new item in the layout needs an entry here to have a help text.
    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{CheckAll}, "全キャラをチェックします。"},
            {{UncheckAll}, "全キャラのチェックをクリアします。"},
            {{KeepsExisting},
             "チェックすると、screenplay形式の台本を作成する際、すでに出力された台本があるファイルは出力を行いません。"
             "使用には注意が必要です。"},
            {{Thumbnails}, "HTML形式の台本に、イベント画像のサムネールを挿入します。横幅は128や144が妥当です。"},
            {{Entrances},
             "チェックすると、キャラの登場や退場、表情替えを台本に書き出します。"
             "台本が詳細になる反面、頻繁に表情替えが入っていると見にくくなることもあります。"},
            {{StripsQuotes}, "文頭と文末にある「」を出力しません。「」は台本ツールが自動的に添付します。"},
            {{KeepsMarkup},
             "文章中の拡張情報を《コマンド：パラメータ》の形式でそのまま出力します。なお、ルビは常に出力されます。"},
            {{Directions}, "シナリオ中にあるＣＧ表示コマンドを、コメントとして出力します。"},
            {{Width},
             "サムネールの横幅をピクセル単位で設定します。小さい場合は96。大きい場合は144程度が利用されます。"
             "【0xFF0000】最小値は48【-1】です。"},
            {{Characters}, "台本を出力するキャラをチェックします。"},
            {{OneCopy}, "キャラ別の強調がない、汎用の台本を１部だけ出力します。"},
            {{PerCharacter}, "各キャラ用の台本を出力します。対象キャラの台詞が強調されます。"},
            {{TextForm},
             "screenplay形式のテキスト台本を出力します。"
             "【0xFF0000】foliantを使用して印刷する場合はこの形式を選択【-1】してください。"},
            {{HtmlForm},
             "HTML形式で台本を出力します。【0xFF0000】webブラウザで見る場合はこの形式を選択【-1】してください。"},
        };
    }

    UxListViewControl list_;
};

// True only if the folder exists at the end. An existing folder raises no question, and a refusal
// skips the creation because && stops there.
bool ensureScreenplayFolder(HWND owner, const FCString& folder) {
    if (isFolder(folder))
        return true;
    return askYesNo(owner, "台本フォルダ" + folder + "がありません。作成してもよろしいですか？",
                    "台本フォルダ作成の確認") &&
           ensureFolder(folder);
}

}  // namespace

void outputScreenplays(ChartHost& host) {
    const HWND owner = host.mainWindow();
    const Project& project = host.project();
    ScreenplayDialog dialog(host);
    // Cancelling and choosing no character both end here without a message, before any folder is
    // created or editor closed.
    if (dialog.doModal(owner) != IDOK || dialog.options.characters.empty())
        return;
    if (!ensureScreenplayFolder(owner, project.paths().getProjectPath(ProjectFolder::Screenplay))) {
        infoBox(owner, "台本出力用フォルダの作成がキャンセルされました。\n台本は出力されていません",
                "derare information");
        return;
    }
    // The editors are asked before the nodes are collected, and a refusal stops the output. A
    // project without matching nodes ends silently.
    if (!host.editViews().confirmCloseEditViews(owner, "台本の出力") ||
        collectNodes(project, NodeFilter::Files).empty())
        return;
    DialogProgress progress(owner);
    // The folder is opened only after a run that came to its end, and only if the author asked for
    // it; any other result leaves it closed.
    if (writeScreenplays(project, dialog.options, progress) == JobResult::Done && dialog.opensFolder)
        project.paths().openProjectFolder(ProjectFolder::Screenplay);
}
