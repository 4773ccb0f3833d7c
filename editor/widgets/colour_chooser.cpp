/*
 * Lets a colour be set by three sliders or as RRGGBB text, and connects that window to dialog
 * items. The text leads: takeSliders writes only the hex edit, while takeText derives `colour`,
 * the sliders and the swatch from it. The free functions open the window with an item's present
 * colour and write the item only on OK.
 */
#include "editor/widgets/colour_chooser.h"

#include <commctrl.h>

#include "editor/model/commands/value_texts.h"
#include "lib/core/ui/box_hold.h"
#include "lib/core/ui/dialog.h"
#include "lib/media/controls/picture_control.h"

namespace {

constexpr int kPageSize = 16;

class ColourChooser : public LayoutDialog {
public:
    // The mask drops the top byte, which is no part of the three components.
    explicit ColourChooser(COLORREF initial) : LayoutDialog("色の設定"), colour(initial & 0xFFFFFF) {}

    COLORREF colour;

private:
    enum Item { Red = 1704, Green = 1705, Blue = 1706, Hex = 1270, Swatch = 1455 };

    Layout layout() override {
        const auto component = [this](const char* caption, int id) {
            return group(caption, slider(id, 0, 255).chars(44).grow().on([this] { takeSliders(); }));
        };
        return column(
            row(column(component("赤成分", Red), component("緑成分", Green), component("青成分", Blue)),
                column(group("RGB形式", edit(Hex).chars(10).on([this] { takeText(); })), pictureBox(Swatch, 96, 96))),
            okCancel("OK", "ｷｬﾝｾﾙ"));
    }

    void onInit() override {
        for (const int id : {Red, Green, Blue})
            sendItem(id, TBM_SETPAGESIZE, 0, kPageSize);
        setText(Hex, colorToHexText(colour));
        swatch_.attach(hwnd, Swatch);
        // Brings the sliders and the swatch in line with the text; the swatch must be attached by
        // then.
        takeText();
    }

    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only page steps are snapped, so dragging and single steps still reach each value.
        if (message == WM_HSCROLL && (LOWORD(wParam) == TB_PAGEUP || LOWORD(wParam) == TB_PAGEDOWN))
            snapToPage(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
        return std::nullopt;
    }

    // The division rounds down to a multiple of 16: a page down from 39 reaches 55 and ends at 48.
    void snapToPage(int id) { setSliderPos(id, sliderPos(id) / kPageSize * kPageSize); }

    void takeSliders() { setText(Hex, colorToHexText(RGB(sliderPos(Red), sliderPos(Green), sliderPos(Blue)))); }

    void takeText() {
        colour = hexTextToColor(text(Hex));
        setSliderPos(Red, GetRValue(colour));
        setSliderPos(Green, GetGValue(colour));
        setSliderPos(Blue, GetBValue(colour));
        swatch_.fillColor(colour);
    }

    FCPictureControl swatch_;
};

}  // namespace

std::optional<COLORREF> pickColor(HWND owner, COLORREF initial) {
    ColourChooser chooser(initial);
    const BoxHold hold(owner);
    return chooser.doModal(owner) == IDOK ? std::optional(chooser.colour) : std::nullopt;
}

bool pickColorToItem(FCDialogBase& dialog, int item) {
    const std::optional<COLORREF> colour = pickColor(dialog.hwnd, hexTextToColor(dialog.text(item)));
    if (colour)
        dialog.setText(item, colorToHexText(*colour));
    return colour.has_value();
}

// The handler keeps its own copy of `picked` and runs it only if a colour was written, not after a
// cancel. The dialog must outlive the handler.
Layout colourField(FCDialogBase& dialog, int item, int buttonId, TextView caption, std::function<void()> picked) {
    constexpr int kDigits = 8;
    return row(edit(item).chars(kDigits), button(buttonId, caption).on([&dialog, item, picked] {
        if (pickColorToItem(dialog, item) && picked)
            picked();
    }));
}

bool showsAgainAsColour(const FCDialogBase& dialog, int item) {
    return !dialog.isItemEnabled(item) || !dialog.hasText(item) || isColourText(dialog.text(item));
}
