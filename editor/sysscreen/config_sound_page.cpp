// The sound page of the configuration screen, and the look of its sound groups.
#include "editor/model/commands/sysscreen/config_pages.h"
#include "editor/sysscreen/config_page_dialog.h"
#include "editor/widgets/character_items.h"

namespace {

class SoundPageForm : public ConfigPageForm {
    using Group = SoundPage::Group;
    // Groups share one index: the groups below FirstVoice come first, then the voices, so voice v
    // is group FirstVoice + v. With FirstVoice at 3, voice 0 is group 3. Tables indexed by group
    // and tables indexed by voice must not be mixed up.
    static constexpr int kGroupCount = SoundPage::FirstVoice + SoundPage::kVoiceGroupCount;
    // Item ids are computed as first id plus index, and the runs touch. For the fifteen groups
    // listed in kEditButtons, the group edits take 1271 to 1285, the test ids 1286 to 1300, and
    // the affected lists start at 1301. One more group would make the runs overlap.
    static constexpr int kFirstGroupEdit = 1271;
    static constexpr int kFirstTestId = 1286;
    static constexpr int kFirstVoiceBox = 1078;
    static constexpr int kFirstCharacter = 1146;
    static constexpr int kFirstAffected = 1301;
    // Indexed by group, unlike kPickButtons, which is indexed by voice. Voice 0 therefore pairs
    // kEditButtons[3], 1648, with kPickButtons[0], 1633. These ids are listed because they do not
    // form one run.
    static constexpr int kEditButtons[kGroupCount] = {1636, 1646, 1647, 1648, 1649, 1650, 1651, 1652,
                                                      1626, 1627, 1628, 1629, 1630, 1631, 1632};
    static constexpr int kPickButtons[SoundPage::kVoiceGroupCount] = {1633, 1634, 1635, 1637, 1638, 1639,
                                                                      1640, 1641, 1642, 1643, 1644, 1645};
    static constexpr const char* kTestHelp[] = {"音楽再生のテストに使用する音楽ＩＤを指定します。",
                                                "環境音再生のテストに使用する環境音ＩＤを指定します。",
                                                "効果音再生のテストに使用する効果音ＩＤを指定します。"};
    static constexpr const char* kMissing[] = {"音楽用設定が行われていません。", "環境音用設定が行われていません。",
                                               "効果音用設定が行われていません。"};

    static int groupEdit(int g) { return kFirstGroupEdit + g; }
    static int testId(int g) { return kFirstTestId + g; }
    static int voiceBox(int voice) { return kFirstVoiceBox + voice; }
    static int character(int voice) { return kFirstCharacter + voice; }
    static int affected(int voice) { return kFirstAffected + voice; }

    const char* title() const override { return "コンフィグ画面の設定（サブメニュー詳細）"; }

    Layout layout(ConfigPageDialog& dialog) override {
        acceptFileNames(dialog, {kPageForeground.file}, "");
        Layout standard = grid();
        constexpr const char* kNames[] = {"音楽設定", "環境音設定", "効果音設定"};
        // These groups get no check box, since collect refuses the page unless every one of them
        // has a setting.
        for (int g = 0; g < SoundPage::FirstVoice; ++g)
            standard.add(
                row(label(kNames[g]), groupField(dialog, g), label("テストID"), number(testId(g)).help(kTestHelp[g])));
        Layout voices = grid(row(blank(), "設定", "テストID", "キャラクター", "影響を受けるキャラクター"));
        for (int voice = 0; voice < SoundPage::kVoiceGroupCount; ++voice) {
            const int g = SoundPage::FirstVoice + voice;
            const int box = voiceBox(voice);
            // The check box is what marks a voice as used: it enables the rest of the row, and
            // collect stores an unticked row as unused. The callback copies voice, because it runs
            // after this loop has ended.
            voices.add(row(
                checkBox(box, FCString("ＣＶ設定").appendInt(voice + 1))
                    .help("音声の設定セットを利用するならチェックします。"),
                groupField(dialog, g).enabledBy(box),
                number(testId(g)).enabledBy(box).help("音声再生のテストに使用する効果音ＩＤを指定します。"),
                combo(character(voice)).chars(16).enabledBy(box).help("このスライダーが設定するキャラを指定します。"),
                pickerField(edit(affected(voice)).readOnly().chars(16), kPickButtons[voice],
                            [&dialog, voice] { pickCharactersToItem(dialog, affected(voice), '.'); })
                    .enabledBy(box)
                    .help("このスライダーによって影響を受けるキャラクターＩＤの列が格納されています。実際の"
                          "設定は、「参照...」ボタンで行って下さい。")));
        }
        return column(foregroundField(dialog), group("サウンド", std::move(standard)),
                      group("音声", std::move(voices)));
    }

