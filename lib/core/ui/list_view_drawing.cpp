// How the list view colours its cells and draws its progress bars.
#include <algorithm>

#include "lib/core/system/drawing.h"
#include "lib/core/system/geometry.h"
#include "lib/core/ui/list_view.h"

namespace {

constexpr COLORREF kFocusedBack = 0xD000F0;
constexpr COLORREF kFocusedText = 0x800000;
constexpr COLORREF kSelectedBack = 0xD8A060;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kTrough = 0xE0E0E0;

FCString progressText(const UxLVCDATA& cell) {
    if (cell.percent == 0 && !cell.fixedText.empty())
        return cell.fixedText;
    return FCString::format(cell.format.empty() ? "%d%%" : cell.format.c_str(), cell.percent);
}

void drawClippedText(HDC dc, const FCString& text, RECT area, const RECT& clip, COLORREF colour) {
    const int state = SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), text.length(), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(dc, state);
}

void drawProgressCell(HDC dc, const RECT& bounds, const UxLVCDATA& cell) {
    const FCRect frame(bounds.left + 2, bounds.top, bounds.right - 2, bounds.bottom - 2);
    const auto [left, top, right, bottom] = frame;
    FCRect(left, top, right + 1, bottom + 1).fill(dc, GetSysColor(COLOR_BTNSHADOW));
    FCRect(left + 1, top + 1, right, bottom).fill(dc, kBlack);
    FCRect(left + 2, top + 2, right, bottom).fill(dc, kTrough);
    if (cell.percent < 0)
        return;

    const FCRect bar(left + 2, top + 2, left + 2 + (frame.width() - 2) * std::min(cell.percent, 100) / 100, bottom);
    bar.fill(dc, GetSysColor(COLOR_HIGHLIGHT));
    if (!cell.showText)
        return;
    const FCString text = progressText(cell);
    const RECT area{left + 1, top + 3, right - 1, bottom - 1};
    drawClippedText(dc, text, area, bar, cell.backColour);
    drawClippedText(dc, text, area, {bar.right, top + 2, right, bottom}, cell.textColour);
}

}  // namespace

LRESULT UxListViewControl::customDraw(NMLVCUSTOMDRAW* draw) {
    const DWORD stage = draw->nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT || stage == CDDS_ITEMPREPAINT)
        return CDRF_NOTIFYSUBITEMDRAW;
    if (stage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
        return CDRF_DODEFAULT;

    const int item = static_cast<int>(draw->nmcd.dwItemSpec);
    const UxLVCDATA* stored = cellData(item, draw->iSubItem);
    if (!stored && !source_)
        return CDRF_DODEFAULT;
    const UxLVCDATA cell = stored ? *stored : sourceCell(item, draw->iSubItem);
    if (RECT bounds; cell.type == UxLVCDATA::ProgressBar &&
                     getCellRect(bounds, item, draw->iSubItem, draw->iSubItem == 0 ? LVIR_LABEL : LVIR_BOUNDS)) {
        drawProgressCell(draw->nmcd.hdc, bounds, cell);
        return CDRF_SKIPDEFAULT;
    }
    colourTextCell(*draw, cell);
    return CDRF_DODEFAULT;
}

void UxListViewControl::colourTextCell(NMLVCUSTOMDRAW& draw, const UxLVCDATA& cell) const {
    const int item = static_cast<int>(draw.nmcd.dwItemSpec);
    UINT& state = draw.nmcd.uItemState;
    const bool focused = state & CDIS_FOCUS;
    const bool checked = isChecked(item);
    const COLORREF back = checked && checkedBackColour != kNoColour ? checkedBackColour : cell.backColour;

    if (send(LVM_GETITEMSTATE, item, LVIS_SELECTED)) {
        draw.clrTextBk = blendColors(back, focused ? kFocusedBack : kSelectedBack);
        draw.clrText = focused ? kFocusedText : kBlack;
    } else if (focused && (state & CDIS_SELECTED)) {
        draw.clrTextBk = kFocusedBack;
        draw.clrText = kFocusedText;
    } else {
        draw.clrTextBk = back;
        draw.clrText = checked && checkedTextColour != kNoColour ? checkedTextColour : cell.textColour;
    }
    // Or the control would paint its own highlight over these colours.
    state &= ~CDIS_SELECTED;
}
