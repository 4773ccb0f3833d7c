#include "runtime/display/windows/name_pictures.h"

#include "lib/core/text/string.h"

using namespace name_layout;

namespace {

constexpr COLORREF kBackdrop = RGB(28, 36, 60);
constexpr COLORREF kWell = RGB(12, 16, 32);
constexpr COLORREF kFace = RGB(52, 68, 108);
constexpr COLORREF kLitFace = RGB(92, 120, 184);
constexpr COLORREF kRim = RGB(132, 152, 196);
constexpr COLORREF kCaption = RGB(232, 208, 144);
constexpr COLORREF kText = RGB(255, 255, 255);

constexpr int kTitleFont = 30;
constexpr int kLabelFont = 16;
constexpr int kWellMargin = 4;
constexpr int kLabelHeight = 28;
constexpr FCRect kTitle{0, 24, kSize.cx, 72};
constexpr FCRect kHint{0, 510, kSize.cx, 540};

constexpr const char* kFieldLabels[] = {"姓", "ふりがな", "名", "ふりがな"};
constexpr const char* kButtonLabels[] = {"決定", "初期値に戻す"};

class Canvas {
public:
    explicit Canvas(FCVSurface& picture) : dc_(picture) {}

    void fill(const FCRect& rect, COLORREF color) const { rect.fill(dc_.handle(), color); }

    void plate(const FCRect& rect, COLORREF face) const {
        fill(rect, kRim);
        fill({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, face);
    }

    void well(FCRect rect) const {
        rect.adjust(-kWellMargin, -kWellMargin, kWellMargin, kWellMargin);
        plate(rect, kWell);
    }

    void label(const FCRect& rect, TextView text, COLORREF color, int height = kLabelFont) const {
        FCFont font;
        font.setHeight(height);
        font.logFont.lfCharSet = SHIFTJIS_CHARSET;
        font.setFaceName("ＭＳ ゴシック");
        const ScopedSelection selection(dc_.handle(), font.create());
        SetBkMode(dc_.handle(), TRANSPARENT);
        SetTextColor(dc_.handle(), color);
        RECT edges = rect;
        DrawTextA(dc_.handle(), text.data(), static_cast<int>(text.size()), &edges,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    void button(const FCRect& rect, int index, bool hovered) const {
        plate(rect, hovered ? kLitFace : kFace);
        label(rect, kButtonLabels[index], kText);
    }

private:
    SurfaceDC dc_;
};

void setBackgroundPalette(FCVSurface& picture) {
    std::array<RGBQUAD, kPaletteSize> entries{};
    int index = kFieldColorIndex;
    for (const COLORREF color : {kWell, kBackdrop, kFace, kLitFace, kRim, kCaption, kText})
        entries[index++] = paletteEntryOf(color);
    picture.setPalette(entries.data());
}

void drawKeys(const Canvas& canvas) {
    canvas.well(kKeys);
    for (int key = 0; key < kNameKeyColumns * kNameKeyRows; ++key) {
        if (nameKeyAction(key) == NameKeyAction::None)
            continue;
        const FCRect face =
            FCRect::fromXYWH(kKeys.left + key % kNameKeyColumns * kKeySize.cx,
                             kKeys.top + key / kNameKeyColumns * kKeySize.cy, kKeySize.cx - 1, kKeySize.cy - 1);
        canvas.fill(face, kFace);
        canvas.label(face, nameKeyLabel(key), kText);
    }
}

}  // namespace

void drawNameBackground(FCVSurface& picture) {
    picture.create(kSize.cx, kSize.cy);
    setBackgroundPalette(picture);
    const Canvas canvas(picture);
    canvas.fill(picture.bounds(), kBackdrop);
    canvas.label(kTitle, "名前を入力してください", kCaption, kTitleFont);
    for (int index = 0; index < std::ssize(kFields); ++index) {
        const FCRect& field = kFields[index];
        canvas.plate({field.left - 1, field.top - 1, field.right + 1, field.bottom + 1}, kWell);
        canvas.label({field.left, field.top - kLabelHeight, field.right, field.top}, kFieldLabels[index], kCaption);
    }
    drawKeys(canvas);
    canvas.well(kGrid);
    for (const int button : {OkButton, DefaultButton})
        canvas.button(kButtons[button], button, false);
    canvas.label(kHint, "左のキーで読みを選び、文字をクリックします。キーボードからも入力できます。", kRim);
}

void drawNameButton(FCVSurface& picture, const FCVSurface& background, int button, bool hovered) {
    picture.create(kButtons[button].width(), kButtons[button].height());
    picture.copyPalette(background);
    Canvas(picture).button(picture.bounds(), button, hovered);
}
