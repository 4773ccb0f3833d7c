/*
 * Turns selected lines into macros or Fastcard files and puts stored ones back into the scene.
 * Registering asks for a name, confirms an overwrite and then writes. Every Fastcard insertion
 * ends in expandFastcard: a name is resolved to a path, the path is loaded as text, and the text
 * is parsed, given its parameter values and inserted. The dialogs write their results into objects
 * their callers own, so these results count only after IDOK.
 */
#include "editor/lineedit/stored_lines.h"

#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/line_clipboard.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/fastcard.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/list_picker.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/node_picker.h"
#include "editor/widgets/register_picker.h"
#include "lib/core/files/path_name.h"

namespace {

using Mode = LineSelectParam::Mode;

bool confirmReplacing(HWND owner, const FCString& subject) {
    return askYesNo(owner, subject + "は、\n既に登録されています。\n上書きしてもよろしいですか？", "上書きの確認");
}

// After IDOK the name is not empty, and it is either new or the author has agreed to replace the
// macro that has it.
class MacroNameDialog : public EditorDialog {
public:
    explicit MacroNameDialog(EditorHost& host) : EditorDialog(host, "マクロ名登録") {}

    FCString name;

private:
    enum Item { Name = 1270 };
    static constexpr char kPrompt[] = "マクロの登録名を入力してください。";

    Layout layout() override { return edit(Name).chars(52).grow(); }
    void onInit() override { hint(kPrompt); }

    Refusal accept() override {
        name = text(Name);
        if (name.empty())
            return {kPrompt, Name};
        // macroText finding something means the name is taken. Answering no to the overwrite
        // question becomes a refusal at the name field, so the author can type another name.
        if (project().definitions().macros.macroText(name) &&
            !confirmReplacing(hwnd, FCString("マクロ名「") + name + "」"))
            return {
                "同名のマクロが登録されています。\nＯＫを押すと上書きされます。\n上書きしたくない場合は名称を変更してく"
                "ださい。",
                Name};
        return {};
    }
};

// The three choices that decide where a Fastcard file lies. The dialog fills them in and
// registerFastcard turns them into the path to save to.
struct FastcardPlace {
    FCString name;
    FCString group;  // empty: the standard group
    bool shared;

    // createFolder is false while merely looking whether the file exists, so that a cancelled
    // registration does not ask for a new folder. Saving passes true.
    FCString path(const ProjectPaths& paths, bool createFolder) const {
        return paths.getFastcardFilePath(name, group, shared, createFolder);
    }
};

// Writes straight into the caller's place, even when the input is then refused, so the caller must
// drop the place unless the dialog ends with IDOK.
class FastcardRegisterDialog : public EditorDialog {
public:
    FastcardRegisterDialog(SceneView& view, FastcardPlace& place)
        : EditorDialog(view.host(), "Fastcard登録"), view_(view), place_(place) {}

private:
    enum Item { Name = 1270, Shared = 1078, StandardGroup = 1585, UserGroup = 1596, Group = 1271, PickGroup = 1624 };

