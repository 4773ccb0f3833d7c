/*
 * Lets the user edit three kinds of sound command: one that defines an ambient sound of four
 * parts, one that plays an ambient voice and one that stops it. runAmbientDialog() picks the
 * dialog by the kind of line. A dialog describes its items in layout(), fills them from the
 * command in show() and writes them back in collect(), which can refuse and point to the item to
 * correct. The definition dialog also writes to the project's list of ambient sounds once its line
 * is stored, and reads the description back from there.
 */
#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/media/sound.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/sound_fields.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/list_view.h"

namespace {

using Playing = DefineAmbientSound::Playing;
using AmbientPart = DefineAmbientSound::Part;

/// The items of one of the four sounds of an ambient sound.
struct PartItems {
    int used;  ///< kNoItem for the first, which is always used
    int sound;
    int pickSound;
    int playing;
    int interval;
    int left;
    int right;
    int pickVolume;
};

// Row n holds the items of command.parts[n], so the order of the rows decides which stored part a
// row edits. The numbers must differ from one another and from Id, PickId and Description, which
// are in the same dialog. The dialogs below reuse some of them, such as 1270, for items of their
// own.
constexpr PartItems kParts[DefineAmbientSound::kParts] = {
    {kNoItem, 1270, 1625, 1146, 1559, 1271, 1272, 1636},
    {1079, 1273, 1646, 1147, 1560, 1274, 1275, 1647},
    {1080, 1276, 1648, 1148, 1561, 1277, 1278, 1649},
    {1081, 1279, 1650, 1149, 1562, 1280, 1281, 1651},
};
// Keeps the order of the captions in the combo box of partRow(), as the index of a mode here is
// its index there. Loop is found at 1, which selects "ループ", and a selection of 1 is read back as
// Loop. A new mode needs the same place in both lists.
constexpr Playing kPlayings[] = {Playing::Once, Playing::Loop, Playing::Interval};

class DefineAmbientSoundDialog : public CommandDialog<DefineAmbientSound> {
public:
    explicit DefineAmbientSoundDialog(CommandEditParam& param) : CommandDialog(param, "環境音の設定") {}

private:
    enum Item { Id = 1445, PickId = 1652, Description = 1282 };

    // The header row has eight cells to match the eight that partRow() returns, with blanks where
    // a column needs no caption.
    Layout layout() override {
        return column(form("ID", pickerField(number(Id), PickId, [this] { pickAmbientToItem(*this, Id); }), "説明",
                           edit(Description).chars(40).grow()),
                      repeatedRows(
                          DefineAmbientSound::kParts, [this](int index) { return partRow(kParts[index]); },
                          row(blank(), label("効果音設定"), blank(), label("再生方法"), label("param"),
                              label("音量設定"), blank(), blank())));
    }

    Layout partRow(const PartItems& items) {
        // Ties an item to the check box of its row, so that it can be used only while the row is.
        // The first row has no box, and its items are returned unchanged.
        const auto follows = [this, used = items.used](Layout item) {
            return used == kNoItem ? std::move(item) : std::move(item).enabledBy(used);
        };
        Layout box = items.used == kNoItem ? label("常時") : checkBox(items.used, "使用");
        return row(std::move(box), follows(number(items.sound).chars(6)),
                   follows(button(items.pickSound, "参照...").on([this, item = items.sound] {
                       pickSoundToItem(*this, item);
                   })),
                   follows(combo(items.playing, {"単純再生", "ループ", "インターバル"})),
                   follows(number(items.interval).chars(7)), follows(number(items.left).chars(4)),
                   follows(number(items.right).chars(4)),
                   follows(button(items.pickVolume, "参照...").on([this] { notImplementedBox(hwnd); })));
    }

    void show(const DefineAmbientSound& command) override {
        hint("paramの値は、インターバルでは再生間隔(ms)を意味します。それ以外は０にしておいてください");
        for (int index = 0; index < DefineAmbientSound::kParts; ++index) {
            const PartItems& items = kParts[index];
            const AmbientPart& part = command.parts[index];
            if (items.used != kNoItem)
                check(items.used, part.isUsed());
            setCbCurSel(items.playing, static_cast<int>(std::ranges::find(kPlayings, part.playing) - kPlayings));
            // An unused row shows what it starts with once it is checked.
            if (part.isUsed())
                setInt(items.sound, part.sound);
            // These are shown for an unused row too; collect() stores them only if the row is
            // checked by then.
            setInt(items.interval, part.interval);
            setInt(items.left, part.volume.left);
            setInt(items.right, part.volume.right);
        }
        // A new line has no id yet, so the id and the description stay empty, and collect()
        // refuses the line until an id is given.
        if (isNewLine())
            return;
        setInt(Id, command.id);
        setText(Description, storedDescription(command.id));
    }

