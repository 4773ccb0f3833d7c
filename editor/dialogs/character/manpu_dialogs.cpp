/*
 * Holds two dialogs for the marks drawn over characters: one places a mark on a layer, the other
 * clears marks. Block and mark number together name the picture, so the path field is recomputed
 * from them and isn't stored. Much of the code serves the standard position, a point recorded for
 * a combination of character, body, block and mark. The layer yields the character, the scene or a
 * picker yields the body, and the point is then put into x and y or recorded from them. Results of
 * the scene search are remembered while the dialog lives.
 */
#include <map>

#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/assets/tool_pictures.h"
#include "editor/model/commands/character/manpu.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/manpu_file_name.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/body_picker.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/file_items.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/media/image/image_info.h"

namespace {

enum Item { Layer = 1813, PickLayer = 1625, Sprite = 1815 };

constexpr int kLastCharacterLayer = 1999;
// Layers between the two limits count as related to characters without standing for one: 2500
// needs no AnyLayer box, yet isCharacterLayer gives false for it.
constexpr int kLastRelatedLayer = 2999;

bool isCharacterLayer(int layer) {
    return layer >= kFirstCharacterLayer && layer <= kLastCharacterLayer;
}

class ManpuDialog : public CommandDialog<Manpu> {
public:
    explicit ManpuDialog(CommandEditParam& param) : CommandDialog(param, "漫画符号の表示") {}

private:
    enum Item {
        AnyLayer = 1078,
        Block = 1049,
        Mark = 1814,
        Path = 1270,
        PickMark = 1646,
        X = 1236,
        Y = 1253,
        Take = 1435,
        Send = 1668,
        TakeStandard = 1817,
        RecordStandard = 1818,
        UnitTime = 1816,
    };
    static constexpr RectItems kPoint{X, Y};
    static constexpr FileChoice kMarkChoice{"漫符の選択", "漫符ファイル,*.zup,PNG,*.png,全てのファイル,*.*",
                                            "g\\ch\\mp\\"};

