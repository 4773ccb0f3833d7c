/*
 * Checks a table of objects that a scenario makes, finds, links and removes by name. Each test
 * creates objects from a kind and a row of plain words, whose meaning depends on the kind, then
 * looks at the real object behind the name. Linking is checked by its effect on the objects'
 * fields, and failures by the absence of an object. Windows are looked up apart from other objects
 * but share their names.
 */
#include "mod006/lib/scenario/scenario_objects.h"

#include <gtest/gtest.h>

#include "lib/core/system/thread.h"
#include "runtime/display/windows/viewport.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"
#include "tests/runtime/host/scenario_thread.h"
#include "tests/support/temp_folder.h"

namespace {

using Word = ScenarioObjects::Word;

// The words carry numbers as well as addresses, so paths, names and rectangles are passed as
// pointers cast to a word. What they point to must outlive the call that reads it.
Word word(const void* pointer) {
    return reinterpret_cast<Word>(pointer);
}

// The order of the members matters: the manager needs the window, the scenario the manager, and
// `objects` the scenario. They are destroyed in reverse.
class ScenarioObjectsTest : public testing::Test {
protected:
    FCWindow top;
    FCZuvov manager{createdWindow(top)};
    FCScenario scenario{&manager};
    ScenarioObjects objects{scenario};
    TempFolder folder;
};

TEST_F(ScenarioObjectsTest, MakesFindsAndRemovesObjectsByName) {
    objects.create("area", PrintAreaObject);
    FCSignature* made = objects.find("area", PrintAreaObject);
    ASSERT_NE(made, nullptr);
    // find gives the entry that wraps the object, while object gives the object inside it.
    EXPECT_EQ(objects.object("area"), &static_cast<FCSCPrintArea*>(made)->area);
    EXPECT_EQ(static_cast<FCSCPrintArea*>(made)->area.waveDevice, &scenario.sound);
    // A name that exists under another kind is not found when the kind is asked for.
    EXPECT_EQ(objects.find("area", SurfaceObject), nullptr);
    EXPECT_EQ(objects.find("Area"), nullptr) << "names are exact";

    objects.create("area", SurfaceObject, 4, 4);
    EXPECT_EQ(objects.find("area"), made) << "the first one stays";
    objects.destroy("area");
    EXPECT_EQ(objects.find("area"), nullptr);

    // A scenario without a manager takes no objects: create returns quietly and the table stays
    // empty.
    FCScenario unbound{nullptr};
    ScenarioObjects(unbound).create("area", PrintAreaObject);
    EXPECT_TRUE(unbound.namedObjects.empty());
}

TEST_F(ScenarioObjectsTest, MakesEachKindFromItsWords) {
    FCVSurface picture(6, 2, 7);
    picture.save(folder.path("picture.bmp"));
    // The same kind is made in two ways: from a picture's path, which gives the file's width of 6,
    // or from a width and height, here 3 and 5.
    objects.create("loaded", SurfaceObject, word(folder.path("picture.bmp")), 0);
    objects.create("empty", SurfaceObject, 3, 5);
    EXPECT_EQ(static_cast<FCVSurface*>(objects.object("loaded"))->width(), 6);
    EXPECT_EQ(static_cast<FCVSurface*>(objects.object("empty"))->height(), 5);

    // When the object can't be made, its name stays free instead of leading to an empty entry.
    objects.create("control", AnimatedControlObject, word("no such window"));
    EXPECT_EQ(objects.find("control"), nullptr);

    objects.create("map", ClickMapObject, 0, 0, 9, 42, 1, 8, 4);
    const auto* map = static_cast<FCClickMap*>(objects.object("map", ClickMapObject));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width(), 8);
    // (7, 3) is the last point of a map of 8 by 4, and the value 9 passed to create is found even
    // there.
    EXPECT_EQ(map->hitTest(7, 3), 9);
    EXPECT_EQ(map->userValue, 42);
    EXPECT_TRUE(map->hover);
    EXPECT_EQ(map->param, &manager);

    // Twelve files take the numbering from walk0009 to walk0011, past a single digit.
    for (int i = 0; i < 12; ++i)
        picture.save(folder.path(FCString::format("walk%04d.bmp", i).c_str()));
    objects.create("walk", DrawAnimationObject, word(folder.path("walk")), word(".bmp"));
    // object gives null for this kind although the entry exists, so the animation is reached
    // through find.
    EXPECT_EQ(objects.object("walk"), nullptr);
    const auto* walk = static_cast<FCSCDrawAnimation*>(objects.find("walk", DrawAnimationObject));
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->frameCount(), 12);
    EXPECT_EQ(walk->width(), 6);
}

