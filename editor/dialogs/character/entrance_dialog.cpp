/*
 * Edits the line that brings a character on stage: who enters, where, by what method, on which
 * virtual layer and with what attribute. The method steers the form, because its number or name
 * decides whether the parameter box is a time, an opacity or unused and whether a start position
 * applies. show() spreads the command over the boxes through small helpers, and collect() reads
 * them back through matching ones, so each pair has to agree on its special values. The refusals
 * in collect() come before the first write to the command.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/commands/character/entrance.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/body_picker.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/character_position.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"

namespace {

using Attribute = CharacterPose::Attribute;

// Shown for kNotGiven in either position box; positionIn compares with the same text to turn it
// back.
constexpr char kAutomatic[] = "n/a";
// One word for two stored values: -1 for a fade, 0 for a move that fades.
constexpr char kStandardTime[] = "標準";
// Compared with a mode's name in the project's table, not with the text in the combo.
constexpr char kTranslucentMethod[] = "DRAW_TRANSLUCENT";
// Compared with the text in the combo, unlike the name above.
constexpr char kSwapMethod[] = "登場済キャラと入替";
// Used when the translucent method's box is empty, and filled in when that method is chosen with
// no value.
constexpr int kStandardOpacity = 8;

enum Item {
    Body = 1270,
    Face = 1271,
    PickBody = 1624,
    LayerSearch = 1147,
    VirtualLayer = 1274,
    Position = 1273,
    PickPosition = 1636,
    PositionText = 1568,
    Swaps = 1081,
    Method = 1071,
    MethodValue = 1272,
    StartPosition = 1278,
    PickStart = 1646,
    StartText = 1569,
    AttributeValue = 1275,
    Corrects = 1078,
    CorrectX = 1276,
    CorrectY = 1277,
};

// Pairs the combo with its check box, which limits the list to characters with dialogue. kReplaced
// is the same pair for the character to be swapped out.
constexpr CharacterChoice kCharacter{kCharacterCombo, 1079};
constexpr CharacterChoice kReplaced{1073, 1080};

/// In the order of the search list.
constexpr int kSearches[] = {EnterCharacter::kSearchFromBack, EnterCharacter::kSearchFromFront};
// The list entry after the searches: with two of them it is index 2, which means that the layer's
// number is typed. It relies on fillSearchOrderCombo listing its entries in this order.
constexpr int kDirectLayer = std::ssize(kSearches);

// Ties a radio button to the attribute it stands for, so that the layout, show and collect walk
// one table.
struct AttributeRadio {
    int id;
    const char* caption;
    Attribute attribute;
    const char* hint;
};
// The first row is also what show checks when a line's attribute matches no row. itemHelp names
// the four rows by index, so a new row has to be added there as well.
constexpr AttributeRadio kAttributes[] = {
    {1585, "属性操作しない", Attribute::None, "属性を指定しません"},
    {1596, "モノトーン属性", Attribute::Monotone, "モノトーン属性のパラメータは、RRGGBB形式で最高輝度色を指定します"},
    {1607, "半透明属性", Attribute::Translucent, "半透明属性のパラメータは、不透明度(0-16)を指定します"},
    {1611, "属性破棄", Attribute::Discard, "属性を解除して、通常の状態に戻します"},
};

constexpr char kPositionHelp[] =
    "キャラの表示位置を、標準位置表記で指定します。「n/a」は自動で、登場済みならその位置、いなければ中央です。\n"
    "詳しくは GLOSSARY/characterPosition.html をご覧下さい。";

// A swapped-in character has no position of its own: ticking the swap disables the position field,
// and a stored swap is shown as automatic.
class EnterCharacterDialog : public CommandDialog<EnterCharacter> {
public:
    explicit EnterCharacterDialog(CommandEditParam& param) : CommandDialog(param, "立ちキャラ表示") {}

private:
    // The enabling conditions ask the helpers at the end of the class for the form's present
    // state. collect relies on them too, since it takes an enabled layer or parameter box as a
    // sign that its value counts.
    Layout layout() override {
        return column(
            group("キャラ", characterChoice(*this, kCharacter),
                  row("bodyID", number(Body), "faceID", number(Face), button(PickBody, "参照...").on([this] {
                      pickBodyOfNamedCharacter(*this, kCharacterCombo, Body, Face);
                  }))),
            group("表示位置",
                  row(positionField(Position, PickPosition, PositionText).disabledBy(Swaps),
                      edit(PositionText).readOnly().grow()),
                  row(checkBox(Swaps, "登場中キャラと入れ替え"),
                      characterChoice(*this, kReplaced).enabledIf([this] { return replacesCharacter(); }))),
            group("表示方法",
                  row(combo(Method).chars(24).on([this] { followMethod(); }), "パラメータ",
                      edit(MethodValue).chars(8).enabledIf([this] { return takesMethodValue(); })),
                  row("開始位置", positionField(StartPosition, PickStart, StartText), edit(StartText).readOnly().grow())
                      .enabledIf([this] { return methodCode() == EnterCharacter::kMoveAndFade; })),
            group("使用レイヤー", row(combo(LayerSearch).chars(16), number(VirtualLayer).enabledIf([this] {
                      return cbCurSel(LayerSearch) == kDirectLayer;
                  }))),
            group("属性", attributeRadios(), row("パラメータ", edit(AttributeValue).chars(10).enabledIf([this] {
                      return checkedAttribute() == Attribute::Monotone || checkedAttribute() == Attribute::Translucent;
                  }))),
            optionalField(Corrects, "表示位置を補正する", row("dx", number(CorrectX), "dy", number(CorrectY)))
                .on([this] {
                    hint("表示位置の補正座標は、-12345で補正なしを意味します。0は補正を解除しますのでご注意ください");
                }));
    }

    // The readable position is laid out by the caller, so that disabling the field does not have
    // to affect it. The ids are captured by value because the parameters are gone when the button
    // is pressed.
    Layout positionField(int item, int button, int textItem) {
        return pickerField(edit(item).chars(10), button,
                           [this, item, textItem] { pickCharaPositionToItem(*this, item, true, textItem); });
    }

    Layout attributeRadios() {
        Layout radios = row();
        // The captured text hides the method of the same name, hence this->hint in the handler. It
        // is copied from the row, as the loop variable does not last until the click.
        for (const AttributeRadio& each : kAttributes)
            radios.add(radio(each.id, each.caption).on([this, hint = each.hint] { this->hint(hint); }));
        return radios;
    }

    std::vector<ItemHelp> itemHelp() const override;

    void show(const EnterCharacter& command) override {
        // The line's flags tell its layout. Only a new line or one with kLayoutWithCorrection is
        // trusted to carry a fade's time and a directly chosen layer; for other layouts the
        // helpers show the standard time and select no layer.
        const bool isNewest = isNewLine() || param().line.flags == EnterCharacter::kLayoutWithCorrection;
        const CharacterPose& pose = command.pose;
        hint("全キャラを一覧したい場合は「キャラ」のチェックを外して下さい。");
        fillCharacterComboSelecting(*this, kCharacter, isNewLine() ? -1 : pose.characterId);
        fillCharacterComboSelecting(*this, kReplaced, command.replacedCharacter);
        fillEnterModeCombo(*this, Method);
        fillSearchOrderCombo(*this, LayerSearch);
        setInt(Body, pose.body);
        setInt(Face, pose.face);

        const bool swaps = command.replacedCharacter != CharacterPose::kUnused;
        check(Swaps, swaps);
        if (isNewest)
            setText(PositionText, project().definitions().characters.positionCodeText(pose.position));
        // While swapping, the code is not shown; the "n/a" in its place is read back as kNotGiven.
        showPosition(Position, swaps ? kNotGiven : pose.position);
        showMethod(command, isNewest);
        showLayerSearch(command.virtualLayer, isNewest);
        showAttribute(pose);
        // One given half is enough to tick the box. The other then shows the number kNotGiven
        // itself, which is read back unchanged.
        if (pose.correction.x != kNotGiven || pose.correction.y != kNotGiven) {
            check(Corrects);
            setInt(CorrectX, pose.correction.x);
            setInt(CorrectY, pose.correction.y);
        }
    }

    void showPosition(int item, int code) {
        if (code == kNotGiven)
            setText(item, kAutomatic);
        else
            setInt(item, code);
    }

    // The parameter box is filled by the meaning the method gives it, and the order of the tests
    // matters little except for the last: a method without a parameter shows -1, but only in the
    // newest layout.
    void showMethod(const EnterCharacter& command, bool isNewest) {
        const UxQuilletResData3* mode = project().definitions().enterModes.findByNumber(command.method);
        if (mode)
            selectCbString(Method, mode->text);
        if (command.method == EnterCharacter::kFadeIn)
            showTime(isNewest ? command.methodValue : -1);
        else if (command.method == EnterCharacter::kMoveAndFade)
            showTime(command.moveTime > 0 ? command.moveTime : EnterCharacter::kStandardMoveTime);
        else if (mode && mode->name == kTranslucentMethod)
            setInt(MethodValue, command.methodValue);
        else if (isNewest)
            setInt(MethodValue, -1);
        // For a move, methodValue holds the start position and not a time; the time has its own
        // field, moveTime.
        if (command.method == EnterCharacter::kMoveAndFade) {
            setText(StartText, project().definitions().characters.positionCodeText(command.methodValue));
            showPosition(StartPosition, command.methodValue);
        }
    }

    void showTime(int time) {
        if (time < 0)
            setText(MethodValue, kStandardTime);
        else
            setInt(MethodValue, time);
    }

    // virtualLayer holds either a search or a layer number, so the searches are tried first. Layer
    // 3 of a newest line selects entry 2, the direct choice, and puts 3 in the number box. A value
    // that is neither selects nothing.
    void showLayerSearch(int search, bool isNewest) {
        const auto* found = std::ranges::find(kSearches, search);
        if (found != std::end(kSearches)) {
            setCbCurSel(LayerSearch, static_cast<int>(found - std::begin(kSearches)));
        } else if (isNewest && search >= 0 && search <= EnterCharacter::kLastVirtualLayer) {
            setCbCurSel(LayerSearch, kDirectLayer);
            setInt(VirtualLayer, search);
        }
    }

    void showAttribute(const CharacterPose& pose) {
        const auto* radio = std::ranges::find(kAttributes, pose.attribute, &AttributeRadio::attribute);
        check(radio == std::end(kAttributes) ? kAttributes[0].id : radio->id);
        // The colour is shown in hexadecimal without a prefix and the opacity in decimal;
        // collectAttribute reads them the same way.
        if (pose.attribute == Attribute::Monotone)
            setText(AttributeValue, hexText(pose.attributeValue));
        else if (pose.attribute == Attribute::Translucent)
            setInt(AttributeValue, pose.attributeValue);
    }

    Refusal collect(EnterCharacter& command) override {
        if (!hasText(kCharacterCombo))
            return {"キャラ名を指定してください", kCharacterCombo};
        if (!hasText(Body))
            return {"bodyIDを設定してください", Body};
        if (!hasText(Face))
            return {"faceIDを設定してください", Face};
        // By the condition in layout(), the box is enabled exactly when the direct choice is
        // selected, so this also decides below whether a number or a search is stored.
        const bool direct = isItemEnabled(VirtualLayer);
        if (direct && (textInt(VirtualLayer) < 0 || textInt(VirtualLayer) > EnterCharacter::kLastVirtualLayer))
            return {"使用レイヤーの直接指定は０（画面奥）～３（画面手前）で指定して下さい。", VirtualLayer};
        CharacterTable& characters = project().definitions().characters;
        const UxQuilletCharacterData* character = characters.findCharacterByName(text(kCharacterCombo));
        const UxQuilletCharacterData* replaced = characters.findCharacterByName(text(kReplaced.combo));
        // The second character matters only while the swap is ticked. The entering one is reported
        // first if both are unknown.
        if (!character || (isChecked(Swaps) && !replaced))
            return {"指定されたキャラ名が定義されていません", character ? kReplaced.combo : kCharacterCombo};

        // A monotone's colour shows again as six digits.
        if (checkedAttribute() == Attribute::Monotone && !showsAgainAsColour(*this, AttributeValue))
            return {kColourRefusal, AttributeValue};

        if (const Refusal time = refusedTime())
            return time;
        // A ticked correction left empty would be none; -12345, which the help offers for none, is taken.
        if (Refusal none = requireTickedRow(*this, Corrects, {CorrectX, CorrectY}, "補正値"))
            return none;

        // The checks are done by now, so a refused form has left the command untouched.
        CharacterPose& pose = command.pose;
        pose.characterId = character->id;
        pose.body = textInt(Body);
        pose.face = textInt(Face);
        pose.position = positionIn(Position);
        // replaced can be used here because a ticked swap without a known character was refused
        // above.
        command.replacedCharacter = isChecked(Swaps) ? replaced->id : CharacterPose::kUnused;
        command.characterName = objectAndViewName(*character);
        collectMethod(command);
        command.virtualLayer = direct ? textInt(VirtualLayer) : searchChosen();
        collectAttribute(pose);
        pose.correction = {correctionIn(CorrectX), correctionIn(CorrectY)};
        return {};
    }

    void collectMethod(EnterCharacter& command) const {
        const UxQuilletResData3* mode = findEnterMode();
        // Without a mode the method becomes the fade, which takes the first branch below. That is
        // why the later branch can use mode without a test.
        command.method = mode ? mode->number : EnterCharacter::kFadeIn;
        const FCString value = text(MethodValue);
        // Reset first, so that only a move leaves with a time here.
        command.moveTime = 0;
        if (command.method == EnterCharacter::kFadeIn) {
            command.methodValue = value.empty() || value == kStandardTime ? -1 : textInt(MethodValue);
        } else if (command.method == EnterCharacter::kMoveAndFade) {
            // The standard is 0 here and not -1 as for the fade; showMethod turns it into
            // kStandardMoveTime.
            command.moveTime = value.empty() || value == kStandardTime ? 0 : textInt(MethodValue);
            command.methodValue = positionIn(StartPosition);
        } else if (mode->name == kTranslucentMethod) {
            command.methodValue = value.empty() ? kStandardOpacity : textInt(MethodValue);
        } else {
            command.methodValue = 0;
        }
    }

    /// A fade's time of -1, or the standard's name, is the standard time, which a lower one would open again as; a
    /// move takes 0 or less for its standard time, and keeps its own in 16 bits.
    Refusal refusedTime() const {
        const FCString value = text(MethodValue);
        // A disabled box is not stored, and the two ways to write the standard time need no range.
        if (!isItemEnabled(MethodValue) || value.empty() || value == kStandardTime)
            return {};
        const UxQuilletResData3* mode = findEnterMode();
        const int code = mode ? mode->number : EnterCharacter::kFadeIn;
        const int time = textInt(MethodValue);
        // For a fade -1 passes and -2 is refused. A move has just an upper limit, and a
        // translucent method's opacity is not checked here.
        if (code == EnterCharacter::kFadeIn && time < -1)
            return Refusal::field(MethodValue);
        if (code == EnterCharacter::kMoveAndFade && time > EnterCharacter::kLongestMoveTime)
            return Refusal::field(MethodValue);
        return {};
    }

    void collectAttribute(CharacterPose& pose) const {
        pose.attribute = checkedAttribute();
        switch (pose.attribute) {
            // Discarding stores 0, while no attribute at all stores kNotGiven.
            case Attribute::Discard: pose.attributeValue = 0; break;
            // The digits are typed without a prefix, so it is added before reading: FF8000 becomes
            // 0xFF8000, which is 16744448.
            case Attribute::Monotone: pose.attributeValue = FCString("0x").append(text(AttributeValue)).toInt(); break;
            case Attribute::Translucent: pose.attributeValue = textInt(AttributeValue); break;
            default: pose.attributeValue = kNotGiven; break;
        }
    }

    /// As typed, so that an empty box is 0; only "n/a" leaves the position to the game.
    int positionIn(int item) const {
        const FCString typed = text(item);
        return typed == kAutomatic ? kNotGiven : textInt(item);
    }

    /// From the back also when the list shows nothing.
    int searchChosen() const {
        // Index 1 gives the search from the front. Index 2 is the direct choice, for which collect
        // takes the typed layer.
        const int index = cbCurSel(LayerSearch);
        return index >= 0 && index < kDirectLayer ? kSearches[index] : EnterCharacter::kSearchFromBack;
    }

    // Decided for each half alone. 0 is passed on as a value and not as none, because by the
    // dialog's hint it cancels a correction.
    int correctionIn(int item) const { return isChecked(Corrects) && hasText(item) ? textInt(item) : kNotGiven; }

    // Null while the text matches no mode. Callers differ in what they make of that: methodCode
    // gives -1, and collectMethod and refusedTime assume the fade.
    const UxQuilletResData3* findEnterMode() const {
        return project().definitions().enterModes.findByText(text(Method));
    }
    int methodCode() const {
        const UxQuilletResData3* mode = findEnterMode();
        return mode ? mode->number : -1;
    }
    // The fade and the move are known by number, the translucent method by name. With no known
    // mode the box is disabled, and refusedTime then skips it.
    bool takesMethodValue() const {
        const UxQuilletResData3* mode = findEnterMode();
        return mode && (mode->number == EnterCharacter::kFadeIn || mode->number == EnterCharacter::kMoveAndFade ||
                        mode->name == kTranslucentMethod);
    }
    // Either way of asking for a swap opens the choice of the character to replace.
    bool replacesCharacter() const { return isChecked(Swaps) || text(Method) == kSwapMethod; }

    // None is also the answer when no button is checked.
    Attribute checkedAttribute() const {
        for (const AttributeRadio& each : kAttributes) {
            if (isChecked(each.id))
                return each.attribute;
        }
        return Attribute::None;
    }

    /// A method that takes a value starts with its standard one.
    void followMethod() {
        const UxQuilletResData3* mode = findEnterMode();
        if (!mode)
            return;
        // A value already typed is kept when the method changes, so a time carries over from a
        // fade to a move. For the translucent method the number is tested, so an empty box, which
        // reads as 0, becomes 8.
        if (mode->number == EnterCharacter::kFadeIn && !hasText(MethodValue))
            setText(MethodValue, kStandardTime);
        else if (mode->number == EnterCharacter::kMoveAndFade && !hasText(MethodValue))
            setInt(MethodValue, EnterCharacter::kStandardMoveTime);
        else if (mode->name == kTranslucentMethod && textInt(MethodValue) == 0)
            setInt(MethodValue, kStandardOpacity);
    }
};

// Some texts repeat limits that the code enforces elsewhere, such as the layers 0 to 3 and the
// move's standard time, and have to change together with those constants.
std::vector<ItemHelp> EnterCharacterDialog::itemHelp() const {
    return {
        {{kCharacterCombo, kCharacter.sceneOnly},
         "登場するキャラクターを指定します。チェックボックスをチェックすると会話があるキャラを列挙します。"},
        {{Body, Face}, "登場するキャラのボディIDとフェースIDを指定します。"},
        {{PickBody}, "登場するキャラのボディIDとフェースIDを選択します。"},
        {{VirtualLayer}, "使用レイヤーに、直接指定が指定された場合に、指定する仮想レイヤー（０～３）を記述します。"},
        {{Method},
         paneHelp("キャラの登場方法を指定します。\n"
                  "【0xFF0000】FadeIn-標準【-1】は、標準のキャラ登場時間でフェードインします。\n"
                  "【0xFF0000】描画更新しない【-1】は、見た目には何もしません。位置が-1、-2、20～39の場合は、"
                  "常にこれになります。\n"
                  "【0xFF0000】エフェクト無し【-1】は、カットインです。\n"
                  "【0xFF0000】左、右、下からのスライド【-1】は、標準の時間で直線的に移動して登場します。\n"
                  "【0xFF0000】不透明度０で配置【-1】は、完全に透明なキャラを配置します。")},
        {{MethodValue},
         paneHelp("「フェード表示」または「移動＋フェード」の際の遷移時間をms単位で指定します。\n"
                  "「フェード表示」時は、-1または「標準」でユーザが設定する標準時間を利用しますが、「移動＋フェード」"
                  "時はいずれも300msが利用されます。")},
        {{LayerSearch},
         paneHelp("キャラには、奥の0から手前の3まで、4つの仮想レイヤーがあります。\n"
                  "【0xFF0000】奥優先探索【-1】は、空いている仮想レイヤーを奥から探します。\n"
                  "【0xFF0000】手前優先探索【-1】は、手前から探します。\n"
                  "【0xFF0000】直接指定【-1】は、仮想レイヤーの番号を指定します。\n"
                  "使用中の仮想レイヤーへの登場は無視されます。")},
        {{AttributeValue},
         paneHelp("属性のパラメータです。モノトーン属性では白に当たる色を RRGGBB で、半透明属性では不透明度を"
                  "0～16で指定します。\n"
                  "GLOSSARY/format.color.html と GLOSSARY/format.fade.html をご覧下さい。")},
        {{Corrects, CorrectX, CorrectY},
         paneHelp("標準の位置に対する増分で、一時的に表示位置を補正します。\n"
                  "GLOSSARY/characterPosition.html をご覧下さい。")},
        {{Position, PickPosition}, paneHelp(kPositionHelp)},
        {{StartPosition, PickStart},
         paneHelp("「移動＋フェード」で、キャラが移動を始める位置です。ここから表示位置まで移動します。\n"
                  "GLOSSARY/characterPosition.html をご覧下さい。")},
        {{kAttributes[0].id, kAttributes[1].id, kAttributes[2].id, kAttributes[3].id},
         paneHelp("立ちキャラの属性を指定します。\n"
                  "【0xFF0000】属性操作しない【-1】は、なにもしません。デフォルトです。\n"
                  "【0xFF0000】モノトーン属性【-1】は、キャラをモノトーンで表示します。\n"
                  "【0xFF0000】半透明属性【-1】は、キャラを半透明で表示します。\n"
                  "【0xFF0000】属性破棄【-1】は、いままでついていた属性を破棄して無属性にします。\n"
                  "それぞれ、レイヤーの操作でも実現できる機能ですが、属性はセーブされるため、自動復帰します。")},
    };
}

}  // namespace

// Returns runDialog's result unchanged.
int runEnterCharacterDialog(CommandEditParam& param) {
    return runDialog<EnterCharacterDialog>(param);
}
