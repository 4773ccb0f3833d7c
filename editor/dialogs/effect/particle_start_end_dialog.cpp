#include <algorithm>

#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/model/commands/effect/particle.h"
#include "editor/model/commands/object_ids.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"

namespace {

/// What an end does with the effect's layers, beside the object id.
enum class Options { None, FireEnd, AlwaysAsynchronous, End, EvaporationEnd };

struct Form {
    CommandType type;
    const char* caption;
    bool typedId;  ///< any number may be typed into the list
    Options options;
    const char* idHelp;  ///< nullptr: none
};

constexpr char kFireIdHelp[] = "炎を識別するobjectID(0～1)を指定します。";

constexpr Form kForms[] = {
    {CMD_EXECFIRE, "炎の開始", true, Options::None, kFireIdHelp},
    {CMD_EXITFIRE, "炎の終了", true, Options::FireEnd, kFireIdHelp},
    {CMD_EXECFIREFLY, "蛍の実行", false, Options::None, "蛍を実行するオブジェクトのIDを指定します。"},
    {CMD_EXITFIREFLY, "蛍の終了", false, Options::None, "蛍を終了させるオブジェクトのIDを指定します。"},
    {CMD_EXECFIREWORKS, "花火の実行", false, Options::AlwaysAsynchronous, nullptr},
    {CMD_EXITFIREWORKS, "花火の終了", false, Options::End, nullptr},
    {CMD_EXECEVAPORATION, "EVAPORATIONの実行", false, Options::None,
     "EVAPORATIONを実行するオブジェクトのIDを指定します。"},
    {CMD_EXITEVAPORATION, "EVAPORATIONの終了", true, Options::EvaporationEnd, nullptr},
};

const Form& formOf(CommandType type) {
    return *std::ranges::find(kForms, type, &Form::type);
}

class ParticleStartEndDialog : public CommandDialog<ParticleCommand> {
public:
    explicit ParticleStartEndDialog(CommandEditParam& param)
        : CommandDialog(param, formOf(param.kind).caption), form_(formOf(param.kind)) {}

private:
    enum Item { Id = 1539, First = 1078, Second = 1079, FireFadeTime = 1271, FadeOutTime = 1270 };

    Layout layout() override {
        Layout id = form_.typedId ? objectIdField(Id, form_.type) : combo(Id).chars(6);
        if (form_.idHelp)
            id.help(form_.idHelp);
        return column(row("objectID", std::move(id)), options());
    }

    Layout options() {
        constexpr char kFadeHelp[] =
            "使用レイヤーを破棄する場合は、フェードアウトさせる時間を指定できます。\n"
            "破棄しない場合、レイヤーには炎の最後のパターンが表示されています。";
        switch (form_.options) {
            case Options::None: return {};
            case Options::FireEnd:
                return column(checkBox(First, "使用レイヤーを破棄").help(kFadeHelp),
                              row("fadeTime", number(FireFadeTime).enabledBy(First).help(kFadeHelp), "ms"));
            case Options::AlwaysAsynchronous: return group("option", checkBox(First, "非同期実行").disabled());
            case Options::End:
                return group("option", checkBox(First, "自然終了を待つ"), checkBox(Second, "レイヤーを破棄する"));
            case Options::EvaporationEnd:
                return column(
                    row("F/O時間", number(FadeOutTime), "ms"),
                    group("option", checkBox(First, "自然終了を待つ"), checkBox(Second, "使用レイヤーを破棄する")));
        }
        return {};
    }

    Layout closingRow() override { return okCancel(form_.options == Options::EvaporationEnd ? "決定" : "OK", "中止"); }
    int hintLines() const override { return 2; }

    ParticleCommand initial() override { return ParticleCommand::initial(form_.type); }

    void show(const ParticleCommand& command) override {
        if (form_.typedId) {
            setInt(Id, command.objectId);
        } else {
            fillNumberCombo(*this, Id, 0, static_cast<int>(standardObjectIds(form_.type).size()));
            setCbCurSel(Id, command.objectId);
        }
        switch (form_.options) {
            case Options::None: break;
            case Options::FireEnd:
                check(First, command.fadeTime >= 0);
                setInt(FireFadeTime, std::max(command.fadeTime, 0));
                break;
            case Options::AlwaysAsynchronous:
                check(First);
                hint("常に非同期実行になります。");
                break;
            case Options::EvaporationEnd: setInt(FadeOutTime, command.fadeTime); [[fallthrough]];
            case Options::End:
                check(First, command.waits);
                check(Second, command.destroysLayers);
                break;
        }
    }

    Refusal collect(ParticleCommand& command) override {
        if (!hasText(Id))
            return {"objectIDを設定してください", Id};
        command.objectId = form_.typedId ? textInt(Id) : cbCurSel(Id);
        command.waits = isChecked(First);
        command.destroysLayers = isChecked(Second);
        if (form_.options == Options::FireEnd)
            command.fadeTime = isChecked(First) ? textInt(FireFadeTime) : -1;
        if (form_.options == Options::EvaporationEnd)
            command.fadeTime = textInt(FadeOutTime);
        return {};
    }

    const Form& form_;
};

}  // namespace

int runParticleStartEndDialog(CommandEditParam& param) {
    return runDialog<ParticleStartEndDialog>(param);
}
