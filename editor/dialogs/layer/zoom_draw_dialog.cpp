/*
 * Lets the user edit one DrawZoom command, which enlarges a part of the current screen and then
 * shows the next picture shrinking from a first area to a last one, with a sound for each half.
 * initial() supplies starting values, show() writes a command into the controls, and collect()
 * checks and reads them back. In between, the buttons and dropped files change the controls
 * directly and never touch the command. The three areas and two sounds are described by constant
 * tables of control ids, so the same helpers build, show and read them.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/editor_configuration.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"
#include "lib/media/image/image_info.h"

namespace {

/// The edits of a sound that accompanies one half of the zoom.
struct SoundItems {
    int id;
    int left;
    int right;
    int fadeTime;
    int pick;
};

/// An area with its buttons of the position tool, which brings back only what was sent for it.
struct AreaItems {
    RectItems rect;
    PositionButtons buttons;

    // Used by itemHelp(), so that the help for an area also covers its two buttons.
    ItemIds ids() const { return {rect.x, rect.y, rect.width, rect.height, buttons.take, buttons.send}; }
};

// The last number of each table is the request id, which must differ between the areas of this
// dialog for an answer of the tool to reach the right one.
constexpr AreaItems kZoomArea{{1236, 1253, 1229, 1190}, {1435, 1668, 0}};
constexpr AreaItems kFirstArea{{1237, 1254, 1230, 1191}, {1437, 1670, 1}};
constexpr AreaItems kLastArea{{1743, 1755, 1740, 1698}, {1438, 1671, 2}};
// Filled by position in the order id, left, right, fade time, pick button. Swapping two numbers
// would compile and silently exchange the fields.
constexpr SoundItems kEraseSound{1276, 1277, 1278, 1279, 1647};
constexpr SoundItems kShowSound{1280, 1281, 1282, 1283, 1648};
/// A CG id that the position tool takes as such.
constexpr int kLastToolCg = 9999;

class ZoomDrawDialog : public CommandDialog<DrawZoom> {
public:
    explicit ZoomDrawDialog(CommandEditParam& param) : CommandDialog(param, "ZOOM描画　(ZoomDraw)") {}

private:
    // Ids need to be unique within this dialog only, counting those in the tables above. The
    // transform dialog uses 1146 and 1078 for other controls.
    enum Item {
        Cg = 1273,
        PickCg = 1646,
        FitLastArea = 1052,
        EraseTime = 1274,
        EraseBlur = 1270,
        EraseInterpolation = 1146,
        MaskLayer = 1478,
        PickMaskLayer = 1625,
        MaskColour = 1271,
        PickMaskColour = 1636,
        ShowTime = 1275,
        ShowBlur = 1272,
        ShowInterpolation = 1147,
        PreparesClip = 1078,
        Preset = 1576,
    };

    // Builds the group for either sound. The pick button's handler copies the item id, so it does
    // not depend on the reference once this method has returned.
    Layout soundFields(const char* caption, const SoundItems& items) {
        return group(caption, form("SE ID",
                                   pickerField(number(items.id), items.pick,
                                               [this, item = items.id] { pickSoundToItem(*this, item); }),
                                   "音量(L, R)", row(number(items.left), number(items.right)), "F/O時間",
                                   row(number(items.fadeTime), "ms")));
    }

    Layout area(const char* caption, const AreaItems& items, std::function<void()> send) {
        return group(caption, rectFields(items.rect),
                     positionButtons(*this, items.rect, std::move(send), items.buttons));
    }

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) { return takeDrop(drop); });
        // The leading 0 is the request id and has to match the one in kZoomArea. The area lies on
        // the current screen, so the tool grabs the screen here instead of getting a CG as in
        // sendWithCg().
        const auto toolOptions = PositionOptions{0, {}, position_tool::LockAspect | position_tool::GrabScreen};
        const auto sendZoom = [this, toolOptions] { ruzedWithDialogItems(*this, kZoomArea.rect, toolOptions); };
        return column(
            form("CGID", row(cg_.field().grow(), button(FitLastArea, "設定").on([this] { fitLastArea(); }))),
            row(group("消去",
                      form("消去時間", row(number(EraseTime), "ms"), "残像(0-12)", number(EraseBlur), "補間",
                           combo(EraseInterpolation), "MASK LID", layerField(*this, MaskLayer, PickMaskLayer, &view()),
                           "MASK色(RRGGBB)", colourField(*this, MaskColour, PickMaskColour)),
                      area("拡大する領域", kZoomArea, sendZoom)),
                group("表示",
                      form("表示時間", row(number(ShowTime), "ms"), "残像(0-12)", number(ShowBlur), "補間",
                           combo(ShowInterpolation)),
                      area("初期転送領域", kFirstArea, [this] { sendWithCg(kFirstArea); }),
                      area("最終転送領域", kLastArea, [this] { sendWithCg(kLastArea); }))),
            row(button(Preset, "preset").on([this] { applyPreset(); }), checkBox(PreparesClip, "クリップ準備")),
            row(soundFields("消去時のSE", kEraseSound), soundFields("表示時のSE", kShowSound)));
    }

    std::vector<ItemHelp> itemHelp() const override;

    // With a view of 800 by 600, the erase area becomes 0,0,40,30, the first area 760,0,40,30 at
    // the top right corner, and the last area the full 800 by 600. The CG is not set here, as the
    // user has to name one.
    DrawZoom initial() override {
        const DefaultTimes& times = host().configuration().defaultTimes;
        const ProjectSettings& settings = project().settings();
        constexpr int kZoomWidth = 40;
        constexpr int kZoomHeight = 30;
        constexpr int kFullVolume = 256;
        DrawZoom command;
        // A configured time may be negative; show() then leaves the edit of a new line empty.
        command.eraseTime = times.zoomClear;
        command.showTime = times.zoomDraw;
        command.eraseArea = {0, 0, kZoomWidth, kZoomHeight};
        command.eraseInterpolation = 1;
        command.firstArea = {settings.viewWidth - kZoomWidth, 0, kZoomWidth, kZoomHeight};
        command.lastArea = {0, 0, settings.viewWidth, settings.viewHeight};
        command.showInterpolation = 2;
        // Both sounds start with id -1, the value that readSound() also gives for an empty id, and
        // with full volume on both sides.
        command.eraseSound = command.showSound = {-1, kFullVolume, kFullVolume, 0};
        return command;
    }

    void showSound(const SoundItems& items, const DrawZoom::Sound& sound) {
        setInt(items.id, sound.id);
        setInt(items.left, sound.volumeLeft);
        setInt(items.right, sound.volumeRight);
        setInt(items.fadeTime, sound.fadeTime);
    }

    void show(const DrawZoom& command) override {
        for (const auto& [combo, index] : {std::pair{EraseInterpolation, command.eraseInterpolation},
                                           std::pair{ShowInterpolation, command.showInterpolation}}) {
            // The list must be filled before the stored index can be selected in it.
            fillInterpolationCombo(*this, combo);
            selectStoredIndex(*this, combo, index);
        }
        // On a new line both edits stay empty rather than showing the defaults of DrawZoom, and
        // collect() refuses an empty CG.
        if (!isNewLine()) {
            setInt(Cg, command.cg);
            setInt(MaskLayer, command.maskLayer);
        }
        // A negative time is hidden on a new line only. On an existing line it is shown, because
        // it is what the line contains.
        for (const auto& [item, time] :
             {std::pair{EraseTime, command.eraseTime}, std::pair{ShowTime, command.showTime}})
            if (!isNewLine() || time >= 0)
                setInt(item, time);
        kZoomArea.rect.write(*this, command.eraseArea);
        kFirstArea.rect.write(*this, command.firstArea);
        kLastArea.rect.write(*this, command.lastArea);
        setInt(EraseBlur, command.eraseBlur);
        setInt(ShowBlur, command.showBlur);
        setText(MaskColour, hexText(command.maskColour));
        // Lines below kFullLayout do not carry these values, so the sounds and the check box are
        // left untouched instead of showing defaults as if they were stored.
        if (isNewLine() || param().line.param >= DrawZoom::kFullLayout) {
            check(PreparesClip, command.options & DrawZoom::kPreparesClip);
            showSound(kEraseSound, command.eraseSound);
            showSound(kShowSound, command.showSound);
        }
    }

    DrawZoom::Sound readSound(const SoundItems& items) const {
        // An empty id must not turn into a real sound number, hence the explicit -1.
        return {intOr(*this, items.id, -1), textInt(items.left), textInt(items.right), textInt(items.fadeTime)};
    }

    Refusal collect(DrawZoom& command) override {
        // Both refusals come before the first assignment, so a refused command is left unchanged.
        if (!hasText(Cg))
            return {"表示するCGIDを指定してください。", Cg};
        if (!showsAgainAsColour(*this, MaskColour))
            return {kColourRefusal, MaskColour};
        command.cg = textInt(Cg);
        command.eraseTime = textInt(EraseTime);
        command.eraseArea = kZoomArea.rect.read(*this);
        command.eraseBlur = textInt(EraseBlur);
        command.eraseInterpolation = cbCurSel(EraseInterpolation);
        command.maskLayer = textInt(MaskLayer);
        // A colour left as shown keeps the text that the author typed, which the summary holds.
        if (text(MaskColour) != hexText(command.maskColour))
            command.maskColourText = text(MaskColour);
        command.maskColour = parseHex(text(MaskColour));
        command.showTime = textInt(ShowTime);
        command.firstArea = kFirstArea.rect.read(*this);
        command.lastArea = kLastArea.rect.read(*this);
        command.showBlur = textInt(ShowBlur);
        command.showInterpolation = cbCurSel(ShowInterpolation);
        // Replaces the options as a whole, with kPreparesClip as the one bit that this dialog
        // sets.
        command.options = isChecked(PreparesClip) ? DrawZoom::kPreparesClip : 0;
        command.eraseSound = readSound(kEraseSound);
        command.showSound = readSound(kShowSound);
        return {};
    }

    void sendWithCg(const AreaItems& items) {
        // Without its file the tool gets no picture, rather than one that it cannot open.
        const int cg = textInt(Cg);
        // Ids from 1 to 9999 are looked up; -1, which shows nothing, and 10000 both give an empty
        // path. Only the request id is passed as an option, so the tool is not asked to lock the
        // aspect or grab the screen.
        const FCString picture = cg > 0 && cg <= kLastToolCg ? project().paths().getCgPath(cg) : FCString();
        ruzedWithDialogItems(*this, items.rect, {items.buttons.requestId}, isFile(picture) ? picture : FCString());
    }

    // Sets the last area to the whole picture: a CG of 640 by 480 gives 0,0,640,480. An empty id
    // does nothing, and a file that cannot be read gives a hint and leaves the area as it was.
    void fitLastArea() {
        if (!hasText(Cg))
            return;
        UxImageInfo info;
        if (!info.read(project().paths().getCgPath(textInt(Cg)).c_str()))
            return hint("指定されているCGIDを持ったファイルは存在しません。");
        kLastArea.rect.write(*this, {0, 0, info.width, info.height});
        hint("最終転送領域をＣＧの大きさに設定しました。");
    }

    void applyPreset() {
        // Without a choice there is no code, and the edits stay untouched.
        const std::optional<int> code = pickZoomPosition(*this, kZoomArea.rect, kFirstArea.rect);
        if (!code)
            return;
        // A scratch command lets the dialog reuse DrawZoom::applyPreset(). It starts from the
        // current edits, so any value that the preset does not set goes back as typed. The last
        // area is neither read nor written.
        DrawZoom areas;
        areas.eraseArea = kZoomArea.rect.read(*this);
        areas.firstArea = kFirstArea.rect.read(*this);
        areas.applyPreset(*code, project().settings().viewWidth, project().settings().viewHeight);
        kZoomArea.rect.write(*this, areas.eraseArea);
        kFirstArea.rect.write(*this, areas.firstArea);
    }

    bool takeDrop(const DroppedFiles& drop) {
        // Must come first, because it puts the number of the dropped file into the CG edit that
        // showCgInfo() then reads. A file of another type gets a hint, and the method returns true
        // in that case too.
        if (!dropFileNumberToItem(*this, drop, Cg, "zup")) {
            hint("zupファイル以外はドロップできません");
            return true;
        }
        cgInfo_.showCgInfo(*this, textInt(Cg), {kHintItem});
        return true;
    }

    // Built after the CommandDialog base, and layout() uses it, so layout() can run only once the
    // object is complete.
    CgField cg_{*this, {Cg, PickCg}, kEventPictureChoice};
    CgInfo cgInfo_;
};

// Maps groups of controls to their help texts. The areas supply their ids through ids(), but the
// sound controls are listed by hand, so a new field in SoundItems has to be added here as well.
std::vector<ItemHelp> ZoomDrawDialog::itemHelp() const {
    return {
        {{FitLastArea, Cg, PickCg},
         paneHelp("表示するCGのIDを指定します。-1を指定すると何も表示しません。\n"
                  "「参照...」で選ぶか、zupファイルをダイアログにドロップして下さい。\n"
                  "「設定」は最終転送領域をCGの大きさにします。")},
        {{PreparesClip}, paneHelp("拡大縮小ワークを設定しておきたい場合は、この項目をチェックして下さい。")},
        {{EraseInterpolation, EraseBlur, EraseTime},
         paneHelp("現在の画面を拡大する時間(ms)、残像の長さ(0-12、0でなし、4程度で弱、8程度で強)、補間の種類を"
                  "指定します。\n消去時間は、MASKのフェードイン時間も兼ねます。")},
        {{ShowInterpolation, ShowBlur, ShowTime},
         paneHelp("次の画像を縮小して表示する時間(ms)、残像の長さ(0-12)、補間の種類を指定します。")},
        {kZoomArea.ids(),
         paneHelp("現在の画面のどこを拡大するのかを指定します。\n「preset」で典型的な位置を選べます。")},
        {kFirstArea.ids(),
         paneHelp("表示する画像の、最初の転送領域を指定します。\n「preset」は画像が画面の大きさであるものとして"
                  "位置を決めます。")},
        {{MaskColour, PickMaskColour}, paneHelp("MASKの色をRRGGBBで指定します。0で黒、FFFFFFで白です。")},
        {{kEraseSound.id, kEraseSound.left, kEraseSound.right, kEraseSound.fadeTime, kEraseSound.pick, kShowSound.id,
          kShowSound.left, kShowSound.right, kShowSound.fadeTime, kShowSound.pick},
         paneHelp("消去時と表示時に鳴らす効果音を指定します(SEチャンネル1)。\n"
                  "(1)消去SE開始 (2)拡大開始、MASKがあれば作成してフェードイン (3)拡大の終了を待つ (4)消去SE停止 "
                  "(5)MASKがあればその色で塗る (6)表示SE開始 (7)画像があれば初期転送領域から表示して縮小開始 "
                  "(8)MASK破棄 (9)縮小の終了を待つ (10)表示SE停止\n"
                  "F/O時間は0で終了まで待ち、-1で即停止、正の値でその時間(ms)をかけてフェードアウトします。"
                  "通常は0です。")},
        {kLastArea.ids(),
         paneHelp("表示する画像の最終表示領域を指定します。\nコマンドの終了時には、この領域が画面いっぱいに"
                  "表示されます。")},
        {{MaskLayer, PickMaskLayer},
         paneHelp("拡大と同時にフェードインするMASKのレイヤーIDを指定します。MASKは拡大の後で破棄されます。"
                  "-1でMASKを使いません。")},
        {{Preset}, paneHelp("拡大する領域と初期転送領域を、典型的な位置と大きさから選びます。")},
    };
}

}  // namespace

int runZoomDrawDialog(CommandEditParam& param) {
    return runDialog<ZoomDrawDialog>(param);
}
