// The print area's layout: lines, breaks and waits.
#include "lib/core/text/shift_jis.h"
#include "lib/media/sound/wave_device.h"
#include "runtime/display/sprites/animation_area.h"
#include "runtime/display/text/line_breaking.h"
#include "runtime/display/text/print_area.h"
#include "runtime/display/windows/viewport.h"

namespace {

constexpr int kVoiceChannel = 0;
/// What a line with an edge keeps free.
constexpr int kEdgeRoom = 4;
constexpr FCPoint kEdgePasses[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The voice, or else the animation, that runs along with a print.
class Accompaniment {
public:
    // The voice takes precedence, and the animation starts only when no sound can be played. At
    // most one of the two pointers is set, which tells stop what to end. There is no destructor
    // that stops it, so a voice may go on after print has returned.
    Accompaniment(FCWaveDevice* device, const char* soundFile, FCAnimationArea* animation) {
        if (device && device->isOpen() && soundFile && *soundFile) {
            device_ = device;
            device->load(kVoiceChannel, soundFile);
            device->play(kVoiceChannel, true);
        } else if (animation) {
            animation_ = animation;
            animation->start(false);
        }
    }

    void stop() const {
        if (device_)
            device_->stop(kVoiceChannel);
        if (animation_)
            animation_->end(true);
    }

private:
    FCWaveDevice* device_ = nullptr;
    FCAnimationArea* animation_ = nullptr;
};

void traceLineStart(const FCRect& bounds, FCPoint start) {
    OutputDebugStringA(FCString::format("表示開始位置が、文字表示領域の外にはみ出しています。(%d,%d %dx%d in:%d,%d) \n",
                                        bounds.left, bounds.top, bounds.width(), bounds.height(), start.x, start.y)
                           .c_str());
}

}  // namespace

/// Draws in the area's font. It is never kept across a wait, so that the window and other areas can use the DC.
class FCPrintArea::Pen {
public:
    explicit Pen(FCPrintArea& area) : area_(area), dc_(area.getDC()) {}
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    // Gives back the use taken in the constructor. A copy would release it twice, hence the
    // deleted copy operations.
    ~Pen() { area_.releaseDC(); }

    int measure(std::string_view text) const {
        SIZE size{};
        GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    }

    void draw(FCPoint at, std::string_view text) const {
        if (!area_.glyphMode) {
            TextOutA(dc_, at.x, at.y, text.data(), static_cast<int>(text.size()));
            return;
        }
        // Glyph mode writes into the rows directly, where the DC's clip region has no effect.
        // Narrowing the target does the same job: a right limit of 300 on a surface 640 wide
        // leaves 300 columns.
        ByteRows target = area_.surface->rows();
        target.width = std::clamp(clipRight_, 0, target.width);
        renderGlyphs(target, dc_, at, text, area_.glyphStyle());
    }

    void drawWithEdge(FCPoint at, std::string_view text) const {
        // In glyph mode the edge comes from the style instead. Here the text is drawn four times
        // in the edge colour, one pixel off in each direction, and then once on top; the
        // transparent background set by getDC keeps the passes from erasing each other.
        if (!area_.glyphMode && (area_.kindFlags & FCPRINTAREA_BOLDEDGE)) {
            const COLORREF textColor = SetTextColor(dc_, area_.edgeColours[0]);
            for (const FCPoint pass : kEdgePasses)
                draw({at.x + pass.x, at.y + pass.y}, text);
            SetTextColor(dc_, textColor);
        }
        draw(at, text);
    }

    // Sets both limits, the DC's clip region for TextOutA and clipRight_ for glyph mode, and
    // undoes both afterwards.
    void drawClipped(FCPoint at, std::string_view text, int right) {
        SaveDC(dc_);
        IntersectClipRect(dc_, 0, 0, right, area_.surface->height());
        clipRight_ = right;
        drawWithEdge(at, text);
        clipRight_ = INT_MAX;
        RestoreDC(dc_, -1);
    }

private:
    FCPrintArea& area_;
    HDC dc_;
    int clipRight_ = INT_MAX;
};

/// One call of `print`.
class FCPrintArea::Printer {
public:
    Printer(FCPrintArea& area, FCHitret* marker) : area_(area), marker_(marker) {}

