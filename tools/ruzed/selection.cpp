#include "tools/ruzed/selection.h"

#include <numeric>
#include <utility>

namespace {

using enum Selection::Corner;

constexpr Selection::Corner kCorners[] = {TopLeft, BottomLeft, TopRight, BottomRight};

Selection::Corner opposite(Selection::Corner corner) {
    return static_cast<Selection::Corner>(static_cast<int>(BottomRight) - static_cast<int>(corner));
}

}  // namespace

FCRect Selection::scaleToPicture() const {
    return {rect_.left * zoom_, rect_.top * zoom_, rect_.right * zoom_, rect_.bottom * zoom_};
}

FCRect Selection::divideByZoom(int x, int y, int width, int height) const {
    return FCRect::fromXYWH(x / zoom_, y / zoom_, width / zoom_, height / zoom_);
}

FCPoint Selection::snapped(FCPoint point) const {
    return {point.x - point.x % settings_.stepX, point.y - point.y % settings_.stepY};
}

FCPoint Selection::cornerPoint(Corner corner) const {
    return {corner == TopLeft || corner == BottomLeft ? rect_.left : rect_.right,
            corner == TopLeft || corner == TopRight ? rect_.top : rect_.bottom};
}

std::optional<Selection::Corner> Selection::cornerAt(FCPoint point) const {
    const auto within = [reach = settings_.dragArea](int distance) { return distance >= -reach && distance < reach; };
    for (const Corner corner : kCorners) {
        if (within(point.x - cornerPoint(corner).x) && within(point.y - cornerPoint(corner).y))
            return corner;
    }
    return std::nullopt;
}

void Selection::constrainPoint(FCPoint point) {
    if (aspect_.cx > 0)
        point.y = anchor_.y + static_cast<int>(std::int64_t{point.x - anchor_.x} * aspect_.cy / aspect_.cx);
    rect_ = {anchor_.x, anchor_.y, point.x, point.y};
}

void Selection::press(FCPoint point) {
    if (state_ == State::Moving || state_ == State::Sizing)
        return;
    const bool selected = std::exchange(state_, State::Sizing) == State::Selected;
    if (const std::optional<Corner> corner = cornerAt(point); selected && corner) {
        anchor_ = cornerPoint(opposite(*corner));
        return;
    }
    anchor_ = snapped(point);
    if (selected && rect_.isInside(anchor_.x, anchor_.y)) {
        state_ = State::Moving;
        return;
    }
    if (selected)
        previous_ = rect_;
    constrainPoint(anchor_);
}

void Selection::dragTo(FCPoint point) {
    point = snapped(point);
    if (state_ == State::Sizing) {
        constrainPoint(point);
    } else if (state_ == State::Moving) {
        rect_.offset(point.x - anchor_.x, point.y - anchor_.y);
        anchor_ = point;
    }
}

bool Selection::release() {
    if (state_ != State::Moving && state_ != State::Sizing)
        return false;
    state_ = State::Selected;
    return true;
}

void Selection::select(const FCRect& rect) {
    rect_ = rect;
    state_ = State::Selected;
}

void Selection::setSelection(int x, int y, int width, int height) {
    anchor_ = {x, y};
    constrainPoint({x + width, y + height});
    state_ = State::Selected;
}

void Selection::resizeAsTyped(int width, int height) {
    if (width < 0 || height < 0 || (width == 0 && height == 0))
        resize(rect_.size());
    else
        resize(
            {width ? width : static_cast<int>(height * 4LL / 3), height ? height : static_cast<int>(width * 3LL / 4)});
}

void Selection::nudge(int stepsX, int stepsY, bool resizes) {
    const int dx = stepsX * settings_.stepX;
    const int dy = stepsY * settings_.stepY;
    resizes ? rect_.adjust(0, 0, dx, dy) : rect_.offset(dx, dy);
}

void Selection::snapToSteps() {
    const FCPoint corner = snapped(rect_.topLeft());
    rect_.moveTo(corner.x, corner.y);
}

void Selection::undo() {
    select(std::exchange(previous_, rect_));
}

void Selection::setZoom(int zoom) {
    const auto rescaled = [this, zoom](const FCRect& rect) {
        return FCRect(rect.left * zoom_ / zoom, rect.top * zoom_ / zoom, rect.right * zoom_ / zoom,
                      rect.bottom * zoom_ / zoom);
    };
    previous_ = rescaled(previous_);
    select(rescaled(rect_));
    zoom_ = zoom;
}

void Selection::setAspect(FCSize ratio) {
    const int divisor = ratio.cx > 0 && ratio.cy > 0 ? std::gcd(ratio.cx, ratio.cy) : 0;
    aspect_ = divisor ? FCSize{ratio.cx / divisor, ratio.cy / divisor} : FCSize();
}