    // Shared by the plain groups and the voices, so g is a group index here. The button opens the
    // group's own dialog through editVoiceGroup, which is handed the edit's item id rather than
    // its text.
    static Layout groupField(ConfigPageDialog& dialog, int g) {
        return pickerField(
                   edit(groupEdit(g)).chars(24).grow(), kEditButtons[g],
                   [&dialog, g] { editVoiceGroup(dialog, groupEdit(g)); }, "設定...")
            .help("実際の設定は「設定...」ボタンで行って下さい。");
    }

    // The character combos are filled before anything is selected in them, because a selection
    // needs its entry to exist. Empty text stands for a new page and shows SoundPage::initial().
    void show(ConfigPageDialog& dialog, TextView text) override {
        for (int voice = 0; voice < SoundPage::kVoiceGroupCount; ++voice)
            fillCharacterCombo(dialog, character(voice));
        const SoundPage page = text.empty() ? SoundPage::initial() : SoundPage::fromText(text);
        showForeground(dialog, text, page.foreground);
        for (int g = 0; g < kGroupCount; ++g) {
            const SoundGroupSetting& group = page.groups[g];
            // Negative for the groups before the voices, which is how the loop tells the two kinds
            // apart: group 1 gives -2, group 5 gives voice 2.
            const int voice = g - SoundPage::FirstVoice;
            // A voice with a negative character is unused. Its row stays unticked and blank, even
            // if the group holds other values.
            if (voice >= 0 && group.character < 0)
                continue;
            dialog.setText(groupEdit(g), group.toText());
            dialog.setInt(testId(g), group.testId);
            if (voice < 0)
                continue;
            dialog.check(voiceBox(voice));
            // The stored character is the position in the combo, not a looked-up id, and collect
            // reads the same position back. Changing the order in which the combo is filled would
            // change which character a saved number selects.
            dialog.setCbCurSel(character(voice), group.character);
            // An empty list, or one that parses to kNone, leaves the field blank. In turn, collect
            // writes kNoFile for a blank field, so the mark is not presented as if it were a
            // character list.
            if (!group.affected.empty() && parseInt(group.affected) != SoundGroupSetting::kNone)
                dialog.setText(affected(voice), group.affected);
        }
    }

    // Runs every check before building the page, and assigns text last, so a refusal leaves the
    // caller's text as it was. The first failed check wins and names the control it concerns; an
    // empty Refusal means the page was accepted.
    Refusal collect(ConfigPageDialog& dialog, FCString& text) override {
        if (!dialog.hasText(kPageForeground.file))
            return {"サブメニュー用前景ファイルを指定して下さい", kPageForeground.file};
        for (int g = 0; g < SoundPage::FirstVoice; ++g) {
            // The refusal names the button beside the field, since that is where the setting is
            // made.
            if (!dialog.hasText(groupEdit(g)))
                return {kMissing[g], kEditButtons[g]};
        }
        for (int voice = 0; voice < SoundPage::kVoiceGroupCount; ++voice) {
            const int g = SoundPage::FirstVoice + voice;
            // Unticked voices are skipped, as whatever their fields still hold is not stored.
            if (dialog.isChecked(voiceBox(voice)) && !dialog.hasText(groupEdit(g)))
                return {"音声用設定が行われていません。", kEditButtons[g]};
        }
        // A voice group without its character would read back as unused, and lose its settings.
        for (int voice = 0; voice < SoundPage::kVoiceGroupCount; ++voice) {
            if (dialog.isChecked(voiceBox(voice)) && dialog.cbCurSel(character(voice)) < 0)
                return {"音声設定で、スライダーが設定するキャラを指定して下さい。", character(voice)};
        }
        SoundPage page;
        page.foreground = kPageForeground.read(dialog);
        // Three cases: a plain group is stored with kNone as its character, an unticked voice
        // becomes unused() whatever is left in its disabled fields, and a ticked voice takes its
        // values from the row.
        for (int g = 0; g < kGroupCount; ++g) {
            const int voice = g - SoundPage::FirstVoice;
            const FCString description = dialog.text(groupEdit(g));
            if (voice < 0)
                page.groups[g] =
                    SoundGroupSetting::set(description, dialog.textInt(testId(g)), SoundGroupSetting::kNone);
            else if (!dialog.isChecked(voiceBox(voice)))
                page.groups[g] = SoundGroupSetting::unused();
            else
                // A list that the author cleared stays cleared.
                page.groups[g] =
                    SoundGroupSetting::set(description, dialog.textInt(testId(g)), dialog.cbCurSel(character(voice)),
                                           dialog.hasText(affected(voice)) ? dialog.text(affected(voice))
                                                                           : FCString(SoundGroupSetting::kNoFile));
        }
        text = page.toText();
        return {};
    }
};

// Edits the look of one sound group, converting between the fields and SoundGroupSetting text. Ids
// are unique only within a form: 1271 is the mute picture here but the first group edit in
// SoundPageForm.
class SoundGroupForm : public ConfigPageForm {
    enum Item { HasFace = 1078, Volume = 1273, EditVolume = 1647 };
    static constexpr PlacedFileItems kTestButton{1270, 1625, {1236, 1253}};
    static constexpr PlacedFileItems kMuteButton{1271, 1636, {1237, 1254}};
    static constexpr PlacedFileItems kFace{1272, 1646, {1238, 1255}};
    static constexpr RectItems kSubmenuAt{1240, 1257};

