/*
 * Edits a command that plays music: the piece, fade, volume, loop points, start position and end
 * notice. show puts the command into the items; collect checks them and then writes the command,
 * or returns a refusal that names the item. A point that is not set is stored as a marker text,
 * "0" for the two starts and "-1" for the loop end, so collect refuses those texts under a ticked
 * box. Picking another piece from the list runs followMusic, which brings the loop points in line
 * with that piece's definition while looping is on.
 */
#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/media/sound.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/sound_fields.h"
#include "editor/widgets/sound_library.h"
#include "lib/core/text/fields.h"

namespace {

constexpr int kLoudest = 256;

enum Item {
    Music = 1146,
    Play = 1768,
    Fade = 1147,
    Loops = 1078,
    HasLoopStart = 1082,
    LoopStart = 1271,
    HasLoopEnd = 1083,
    LoopEnd = 1272,
    HasStart = 1081,
    Start = 1270,
    ReportsEnd = 1079,
};

constexpr VolumeItems kVolume{1148, 1149, 1080};

class PlayMusicDialog : public CommandDialog<PlayMusic> {
public:
    explicit PlayMusicDialog(CommandEditParam& param) : CommandDialog(param, "音楽の再生") {}

private:
    Layout layout() override {
        return column(
            group("曲選択（R指定可）",
                  row(editCombo(Music).chars(32).grow(),
                      player_.button(*this, Play, [this](SoundResourceManager& player) { testPlayMusic(player); }))),
            row(group("fade時間（R指定可）", presetCombo(Fade, kFadeInPresets)),
                group("ボリューム設定(L/R)", kVolume.layout(*this, "LR同期"))),
            group(
                "再生", checkBox(Loops, "ループ再生"),
                column(loopPointRow(HasLoopStart, "ループ始点(Samples)を指定する", LoopStart, &SoundDefinition::valueA),
                       loopPointRow(HasLoopEnd, "ループ終点(Samples)を指定する(未実装)", LoopEnd,
                                    &SoundDefinition::valueB))
                    .indent()
                    .enabledBy(Loops),
                optionalField(HasStart, "再生開始位置を指定する", edit(Start).chars(12)),
                checkBox(ReportsEnd, "終了通知を行う")));
    }

    /// A point that the author asks for starts as the music defines it.
    Layout loopPointRow(int checkId, const char* caption, int item, int SoundDefinition::*point) {
        // Ticking the box proposes the defined point only when the field is empty, so a typed
        // value survives unticking and ticking again. With a defined start of 44100 an empty field
        // becomes 44100; a defined 0 leaves it empty.
        return row(checkBox(checkId, caption).on([this, checkId, item, point] {
            const SoundDefinition* music = definition(parseSoundNumber(text(Music)));
            if (isChecked(checkId) && !hasText(item) && music && music->*point > 0)
                setInt(item, music->*point);
        }),
                   number(item).chars(12).enabledBy(checkId));
    }

    std::vector<ItemHelp> itemHelp() const override;

    bool onCommand(int id, int code) override {
        // At CBN_SELCHANGE the edit part of the combo still holds the old text, so the new entry
        // is read from the list selection.
        if (id == Music && code == CBN_SELCHANGE)
            followMusic(selectedComboText(Music));
        return false;
    }

    void show(const PlayMusic& command) override {
        // The list is filled before showMusic looks for its entry there. A new line has no piece
        // to show yet.
        fillSoundCombo(*this, Music, SoundLibrary::Music);
        if (!isNewLine())
            showMusic(command.id);
        setText(Fade, soundNumberText(command.fadeTime));
        kVolume.show(*this, command.volume);
        check(Loops, command.loops);
        check(ReportsEnd, command.reportsEnd);
        showOptional(*this, HasStart, Start, command.hasStart() ? command.start : FCString());
        showOptional(*this, HasLoopStart, LoopStart, command.hasLoopStart() ? command.loopStart : FCString());
        showOptional(*this, HasLoopEnd, LoopEnd, command.hasLoopEnd() ? command.loopEnd : FCString());
    }

    /// How the list names the music, or its number; the summary takes what the dialog shows again.
    FCString musicText(int id) const {
        // Numbers from kFirstSoundRegister on stand for registers, whose value is not known here,
        // so they are shown as number text and not looked up as a piece.
        const SoundDefinition* music = id < kFirstSoundRegister ? definition(id) : nullptr;
        return music ? soundLabel(SoundLibrary::Music, *music) : soundNumberText(id);
    }

    void showMusic(int id) {
        const FCString shown = musicText(id);
        // A register or a piece without a list entry cannot be selected, so its text goes into the
        // edit part.
        if (selectCbString(Music, shown) < 0)
            setText(Music, shown);
    }

