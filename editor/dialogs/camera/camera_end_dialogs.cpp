/*
 * Describes small camera dialogs as constant tables instead of classes. Each item table ties a
 * control id to a member of its command through a member pointer, and a DialogForm joins such a
 * table with a title, an object id choice and an e-line choice. The header then passes each form
 * as a template argument to FormDialog, which supplies the dialog. Control ids repeat from table
 * to table, and a reference such as `enabledBy` means the item with that id in the same table.
 */
#include "editor/dialogs/camera/camera_dialogs.h"
#include "editor/dialogs/camera/camera_forms.h"
#include "editor/model/commands/camera/camera.h"
#include "editor/model/commands/camera/clip.h"
#include "editor/model/commands/camera/handycam.h"
#include "editor/widgets/form_dialog.h"

namespace {

using enum FormItemKind;

// Only the two check boxes are bound to the command. The time and the interpolation name no
// member, so they are there to be seen and nothing is stored from them. The correction depends on
// not waiting, because a PAN that runs to its natural end needs none.
constexpr FormItem<LeaveCamera> kLeaveCameraItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "終了を待つ",
     .flag = &LeaveCamera::waits,
     .paneHelp = "PANが自然に終了するのを待ちます。外すと、すぐに終了します。"},
    {.kind = Check,
     .item = 1079,
     .caption = "終了時の位置補正",
     .flag = &LeaveCamera::corrects,
     .disabledBy = 1078,
     .paneHelp = "すぐに終了するとき、PANの終了位置へ移動します。",
     .keptWhileDisabled = true},
    {.kind = Number,
     .item = 1770,
     .caption = "実行時間",
     .paneHelp = "位置補正は、経過時間０で行われます。",
     .fixedText = "0"},
    {.kind = Interpolation, .item = 1068, .caption = "移動加速", .paneHelp = "位置補正は、経過時間０で行われます。"},
};

// The camera to destroy is not an item here; the form asks for it through its object id choice.
constexpr FormItem<DestroyCamera> kDestroyCameraItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "ビューの後始末を行う",
     .flag = &DestroyCamera::cleansUp,
     .paneHelp = "適用中のカメラを位置(0,0)に戻し、画面を更新してから破棄します。"},
};

// Shared by the items that take part in the cleanup, so that they show the same explanation.
constexpr char kClearHelp[] =
    "後始末を行うと、遷移時間をかけて、カメラの無い状態の画面に移ります。\n"
    "外したときは、画面を動かさずに、現在位置をカメラ位置(0,0)にすることができます。";
// Item 1078 splits the form in two. Checked, it enables the transition method and time; unchecked,
// it frees the box that only declares the current position to be (0,0). The warning belongs to
// that second way, since characters already on the screen can shift after a save and load.
constexpr FormItem<ClearCamera> kClearCameraItems[] = {
    {.kind = Check, .item = 1078, .caption = "後始末を行う", .flag = &ClearCamera::cleansUp, .paneHelp = kClearHelp},
    {.kind = Check,
     .item = 1079,
     .caption = "現在位置をカメラ位置(0,0)にする",
     .flag = &ClearCamera::resetsLogically,
     .disabledBy = 1078,
     .whenChecked = "初期化前に登場したキャラが画面に残されている場合、論理的なカメラ位置だけを初期化すると、セーブロー"
                    "ドで表示位置が変化しますのでご注意下さい。"},
    {.kind = Interpolation,
     .item = 1068,
     .caption = "遷移方法",
     .value = &ClearCamera::interpolation,
     .enabledBy = 1078,
     .paneHelp = kClearHelp},
    {.kind = Number,
     .item = 1270,
     .caption = "遷移時間",
     .value = &ClearCamera::time,
     .enabledBy = 1078,
     .paneHelp = kClearHelp},
};

// A single flag; what the command needs besides it, the e-line, is demanded by the form further
// down.
constexpr FormItem<EnterMessageLink> kEnterLinkItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "ViewClipも連動させる",
     .flag = &EnterMessageLink::viewClipFollows,
     .paneHelp = "話しているキャラクタをカメラが追うとき、ビュークリップ(ビュー全体の拡大)も追わせます。"},
};

