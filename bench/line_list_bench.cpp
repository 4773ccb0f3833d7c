// Painting a page of the line list must cost the same however long the scene is.
#include "editor/lineedit/line_list.h"

#include "bench/ratios.h"
#include "bench/sample_scene.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/window.h"

namespace {

constexpr double kGoal = 1.2;

class ListWindow : public FCWindow {
public:
    explicit ListWindow(int lineCount) : document_(sampleScene(lineCount)) {
        create();
        list_.create(handle);
        list_.place({0, 0, rectWidth(), rectHeight()});
        list_.selectRow(lineCount / 2);
    }

    // RDW_UPDATENOW makes the window paint before the call returns. With invalidation alone,
    // painting would wait for a message loop, outside the timed work.
    void paintPage() const { RedrawWindow(list_.control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

private:
    LRESULT onNotify(WPARAM, LPARAM l) override { return list_.onNotify(*reinterpret_cast<NMHDR*>(l)).value_or(0); }

    // Must stay declared before list_, whose initializer takes the document: members are
    // constructed in order of declaration.
    SceneDocument document_;
    LineListControl list_{document_, {}};
};

}  // namespace

int main(int argc, char** argv) {
    // Comes before the windows, because their constructor already creates the list control.
    loadControlClasses();
    const ListWindow shortScene(kShortScene);
    const ListWindow longScene(kLongScene);
    measure("paint short", [&] { shortScene.paintPage(); });
    measure("paint long", [&] { longScene.paintPage(); });
    // The long scene has ten times the rows, so painting that walked through all of them would far
    // exceed this goal.
    expectRatio("paint long", "paint short", kGoal);
    return runBenchmarks(argc, argv);
}
