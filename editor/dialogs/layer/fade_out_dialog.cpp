/*
 * Edits the command that ends a scene by fading to a mask and clearing up behind it. Most of the
 * dialog is made from two tables of tick boxes, one for each word of bits in the command. The
 * tables drive the layout, the help, showing and collecting, so a box is described in one place.
 * Boxes for whole groups overrule those of their members by disabling them. The layer, the colour
 * and the time of the mask are handled one by one.
 */
#include <algorithm>

#include "editor/dialogs/layer/move_dialogs.h"
#include "editor/model/commands/layer/fade_out.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/text/fields.h"

namespace {

using enum FadeOutScene::CleanUp;
using enum FadeOutScene::Effect;

// The order counts: layout puts everything up to Frame into the column of short sections and the
// rest beside it.
enum class Section { Overall, Sound, Frame, Layers, Views, Effects };

/// The boxes of a word. A box of the overall section stands for a whole group of them.
struct WordBox {
    // One bit, or several for a group. The box is shown ticked only if all of them are set.
    unsigned bits;
    int id;
    const char* caption;
    Section section;
    const char* hint = nullptr;  ///< one line for the hint strip; none: the section's help in the pane
};

/// "メッセージのF/O", which means nothing while the mask covers the message too.
constexpr int kMessageBox = 1081;
// The bits belong to cleanUp. Boxes appear within their section in the order of this table, and
// the group boxes at its end go to the overall section.
constexpr WordBox kCleanUpBoxes[] = {
    {kMusic, 1078, "音楽", Section::Sound},
    {kAmbientSound, 1079, "環境音", Section::Sound},
    {kLoopSound, 1080, "ループ効果音", Section::Sound},
    {kMessage, kMessageBox, "メッセージのF/O", Section::Frame},
    {kFrame, 1082, "フレームの消去", Section::Frame},
    {kCharacters, 1089, "立ちキャラ", Section::Layers},
    {kDrawnCharacters, 1112, "体描画", Section::Layers},
    {kLayers300, 1083, "LID_BACK(300-)", Section::Layers},
    {kLayers330, 1084, "BL0<-*->BL1 (330-)", Section::Layers},
    {kLayers340, 1085, "BL1<-*->BL2 (340-)", Section::Layers},
    {kLayers350, 1088, "BL2<-*->BL3 (350-)", Section::Layers},
    {kLayers360, 1113, "BL3<-*->BL4 (360-)", Section::Layers},
    {kEffectLayers, 1086, "EFFECT系(600-)", Section::Layers},
    {kSystemEffectLayers, 1087, "SYSEFFECT系(650-)", Section::Layers},
    {kGadgetLayers, 1111, "MESガジェット系(800-)", Section::Layers},
    {kViewClip, 1090, "ビュークリップの初期化", Section::Views,
     "ビュークリップを終了して、クリップサイズを初期化します。"},
    {kClippers, 1091, "全クリッパーの破棄", Section::Views,
     "全クリッパーを破棄して、すべてのレイヤーへの関連づけを削除します"},
    {kCharacterFilter, 1107, "立ちキャラカラーフィルタの破棄", Section::Views,
     "立ちキャラ用カラーフィルタを破棄します"},
    {kCamera, 1108, "カメラのPAN停止＆適用解除", Section::Views, "カメラを破棄します"},
    {kMessageLink, 1109, "メッセージリンクの解除", Section::Views, "メッセージリンクを中断します"},
    {FadeOutScene::kAllSounds, 1114, "全音楽", Section::Overall, "全音関連の後始末を行います"},
    {FadeOutScene::kAllEffectLayers, 1115, "全エフェクトLID", Section::Overall,
     "全エフェクトレイヤーの後始末を行います"},
    {FadeOutScene::kAllViews, 1116, "全ビュー関連", Section::Overall, "全ビュー関連処理の後始末を行います"},
};

// This box is made disabled. It still shows the stored bit, but collect removes that bit, so a
// line loses it when it is stored again.
constexpr int kReservedBox = 1106;
// These bits belong to endedEffects, a separate word. They may have the same values as bits in the
// clean-up table, so the two tables must not be searched or combined as one.
constexpr WordBox kEffectBoxes[] = {
    {kMove, 1092, "レイヤーの移動", Section::Effects, "レイヤーの移動を終了します"},
    {kBlink, 1093, "レイヤーの点滅", Section::Effects, "レイヤーの点滅を終了します"},
    {kWeather, 1094, "天気（無限スクロール）", Section::Effects, "天気（上下左右接続スクロール）を終了します"},
    {kClip, 1095, "イベント画面の拡大縮小", Section::Effects, "イベント画面の拡大縮小(CMD_CLIP系)を終了します"},
    {kAnimation, 1096, "DLTアニメ", Section::Effects, "DLTアニメを終了します"},
    {kFlipBook, 1097, "Parax2アニメ", Section::Effects, "Parax2アニメを終了します"},
    {kHandyCam, 1098, "Handycam", Section::Effects, "Handycamを終了します"},
    {kMovie, 1099, "MPG再生", Section::Effects, "MPG再生（非同期/無音）を終了します"},
    {kMirror, 1100, "ミラー", Section::Effects, "ミラー処理を終了します。転送先レイヤーは破棄されません"},
    {kFirefly, 1101, "蛍", Section::Effects, "蛍処理を終了します"},
    {kFireworks, 1102, "花火", Section::Effects, "花火処理を終了します"},
    {kRaster, 1103, "ラスタスクロール", Section::Effects, "ラスタスクロールを終了します"},
    {kFire, 1104, "炎", Section::Effects, "炎処理を終了します"},
    {kEvaporation, 1105, "Evaporation", Section::Effects, "evaporationを終了します"},
    {FadeOutScene::kReserved, kReservedBox, "RESERVED.", Section::Effects, "論理スクロールを終了します"},
    {kTransform, 1110, "レイヤー変形", Section::Effects, "レイヤーの変形をを中断します"},
    {kFade, 1118, "レイヤーのフェード", Section::Effects, "レイヤーのフェードを終了します"},
    {kAllEffects, 1117, "全非同期演出", Section::Overall, "全非同期演出の処理を行います"},
};

struct SectionHelp {
    Section section;
    const char* caption;
    // Null where the boxes carry hints of their own; itemHelp skips such a section.
    const char* help;
};
// Gives the order on the screen as well as the texts. A section that is not listed here would get
// no group, and its boxes would never be made.
constexpr SectionHelp kSections[] = {
    {Section::Overall, "後始末(総合)", nullptr},
    {Section::Sound, "後始末（音楽）",
     "音関連の後始末を行います。\nフェードできるチャンネルは、F/O時間に400msを加えた時間でフェードアウトします。"
     "再生されていない音には何もしません。"},
    {Section::Frame, "後始末（フレーム）",
     "【0xFF0000】メッセージ【-1】は、メッセージ（文章）を、F/O時間でフェードアウトさせます。\n"
     "「メッセージより奥」と組み合わせると、メッセージだけが最後まで残ります。「画面全体」の場合はフレームの消去で"
     "後始末します。"},
    {Section::Layers, "後始末（レイヤー）",
     "BACK/BGM/BGF/BGU/BGT/EFFECT系レイヤーの後始末を行います。\n各レイヤーについては用語集の expl.screen.html を"
     "ご覧下さい。\n「立ちキャラ」は通常チェックします。「体描画」は描画されたキャラの体を後始末します。"},
    {Section::Views, "後始末（ビュー関連）", nullptr},
    {Section::Effects, "後始末（非同期演出）", nullptr},
};

class FadeOutEventDialog : public CommandDialog<FadeOutScene> {
public:
    explicit FadeOutEventDialog(CommandEditParam& param) : CommandDialog(param, "シーンの終了") {}

private:
    // The remaining controls, which are not bits of a word. Layer counts only while Chosen is
    // checked.
    enum Item {
        OverAll = 1585,
        BehindMessage = 1596,
        Chosen = 1607,
        Layer = 1478,
        PickLayer = 1636,
        Colour = 1271,
        PickColour = 1625,
        Time = 1270,
    };
    static constexpr int kNumberChars = 6;

