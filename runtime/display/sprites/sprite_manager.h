// The numbers and the pictures that sprites share.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <variant>

#include "lib/media/surface/frame_strip.h"

class UxSprite;

/// A cached picture and the count of its users.
class UxSpriteHolder {
public:
    enum class Kind { None, Indexed, TrueColor, Layer, Strip };
    /// The alternatives are in the order of Kind.
    using Picture = std::variant<std::monostate, FCVSurface, FCVSurface24, UxLayerSurface, UxAnimationSurface>;

    struct Source {
        const char* path = "";
        int frameCount = 1;  ///< of a strip
        int loadFlags = 0;   ///< the key of a scrambled file
    };

    /// Loads only while there are no users. True when a picture is held.
    bool load(Kind wanted, const Source& source);
    /// Null without a picture.
    Picture* addUser();
    /// The picture is freed by one call more than there were of `addUser`.
    void dropUser();
    void clear();

    Kind kind() const { return static_cast<Kind>(picture_.index()); }

private:
    int users_ = 0;
    Picture picture_;
};

/// Not locked: sprites are made, drawn and destroyed under the game screen's lock.
class UxSpriteManager {
public:
    static constexpr int kDefaultPoolSize = 512;
    static constexpr int kNoNumber = -1;

    explicit UxSpriteManager(int poolSize = 0) { resetIds(poolSize); }
    virtual ~UxSpriteManager() = default;

    /// The manager of this module. A sprite remembers the one that made it.
    static UxSpriteManager& global();

    /// Null when no number is free. The manager must outlive the sprite.
    std::unique_ptr<UxSprite> newSprite();

    /// Does nothing while a number is taken. 0 means the default size.
    void resetIds(int poolSize);
    void clearIds();
    /// The smallest free number, or kNoNumber.
    int takeNumber();
    void returnNumber(int number);

    /// Loads a key's picture once. Null when the key holds another kind, or its file could not be loaded.
    UxSpriteHolder::Picture* acquire(UxSpriteHolder::Kind kind, int key, const UxSpriteHolder::Source& source);
    UxAnimationSurface* acquireStrip(int key, const UxSpriteHolder::Source& source);
    void releaseImage(int key);

private:
    std::map<int, UxSpriteHolder> images_;
    int poolSize_ = 0;
    std::set<int> freeNumbers_;
};