    // Leading newlines each advance a line, but a group of them between two lines advances once:
    // "A\n\nB" puts B directly below A. A line that was cut off ends the print, and the text
    // behind it is dropped.
    Outcome printText(std::string_view text) {
        for (; text.starts_with('\n'); text.remove_prefix(1))
            if (!advance())
                return Full;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            if (!printLine(text.substr(0, end)))
                return Full;
            if (isCutOff_ || end == std::string_view::npos)
                break;
            if (!advance())
                return Full;
            // Empty lines between lines do not advance.
            text.remove_prefix(std::min(text.find_first_not_of('\n', end), text.size()));
        }
        return Fits;
    }

private:
    bool has(unsigned kindFlag) const { return (area_.kindFlags & kindFlag) != 0; }

    bool advance() {
        // Lets printPiece force a character onto the new line. Fits and Waited both mean that
        // printing can go on.
        isOnFreshLine_ = true;
        return area_.newLine(marker_) != Full;
    }

    // Alternates between drawing a piece and starting a line. The pen lives only inside
    // printPiece, so the DC is released before advance possibly waits. The loop ends because a
    // fresh line takes at least one character.
    bool printLine(std::string_view rest) {
        for (;;) {
            rest.remove_prefix(printPiece(rest));
            if (rest.empty() || isCutOff_)
                return true;
            if (!advance())
                return false;
        }
    }

    std::string_view fit(const Pen& pen, std::string_view rest) const {
        const TextMeasurer measure = [&pen](std::string_view text) { return pen.measure(text); };
        // The indent is also kept free on the right: with the right edge at 640, no margin, and
        // indent and x both 16, the room is 608.
        const int room = area_.bounds.right - area_.rightMargin - area_.indent - area_.position.x;
        std::string_view part = fittingPart(rest, room, measure);
        // With room 80 and ten characters of 8 pixels, the text fits but leaves no 4 pixels for
        // the edge. It gives up the last character, and the nine others need 72 of the 76 left.
        if (!has(FCPRINTAREA_BOLDEDGE) || pen.measure(rest) + kEdgeRoom <= room)
            return part;
        // A line with an edge that has to be broken gives up one character at least.
        part = fittingPart(part.substr(0, sjis::previous(part, part.size())), room - kEdgeRoom, measure);
        return part.size() < 2 ? std::string_view() : part;
    }

    /// Draws what goes on the current line, and returns its length.
    std::size_t printPiece(std::string_view rest) {
        Pen pen(area_);
        FCPoint& position = area_.position;
        std::string_view piece = fit(pen, rest);
        // When not even one character fits at the start of a line, one is taken anyway, since
        // another line would be no wider and the print would never end. Elsewhere an empty piece
        // returns 0 and the caller moves to a new line.
        const bool isForced = piece.empty() && (isOnFreshLine_ || position.x == area_.bounds.left + area_.indent);
        if (isForced)
            piece = rest.substr(0, sjis::charSize(rest));
        if (piece.empty())
            return 0;

        isCutOff_ = has(FCPRINTAREA_NOWRAP) && piece.size() < rest.size();
        // Only a piece with more text to follow on the next line is moved back for characters that
        // may not begin one. A cut line is not, as nothing follows it.
        const bool isLast = isCutOff_ || piece.size() == rest.size();
        if (!isLast)
            piece = rest.substr(0, breakBefore(rest, piece.size(), area_.noLineStartChars));
        const int extent = pen.measure(piece);
        // Only the last piece is centred, within the full width of the bounds: width 320 and
        // extent 100 give a margin of 110.
        if (const int margin = (area_.bounds.width() - extent) / 2; isLast && has(FCPRINTAREA_CENTER) && margin > 0)
            position.x = area_.bounds.left + margin;
        // Recorded after centring, and only for the first piece of this print.
        if (!hasDrawn_)
            area_.lastStart = position;
        if (isForced)
            pen.drawClipped(position, piece, area_.bounds.right);
        else
            pen.drawWithEdge(position, piece);
        // The area's own position moves, so a later print continues on the same line.
        position.x += extent;
        hasDrawn_ = true;
        isOnFreshLine_ = false;
        return piece.size();
    }

