// An animated picture on a layer, with child sprites.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "lib/core/containers/value_list.h"
#include "lib/core/text/string.h"
#include "runtime/display/sprites/animation_sequence.h"
#include "runtime/display/sprites/sprite_manager.h"

class FCRectSet;

/// Describes a child sprite.
struct UxSpriteParams {
    static constexpr unsigned kAdditive = 0x01;
    static constexpr unsigned kShowsNumber = 0x02;
    static constexpr unsigned kLoops = 0x10;
    static constexpr unsigned kDeleteAtEnd = 0x20;

    /// Makes the child. Returns the flags from kDeleteAtEnd up, as the lowest bits; 0 when nothing was made.
    int applyTo(UxSprite& parent) const;

    int slot = -1;  ///< -1 makes nothing
    int x = 0;
    int y = 0;
    int imageKey = 0;
    FCString imagePath{};
    int frameCount = 0;
    int loadFlags = 0;
    FCString sequenceText{};
    int number = 0;
    unsigned flags = 0;
};

/// Made by UxSpriteManager::newSprite. Not locked: layers draw sprites under the game screen's lock.
class UxSprite {
public:
    static constexpr int kChildCount = 8;
    static constexpr int kUnitScale = 1024;
    static constexpr int kOwnLevel = -1;
    static constexpr int kSelf = -1;
    static constexpr int kNoImage = -1;

    /// Bits of `flags`.
    static constexpr unsigned kShown = 0x1;
    static constexpr unsigned kDeleteAtEnd = 0x80;
    static constexpr unsigned kShowsAlternate = 0x10000;
    static constexpr unsigned kHasNewMarks = 0x40000000;
    static constexpr unsigned kEnded = 0x80000000;

    /// What one drawing shows.
    struct FrameRecord {
        int frame = 0;
        int x = 0;
        int y = 0;
        int level = kFullLevel;
        int token = 0;
    };

    UxSprite(UxSpriteManager& manager, int number) : id(number), manager_(manager) {}
    UxSprite(const UxSprite&) = delete;
    UxSprite& operator=(const UxSprite&) = delete;
    ~UxSprite();

    /// A sprite that has a picture keeps it. `imageFlags` may hold UxSpriteParams::kAdditive.
    void setImage(int key, const char* path, int frameCount, int loadFlags, unsigned imageFlags);
    /// Shows a number in place of frames: frames 0 to 9 are the digits, and 10 is the minus sign.
    void setNumber(int number, int radix, int width, int blankFrame);
    void setSequence(int number, const char* text, bool loop);
    void selectSequence(int number);
    void clearAlternate();

    /// Replaces the slot's child. Null for a bad slot, or when no number is free.
    UxSprite* newChild(int slot);
    void destroyChild(int slot);
    /// Makes the child that is first in the queue; false when there is none.
    bool processQueue();
    /// Moves the marks into `out`.
    void takeMarks(std::set<unsigned>& out);

    /// Steps the sequence and obeys its commands; the record's level comes in filled. True at the end.
    bool nextFrame(FrameRecord& record, bool noAdvance);
    /// Steps and draws; true at the end of the sequence.
    bool drawAuto(FCVSurface24& screen, int originX, int originY, int drawLevel);
    /// Draws the record, then steps and draws the children.
    void drawRecord(const FrameRecord& record, FCVSurface24& screen, int baseX, int baseY);
    /// Draws the current frame. Only a sprite that is scaled or shows a number steps its children here.
    void drawOnLayer(const FCRect& clip, FCVSurface24& screen, int originX, int originY, int drawLevel);

    /// The rectangle of the child `index`, or of the sprite for kSelf; false when it shows nothing.
    bool hitRect(FCRect& out, int originX, int originY, int index) const;
    void uniteRects(FCRect& rect, int originX, int originY) const;
    void addRects(FCRectSet& rects, int originX, int originY) const;

    const int id;
    int imageKey = kNoImage;
    std::map<int, FCAnimationSequence> sequences;
    int scale = kUnitScale;
    int x = 0;
    int y = 0;
    UxAnimationSurface* image = nullptr;  ///< held through the manager
    FCAnimationSequence* sequence = nullptr;
    int level = kFullLevel;
    unsigned flags = 0;
    std::vector<int> digits;  ///< frame numbers
    std::unique_ptr<UxAnimationSurface> alternate;
    std::set<unsigned> marks;
    std::array<std::unique_ptr<UxSprite>, kChildCount> children;
    FCNQue<UxSpriteParams> queue;
    int queueSlot = -1;  ///< the slot that was last filled from the queue
    int value = 50;      ///< set by the sequence, for the engine

private:
    void obey(const FCAnimationSequence::State& state, FrameRecord& record);
    FrameRecord currentRecord() const;
    /// The strip, or the alternate picture while that is shown.
    UxAnimationSurface* shownPicture() const;
    FCSize scaled(FCSize size) const;
    void drawPicture(const FrameRecord& record, FCVSurface24& screen, FCPoint place) const;
    void stepChild(int slot, FCVSurface24& screen, FCPoint base, int drawLevel);

    UxSpriteManager& manager_;
};
