// Starting the editor until its main window is drawn with its panes and the start wizard over them, and a game until
// its first frame, against starting a program that draws one empty window. Each program is ended, outside the timing,
// before it is started again.
#include "bench/ratios.h"
#include "bench/started_program.h"

namespace {

// The editor reads its configuration and lays out its panes; a game loads its engine and scenario and composes a
// screen first.
constexpr double kEditorGoal = 3;
constexpr double kGameGoal = 6;

}  // namespace

int main(int argc, char** argv) {
    const Installation installation;
    StartedProgram plain = Installation::plainWindow();
    StartedProgram editor = installation.editor();
    StartedProgram game = installation.game();
    plain.measure("plain window");
    editor.measure("editor's main window");
    game.measure("game's first frame");
    expectRatio("editor's main window", "plain window", kEditorGoal);
    expectRatio("game's first frame", "plain window", kGameGoal);
    return runBenchmarks(argc, argv);
}
