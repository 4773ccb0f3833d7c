#include "runtime/app/settings/monitor_setting.h"

#include "lib/core/text/fields.h"

namespace {

using Resolution = WINCNF_::Resolution;
using Scaling = WINCNF_::Scaling;

constexpr int kFormatVersion = 1;

template <class Choice>
struct ChoiceBit {
    Choice choice;
    unsigned bit;
};

// Of several bits the first counts.
constexpr ChoiceBit<Resolution> kResolutionBits[] = {
    {Resolution::Automatic, WINCNF_::kResolutionAutomatic},
    {Resolution::GameWidth, WINCNF_::kResolutionGameWidth},
    {Resolution::Unchanged, WINCNF_::kResolutionUnchanged},
    {Resolution::Chosen, WINCNF_::kResolutionChosen},
};
constexpr ChoiceBit<Scaling> kScalingBits[] = {
    {Scaling::Quality, WINCNF_::kScaleQuality},
    {Scaling::Balance, WINCNF_::kScaleBalance},
    {Scaling::Speed, WINCNF_::kScaleSpeed},
    {Scaling::Direct3D, WINCNF_::kScaleDirect3D},
};

template <class Choice, std::size_t kCount>
Choice choiceOf(unsigned flags, const ChoiceBit<Choice> (&bits)[kCount], Choice fallback) {
    for (const auto& [choice, bit] : bits) {
        if (flags & bit)
            return choice;
    }
    return fallback;
}

constexpr char kResolutionKept[] = "\n画面解像度の変更は行いません";
constexpr char kCentered[] = "\n原寸をセンタリングします";
constexpr char kMethodHeading[] = "\n＋変形方法：";
constexpr char kCaution[] =
    "\n\n●ご注意"
    "\nプライマリモニタでフルスクリーンを行う場合"
    "\n1.ウィンドウをプライマリモニタ上に配置する"
    "\n　→通常通りフルスクリーン化される"
    "\n2.ウィンドウを他のモニタ上に配置する"
    "\n　→タスクバー等を除いた領域で最大化される\n";

FCString methodName(const WINCNF_& setting) {
    constexpr const char* kFilters[] = {"ポイントサンプル", "バイリニア補間", "異方性", "ピラミッド", "ガウス"};
    if (setting.flags & WINCNF_::kScaleSpeed)
        return "ソフトウェア（速度重視）";
    if (setting.flags & WINCNF_::kScaleBalance)
        return "ソフトウェア（バランス）";
    if (setting.flags & WINCNF_::kScaleQuality)
        return "ソフトウェア（品質重視）";
    if (setting.flags & WINCNF_::kScaleDirect3D)
        return FCString::format("Direct3D（%s）", setting.filter < std::size(kFilters) ? kFilters[setting.filter] : "");
    return {};
}

FCString aspectLine(const WINCNF_& setting) {
    return FCString("\n＋縦横比：") + (setting.keepsAspect() ? "維持されます" : "自由に変更できます");
}

FCString describeWindow(const WINCNF_& setting, bool noShrink) {
    if (!setting.isResizable())
        return "\nウィンドウのサイズの変更はできません（標準）\n＋最も高速に実行できます";
    return FCString("\nウィンドウのサイズを変更できます") +
           (noShrink ? "\n※本作品は縮小側の変形が禁止されています" : "") + aspectLine(setting) + kMethodHeading +
           methodName(setting);
}

FCString describeFullScreen(const WINCNF_& setting, int gameWidth, FCSize monitorSize) {
    const bool sameAspect = isSameAspect(setting.resolution(), monitorSize);
    const FCString method =
        FCString(kMethodHeading) + (gameWidth == setting.width && sameAspect ? "変形は不要です" : methodName(setting));
    const FCString kept = kResolutionKept;
    if (setting.isResizable())
        return kept + "\nウィンドウの大きさを変えて最大化します" + aspectLine(setting) + method;
    if (setting.resolutionMode() == Resolution::Unchanged)
        return kept + kCentered + method;
    if (setting.resolution() == monitorSize)
        return kept + kCentered;

    FCString text = FCString::format("\n変更後の画面解像度：%dx%d", setting.width, setting.height);
    if (sameAspect)
        return text + kCentered;
    text += "\n！モニタのアスペクト比と異なる解像度！";
    if (!setting.keepsAspect())
        return text + "\n　違うアスペクト比で表示されます\n　原寸をセンタリングします";
    text += setting.displayWidth < setting.width ? "\n　横を調整してアスペクト比を維持する"
                                                 : "\n　縦を調整してアスペクト比を維持する";
    return text + FCString::format("\n　表示サイズ：%dx%d", setting.displayWidth, setting.displayHeight) + method;
}

}  // namespace

