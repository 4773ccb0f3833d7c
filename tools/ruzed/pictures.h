// The background and the overlay. Both are kept at full scale, and what is shown is derived from them.
#pragma once

#include <optional>

#include "lib/media/surface/surface24.h"

class Pictures {
public:
    const FCVSurface24& background() const { return background_; }
    const FCVSurface24& shownBackground() const { return zoom_ == 1 ? background_ : smallBackground_; }
    /// Null when there is none.
    const FCVSurface* shownOverlay() const;

    void setZoom(int zoom);
    /// A file that cannot be opened is reported, and changes nothing.
    void loadBackground(const char* path);
    void loadOverlay(const char* path);
    /// A screenshot of a framed 800 x 600 window loses its frame.
    void pasteBackground(const FCDib& dib);
    /// Black, with a line every 100 pixels.
    void createCanvas(int width, int height);
    /// The overlay belongs to an earlier background: it is still shown, but goes at the next change of zoom.
    void retireOverlay() { overlayRetired_ = true; }
    /// `area` is at full scale.
    void mergeOverlay(const FCRect& area);

    /// These two take display pixels. Paints the part of the picture that lies at `origin` over all of `target`.
    void compose(FCVSurface24& target, FCPoint origin, const FCRect& selection) const;
    FCVSurface24 cutOut(const FCRect& selection) const;

private:
    void deriveBackground();
    void deriveOverlay();

    int zoom_ = 1;
    bool isCanvas_ = false;  // its lines are drawn anew at each zoom, since scaling would fade them
    bool overlayRetired_ = false;
    FCVSurface24 background_;
    FCVSurface24 smallBackground_;
    std::optional<FCVSurface> overlay_;
    FCVSurface smallOverlay_;
};

/// False, after the user has been told, when the file cannot be read.
template <class Surface>
bool loadPicture(Surface& surface, const char* path);
