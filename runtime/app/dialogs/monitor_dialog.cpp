/*
 * Lets the user edit the full-screen and window settings of each monitor in one dialog. The
 * controls show one monitor at a time: loadMonitorDialog fills them from its setting, and
 * readMonitorDialog rebuilds the setting from them. Nearly every click or change ends in
 * showMonitorSummary, which reads the controls back first, so the stored setting follows the
 * screen before OK is pressed. Switching monitors must therefore read the old one before loading
 * the new one.
 */
#include "runtime/app/dialogs/monitor_dialog.h"

#include "lib/core/text/fields.h"
#include "lib/core/ui/message_dialog.h"

namespace {

using Resolution = WINCNF_::Resolution;
using Scaling = WINCNF_::Scaling;

enum Item {
    Help = 1001,
    Summary = 1002,
    ByDirect3D = 1021,
    ByQuality = 1022,
    ByBalance = 1023,
    BySpeed = 1024,
    Automatic = 1025,
    GameWidth = 1026,
    Chosen = 1027,
    Unchanged = 1028,
    Filters = 1108,
    Resolutions = 1109,
    Monitors = 1110,
    Resizable = 1113,
    KeepAspect = 1114,
    IgnoreRounding = 1115,
    Defaults = 1118,
    Heading = 1120,
};

// In the order of the enumerations.
constexpr int kResolutionItems[] = {Unchanged, Automatic, GameWidth, Chosen};
// The position in this array is the number of the enumerator, both when a button is checked and
// when it is read back, so a new enumerator needs its button at the same place.
constexpr int kScalingItems[] = {BySpeed, ByBalance, ByQuality, ByDirect3D};

// Indexed by filter number, in step with the table of filter capabilities in game_monitors.cpp.
// The combo box holds only the supported ones, so a position there is not a filter number: with 0,
// 1 and 3 supported, filter 3 stands at position 2.
constexpr const char* kFilterEntries[] = {"0.ポイントサンプル", "1.バイリニア補間", "2.異方性フィルタ",
                                          "3.ピラミッドフィルタ", "4.ガウスフィルタ"};

constexpr char kIntroduction[] =
    "ゲームのウィンドウの設定を行います。\nよく分からない場合はそのままＯＫを押して構いません。\n\n"
    "後から設定し直すときは、システムメニューを表示（ATL+SPACEを押す、またはキャプションを右クリック）して、\n"
    "「ウィンドウの設定 se(T)ting」を選択すると、このダイアログが開きます。";

FCString scalingHelp(const char* method) {
    return FCString("最大化やサイズ変更でネイティブ以外の解像度になる場合の変形") + method;
}

Layout windowGroup() {
    return group(
        "ウィンドウ",
        checkBox(Resizable, "ウィンドウのサイズを変更できるようにする")
            .help("チェックするとウィンドウのサイズを変更することが出来るようになります。"
                  "ただし、非常に重い動作になりますので、遅くて遊べない場合は変更できるようにしないで下さい。"),
        checkBox(KeepAspect, "アスペクト比を維持する").help("変形時にアスペクト比を維持します。"));
}

}  // namespace

// A number that names no monitor opens the dialog on the first one.
MonitorDialog::MonitorDialog(const GameMonitors& monitors, const MonitorSettings& settings, Opening opening)
    : LayoutDialog("ウィンドウ/フルスクリーンの設定"),
      monitors_(monitors),
      settings_(settings),
      opening_(opening),
      monitor_(monitors.isMonitorNumber(opening.monitor) ? opening.monitor : 1) {}

Layout MonitorDialog::layout() {
    const FCString heading = FCString("◆ フルスクリーン表示に利用するモニタの指定 （ゲームの解像度は ") +
                             resolutionText(monitors_.gameSize()) + "です）";
    Layout monitorRow =
        row(combo(Monitors).grow().help("このモニタでフルスクリーン化したときの動作を定義します。"
                                        "このモニタでフルスクリーンにするための指定ではありませんのでご注意下さい。\n"
                                        "ゲームを実行したいすべてのモニタで個別に設定して下さい。"),
            button(Defaults, "標準に戻す").help("現在選択されているモニタの設定を標準に戻します。"));
    // The help goes under the settings, beside the summary, so that no empty band opens above the buttons.
    return column(row(column(label(Heading, heading), monitorRow, windowGroup(), resolutionGroup(), scalingGroup(),
                             label(Help).lines(4).grow()),
                      group("現在の状態", label(Summary).chars(36).lines(24))),
                  okCancel());
}

// A resizable window rules out every choice but the unchanged resolution, which is why that button
// alone has no such condition. showResolutionChoice checks it when the box is ticked.
Layout MonitorDialog::resolutionGroup() {
    return group("フルスクリーン時の解像度",
                 radio(Automatic, "適切な解像度を自動選択する")
                     .disabledBy(Resizable)
                     .help("フルスクリーン時の画面解像度を自動で選択します。"),
                 radio(GameWidth, "ゲームの横幅をモニタに適用する")
                     .disabledBy(Resizable)
                     .help("フルスクリーン時の画面解像度の横幅を出来るだけゲームの解像度に合わせます。"),
                 radio(Unchanged, "解像度の変更無し").help("フルスクリーン時に画面解像度を変更しません。"),
                 row(radio(Chosen, "ユーザー指定の解像度を利用する"), combo(Resolutions).chars(16).enabledBy(Chosen))
                     .disabledBy(Resizable)
                     .help("フルスクリーン時の画面解像度を任意に指定します。"));
}

