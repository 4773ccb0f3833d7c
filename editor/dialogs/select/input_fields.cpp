/*
 * Lays out, fills and reads the controls for what a selection reacts to, when it times out and
 * which registers get the outcome. The dialog that owns them places layout around its own fields,
 * calls show with the stored SelectInput and later collect, which checks the numbers before it
 * replaces the whole input. Flags and their boxes are paired in tables, and flagItems joins those
 * that suit the subject, so that show and collect treat the same set.
 */
#include "editor/dialogs/select/input_fields.h"

#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/register_picker.h"

namespace {

enum Item {
    HasTimeOut = 1078,
    TimeOut = 1271,
    HasResult = 1079,
    Result = 1272,
    PickResult = 1625,
    HasLayer = 1080,
    Layer = 1273,
    PickLayer = 1636,
    HasExtra = 1081,
    Extra = 1274,
    PickExtra = 1646,
    HasPosition = 1082,
    X = 1275,
    PickX = 1647,
    Y = 1276,
    PickY = 1648,
    ControlsStandardActions = 1089,
};

/// The optional values with their boxes. The line holds -1 for one that is not used, and reads any value below 0 so.
constexpr struct {
    int check;
    int item;
} kOptionalValues[] = {{HasTimeOut, TimeOut}, {HasLayer, Layer}, {HasExtra, Extra}, {HasPosition, X}, {HasPosition, Y}};

struct FlagBox {
    FlagItem item;
    const char* caption;
};

constexpr FlagBox kInputs[] = {
    {{SelectInput::kLeftClick, 1083}, "左クリックを受け取る"},
    {{SelectInput::kRightClick, 1084}, "右クリックを受け取る"},
    {{SelectInput::kKeys, 1085}, "キー入力情報を受け取る"},
    {{SelectInput::kMouseMove, 1086}, "マウス移動情報を受け取る"},
    {{SelectInput::kWheel, 1087}, "マウスホイール情報を受け取る"},
    {{SelectInput::kSoundEnd, 1088}, "効果音終了通知を受け取る"},
};
constexpr FlagBox kStandardActions[] = {
    {{SelectInput::kNoControlClicks, 1090}, "コントロールのクリックを禁止"},
    {{SelectInput::kNoWheelBacklog, 1091}, "マウスホイールの履歴表示を禁止"},
    {{SelectInput::kNoStandardKeys, 1092}, "キー押下の標準動作を禁止"},
};
// Both subjects offer this box, so it is defined once and placed in both tables.
constexpr FlagBox kNoKeyboardCursor{{SelectInput::kNoKeyboardCursor, 1093}, "キーボードによるカーソル移動を禁止する"};
constexpr FlagBox kItemOptions[] = {kNoKeyboardCursor, {{SelectInput::kNoFlick, 1094}, "フリックを禁止する"}};
// Item 1094 stands for another flag here than in kItemOptions. That works because a dialog has a
// single subject, and optionsOf picks one of the two tables for layout, show and collect alike.
constexpr FlagBox kViewOptions[] = {
    kNoKeyboardCursor,
    {{SelectInput::kNoFlick, 1095}, "フリックの禁止"},
    {{SelectInput::kDefersLoad, 1094}, "選択内でロード例外を送出しない"},
};

constexpr char kTimeOutHelp[] =
    "指定した時間(ms)入力がなければ、返値-2で終了します。\n"
    "250ms以上の指定は約250msの精度で、それより短い指定はシステムの許す限りその精度で判定します。500ms程度をお勧めしま"
    "す。";
constexpr char kResultHelp[] =
    "入力の結果を受け取る通常レジスタの番号です。省略はできません。\n"
    "0～255：左クリックされたアイテムのID（アイテムがなければ0）\n-1：右クリック\n-"
    "2：タイムアウト\n1000以上：その他の入力";
constexpr char kInputHelp[] =
    "左クリック：返値はアイテムのID（アイテムがなければ0）です。\n"
    "右クリック：返値は-1、追加情報はアイテムのIDです。\n"
    "キー入力：返値は1000、追加情報はキーコードです。\n"
    "マウス移動：カーソルの下のアイテムが変わると、返値が1001になります。\n"
    "ホイール：返値は1002、追加情報は手前が1、奥が-1です。\n"
    "効果音終了：返値は1003、追加情報はチャンネルです。";
constexpr char kRestrictionHelp[] =
    "通常、受け取るように指定した入力の標準動作は行われません。「標準動作の制御」を有効にすると、個別に禁止できます。\n"
    "コントロールのクリック：プロパティやセーブ・ロードのメニューを開けなくします。\n"
    "ホイールの履歴表示：禁止しないと、ホイールの入力は受け取れません。\n"
    "キー押下の標準動作：禁止しないと、F1など標準動作のある一部のキーは返されません。";
constexpr char kViewOptionHelp[] =
    "ロード例外を送出しない：選択中に要求されたロードは記録だけして選択を抜け、次のキー待ちかアクションでロードします。"
    "ロード画面を作るときに使います。\nフリックの禁止：選択中はフリックを受け付けません。";

Layout boxes(std::span<const FlagBox> flags) {
    Layout all = column();
    for (const FlagBox& flag : flags)
        all.add(checkBox(flag.item.checkId, flag.caption));
    return all;
}

std::span<const FlagBox> optionsOf(SelectInputFields::Subject subject) {
    if (subject == SelectInputFields::Subject::Items)
        return kItemOptions;
    return kViewOptions;
}

}  // namespace