TEST_F(ScenarioObjectsTest, ADrawAnimationCountsUpToTheFirstGap) {
    const FCVSurface picture(2, 2, 1);
    // Number 5 is left out, so the frames 0 to 4 count and gap0006 is not reached. A path without
    // files counts 0.
    for (const int i : {0, 1, 2, 3, 4, 6})
        picture.save(folder.path(FCString::format("gap%04d.bmp", i).c_str()));
    EXPECT_EQ(FCDrawAnimation(folder.path("gap")).frameCount(), 5);
    EXPECT_EQ(FCDrawAnimation(folder.path("none")).frameCount(), 0);
}

TEST_F(ScenarioObjectsTest, RelatesEitherWayRound) {
    objects.create("area", PrintAreaObject);
    objects.create("surface", SurfaceObject, 8, 8);
    objects.create("partner", PrintAreaObject);
    // The surface is named first here, yet it is the area that gets the link. Between two areas,
    // the first one named points to the second.
    objects.relate("surface", "area");
    auto* area = static_cast<FCPrintArea*>(objects.object("area"));
    EXPECT_EQ(area->surface, objects.object("surface"));
    objects.relate("area", "partner");
    EXPECT_EQ(area->linkedArea, objects.object("partner"));

    objects.create("hit", HitretObject);
    objects.create("other hit", HitretObject);
    objects.relate("hit", "other hit");  // once called itself without end
    // Set only now, so that the 30 found in the area must come from the next call. The area
    // receives values, with the manager filled in.
    static_cast<FCSCHitret*>(objects.find("hit"))->hitret.data.timeout = 30;
    objects.relate("hit", "area");
    EXPECT_EQ(area->hitret.data.timeout, 30);
    EXPECT_EQ(area->hitret.data.manager, &manager);

    objects.create("upper", ClickMapObject, 0, 0, 1, 0, 0, 4, 4);
    objects.create("lower", ClickMapObject, 0, 0, 1, 0, 0, 4, 4);
    objects.relate("upper", "lower");
    EXPECT_EQ(static_cast<FCClickMap*>(objects.object("lower"))->master, objects.object("upper"));
    // Unknown and null names are ignored; the calls pass by returning.
    objects.relate("nobody", "area");
    objects.relate(nullptr, "area");
}

TEST_F(ScenarioObjectsTest, RelatesObjectsToATextWindow) {
    asScenario([this] {
        const FCRect rect{0, 0, 32, 24};
        objects.create("win", TextViewportKind, 0, word(&rect), 3);
        ASSERT_NE(objects.findWindow("win"), nullptr);
        objects.create("win", PrintAreaObject);
        // The clash is settled in favour of the window: no second object is made under its name.
        EXPECT_EQ(objects.find("win"), nullptr) << "a window has the name";

        objects.create("area", PrintAreaObject);
        // Given a window's name in place of a size, the map takes the window's own: 32 wide.
        objects.create("map", ClickMapObject, word("win"), 0, 5);
        objects.create("animation", AnimationAreaObject, word(&rect));
        objects.relate("area", "win");
        // The window comes first here and second in the calls around it; the links are made in
        // both orders.
        objects.relate("win", "map", 1);
        objects.relate("animation", "win");
        auto* window = dynamic_cast<FCViewport*>(objects.findWindow("win"));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(static_cast<FCPrintArea*>(objects.object("area"))->viewport, window);
        EXPECT_EQ(window->clickMaps.count(), 1);
        EXPECT_EQ(static_cast<FCClickMap*>(objects.object("map"))->width(), 32);
        EXPECT_EQ(static_cast<FCAnimationArea*>(objects.object("animation"))->target, &window->surface);

        // The window holds a reference to the map, so destroying the map must also take it out of
        // the window's list.
        objects.destroy("map");
        EXPECT_EQ(window->clickMaps.count(), 0) << "a removed map leaves its window";
        objects.destroy("win");
        EXPECT_EQ(objects.findWindow("win"), nullptr);
        scenario.clearObjects();
    });
}

}  // namespace
