/*
 * Describes the start and end dialogs of the particle effects as constant tables, without dialog
 * code. family() fills in what the forms share, typed() switches a finished form to a typed id,
 * and the item arrays bind check boxes and numbers to members of ParticleCommand. The arrays are
 * passed as spans, which view and do not copy, so they have to stay at namespace scope.
 */
#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/dialogs/effect/particle_forms.h"
#include "editor/model/commands/effect/particle.h"
#include "editor/widgets/form_dialog.h"

namespace {

using enum FormItemKind;
using Form = DialogForm<ParticleCommand>;
using Item = FormItem<ParticleCommand>;

constexpr char kFireIdHelp[] = "炎を識別するobjectID(0～1)を指定します。";
constexpr char kIdMissing[] = "objectIDを設定してください";
constexpr const char* kFireIdCaption = "objID(0-1)";
constexpr int kHintLines = 2;

/// What the family shares: the id by its place in the list, OK and "中止", two lines of hint.
constexpr Form family(const char* title, const char* idHelp, std::span<const Item> items = {},
                      const char* boxesCaption = nullptr) {
    // A null idHelp becomes an empty text; the fireworks forms and the end of the evaporation use
    // this to go without help for the id.
    return {.title = title,
            .objectId = ObjectIdChoice::Indexed,
            .items = items,
            .objectIdHelp = idHelp ? idHelp : "",
            .objectIdHelpInPane = false,
            .objectIdMissing = kIdMissing,
            .boxesCaption = boxesCaption,
            .okCaption = "OK",
            .cancelCaption = "中止",
            .hintLines = kHintLines};
}

// Changes its own copy and overwrites the Indexed choice made by family(), so it has to wrap
// family().
constexpr Form typed(Form form, const char* idCaption) {
    form.objectId = ObjectIdChoice::Typed;
    form.objectIdCaption = idCaption;
    return form;
}

constexpr char kFadeHelp[] =
    "使用レイヤーを破棄する場合は、フェードアウトさせる時間を指定できます。\n"
    "破棄しない場合、レイヤーには炎の最後のパターンが表示されています。";
// enabledBy repeats the item id of the check box, 1078, so both have to change together. The box
// has no flag: of this pair, fadeTime alone is bound to the command.
constexpr Item kExitFireItems[] = {
    {.kind = Check, .item = 1078, .caption = "使用レイヤーを破棄", .help = kFadeHelp},
    {.kind = Number,
     .item = 1271,
     .caption = "fadeTime",
     .value = &ParticleCommand::fadeTime,
     .enabledBy = 1078,
     .help = kFadeHelp,
     .unit = "ms",
     .noneWhileUnticked = true},
};

constexpr Item kExecFireworksItems[] = {
    {.kind = Check, .item = 1078, .caption = "非同期実行", .ticked = true},
};

constexpr Item kExitFireworksItems[] = {
    {.kind = Check, .item = 1078, .caption = "自然終了を待つ", .flag = &ParticleCommand::waits},
    {.kind = Check, .item = 1079, .caption = "レイヤーを破棄する", .flag = &ParticleCommand::destroysLayers},
};

// Unlike in kExitFireItems, fadeTime has no enabledBy, so it is not tied to either box.
constexpr Item kExitEvaporationItems[] = {
    {.kind = Number, .item = 1270, .caption = "F/O時間", .value = &ParticleCommand::fadeTime, .unit = "ms"},
    {.kind = Check, .item = 1078, .caption = "自然終了を待つ", .flag = &ParticleCommand::waits},
    {.kind = Check, .item = 1079, .caption = "使用レイヤーを破棄する", .flag = &ParticleCommand::destroysLayers},
};

}  // namespace

constexpr Form kExecFireForm = typed(family("炎の開始", kFireIdHelp), kFireIdCaption);

constexpr Form kExitFireForm = typed(family("炎の終了", kFireIdHelp, kExitFireItems), kFireIdCaption);

constexpr Form kExecFireflyForm = family("蛍の実行", "蛍を実行するオブジェクトのIDを指定します。");

constexpr Form kExitFireflyForm = family("蛍の終了", "蛍を終了させるオブジェクトのIDを指定します。");

// family() has no parameter for the hint, so a lambda called on the spot adds it and the form is
// still a compile-time constant.
constexpr Form kExecFireworksForm = [] {
    Form form = family("花火の実行", nullptr, kExecFireworksItems, "option");
    form.hint = "常に非同期実行になります。";
    return form;
}();

constexpr Form kExitFireworksForm = family("花火の終了", nullptr, kExitFireworksItems, "option");

constexpr Form kExecEvaporationForm =
    family("EVAPORATIONの実行", "EVAPORATIONを実行するオブジェクトのIDを指定します。");

/// The list takes a typed id; it is kept as the number typed.
constexpr Form kExitEvaporationForm = [] {
    Form form = typed(family("EVAPORATIONの終了", nullptr, kExitEvaporationItems, "option"), "objID");
    form.okCaption = "決定";
    return form;
}();