// Time and interpolation follow the correction box, 1163, and not the wait box. The correction
// itself stays available whether or not waiting is checked.
constexpr FormItem<LeaveClipView> kLeaveClipViewItems[] = {
    {.kind = Check,
     .item = 1789,
     .caption = "終了を待つ",
     .flag = &LeaveClipView::waits,
     .help = "自然終了を待ちます。"},
    {.kind = Check,
     .item = 1163,
     .caption = "強制終了時、最終位置に補正する",
     .flag = &LeaveClipView::corrects,
     .paneHelp = "すぐに終了するとき、ビュークリップの最終位置へ、実行時間をかけて移動します。"},
    {.kind = Number,
     .item = 1770,
     .caption = "実行時間",
     .value = &LeaveClipView::time,
     .enabledBy = 1163,
     .help = "最終位置へ移動する時間をms単位で指定します。"},
    {.kind = Interpolation,
     .item = 1068,
     .caption = "計算方法",
     .value = &LeaveClipView::interpolation,
     .enabledBy = 1163,
     .help = "最終位置へ移動する方法を指定します。"},
};

// The text says that time, blur and acceleration currently have no effect. They are bound to
// members all the same, so the command keeps what is entered.
constexpr char kLeaveHandycamHelp[] =
    "終了時に初期クリップ領域へ戻すには、開始コマンドの「移動終了時初期位置へ戻す」を使います。\n"
    "ここでの停止時間、blur、加速方法は、現在使われません。";
// The three values below the box are editable only while it is checked, because they describe the
// return to the start position.
constexpr FormItem<LeaveHandycam> kLeaveHandycamItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "初期位置へ戻す",
     .flag = &LeaveHandycam::stops,
     .paneHelp = kLeaveHandycamHelp},
    {.kind = Number,
     .item = 1770,
     .caption = "停止時間",
     .value = &LeaveHandycam::stopTime,
     .enabledBy = 1078,
     .paneHelp = kLeaveHandycamHelp,
     // Below 0 the line reads back as not returning.
     .least = 0},
    {.kind = Number,
     .item = 1050,
     .caption = "blur",
     .value = &LeaveHandycam::blur,
     .enabledBy = 1078,
     .paneHelp = kLeaveHandycamHelp},
    {.kind = Interpolation,
     .item = 1068,
     .caption = "加速方法",
     .value = &LeaveHandycam::acceleration,
     .enabledBy = 1078,
     .paneHelp = kLeaveHandycamHelp},
};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default. The extern declaration
// in camera_forms.h, included above, gives this form and the following ones external linkage, so
// removing that include would break the other users of the header.
constexpr DialogForm<LeaveCamera> kLeaveCameraForm{
    "PANの終了", ObjectIdChoice::None, kLeaveCameraItems, ELineChoice::None,
    "現在位置補正時の実行時間と移動加速は設定できません。経過時間０の補正になります。"};

// The last string is the help for the camera id, which only this form asks for.
constexpr DialogForm<DestroyCamera> kDestroyCameraForm{
    "CAMERAの破棄", ObjectIdChoice::Camera, kDestroyCameraItems, ELineChoice::None, "", "破棄するカメラのIDです。"};

constexpr DialogForm<ClearCamera> kClearCameraForm{"カメラの解除", ObjectIdChoice::None, kClearCameraItems};

// The values are positional: the empty braces keep the place of the object id help, which a form
// without an object id does not need. The last string is the message about the required e-line.
constexpr DialogForm<EnterMessageLink> kEnterMeslinkForm{
    "メッセージリンクの開始",    ObjectIdChoice::None, kEnterLinkItems, ELineChoice::Required, "", {}, true,
    "e-line指定を行って下さい。"};

// With an empty item table the dialog has only its note to show, and no member of the command is
// bound.
constexpr DialogForm<LeaveMessageLink> kLeaveMeslinkForm{
    "メッセージリンクの終了",
    ObjectIdChoice::None,
    {},
    ELineChoice::None,
    "現在パラメータはありません。\n将来のためにダイアログが作られています。"};

constexpr DialogForm<LeaveClipView> kLeaveClipViewForm{"ビュークリップの終了", ObjectIdChoice::None,
                                                       kLeaveClipViewItems};

// The values left out at the end take their defaults, as in the other short forms.
constexpr DialogForm<LeaveHandycam> kLeaveHandycamForm{"ハンディカム終了の設定", ObjectIdChoice::None,
                                                       kLeaveHandycamItems};