// The Direct3D row depends on the filter list having entries, so fillFilterCombo decides whether
// it can be chosen on the present monitor.
Layout MonitorDialog::scalingGroup() {
    return group(
        "変形方法",
        radio(ByQuality, "ソフトウェア処理（品質重視）")
            .help(scalingHelp("方法を、品質重視にします。最も美しいですが最も重い処理になります")),
        radio(ByBalance, "ソフトウェア処理（バランス）")
            .help(scalingHelp("方法を、速度と品質のバランスをとったものにします。中程度の美しさで速度も中程度です。")),
        radio(BySpeed, "ソフトウェア処理（速度重視）")
            .help(scalingHelp("方法を、速度重視にします。比較的高速ですが解像度によってはジャギが目立ちます。")),
        row(radio(ByDirect3D, "Direct3Dを利用する"), combo(Filters).chars(24).enabledBy(ByDirect3D))
            .enabledIf([this] { return cbCount(Filters) > 0; })
            .help(
                scalingHelp("にＧＰＵを利用します。品質は、ポイントサンプル＜バイリニア＜その他のフィルタ群となります。"
                            "高速で比較的綺麗ですが環境によっては選択できません。")),
        checkBox(IgnoreRounding, "ソフトウェア処理変形時、更新領域の計算誤差を無視して高速化する（非推奨）")
            .help("チェックすると、ソフトウェア処理変形時、更新される領域だけを対象に変形を行うようになります。"
                  "計算誤差の補正を行わないため処理が軽くなりますが、"
                  "拡大比率や領域によっては更新領域の縁にズレができます。"));
}

void MonitorDialog::onInit() {
    for (int monitor = 1; monitor <= monitors_.count(); ++monitor)
        addCbString(Monitors, joinFields(".", monitor, monitors_.device(monitor)));
    // Monitors count from 1 and list positions from 0; onChange adds the 1 again.
    setCbCurSel(Monitors, monitor_ - 1);
    loadMonitorDialog();
    // On the first run there is no earlier setting to go back to, so the ways to cancel are
    // greyed, and onCommand treats a cancel that still arrives as OK.
    if (opening_.firstRun) {
        EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_GRAYED);
        disableItem(IDCANCEL);
        setText(Help, kIntroduction);
    }
}

void MonitorDialog::onClick(int id) {
    switch (id) {
        case Defaults:
            settings_[monitor_].setPreset(opening_.preset);
            loadMonitorDialog();
            break;
        case Resizable: showResolutionChoice(); break;
        case KeepAspect: {
            // The list depends on the aspect box and has to be built anew, which selects the
            // desktop's size. The user's choice is noted first so that it can be selected again.
            const FCString chosen = selectedComboText(Resolutions);
            fillResolutionCombo();
            selectCbString(Resolutions, chosen);
            break;
        }
    }
    showMonitorSummary();
}

void MonitorDialog::onChange(int id) {
    if (id != Monitors) {
        // With nothing selected the position is -1, which gives monitor 0 and fails the range
        // test. Selecting the same monitor again is ignored too.
        showMonitorSummary();
    } else if (const int chosen = cbCurSel(Monitors) + 1; monitors_.isMonitorNumber(chosen) && chosen != monitor_) {
        // This must come before monitor_ changes, or the values on screen would be written to the
        // newly chosen monitor.
        readMonitorDialog();
        monitor_ = chosen;
        loadMonitorDialog();
    }
}

void MonitorDialog::onHelp(int id) {
    // A control without help leaves the last text standing, so the introduction of the first run
    // stays until something replaces it.
    if (const FCString help = helpText(id); !help.empty())
        setText(Help, help);
}

bool MonitorDialog::onOk() {
    // Only the monitor on show needs reading, as the others were stored when the user left them.
    readMonitorDialog();
    return true;
}

bool MonitorDialog::onCommand(int id, int) {
    if (id != IDCANCEL || !opening_.firstRun)
        return false;
    readMonitorDialog();
    end(IDOK);
    return true;
}

void MonitorDialog::fillResolutionCombo() {
    const DEV_INFO_ desktop = monitors_.desktopMode(monitor_);
    resetCb(Resolutions);
    for (const DEV_INFO_& mode : monitors_.listDisplayModes(monitor_, isChecked(KeepAspect))) {
        const FCString entry = resolutionText(mode.size);
        // The entry names a size only, so modes of another depth or rate than the desktop's are
        // left out. If the desktop's rate is 0, 1024x768 at 60 and at 75 Hz both pass, and the
        // search keeps the second from being added.
        if (mode.hasDepthAndRateOf(desktop) && findCbString(Resolutions, entry) < 0)
            addCbString(Resolutions, entry);
    }
    // A starting choice, which showResolutionChoice replaces when the setting holds a size of the
    // user's own.
    selectCbString(Resolutions, resolutionText(desktop.size));
}