    /// The summary does not hold the description; the list of ambient sounds does. It is read anew, since this or
    /// another dialog may have written it.
    FCString storedDescription(int id) {
        SoundTables& sounds = project().definitions().sounds;
        sounds.loadSoundDefs(SoundLibrary::Ambient, {}, true);
        // An id that the list does not hold gives an empty description, not an error.
        const SoundDefinition* entry = sounds.find(SoundLibrary::Ambient, id);
        return entry ? FCString(sjis::trim(entry->name)) : FCString();
    }

    // Makes its checks before it writes anything, so a refusal leaves the command as it was.
    Refusal collect(DefineAmbientSound& command) override {
        // The first empty item is the one refused: the id if it is blank, otherwise the sound of
        // the first row.
        if (!hasText(Id) || !hasText(kParts[0].sound))
            return Refusal::field(hasText(Id) ? kParts[0].sound : Id);
        if (const Refusal below = atLeast(Id, 0))
            return below;
        // A negative sound marks a row unused.
        for (const PartItems& items : kParts) {
            // An unchecked row is exempt whatever its greyed field holds, because its part is
            // reset below.
            if (const Refusal below = atLeast(items.sound, 0, items.used == kNoItem || isChecked(items.used)))
                return below;
        }
        command.id = textInt(Id);
        // The list of ambient sounds keeps no blanks around a description.
        command.description = sjis::trim(text(Description));
        for (int index = 0; index < DefineAmbientSound::kParts; ++index) {
            const PartItems& items = kParts[index];
            AmbientPart& part = command.parts[index];
            if (items.used != kNoItem && !isChecked(items.used)) {
                // Resets the whole part, so that the sound, interval and volume of an earlier edit
                // do not linger behind an unchecked box.
                part = {};
                continue;
            }
            const int selected = cbCurSel(items.playing);
            part.sound = textInt(items.sound);
            // With nothing selected the index is below 0, and the part falls back to Once.
            part.playing = selected >= 0 && selected < std::ssize(kPlayings) ? kPlayings[selected] : Playing::Once;
            part.interval = textInt(items.interval);
            part.volume = {textInt(items.left), textInt(items.right)};
        }
        return {};
    }

    /// The line is stored all the same: it does not need the list of ambient sounds.
    void onStored(const DefineAmbientSound& command) override {
        // The list gets what collect() has just put into the command, and show() looks there for
        // the description the next time. A failed write ends in a notice to the user.
        const DefinitionWrite written =
            project().definitions().sounds.setAmbientSound(command.id, command.definitionEntry());
        if (!written)
            infoBox(hwnd, keptFileNotice(written, "環境音は定義されていません"), kWarningTitle);
    }
};

constexpr VolumeItems kVoiceVolume{1148, 1149, 1080, true};
constexpr int kVoiceVolumes[] = {256, 192, 144, 128, 96, 64, 48};

class PlayAmbientVoiceDialog : public CommandDialog<PlayAmbientVoice> {
public:
    explicit PlayAmbientVoiceDialog(CommandEditParam& param) : CommandDialog(param, "環境音声の再生") {}

private:
    using Source = PlayAmbientVoice::Source;

    enum Item {
        Sound = 1270,
        Pick = 1624,
        Wave = 1585,
        Vorbis = 1596,
        Voice = 1613,
        Fade = 1147,
        All = 1607,
        Chosen = 1611,
        AllButChosen = 1612,
        CheckAll = 1052,
        UncheckAll = 1053,
        Characters = 1490,
        CharacterGroup = 1730,
    };
    // The index into this table is also the index into kSourceHints and the argument of
    // sourceRadio(), so both tables must keep the same order: Voice is entry 2 in each.
    static constexpr std::pair<Source, int> kSources[] = {
        {Source::Wave, Wave}, {Source::Vorbis, Vorbis}, {Source::Voice, Voice}};
    // The backslash between the two question marks keeps them from forming a trigraph with the
    // slash after them, which older C++ standards turn into a backslash.
    static constexpr const char* kSourceHints[] = {
        "対象は res/s/e/ に格納されている【0xFF4040,B】.wav【N,-1】ファイルです。",
        "対象は res/s/e/ に格納されている【0xFF4040,B】.ogg【N,-1】ファイルです。",
        "対象は res/s/v/?\?/ に格納されている【0xFF4040,B】.v【N,-1】ファイルです。",
    };

