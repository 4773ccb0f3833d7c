#include "runtime/display/sprites/animation_surface.h"

#include <algorithm>

#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/media/image/signature.h"

namespace {

constexpr char kFrameTag[] = "FCAnimationSurfaceContainer";
constexpr char kSurfaceTag[] = "FCAnimationSurface";
constexpr int kEndOfFrames = -1;
/// A stored count beyond this is damage.
constexpr int kMostStoredFrames = 0x10000;

/// A stored surface names its depth only by its tag, which a surface of the other depth leaves unread.
void restoreEitherDepth(UxLayerSurface& holder, FCFile& file) {
    for (const auto kind : {UxLayerSurface::Kind::Indexed, UxLayerSurface::Kind::TrueColor}) {
        holder.create(kind, 0, 0);
        holder.restore(file);
        if (holder.surface()->hasPicture())
            return;
    }
    holder.release();
}

}  // namespace

void FCAnimationSurfaceContainer::store(FCFile& file) const {
    if (!file.isOpen())
        return;
    FCSignature(kFrameTag).write(file);
    file.writeValue(mode);
    surface.store(file);
}

bool FCAnimationSurfaceContainer::restore(FCFile& file) {
    if (!file.isOpen() || !FCSignature(kFrameTag).verify(file) || !file.readValue(mode))
        return false;
    restoreEitherDepth(surface, file);
    return true;
}

void FCAnimationSurfaceContainer::create(int width, int height, int key) {
    if (key == kEmpty)
        return;
    surface.create(UxLayerSurface::Kind::Indexed, width, height);
    mode = key;
}

void FCAnimationSurfaceContainer::draw(FCVSurface& target, const BlitArea& area) const {
    if (isEmpty())
        return;
    surface.copyTo8(target, area, mode);
    if (FCVSurface* plane = target.activeAlphaPlane(); plane && surface.hasAlpha())
        surface.alphaPlane()->copyTo(*plane, area);
}

void FCAnimationSurface::split(int count, const FCVSurface& strip, bool useKey, int key) {
    if (count <= 0)
        return;
    // Frames beyond the new count go, so that the count never names a frame that is not there.
    for (int i = count; i < std::min(frameCount_, frames_.size()); ++i) {
        frames_[i].surface.release();
        frames_[i].markEmpty();
    }
    frameCount_ = 0;
    for (int i = 0; i < count; ++i) {
        const int width = strip.width() / count;
        const BlitArea area{0, 0, i * width, 0, width, strip.height()};
        FCAnimationSurfaceContainer& container = frames_.increase(i);
        container.create(area.width, area.height, useKey ? key : kNoColorKey);
        ++frameCount_;
        FCVSurface* frame = container.surface.surface8();
        if (!frame)
            continue;
        frame->copyPalette(strip);
        strip.copyTo(*frame, area);
        if (const FCVSurface* alpha = strip.activeAlphaPlane()) {
            frame->createAlpha(kNoColorKey, strip.hasAlphaModeFlag(), 0);
            alpha->copyTo(*frame->alphaPlane(), area);
        }
    }
}

void FCAnimationSurface::load(int count, const char* path, bool useKey, int key) {
    split(count, FCVSurface(path), useKey, key);
}

void FCAnimationSurface::load(const char* path) {
    if (!isFile(path))
        return;
    FCFile file;
    file.openRead(path);
    restore(file);
}

void FCAnimationSurface::store(FCFile& file) const {
    if (!file.isOpen())
        return;
    FCSignature(kSurfaceTag).write(file);
    file.writeValue(frameCount_);
    for (int index = 0; index < frames_.size(); ++index) {
        if (frames_[index].isEmpty())
            continue;
        file.writeValue(index);
        frames_[index].store(file);
    }
    file.writeValue(kEndOfFrames);
}

void FCAnimationSurface::restore(FCFile& file) {
    int count = 0;
    if (!file.isOpen() || !FCSignature(kSurfaceTag).verify(file) || !file.readValue(count) || count < 0 ||
        count > kMostStoredFrames)
        return;
    frameCount_ = count;
    // The index sizes the frames, so one that the count does not cover ends the reading, as does the end marker.
    int index = 0;
    while (file.readValue(index) && index >= 0 && index < frameCount_) {
        if (!frames_.increase(index).restore(file))
            return;
    }
}

const FCAnimationSurfaceContainer* FCAnimationSurface::frameAt(int frame) const {
    const bool exists = frame >= 0 && frame < std::min(frameCount_, frames_.size()) && !frames_[frame].isEmpty();
    return exists ? &frames_[frame] : nullptr;
}

FCSize FCAnimationSurface::frameSize(int frame) const {
    const FCAnimationSurfaceContainer* container = frameAt(frame);
    return container ? container->surface.bounds().size() : FCSize{};
}

void FCAnimationSurface::draw(FCVSurface& target, const BlitArea& area, int frame) const {
    if (const FCAnimationSurfaceContainer* container = frameAt(frame))
        container->draw(target, area);
}
