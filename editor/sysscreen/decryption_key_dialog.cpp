/*
 * Edits the command that registers decryption keys, either from a list file or for one picture or
 * piece of music. The selected kind controls which groups are enabled, which values show() fills
 * in and which of them collect() reads. Two parallel tables link the radio buttons to the kinds.
 * Values that do not belong to the kind are stored as zero or empty.
 */
#include "editor/model/commands/sysscreen/decryption_key.h"
#include "editor/model/project/project.h"
#include "editor/sysscreen/screen_definition_dialogs.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/files/path_name.h"

namespace {

class DecryptionKeyDialog : public CommandDialog<DecryptionKey> {
public:
    explicit DecryptionKeyDialog(CommandEditParam& param) : CommandDialog(param, "暗号キーの登録") {}

private:
    using Kind = DecryptionKey::Kind;
    enum Item { PictureList = 1585, MusicList = 1596, Picture = 1607, Music = 1611 };
    // `MusicSize` is entered in 32-bit words, not bytes: the usual 128 stands for the first 512
    // bytes of the file.
    enum Field { KeyList = 1270, Browse = 1625, Id = 1271, Key = 1272, MusicSize = 1273, MusicMode = 1274 };
    static constexpr int kKinds[] = {PictureList, MusicList, Picture, Music};
    // Same order as `kKinds`: show() and collect() carry an index from one table to the other.
    static constexpr Kind kKindValues[] = {Kind::PictureList, Kind::MusicList, Kind::Picture, Kind::Music};
    static constexpr FileChoice kKeyList{"復号化キー一覧テキストの選択",
                                         "復号化キー一覧テキスト,*.txt,全てのファイル,*.*", "", PathBase::Project};

    Layout layout() override {
        acceptFileNames(*this, {KeyList}, "txt", PathBase::Project);
        // Builds a condition that is tested later, after layout() has returned. The ids are copied
        // into a vector because the array behind an initializer_list does not live that long.
        const auto onlyFor = [this](std::initializer_list<int> kinds) {
            return [this, kinds = std::vector<int>(kinds)] {
                return std::ranges::any_of(kinds, [this](int kind) { return isChecked(kind); });
            };
        };
        return column(
                   group("登録する種類", row(radio(PictureList, "CG用一括"), radio(MusicList, "音楽用一括"),
                                             radio(Picture, "CG用個別"), radio(Music, "音楽用個別"))),
                   group("登録用テキストファイル", pickerField(edit(KeyList).chars(48).grow(), Browse,
                                                               [this] { browseFileToItem(*this, KeyList, kKeyList); }))
                       .enabledIf(onlyFor({PictureList, MusicList})),
                   row(group("CgID or MusicID", number(Id)).enabledIf(onlyFor({Picture, Music})),
                       group("KEY", edit(Key).chars(12)).enabledIf(onlyFor({Picture, Music})),
                       group("音楽暗号サイズ(128)", number(MusicSize)).enabledIf(onlyFor({MusicList, Music})),
                       group("音楽暗号モード(0)", number(MusicMode)).enabledIf(onlyFor({MusicList, Music}))))
            .help(
                paneHelp("CG用一括：CGID 256～9999 のzup画像のキーを、zupツールのリリース処理が書き出すキー一覧"
                         "（ZUPKEY.TXT）から登録します。\n"
                         "音楽用一括：音楽ID 0～99 "
                         "のOgg音楽のキーを、音楽の暗号化が書き出すキー一覧（MUSICKEY.TXT）から登録します。\n"
                         "CG用個別：一つのCGIDにキーを登録します（0～9999。0～255には意味がありません）。\n"
                         "音楽用個別：一つの音楽ID（0～99）にキーを登録します。\n"
                         "KEYは10進数、または0xに続く16進数で指定します。\n"
                         "音楽暗号サイズは、Oggファイルの先頭から暗号化される32ビット語の数です（バイト数はその4倍）。"
                         "プロジェクトを通して同じ値で、特に理由がなければ128です。\n"
                         "音楽暗号モードは、0だけが有効です。"));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    void show(const DecryptionKey& command) override {
        // Looks the kind up by value, so the numeric values of the enum need not match the order
        // of the buttons.
        checkIndex(static_cast<int>(std::ranges::find(kKindValues, command.kind) - std::begin(kKindValues)), kKinds);
        setText(KeyList, command.keyList);
        // Id and key exist for the single kinds only. For a list they are left blank instead of
        // showing a 0.
        if (!command.isList()) {
            setInt(Id, command.id);
            setText(Key, DecryptionKey::keyText(command.key));
        }
        if (command.isMusic()) {
            setInt(MusicSize, command.musicSize);
            setInt(MusicMode, command.musicMode);
        }
    }

    Refusal collect(DecryptionKey& command) override {
        // The first kind is left out of this search and serves as the fallback, hence the + 1:
        // with Picture checked the index is 1, and entry 2 of the value table is Kind::Picture.
        const int kind = checkedIndex({MusicList, Picture, Music});
        command.kind = kind < 0 ? Kind::PictureList : kKindValues[kind + 1];
        // Cleared first so that a command changed from a list to a single kind does not keep its
        // old path.
        command.keyList.clear();
        if (command.isList()) {
            if (!hasText(KeyList))
                return {"登録用テキストファイルを設定して下さい。", KeyList};
            // The path is converted before the existence test, so the test applies to the form
            // that is stored.
            command.keyList = project().paths().toProjectPath(text(KeyList));
            if (!isFile(command.keyList))
                return {"指定された登録用テキストファイルは存在しません。存在するファイルを指定してください。",
                        KeyList};
        }
        // Has to come before parseKey() below, which is meant for text that has passed this test.
        // A list skips it because its key field is disabled.
        if (!command.isList() && !DecryptionKey::isKeyText(text(Key)))
            return Refusal::field(Key);
        // From here on each value is either read or reset. Picture with id 300 stores 300 and its
        // key, with music size and mode 0; a music list stores size and mode, with id and key 0.
        command.id = command.isList() ? 0 : textInt(Id);
        command.key = command.isList() ? 0 : DecryptionKey::parseKey(text(Key));
        command.musicSize = command.isMusic() ? textInt(MusicSize) : 0;
        command.musicMode = command.isMusic() ? textInt(MusicMode) : 0;
        return {};
    }
};

}  // namespace

int runDecryptionKeyDialog(CommandEditParam& param) {
    return runDialog<DecryptionKeyDialog>(param);
}
