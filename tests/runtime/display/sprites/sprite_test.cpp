/*
 * The tests draw frames from one strip and read single pixels back, so the red or the index found
 * names the frame: 20 is frame 1, 120 is frame 11. The sprite fixture draws onto a 24-bit surface
 * or gives its sprite to a layer of a game screen. The animation fixture links a window, frames, a
 * sequence and an area, then steps the area by hand or lets it run until it posts to a click map.
 */
#include "runtime/display/sprites/sprite.h"

#include <gmock/gmock.h>

#include "lib/core/files/file.h"
#include "runtime/display/sprites/animation_area.h"
#include "runtime/display/sprites/animation_surface.h"
#include "runtime/display/windows/click_map.h"
#include "runtime/display/windows/viewport.h"
#include "tests/runtime/display/screen/game_screen.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;

/// Twelve frames of 4 x 4 pixels; frame n has the index, and the red, 10 * (n + 1).
FCVSurface makeStrip() {
    FCVSurface strip(48, 4);
    for (int frame = 0; frame < 12; ++frame) {
        const FCRect rect = FCRect::fromXYWH(4 * frame, 0, 4, 4);
        strip.fill(10 * (frame + 1), &rect);
        strip.setPaletteEntry(10 * (frame + 1), 10 * (frame + 1), 0, 0);
    }
    return strip;
}

struct Sprites : testing::Test {
    Sprites() {
        makeStrip().save(path);
        sprite->setImage(1, path, 12, 0, 0);
        sprite->setSequence(0, "B", true);
        sprite->selectSequence(0);
        sprite->flags |= UxSprite::kShown;
    }

    int red(int x, int y = 0) const { return GetRValue(screen.getPixel(x, y)); }

    TempFolder folder;
    const char* path = folder.path("strip.bmp");
    UxSpriteManager manager{3};
    std::unique_ptr<UxSprite> sprite = manager.newSprite();
    FCVSurface24 screen{64, 16};
};

TEST_F(Sprites, DrawOnlyTheirPartInsideTheClip) {
    sprite->sequence->next(false);
    sprite->x = 2;
    // Offset 10 and x 2 put frame 1 on columns 12 to 15, of which the clip leaves 13 and 14.
    // uniteRects still gives the whole frame, as it knows no clip.
    sprite->drawOnLayer({13, 0, 15, 16}, screen, 10, 0, UxSprite::kOwnLevel);
    EXPECT_THAT((std::array{red(12), red(13), red(14), red(15), red(13, 4)}), ElementsAre(0, 20, 20, 0, 0));
    FCRect rect;
    sprite->uniteRects(rect, 10, 0);
    EXPECT_EQ(rect, FCRect(12, 0, 16, 4));

    screen.fill(0);
    sprite->setNumber(34, 10, 0, 0);
    // Digits 3 and 4 pick frames 3 and 4, drawn from columns 12 and 16. The clip from 15 to 17
    // shows the last column of one and the first of the other, and row 0 lies above it.
    sprite->drawOnLayer({15, 1, 17, 16}, screen, 10, 0, UxSprite::kOwnLevel);
    EXPECT_THAT((std::array{red(14, 1), red(15, 1), red(16, 1), red(17, 1), red(15)}), ElementsAre(0, 40, 50, 0, 0));
}

TEST_F(Sprites, ShowBeyondTheirLayerAndLeaveWithIt) {
    const auto game = makeScreen(16, 4);
    addPlainLayer(*game, 0, {0, 0, 16, 4}, kBlue);
    sprite->sequence->next(false);
    sprite->x = 5;
    // Layer 1 starts at 2, so the sprite covers columns 7 to 10, right of its own layer. The layer
    // owns it from here on.
    addPlainLayer(*game, 1, {2, 0, 4, 4}, kGreen).sprites[0] = std::move(sprite);
    game->updateLayer(1, false);
    EXPECT_EQ(game->surface.getPixel(10, 3), RGB(20, 0, 0));
    game->removeLayer(1, false);
    EXPECT_EQ(game->surface.getPixel(10, 3), RGB(0, 0, 255));
}

TEST_F(Sprites, ShowScaledNumbers) {
    sprite->setNumber(-42, 10, 5, 11);
    EXPECT_THAT(sprite->digits, ElementsAre(11, 11, 10, 4, 2));
    // 2048 doubles each frame to 8 x 8, so digit n starts at 8 * n; column 40 and row 8 are the
    // first past the number.
    sprite->scale = 2048;
    sprite->drawOnLayer(screen.bounds(), screen, 0, 0, UxSprite::kOwnLevel);
    EXPECT_THAT((std::array{red(4, 6), red(20, 6), red(28, 6), red(36, 6), red(40), red(4, 8)}),
                ElementsAre(120, 110, 50, 30, 0, 0));
}