void MonitorDialog::fillFilterCombo() {
    resetCb(Filters);
    for (const int filter : monitors_.direct3DFilters(monitor_))
        addCbString(Filters, kFilterEntries[filter]);
    setCbCurSel(Filters, 0);
}

void MonitorDialog::showResolutionChoice() {
    // The button for the unchanged resolution is only shown for a resizable window. The stored
    // mode is still there, and returns when the box is cleared.
    const Resolution mode = isChecked(Resizable) ? Resolution::Unchanged : selected().resolutionMode();
    checkIndex(static_cast<int>(mode), kResolutionItems);
    if (mode == Resolution::Chosen)
        selectCbString(Resolutions, resolutionText(selected().resolution()));
}

void MonitorDialog::loadMonitorDialog() {
    WINCNF_& setting = settings_[monitor_];
    // Noted now, because showMonitorSummary below writes the controls into the setting.
    const bool isNew = !setting.isSet();
    if (isNew) {
        setting.clear();
        setting.flags = WINCNF_::kKeepAspect;
    }
    // The boxes come before the lists: fillResolutionCombo reads the aspect box and
    // showResolutionChoice the resizable one. Each list must also be filled before an entry in it
    // is selected.
    check(Resizable, setting.isResizable());
    check(KeepAspect, setting.keepsAspect());
    check(IgnoreRounding, setting.flags & WINCNF_::kIgnoreRounding);
    fillResolutionCombo();
    showResolutionChoice();
    fillFilterCombo();
    checkIndex(static_cast<int>(setting.scalingKind()), kScalingItems);
    selectCbInt(Filters, setting.filter);
    showMonitorSummary();
    // Replaces the summary just written, so a monitor without a setting is announced as new until
    // the next change.
    if (isNew)
        setText(Summary, FCString::format("モニタ：%d\n新規設定です", monitor_));
}

void MonitorDialog::readMonitorDialog() {
    WINCNF_& setting = settings_[monitor_];
    // The setting is cleared and rebuilt, so this copy is the only source for a resolution mode
    // that the buttons do not show while the window is resizable.
    const WINCNF_ old = setting;
    setting.clear();
    setting.setMonitor(monitor_);
    if (isChecked(Resizable))
        setting.takeResolutionMode(old);
    else
        readResolution(setting);
    // Read after readResolution, which may tick this box itself when no mode holds the game.
    setting.setFlag(WINCNF_::kResizable, isChecked(Resizable));
    setting.setFlag(WINCNF_::kKeepAspect, isChecked(KeepAspect));
    setting.setFlag(WINCNF_::kIgnoreRounding, isChecked(IgnoreRounding));
    const auto scaling = static_cast<Scaling>(checkedIndex(kScalingItems));
    setting.setScaling(scaling, scaling == Scaling::Direct3D ? intCbSel(Filters) : 0);
    // Comes last, when the resolution, flags and scaling it may depend on are in place.
    setting.computeDisplaySize(monitors_.desktopMode(monitor_).size, monitors_.gameSize());
}

void MonitorDialog::readResolution(WINCNF_& setting) {
    const auto mode = static_cast<Resolution>(checkedIndex(kResolutionItems));
    // The fallback for each early return below, such as an empty resolution list.
    setting.setResolution(Resolution::Unchanged);
    if (mode == Resolution::Unchanged)
        return;
    if (mode == Resolution::Chosen) {
        // An entry such as "1024x768" splits at the x into 1024 and 768; without a second part the
        // size is not taken.
        if (const Fields size(selectedComboText(Resolutions), "x", 2, " "); size.has(1))
            setting.setResolution(mode, {size.toInt(0), size.toInt(1)});
        return;
    }

    // Only the automatic choice heeds the aspect box, and it falls back to other aspects by
    // itself. No size therefore means that no mode of this monitor holds the game.
    const auto size = mode == Resolution::Automatic ? monitors_.chooseMode(monitor_, isChecked(KeepAspect))
                                                    : monitors_.chooseGameWidthMode(monitor_);
    if (size) {
        setting.setResolution(mode, *size);
        return;
    }
    // The controls change before the message opens. Later reads find the box ticked and skip this
    // method, so the message does not come up again for each of them.
    check(Resizable);
    check(Unchanged);
    UxMessageDialog::show(hwnd,
                          "このモニタは、ゲーム画面全体を表示することが出来ません。\n"
                          "そのため、変形を有効にして縮小表示で表示するように変更します。",
                          "モニタの設定");
}

void MonitorDialog::showMonitorSummary() {
    // Reading first makes the summary describe what OK would store. It also means that showing the
    // summary can change the setting, and the controls too when no mode fits.
    readMonitorDialog();
    setText(Summary, FCString::format("●フルスクリーン用モニタ：%d\n\n", monitor_) +
                         selected().describe(monitors_.gameSize().cx, monitors_.desktopMode(monitor_).size, false));
}