    Layout layout() override {
        // The short sections stand one above another, beside the long ones.
        Layout shortSections = column();
        Layout longSections = row();
        // Overall, Sound and Frame go into the column; Layers, Views and Effects stand side by
        // side in the row. Adding a section before Frame in the enum would move it into the
        // column.
        for (const SectionHelp& section : kSections)
            (section.section <= Section::Frame ? shortSections : longSections)
                .add(group(section.caption, sectionBoxes(section)));
        return column(row(group("マスクレイヤー指定",
                                row(radio(OverAll, "画面全体"), radio(BehindMessage, "メッセージより奥"),
                                    radio(Chosen, "指定する"),
                                    layerField(*this, number(Layer).chars(kNumberChars), Layer, PickLayer, &view())
                                        .enabledBy(Chosen))),
                          form("マスク色(RRGGBB)", colourField(*this, Colour, PickColour), "F/O 時間",
                               row(number(Time).chars(kNumberChars), "ms"))),
                      row(std::move(shortSections), std::move(longSections)));
    }
    Layout closingRow() override { return okCancel("決定", "中止"); }
    void place() override { center(); }

    // Goes through both tables, because the overall section takes its boxes from both. The table
    // is handed on with each box, so that boxLayout looks for groups in the same word only.
    static Layout sectionBoxes(const SectionHelp& section) {
        Layout boxes = column();
        for (std::span<const WordBox> word :
             {std::span<const WordBox>(kCleanUpBoxes), std::span<const WordBox>(kEffectBoxes)})
            for (const WordBox& box : word)
                if (box.section == section.section)
                    boxes.add(boxLayout(box, word));
        return boxes;
    }

