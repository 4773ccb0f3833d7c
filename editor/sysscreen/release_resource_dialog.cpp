/*
 * Edits a line that adds a resource to the release: a path, its kind and, for a layout file,
 * whether and as what it is parsed. `show` fills the controls from the command and `collect` turns
 * them back, with the index of a radio button standing for an enumerator. The kind and the path's
 * extension together decide whether parsing can be chosen, and the parse box in turn enables the
 * definition kinds.
 */
#include <ranges>

#include "editor/model/commands/sysscreen/release_resource.h"
#include "editor/model/project/project.h"
#include "editor/sysscreen/screen_definition_dialogs.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/files/path_name.h"

namespace {

class ReleaseResourceDialog : public CommandDialog<ReleaseResource> {
public:
    explicit ReleaseResourceDialog(CommandEditParam& param) : CommandDialog(param, "リソースの追加") {}

private:
    using Kind = ReleaseResource::Kind;
    using LytKind = ReleaseResource::LytKind;
    enum Item { Path = 1270, Browse = 1625, Parses = 1078 };
    // In the order of `Kind`, since a button's index is cast to the enumerator: index 4, button
    // 1612, is `Kind::Other`. `kKindNames` and `kChoices` are read with the same index and must
    // keep that order too.
    static constexpr int kKinds[] = {1585, 1596, 1607, 1611, 1612, 1613};
    static constexpr const char* kKindNames[] = {"画像/アニメ", "音楽", "効果音", "音声", "その他", "フォルダ"};
    static constexpr int kLytKinds[] = {1586, 1587, 1588, 1589, 1590, 1591, 1592, 1593};
    static constexpr const char* kLytKindNames[] = {"標準レイアウト", "標準機能定義", "ロード定義",   "セーブ定義",
                                                    "コンフィグ定義", "一覧履歴定義", "CGモード定義", "サムネール定義"};
    /// What "参照..." offers for each kind but the folder.
    static constexpr FileChoice kChoices[] = {
        {"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\ev\\"},
        {"音楽ファイルの選択", "音楽ファイル,*.ogg,全てのファイル,*.*", "s\\m\\"},
        {"効果音ファイルの選択", "効果音ファイル,*.wav,全てのファイル,*.*", "s\\e\\"},
        {"音声ファイルの選択", "音声ファイル,*.v,全てのファイル,*.*", "s\\v\\"},
        {"ファイルの選択", "全てのファイル,*.*"},
    };

    Layout layout() override {
        acceptFileNames(*this, {Path}, "");
        Layout kinds = row();
        for (int i = 0; i < std::ssize(kKinds); ++i)
            kinds.add(radio(kKinds[i], kKindNames[i]));
        Layout lytKinds = grid();
        // Four buttons to a line, so the eight make two lines. The inner loop does not check the
        // end of the array, so the number of buttons has to stay a multiple of four.
        for (int i = 0; i < std::ssize(kLytKinds); i += 4) {
            Layout line = row();
            for (int j = i; j < i + 4; ++j)
                line.add(radio(kLytKinds[j], kLytKindNames[j]).enabledBy(Parses));
            lytKinds.add(std::move(line));
        }
        return column(group("ファイル名", pickerField(edit(Path).chars(48).grow(), Browse, [this] { browse(); })),
                      group("リソースの種類", std::move(kinds)),
                      group("オプション", checkBox(Parses, "内部解析する").enabledIf([this] { return canParse(); })),
                      group("LYTの種類", std::move(lytKinds)));
    }
    Layout closingRow() override { return okCancel("OK", "ｷｬﾝｾﾙ"); }
    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Path},
             "リリース時に追加したいファイルを指定して下さい。【0xFF0000】gameフォルダの下にあるリソース以外は指定しな"
             "い"
             "で下さい【-1】。"},
            {kKinds,
             "リソースの種類を指定します。種類が違っていても動作しますが、リリース処理は拡張子にかかわらず、ここで選ん"
             "だ"
             "種類としてファイルを扱います。フォルダを選ぶと、その下の全てのファイルがサブフォルダも含めて対象になりま"
             "す。"},
            {{Parses},
             "「その他」で拡張子が lyt のファイルにだけ有効です。ファイルを解析し、その中で使われているリソースも追加"
             "します。"},
            {kLytKinds,
             "解析するLYTファイルの種類です。標準レイアウト：選択用の選択アイテムのレイアウト、標準機能定義："
             "settings.user.lyt など機能の一覧、ロード定義：load.layout.lyt、セーブ定義：save.layout.lyt、"
             "コンフィグ定義：settings.layout.lyt、一覧履歴定義：backlog.layout.lyt、CGモード定義：cgmode.type.lyt、"
             "サムネール定義：replay.type.lyt などのサムネール管理ファイル。"},
            {{Browse}, "ファイルを一覧から選択します。"},
        };
    }

    // Both conditions are needed: a lyt file that is listed as another kind is not offered for
    // parsing.
    bool canParse() const {
        return isChecked(kKinds[static_cast<int>(Kind::Other)]) && FCPathName(text(Path)).isExtension("lyt");
    }

    void browse() {
        const Kind kind = static_cast<Kind>(checkedIndex(kKinds));
        // The folder is dealt with first because `kChoices` has no entry for it. With no button
        // chosen the index is negative, and `max` turns it into 0, the picture choice.
        if (kind == Kind::Folder)
            browseFolderToItem(*this, Path, false, true);
        else
            browseGameResFileToItem(*this, Path, kChoices[std::max(0, static_cast<int>(kind))]);
    }

    void show(const ReleaseResource& command) override {
        // A kind that has no button is offered as a picture, and a definition of no known kind as a layout.
        checkIndex(command.isKnownKind() ? static_cast<int>(command.kind) : 0, kKinds);
        check(Parses, command.isKnownKind() && command.parses);
        // The stored value is one above the button's index: 3 chooses index 2, "ロード定義", and
        // `collect` adds the 1 again.
        const int lytKind = static_cast<int>(command.lytKind);
        checkIndex(lytKind > static_cast<int>(LytKind::Layout) && lytKind <= static_cast<int>(LytKind::Thumbnails)
                       ? lytKind - 1
                       : 0,
                   kLytKinds);
        setText(Path, command.path);
    }

    Refusal collect(ReleaseResource& command) override {
        if (!hasText(Path))
            return {"ファイルを指定して下さい", Path};
        const int kind = checkedIndex(kKinds);
        // No chosen button is stored as `Kind::None`, not as the cast of a negative index.
        command.kind = kind < 0 ? Kind::None : static_cast<Kind>(kind);
        // Both are asked, so that a tick on a box that is disabled, say because another kind was
        // chosen, is stored as off.
        command.parses = isItemEnabled(Parses) && isChecked(Parses);
        command.lytKind = static_cast<LytKind>(checkedIndex(kLytKinds) + 1);
        command.path = project().paths().toGameRelativePath(text(Path));
        return {};
    }
};

}  // namespace

int runReleaseResourceDialog(CommandEditParam& param) {
    return runDialog<ReleaseResourceDialog>(param);
}
