/*
 * Stores a numbered action call as a line and words its summary. `read` takes the summary as the
 * line has it and `write` puts it back unchanged; only `describe` composes a new one. After a
 * change to `call`, `describe` therefore has to run before `write`, or the line keeps the old
 * wording. The wording comes from a short-lived SummaryWriter, which looks up character and
 * extension names in the project's definitions.
 */
#include "editor/model/commands/flow/run_action.h"

#include "editor/model/commands/action_names.h"
#include "editor/model/commands/flow/condition.h"
#include "editor/model/project/definitions.h"

namespace {

/// The actions whose summary is more than the list of their parameters.
enum Action {
    SetProjectId = 95,
    GetVoiceVolume = 211,
    GetVoiceMute = 215,
    InitializeGame = 250,
    ReleaseBillboard = 255,
    SetSaveComment = 262,
    SetOrdinaryRegister = 300,
    SetSystemRegister = 301,
    SetStringRegister = 302,
    SetLocalRegister = 303,
    SetVoiceVolume = 318,
    MuteVoice = 327,
    PlaySystemSound = 331,
    StopSystemSound = 332,
    SetLocalFlag = 340,
    ControlStates = 344,
    ClearRegisters = 346,
    AutoLink = 347,
    SetReadColour = 348,
    ExternalCall = 350,
};

// Holds the call's values as display text and picks the wording by action number. It keeps a
// reference to the definitions, so it must not outlive them; `describe` uses it within a single
// expression.
class SummaryWriter {
public:
    SummaryWriter(const ActionCall& call, Definitions& definitions, FCString start)
        : number_(call.number), definitions_(definitions), start_(std::move(start)), s0_(orStar(call.text)) {
        // An empty parameter is shown and evaluated as "0". The results go straight into p_, which
        // has four places, so a call may not bring more than four parameters.
        std::ranges::transform(call.parameters, p_.begin(),
                               [](const FCString& typed) { return typed.empty() ? "0" : typed; });
    }

    FCString summary() const {
        // Cases that begin with start_ show the catalogue entry chosen by the caller; those with a
        // literal number and title ignore it.
        switch (number_) {
            case SetProjectId: return concatenate(start_, "プロジェクト識別子の設定 ID:0x", s0_);
            case GetVoiceVolume:
            case GetVoiceMute: return start_ + character(0);
            case InitializeGame: return concatenate(start_, " ", s0_);
            case ReleaseBillboard:
                // A negative layer means that none is destroyed: -1 gives "LID:破棄なし", while 5
                // gives "LID:5を破棄".
                return concatenate(start_, " OID:", p_[0], " LID:", p_[1].toInt() < 0 ? "破棄なし" : p_[1] + "を破棄");
            case SetSaveComment: return concatenate(start_, "262 標準セーブコメント：", s0_);
            case SetOrdinaryRegister: return concatenate(start_, " R", p_[0], "=", p_[1]);
            case SetSystemRegister: return concatenate(start_, " S", p_[0], "=", p_[1]);
            case SetStringRegister: return concatenate(start_, " T", p_[0], "=", s0_);
            case SetLocalRegister: return concatenate(start_, " L", p_[0], "=", p_[1]);
            case SetVoiceVolume: return concatenate("318 音声ボリュームの設定", character(3));
            case MuteVoice: return concatenate("327 音声ミュート", character(1));
            case PlaySystemSound:
                return concatenate("331 システム効果音の再生 ID:", p_[0], isSet(1) ? " 非同期再生" : " 同期再生");
            case StopSystemSound:
                return concatenate("332 システム効果音の停止", isSet(0) ? " 終了を待つ" : " 強制終了");
            case SetLocalFlag: return concatenate("340 ローカルフラグの設定 F", p_[0], "=", p_[1]);
            case ControlStates:
                // P0 picks the text by position, so the order of this list is the order of the
                // modes.
                return byMode(
                    {"344 PUSH 全コントロールの状態保存 (位置や透明度他の保存)", "344 POP  全コントロールの位置復帰",
                     "344 CHANGE 全コントロールの状態変更(任意データ利用)",
                     "344 CHANGE 全コントロールの状態変更(保存データ利用)", "344 選択実行時のSKIP・AUTOの停止処理"});
            case ClearRegisters:
                // The range from P1 to P2 is appended whichever text is picked, even when P0 is
                // beyond the list and start_ stands in.
                return concatenate(byMode({"346 通常レジスタ(R)の初期化", "346 文字列レジスタ(T)の初期化",
                                           "346 ローカルシステムレジスタ(L)の初期化"}),
                                   " ", p_[1], " ～ ", p_[2]);
            case AutoLink:
                // Both texts are composed before P0 chooses one; P1 supplies the ending of either.
                return byMode({concatenate("347 オートリンクの初期化", isSet(1) ? " 初期時無効" : " 初期時有効"),
                               concatenate("347 オートリンクの設定", isSet(1) ? " 無効化" : " 有効化")});
            case SetReadColour:
                // Here 0 in P0 means switched off, so it is not shown as a section number.
                return actionTitle(number_) + (isSet(0) ? concatenate(" セクション:", p_[0]) : " 無効化");
            case ExternalCall: return concatenate("350 外部呼出", externalCall());
            default:
                return concatenate(start_, " p0:", p_[0], " p1:", p_[1], " p2:", p_[2], " p3:", p_[3], " s0:", s0_);
        }
    }

private:
    bool isSet(int parameter) const { return p_[parameter].toInt() != 0; }

