/*
 * Builds the dialogs that edit the play and stop commands for ambient sounds, loops, sound effects
 * and music. The two run functions at the end pick a dialog class by the command kind in the
 * param. In a dialog, layout places the items, show fills them from the command, and collect reads
 * them back or returns a Refusal with a message and the item concerned. The play dialogs share
 * their items through SoundFields and the stop dialogs through stopLayout; both disable the items
 * that don't apply to a kind instead of leaving them out.
 */
#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/media/sound.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/sound_fields.h"
#include "lib/core/text/fields.h"

namespace {

using Source = PlaySoundEffect::Source;

constexpr VolumeItems kVolume{1148, 1149, 1080};

/// The fields that the dialogs of ambient sounds, loop sound effects and sound effects share, each enabled for the
/// commands that store it.
class SoundFields {
public:
    enum Item {
        Sound = 1270,
        SoundGroup = 1730,
        Pick = 1624,
        Fade = 1147,
        Channel0 = 1585,
        Channel1 = 1596,
        Wave = 1607,
        Voice = 1611,
        Vorbis = 1612,
        Waits = 1078,
        AsCharacter = 1082,
    };
    static constexpr CharacterChoice kCharacter{kCharacterCombo, 1081, kEnteredCharacters | kSpeakingCharacters,
                                                kDefinedCharacters};

    // A dialog creates this as a member from its own *this, so the constructor just keeps the
    // reference and calls nothing on the dialog, whose construction isn't finished yet.
    SoundFields(CommandDialogBase& dialog, CommandType kind) : dialog_(dialog), kind_(kind) {}

    // The conditions go into the returned layout and can run after this method has ended. So the
    // local flags are captured by value, while d may be captured by reference, as it names the
    // dialog itself. For CMD_PLAYLOOP, ambient and effect are both false: the fade time, PCM and
    // vorbis are enabled, but voice, the channels and the wait box are not.
    Layout layout() const {
        CommandDialogBase& d = dialog_;
        const bool ambient = kind_ == CMD_PLAYENV;
        const bool effect = isEffect();
        const auto voice = [&d] { return d.isChecked(Voice); };
        return column(
            group(SoundGroup, "効果音指定(式可)",
                  pickerField(edit(Sound).chars(24).grow(), Pick,
                              [&d, ambient] { ambient ? pickAmbientToItem(d, Sound) : pickSoundToItem(d, Sound); })),
            row(group("音量設定", kVolume.layout(d, "左右音量統一")),
                group("F/I 時間 ms", presetCombo(Fade, kFadeInPresets)).enabledIf([effect] { return !effect; })),
            row(group("再生チャンネル指定", radio(Channel0, "Ch.0 を利用する"), radio(Channel1, "Ch.1 を利用する"))
                    .enabledIf([effect, voice] { return effect && !voice(); }),
                group("対象", radio(Wave, "PCM(.wav)"),
                      radio(Voice, "音声 (.v)").enabledIf([effect] { return effect; }), radio(Vorbis, "vorbis (.ogg)"))
                    .enabledIf([ambient] { return !ambient; })),
            checkBox(Waits, "再生終了を待つ").enabledIf([effect] { return effect; }),
            group("音声対象キャラ指定", checkBox(AsCharacter, "キャラ音声として出力").enabledIf(voice),
                  characterChoice(d, kCharacter, "登場キャラのみ").enabledIf([&d, voice] {
                      // Nothing here clears the AsCharacter tick when another source is chosen, so
                      // both have to be tested, as collect does too.
                      return voice() && d.isChecked(AsCharacter);
                  })));
    }

    void show(const FCString& sound, int fadeTime, const StereoVolume& volume) const {
        if (kind_ == CMD_PLAYENV) {
            dialog_.setTitle("環境音の再生");
            dialog_.setText(SoundGroup, "環境音指定");
        }
        dialog_.setText(Sound, sound);
        dialog_.setInt(Fade, fadeTime);
        kVolume.show(dialog_, volume);
    }

    // PlaySoundEffectDialog edits both kinds, so layout has to treat them alike.
    bool isEffect() const { return kind_ == CMD_PLAYSE || kind_ == CMD_PLAYSYNCSE; }

