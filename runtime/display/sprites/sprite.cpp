/*
 * Draws a sprite and its children along two paths. drawAuto() steps the sequence through
 * nextFrame(), which obeys the commands, and then draws the resulting record; drawOnLayer() draws
 * the current frame and leaves the sprite's own sequence where it is. drawRecord() steps the
 * children through stepChild(), which hands their marks to the parent and takes the next child
 * from the queue when the queued one ends. A place is the origin plus the sprite's x and y plus
 * the sequence's offset, but children are given only the first two.
 */
#include "runtime/display/sprites/sprite.h"

#include "runtime/display/screen/rect_set.h"

namespace {

constexpr int kMinusFrame = 10;
// Has to match UxSprite::kUnitScale, which is 1 << 10.
constexpr int kScaleShift = 10;

enum SequenceCommand { SetLevel = 1, AddMark = 2, SetValue = 3 };

bool isChildSlot(int slot) {
    return slot >= 0 && slot < UxSprite::kChildCount;
}

template <class Take>
void forEachRect(const UxSprite& sprite, int originX, int originY, Take take) {
    for (int index = UxSprite::kSelf; index < UxSprite::kChildCount; ++index)
        if (FCRect rect; sprite.hitRect(rect, originX, originY, index))
            take(rect);
}

/// Keeps a drawing that cannot be cut inside the clip: beyond it lies the finished picture, higher layers included.
/// `draw` gets a surface and the place of its corner on the screen.
template <class Draw>
void drawInside(const FCRect& clip, const FCRect& covered, FCVSurface24& screen, Draw draw) {
    if (clip.contains(covered)) {
        draw(screen, FCPoint());
        return;
    }
    // The part starts as a copy of the screen, so pixels that the drawing leaves alone come back
    // unchanged. `draw` has to subtract the corner: with clip.left at 100, a place of 130 becomes
    // 30.
    FCVSurface24 part(clip.width(), clip.height());
    screen.copyRectTo(part, {0, 0, clip.left, clip.top, clip.width(), clip.height()});
    draw(part, clip.topLeft());
    part.copyRectTo(screen, {clip.left, clip.top, 0, 0, clip.width(), clip.height()});
}

}  // namespace

int UxSpriteParams::applyTo(UxSprite& parent) const {
    UxSprite* child = parent.newChild(slot);
    if (!child)
        return 0;
    // Comes before the number and the place, because setImage() clears the digits and sets x and y
    // to 0.
    child->setImage(imageKey, imagePath.c_str(), frameCount, loadFlags, flags);
    if (flags & kShowsNumber)
        child->setNumber(number, 10, 0, 0);
    child->x = x;
    child->y = y;
    child->setSequence(0, sequenceText.c_str(), flags & kLoops);
    child->selectSequence(0);
    child->flags |= UxSprite::kShown | (flags & kDeleteAtEnd ? UxSprite::kDeleteAtEnd : 0);
    // With flags 0x60 this gives 0x60 / 0x20 = 3: bit 0 is kDeleteAtEnd, and the flags above it
    // follow.
    return static_cast<int>(flags / kDeleteAtEnd);
}

UxSprite::~UxSprite() {
    manager_.returnNumber(id);
    if (image)
        manager_.releaseImage(imageKey);
}

void UxSprite::setImage(int key, const char* path, int frameCount, int loadFlags, unsigned imageFlags) {
    digits.clear();
    // A sprite holds one use of one image for its whole life, which the destructor gives back. The
    // digits are cleared even when the image stays.
    if (image)
        return;
    image = manager_.acquireStrip(key, {path, frameCount, loadFlags});
    if (!image)
        return;
    // The strip is shared through the manager, so this mode holds for each sprite that uses the
    // same key.
    if (FCVSurface* indexed = image->surface.surface8())
        indexed->setAdditive(imageFlags & UxSpriteParams::kAdditive);
    imageKey = key;
    x = y = 0;
}

void UxSprite::setNumber(int number, int radix, int width, int blankFrame) {
    FCString text;
    text.appendInt(number, radix);
    // Pads on the left and never cuts: -7 with width 3 and blank frame 11 becomes 11, 10, 7.
    digits.assign(std::max(width - text.length(), 0), blankFrame);
    for (const char c : text.view()) {
        if (c == '-')
            digits.push_back(kMinusFrame);
        else if (c >= '0' && c <= '9')
            digits.push_back(c - '0');
    }
}

void UxSprite::setSequence(int number, const char* text, bool loop) {
    sequences[number].setText(text, !loop);
}

