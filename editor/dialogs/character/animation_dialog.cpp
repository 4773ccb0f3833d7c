/*
 * Edits one animation command: the character, the part of it to animate, the sequence to give it
 * and what to bring back when a save is loaded. Tables pair radio buttons with the command values
 * they stand for, and the layout, the filling, the reading and the help texts all walk these
 * tables. show turns a command into checked controls, and collect turns the controls back into a
 * command or returns a refusal that points at a field. The sequence and pattern fields start
 * disabled, and onClick unlocks them for the choices that need them.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/commands/character/animation.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/character_items.h"
#include "lib/media/controls/picture_control.h"

namespace {

using Load = CharacterAnimation::Load;

enum Item {
    Picture = 1077,
    SystemAnimations = 1079,
    Loops = 1080,
    Sequence = 1270,
    Test = 1052,
    LoadPattern = 1271,
};

constexpr CharacterChoice kCharacter{1146, 1078};

struct TargetRadio {
    int id;
    int target;
    const char* caption;
};
// Named apart from the table because layout and show single this radio out: it is tied to the
// SystemAnimations box.
constexpr TargetRadio kMouth{1611, CharacterAnimation::kMouth, "口パク(システム管理)"};
// The first row is what show falls back to when the command's target matches no row. The order is
// also the order on screen, between the labels 奧 and 前.
constexpr TargetRadio kTargets[] = {
    {1585, CharacterAnimation::kBody, "P.000（体本体）"},
    {1596, CharacterAnimation::kBackArea, "P.002（拡張領域）"},
    {1607, CharacterAnimation::kEyes, "目パチ"},
    kMouth,
    {1612, CharacterAnimation::kFrontArea, "P.001（拡張領域）"},
};

/// The ways to set the sequence; the last one is a sequence of the line's own.
struct SequenceRadio {
    int id;
    // A bit of the command's options. The own sequence has 0, so a bit test never matches it; it
    // is recognised by the absence of the other bits.
    unsigned option;
    const char* caption;
};
constexpr SequenceRadio kOwnSequence{1589, 0, "任意のシーケンスを定義する"};
// show takes the stop row as kSequences[1], so that row must stay at index 1.
constexpr SequenceRadio kSequences[] = {
    {1586, CharacterAnimation::kDefined, "オリジナルシーケンスに戻す"},
    {1587, CharacterAnimation::kStops, "停止させる"},
    {1588, CharacterAnimation::kPrevious, "直前に設定されていたシーケンスに戻す"},
    kOwnSequence,
};

/// In the order of `Load`.
constexpr int kLoadRadios[] = {1590, 1591, 1592, 1593};
// Paired with kLoadRadios by index, as layout walks both arrays with one counter. A caption out of
// place would label the wrong radio.
constexpr const char* kLoadCaptions[] = {"何もしない（立ちキャラ設定時の設定を利用）", "任意のパターンを表示",
                                         "最後のパターンを表示", "シーケンスを復帰させる"};
/// The loads that need a sequence of the line's own.
constexpr int kSequenceLoads[] = {kLoadRadios[2], kLoadRadios[3]};

// A command goes through show on the way in and collect on the way out, so a field added to one
// needs its counterpart in the other.
class CtrlCharaAnimeDialog : public CommandDialog<CharacterAnimation> {
public:
    explicit CtrlCharaAnimeDialog(CommandEditParam& param)
        : CommandDialog(param, "キャラアニメの制御（シーケンス設定）") {}

private:
    Layout layout() override {
        Layout targets = column("奧");
        for (const TargetRadio& each : kTargets) {
            // The :: is needed because the variable radio hides the function of that name from its
            // own initialiser on.
            Layout radio = ::radio(each.id, each.caption);
            targets.add(each.id == kMouth.id ? std::move(radio).enabledBy(SystemAnimations) : std::move(radio));
        }
        targets.add("前");
        Layout sequences = column();
        for (const SequenceRadio& each : kSequences)
            sequences.add(radio(each.id, each.caption));
        sequences.add(row(edit(Sequence).chars(32).grow().disabled(),
                          button(Test, "テスト").disabled().on([this] { notImplementedBox(hwnd); })));
        Layout loads = column();
        for (int i = 0; i < std::ssize(kLoadRadios); ++i) {
            Layout radio = ::radio(kLoadRadios[i], kLoadCaptions[i]);
            // These two loads take their pattern from the Sequence field in collectLoad, so they
            // stay disabled until an own sequence is chosen.
            loads.add(std::ranges::count(kSequenceLoads, kLoadRadios[i]) ? std::move(radio).disabled()
                                                                         : std::move(radio));
        }
        loads.add(edit(LoadPattern).chars(32).grow().disabled());
        return row(column(group("操作するキャラ", characterChoice(*this, kCharacter)), pictureBox(Picture, 120, 120),
                          group("オプション", checkBox(SystemAnimations, "システム制御アニメも操作する"),
                                checkBox(Loops, "シーケンスをループさせる"))),
                   column(group("操作対象", std::move(targets)), group("シーケンスの設定", std::move(sequences)),
                          group("ロード時の復帰設定", std::move(loads))));
    }

    std::vector<ItemHelp> itemHelp() const override;

    // show calls this too, so that an existing line unlocks the same controls as a click by the
    // user. Ids other than these two change nothing here.
    void onClick(int id) override {
        if (id == kOwnSequence.id)
            enableItems({Sequence, Test, kSequenceLoads[0], kSequenceLoads[1]});
        else if (id == kLoadRadios[static_cast<int>(Load::Pattern)])
            enableItem(LoadPattern);
    }
    // Undoes the attach made in show, which ties picture_ to a control of this window.
    void onDestroy() override { picture_.detach(); }

    void show(const CharacterAnimation& command) override {
        picture_.attach(hwnd, Picture);
        hint("全キャラを一覧したい場合は「キャラ」のチェックを外して下さい。");
        // A new line has no character chosen yet, so -1 is passed in place of the command's id.
        fillCharacterComboSelecting(*this, kCharacter, isNewLine() ? -1 : command.characterId);
        const auto* target = std::ranges::find(kTargets, command.target, &TargetRadio::target);
        check(target == std::end(kTargets) ? kTargets[0].id : target->id);
        // The command has no bit for this box; its state is derived from the target. A line for
        // the mouth must tick it, because the mouth radio is enabled by it.
        check(SystemAnimations, command.target == kMouth.target);
        check(Loops, command.options & CharacterAnimation::kLoops);
        // Takes the first row whose bit is set. With kDefined and kStops both set the search ends
        // at row 0, and the test below moves it to row 1. With none of the three bits set it
        // yields the end, which means an own sequence.
        const auto* sequence =
            std::ranges::find_if(kSequences, [&](const SequenceRadio& each) { return each.option & command.options; });
        // Of the bits, stopping counts first.
        if (command.options & CharacterAnimation::kStops)
            sequence = &kSequences[1];
        if (sequence == std::end(kSequences) || sequence->id == kOwnSequence.id) {
            check(kOwnSequence.id);
            onClick(kOwnSequence.id);
            setText(Sequence, command.sequence);
        } else {
            check(sequence->id);
        }
        // The Load value is used directly as an index, so it has to stay within the four entries
        // and follow their order.
        const int load = kLoadRadios[static_cast<int>(command.load)];
        check(load);
        if (command.load == Load::Pattern) {
            onClick(load);
            setText(LoadPattern, command.loadPattern);
        }
    }

    Refusal collect(CharacterAnimation& command) override {
        // The combo gives only a name, so the character is looked up again in the project's
        // definitions, and a name that matches none is refused.
        const UxQuilletCharacterData* character =
            project().definitions().characters.findCharacterByName(text(kCharacter.combo));
        if (!character)
            return Refusal::field(kCharacter.combo);
        command.characterId = character->id;
        command.name = character->viewName;
        const auto* target =
            std::ranges::find_if(kTargets, [this](const TargetRadio& each) { return isChecked(each.id); });
        // With no target radio checked the command gets kNoTarget, which is a valid result and not
        // a refusal.
        command.target = target == std::end(kTargets) ? CharacterAnimation::kNoTarget : target->target;
        // Assigned afresh, so bits from the earlier state of the line are dropped. Loops with the
        // stop radio gives kLoops | kStops; Loops with an own sequence gives kLoops alone, since
        // that row adds 0.
        command.options = isChecked(Loops) ? unsigned{CharacterAnimation::kLoops} : 0u;
        for (const SequenceRadio& each : kSequences) {
            if (isChecked(each.id)) {
                command.options |= each.option;
                break;
            }
        }
        command.sequence = isChecked(kOwnSequence.id) ? text(Sequence) : FCString();
        return collectLoad(command);
    }

    // Returns an empty Refusal when the load setting is accepted. It reads the Sequence field
    // itself, not command.sequence, which is empty unless the own sequence is checked.
    Refusal collectLoad(CharacterAnimation& command) const {
        const int load = checkedIndex(kLoadRadios);
        command.load = load < 0 ? Load::Nothing : static_cast<Load>(load);
        // Cleared first, so that Load::Nothing leaves no pattern over from an earlier edit.
        command.loadPattern.clear();
        switch (command.load) {
            case Load::Pattern:
                command.loadPattern = text(LoadPattern);
                if (command.loadPattern.empty())
                    return {
                        "「任意のパターン表示」が指定されていますが、パターンが指定されていません。パターンの内容を"
                        "確認して下さい",
                        LoadPattern};
                break;
            case Load::LastPattern:
                // An empty result means that no last pattern was found. The refusal then points at
                // Sequence, where the cause lies, and not at LoadPattern, which belongs to the
                // other choice.
                command.loadPattern = lastPatternOf(text(Sequence));
                if (command.loadPattern.empty())
                    return {
                        "「最後のパターン表示」が指定されていますが、最後のシーケンスパターンを検出できません"
                        "でした。任意シーケンスの内容を確認して下さい",
                        Sequence};
                break;
            case Load::Sequence: command.loadPattern = text(Sequence); break;
            default: break;
        }
        return {};
    }

    FCPictureControl picture_;
};

std::vector<ItemHelp> CtrlCharaAnimeDialog::itemHelp() const {
    // The ids are gathered from the radio tables, so a row added there gets its help without a
    // change here.
    ItemIds targets{};
    for (const TargetRadio& each : kTargets)
        targets.push_back(each.id);
    ItemIds sequences{Test, Sequence};
    for (const SequenceRadio& each : kSequences)
        sequences.push_back(each.id);
    ItemIds loads{LoadPattern};
    for (const int each : kLoadRadios)
        loads.push_back(each);
    return {
        {{kCharacter.sceneOnly, kCharacter.combo}, "動きを指定するキャラを選択します。"},
        {{SystemAnimations, Loops},
         paneHelp(
             "「【0xF040C0】システム制御アニメも操作する【-1】」をチェックすると、口パクのようなシステムが動的に"
             "シーケンスを変更するアニメーションのシーケンスも設定できるようになります。\n「【0xF040C0】シーケンスを"
             "ループさせる【-1】」をチェックすると任意のシーケンス定義で定義されたシーケンスがループとして設定され"
             "ます。")},
        {targets,
         paneHelp("シーケンスを設定するサブレイヤーを選びます。手前のサブレイヤーは、普通のレイヤーと同じように奥の"
                  "ものを覆います。\nP.000 は体本体、P.002 は目パチと口パクの奥にある拡張領域、P.001 はその手前の拡張"
                  "領域です。アニメーションを持つサブレイヤーは、立ちキャラの定義で決まります。")},
        {sequences,
         paneHelp("【0xFF0000】オリジナルシーケンスに戻す【-1】は、立ちキャラ定義のシーケンスに戻します。\n"
                  "【0xFF0000】停止させる【-1】は、アニメーションを止めます。シーケンス「.」の設定とほぼ同じです。\n"
                  "【0xFF0000】直前に設定されていたシーケンスに戻す【-1】は、最後の変更の前のシーケンスに戻します。"
                  "保存されるシーケンスは１つだけなので、２回続けても２段階は戻りません。\n"
                  "【0xFF0000】任意のシーケンスを定義する【-1】は、標準のアニメーションシーケンス表記で書いた"
                  "シーケンスを設定します。GLOSSARY/format.animationSeq.html をご覧下さい。\n"
                  "「テスト」は、まだ使えません。")},
        {loads,
         paneHelp("セーブデータをロードしたときにキャラが見せるものを指定します。\n"
                  "【0xFF0000】何もしない【-1】は、立ちキャラ定義の設定に戻します。\n"
                  "【0xFF0000】任意のパターンを表示【-1】は、指定したパターン（またはシーケンス）を表示します。"
                  "パターン A の表示は、シーケンス「A.0[.]」とほぼ同じです。\n"
                  "【0xFF0000】最後のパターンを表示【-1】は、任意のシーケンスの最後のパターンを表示します。\n"
                  "【0xFF0000】シーケンスを復帰させる【-1】は、任意のシーケンスをループの設定とともに復帰させます。")},
    };
}

}  // namespace

int runCharacterAnimationDialog(CommandEditParam& param) {
    return runDialog<CtrlCharaAnimeDialog>(param);
}
