/*
 * Draws the children of one chart container: first the boxes with their texts, then the links on
 * top. drawChildren selects the pen, the hollow brush and the transparent text mode that the
 * helpers count on, and the boxes change only the colours. Visibility is tested in chart
 * coordinates, and positions are converted to the screen just before drawing.
 */
#include "editor/chart/chart_drawing.h"

#include "editor/model/project/project_settings.h"
#include "lib/core/system/drawing.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kExcludedInk = RGB(180, 180, 180);
constexpr COLORREF kLinkFill = RGB(196, 196, 196);
constexpr COLORREF kContainerFill = RGB(196, 255, 196);
constexpr COLORREF kScenarioLinkFill = RGB(255, 255, 196);
constexpr COLORREF kCurrentBand = RGB(255, 224, 224);
constexpr int kBandOuterInset = 2;
constexpr int kBandInnerInset = 6;
// Indexed by the result of zoomBand, so there must be a height for every band it can return.
constexpr int kLineHeights[] = {10, 12, 14, 18};  // by zoom band

// The brief text serves band 0 and the full one the larger bands. A progress without a row here
// gets no mark.
constexpr struct {
    int progress;
    const char* brief;
    const char* full;
} kProgressMarks[] = {
    {UxChartNode::Directing, "oxxx", "演 ■□□□"},           {UxChartNode::AwaitingApproval, "ooxx", "承 ■■□□"},
    {UxChartNode::AwaitingCorrections, "ooox", "修 ■■■□"}, {UxChartNode::TextInWork, "T1", "TEXT 1.作業"},
    {UxChartNode::TextApproval, "T2", "TEXT 2.承認"},      {UxChartNode::TextPolishing, "T3", "TEXT 3.推敲"},
    {UxChartNode::TextComplete, "T4", "TEXT 4.完成"},      {UxChartNode::Complete, "xxxx", "完 ■■■■"},
    {UxChartNode::OnHold, "----", "留 --------"},
};

// The first match wins, so a node that is both a link and a container gets the link colour.
// Without a value the box is not filled.
std::optional<COLORREF> fillOf(const UxChartNode& node) {
    if (node.has(UxChartNode::Link))
        return kLinkFill;
    if (node.has(UxChartNode::Container))
        return kContainerFill;
    return node.has(UxChartNode::ScenarioLink) ? std::optional(kScenarioLinkFill) : std::nullopt;
}

// One character for each release, a star standing for an excluded one: with three releases and the
// second excluded, the mark is "0*2". The digits hold for releases 0 to 9.
FCString releaseMark(const UxChartNode& node) {
    if (!node.isExcludedFromAny(kAllReleases))
        return "all";
    FCString mark;
    for (int release = 0; release < kReleaseCount; ++release)
        mark.appendChar(node.isExcludedFrom(release) ? '*' : '0' + release);
    return mark;
}

void drawTexts(HDC dc, const UxChartNode& node, const FCRect& box, int band) {
    const auto write = [&](const char* text, int top) {
        RECT area{box.left + 1, top, box.right - 1, box.bottom};
        // Without DT_NOPREFIX, an & in a node's name would vanish and underline the next
        // character. DrawText also clips the text to the area, so a long name stays inside the
        // box.
        DrawTextA(dc, text, -1, &area, DT_CENTER | DT_NOPREFIX);
    };
    write(node.name.c_str(), box.top + 1);
    // The smallest band has no room for this line. In band 1 it starts 1 + 12 = 13 pixels below
    // the top of the box, and the progress mark 13 above the bottom.
    if (band > 0)
        write(releaseMark(node).c_str(), box.top + 1 + kLineHeights[band]);
    for (const auto& mark : kProgressMarks) {
        if (mark.progress == node.progress())
            write(band > 0 ? mark.full : mark.brief, box.bottom - 1 - kLineHeights[band]);
    }
}

void drawBox(HDC dc, const UxChartNode& node, const FCRect& box, int band, std::uint32_t releases) {
    const std::optional<COLORREF> fill = fillOf(node);
    // Grey only if the node is excluded from all the releases asked for: with releases 0b011 and
    // exclusion bits 0b001, 0b010 remains and the ink is black. This needs the exclusion bits at
    // the same positions in the state as in the mask.
    const COLORREF ink = releases & ~node.state ? kInk : kExcludedInk;
    if (fill)
        box.fill(dc, *fill);
    if (node.has(UxChartNode::Current)) {
        // The band covers the box from 2 pixels inwards, and the fill then covers it again from 6,
        // which leaves a ring 4 pixels wide. A node without a fill keeps the band colour
        // throughout.
        box.fill(dc, kCurrentBand, kBandOuterInset);
        if (fill)
            box.fill(dc, *fill, kBandInnerInset);
    }
    SetDCPenColor(dc, ink);
    SetTextColor(dc, ink);
    // Must come after the fills. The hollow brush lets it draw the border without painting over
    // them.
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    drawTexts(dc, node, box, band);
}

void drawLink(HDC dc, const UxChartNode& source, const UxChartNode& target, const ChartViewport& viewport) {
    FCRect span = source.rect;
    // The area around both boxes is tested, so a link that crosses the view is drawn even when
    // both of its nodes lie outside.
    span.unite(target.rect);
    if (!span.intersects(viewport.visible))
        return;
    const Arrow arrow = linkEndpoints(source.rect, target.rect);
    drawArrow(dc, {viewport.chartToScreen(arrow.from), viewport.chartToScreen(arrow.to)});
}

}  // namespace

void drawArrow(HDC dc, const Arrow& arrow) {
    MoveToEx(dc, arrow.from.x, arrow.from.y, nullptr);
    LineTo(dc, arrow.to.x, arrow.to.y);
    // An arrow may have no head; then the line alone is drawn. The head is filled with the brush
    // selected in the device context, which is hollow when called from drawChildren.
    if (const auto head = arrowhead(arrow))
        Polygon(dc, head->data(), static_cast<int>(head->size()));
}

void drawChildren(HDC dc, const UxChartNode& container, const ChartViewport& viewport, std::uint32_t releases) {
    // SetDCPenColor has an effect only while the DC_PEN is selected. Pen and brush are put back on
    // return, the colours and the background mode are not.
    const ScopedSelection pen(dc, GetStockObject(DC_PEN));
    const ScopedSelection brush(dc, GetStockObject(HOLLOW_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    const NodeRefs nodes = container.children();
    for (const UxChartNode* node : nodes) {
        if (node->rect.intersects(viewport.visible))
            drawBox(dc, *node, viewport.rectToScreen(node->rect), zoomBand(viewport.zoom), releases);
    }
    // The last box may have left the grey of an excluded node behind.
    SetDCPenColor(dc, kInk);
    SetTextColor(dc, kInk);
    for (const UxChartNode* node : nodes) {
        for (const UxChartNode* target : node->outgoing())
            drawLink(dc, *node, *target, viewport);
        for (const UxChartNode* source : node->incoming()) {
            // A link between two children has already been drawn as an outgoing one. Only sources
            // in other containers are left to draw here.
            if (source->parent() != &container)
                drawLink(dc, *source, *node, viewport);
        }
    }
}
