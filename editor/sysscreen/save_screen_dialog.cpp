/*
 * Edits the definition of a save or a load screen; the line's kind chooses the window title and
 * some help texts, while the controls and checks are the same for both. `show` fills the controls
 * from the command, and `collect` reads them into a whole new value once the counts pass. A
 * picture and its place go through `PlacedFileItems`; parts that repeat add a step and go through
 * `showRow` and `readRow`. The font has no field and travels in `font_`.
 */
#include "editor/model/commands/sysscreen/save_screen.h"
#include "editor/model/project/project.h"
#include "editor/sysscreen/screen_definition_dialogs.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/font_chooser.h"
#include "editor/widgets/position_link.h"

namespace {

/// The save screen and the load screen differ only in their texts.
class SaveScreenDialog : public CommandDialog<SaveScreen> {
public:
    // `isLoad` is static and takes the parameter itself, because the base class, and with it
    // `param()`, is not there yet when the title is chosen.
    explicit SaveScreenDialog(CommandEditParam& param)
        : CommandDialog(param, isLoad(param) ? "ロード画面の設定" : "セーブ画面の設定") {}

private:
    enum Item { Pages = 1270, Entries = 1271, MemoLength = 1279, Font = 3 };
    // The file edit, its browse button, then the edits of x and y: 1272, 1624, 1236 and 1253. The
    // width and height of `at` stay 0, as there is no control for them.
    static constexpr PlacedFileItems kBackground{1272, 1624, {1236, 1253}};
    static constexpr PlacedFileItems kPageMenu{1273, 1636, {1237, 1254}};
    static constexpr PlacedFileItems kMemoLayer{1274, 1646, {1238, 1255}};
    static constexpr PlacedFileItems kCurrentMark{1275, 1647, {1239, 1256}};
    static constexpr RectItems kSaveDataArea{1240, 1257, 1229, 1190};
    static constexpr PlacedFileItems kEntries{1276, 1648, {1241, 1258}};
    // A step is a `RectItems` of which only x and y are given. It has to go to the point
    // functions, since its width and height name no control.
    static constexpr RectItems kEntryStep{1230, 1191};
    static constexpr PlacedFileItems kPageButtons{1277, 1649, {1242, 1259}};
    static constexpr RectItems kPageButtonStep{1232, 1193};
    static constexpr PlacedFileItems kMemoButtons{1278, 1650, {1243, 1260}};
    static constexpr RectItems kMemoButtonStep{1233, 1194};
    static constexpr RectItems kMemoEdit{1244, 1261, 1234, 1195};
    static constexpr RectItems kMemoEditStep{1235, 1196};
    static constexpr PlacedFileItems kCloseButton{1280, 1651, {1245, 1262}};
    /// What the position tool gets for a side that is 0.
    static constexpr int kUnsizedSide = 48;

    static bool isLoad(const CommandEditParam& param) { return param.kind == CMD_DEFLOAD; }

