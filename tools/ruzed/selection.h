// The rectangle that the user draws, moves and resizes. It lives in display pixels, the picture's divided by the zoom.
#pragma once

#include <optional>

#include "tools/ruzed/settings.h"

class Selection {
public:
    enum class State { None, Selected, Moving, Sizing };
    enum class Corner { TopLeft, BottomLeft, TopRight, BottomRight };

    explicit Selection(const RuzedSettings& settings) : settings_(settings) {}

    State state() const { return state_; }
    bool exists() const { return state_ == State::Selected || state_ == State::Moving; }
    const FCRect& rect() const { return rect_; }
    FCRect scaleToPicture() const;
    std::optional<Corner> cornerAt(FCPoint point) const;

    void press(FCPoint point);
    void dragTo(FCPoint point);
    /// True when that ended a drag.
    bool release();

    /// Takes the rectangle as it is, whatever the aspect lock.
    void select(const FCRect& rect);
    /// Under an aspect lock the height follows from the width.
    void setSelection(int x, int y, int width, int height);
    void resize(FCSize size) { select(FCRect::fromXYWH(rect_.left, rect_.top, size.cx, size.cy)); }
    /// A side of 0 makes the other one 4 : 3; a size that makes no sense keeps the present one.
    void resizeAsTyped(int width, int height);
    /// By whole steps; with `resizes`, only the right and bottom edges go.
    void nudge(int stepsX, int stepsY, bool resizes);
    void centerHorizontally(int width) { rect_.moveTo((rect_.left + width - rect_.right) / 2, rect_.top); }
    void centerVertically(int height) { rect_.moveTo(rect_.left, (rect_.top + height - rect_.bottom) / 2); }
    void snapToSteps();
    void undo();
    /// The rectangle is still reported afterwards.
    void deselect() { state_ = State::None; }

    int zoom() const { return zoom_; }
    /// Keeps the place in the picture, and ends selected.
    void setZoom(int zoom);
    /// For a new picture: the rectangle stays where it is shown.
    void resetZoom() { zoom_ = 1; }
    FCRect divideByZoom(int x, int y, int width, int height) const;

    /// In lowest terms; 0 by 0 without a lock.
    FCSize aspect() const { return aspect_; }
    void setAspect(FCSize ratio);

private:
    FCPoint snapped(FCPoint point) const;
    FCPoint cornerPoint(Corner corner) const;
    void constrainPoint(FCPoint point);

    const RuzedSettings& settings_;
    State state_ = State::None;
    FCRect rect_;
    FCRect previous_;
    FCPoint anchor_;
    int zoom_ = 1;
    FCSize aspect_;
};