    /// A member of a group is disabled while the group's box is checked, and keeps its own check.
    static Layout boxLayout(const WordBox& box, std::span<const WordBox> word) {
        Layout layout = checkBox(box.id, box.caption);
        if (box.id == kReservedBox)
            layout.disabled();
        if (box.hint)
            layout.help(box.hint);
        // A group has to leave before the loop. It contains its own bits, so it would find itself
        // there and be disabled by its own tick.
        if (box.section == Section::Overall)
            return layout;
        // The group must contain all bits of the box. A group with the bits 7 would disable a box
        // with bit 2, but not one with bit 8. Several groups may apply to the same box.
        for (const WordBox& group : word)
            if (group.section == Section::Overall && (group.bits & box.bits) == box.bits)
                layout.disabledBy(group.id);
        return layout;
    }

    std::vector<ItemHelp> itemHelp() const override {
        std::vector<ItemHelp> help = {
            {{Time, Colour, PickColour},
             paneHelp("【0xFF0000】F/O時間【-1】は、フェードアウトにかける時間を ms 単位で指定します。\n"
                      "マスク色は RRGGBB 形式で指定します。詳しくは用語集の format.color.html をご覧下さい。")},
            {{Layer, OverAll, BehindMessage, Chosen, PickLayer},
             paneHelp("フェードアウトに利用するレイヤーを指定します。\n"
                      "「画面全体」は LID_MASK (83) でメッセージウィンドウも含めて覆い、「メッセージより奥」は "
                      "LID_MASKMIDDLE (50) でメッセージウィンドウだけを残します。「指定する」では任意のレイヤーを"
                      "使います。")},
        };
        // Gives every box of a section the same text. Looking at the clean-up table is enough,
        // because the boxes of the other table are all in Effects or Overall, which have no
        // section text.
        for (const SectionHelp& section : kSections) {
            if (!section.help)
                continue;
            // The reference is valid only until the vector grows again, so the ids are added
            // before the next section makes its entry.
            ItemHelp& entry = help.emplace_back(ItemHelp{{}, paneHelp(section.help)});
            for (const WordBox& box : kCleanUpBoxes)
                if (box.section == section.section)
                    entry.items.push_back(box.id);
        }
        return help;
    }

    void show(const FadeOutScene& command) override {
        setInt(Time, command.time);
        setHexItemText(*this, Colour, static_cast<int>(command.maskColour));
        // Two layers have a radio of their own; any other number counts as a chosen layer and goes
        // into the field. For the two named ones the field is left alone.
        switch (command.maskLayer) {
            case FadeOutScene::kMaskBehindMessage: check(BehindMessage); break;
            case FadeOutScene::kMaskOverAll: check(OverAll); break;
            default:
                check(Chosen);
                setInt(Layer, command.maskLayer);
                break;
        }
        showWord(kCleanUpBoxes, command.cleanUp);
        showWord(kEffectBoxes, command.endedEffects);
    }

    // Ticks a box only if all its bits are set. For a group with the bits 7, the word 3 ticks the
    // members for 1 and 2 but not the group, while 7 ticks the group and all three members.
    void showWord(std::span<const WordBox> boxes, unsigned word) {
        for (const WordBox& box : boxes)
            check(box.id, (word & box.bits) == box.bits);
    }

    // Only the enabled state changes. The tick is left alone, so it is there again when another
    // mask is chosen.
    void sync() override { enableItem(kMessageBox, !isChecked(OverAll)); }

    // Joins the bits of the ticked boxes. A member that is still ticked under a ticked group adds
    // nothing, as the group already has its bit. Once such a word is stored, it comes back with
    // every member of the group ticked.
    unsigned checkedWord(std::span<const WordBox> boxes) const {
        unsigned word = 0;
        for (const WordBox& box : boxes)
            word |= isChecked(box.id) ? box.bits : 0;
        return word;
    }

    Refusal collect(FadeOutScene& command) override {
        // Asked before anything is written, so a colour that would not be shown again as typed
        // leaves the command as it was.
        if (!showsAgainAsColour(*this, Colour))
            return {kColourRefusal, Colour};
        command.time = textInt(Time);
        // The field holds the digits without a prefix, and "0x" makes the conversion read them as
        // hexadecimal: "FF0000" becomes 16711680.
        command.maskColour = FCString(concatenate("0x", text(Colour))).toUInt();
        // The whole screen is stored if neither of the other radios is checked. A number typed
        // under Chosen that equals one of the two named layers is shown under that layer's radio
        // the next time.
        command.maskLayer = isChecked(BehindMessage) ? FadeOutScene::kMaskBehindMessage
                            : isChecked(Chosen)      ? textInt(Layer)
                                                     : FadeOutScene::kMaskOverAll;
        command.cleanUp = checkedWord(kCleanUpBoxes);
        // The two words are collected apart, each from its own table. The reserved bit is cleared
        // even if the loaded line had it and its disabled box still shows the tick.
        command.endedEffects = checkedWord(kEffectBoxes) & ~FadeOutScene::kReserved;
        return {};
    }
};

}  // namespace

int runFadeOutEventDialog(CommandEditParam& param) {
    return FadeOutEventDialog(param).run();
}