    static std::vector<ItemHelp> help() {
        return {
            {{Sound, Pick},
             paneHelp("再生する効果音の番号を指定します。「参照...」で一覧から選べます。\n"
                      "効果音では、番号の代わりに式やレジスタ（R100 など）も書けます。音声では、メッセージIDです。")},
            {{kVolume.left, kVolume.right, kVolume.same}, "左右の音量を0～256で指定します。-1は音量を指定しません。"},
            {{Fade}, "フェードインの時間をmsで指定します。"},
            {{Channel0, Channel1}, "効果音を再生するチャンネルです。音声はチャンネル0で再生されます。"},
            {{Wave, Voice, Vorbis}, "再生するファイルの種類です。"},
            {{Waits}, "チェックすると、再生が終わるまで次の行に進みません。"},
            {{AsCharacter, kCharacterCombo, kCharacter.sceneOnly}, "音声を、指定したキャラの音声として出力します。"},
        };
    }

    /// The name of a numbered sound.
    FCString nameOf(SoundLibrary library, int id) const {
        // A number without a definition gives an empty name, not a refusal, so a command may refer
        // to a sound that the project doesn't define.
        const SoundDefinition* sound = dialog_.project().definitions().sounds.find(library, id);
        return sound ? sound->name : FCString();
    }

private:
    CommandDialogBase& dialog_;
    CommandType kind_;
};

using Item = SoundFields::Item;

class PlayAmbientSoundDialog : public CommandDialog<PlayAmbientSound> {
public:
    explicit PlayAmbientSoundDialog(CommandEditParam& param) : CommandDialog(param, "効果音の再生") {}

private:
    Layout layout() override { return fields_.layout(); }
    std::vector<ItemHelp> itemHelp() const override { return SoundFields::help(); }
    int hintLines() const override { return 2; }

    void show(const PlayAmbientSound& command) override {
        // A new line opens with an empty sound field instead of the command's initial id, so
        // collect refuses it until a sound is entered.
        fields_.show(isNewLine() ? FCString() : FCString().appendInt(command.id), command.fadeTime, command.volume);
    }

    Refusal collect(PlayAmbientSound& command) override {
        // Tested before the number is read, because an empty field would read as 0 and pass for
        // sound 0.
        if (!hasText(Item::Sound))
            return {"効果音を指定してください", Item::Sound};
        command.id = textInt(Item::Sound);
        command.fadeTime = textInt(Item::Fade);
        command.volume = kVolume.read(*this);
        // Ambient sounds have their own library, so the same number looked up in
        // SoundLibrary::Effects could give the name of another sound.
        command.name = fields_.nameOf(SoundLibrary::Ambient, command.id);
        return {};
    }

    SoundFields fields_{*this, CMD_PLAYENV};
};

class PlayLoopSoundDialog : public CommandDialog<PlayLoopSound> {
public:
    explicit PlayLoopSoundDialog(CommandEditParam& param) : CommandDialog(param, "効果音の再生") {}

private:
    Layout layout() override { return fields_.layout(); }
    std::vector<ItemHelp> itemHelp() const override { return SoundFields::help(); }
    int hintLines() const override { return 2; }

    void show(const PlayLoopSound& command) override {
        fields_.show(isNewLine() ? FCString() : FCString().appendInt(command.id), command.fadeTime, command.volume);
        // The wait box and the channels are disabled for a loop and collect doesn't read them;
        // these two ticks just give them a definite state.
        check(Item::Waits);
        check(Item::Channel0);
        check(command.isVorbis ? Item::Vorbis : Item::Wave);
    }

    Refusal collect(PlayLoopSound& command) override {
        if (!hasText(Item::Sound))
            return {"効果音を指定してください", Item::Sound};
        command.id = textInt(Item::Sound);
        command.fadeTime = textInt(Item::Fade);
        command.volume = kVolume.read(*this);
        // One flag is enough, since layout disables the voice radio for this kind: what isn't
        // vorbis is stored as PCM.
        command.isVorbis = isChecked(Item::Vorbis);
        command.name = fields_.nameOf(SoundLibrary::Effects, command.id);
        return {};
    }

    SoundFields fields_{*this, CMD_PLAYLOOP};
};

// Edits both CMD_PLAYSE and CMD_PLAYSYNCSE. Unlike the two dialogs above, it keeps the sound as
// text, because an expression or a register such as R100 may stand in place of a number.
class PlaySoundEffectDialog : public CommandDialog<PlaySoundEffect> {
public:
    explicit PlaySoundEffectDialog(CommandEditParam& param) : CommandDialog(param, "効果音の再生") {}

private:
    Layout layout() override { return fields_.layout(); }
    std::vector<ItemHelp> itemHelp() const override { return SoundFields::help(); }
    int hintLines() const override { return 2; }

    // Gives a new command the defaults of its kind: CMD_PLAYSYNCSE waits and uses channel 0, while
    // CMD_PLAYSE doesn't wait and uses channel 1.
    PlaySoundEffect initial() override {
        PlaySoundEffect command;
        command.waits = param().kind == CMD_PLAYSYNCSE;
        command.channel = command.waits ? 0 : 1;
        return command;
    }

