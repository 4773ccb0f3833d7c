/*
 * Builds two dialogs, one for the attributes of a single layer and one that allows or forbids
 * input on a range of layers. In both, `layout` declares the items, `show` turns a command into
 * item states, and `collect` turns the items back into a command or answers with a refusal and the
 * item it concerns. The items hold the edited state in between, so `show` and `collect` have to
 * agree on what an id means. The two functions at the end are the way in.
 */
#include <span>

#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/layer_control.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/layer_picker.h"

namespace {

/// An attribute that can be added or removed, and the two items that stand for it. While one of them is checked the
/// other is disabled, so that no line adds and removes the same attribute.
struct AttributeItems {
    // The flag for adding the attribute; `LayerAttributes::removed` derives the flag for removing
    // it, so a row needs no second one.
    unsigned bit;
    int add;
    int remove;
    const char* addCaption;
    const char* removeCaption;
    const char* hint = nullptr;  ///< when the addition is clicked
};

class LayerAttributesDialog : public CommandDialog<LayerAttributes> {
public:
    explicit LayerAttributesDialog(CommandEditParam& param) : CommandDialog(param, "レイヤー属性の追加") {}

private:
    // The two "no mask" radio buttons have no row in `kAttributes`. `collect` doesn't read them:
    // choosing one just leaves the masks of that side unchecked.
    enum Item { Layer = 1478, PickLayer = 1625, AddsNoMask = 1585, RemovesNoMask = 1613 };
    using enum LayerAttributes::Attribute;
    /// The masks, radio buttons of which one is chosen on each side, come first.
    static constexpr AttributeItems kAttributes[] = {
        {kMask17, 1596, 1614, "マスク - 17", "マスク - 17"},
        {kMask256, 1607, 1615, "マスク - 256", "マスク - 256"},
        {kRankMask17, 1611, 1616, "ランクマスク - 17", "ランクマスク - 17"},
        {kRankMask256, 1612, 1586, "ランクマスク - 256", "ランクマスク - 256"},
        {kAdditive, 1078, 1080, "加算合成指定", "加算合成解除",
         "加算合成とランクマスクは、現在フルカラー属性のあるレイヤーでは使用できません。"},
        {kTransform, 1079, 1081, "変形の有効化", "変形の無効化", "変形はフルカラー属性のあるレイヤーでのみ有効です。"},
    };
    // Splits the table by position: rows below this index become radio buttons, the others check
    // boxes. A new mask goes before `kAdditive` and raises the count, or it would be built as a
    // check box.
    static constexpr int kMaskCount = 4;
    static constexpr std::span<const AttributeItems> kMasks{kAttributes, kMaskCount};

    Layout side(bool adds) {
        Layout items = column(radio(adds ? AddsNoMask : RemovesNoMask, "なし"));
        for (int index = 0; index < std::ssize(kAttributes); ++index) {
            const AttributeItems& attribute = kAttributes[index];
            const int id = adds ? attribute.add : attribute.remove;
            const char* caption = adds ? attribute.addCaption : attribute.removeCaption;
            // `twin` is the same attribute on the other side. Its id is captured by value, as the
            // loop variables are gone when the condition is evaluated.
            Layout item =
                (index < kMaskCount ? radio(id, caption) : checkBox(id, caption))
                    .enabledIf([this, twin = adds ? attribute.remove : attribute.add] { return !isChecked(twin); });
            if (adds && attribute.hint)
                item.on([this, text = attribute.hint] { hint(text); });
            items.add(std::move(item));
        }
        return group(adds ? "追加属性" : "破棄属性", std::move(items));
    }

    Layout layout() override {
        return column(group("レイヤーID", layerField(*this, Layer, PickLayer, &view())), row(side(true), side(false)));
    }

    void show(const LayerAttributes& command) override {
        const unsigned attributes = command.attributes;
        // Checks one radio button on a side: the first mask in table order whose flag is set,
        // otherwise `none`. Further mask flags on that side are not shown.
        const auto checkFirstMask = [&](bool adds, int none) {
            for (const AttributeItems& mask : kMasks) {
                const bool isSet = attributes & (adds ? mask.bit : LayerAttributes::removed(mask.bit));
                // A word written by hand that adds and removes the same mask keeps the addition.
                if (isSet && (adds || !isChecked(mask.add)))
                    return check(adds ? mask.add : mask.remove);
            }
            check(none);
        };
        // The additions go first because the pass for removals asks which of them are checked.
        // With both flags of `kMask17` set, 1596 is checked here, and the next pass skips 1614 and
        // goes on to the other masks or to "no mask".
        checkFirstMask(true, AddsNoMask);
        checkFirstMask(false, RemovesNoMask);
        for (const AttributeItems& box : std::span(kAttributes).subspan(kMaskCount)) {
            // A word written by hand with both bits keeps the addition.
            if (attributes & box.bit)
                check(box.add);
            else if (attributes & LayerAttributes::removed(box.bit))
                check(box.remove);
        }
        if (!isNewLine())
            setInt(Layer, command.layer);
    }

