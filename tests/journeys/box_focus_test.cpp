#include "tests/journeys/journey.h"

namespace {

class BoxFocus : public Journey {
protected:
    static constexpr Scene kScene{1, 2, "sunset"};

    BoxFocus() { makeSample(); }

    /// The window manager hands the keys on at its own pace; they have to come and stay.
    static void expectTheKeys(const Remote& window, const char* after) {
        letSettle([&] { return hasTheKeys(window); });
        EXPECT_TRUE(hasTheKeys(window)) << window.text() << " after " << after << "; the keys are with "
                                        << Remote{GetForegroundWindow()}.text() << ", and the display's with "
                                        << focusedOnDisplay();
    }
};

TEST_F(BoxFocus, ABoxGivesTheKeysBackToTheDialogThatOpenedItHoweverTheAuthorClickedMeanwhile) {
    enum { kAddBacklogScreen = 40236, kAddSnapshot = 40359 };
    enum Item {
        HasSpecialColours = 1079,
        PickButtonColour = 1650,
        BrowseWindow = 1636,
        NameFont = 1432,
        PickFolder = 1646
    };
    openLatestProject();
    const SceneWindow scene = openScene(kScene);

    const struct {
        const char* box;
        int addLine;
        const char* dialog;
        int button;
    } cases[] = {
        {"the colour box", kAddBacklogScreen, "ログ表示画面定義", PickButtonColour},
        {"the file chooser", kAddBacklogScreen, "ログ表示画面定義", BrowseWindow},
        {"the font box", kAddBacklogScreen, "ログ表示画面定義", NameFont},
        {"the folder browser", kAddSnapshot, "スナップショットの作成", PickFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        scene.command(c.addLine);
        const Remote dialog = Remote::titled(c.dialog);
        if (c.button == PickButtonColour)
            dialog.tick(HasSpecialColours);
        // The author has moved the dialog and then the box away from the main window, and starts in the dialog.
        moveToCorner(dialog.handle, Corner::BottomLeft);
        clickTitleBar(dialog, {});
        await("the dialog with the keys", [&] { return hasTheKeys(dialog); });
        dialog.command(c.button);
        const Remote box = Remote::matching(
            "the box", [&](const Remote& window) { return GetWindow(window.handle, GW_OWNER) == dialog.handle; });
        moveToCorner(box.handle);

        // The author turns to the dialog and to the main window, which the box holds: each brings the box back. The
        // author then clicks the box and leaves it with Escape.
        clickTitleBar(dialog, {box.handle});
        expectTheKeys(box, "a click on the held dialog");
        clickUncovered(editor, {box.handle, dialog.handle, scene.handle});
        expectTheKeys(box, "a click on the held main window");
        clickTitleBar(box, {});
        await("the box with the keys", [&] { return hasTheKeys(box); });
        pressOnDisplay("Escape");
        await("the end of the box", [&] { return !IsWindow(box.handle); });
        expectTheKeys(dialog, c.box);
        Remote{GetDesktopWindow()}.photograph(c.box);
        dialog.closeWith(IDCANCEL);
    }
}

}  // namespace