    void show(const PlaySoundEffect& command) override {
        // The 0 is a filler for the fade item, which is disabled for sound effects and not read by
        // collect.
        fields_.show(command.sound, 0, command.volume);
        check(Item::Waits, command.waits);
        check(command.channel == 1 ? Item::Channel1 : Item::Channel0);
        constexpr std::pair<Source, int> kSources[] = {
            {Source::Wave, Item::Wave}, {Source::Voice, Item::Voice}, {Source::Vorbis, Item::Vorbis}};
        // The search compares the first member of the pairs, and second is then the radio to
        // check. The result is used without a test for the end, so a new Source value needs an
        // entry in kSources.
        check(std::ranges::find(kSources, command.source, &std::pair<Source, int>::first)->second);
        // collect stores 0 when no character is named. Such a voice opens with AsCharacter
        // unticked and passes -1 to the combo, as the other sources do.
        const bool namesCharacter = command.source == Source::Voice && command.characterId > 0;
        check(Item::AsCharacter, namesCharacter);
        fillCharacterComboSelecting(*this, SoundFields::kCharacter, namesCharacter ? command.characterId : -1);
    }

    Refusal collect(PlaySoundEffect& command) override {
        if (!hasText(Item::Sound))
            return {"効果音を指定してください", Item::Sound};
        command.sound = text(Item::Sound);
        command.volume = kVolume.read(*this);
        command.waits = isChecked(Item::Waits);
        command.channel = isChecked(Item::Channel0) ? 0 : 1;
        command.source = isChecked(Item::Voice)    ? Source::Voice
                         : isChecked(Item::Vorbis) ? Source::Vorbis
                                                   : Source::Wave;
        // A null result matters only to a voice with AsCharacter ticked, which is refused next.
        // The range test after that can therefore use character without a null check.
        const UxQuilletCharacterData* character =
            project().definitions().characters.findCharacterByName(text(kCharacterCombo));
        // Without its character the voice reopens as anybody's.
        if (command.source == Source::Voice && isChecked(Item::AsCharacter) && !character)
            return {"音声の対象キャラを選択して下さい。", kCharacterCombo};
        // The target word keeps only ids from 1 to 255; the voice of another would reopen as anybody's.
        if (command.source == Source::Voice && isChecked(Item::AsCharacter) &&
            (character->id < PlaySoundEffect::kFirstKeptCharacter ||
             character->id > PlaySoundEffect::kLastKeptCharacter))
            return {FCString::format("キャラ音声には、キャラIDが %d から %d のキャラを選択して下さい。",
                                     PlaySoundEffect::kFirstKeptCharacter, PlaySoundEffect::kLastKeptCharacter),
                    kCharacterCombo};
        // Other cases store 0, so a character left in the combo from an earlier choice doesn't
        // reach a PCM or vorbis command.
        command.characterId =
            command.source == Source::Voice && isChecked(Item::AsCharacter) && character ? character->id : 0;
        command.name = fields_.nameOf(SoundLibrary::Effects, command.sound.toInt());
        return {};
    }

    SoundFields fields_{*this, param().kind};
};

/// The fields of the stop dialogs, each enabled for the commands that store it.
enum StopItem { FadeOut = 1146, StopChannel0 = 1585, StopChannel1 = 1596, WaitsForEnd = 1078, ForVoice = 1079 };

std::vector<ItemHelp> stopHelp() {
    return {
        {{FadeOut}, "フェードアウトの時間をmsで指定します。0はすぐに止めます。"},
        {{StopChannel0, StopChannel1}, "止める効果音のチャンネルです。"},
        {{WaitsForEnd},
         paneHelp("再生が終わるまで待ちます。\n音楽の終わりを待つときは、フェードアウトの時間を0にして下さい。")},
        {{ForVoice}, "音声を止めます。音声はチャンネル0で再生されています。"},
    };
}

// The flags choose the command: music alone enables fade and wait, effect alone enables channel,
// wait and voice, and neither leaves just the fade time, for a looped sound. The dialog is
// captured by reference because the channel condition reads ForVoice when it runs, so it must
// outlive the layout.
Layout stopLayout(FCDialogBase& dialog, bool music, bool effect) {
    return column(
        group("fadeOut時間", presetCombo(FadeOut, kFadeOutPresets)).enabledIf([effect] { return !effect; }),
        group("channel", row(radio(StopChannel0, "CH0"), radio(StopChannel1, "CH1"))).enabledIf([&dialog, effect] {
            return effect && !dialog.isChecked(ForVoice);
        }),
        checkBox(WaitsForEnd, "再生終了を待つ").enabledIf([music, effect] { return music || effect; }),
        checkBox(ForVoice, "音声が対象").enabledIf([effect] { return effect; }));
}

// Keeps the rule that waiting for the music to end goes with a fade time of 0: show corrects a
// line that breaks it, and collect refuses to store one.
class StopMusicDialog : public CommandDialog<StopMusic> {
public:
    explicit StopMusicDialog(CommandEditParam& param) : CommandDialog(param, "再生停止") {}

private:
    Layout layout() override { return stopLayout(*this, true, false); }
    std::vector<ItemHelp> itemHelp() const override { return stopHelp(); }