    Layout layout() override {
        return column(form("名称", edit(Name).chars(40).grow()), checkBox(Shared, "グローバル領域へ登録"),
                      row(radio(StandardGroup, "標準グループ"), radio(UserGroup, "ユーザーグループ"),
                          pickerField(
                              edit(Group).grow(), PickGroup, [this] { pickGroup(); }, "参照")
                              .enabledBy(UserGroup)));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{Name},
                 paneHelp("名称はそのままファイル名になるため、ファイル名に使えない文字は使えません。\n"
                          "パレットに一覧されるので、長すぎる名称は避けてください。\n"
                          "領域やグループが違えば同じ名称も使えますが、避けた方が無難です。")},
                {{Shared, StandardGroup, UserGroup, Group, PickGroup},
                 paneHelp("グローバル領域は、同じエディタを使う全てのプロジェクトで共有されます。\n"
                          "ローカル領域は、このプロジェクト専用です。\n"
                          "右クリックメニューから使えるのは標準グループだけです。\n"
                          "ユーザーグループはコマンドパレットから使います。")}};
    }

    void onInit() override {
        // The name already in place_ is not shown; the author starts with an empty field. Just the
        // shared box is preset from the area that was asked for.
        check(StandardGroup);
        check(Shared, place_.shared);
    }

    void pickGroup() {
        // The checkbox is read at the moment of the click, so the list offers the groups of the
        // area chosen just then.
        const std::optional<PickerRow> chosen =
            runListPicker(view_, hwnd,
                          isChecked(Shared) ? LineSelectParam{Mode::SharedGroups, "GlobalFastcardGroupの選択"}
                                            : LineSelectParam{Mode::ProjectGroups, "LocalFastcardGroupの選択"});
        // The standard group is a row of the list but not a group name: it switches the radio
        // button, and the group field keeps its text.
        if (chosen && chosen->text == PickerRow::kStandardGroup)
            checkRadio(StandardGroup, {StandardGroup, UserGroup});
        else if (chosen)
            setText(Group, chosen->text);
    }

    Refusal accept() override {
        constexpr char kUnusable[] = "ファイル名に使えない文字が含まれています。";
        // Text left in the group field counts only while the user group is chosen. Otherwise the
        // group is stored empty, which means the standard one.
        place_ = {text(Name), isChecked(UserGroup) ? text(Group) : FCString(), isChecked(Shared)};
        if (place_.name.empty())
            return {"名称を入力して下さい。", Name};
        if (!isUsableFileName(place_.name))
            return {kUnusable, Name};
        if (!place_.group.empty() && !isUsableFileName(place_.group))
            return {kUnusable, Group};
        // For the question alone: group "fx" and name "rain" are shown as "fx::rain", while the
        // path is built from the separate parts.
        const FCString shownName = place_.group.empty() ? place_.name : place_.group + "::" + place_.name;
        if (isFile(place_.path(project().paths(), false)) && !confirmReplacing(hwnd, shownName))
            return "登録を中止しました。";
        return {};
    }

    SceneView& view_;
    FastcardPlace& place_;
};

// Has a row for each of the kMaxParams possible parameters and disables those the card does not
// use. Edits the caller's parameters in place.
class FastcardParamsDialog : public EditorDialog {
public:
    FastcardParamsDialog(SceneView& view, std::vector<FastcardParam>& params)
        : EditorDialog(view.host(), "Fast-Card の変数設定"), view_(view), params_(params) {}

private:
    using Kind = FastcardParam::Kind;

    static constexpr int kFirstValue = 1270;
    static constexpr int kButtons[Fastcard::kMaxParams] = {1625, 1636, 1646, 1647, 1648, 1649, 1650, 1651, 1652, 1626};
    // Value and explanation items alternate from kFirstValue on: index 2 has its value in 1274 and
    // its explanation in 1275. The buttons have no such pattern and come from the table.
    static int valueItem(int index) { return kFirstValue + 2 * index; }
    static int explanationItem(int index) { return valueItem(index) + 1; }

    int hintLines() const override { return 0; }

    Layout layout() override {
        return repeatedRows(Fastcard::kMaxParams, [this](int i) {
            return row(edit(valueItem(i)).chars(24), button(kButtons[i], "参照...").on([this, i] { pick(i); }),
                       edit(explanationItem(i)).chars(40).grow().readOnly());
        });
    }

    void onInit() override {
        for (int i = 0; i < Fastcard::kMaxParams; ++i) {
            const bool used = i < std::ssize(params_);
            enableItems({valueItem(i), explanationItem(i)}, used);
            // A plain parameter has nothing to pick from, so its value is typed. The used test
            // must come first, as params_ has no element for an unused row.
            enableItem(kButtons[i], used && params_[i].kind != Kind::Plain);
            if (used) {
                setText(valueItem(i), params_[i].value);
                setText(explanationItem(i), params_[i].explanation);
            }
        }
    }

    void pickFile(int item, const char* title, const char* filter) {
        // Pictures, animations and movies share this picker and differ just in the title and the
        // file filter.
        pickImageWithTool(*this, item, {title, filter, "g\\ev\\"});
    }

