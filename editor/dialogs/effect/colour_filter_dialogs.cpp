/*
 * Holds the item tables and forms for the four colour filter commands: initialise, prepare,
 * execute and exit. A table entry ties a control to a member of the command's record, so the forms
 * carry the layout, captions and help as data and no dialog code of their own. The four templates
 * build the items that initialisation and preparation share, which keeps their ids, captions and
 * help the same in both. The forms at the end join a table with a title, an object id choice and
 * an e-line choice.
 */
#include "editor/dialogs/effect/screen_effect_dialogs.h"
#include "editor/dialogs/effect/screen_effect_forms.h"
#include "editor/model/commands/effect/colour_filter.h"
#include "editor/widgets/form_dialog.h"

namespace {

using enum FormItemKind;

// The initialise and prepare forms both use this title, so a change here shows in both dialogs.
constexpr char kTitle[] = "レイヤーへのカラーフィルタ初期化";
constexpr char kFilterHelp[] =
    "レイヤーに、フィルタカラー(RRGGBB)を不透明度0～256で重ねます。256で完全にフィルタカラーになります。\n"
    "fade時間(ms)をかけてその状態に変化し、不透明度を0に戻すとレイヤー本来の色に戻ります。\n"
    "複数のレイヤーに同時に別々の色や不透明度を適用することはできません。";

// Taking the member pointer as a parameter lets one item serve several records. With nullptr there
// is nothing to deduce Record from, so the prepare table has to name it explicitly.
template <class Record>
constexpr FormItem<Record> fadeTime(int Record::*value) {
    return {.kind = Number,
            .item = 1271,
            .caption = "fade時間",
            .value = value,
            .paneHelp = kFilterHelp,
            .emptyWhenNew = true};
}
template <class Record>
constexpr FormItem<Record> layer(int Record::*value) {
    return {.kind = Layer,
            .item = 1478,
            .caption = "対象layer",
            .value = value,
            .button = 1625,
            .paneHelp = kFilterHelp,
            .emptyWhenNew = true};
}
// Unlike the other three shared items, this one does not set emptyWhenNew.
template <class Record>
constexpr FormItem<Record> colour(int Record::*value) {
    return {.kind = Colour,
            .item = 1137,
            .caption = "フィルタカラー(RRGGBB)",
            .value = value,
            .button = 1636,
            .paneHelp = kFilterHelp};
}
template <class Record>
constexpr FormItem<Record> opacity(int Record::*value) {
    return {.kind = Number,
            .item = 1270,
            .caption = "fade(0-256)",
            .value = value,
            .paneHelp = kFilterHelp,
            .emptyWhenNew = true};
}

constexpr FormItem<InitColorFilter> kInitItems[] = {fadeTime(&InitColorFilter::fadeTime),
                                                    layer(&InitColorFilter::layer), colour(&InitColorFilter::colour),
                                                    opacity(&InitColorFilter::opacity)};

// The added layer takes the colour and opacity of the initialisation, which are shown but cannot be set.
constexpr FormItem<PrepareColorFilter> kPrepareItems[] = {
    fadeTime<PrepareColorFilter>(nullptr), layer(&PrepareColorFilter::layer), colour<PrepareColorFilter>(nullptr),
    opacity<PrepareColorFilter>(nullptr)};

// Id 1078 is also used in the exit table with another meaning. The two tables belong to separate
// forms, so the ids must be unique within a table and not across them.
constexpr FormItem<ExecColorFilter> kExecItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "非同期実行",
     .flag = &ExecColorFilter::returnsAtOnce,
     .help = "非同期で実行します。"},
};

// The second box depends on the first: ticking 1078 disables 1079, and refusedWhileDisabled holds
// the message for the pair. If the id of the waiting box changes, disabledBy has to change with
// it.
constexpr FormItem<ExitColorFilter> kExitItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "終了を待つ",
     .flag = &ExitColorFilter::waits,
     .help = "実行が終了するのを待ちます。"},
    {.kind = Check,
     .item = 1079,
     .caption = "最終データに補正する",
     .flag = &ExitColorFilter::appliesFinal,
     .disabledBy = 1078,
     .help = "設定されている最終データを適用します。",
     .refusedWhileDisabled =
         "「最終データに補正する」は、「終了を待つ」を外したときだけ使えます。どちらかのチェックを外して下"
         "さい。"},
};

}  // namespace

// The one form of the four that offers an e-line; the other three pass ELineChoice::None.
constexpr DialogForm<InitColorFilter> kInitColorFilterForm{
    kTitle, ObjectIdChoice::Listed, kInitItems, ELineChoice::Optional, "", kFilterHelp};

constexpr DialogForm<PrepareColorFilter> kPrepareColorFilterForm{
    kTitle,
    ObjectIdChoice::Listed,
    kPrepareItems,
    ELineChoice::None,
    "現在複数のレイヤーに、同時に別々のフィルタカラーやfade値を適用することはできません。初期化時の値が適用されます。",
    kFilterHelp};

constexpr DialogForm<ExecColorFilter> kExecColorFilterForm{
    "レイヤーへのカラーフィルタ実行", ObjectIdChoice::Listed, kExecItems, ELineChoice::None, "", "objectID", false};

constexpr DialogForm<ExitColorFilter> kExitColorFilterForm{
    "レイヤーへのカラーフィルタ終了", ObjectIdChoice::Listed, kExitItems, ELineChoice::None, "", "objectID", false};