    FCPrintArea& area_;
    FCHitret* marker_;
    bool hasDrawn_ = false;
    bool isOnFreshLine_ = false;
    bool isCutOff_ = false;
};

FCPrintArea::Outcome FCPrintArea::print(TextView text, FCHitret* marker, const char* soundFile,
                                        FCAnimationArea* animation, unsigned flags) {
    // Held until the print ends, waits included, so other threads that need this lock stand still
    // meanwhile.
    const FCAutoLock locked(lock);
    if (!surface)
        return Fits;
    if (glyphMode)
        setGlyphPalette();
    const Accompaniment accompaniment(waveDevice, soundFile, animation);
    try {
        // Conversions work on a copy, and before layout, because they can change the widths.
        FCString converted = text;
        applyConversions(converted);
        const Outcome outcome = Printer(*this, marker).printText(converted);
        if (flags & kRefresh)
            refresh();
        // A print that ended as Full is not waited for again here. After the wait the sound or
        // animation stops, and the linked area is cleared as well.
        if (outcome != Full && (flags & kWaitAtEnd) && viewport) {
            waitForClick(marker);
            accompaniment.stop();
            clear(true, true);
        }
        if (kindFlags & FCPRINTAREA_INITPOSITION)
            home();
        return outcome;
    } catch (...) {
        accompaniment.stop();
        throw;
    }
}

FCPrintArea::Outcome FCPrintArea::newLine(FCHitret* marker, unsigned flags) {
    const FCAutoLock locked(lock);
    // Right to left, the next line is a column further left that begins at the top.
    position = isRightToLeft() ? FCPoint(position.x - lineHeight, bounds.top + indent)
                               : FCPoint(bounds.left + indent, position.y + lineHeight);
    if (!bounds.isInside(position.x, position.y)) {
        traceLineStart(bounds, position);
        indent = 0;
        position = startCorner();
    }
    // The whole line has to fit, not just its start: with line height 20 and bounds ending at 50,
    // y = 20 needs pixel 39 and fits, while y = 40 needs 59 and does not.
    if (isRightToLeft() ? bounds.isInside(position.x + 1 - lineHeight, position.y)
                        : bounds.isInside(position.x, position.y + lineHeight - 1))
        return Fits;
    if ((flags | kindFlags) & kNoWait)
        return Full;
    // The text has to be shown before the wait and cleared after it, or the reader would miss it.
    // Clearing also goes home, which is where the next line begins.
    refresh();
    waitForClick(marker);
    clear(false, true);
    return Waited;
}

void FCPrintArea::waitForClick(FCHitret* marker) {
    (marker ? *marker : hitret).wait(bounds, viewport, waitTimeout);
}

// Draws at the given point without wrapping, and leaves the area's position alone.
void FCPrintArea::drawText(int x, int y, TextView text) {
    const FCAutoLock locked(lock);
    if (surface)
        Pen(*this).draw({x, y}, text);
}

void FCPrintArea::applyConversions(FCString& text) const {
    // The pairs apply in order to the same string, so a later one also sees what an earlier one
    // inserted: a to b, then b to c, turns a into c.
    for (const FCPAConvertContainer& conversion : conversions)
        text.replace(conversion.find, conversion.replacement);
}
