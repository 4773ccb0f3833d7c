/*
 * Describes the four raster scroll dialogs (set up, change parameters, run, end) as constant
 * tables. raster() supplies the typed object id and its help, and the item arrays tie each control
 * to a member of that command's record. The same object id links the four commands, which is why
 * they share one help text. Checks on input are data too: whenEmpty, least and belowLeast carry
 * the limits and their messages.
 */
#include "editor/dialogs/effect/screen_effect_dialogs.h"
#include "editor/dialogs/effect/screen_effect_forms.h"
#include "editor/model/commands/effect/raster.h"
#include "editor/widgets/form_dialog.h"

namespace {

using enum FormItemKind;

// The speed is the time of one wave in ms, so a larger number is slower: 2000 means one sway in
// two seconds.
constexpr char kSpeedMissing[] = "速度を入力してください。１周期にかかる時間をmsで指定します。";
constexpr char kAmplitudeMissing[] = "ぶれ幅を正の整数で入力してください。±この幅で揺らぎが発生します。";
constexpr char kObjectHelp[] =
    "ラスタスクロールのオブジェクトIDを、0か1で指定します。\n同じIDを指定した実行、変更、終了のコマンドで操作します。";

// Item ids have a meaning within one form only: 1272 is the raster height here but the amplitude
// in kParamItems. The layer has a least value of 0 because the event screen, -1, cannot be swayed.
constexpr FormItem<InitRaster> kInitItems[] = {
    {.kind = Layer,
     .item = 1271,
     .caption = "操作レイヤー",
     .value = &InitRaster::layer,
     .whenEmpty = "操作するレイヤーＩＤを入力してください。",
     .button = 1625,
     .paneHelp = "揺らすレイヤーのIDを指定します。\nレイヤー専用のため、イベント画面(-1)は指定できません。",
     .least = 0,
     .belowLeast = "本メソッドはレイヤー専用です。０以上のレイヤーＩＤを指定してください。",
     .emptyWhenNew = true},
    {.kind = Number,
     .item = 1272,
     .caption = "ラスタ高",
     .value = &InitRaster::rasterHeight,
     .whenEmpty =
         "ラスタ高を入力してください。１ラスタとして考えるピクセル数で、操作レイヤーはこの高さの倍数が綺麗です。",
     .paneHelp = "1ラスタとして扱うピクセル数です。1が最も細かくなります。"},
    {.kind = Number,
     .item = 1273,
     .caption = "ぶれ幅",
     .value = &InitRaster::amplitude,
     .whenEmpty = kAmplitudeMissing,
     .paneHelp = "ラスタが左右にずれる幅を、±のピクセル数で指定します。"},
    {.kind = Number,
     .item = 1274,
     .caption = "速度",
     .value = &InitRaster::speed,
     .whenEmpty = kSpeedMissing,
     .paneHelp = "正弦波の1周期にかかる時間をmsで指定します。"},
    {.kind = Check,
     .item = 1078,
     .caption = "マスクも対象にする",
     .flag = &InitRaster::wavesMask,
     .paneHelp = "レイヤーのマスク(アルファ)も揺らします。\n"
                 "立ち絵を丸ごと揺らすときはチェックし、マスクの形の穴から見える絵を揺らすときは外します。"},
};
/// What the four share: the typed id under "objID(0-1)" and its help.
template <class Record>
constexpr DialogForm<Record> raster(const char* title, std::span<const FormItem<Record>> items = {},
                                    ELineChoice eLine = ELineChoice::None) {
    // Callers have to name Record, as in raster<InitRaster>(...), because it cannot be deduced
    // from an array that still has to convert to a span.
    return {.title = title,
            .objectId = ObjectIdChoice::Typed,
            .items = items,
            .eLine = eLine,
            .objectIdHelp = kObjectHelp,
            .objectIdCaption = "objID(0-1)"};
}

constexpr FormItem<ParamRaster> kParamItems[] = {
    {.kind = Number,
     .item = 1271,
     .caption = "速度(ms/周期)",
     .value = &ParamRaster::speed,
     .whenEmpty = kSpeedMissing},
    {.kind = Number,
     .item = 1272,
     .caption = "ぶれ幅",
     .value = &ParamRaster::amplitude,
     .whenEmpty = kAmplitudeMissing},
};

constexpr FormItem<ExitRaster> kExitItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "使用しているレイヤーを破棄する",
     .flag = &ExitRaster::discardsLayer,
     .paneHelp = "効果の終了後に、使用していたレイヤーを破棄します。\n先にフェードで消しておくと綺麗です。"},
};

}  // namespace

// Of the four raster forms this one alone asks for ELineChoice::Required; the others keep the
// default, None.
constexpr DialogForm<InitRaster> kInitRasterForm =
    raster<InitRaster>("ラスタスクロール-初期化", kInitItems, ELineChoice::Required);

constexpr DialogForm<ParamRaster> kParamRasterForm =
    raster<ParamRaster>("ラスタスクロール-パラメータ設定", kParamItems);

constexpr DialogForm<ExecRaster> kExecRasterForm = raster<ExecRaster>("ラスタスクロール-実行");

constexpr DialogForm<ExitRaster> kExitRasterForm = raster<ExitRaster>("ラスタスクロール-EXIT", kExitItems);