void UxSprite::selectSequence(int number) {
    const auto found = sequences.find(number);
    // A map keeps its elements in place, so this pointer stays valid while setSequence() adds
    // others. An unknown number leaves null, and then drawOnLayer() draws nothing.
    sequence = found != sequences.end() ? &found->second : nullptr;
    flags &= ~kEnded;
}

void UxSprite::clearAlternate() {
    alternate.reset();
    flags &= ~kShowsAlternate;
}

UxSprite* UxSprite::newChild(int slot) {
    if (!isChildSlot(slot))
        return nullptr;
    destroyChild(slot);  // first, so that its number is free
    children[slot] = manager_.newSprite();
    return children[slot].get();
}

void UxSprite::destroyChild(int slot) {
    if (isChildSlot(slot))
        children[slot].reset();
}

bool UxSprite::processQueue() {
    const std::optional<UxSpriteParams> next = queue.pop();
    if (!next)
        return false;
    // Replaces whatever child the slot holds. True tells that an entry was taken, even if no child
    // came of it.
    next->applyTo(*this);
    queueSlot = next->slot;
    return true;
}

void UxSprite::takeMarks(std::set<unsigned>& out) {
    out.merge(marks);
    // merge() leaves behind the marks that `out` already had, so the rest has to be cleared.
    marks.clear();
    flags &= ~kHasNewMarks;
}

void UxSprite::obey(const FCAnimationSequence::State& state, FrameRecord& record) {
    const int argument = state.arguments[0];
    switch (state.command) {
        case SetLevel:
            level = argument;
            // The sprite takes the new level as it is, but the drawing under way can only get
            // lower: a record at 300 stays there for 500 and drops to 100 for 100.
            record.level = std::min(record.level, argument);
            break;
        case AddMark:
            marks.insert(argument);
            flags |= kHasNewMarks;
            break;
        case SetValue: value = argument; break;
    }
}

// Needs a sequence; the callers check for one. The frame can be Hold, which is -1, before the
// first frame has been delivered.
UxSprite::FrameRecord UxSprite::currentRecord() const {
    const FCAnimationSequence::State state = sequence->state();
    return {state.current, state.offset.x + state.velocity.x, state.offset.y + state.velocity.y, level, state.current};
}

bool UxSprite::nextFrame(FrameRecord& record, bool noAdvance) {
    if (!sequence || !sequence->hasText())
        return false;
    int token = noAdvance ? SequenceScanner::Hold : sequence->next(false);
    // Commands take no time, so they are obeyed until another token comes. With `noAdvance` the
    // token is a Hold, and neither the sequence nor the level changes.
    for (; token == SequenceScanner::Command; token = sequence->next(false))
        obey(sequence->state(), record);
    const FrameRecord now = currentRecord();
    record = {now.frame, now.x, now.y, record.level, token};
    return token == SequenceScanner::End;
}

bool UxSprite::drawAuto(FCVSurface24& screen, int originX, int originY, int drawLevel) {
    // A hidden sprite, or one without an image, is not stepped: its sequence stands still and
    // reports no end.
    if (!image || !(flags & kShown))
        return false;
    FrameRecord record{.level = drawLevel == kOwnLevel ? level : drawLevel};
    const bool ended = nextFrame(record, false);
    drawRecord(record, screen, originX + x, originY + y);
    if (ended)
        flags |= kEnded;
    return ended;
}

UxAnimationSurface* UxSprite::shownPicture() const {
    return flags & kShowsAlternate ? alternate.get() : image;
}

FCSize UxSprite::scaled(FCSize size) const {
    // The product is formed in 64 bits and rounded down: at scale 512 a side of 101 becomes 50.
    const auto times = [this](std::int64_t side) { return static_cast<int>(side * scale >> kScaleShift); };
    return {times(size.cx), times(size.cy)};
}

void UxSprite::drawPicture(const FrameRecord& record, FCVSurface24& screen, FCPoint place) const {
    UxAnimationSurface* picture = shownPicture();
    if (!picture)
        return;
    const auto draw = [&](int frame, FCSize size) {
        if (size.cx > 0 && size.cy > 0)
            picture->drawFrame(0, screen, frame, record.level, {place.x, place.y, 0, 0, size.cx, size.cy});
    };
    if (flags & kShowsAlternate) {
        draw(0, scaled(picture->frameSize(0)));
    } else if (digits.empty()) {
        draw(record.frame, scaled(picture->frameSize(record.frame)));
    } else {
        const FCSize size = scaled(picture->frameSize(0));
        for (const int digit : digits) {
            draw(digit, size);
            // Digits stand one width of frame 0 apart: with 16 pixels and a start at 100, the
            // second is drawn at 116.
            place.x += size.cx;
        }
    }
}