Layout SelectInputFields::layout(Layout heading) {
    return row(
        column(std::move(heading),
               optionalField(HasTimeOut, "タイムアウト", row(number(TimeOut), "ms")).help(paneHelp(kTimeOutHelp)),
               registerGroup()),
        column(group("受け取る入力", inColumns(2, boxes(kInputs))).help(paneHelp(kInputHelp)), restrictionGroup()));
}

Layout SelectInputFields::registerGroup() {
    const auto field = [this](int item, int button) { return registerField(dialog_, item, button, "参照"); };
    // The caption is a parameter because X and Y share one box: the row for Y has a blank in its
    // place, yet is still enabled by HasPosition.
    const auto optional = [&](Layout caption, int check, int item, int button, const char* help) {
        return row(caption.help(help), field(item, button).enabledBy(check).help(help));
    };
    constexpr char kPositionHelp[] = "入力のあった位置を受け取る通常レジスタの番号です。";
    // The box for the result is disabled and show ticks it, since a selection needs this register;
    // collect refuses an empty one.
    return group("戻り値レジスタ",
                 grid(row(checkBox(HasResult, "返値を受け取る").disabled().help(paneHelp(kResultHelp)),
                          field(Result, PickResult).help(paneHelp(kResultHelp))),
                      optional(checkBox(HasLayer, "レイヤーIDを受け取る"), HasLayer, Layer, PickLayer,
                               "入力のあったレイヤーのIDを受け取る通常レジスタの番号です。"),
                      optional(checkBox(HasExtra, "追加情報を受け取る"), HasExtra, Extra, PickExtra,
                               "キーコードなど、入力ごとの追加情報を受け取る通常レジスタの番号です。"),
                      optional(checkBox(HasPosition, "位置(x, y)を受け取る"), HasPosition, X, PickX, kPositionHelp),
                      optional(blank(), HasPosition, Y, PickY, kPositionHelp)));
}

Layout SelectInputFields::restrictionGroup() const {
    return group(
        "標準動作",
        column(checkBox(ControlsStandardActions, "標準動作の制御を有効にする"),
               boxes(kStandardActions).indent().enabledBy(ControlsStandardActions))
            .help(paneHelp(kRestrictionHelp)),
        boxes(optionsOf(subject_)).help(paneHelp(subject_ == Subject::Items ? kRestrictionHelp : kViewOptionHelp)));
}

// A box that is drawn but left out here would be neither shown from the flags nor gathered into
// them. The switch for the standard actions stands outside the tables, so it is added by hand.
std::vector<FlagItem> SelectInputFields::flagItems() const {
    std::vector<FlagItem> items{{SelectInput::kControlsStandardActions, ControlsStandardActions}};
    // The first element names its type so that the braced list has one to deduce; the tables
    // differ in length and could not be mixed as arrays.
    for (const auto& flags : {std::span<const FlagBox>(kInputs), {kStandardActions}, optionsOf(subject_)}) {
        for (const FlagBox& flag : flags)
            items.push_back(flag.item);
    }
    return items;
}

void SelectInputFields::show(const SelectInput& input, bool isNewLine) {
    const auto showIfSet = [this](int check, int item, int value) {
        // Any lower number is raised to kNone, the one value for a register not in use.
        showOptional(dialog_, check, item, std::max(value, SelectInput::kNone));
    };
    showFlags(dialog_, flagItems(), input.flags);
    dialog_.check(HasResult);
    dialog_.check(HasTimeOut, input.timeOut >= 0);
    dialog_.setInt(TimeOut, input.timeOut);
    showIfSet(HasLayer, Layer, input.layerRegister);
    showIfSet(HasExtra, Extra, input.extraRegister);
    showIfSet(HasPosition, X, input.xRegister);
    // X alone decides whether the position box is ticked, so Y is filled under the same condition.
    if (input.xRegister >= 0)
        dialog_.setInt(Y, input.yRegister);
    if (isNewLine)
        dialog_.hint(
            "各戻り値レジスタには同じ値を設定しないでください。また返値によっては、設定されたレジスタに必ず値を返すとは"
            "限りません。");
    else
        dialog_.setInt(Result, input.resultRegister);
}

Refusal SelectInputFields::collect(SelectInput& input) const {
    if (!dialog_.hasText(Result))
        return {"返値を受け取るレジスタ番号を指定してください。", Result};
    for (const auto& [check, item] : kOptionalValues) {
        // A negative number under a ticked box would be stored like an unused value and reopen
        // unticked, so it is refused. The limit applies only while the box is ticked.
        if (const Refusal below = dialog_.atLeast(item, 0, dialog_.isChecked(check)))
            return below;
    }
    // Assigned as a whole and only after the checks, so a refusal leaves input as it was. The
    // values of unticked boxes come from optionalInt's fallback, whatever their items still hold.
    input = {.flags = checkedFlags(dialog_, flagItems()),
             .timeOut = optionalInt(dialog_, HasTimeOut, TimeOut),
             .resultRegister = dialog_.textInt(Result),
             .layerRegister = optionalInt(dialog_, HasLayer, Layer),
             .extraRegister = optionalInt(dialog_, HasExtra, Extra),
             .xRegister = optionalInt(dialog_, HasPosition, X),
             .yRegister = optionalInt(dialog_, HasPosition, Y)};
    return {};
}