    Layout layout() override {
        acceptFileNames(*this,
                        {kBackground.file, kPageMenu.file, kMemoLayer.file, kCurrentMark.file, kEntries.file,
                         kPageButtons.file, kMemoButtons.file, kCloseButton.file},
                        "");
        // The font button works on `font_` straight away, but the command gets the font only from
        // `collect`.
        return row(column(row(group("頁数", number(Pages)), group("項目数", number(Entries)), spacer(),
                              button(Font, "font設定").on([this] { chooseFont(hwnd, font_); })),
                          placedFileField(*this, "背景レイヤー画像指定", kBackground),
                          placedFileField(*this, "ページメニューレイヤー画像指定", kPageMenu),
                          placedFileField(*this, "メモボタンレイヤー画像指定", kMemoLayer),
                          placedFileField(*this, "カレントマーク画像指定", kCurrentMark),
                          group("選択肢表示領域（x, y, w, h)",
                                row(number(kSaveDataArea.x), number(kSaveDataArea.y), number(kSaveDataArea.width),
                                    number(kSaveDataArea.height),
                                    positionButtons(*this, kSaveDataArea, [this] { sendSaveDataArea(); }))),
                          group("メモ", row("文字数", number(MemoLength)),
                                row("メモ編集領域(x, y, w, h)", number(kMemoEdit.x), number(kMemoEdit.y),
                                    number(kMemoEdit.width), number(kMemoEdit.height)),
                                pointFields("増分(x,y)", kMemoEditStep))),
                   column(selectItemRow("選択アイテムファイル指定", kEntries, kEntryStep),
                          selectItemRow("ページ用選択アイテムファイル指定", kPageButtons, kPageButtonStep),
                          selectItemRow("メモボタン用選択アイテムファイル指定", kMemoButtons, kMemoButtonStep),
                          placedFileField(*this, "終了ボタン用選択アイテムファイル指定", kCloseButton, kScreenPicture,
                                          "表示位置(x,y)")));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    // For items that repeat: the place is that of the first one, and the step is added for each
    // further one. From (10, 20) with a step of (0, 60) the second is at (10, 80) and the third at
    // (10, 140).
    Layout selectItemRow(TextView caption, const PlacedFileItems& items, const RectItems& step) {
        return group(caption, fileField(*this, items.file, items.browse, kScreenPicture),
                     row(pointFields("位置(x,y)", items.at), pointFields("増分(x,y)", step)));
    }

    std::vector<ItemHelp> itemHelp() const override {
        constexpr char kRelative[] = "【0xFF0000】背景レイヤー相対座標【-1】で指定します。";
        // Only the texts that name the screen differ; the others serve both kinds.
        const bool load = isLoad(param());
        return {
            {{Font}, "表示に使う文字の設定を行います。"},
            {{Pages},
             load
                 ? "ロード画面のページ数を指定します。変更すると/user以下のファイルを全て削除する必要があります。"
                 : "セーブ画面のページ数を指定します。項目数ｘページ数が最大セーブ個数になります。変更すると/user以下の"
                   "ファイルを全て削除する必要があります。"},
            {{Entries},
             "１ページに表示されるセーブデータの個数を指定します。変更すると/user "
             "以下のファイルを全て削除する必要があり"
             "ます。"},
            {{kBackground.file}, load ? "ロード画面の背景画像を指定します。" : "セーブ画面の背景画像を指定します。"},
            {{kPageMenu.file},
             load ? "ロード画面のページ選択メニュー画像を指定します。"
                  : "セーブ画面のページ選択メニュー画像を指定します。"},
            {{kMemoLayer.file}, "メモボタンを置くレイヤーの画像を指定します。"},
            {{kCurrentMark.file}, "選ばれているセーブデータを示すカレントマークの画像を指定します。"},
            {kBackground.at.ids(), "背景の表示位置を、ゲーム画面相対座標で指定します。"},
            {{kPageMenu.at.x, kPageMenu.at.y, kMemoLayer.at.x, kMemoLayer.at.y, kCurrentMark.at.x, kCurrentMark.at.y,
              kSaveDataArea.x, kSaveDataArea.y, kEntries.at.x, kEntries.at.y, kPageButtons.at.x, kPageButtons.at.y},
             FCString("位置は、") + kRelative},
            {{kSaveDataArea.width, kSaveDataArea.height}, "セーブデータレイヤーの表示範囲を指定します。"},
            {{kEntryStep.y, kPageButtonStep.y, kEntryStep.x, kPageButtonStep.x},
             "次の選択アイテムを置くときに加える増分を指定します。"},
            {{kEntries.file, kPageButtons.file, kMemoButtons.file, kCloseButton.file},
             "選択アイテムファイルを指定します。"},
            {kMemoButtons.at.ids(), "最初のセーブデータのメモボタンの位置を、メモボタンレイヤー相対で指定します。"},
            {kMemoButtonStep.ids(), "メモボタンの増分を指定します。"},
            {{MemoLength},
             "メモに記述できる文字数を全角換算で指定します。むやみに大きな数字を指定しても表示し切れません。"},
            {{kMemoEdit.x, kMemoEdit.y},
             "最初のセーブデータのメモ編集ウィンドウの位置を、セーブデータレイヤー相対で指定します。"},
            {{kMemoEdit.width, kMemoEdit.height}, "メモ編集領域の大きさを指定します。"},
            {kCloseButton.at.ids(), "終了ボタンの位置を、ページメニュー相対で指定します。"},
        };
    }

    /// On the background, with the save-data area.
    void sendSaveDataArea() {
        // A copy: the sizes put in below reach the position tool but not the fields. An area of
        // 320 × 0 is sent as 320 × 48 and still reads 0 in the dialog.
        StoredArea area = kSaveDataArea.read(*this);
        for (int* side : {&area.width, &area.height}) {
            if (*side == 0)
                *side = kUnsizedSide;
        }
        // An empty field gives an empty path, without asking the project to resolve it.
        const FCString background =
            hasText(kBackground.file) ? project().paths().toGamePath(text(kBackground.file)) : FCString();
        startRuzedEditing(*this, 0, {area.x, area.y, area.width, area.height, background});
    }

    // A new command takes the kind of its line, and `collect` carries it over as `command.type`,
    // so that a load screen is not stored as a save screen.
    SaveScreen initial() override { return {param().kind}; }

    void show(const SaveScreen& command) override {
        font_ = command.font;
        setInt(Pages, command.pages);
        setInt(Entries, command.entriesPerPage);
        // A new line gets just the counts and the font; the remaining fields are left alone
        // instead of being filled with the command's initial values.
        if (isNewLine())
            return;
        kBackground.show(*this, command.background);
        kPageMenu.show(*this, command.pageMenu);
        kMemoLayer.show(*this, command.memoButtonLayer);
        kCurrentMark.show(*this, command.currentMark);
        kSaveDataArea.write(*this, command.saveDataArea);
        setInt(MemoLength, command.memoLength);
        kMemoEdit.write(*this, command.memoEdit);
        showPoint(*this, kMemoEditStep, command.memoEditStep);
        showRow(kEntries, kEntryStep, command.entries);
        showRow(kPageButtons, kPageButtonStep, command.pageButtons);
        showRow(kMemoButtons, kMemoButtonStep, command.memoButtons);
        kCloseButton.show(*this, command.closeButton);
    }

    // A `Row` is spread over two sets of controls: the file and the first place belong to `items`,
    // the increment to `step`. `readRow` puts them together again and has to be called with the
    // same pair.
    void showRow(const PlacedFileItems& items, const RectItems& step, const SaveScreen::Row& row) {
        items.show(*this, {row.file, row.first});
        showPoint(*this, step, row.step);
    }
    SaveScreen::Row readRow(const PlacedFileItems& items, const RectItems& step) const {
        const PlacedFile first = items.read(*this);
        return {first.file, first.at, readPoint(*this, step)};
    }

    Refusal collect(SaveScreen& command) override {
        // The screen shows its entries page by page, and a save slot is an entry of a page.
        for (const int count : {Pages, Entries}) {
            // The first count below 1 ends the collecting with its refusal, before `command` is
            // touched. With 10 pages of 8 entries there are 80 slots; a 0 in either would leave
            // none.
            if (const Refusal below = atLeast(count, 1))
                return below;
        }
        // The values go in by position, so their order has to follow that of the fields in
        // `SaveScreen`; two neighbouring pictures swapped would still compile. The type is kept,
        // all else comes from the dialog.
        command = {command.type,
                   textInt(Pages),
                   textInt(Entries),
                   kBackground.read(*this),
                   kPageMenu.read(*this),
                   kMemoLayer.read(*this),
                   kCurrentMark.read(*this),
                   kSaveDataArea.read(*this),
                   textInt(MemoLength),
                   kMemoEdit.read(*this),
                   readPoint(*this, kMemoEditStep),
                   readRow(kEntries, kEntryStep),
                   readRow(kPageButtons, kPageButtonStep),
                   readRow(kMemoButtons, kMemoButtonStep),
                   kCloseButton.read(*this),
                   font_};
        return {};
    }

    // Set by `show`, changed by the font button and read by `collect`; no control holds it.
    FontSpec font_;
};

}  // namespace

int runSaveScreenDialog(CommandEditParam& param) {
    return runDialog<SaveScreenDialog>(param);
}
