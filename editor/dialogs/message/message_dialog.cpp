/*
 * Edits one message line: who speaks, under which name, the text, its voice and how it is
 * displayed. show copies a MessageLine into the controls and collect reads them back, refusing a
 * line without a defined speaker or with voice effects ticked but none chosen. The plain on/off
 * options run through tables that the layout, show and collect share, while mark-up and balloon
 * have helpers of their own that work on the same window. The voice effects travel as text in a
 * read-only item, which a second dialog rewrites.
 */
#include "editor/dialogs/message/message_dialog.h"

#include "editor/dialogs/message/balloon_fields.h"
#include "editor/dialogs/message/markup_tools.h"
#include "editor/dialogs/message/voice_effect_dialog.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/sound_fields.h"
#include "editor/widgets/sound_library.h"
#include "lib/core/files/path_name.h"

namespace {

// MarkupTools::Item numbers controls of the same window, so the two enums must not share a value.
enum Item {
    Speaker = kCharacterCombo,
    SpecialName = 1270,
    Message = 1271,
    MessageId = 1272,
    Play = 1625,
    ResetId = 1462,
    HasEffects = 1092,
    Effects = 1285,
    EditEffects = 1651,
};

// The member pointer lets one table entry serve to draw the box, tick it from the line and write
// it back.
struct Option {
    int id;
    const char* caption;
    bool MessageLine::*value;
};

constexpr Option kDisplayOptions[] = {
    {1078, "表示後入力を待つ", &MessageLine::waitsForInput},
    {1079, "クチパクさせない", &MessageLine::noLipMovement},
    {1081, "継続表示", &MessageLine::continues},
    {1082, "継続時改行", &MessageLine::startsNewLine},
    {1089, "カメラ連動の適用を反転", &MessageLine::invertsCameraLink},
};
constexpr Option kVoiceOptions[] = {
    {1093, "音声を停止しない", &MessageLine::keepsVoice},
    {1094, "裏チャンネルで音声を再生", &MessageLine::usesBackChannel},
};
constexpr Option kScriptOptions[] = {
    {1090, "音声収録は不要", &MessageLine::needsNoRecording},
    {1091, "呼称も出力する", &MessageLine::printSpecialName},
    {1080, "コメント化しても出力する", &MessageLine::printWhenSuppressed},
};
// show and collect walk this list, while the layout names the tables one by one. A table missing
// here would be drawn, but its boxes would neither show the line nor change it.
constexpr std::span<const Option> kOptionGroups[] = {kDisplayOptions, kVoiceOptions, kScriptOptions};

constexpr char kOptionsHelp[] =
    "表示後入力を待つ：表示し終えたら、クリックやキー入力を待ちます。\n"
    "クチパクさせない：このメッセージの間、口を動かしません。\n"
    "継続表示：前のメッセージを消さず、その続きに表示します。\n"
    "継続時改行：前のメッセージを消さず、次の行から表示します。\n"
    "カメラ連動の適用を反転：カメラのメッセージ連動の有無を、このメッセージだけ逆にします。\n"
    "音声を停止しない：次のメッセージに進んでも音声を止めません。\n"
    "裏チャンネルで音声を再生：通常とは別のチャンネルで再生します。\n"
    "コメント化しても出力する：コメント化したこの行も台本に載せます。";
constexpr char kNoVoiceEffect[] = "音声拡張設定では、「設定」でいずれかの効果を指定して下さい。";
constexpr char kSpecialNameHelp[] =
    "キャラの標準の名前の代わりに、ゲーム中に表示する名前です。空欄なら標準の名前になります。";
constexpr char kMessageHelp[] =
    "表示するメッセージを入力します。改行した位置は、ゲーム中でも改行されます。\n"
    "ルビは、文字列を選択して「ルビ」を押すか、【0xC00000】《文字列:ルビ》【-1】と書きます。";
constexpr char kMessageIdHelp[] =
    "メッセージIDは既読の管理に必要で、音声ファイルの番号にもなります。\n"
    "メッセージIDの割り振りを行うまでは-1です。\n"
    "「再生」はこのIDの音声を再生します。「初期化」はIDを-1に戻し、「復帰」で元のIDに戻ります。";

Layout optionBoxes(std::span<const Option> options) {
    Layout boxes = column();
    for (const Option& option : options)
        boxes.add(checkBox(option.id, option.caption));
    return inColumns(2, std::move(boxes)).help(paneHelp(kOptionsHelp));
}

class MessageDialog : public CommandDialog<MessageLine> {
public:
    explicit MessageDialog(CommandEditParam& param) : CommandDialog(param, "メッセージの入力") {}

private:
    Layout layout() override {
        return row(column(textFields(), markup_.editingRow(), markup_.styleGroup(), markup_.linkGroup()),
                   column(group("表示", optionBoxes(kDisplayOptions)), voiceGroup(), balloon_.layout(),
                          group("台本", optionBoxes(kScriptOptions)))
                       .fixedWidth());
    }

