/*
 * Checks the picker that finds a scene by the start of its name and then offers its public
 * subroutines. A small calling dialog opens it from a button, receives the chosen number in its
 * own field and keeps the rest of the choice for checks after it has closed.
 */
#include "editor/widgets/block_picker.h"

#include <gtest/gtest.h>

#include "editor/model/scene/line_references.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

constexpr int kId = 100;
constexpr int kPick = 101;
constexpr int kNodeName = 1270;

class CallingDialog : public CommandDialogBase {
public:
    explicit CallingDialog(CommandEditParam& param) : CommandDialogBase(param, "呼び出し") {}

    std::optional<PickedSubroutine> picked;

private:
    Layout layout() override { return row(number(kId), button(kPick, "参照...")); }
    void onClick(int) override { picked = pickLabeledBlockToItem(*this, kId, SubroutinePlace::OtherScene, true); }
};

DialogScript chooseNode(const char* start) {
    return [start](DrivenDialog& picker) {
        picker.type(kNodeName, start);
        picker.ok();
    };
}

TEST(BlockPicker, OffersThePublicSubroutinesOfASceneFoundByTheStartOfItsName) {
    ScriptedBoxes boxes;
    TestEditor editor;
    // The name contains "lib" but does not start with it, so the search for "lIB" must pass over
    // this scene and reach Library. Having no subroutine, it also serves the first, fruitless
    // pick.
    editor.addScene("my_lib", {Line(CMD_WAIT)});
    editor.addScene("Library", {Line(CMD_FUNC, 4, "4,0", "内部", 0, 1), Line(CMD_FUNC, 9, "9,1", "表示,共通", 0, 1)});
    TestSceneView view(editor, {Line()});
    CommandEditParam param(view, 0, CMD_CALL);
    CallingDialog caller(param);

    driveDialog([&] { caller.run(); },
                [&](DrivenDialog& dialog) {
                    dialog.click(kPick, chooseNode("MY"));
                    EXPECT_EQ(dialog.text(kHintItem), kNoSubroutines);
                    // Two windows follow each other here, the scene chooser and the list of
                    // subroutines. Block 4 is marked 0 and is not offered, so OK on the list takes
                    // block 9, marked 1.
                    driveDialogs([&] { dialog.click(kPick); }, {chooseNode("lIB"), pressOk});
                    EXPECT_EQ(dialog.text(kId), "9");
                });
    ASSERT_TRUE(caller.picked);
    EXPECT_EQ(caller.picked->scene, "Library");
    EXPECT_EQ(caller.picked->comment, "表示,共通");
}

}  // namespace