    /// How `applyStandardManpuPosition` goes about it.
    enum StandardUse : unsigned { kReplaces = 0x1, kMayPickBody = 0x2, kQuiet = 0x80 };

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) { return takeDroppedMark(drop.paths.front()); });
        return column(
            form("関連づけるレイヤー",
                 row(pickerField(number(Layer), PickLayer,
                                 [this] {
                                     // Read at the press of the button. The box limits what the
                                     // picker offers, not what may be typed.
                                     pickLayerToItem(*this, Layer, &view(),
                                                     isChecked(AnyLayer) ? kCurrentLayers : kCharacterLayers);
                                 }),
                     checkBox(AnyLayer, "キャラ以外も対象にする")),
                 "SpriteID", number(Sprite)),
            group("漫符", row("blockID", number(Block), "漫符ID", number(Mark)),
                  pickerField(edit(Path).readOnly().chars(40).grow(), PickMark, [this] { pickMark(); })),
            group(
                "表示位置(対象相対)",
                row(rectFields(kPoint), positionButtons(*this, kPoint, [this] { sendMark(); }, {Take, Send}),
                    button(TakeStandard, "< 標準").on([this] { applyStandardManpuPosition(kReplaces | kMayPickBody); }),
                    button(RecordStandard, "> 標準").on([this] { recordStandardManpuPosition(); }))),
            row("アニメ単位時間(ms)", number(UnitTime)));
    }

    std::vector<ItemHelp> itemHelp() const override;

    void onChange(int id) override {
        if (id == Block || id == Mark)
            showPath();
        // Quiet, since this runs at each change of these fields, when the input is often still
        // incomplete. The call doesn't open the body picker and fills x and y just when both are
        // empty.
        if (id == Block || id == Mark || id == Layer)
            applyStandardManpuPosition(kQuiet);
    }

    void show(const Manpu& command) override {
        if (isNewLine()) {
            // x and y stay empty on a new line, which lets the quiet lookup fill in a standard
            // position as soon as layer, block and mark are given.
            setInt(UnitTime, command.unitTime);
            return;
        }
        // The command doesn't store this box, so it is worked out from the layer: 3000 checks it,
        // 2999 doesn't.
        check(AnyLayer, command.layer < kFirstCharacterLayer || command.layer > kLastRelatedLayer);
        setInt(Layer, command.layer);
        setInt(UnitTime, command.unitTime);
        setInt(Sprite, command.sprite);
        setInt(Block, command.block);
        setInt(Mark, command.mark);
        kPoint.write(*this, {command.x, command.y});
        showPath();
    }

    Refusal collect(Manpu& command) override {
        if (!hasText(Layer))
            return {"関連づけるレイヤーを入力してください。", Layer};
        if (!hasText(Block))
            return {"blockIDを入力してください。", Block};
        if (!hasText(Mark))
            return {"漫符IDを入力してください。", Mark};
        if (!hasText(X) || !hasText(Y))
            return {"表示位置を入力してください。", hasText(X) ? Y : X};
        // Filled by position, with the mark before the block. The values are all ints, so two in
        // the wrong order would compile unnoticed.
        command = {textInt(Layer), textInt(Sprite), textInt(Mark),    textInt(Block),
                   textInt(X),     textInt(Y),      textInt(UnitTime)};
        return {};
    }

    FCString markPath() const { return project().paths().getManpuImagePath(textInt(Block), textInt(Mark)); }
    void showPath() { setText(Path, markPath()); }

    void pickMark() {
        setText(Path, markPath());
        if (!pickImageWithTool(*this, Path, kMarkChoice))
            return;
        // The command keeps numbers, not a path, so the picked file's name is parsed back into
        // them. A name that doesn't parse leaves block and mark as they were.
        if (const auto id = parseHexFileName(FCPathName(text(Path)).getFileName()))
            showMark(*id);
    }

    void showMark(const ManpuId& id) {
        setInt(Mark, id.number);
        setInt(Block, id.kind);
        showPath();
    }

    bool takeDroppedMark(const FCString& path) {
        const FCPathName file(path);
        // Narrower than the picker's filter, which lists png as well: a drop is taken just when it
        // is a zup whose name parses. Otherwise false goes back and nothing changes.
        const auto id = file.isExtension("zup") ? parseHexFileName(file.getFileName()) : std::nullopt;
        if (!id)
            return false;
        showMark(*id);
        applyStandardManpuPosition(kQuiet);
        return true;
    }

    struct Target {
        int character;
        int body;
        FCString picture;  ///< the body's base picture
    };

    /// The hint is left to the caller.
    std::optional<int> characterOfLayer() const {
        // Character layers are numbered upward from kFirstCharacterLayer, so the layer 7 above it
        // belongs to character 7.
        const int layer = textInt(Layer);
        return isCharacterLayer(layer) ? std::optional(layer - kFirstCharacterLayer) : std::nullopt;
    }

    /// The body with which the character stands at the line; the scene is searched once a character.
    std::optional<Target> targetOf(int character, bool mayPick) {
        // A search that finds nobody is remembered as well, as an entry without a target, so it
        // isn't repeated at each change of a field.
        auto known = bodies_.find(character);
        if (known == bodies_.end()) {
            const auto image = currentCharacterImage(project(), sceneLines(), character, lineIndex());
            known = bodies_
                        .emplace(character,
                                 image ? std::optional(Target{character, image->body, image->path}) : std::nullopt)
                        .first;
        }
        if (known->second || !mayPick)
            return known->second;
        // A body from the picker isn't put in bodies_, so the next request asks again.
        return chooseCharacterImage(character);
    }

    /// Asks the author for a body.
    std::optional<Target> chooseCharacterImage(int character) {
        const auto body = pickCharacterBody(*this, character, kNoItem, kNoItem);
        if (!body)
            return std::nullopt;
        return Target{character, *body, project().paths().getCharacterImagePaths(character, *body).body};
    }

    std::optional<FCPoint> findStandardManpuPosition(const Target& target) const {
        return project().definitions().manpuPositions.findManpuPosition(keyOf(target));
    }

    // Reads block and mark from the fields at the time of the call, so callers first make sure
    // that both are filled. Looking up and recording must share this key.
    std::uint32_t keyOf(const Target& target) const {
        return composeHexKey(target.character, target.body, textInt(Block), textInt(Mark));
    }

    /// Puts the position that is recorded for the mark on the character's body into x and y.
    void applyStandardManpuPosition(unsigned use) {
        // The button passes kReplaces | kMayPickBody, 0x3: it overwrites, may ask for a body and
        // reports the outcome. The other callers pass kQuiet, 0x80: 0x80 & 0x2 is 0, so no picker
        // opens, and messages are dropped.
        const bool quiet = use & kQuiet;
        const auto say = [this, quiet](TextView message) {
            if (!quiet)
                hint(message);
        };
        // Leaves early if even one coordinate is present, so a position that the author has begun
        // isn't touched and the scene isn't searched for nothing.
        if (quiet && !(use & kReplaces) && (hasText(X) || hasText(Y)))
            return;
        if (!hasTexts({Layer, Block, Mark}))
            return say("漫符ID、blockID、対象レイヤーIDの入力が必要です。");
        const auto character = characterOfLayer();
        if (!character)
            return say("対象レイヤーIDが立ちキャラではありません。");
        const auto target = targetOf(*character, use & kMayPickBody);
        if (!target)
            return say("対象となるボディ指定がこのコマンド以前に見つからないため標準位置を決定できません。");
        const auto standard = findStandardManpuPosition(*target);
        const FCString mark = Manpu{.mark = textInt(Mark), .block = textInt(Block)}.fileName();
        if (!standard)
            return say(concatenate("次の組み合わせの標準位置はまだ登録されていません\nCID:【0xC00000】",
                                   target->character, "【-1】, BID:【0xC00000】", target->body,
                                   "【-1】, 漫符:【0xC00000】", mark, "【-1】"));
        if ((use & kReplaces) || (!hasText(X) && !hasText(Y))) {
            kPoint.write(*this, {standard->x, standard->y});
            return say("標準位置を挿入しました。");
        }
        say(concatenate("すでに表示位置が入力されているため標準位置で置き換えません。\n現在位置：【0xC00000】", text(X),
                        ", ", text(Y), "【-1】\n標準位置：【0xC00000】", standard->x, ", ", standard->y, "【-1】"));
    }

    void recordStandardManpuPosition() {
        if (!hasTexts({Layer, Block, Mark}))
            return hint("漫符ID、blockID、対象レイヤーIDの入力が必要です。");
        const auto character = characterOfLayer();
        if (!character)
            return hint("対象レイヤーIDが立ちキャラではありません。");
        // Tested before the body is sought, as that may open the picker for a point that can't be
        // recorded anyway.
        if (!hasText(X) || !hasText(Y))
            return hint("表示位置を入力してください。");
        const auto target = targetOf(*character, true);
        // Silent, because this comes up when the author was asked for a body and gave none.
        if (!target)
            return;
        ManpuPositions& positions = project().definitions().manpuPositions;
        // Changes the project's table in memory; the file is written in the next step, and just
        // when this one succeeded.
        if (!positions.setManpuPosition(keyOf(*target), {textInt(X), textInt(Y)}))
            return;
        const DefinitionWrite written = positions.saveManpuPositions();
        hint(written ? FCString("標準位置として記録されました。")
                     : keptFileNotice(written, "標準位置は記録されていません"));
    }

    /// Opens the position tool with the mark on the character.
    void sendMark() {
        if (!hasTexts({Block, Mark}))
            return hint("blockIDか漫符IDが入力されていません。");
        if (!hasText(Layer))
            return hint("関連づける対象（レイヤーIDまたはキャラID）が入力されていません。");
        const auto character = characterOfLayer();
        if (!character)
            return hint("キャラ以外のレイヤーを利用する場合、対象が不明なため相対表示できません。");
        const auto target = targetOf(*character, true);
        position_tool::Request request{textInt(X), textInt(Y), kDefaultPositionSize, kDefaultPositionSize};
        if (target)
            request.background = target->picture;
        // Without a body there is no picture to place the mark on, so the tool is asked to grab
        // the screen instead.
        request.flags = target ? position_tool::LockAspect : position_tool::LockAspect | position_tool::GrabScreen;
        const FCString mark = markPath();
        if (UxImageInfo info; info.read(mark.c_str())) {
            request.overlay = mark;
            request.width = info.width;
            request.height = info.height;
            // Overlay, width and height change together, since the size must be that of the
            // picture shown. Without a first pattern the file itself and its own size remain.
            if (const auto first = writeFirstPattern(project().paths(), mark)) {
                request.overlay = first->path;
                request.width = first->width;
                request.height = first->height;
            }
        }
        startRuzedEditing(*this, 0, request);
    }

    std::map<int, std::optional<Target>> bodies_;
};