    // Puts what the author picks into the value field, in the form the parameter's kind needs: a
    // block by its number, a scene by its node name. The field stays editable, and params_ changes
    // only in accept.
    void pick(int index) {
        const int item = valueItem(index);
        switch (params_[index].kind) {
            case Kind::Layer: pickLayerToItem(*this, item, &view_); break;
            case Kind::Register: pickRegisterToItem(*this, item, explanationItem(index)); break;
            case Kind::Block:
                if (const auto block =
                        runListPicker(view_, hwnd, {Mode::Lines, "ラベル付きブロックの選択", CMD_BLOCK, true}))
                    setInt(item, block->number);
                break;
            case Kind::Picture:
                pickFile(item, "画像ファイルの選択", "quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*");
                break;
            case Kind::Animation:
                pickFile(item, "DLTファイルの選択", "quilletAnimationFile,*.dlt,全てのファイル,*.*");
                break;
            case Kind::Movie: pickFile(item, "mpgファイルの選択", "quilletMovieFile,*.mpg,全てのファイル,*.*"); break;
            case Kind::CharacterId: pickCharacterToItems(*this, item); break;
            // The name goes into the third argument's item; kNoItem stands where the case above
            // passes the item for the id.
            case Kind::CharacterName: pickCharacterToItems(*this, kNoItem, item); break;
            case Kind::Scene:
                if (const UxChartNode* node = pickNode(hwnd, project()))
                    setText(item, node->name);
                break;
            default: break;
        }
    }

    Refusal accept() override {
        for (int i = 0; i < std::ssize(params_); ++i) {
            // Each value is stored before it is checked, since valueRefusal judges the parameter
            // itself. The first refusal ends the loop and points at its own field; later
            // parameters keep their old values until the next OK.
            params_[i].value = text(valueItem(i));
            if (const std::optional<FCString> refusal = params_[i].valueRefusal())
                return {*refusal, valueItem(i)};
        }
        return {};
    }

    SceneView& view_;
    std::vector<FastcardParam>& params_;
};

}  // namespace

void registerMacro(QuilletEditView& view) {
    // Asks for the name and hands it to the overload that takes one. By then an overwrite has been
    // confirmed.
    if (MacroNameDialog dialog(view.host()); dialog.doModal(view.handle) == IDOK)
        registerMacro(view, dialog.name);
}

void insertMacro(QuilletEditView& view, int row) {
    if (const std::optional<PickerRow> macro = runListPicker(view, view.handle, {Mode::Macros, "マクロの選択"}))
        insertMacro(view, row, macro->text);
}

// Without selected rows nothing is asked or written. The temporary area skips the dialog, and with
// it the overwrite question, so its one file is replaced each time.
void registerFastcard(QuilletEditView& view, FastcardArea area) {
    const std::vector<int> rows = view.selectedRows();
    // The temporary card counts as shared too, because just the Local area clears the flag.
    FastcardPlace place{Fastcard::kTemporaryName, {}, area != FastcardArea::Local};
    if (rows.empty() ||
        (area != FastcardArea::Temporary && FastcardRegisterDialog(view, place).doModal(view.handle) != IDOK))
        return;
    fastcardText(textOfRows(view.document(), rows)).saveFile(place.path(view.project().paths(), true));
    // The palette lists templates, so it has to be refreshed once the file is written.
    view.owner().palette().refreshTemplates();
}

void expandFastcard(QuilletEditView& view, int row, TextView text, TextView caption) {
    // Two failures are told apart: text that does not parse as a card is ignored silently, while a
    // card with an empty body brings up a message.
    std::optional<Fastcard> card = Fastcard::parse(text);
    if (!card)
        return;
    if (card->body.empty())
        return infoBox(view.handle, "ドロップされたデータは、fast-card ではないか、壊れています。", "derare - error");
    if (!card->params.empty() && FastcardParamsDialog(view, card->params).doModal(view.handle) != IDOK)
        return;
    // The edit begins after the dialog, so cancelling the parameters leaves the document without
    // an edit.
    SceneEdit edit(view.document(), caption);
    insertLinesFromText(edit, row, card->expand());
}

void runFastcardFile(QuilletEditView& view, int row, const FCString& path) {
    if (!isFile(path)) {
        return infoBox(
            view.handle,
            FCString("指定されたFastcard\n") + path + "\nは既に削除されているようです。何もせず処理を継続します。",
            "Fastcardが見つかりません");
    }
    FCString text;
    text.loadFile(path);
    // The file name goes into the edit's caption, which tells this insertion from one that uses
    // the default caption.
    expandFastcard(view, row, text, FCString("FT:") + FCPathName(path).getFileName());
}

void runFastcardByName(QuilletEditView& view, int row, FCString name) {
    if (name.empty()) {
        const std::optional<PickerRow> chosen = runListPicker(view, view.handle, {Mode::Fastcards, "Fast-Cardの選択"});
        if (!chosen)
            return;
        name = chosen->text;
    }
    // A picked name and a passed one take the same way from here. If no file is found for it,
    // nothing happens.
    if (const std::optional<FCString> path = findFastcardFile(view.project().paths(), name))
        runFastcardFile(view, row, *path);
}