    void show(const StopMusic& command) override {
        // A stored wait with a fade of 500 opens with 0 in the field, and the hint below reports
        // the 500. Without the wait, the 500 is shown as it is.
        setInt(FadeOut, command.waits && command.fadeTime > 0 ? 0 : command.fadeTime);
        check(WaitsForEnd, command.waits);
        if (command.waits && command.fadeTime > 0)
            hint(concatenate(
                "音楽の終了を待つ場合、F/O時間は０でなければならないため修正しました。オリジナルの値は【0xC00000】",
                command.fadeTime, "【-1】でした。"));
    }

    Refusal collect(StopMusic& command) override {
        // Replaces the whole command; the braces give the fade time first and the wait flag
        // second.
        command = {textInt(FadeOut), isChecked(WaitsForEnd)};
        // Opening such a line sets the time to 0, so a second OK would store another line.
        if (command.waits && command.fadeTime > 0)
            return {"音楽の終了を待つ場合、F/O時間は０でなければなりません。", FadeOut};
        return {};
    }
};

class StopLoopedSoundDialog : public CommandDialog<StopLoopedSound> {
public:
    explicit StopLoopedSoundDialog(CommandEditParam& param) : CommandDialog(param, "再生停止") {}

private:
    Layout layout() override { return stopLayout(*this, false, false); }
    std::vector<ItemHelp> itemHelp() const override { return stopHelp(); }
    // collect doesn't set the kind, so a new command has to receive it here.
    StopLoopedSound initial() override { return {param().kind}; }

    void show(const StopLoopedSound& command) override { setInt(FadeOut, command.fadeTime); }

    Refusal collect(StopLoopedSound& command) override {
        command.fadeTime = textInt(FadeOut);
        // The line reads a negative time as 0.
        return atLeast(FadeOut, 0);
    }
};

class StopSoundEffectDialog : public CommandDialog<StopSoundEffect> {
public:
    explicit StopSoundEffectDialog(CommandEditParam& param) : CommandDialog(param, "再生停止") {}

private:
    Layout layout() override { return stopLayout(*this, false, true); }
    std::vector<ItemHelp> itemHelp() const override { return stopHelp(); }

    void show(const StopSoundEffect& command) override {
        // The fade item is disabled for this command, but showing the time here and reading it in
        // collect carries the stored value through the dialog.
        setInt(FadeOut, command.fadeTime);
        check(WaitsForEnd, command.waits);
        check(ForVoice, command.isVoice);
        check(command.channel == 0 ? StopChannel0 : StopChannel1);
    }

    Refusal collect(StopSoundEffect& command) override {
        command.isVoice = isChecked(ForVoice);
        // The condition joins both tests, so a voice gets channel 0 even if CH1 is still checked
        // on the disabled radios. isVoice has to be set before this line.
        command.channel = command.isVoice || isChecked(StopChannel0) ? 0 : 1;
        command.waits = isChecked(WaitsForEnd);
        command.fadeTime = textInt(FadeOut);
        return {};
    }
};

}  // namespace

// The default case takes CMD_PLAYSE and CMD_PLAYSYNCSE, but also a kind that isn't named here, so
// a play kind with another command type needs its own case.
int runPlaySoundDialog(CommandEditParam& param) {
    switch (param.kind) {
        case CMD_PLAYENV: return runDialog<PlayAmbientSoundDialog>(param);
        case CMD_PLAYLOOP: return runDialog<PlayLoopSoundDialog>(param);
        default: return runDialog<PlaySoundEffectDialog>(param);
    }
}

// The default case goes to the looped sound dialog, whose command records its own kind.
int runStopSoundDialog(CommandEditParam& param) {
    switch (param.kind) {
        case CMD_STOPMUSIC: return runDialog<StopMusicDialog>(param);
        case CMD_STOPSE: return runDialog<StopSoundEffectDialog>(param);
        default: return runDialog<StopLoopedSoundDialog>(param);
    }
}
