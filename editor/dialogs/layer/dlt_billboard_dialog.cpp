// The layer that a DLT animation is played on once.
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/dlt_billboard.h"
#include "editor/model/commands/value_texts.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/image_info_items.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_link.h"

namespace {

class EnterMaskDialog : public CommandDialog<EnterMask> {
public:
    explicit EnterMaskDialog(CommandEditParam& param) : CommandDialog(param, "ビルボード作成(DLT)") {}

private:
    enum Item {
        Layer = 1270,
        PickLayer = 1625,
        Animation = 1271,
        PickAnimation = 1636,
        X = 1236,
        Y = 1253,
        Width = 1229,
        Height = 1190,
        Take = 1435,
        Send = 1668
    };
    static constexpr RectItems kArea{X, Y, Width, Height};
    /// What the size shows until an animation is chosen.
    static constexpr int kShownWidth = 64;
    static constexpr int kShownHeight = 32;

    Layout layout() override {
        const auto send = [this] { ruzedWithDialogItems(*this, kArea, {.flags = position_tool::GrabScreen}); };
        const auto take = [this] { fillItemsFromRuzed(*this, kArea, kWithoutRequest); };
        return column(group("使用レイヤー", layerField(*this, Layer, PickLayer, &view())),
                      group("DLT-ID", pickerField(number(Animation), PickAnimation, [this] { pickAnimation(); })),
                      group("レイヤーの表示位置指定(x, y, w, h)",
                            row(number(X), number(Y), number(Width).readOnly(), number(Height).readOnly(),
                                positionButtons(*this, kArea, send, {Take, Send, 0, true}, take))));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Height, Width, X, Y, Take, Send},
             paneHelp(
                 "レイヤーの表示位置を設定します。幅と高さはDLTと同じになるため、明示的に指定することは出来ません。")},
            {{Layer, Animation, PickLayer, PickAnimation},
             paneHelp(
                 "DLTを再生するレイヤーと、再生するDLTのIDを指定します。\n"
                 "レイヤーが存在しない場合はDLTと同じ大きさで作成されます。存在するレイヤーはそのまま利用されるため、"
                 "DLTが収まる大きさでなければなりません。\n"
                 "ループするDLTは終了しないため、指定しないで下さい。再生が終わってもレイヤーは破棄されません。")},
        };
    }

    void show(const EnterMask& command) override {
        setInt(Layer, command.layer);
        setInt(Animation, command.animation);
        setInt(X, command.position.x);
        setInt(Y, command.position.y);
        setInt(Width, kShownWidth);
        setInt(Height, kShownHeight);
    }

    void pickAnimation() {
        if (!browseGameResFileToItem(*this, Animation, kAnimationFileChoice))
            return;
        const int id = fileNumber(text(Animation)).value_or(0);
        setInt(Animation, id);
        showDltInfo(*this, id, kHintItem, Width, Height);
    }

    Refusal collect(EnterMask& command) override {
        if (!hasText(Layer))
            return Refusal::field(Layer);
        command = {textInt(Layer), textInt(Animation), {textInt(X), textInt(Y)}};
        return {};
    }
};

}  // namespace

int runEnterMaskDialog(CommandEditParam& param) {
    return runDialog<EnterMaskDialog>(param);
}