    // Two checked twins would disable each other and neither would count, which is why `show`
    // checks no more than one of them.
    bool counts(int id) const { return isItemEnabled(id) && isChecked(id); }

    Refusal collect(LayerAttributes& command) override {
        if (!hasText(Layer))
            return {"属性を設定するレイヤーを指定してください。", Layer};
        command.layer = textInt(Layer);
        // The flags are rebuilt from the items; without the reset, an attribute unchecked by the
        // author would stay in the command. Checking 1596 and 1080 gives `kMask17 |
        // removed(kAdditive)`.
        command.attributes = 0;
        for (const AttributeItems& attribute : kAttributes) {
            if (counts(attribute.add))
                command.attributes |= attribute.bit;
            if (counts(attribute.remove))
                command.attributes |= LayerAttributes::removed(attribute.bit);
        }
        return {};
    }
};

class LayerInputDialog : public CommandDialog<LayerInput> {
public:
    explicit LayerInputDialog(CommandEditParam& param) : CommandDialog(param, "レイヤーの入力制御") {}

private:
    // Ids have a meaning only within their own dialog: 1585, 1596 and 1078 stand for other things
    // in the attributes dialog above.
    enum Item {
        First = 1270,
        Last = 1271,
        PickFirst = 1625,
        PickLast = 1636,
        Allows = 1585,
        Forbids = 1596,
        Excludes = 1078
    };

    Layout layout() override {
        return column(group("制御レイヤー範囲", row(layerField(*this, First, PickFirst, &view()), "～",
                                                    layerField(*this, Last, PickLast, &view()))),
                      group("操作", row(radio(Allows, "入力を許可する"), radio(Forbids, "入力を禁止する"))),
                      group("オプション", checkBox(Excludes, "レイヤー範囲を除外")));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Excludes},
             paneHelp("この項目をチェックすると、制御レイヤー範囲で指定していない領域が操作対象になります。\n"
                      "例えば、この項目をチェックした状態で、40～41を指定して入力を禁止すると、40-41「【0xFF0000】以外"
                      "【-1】」のレイヤーの入力はすべて禁止されます。\n"
                      "入力が禁止されたレイヤーは、全ての選択アイテムが反応しなくなります。メッセージフレームやコントロ"
                      "ールの"
                      "ボタンも押せなくなりますのでご注意ください。")},
            {{First, Last, PickFirst, PickLast},
             paneHelp("制御するレイヤーの範囲を指定します。\n"
                      "左のボックスに小さい番号を指定してください。なお同じ番号を指定すると、そのレイヤーのみが対象に"
                      "なります。")},
            {{Allows, Forbids},
             paneHelp("制御レイヤー範囲で指定したレイヤーへの入力を、明示的に禁止/許可します。\n"
                      "入力が明示的に禁止されていないレイヤーは全て許可されています。 ")},
        };
    }

    void show(const LayerInput& command) override {
        // Set for a new line too, so that one of the two radio buttons is checked from the start.
        // Only the range is left out for a new line.
        check(command.allows ? Allows : Forbids);
        check(Excludes, command.excludesRange);
        if (isNewLine())
            return;
        setInt(First, command.first);
        setInt(Last, command.last);
    }

    Refusal collect(LayerInput& command) override {
        // Tests for an empty text and not for a value, since -1 is a valid entry that stands for
        // the lowest layer here and the highest one below.
        if (!hasText(First))
            return {"範囲の下限を入力してください。-1を指定すると最小値が指定されたものと見なします。", First};
        if (!hasText(Last))
            return {"範囲の上限を入力してください。-1を指定すると最大値が指定されたものと見なします。", Last};
        // The values follow the order of the members. Layers 40 to 41 with input forbidden and the
        // range excluded give {40, 41, false, true}; `Forbids` needs no reading, as it is the
        // opposite of `Allows`.
        command = {textInt(First), textInt(Last), isChecked(Allows), isChecked(Excludes)};
        return {};
    }
};

}  // namespace

int runLayerAttributesDialog(CommandEditParam& param) {
    return runDialog<LayerAttributesDialog>(param);
}

int runLayerInputDialog(CommandEditParam& param) {
    return runDialog<LayerInputDialog>(param);
}
