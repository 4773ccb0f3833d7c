/*
 * Builds the lists of layer numbers and labels that authors choose from: in the old numbering, in
 * the current one, or for the characters only. layerCatalog picks the form from its flags and
 * gathers the character items, while the fixed groups come from short tables of runs that groupOf
 * spells out as texts. The scene's own characters are inserted last and by position, so the order
 * of the groups and the index given to withPresent belong together.
 */
#include "editor/model/scene/layer_catalog.h"

#include "editor/model/project/characters.h"
#include "lib/core/text/fields.h"

namespace {

using Items = std::vector<FCString>;

// The face layers are 2000 to 2007, and faceItems lists them as bare numbers without a label.
constexpr int kFirstFaceLayer = 2000;
constexpr int kFaceLayerCount = 8;

/// One layer, or a run of `count` that are numbered from 0 behind their label.
struct LayerRun {
    int first;
    const char* label;
    // At 1 the item ends with its label and gets no running number.
    int count = 1;
};

// The id and the number behind the label rise together: {750, "吹出支援用", 5} gives "750 吹出支援用 0" up
// to "754 吹出支援用 4". Items keep the order of the table, whatever their ids.
LayerGroup groupOf(const char* text, std::initializer_list<LayerRun> runs) {
    LayerGroup group{text};
    for (const LayerRun& run : runs) {
        for (int index = 0; index < run.count; ++index) {
            const FCString item = joinFields(" ", run.first + index, run.label);
            group.items.push_back(run.count > 1 ? joinFields(" ", item, index) : item);
        }
    }
    return group;
}

// LayoutLines::addEnterMoveFromLayout computes a character's layer with the same sum, so the two
// have to change together.
FCString characterItem(const UxQuilletCharacterData& character) {
    return joinFields(" ", kFirstCharacterLayer + character.id, character.viewName);
}

Items faceItems() {
    Items items;
    for (int index = 0; index < kFaceLayerCount; ++index)
        items.push_back(FCString().appendInt(kFirstFaceLayer + index));
    return items;
}

// The blocks are ten apart: block n has its bottom at 328 + 10n and its top at 329 + 10n, and the
// two layers between it and the next block are 330 + 10n and 331 + 10n. Block 4 has no successor,
// so the list ends with 369. The blanks that open some labels set the layers between blocks apart
// from the blocks.
LayerGroup characterBlocks() {
    return groupOf("立ちキャラ関連総合", {{328, "BLOCK-0 BOTTOM"},
                                          {329, "BLOCK-0 TOP"},
                                          {330, "  LID_BGM (BL0 <-*-> BL1)", 2},
                                          {338, "BLOCK-1 BOTTOM"},
                                          {339, "BLOCK-1 TOP"},
                                          {340, "  LID_BGF (BL1 <-*-> BL2)", 2},
                                          {348, "BLOCK-2 BOTTOM"},
                                          {349, "BLOCK-2 TOP"},
                                          {350, "  LID_BGU (BL2 <-*-> BL3)", 2},
                                          {358, "BLOCK-3 BOTTOM"},
                                          {359, "BLOCK-3 TOP"},
                                          {360, "  LID_BGT (BL3 <-*-> BL4)", 2},
                                          {368, "BLOCK-4 BOTTOM"},
                                          {369, "BLOCK-4 TOP"}});
}

// Listed by subject and not by number: 750 to 754 come first, then 51 to 54, 800 to 808, and 55 at
// the end.
LayerGroup messageLayers() {
    return groupOf("メッセージウィンドウ関連", {{750, "吹出支援用", 5},
                                                {51, "メッセージウィンドウ"},
                                                {52, "メッセージ文字"},
                                                {53, "名前表示ウィンドウ"},
                                                {54, "名前文字"},
                                                {800, "メッセージフレームの装飾", 9},
                                                {55, "入力待ちマーク"}});
}

// A run may grow only up to the next one's first id, or an id would be listed twice. The 16 layers
// from 820 end at 835, which leaves room for four more before 840.
LayerGroup systemLayers() {
    return groupOf("システム関連", {{810, "選択肢", 5},
                                    {820, "コントロール", 16},
                                    {840, "コントロールメニュー", 3},
                                    {850, "セーブロード他システム用", 6},
                                    {860, "メッセージ履歴", 2},
                                    {870, "ダイアログ", 2},
                                    {890, "通知用"}});
}

// In the four pairs for characters the start has the higher id and the end the one below it, such
// as 294 and 293.
LayerGroup formerLayers() {
    return groupOf("以前の指定との互換性用（ver.2010.11.11以前）", {{292, "LID_BACKの終端"},
                                                                    {294, "キャラ（奧）始点"},
                                                                    {293, "キャラ（奧）終端"},
                                                                    {400, "任意 LID_BGM", 2},
                                                                    {296, "キャラ（中）始点"},
                                                                    {295, "キャラ（中）終端"},
                                                                    {500, "任意 LID_BGF", 2},
                                                                    {298, "キャラ（手前）始点"},
                                                                    {297, "キャラ（手前）終端"},
                                                                    {550, "任意 LID_BGU", 2},
                                                                    {290, "キャラ（アップ）始点"},
                                                                    {289, "キャラ（アップ）終端"},
                                                                    {299, "LID_EFFECTの終端"},
                                                                    {291, "LID_SYSEFFECTの終端"}});
}

/// Puts the scene's characters in at `index`, if it has any.
std::vector<LayerGroup> withPresent(std::vector<LayerGroup> groups, int index, const LayerGroup& present) {
    // `index` is a position in the list before the insertion and must not exceed its size.
    if (!present.items.empty())
        groups.insert(groups.begin() + index, present);
    return groups;
}

// The labels with "TOP" name in brackets the last layer of the run before them: 300 + 18 - 1 =
// 317, 600 + 12 - 1 = 611 and 650 + 20 - 1 = 669. A changed count therefore needs a changed label.
// The entries for 700 and 900 have no items because they are single layers, with the id in the
// group's own text.
std::vector<LayerGroup> currentForm(const Items& everybody, const Items& present) {
    std::vector<LayerGroup> groups{
        groupOf("立ちキャラより奧のエフェクト用 LID_BACK", {{300, "LID_BACK", 18}, {327, "LID_BACK TOP (=317)"}}),
        characterBlocks(),
        {"参照：全キャラクター", everybody},
        groupOf("立ちキャラより手前のエフェクト用 LID_EFFECT",
                {{600, "LID_EFFECT", 12}, {649, "LID_EFFECT TOP (=611)"}}),
        groupOf("拡張エフェクト用 LID_SYSEFFECT", {{650, "LID_SYSEFFECT", 20}, {699, "LID_SYSEFFECT TOP (=669)"}}),
        {"700 メッセージウィンドウを隠さないマスク"},
        messageLayers(),
        {"参照：立ち絵単純描画関連", faceItems()},
        systemLayers(),
        {"900 すべてを覆うマスク"},
        groupOf("システム関連最上位", {{84, "各種システム通知用"}, {85, "クイレットロゴ表示用"}}),
        formerLayers(),
    };
    // Index 2 is right behind the character blocks and before the list of all characters. A group
    // added above that point shifts it.
    return withPresent(std::move(groups), 2, {"参照：登場キャラクター", present});
}

// This form has no group for the scene's own characters, which is why layerCatalog returns it
// before looking them up.
std::vector<LayerGroup> oldForm(const Items& everybody) {
    return {
        {"0 イベントCG用マスク"},
        groupOf("任意 LID_BACK", {{4, "LID_BACK", 8}}),
        groupOf("キャラ関連", {{20, "後キャラと中キャラの間", 2}, {30, "中キャラと前キャラの間", 2}}),
        {"全キャラクター", everybody},
        groupOf("任意 LID_EFFECT", {{40, "キャラの手前のエフェクト用", 10}}),
        groupOf("システム関連", {{50, "メッセージを残したマスク用"},
                                 {51, "メッセージ背景＋文字", 2},
                                 {53, "名前背景＋文字", 2},
                                 {55, "キー入力待ちマーク"},
                                 {56, "選択肢表示用", 5},
                                 {61, "コントロール用", 8},
                                 {69, "コントロールプロパティ用", 3},
                                 {72, "各種モード画面共通領域", 6},
                                 {80, "各種ダイアログ共通領域", 2},
                                 {82, "インフォメーション表示用"},
                                 {83, "全体にかかるマスク用"},
                                 {84, "各種通知用"},
                                 {85, "QUILLET LOGO 表示用"}}),
    };
}

}  // namespace

std::vector<LayerGroup> layerCatalog(unsigned flags, CharacterTable& characters, std::span<const int> presentIds) {
    Items everybody;
    for (const UxQuilletCharacterData& character : characters.all())
        everybody.push_back(characterItem(character));
    // Both flags contain the top bit, so either one leads past this test. A value of 1 without
    // that bit still gives the old form.
    if (!(flags & kCurrentLayers))
        return oldForm(everybody);

    Items present;
    // With an empty table no id is looked up. Otherwise the order of `presentIds` is kept, an id
    // that finds no character is dropped, and one given twice is listed twice.
    for (const int id : everybody.empty() ? std::span<const int>() : presentIds) {
        if (const UxQuilletCharacterData* character = characters.findCharacterById(id))
            present.push_back(characterItem(*character));
    }
    // kCharacterLayers is two bits, 0x80000000 and 0x1, and both must be set. Testing for either
    // bit would also catch kCurrentLayers alone and hide the other layers.
    if ((flags & kCharacterLayers) != kCharacterLayers)
        return currentForm(everybody, present);
    return withPresent({{"全キャラクター一覧", everybody}, {"ウィンドウ顔描画関連", faceItems()}}, 1,
                       {"登場キャラクター一覧", present});
}