    const char* title() const override { return "音声設定グループの定義"; }

    Layout layout(ConfigPageDialog& dialog) override {
        acceptFileNames(dialog, {kTestButton.file, kMuteButton.file, kFace.file}, "");
        // Positions form a chain: the test button is placed relative to the submenu foreground,
        // the mute button and face panel relative to the test button, and the voice submenu
        // relative to the face panel. With the test button at (100, 50), a mute offset of (20, 0)
        // means (120, 50).
        return column(placedFileField(dialog, "テスト再生ボタン画像（チェックボックス）", kTestButton)
                          .help("テスト再生ボタンの画像と、その位置をサブメニュー前景相対で指定します。"),
                      placedFileField(dialog, "ミュートボタン画像（チェックボックス）", kMuteButton)
                          .help("ミュートボタンの画像と、その位置をテスト再生ボタン相対で指定します。"),
                      checkBox(HasFace, "キャラの顔パネルを使う"),
                      column(placedFileField(dialog, "キャラの顔パネル画像", kFace)
                                 .help("キャラの顔パネルの画像と、その位置をテスト再生ボタン相対で指定します。"),
                             pointFields("音声サブメニューの位置(x, y)", kSubmenuAt)
                                 .help("音声サブメニューの位置を、顔パネル相対で指定します。"))
                          .enabledBy(HasFace),
                      group("音量スライダー", sliderRow(dialog, "設定", Volume, EditVolume, "詳細...")));
    }

    void show(ConfigPageDialog& dialog, TextView text) override {
        // Empty text means nothing has been defined yet, so the fields stay as the layout made
        // them.
        if (text.empty())
            return;
        const SoundGroupSetting group = SoundGroupSetting::assignFields(text);
        kTestButton.show(dialog, group.testButton);
        kMuteButton.show(dialog, group.muteButton);
        showSlider(dialog, Volume, group.volume);
        // The submenu position is measured from the face panel, so it is shown and stored together
        // with the panel.
        if (group.hasFacePanel()) {
            dialog.check(HasFace);
            kFace.show(dialog, group.facePanel);
            showPoint(dialog, kSubmenuAt, group.submenuAt);
        }
    }

    Refusal collect(ConfigPageDialog& dialog, FCString& text) override {
        if (!dialog.hasText(kTestButton.file))
            return {"テスト再生用画像が設定されていません。", kTestButton.file};
        if (!dialog.hasText(kMuteButton.file))
            return {"ミュート用画像が設定されていません。", kMuteButton.file};
        // The slider's text is tested, but the refusal names its edit button, where the slider is
        // defined.
        if (!dialog.hasText(Volume))
            return {"音量用スライダーが設定されていません。", EditVolume};
        const bool hasFace = dialog.isChecked(HasFace);
        if (hasFace && !dialog.hasText(kFace.file))
            return {"キャラの顔パネル用画像が設定されていません。", kFace.file};
        // Starts from a default group. With the face box unticked, facePanel and submenuAt keep
        // their defaults, and anything typed in those fields is dropped.
        SoundGroupSetting group;
        group.testButton = kTestButton.read(dialog);
        group.muteButton = kMuteButton.read(dialog);
        group.volume = readSlider(dialog, Volume);
        if (hasFace) {
            group.facePanel = kFace.read(dialog);
            group.submenuAt = readPoint(dialog, kSubmenuAt);
        }
        text = group.toText();
        return {};
    }
};

}  // namespace

// The form classes are local to this source, so callers get them through these factories and own
// the returned object.
std::unique_ptr<ConfigPageForm> makeSoundPageForm() {
    return std::make_unique<SoundPageForm>();
}

std::unique_ptr<ConfigPageForm> makeSoundGroupForm() {
    return std::make_unique<SoundGroupForm>();
}