    Layout textFields() {
        Layout speaker = editCombo(Speaker).chars(18).grow().on([this] { followSpeaker(); });
        // ES_NOHIDESEL keeps the selection visible when the focus moves to a mark-up button, so
        // the user still sees what the button will change.
        Layout message = memo(Message).chars(64).lines(6).style(ES_NOHIDESEL).on([this] { showPreview(); });
        (isNewLine() ? speaker : message).focused();
        // With the whole text selected, as the first focus leaves it, one key would wipe it.
        whenReceived(WM_SHOWWINDOW, [this](WPARAM, LPARAM) {
            const int end = text(Message).length();
            sendItem(Message, EM_SETSEL, end, end);
        });
        return column(
            row("発言者", speaker.help("登録されているキャラ一覧から、発言者を選択します。"), "呼称",
                edit(SpecialName).chars(18).grow().on([this] { showPreview(); }).help(paneHelp(kSpecialNameHelp))),
            message.help(paneHelp(kMessageHelp)));
    }

    // The effects item is read-only because its text is the written form of a VoiceEffects, which
    // collect parses again; the picker button is the way to change it.
    Layout voiceGroup() {
        return group("音声",
                     row("メッセージID", number(MessageId).readOnly(),
                         player_.button(*this, Play,
                                        [this](SoundResourceManager& player) { player.playVoice(textInt(MessageId)); }),
                         button(ResetId, "初期化").on([this] { toggleId(); }))
                         .help(paneHelp(kMessageIdHelp)),
                     optionalField(HasEffects, "音声拡張設定",
                                   pickerField(
                                       edit(Effects).readOnly().grow(), EditEffects,
                                       [this] { editVoiceEffectsToItem(*this, Effects); }, "設定")),
                     optionBoxes(kVoiceOptions));
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }

    void show(const MessageLine& command) override {
        fillCharacterCombo(*this, Speaker);
        for (int index = 0; index < cbCount(Speaker); ++index) {
            if (comboItemText(Speaker, index) == command.speakerName)
                setCbCurSel(Speaker, index);
        }
        setText(SpecialName, command.specialName);
        setMultilineText(Message, command.message);
        for (const auto& options : kOptionGroups) {
            for (const Option& option : options)
                check(option.id, command.*option.value);
        }
        // Kept apart from the item, whose number toggleId changes, so that the original can be put
        // back.
        storedId_ = command.messageId;
        setInt(MessageId, storedId_);
        // A line without a number has nothing to reset or restore, and toggleId counts on a stored
        // ID of 0 or more.
        enableItem(ResetId, storedId_ >= 0);
        enableItem(Play, hasVoice(storedId_));
        showOptional(*this, HasEffects, Effects, command.voice.effects ? writeFields(command.voice) : FCString());
        markup_.show();
        balloon_.show(command);
        if (!isNewLine())
            setText(kHintItem, command.displayForm() + "." + command.message);
    }

    Refusal collect(MessageLine& command) override {
        const UxQuilletCharacterData* speaker = project().definitions().characters.findCharacterByName(text(Speaker));
        // An empty name gets its own message before the result of the lookup counts; a typed name
        // that no character has is refused after it.
        if (!hasText(Speaker))
            return {"話者を選んで下さい。", Speaker};
        if (!speaker)
            return {"話者には、定義されているキャラクターを選んで下さい。", Speaker};
        command.characterId = speaker->id;
        command.speakerName = speaker->viewName;
        command.specialName = text(SpecialName);
        command.message = multilineText(Message);
        command.messageId = textInt(MessageId);
        for (const auto& options : kOptionGroups) {
            for (const Option& option : options)
                command.*option.value = isChecked(option.id);
        }
        command.voice = readFields<VoiceEffects>(optionalText(*this, HasEffects, Effects));
        // No effect at all reads back as the box unticked.
        if (isChecked(HasEffects) && command.voice.effects == 0)
            return {kNoVoiceEffect, EditEffects};
        return balloon_.collect(command);
    }

    // An empty special name already stands for the speaker's usual one, so a special name equal to
    // the newly chosen speaker is dropped as redundant. Speaker A with special name B becomes just
    // B when B is picked.
    void followSpeaker() {
        if (hasText(SpecialName) && selectedComboText(Speaker) == text(SpecialName))
            setText(SpecialName, "");
        showPreview();
    }

    void showPreview() {
        if (hasText(Speaker))
            setText(kHintItem, joinParenthesized(text(Speaker), text(SpecialName)) + "." + text(Message));
    }

    // The comparison with the stored ID tells which way to go, so no separate state is needed.
    // With 57 stored, the first press finds 57, shows kUnnumbered and offers the way back; the
    // second finds another number and puts 57 back.
    void toggleId() {
        const bool resets = textInt(MessageId) == storedId_;
        setInt(MessageId, resets ? MessageLine::kUnnumbered : storedId_);
        setText(ResetId, resets ? "復帰" : "初期化");
    }

    // The sign is tested first, so that no file is looked up for a line without a number.
    bool hasVoice(int id) const { return id >= 0 && isFile(project().paths().getVoicePath(id)); }

    // Members are built after the base class, so the CommandDialogBase that the tools refer to
    // already exists here.
    MarkupTools markup_{*this, Message};
    BalloonFields balloon_{*this};
    int storedId_ = MessageLine::kUnnumbered;
    DialogSoundPlayer player_;
};

}  // namespace

int runMessageDialog(CommandEditParam& param) {
    return runDialog<MessageDialog>(param);
}