std::vector<ItemHelp> ManpuDialog::itemHelp() const {
    return {
        {{Block}, "漫符は主に立ちキャラに関連付けられるため、対応立ちキャラのブロックIDを指定します。"},
        {{AnyLayer}, "チェックするとキャラ関連レイヤー以外も選択できるようになります。"},
        {{X, Y}, "漫符を表示する位置を指定します。関連づけるレイヤーの相対座標になります。"},
        {{Path}, "漫符ファイルのパスが格納されます。自動設定。"},
        {{Take}, "RUZEDから位置を取得します。"},
        {{PickLayer, Layer}, "漫符を関連づける仮想レイヤーIDを指定します。"},
        {{PickMark}, "漫符を画像から選択します。設定したい漫符ファイルをダイアログにドロップすることで設定されます。"},
        {{Send},
         "RUZEDを起動して、対象キャラ画像の上に漫符を配置し、位置を取得します。対象がキャラレイヤーの場合のみ利用可能"
         "です。"},
        {{Mark}, "漫符ＩＤ。漫符の形状を識別します。サイズはブロックIDで指定されます。"},
        {{Sprite},
         "関連づけられた仮想レイヤー内の漫符のIDを指定します。複数の漫符が関連づけられる場合、この数値をZ-ORDERと"
         "みなし、大きな値ほど前面に表示されます。"},
        {{UnitTime},
         "漫符がアニメする場合の、シーケンス１コマの時間（単位時間）をms単位で指定します。デフォルトは50msです。"
         "なおシーケンス内で強制的に単位時間が指定された場合、そちらが優先されます。"},
        {{TakeStandard}, "対象となっているキャラとボディと漫符に対する標準位置が記録されていれば、それを設定します。"},
        {{RecordStandard},
         "対象となっているキャラとボディに対して、現在の漫符と設定されている位置を標準位置として記録します。"},
    };
}