    Refusal collect(PlayMusic& command) override {
        if (!hasText(Music))
            return {"再生する音楽を選択してください", Music};
        // A number from the first register's on would come back as a register. An entry of the list names its number.
        for (const int item : {Music, Fade}) {
            // Text that matches a list entry passes as it is; anything else has to read as a
            // number or a register.
            if (findCbString(item, text(item)) < 0 && !readsAsSoundNumber(text(item)))
                return Refusal::field(item);
        }
        if (parseSoundNumber(text(Music)) < 0)
            return Refusal::below(0, Music);
        // Loop points count only while looping is on. Ticks left under an unticked loop box are
        // neither checked nor stored.
        const bool loops = isChecked(Loops);
        // The line reads these texts as points that are not set, so the boxes would come back unticked.
        const struct {
            bool used;
            int item;
            const char* unset;
            const char* refusal;
            bool takesRegister;  ///< else the line keeps what is typed, which is read as a number of samples alone
        } points[] = {
            {isChecked(HasStart), Start, "0", "再生開始位置を指定して下さい。0 は、先頭からの再生と読まれます。", true},
            {loops && isChecked(HasLoopStart), LoopStart, "0", "ループ始点を指定して下さい。0 は、先頭と読まれます。",
             false},
            {loops && isChecked(HasLoopEnd), LoopEnd, "-1", "ループ終点を指定して下さい。-1 は、終端と読まれます。",
             false},
        };
        for (const auto& point : points) {
            // The marker is tested before the format, so a start of "0" gets the message that
            // explains it, while "abc" gets the general refusal for the field.
            if (point.used && (!hasText(point.item) || text(point.item) == point.unset))
                return {point.refusal, point.item};
            const FCString typed = text(point.item);
            if (point.used && !(point.takesRegister ? readsAsSamplePosition(typed) : isWholeInt(typed)))
                return Refusal::field(point.item);
        }
        // All checks are done by now, so a refused dialog leaves the command as it was.
        command.id = parseSoundNumber(text(Music));
        command.label = musicText(command.id);
        command.fadeTime = parseSoundNumber(text(Fade));
        command.volume = kVolume.read(*this);
        command.loops = loops;
        command.reportsEnd = isChecked(ReportsEnd);
        command.start = textOr(isChecked(HasStart), Start, "0");
        command.loopStart = textOr(loops && isChecked(HasLoopStart), LoopStart, "0");
        command.loopEnd = textOr(loops && isChecked(HasLoopEnd), LoopEnd, "-1");
        return {};
    }

    // Gives the marker for a point that is not used. The markers passed in collect have to match
    // those in its points table, or a typed value could come back as not set.
    FCString textOr(bool used, int item, const char* unused) const {
        return used && hasText(item) ? text(item) : FCString(unused);
    }

    const SoundDefinition* definition(int id) const {
        return project().definitions().sounds.find(SoundLibrary::Music, id);
    }
    /// Loop points that differ from those of the chosen music are replaced, and the author is told of those lost.
    void followMusic(const FCString& chosen) {
        const SoundDefinition* music = definition(parseSoundNumber(chosen));
        if (!isChecked(Loops) || !music)
            return;
        // A defined end of 0 means that the piece has none, which the command writes as -1.
        // Without this step an unticked box, read as -1, would seem to differ from the definition.
        const int definedEnd = music->valueB == 0 ? -1 : music->valueB;
        const FCString start = replaceLoopPoint(HasLoopStart, LoopStart, 0, music->valueA,
                                                "ループ始点が変更された。変更前の値は 【0xC00000】");
        const FCString end =
            replaceLoopPoint(HasLoopEnd, LoopEnd, -1, definedEnd, "ループ終点が変更された。変更前の値は 【0xC00000】");
        if (!start.empty() || !end.empty())
            hint(start.empty() || end.empty() ? start + end : start + "\n" + end);
    }

    /// What the author should know of the value replaced.
    FCString replaceLoopPoint(int checkId, int item, int unset, int defined, const char* told) {
        // An unticked box counts as the marker. For a loop start, unticked against a defined 5000
        // gives 0, so 5000 is filled in silently; a ticked 3000 is replaced by 5000 and reported.
        // A defined value below 1 unticks the box and empties the field.
        const int current = isChecked(checkId) ? textInt(item) : unset;
        if (current == defined)
            return {};
        check(checkId, defined >= 1);
        if (defined >= 1)
            setInt(item, defined);
        else
            setText(item, "");
        return current > 0 ? concatenate(told, current, "【-1】") : FCString();
    }

    void testPlayMusic(SoundResourceManager& player) const {
        // Volumes outside 1 to 256 are played at 256 for the test, so a side set to 0 is still
        // heard. The command keeps the value as entered.
        const auto audible = [](int volume) { return volume < 1 || volume > kLoudest ? kLoudest : volume; };
        const StereoVolume volume = kVolume.read(*this);
        player.playMusic(text(Music).toInt(), audible(volume.left), audible(volume.right));
    }

    DialogSoundPlayer player_;
};

// The units differ by field: the fade is in milliseconds and positions are in samples of four
// bytes, so a loop start of 44100 lies 176,400 bytes into the sound data.
std::vector<ItemHelp> PlayMusicDialog::itemHelp() const {
    return {
        {{Music, Play},
         paneHelp("再生する音楽を選択します。「R12」のように書くと、レジスタの値の番号の曲を再生します。\n"
                  "「再生」で試聴できます。")},
        {{Fade}, paneHelp("フェードインの時間をmsで指定します。0はカットインです。曲の再生中はクロスフェードします。")},
        {{kVolume.left, kVolume.right, kVolume.same},
         "左右の音量を0～256で指定します。「LR同期」をチェックすると左右が同じになります。"},
        {{Loops, HasLoopStart, LoopStart, HasLoopEnd, LoopEnd},
         paneHelp("ループ再生では、ループ始点からループ終点までを繰り返します。単位はサンプル（16bitステレオの4バイト）"
                  "です。\n指定しない場合は、曲の先頭から終端までです。")},
        {{HasStart, Start}, paneHelp("再生を始める位置をサンプル単位で指定します。レジスタも指定できます。")},
        {{ReportsEnd}, "曲の終わりを選択アイテムのループに通知します。"},
    };
}

}  // namespace

int runPlayMusicDialog(CommandEditParam& param) {
    return runDialog<PlayMusicDialog>(param);
}