bool isSameAspect(FCSize a, FCSize b) {
    return std::int64_t{a.cx} * b.cy == std::int64_t{a.cy} * b.cx;
}

FCString resolutionText(FCSize size) {
    return joinFields(" x ", size.cx, size.cy);
}

void WINCNF_::fromText(const FCString& text) {
    const Fields fields(text);
    flags = fields.toUInt(1);
    monitor = fields.toInt(2);
    width = fields.toInt(3);
    height = fields.toInt(4);
    filter = fields.toUInt(5);
    displayWidth = fields.toInt(6);
    displayHeight = fields.toInt(7);
    reserved = fields.toInt(0) > 0 ? fields.toUInt(8) : 0;
}

FCString WINCNF_::toText() const {
    return joinFields(",", kFormatVersion, flags, monitor, width, height, filter, displayWidth, displayHeight,
                      reserved);
}

void WINCNF_::setPreset(int preset) {
    clear();
    switch (preset) {
        case ResizablePreset:
        case Direct3DPreset: flags = kResizable | kKeepAspect | kResolutionUnchanged; break;
        case GameWidthPreset: flags = kKeepAspect | kResolutionGameWidth; break;
        case FixedPreset: flags = kResolutionAutomatic; break;
        default: return;
    }
    flags |= kMonitorSet;
    setScaling(preset == Direct3DPreset ? Scaling::Direct3D : Scaling::Balance);
}

void WINCNF_::setMonitor(int number) {
    flags |= kMonitorSet;
    monitor = number;
}

Resolution WINCNF_::resolutionMode() const {
    return choiceOf(flags, kResolutionBits, Resolution::Automatic);
}

void WINCNF_::setResolution(Resolution mode, FCSize size) {
    for (const auto& [choice, bit] : kResolutionBits)
        setFlag(bit, choice == mode);
    width = size.cx;
    height = size.cy;
}

Scaling WINCNF_::scalingKind() const {
    return choiceOf(flags, kScalingBits, Scaling::Speed);
}

void WINCNF_::setScaling(Scaling kind, unsigned direct3DFilter) {
    for (const auto& [choice, bit] : kScalingBits)
        setFlag(bit, choice == kind);
    filter = direct3DFilter;
}

bool WINCNF_::needsModeChange(FCSize monitorSize) const {
    return isSet() && !isResizable() && resolutionMode() != Resolution::Unchanged && resolution() != monitorSize;
}

void WINCNF_::computeDisplaySize(FCSize monitorSize, FCSize gameSize) {
    setFlag(kScaledInWindow | kScaledInFullScreen, isResizable());
    displayWidth = displayHeight = 0;
    const std::int64_t across = std::int64_t{monitorSize.cx} * gameSize.cy;
    const std::int64_t down = std::int64_t{monitorSize.cy} * gameSize.cx;
    if (isResizable() || !keepsAspect() || isSameAspect(resolution(), monitorSize) || across == 0 || down == 0)
        return;

    flags |= kScaledInFullScreen;
    displayWidth = gameSize.cx;
    displayHeight = static_cast<int>(height * across / down);
    if (displayHeight > height) {
        displayWidth = static_cast<int>(width * down / across);
        displayHeight = gameSize.cy;
    }
}

FCString WINCNF_::describe(int gameWidth, FCSize monitorSize, bool noShrink) const {
    return FCString("●ウィンドウ時") + describeWindow(*this, noShrink) + "\n\n●フルスクリーン時" +
           describeFullScreen(*this, gameWidth, monitorSize) + kCaution;
}
