/*
 * Edits the reverb and filter settings of a voice, which the caller keeps as text in one of its
 * own items. editVoiceEffectsToItem parses that text into a local VoiceEffects, lets the dialog
 * change it and writes it back on OK. Inside the dialog, one table ties the effect flags to their
 * boxes and another ties each number to its item and to the box that switches it; onInit and
 * accept walk both in opposite directions.
 */
#include "editor/dialogs/message/voice_effect_dialog.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/message_line.h"
#include "editor/widgets/dialog_items.h"

namespace {

constexpr char kReverbHelp[] =
    "強度：0～256。0は無音で、256では遅らせた音を元の音声と同じ大きさで重ねます。\n"
    "遅延要素数：0～8192のサンプル数。4410で0.1秒です。2048の倍数が最も速く処理されます。\n"
    "深度：0～4。残響の複雑さです。1で処理量が２倍、2で３倍になります。";
constexpr char kFilterHelp[] =
    "カットオフ周波数を0～22050Hzで指定します。\n電話の声は、おおよそhigh-passが560Hz、low-passが2000Hzです。";

enum Item {
    Reverb = 1085,
    Strength = 1277,
    Delay = 1278,
    Depth = 1279,
    LowPass = 1086,
    LowPassHz = 1280,
    HighPass = 1087,
    HighPassHz = 1281
};

constexpr FlagItem kEffectItems[] = {
    {VoiceEffects::Reverb, Reverb}, {VoiceEffects::LowPass, LowPass}, {VoiceEffects::HighPass, HighPass}};

struct ValueItem {
    int item;
    int checkId;
    int VoiceEffects::*value;
};

// The three reverb numbers name the same box, so they are shown and stored together, while each
// filter has a box of its own.
constexpr ValueItem kValueItems[] = {
    {Strength, Reverb, &VoiceEffects::reverbStrength}, {Delay, Reverb, &VoiceEffects::reverbDelay},
    {Depth, Reverb, &VoiceEffects::reverbDepth},       {LowPassHz, LowPass, &VoiceEffects::lowPassHz},
    {HighPassHz, HighPass, &VoiceEffects::highPassHz},
};

class VoiceEffectDialog : public EditorDialog {
public:
    VoiceEffectDialog(EditorHost& host, VoiceEffects& voice)
        : EditorDialog(host, "メッセージ音声拡張"), voice_(voice) {}

private:
    Layout layout() override {
        // The filters are on trial: those of a line can be tuned, but none can be switched.
        return column(column(checkBox(Reverb, "reverb"), form("強度(0-256)", number(Strength), "遅延要素数",
                                                              number(Delay), "深度(0-4)", number(Depth))
                                                             .indent()
                                                             .enabledBy(Reverb))
                          .help(paneHelp(kReverbHelp)),
                      group("FFT Filter (Hz:0-22050) テスト中",
                            form(checkBox(LowPass, "low-pass").disabled(), number(LowPassHz).enabledBy(LowPass),
                                 checkBox(HighPass, "high-pass").disabled(), number(HighPassHz).enabledBy(HighPass)))
                          .help(paneHelp(kFilterHelp)));
    }

    int hintLines() const override { return 1; }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    void onInit() override {
        showFlags(*this, kEffectItems, voice_.effects);
        // The flags go first, because isChecked decides here which numbers are shown; those of an
        // effect that is off are not filled in.
        for (const ValueItem& each : kValueItems) {
            if (isChecked(each.checkId))
                setInt(each.item, voice_.*each.value);
        }
    }

    Refusal accept() override {
        voice_.effects = checkedFlags(*this, kEffectItems);
        // An effect that is off stores 0, not the number left in its item: with reverb unticked, a
        // strength of 128 is saved as 0.
        for (const ValueItem& each : kValueItems)
            voice_.*each.value = optionalInt(*this, each.checkId, each.item, 0);
        return {};
    }

    VoiceEffects& voice_;
};

}  // namespace

// The dialog writes through its reference to the local copy, so on cancel the item keeps its text.
void editVoiceEffectsToItem(EditorDialog& dialog, int item) {
    VoiceEffects voice = readFields<VoiceEffects>(dialog.text(item));
    if (VoiceEffectDialog(dialog.host(), voice).doModal(dialog.hwnd) == IDOK)
        dialog.setText(item, writeFields(voice));
}