TEST_F(Sprites, PlayTheirQueueAndCollectMarks) {
    for (const char* text : {"#2(7)C", "D"})
        sprite->queue.add(
            {.slot = 2, .x = 8, .imageKey = 1, .sequenceText = text, .flags = UxSpriteParams::kDeleteAtEnd});
    ASSERT_TRUE(sprite->processQueue());
    std::vector<int> shown;
    for (int step = 0; step < 5; ++step) {
        // Cleared each time, so the 0 of the fifth step means that nothing was drawn.
        screen.fill(0);
        sprite->drawAuto(screen, 0, 0, UxSprite::kOwnLevel);
        shown.push_back(red(8));
    }
    EXPECT_THAT(shown, ElementsAre(30, 30, 40, 40, 0));
    EXPECT_THAT(sprite->marks, ElementsAre(7));
    // The played children hold no number any more: 1 and 2 can be taken, and then the manager made
    // for 3 has none left for a new child.
    EXPECT_EQ(manager.takeNumber(), 1);
    EXPECT_EQ(manager.takeNumber(), 2);
    EXPECT_EQ(sprite->newChild(0), nullptr);
}

TEST_F(Sprites, KeepPicturesUntilOneReleaseTooMany) {
    EXPECT_EQ(manager.acquire(UxSpriteHolder::Kind::Indexed, 1, {path}), nullptr);
    sprite.reset();
    // The strip outlives the sprite: 2 frames are asked for, yet the 12 already held come back.
    // After two releases against this one acquire, the next request cuts the file anew, and 48 / 5
    // gives a width of 9.
    EXPECT_EQ(manager.acquireStrip(1, {path, 2})->frameCount(), 12);
    manager.releaseImage(1);
    manager.releaseImage(1);
    EXPECT_EQ(manager.acquireStrip(1, {path, 5})->frameWidth(4), 9);

    EXPECT_EQ(manager.acquireStrip(2, {folder.path("missing.bmp")}), nullptr);
    EXPECT_EQ(manager.acquireStrip(2, {path}), nullptr);
}

struct AnimationArea : testing::Test {
    AnimationArea() {
        frames.split(12, makeStrip(), false, 0);
        window.surface.fill(1);
        area.setWindow(&window);
        area.setRect({10, 10, 18, 14});
        area.relate(&frames);
        area.relate(&sequence);
    }

    std::array<int, 4> pixels() const {
        const FCVSurface& s = window.surface;
        return {s.getPixel(9, 10), s.getPixel(10, 10), s.getPixel(12, 10), s.getPixel(17, 10)};
    }

    FCViewport window{nullptr, 0, 0, 32, 32};
    FCClickMap map;
    FCAnimationSurface frames;
    FCAnimationSequence sequence;
    FCAnimationArea area;
};

TEST_F(AnimationArea, ClipsFramesAndRestoresTheBackground) {
    // B at -2 would cover columns 8 to 11 and shows on 10 and 11; C at 6 would cover 16 to 19 and
    // shows on 16 and 17. The backup must come before the first update, as it is what wipes B
    // again.
    sequence.setText("(-2,0)B.(6,0)C.", true);
    area.backup();
    area.update();
    area.update();
    EXPECT_THAT(pixels(), ElementsAre(1, 20, 1, 1));
    for (int step = 0; step < 3; ++step)
        area.update();
    EXPECT_THAT(pixels(), ElementsAre(1, 1, 1, 30));
}

TEST_F(AnimationArea, ReportsItsOwnEndOnly) {
    window.addClickMap(&map, 0, 0, false);
    map.event.reset();
    area.notifyAtEnd = true;
    area.notifyCode = 77;
    area.notifyTarget = &map;
    sequence.setText("BC", false);
    area.onSound(1);
    area.onStop(true);
    area.end(true);
    // Ending by hand shows frame 0 and posts nothing, although notifyAtEnd is set. The sequence
    // that runs out by itself posts 77 and leaves its last frame standing.
    EXPECT_THAT(pixels(), ElementsAre(1, 10, 10, 1));
    EXPECT_EQ(map.takePosted(), std::nullopt);

    sequence.setText("BC", true);
    area.start(false);
    ASSERT_EQ(map.event.wait(20000), WAIT_OBJECT_0);
    EXPECT_EQ(map.takePosted(), 77);
    EXPECT_THAT(pixels(), ElementsAre(1, 30, 30, 1));
}

TEST_F(AnimationArea, FramesSurviveTheirFile) {
    const TempFolder folder;
    {
        FCFile file;
        file.openReadWrite(folder.write("frames", ""));
        frames.store(file);
    }
    FCAnimationSurface loaded;
    loaded.load(folder.path("frames"));
    loaded.draw(window.surface, {10, 10, 0, 0, 4, 4}, 11);
    loaded.draw(window.surface, {14, 10, 0, 0, 4, 4}, 12);
    EXPECT_THAT(pixels(), ElementsAre(1, 120, 120, 1));
}

}  // namespace