    /// The text that P0 picks.
    FCString byMode(const std::vector<FCString>& texts) const {
        return p_[0].toUInt() < texts.size() ? texts[p_[0].toUInt()] : start_;
    }

    FCString character(int parameter) const {
        // The two templates are for a known and an unknown character; the callers pass the index
        // of the parameter that holds the ID, which differs by action.
        return definitions_.characters.characterText(p_[parameter].toInt(), " CID:%ID% %NAME%", " CID:%ID% 無効なID");
    }

    FCString externalCall() const {
        enum Step { Load, Execute, Free };
        // An extension's own text for this ID, step and call wins; the generic wording below is
        // only for calls without one.
        if (const auto name = definitions_.extensions.extensionTextFor(p_[0].toUInt(), p_[1].toUInt(), p_[2].toUInt()))
            return concatenate(" ", *name);
        switch (p_[1].toInt()) {
            case Load: return concatenate(" LOAD ID:", p_[0], " ", s0_);
            case Execute:
                // s0_ has been through `orStar`, so a missing text is recognised by the marker and
                // not by being empty.
                return concatenate(" EXEC ID:", p_[0], " CALL:", p_[2], " param:", p_[3],
                                   s0_ == field::kNone ? "" : concatenate(", ", s0_));
            case Free: return concatenate(" FREE ID:", p_[0]);
            default: return {};
        }
    }

    int number_;
    Definitions& definitions_;
    FCString start_;
    std::array<FCString, 4> p_;
    FCString s0_;
};

// A number without a label still gets a readable entry: 999 would become "actionID:999".
FCString catalogueEntry(int number) {
    const char* label = findActionLabel(number, 0);
    return label ? concatenate(number, " ", label) : concatenate("actionID:", number);
}

}  // namespace

RunAction RunAction::read(const UxQuilletEditData& line) {
    return {ActionCall::fromText(line.text), line.text2};
}

void RunAction::write(UxQuilletEditData& line) const {
    // The number leads the text, followed by the arguments, which is what `fromText` is given in
    // `read`.
    line.set(kType, -1, joinFields(",", call.number, call.argumentsText()), summary, 0, 0);
}

void RunAction::describe(Definitions& definitions, const FCString& entry) {
    summary = SummaryWriter(call, definitions, entry.empty() ? catalogueEntry(call.number) : entry).summary();
}