    Layout layout() override {
        const auto sourceRadio = [this](int index, const char* caption) {
            return radio(kSources[index].second, caption).on([this, index] { hint(kSourceHints[index]); });
        };
        // The list and its two buttons matter only for Chosen: under All, collect() does not look
        // at the ticks.
        const auto chosen = [this] { return isChecked(Chosen); };
        return column(
            group("効果音指定", pickerField(edit(Sound).chars(24).grow(), Pick, [this] { pickSound(); })),
            row(group("対象", sourceRadio(0, "PCM(.wav)"), sourceRadio(1, "vorbis(.ogg)"), sourceRadio(2, "v")),
                group("音量設定", kVoiceVolume.layout(*this, "左右音量統一", kVoiceVolumes)),
                group("F/I 時間 ms", editCombo(Fade).chars(8))),
            row(radio(All, "全てを対象にする").on([this] { showTarget(); }),
                radio(Chosen, "指定キャラ").on([this] { showTarget(); }),
                radio(AllButChosen, "指定キャラ以外（未実装）").disabled()),
            group(CharacterGroup, "制御対象キャラ",
                  row(button(CheckAll, "全選択").on([this] { characters_.checkAll(); }).enabledIf(chosen),
                      button(UncheckAll, "全解除").on([this] { characters_.uncheckAll(); }).enabledIf(chosen)),
                  listView(Characters).lines(8).chars(48).enabledIf(chosen)));
    }
    int hintLines() const override { return 2; }

    // Both pickers fill the same field, and the Voice radio decides which of them opens.
    void pickSound() {
        if (isChecked(Voice))
            pickVoiceToItem(*this, Sound);
        else
            pickSoundToItem(*this, Sound);
    }

    // Reads the All radio, so show() calls it only after it has checked one of the target radios.
    void showTarget() { setText(CharacterGroup, isChecked(All) ? "全キャラが対象になっています" : "制御対象キャラ"); }

    void show(const PlayAmbientVoice& command) override {
        fillTimeCombo(*this, Fade);
        // The control must be attached before anything is added to it, and the columns are added
        // before the rows.
        characters_.attach(hwnd, Characters);
        characters_.enableCheckBoxes();
        characters_.enableGridLines();
        // The first column is left empty for the check box. The second holds the id, which
        // collect() reads back with itemText(row, 1), so moving the columns means changing that
        // index too.
        characters_.insertColumns({{"", 24}, {"id", 48}, {"name", 200}});
        for (const UxQuilletCharacterData& character : project().definitions().characters.all()) {
            // Characters below kFirstUserCharacter get no row and so cannot be chosen here.
            if (character.id < kFirstUserCharacter)
                continue;
            const int row = characters_.appendRow({"", FCString().appendInt(character.id), character.viewName});
            characters_.checkItem(row,
                                  std::ranges::find(command.characterIds, character.id) != command.characterIds.end());
        }
        if (!isNewLine())
            setInt(Sound, command.id);
        setInt(Fade, command.fadeTime);
        kVoiceVolume.show(*this, command.volume);
        check(std::ranges::find(kSources, command.source, &std::pair<Source, int>::first)->second);
        // An empty list of ids stands for all characters; collect() leaves the list empty for All
        // in turn.
        check(command.characterIds.empty() ? All : Chosen);
        showTarget();
    }

    Refusal collect(PlayAmbientVoice& command) override {
        if (!hasText(Sound))
            return {"「効果音」が指定されていません。", Sound};
        command.id = textInt(Sound);
        command.fadeTime = textInt(Fade);
        command.volume = kVoiceVolume.read(*this);
        // One of the three radios must be checked here, as the result of the search is used
        // without a test for the end. show() checks the one that fits the command.
        command.source =
            std::ranges::find_if(kSources, [this](const auto& each) { return isChecked(each.second); })->first;
        // The ids are built anew from the ticked rows, in the order of the list, so none of the
        // earlier ones is carried over by itself.
        command.characterIds.clear();
        if (isChecked(Chosen)) {
            for (int row = 0; row < characters_.itemCount(); ++row) {
                if (characters_.isChecked(row))
                    command.characterIds.push_back(characters_.itemText(row, 1).toInt());
            }
        }
        return {};
    }

    UxListViewControl characters_;
};

// Has a single field, and its collect() never refuses: the time is taken as it stands.
class StopAmbientVoiceDialog : public CommandDialog<StopAmbientVoice> {
public:
    explicit StopAmbientVoiceDialog(CommandEditParam& param) : CommandDialog(param, "環境音声の停止") {}

private:
    enum Item { Fade = 1146 };

    Layout layout() override { return group("fadeOut時間", editCombo(Fade).chars(8)); }
    int hintLines() const override { return 1; }

    void show(const StopAmbientVoice& command) override {
        fillTimeCombo(*this, Fade);
        setInt(Fade, command.fadeTime);
    }

    Refusal collect(StopAmbientVoice& command) override {
        command.fadeTime = textInt(Fade);
        return {};
    }
};

}  // namespace

// A kind that neither plays nor stops a voice opens the definition dialog, so a new kind needs its
// own case before it is sent here.
int runAmbientDialog(CommandEditParam& param) {
    switch (param.kind) {
        case CMD_PLAYENVVOICE: return runDialog<PlayAmbientVoiceDialog>(param);
        case CMD_STOPENVVOICE: return runDialog<StopAmbientVoiceDialog>(param);
        default: return runDialog<DefineAmbientSoundDialog>(param);
    }
}
