// How much of a line editor its tree pane takes.
#pragma once

struct TreeLayout {
    enum class Size { Hidden, Usual, HalfOfView };

    /// Hidden, half of the view, usual, and hidden again.
    void narrow() {
        size = size == Size::Hidden ? Size::HalfOfView : size == Size::HalfOfView ? Size::Usual : Size::Hidden;
    }
    /// The other way round.
    void widen() { size = size == Size::Hidden ? Size::Usual : size == Size::Usual ? Size::HalfOfView : Size::Hidden; }

    bool isShown() const { return size != Size::Hidden; }
    int widthIn(int viewWidth) const { return size == Size::Usual ? usualWidth : isShown() ? viewWidth / 2 : 0; }

    bool onRight = false;
    int usualWidth = 0;
    Size size = Size::Usual;
};
