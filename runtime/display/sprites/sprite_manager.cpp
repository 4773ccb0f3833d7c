/*
 * Hands out sprite numbers from a pool and shares loaded pictures by key. newSprite() takes a
 * number, and the sprite's destructor brings it back through returnNumber(). acquire() loads a
 * picture on the first request for its key and counts a user on each success; releaseImage() takes
 * one user off and drops the entry once its holder is empty.
 */
#include "runtime/display/sprites/sprite_manager.h"

#include "lib/core/system/diagnostic.h"
#include "runtime/display/sprites/sprite.h"

namespace {

using Kind = UxSpriteHolder::Kind;

bool loadPicture(UxSpriteHolder::Picture& picture, Kind kind, const UxSpriteHolder::Source& source) {
    switch (kind) {
        case Kind::None: break;
        case Kind::Indexed: return picture.emplace<FCVSurface>(source.path, source.loadFlags).hasPicture();
        case Kind::TrueColor: return picture.emplace<FCVSurface24>(source.path, source.loadFlags).hasPicture();
        case Kind::Layer: {
            auto& layer = picture.emplace<UxLayerSurface>();
            layer.load(UxLayerSurface::Kind::None, source.path, 0, source.loadFlags);
            return layer.surface() != nullptr;
        }
        case Kind::Strip: {
            auto& strip = picture.emplace<UxAnimationSurface>();
            strip.load(source.path, source.frameCount, UxLayerSurface::Kind::None, source.loadFlags);
            strip.splitFrames();
            return strip.surface.surface() != nullptr;
        }
    }
    return false;
}

}  // namespace

bool UxSpriteHolder::load(Kind wanted, const Source& source) {
    // Users hold pointers into the picture, so it is not replaced under them.
    if (users_ != 0)
        return kind() != Kind::None;
    try {
        if (loadPicture(picture_, wanted, source))
            return true;
    } catch (const Diagnostic&) {
        // The file has been complained of. Children are loaded while the screen is drawn, which has to go on.
    }
    // A failed load can leave an empty surface in the variant, or no value at all after an
    // exception. Going back to monostate makes kind() report None again.
    clear();
    return false;
}

UxSpriteHolder::Picture* UxSpriteHolder::addUser() {
    if (kind() == Kind::None)
        return nullptr;
    ++users_;
    return &picture_;
}

void UxSpriteHolder::dropUser() {
    // After two users the count goes 1, 0 and the picture stays cached; a third call reaches -1
    // and frees it.
    if (kind() != Kind::None && --users_ < 0)
        clear();
}

void UxSpriteHolder::clear() {
    picture_.emplace<std::monostate>();
    users_ = 0;
}

UxSpriteManager& UxSpriteManager::global() {
    static UxSpriteManager manager;
    return manager;
}

std::unique_ptr<UxSprite> UxSpriteManager::newSprite() {
    const int number = takeNumber();
    return number == kNoNumber ? nullptr : std::make_unique<UxSprite>(*this, number);
}

void UxSpriteManager::resetIds(int poolSize) {
    // The sizes are equal when all numbers are back, and also at construction and after
    // clearIds(), when both are 0.
    if (std::ssize(freeNumbers_) != poolSize_)
        return;
    clearIds();
    poolSize_ = poolSize > 0 ? poolSize : kDefaultPoolSize;
    for (int number = 0; number < poolSize_; ++number)
        freeNumbers_.insert(freeNumbers_.end(), number);
}

void UxSpriteManager::clearIds() {
    freeNumbers_.clear();
    poolSize_ = 0;
}

int UxSpriteManager::takeNumber() {
    return freeNumbers_.empty() ? kNoNumber : freeNumbers_.extract(freeNumbers_.begin()).value();
}

void UxSpriteManager::returnNumber(int number) {
    // Numbers outside the pool are ignored, so a sprite that outlives clearIds() adds nothing. The
    // set absorbs a number returned twice.
    if (number >= 0 && number < poolSize_)
        freeNumbers_.insert(number);
}

UxSpriteHolder::Picture* UxSpriteManager::acquire(Kind kind, int key, const UxSpriteHolder::Source& source) {
    const auto [entry, isNew] = images_.try_emplace(key);
    UxSpriteHolder& holder = entry->second;
    // A failed load leaves an empty holder under the key, so later requests get null without
    // trying the file again until releaseImage() erases the entry. For a known key `source` is not
    // looked at.
    if (isNew)
        holder.load(kind, source);
    return holder.kind() == kind ? holder.addUser() : nullptr;
}

UxAnimationSurface* UxSpriteManager::acquireStrip(int key, const UxSpriteHolder::Source& source) {
    // get_if() gives null for a null pointer, so a failed acquire() needs no check of its own.
    return std::get_if<UxAnimationSurface>(acquire(Kind::Strip, key, source));
}

void UxSpriteManager::releaseImage(int key) {
    const auto entry = images_.find(key);
    if (entry == images_.end())
        return;
    entry->second.dropUser();
    if (entry->second.kind() == Kind::None)
        images_.erase(entry);
}