// Clearing has three reaches: everything, one layer, or one sprite of a layer. show tells them
// apart by kAll in the layer or in the sprite.
class ClearManpuDialog : public CommandDialog<ClearManpu> {
public:
    explicit ClearManpuDialog(CommandEditParam& param) : CommandDialog(param, "漫画符号の消去") {}

private:
    enum Item { All = 1078, WholeLayer = 1079 };

    Layout layout() override {
        return column(checkBox(All, "表示されている全ての漫符を消去"),
                      column(form("対象レイヤー",
                                  pickerField(number(Layer), PickLayer,
                                              [this] { pickLayerToItem(*this, Layer, &view(), kCurrentLayers); })),
                             checkBox(WholeLayer, "対象レイヤーの全ての漫符を消去"),
                             form("SpriteID", number(Sprite).disabledBy(WholeLayer)))
                          .disabledBy(All));
    }

    void show(const ClearManpu& command) override {
        check(All, command.layer == ClearManpu::kAll);
        if (command.layer == ClearManpu::kAll)
            return;
        setInt(Layer, command.layer);
        check(WholeLayer, command.sprite == ClearManpu::kAll);
        if (command.sprite != ClearManpu::kAll)
            setInt(Sprite, command.sprite);
    }

    Refusal collect(ClearManpu& command) override {
        command = {};
        // Fields disabled by the box aren't validated; the command goes out with its defaults.
        if (isChecked(All))
            return {};
        // The line reads a layer or sprite of -1 as all of them.
        for (const auto& [box, item] : {std::pair{All, Layer}, std::pair{WholeLayer, Sprite}}) {
            // Typed as a number, -1 would do more than the author sees: a layer of -1 with All
            // clear would come back from show with All checked. The value has to come from the box
            // alone.
            if (Refusal all = refuseMarkOfBox(*this, box, item, ClearManpu::kAll))
                return all;
        }
        command.layer = textInt(Layer);
        command.sprite = isChecked(WholeLayer) ? ClearManpu::kAll : textInt(Sprite);
        return {};
    }
};

}  // namespace

int runManpuDialog(CommandEditParam& param) {
    return runDialog<ManpuDialog>(param);
}

int runClearManpuDialog(CommandEditParam& param) {
    return runDialog<ClearManpuDialog>(param);
}