void UxSprite::drawRecord(const FrameRecord& record, FCVSurface24& screen, int baseX, int baseY) {
    drawPicture(record, screen, {baseX + record.x, baseY + record.y});
    // Children start from the base without record.x and record.y, so the sequence's moves do not
    // carry them along. The record's level takes the place of their own.
    for (int slot = 0; slot < kChildCount; ++slot)
        if (children[slot])
            stepChild(slot, screen, {baseX, baseY}, record.level);
}

void UxSprite::stepChild(int slot, FCVSurface24& screen, FCPoint base, int drawLevel) {
    if (children[slot]->drawAuto(screen, base.x, base.y, drawLevel)) {
        if (children[slot]->flags & kDeleteAtEnd)
            destroyChild(slot);
        // Runs after the deletion, since the next child may go into the same slot. That child is
        // first drawn with the next drawing, unless its slot is a later one of the loop in
        // drawRecord().
        if (slot == queueSlot)
            processQueue();
    }
    // Checked anew, because the slot may have been emptied or refilled above.
    if (children[slot] && (children[slot]->flags & kHasNewMarks)) {
        children[slot]->takeMarks(marks);
        flags |= kHasNewMarks;
    }
}

void UxSprite::drawOnLayer(const FCRect& clip, FCVSurface24& screen, int originX, int originY, int drawLevel) {
    if (!sequence || !(flags & kShown) || level == 0)
        return;
    const FCPoint base{originX + x, originY + y};
    const FrameRecord record = currentRecord();
    if (scale != kUnitScale || !digits.empty()) {
        FCRect covered;
        uniteRects(covered, originX, originY);
        drawInside(clip, covered, screen, [&](FCVSurface24& target, FCPoint corner) {
            drawRecord(record, target, base.x - corner.x, base.y - corner.y);
        });
        return;
    }
    UxAnimationSurface* picture = shownPicture();
    if (!picture)
        return;
    // Settled before the children are drawn, so they get this sprite's level and not their own.
    if (drawLevel == kOwnLevel)
        drawLevel = level;
    const FCPoint place{base.x + record.x, base.y + record.y};
    FCRect part = FCRect::fromXYWH(place.x, place.y, picture->frameWidth(0), picture->frameHeight(0));
    // The source corner is how far the clip cuts in: for a place at 90 and a clip from 100,
    // drawing begins at column 10 of the frame. Children are drawn even when nothing of this
    // picture is inside.
    if (part.intersect(clip))
        picture->drawFramePart(
            screen, flags & kShowsAlternate ? 0 : record.frame, drawLevel,
            {part.left, part.top, part.left - place.x, part.top - place.y, part.width(), part.height()});
    for (const auto& child : children)
        if (child)
            child->drawOnLayer(clip, screen, base.x, base.y, drawLevel);
}

bool UxSprite::hitRect(FCRect& out, int originX, int originY, int index) const {
    if (!image || !(flags & kShown))
        return false;
    // A child is shifted by this sprite's x and y alone, as it is when drawn. It has no rectangle
    // while the parent is hidden or lacks an image.
    if (index != kSelf)
        return isChildSlot(index) && children[index] && children[index]->hitRect(out, originX + x, originY + y, kSelf);
    const UxAnimationSurface* picture = shownPicture();
    if (!picture)
        return false;
    const FrameRecord record = sequence && sequence->hasText() ? currentRecord() : FrameRecord{};
    const bool showsFrames = !(flags & kShowsAlternate) && digits.empty();
    // A frame of -1, before the first delivery, is measured as frame 0.
    const FCSize size = scaled(picture->frameSize(showsFrames ? std::max(record.frame, 0) : 0));
    out.setXYWH(originX + x + record.x, originY + y + record.y, size.cx, size.cy);
    return true;
}

void UxSprite::uniteRects(FCRect& rect, int originX, int originY) const {
    // Grows `rect` from what it already holds, so the caller decides whether to start with an
    // empty one.
    forEachRect(*this, originX, originY, [&rect](const FCRect& part) { rect.unite(part); });
}

void UxSprite::addRects(FCRectSet& rects, int originX, int originY) const {
    forEachRect(*this, originX, originY, [&rects](const FCRect& part) { rects.add(part); });
}
