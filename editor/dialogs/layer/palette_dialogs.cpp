// The four steps of a change of palette entries. They are forms of FormDialog.
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/dialogs/layer/layer_forms.h"
#include "editor/model/commands/layer/palette.h"
#include "editor/widgets/form_dialog.h"

namespace {

using enum FormItemKind;

// Shown by the first two forms, where the object id appears but cannot be edited.
constexpr char kFixedIdHint[] = "OIDは0固定なので変更できません";
constexpr char kCancel[] = "中止";
constexpr const char* kOidCaption = "OID";

// Takes the place of the object id field in forms with ObjectIdChoice::None. It has a fixed text
// and no `value`, so it names no member of the command to read or write.
template <class Record>
constexpr FormItem<Record> kFixedOid{.kind = Number, .item = kObjectIdItem, .caption = kOidCaption, .fixedText = "0"};

// A template because `&Record::index` is a pointer to a member of one command type. Any command
// used here needs a member called index, and for the next item one called colour.
template <class Record>
constexpr FormItem<Record> indexItem{.kind = Number, .item = 1270, .caption = "index(0-255)", .value = &Record::index};

template <class Record>
constexpr FormItem<Record> colourItem{
    .kind = Colour, .item = 1271, .caption = "色", .value = &Record::colour, .button = 1636};

// The items are listed in the order of the form. Members that are not named keep their defaults,
// and the named ones must follow the order in which FormItem declares them.
constexpr FormItem<InitPalette> kInitItems[] = {
    kFixedOid<InitPalette>,
    {.kind = Layer,
     .item = 1478,
     .caption = "対象LID",
     .value = &InitPalette::layer,
     .whenEmpty = "LIDを入力してください。",
     .button = 1625,
     .emptyWhenNew = true},
    {.kind = Number, .item = 1272, .caption = "処理時間", .value = &InitPalette::time},
    indexItem<InitPalette>,
    colourItem<InitPalette>,
};

constexpr FormItem<PreparePalette> kPrepareItems[] = {
    kFixedOid<PreparePalette>,
    indexItem<PreparePalette>,
    colourItem<PreparePalette>,
};

// A box is tied to the command by `flag`, where a number or colour uses `value`. Id 1078 can serve
// again in kExitItems, as the two lists belong to different forms.
constexpr FormItem<ExecPalette> kExecItems[] = {
    {.kind = Check, .item = 1078, .caption = "非同期実行", .flag = &ExecPalette::asynchronous},
};

constexpr FormItem<ExitPalette> kExitItems[] = {
    {.kind = Check, .item = 1078, .caption = "終了を待つ", .flag = &ExitPalette::waits},
};

}  // namespace

// The only one of the four forms that demands an e-line, with a message of its own for when it is
// missing. The object id is None because kInitItems already brings the fixed one; with Shown the
// form would have two.
constexpr DialogForm<InitPalette> kInitPaletteForm{.title = "パレットの変更の初期化",
                                                   .objectId = ObjectIdChoice::None,
                                                   .items = kInitItems,
                                                   .eLine = ELineChoice::Required,
                                                   .hint = kFixedIdHint,
                                                   .eLineMissing = "e-line を選択して下さい。",
                                                   .okCaption = "OK",
                                                   .cancelCaption = kCancel};

// Shares the fixed object id, index and colour with the form above, but has no layer, time or
// e-line setting.
constexpr DialogForm<PreparePalette> kPreparePaletteForm{.title = "パレットの変更の準備",
                                                         .objectId = ObjectIdChoice::None,
                                                         .items = kPrepareItems,
                                                         .hint = kFixedIdHint,
                                                         .okCaption = "OK",
                                                         .cancelCaption = kCancel};

// Here the object id is Shown, so the form supplies that field itself and kExecItems must not
// contain kFixedOid. There is no hint, hence no lines kept for one.
constexpr DialogForm<ExecPalette> kExecPaletteForm{.title = "パレットの変更実行",
                                                   .objectId = ObjectIdChoice::Shown,
                                                   .items = kExecItems,
                                                   .objectIdCaption = kOidCaption,
                                                   .okCaption = "OK",
                                                   .cancelCaption = kCancel,
                                                   .hintLines = 0};

// Built like kExecPaletteForm; only the title and the single box differ.
constexpr DialogForm<ExitPalette> kExitPaletteForm{.title = "パレットの変更終了",
                                                   .objectId = ObjectIdChoice::Shown,
                                                   .items = kExitItems,
                                                   .objectIdCaption = kOidCaption,
                                                   .okCaption = "OK",
                                                   .cancelCaption = kCancel,
                                                   .hintLines = 0};
