// The frames of an animation area, each a surface of its own.
#pragma once

#include "lib/core/containers/vector.h"
#include "lib/media/surface/layer_surface.h"

class FCAnimationSurfaceContainer {
public:
    /// The mode of a frame that is not in use.
    static constexpr int kEmpty = -3;

    virtual ~FCAnimationSurfaceContainer() = default;

    virtual void store(FCFile& file) const;
    /// False, with nothing changed, when the file holds something else at its position.
    virtual bool restore(FCFile& file);

    /// An 8-bit frame; nothing for kEmpty.
    void create(int width, int height, int key);
    void markEmpty() { mode = kEmpty; }
    bool isEmpty() const { return mode == kEmpty; }
    /// Carries the alpha along when both have a plane in use.
    void draw(FCVSurface& target, const BlitArea& area) const;

    UxLayerSurface surface;
    int mode = kEmpty;  ///< otherwise the colour key that the frame is drawn with
};

class FCAnimationSurface {
public:
    virtual ~FCAnimationSurface() = default;

    /// Cuts a strip into frames of equal width, which replace all the frames before; nothing for a count below 1.
    virtual void split(int count, const FCVSurface& strip, bool useKey, int key);
    virtual void load(int count, const char* path, bool useKey, int key);
    /// A file written by `store`; nothing happens when it is missing.
    virtual void load(const char* path);
    virtual bool hasFrames() const { return frameCount_ != 0; }
    virtual void store(FCFile& file) const;
    virtual void restore(FCFile& file);

    int frameCount() const { return frameCount_; }
    /// 0 x 0 for a frame that is not in use.
    FCSize frameSize(int frame) const;
    void draw(FCVSurface& target, const BlitArea& area, int frame) const;

private:
    static constexpr int kGrowthStep = 32;

    const FCAnimationSurfaceContainer* frameAt(int frame) const;

    FCVector<FCAnimationSurfaceContainer> frames_{kGrowthStep};
    int frameCount_ = 0;
};
