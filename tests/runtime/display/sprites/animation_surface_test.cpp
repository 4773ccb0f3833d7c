/*
 * Checks that an animation's frames can be split from a strip, stored in a file, read back and
 * drawn. The helpers build a strip with a different colour in each frame and pass the stored bytes
 * through a temporary folder, which lets a test damage them between storing and loading. A bad
 * file shows itself by frames that have no size.
 */
#include "runtime/display/sprites/animation_surface.h"

#include <gtest/gtest.h>

#include "lib/core/files/file.h"
#include "tests/support/temp_folder.h"

namespace {

FCVSurface stripOf(int frames) {
    FCVSurface strip(4 * frames, 2);
    for (int frame = 0; frame < frames; ++frame) {
        const FCRect rect = FCRect::fromXYWH(4 * frame, 0, 4, 2);
        // Colours begin at 1, so a drawn frame differs from an area left at 0.
        strip.fill(frame + 1, &rect);
    }
    return strip;
}

std::string stored(const FCAnimationSurface& frames, const TempFolder& folder) {
    {
        FCFile file;
        file.open(folder.path("frames"), CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, 0);
        frames.store(file);
    }
    return folder.read("frames");
}

FCAnimationSurface restored(const std::string& bytes, const TempFolder& folder) {
    folder.write("frames", bytes);
    FCAnimationSurface frames;
    frames.load(folder.path("frames"));
    return frames;
}

TEST(AnimationSurface, ASecondSplitReplacesTheFrames) {
    const TempFolder folder;
    FCAnimationSurface frames;
    frames.split(5, stripOf(5), false, 0);
    frames.split(2, stripOf(2), false, 0);
    // Splitting into 0 frames changes nothing, so the two frames of the call before remain.
    frames.split(0, stripOf(2), false, 0);
    EXPECT_EQ(frames.frameCount(), 2);
    // Frame 4 belonged to the first split. An index beyond the count gives an empty size instead
    // of an old one.
    EXPECT_EQ(frames.frameSize(4), FCSize());

    const FCAnimationSurface again = restored(stored(frames, folder), folder);
    EXPECT_EQ(again.frameCount(), 2);
    EXPECT_EQ(again.frameSize(1), FCSize(4, 2));
}

TEST(AnimationSurface, AFreshRestoreReadsEachFrameAtItsDepth) {
    const TempFolder folder;
    FCAnimationSurface frames;
    frames.split(3, stripOf(3), true, 0);
    const std::string bytes = stored(frames, folder);
    const FCAnimationSurface again = restored(bytes, folder);
    ASSERT_EQ(again.frameCount(), 3);
    FCVSurface target(12, 2);
    // Lays the three frames of 4 pixels side by side over the 12 columns. The first pixel then has
    // frame 0's colour, 1, and the last has frame 2's, 3.
    for (int frame = 0; frame < 3; ++frame)
        again.draw(target, {4 * frame, 0, 0, 0, 4, 2}, frame);
    EXPECT_EQ(target.getPixel(0, 0), 1);
    EXPECT_EQ(target.getPixel(11, 1), 3);
}

TEST(AnimationSurface, StopsAtAnIndexThatTheCountDoesNotCover) {
    const TempFolder folder;
    FCAnimationSurface frames;
    frames.split(2, stripOf(2), false, 0);
    std::string bytes = stored(frames, folder);
    // The first index, right after the tag (4 + 19 bytes) and the count, now points far beyond the count.
    const std::size_t firstIndex = 4 + 19 + 4;
    // With a count of 2 the valid indices are 0 and 1, so 2 is the first one past the end.
    // 0xFFFFFFFE would be -2 if read as signed and could slip past a check of the upper limit
    // alone.
    for (const std::uint32_t index : {2u, 0x7FFFFFF0u, 0xFFFFFFFEu}) {
        // Copied bytewise because offset 27 is not aligned for a 32-bit value.
        std::memcpy(bytes.data() + firstIndex, &index, sizeof index);
        const FCAnimationSurface damaged = restored(bytes, folder);
        EXPECT_EQ(damaged.frameSize(0), FCSize()) << index;
    }
    EXPECT_EQ(restored(bytes.substr(0, 40), folder).frameSize(0), FCSize()) << "cut short";
}

}  // namespace
