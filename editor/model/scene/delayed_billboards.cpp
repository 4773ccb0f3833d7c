// The check for lines that reuse the layer of a delayed billboard.
#include "editor/model/commands/effect/evaporation.h"
#include "editor/model/commands/effect/fire.h"
#include "editor/model/commands/flow/run_action.h"
#include "editor/model/commands/layer/billboard.h"
#include "editor/model/commands/layer/blink.h"
#include "editor/model/commands/layer/composition.h"
#include "editor/model/commands/layer/fade_out.h"
#include "editor/model/commands/layer/layer_scene.h"
#include "editor/model/commands/media/animation.h"
#include "editor/model/scene/scene_reports.h"
#include "lib/core/text/fields.h"

namespace {

using Line = UxQuilletEditData;

// Follows the layer of the latest delayed billboard down the scene and notes the lines that use
// it. visit has to be called in row order, because what a line means depends on the layer held
// when it is reached; report comes last. With keepHeld the layer is followed beyond its first
// reuse, and removals count as well.
class DelayedBillboardCheck {
public:
    DelayedBillboardCheck(int selectedRow, bool keepHeld)
        : entries_(currentRowEntry(selectedRow)), keepHeld_(keepHeld) {}

    void visit(const Line& line, int row) {
        row_ = row;
        if (line.type == CMD_BILLBOARD)
            showBillboard(Billboard::read(line));
        else if (!held_.empty())
            visitWhileHeld(line);
    }

    SceneReport report() const {
        if (hasConflict_) {
            return {entries_,
                    "遅延ビルボードに使われているレイヤーが他でも利用されています。\n該当行はツリービューの「検索」部分"
                    "に一覧されています。"
                    "再利用前にAction255を挿入して遅延ビルボードの後始末を行って下さい。"};
        }
        if (!hasDelayed_)
            return {{}, "遅延ビルボード表示コマンドは利用されていません"};
        return {entries_,
                "遅延ビルボード表示コマンドに使われているレイヤー " + held_ + "   は、他で利用されていません。"};
    }

private:
    // Only a billboard without a delay can be a reuse; a delayed one becomes the layer to follow,
    // in place of the former.
    void showBillboard(const Billboard& billboard) {
        if (!billboard.delayed)
            return use(billboard.layer, "createBB");
        held_ = billboard.layer;
        hasDelayed_ = true;
        note(held_, "<- DELAY");
    }

    // A change of scenario is only noted: it neither counts as a conflict nor ends the watch over
    // the layer.
    void visitWhileHeld(const Line& line) {
        if (line.type == CMD_ACTION)
            runAction(line);
        else if (line.type == CMD_CHANGESCENARIO)
            note(held_, "CHANGE");
        visitCreation(line);
        // Without keepHeld a removal is passed over, and the layer stays held after it.
        if (keepHeld_)
            visitRemoval(line);
    }

    void visitCreation(const Line& line) {
        switch (line.type) {
            case CMD_ENTERBLINK:
                for (const EnterBlink::Row& row : EnterBlink::read(line).rows)
                    use(row.layer, "enterBlink");
                break;
            case CMD_VIEWANIMATION:
            case CMD_ENTERANIMATION:
                // An animation that doesn't play on a layer has no layer as its target, so the
                // target must not be compared then.
                if (const PlayAnimation animation = PlayAnimation::read(line); animation.playsOnLayer())
                    use(animation.target, line.type == CMD_VIEWANIMATION ? "viewAnime" : "enterAnime");
                break;
            case CMD_INITANIMATION: use(InitAnimation::read(line).layer, "initAnime"); break;
            case CMD_INITFIRE:
                for (const InitFire::Flame& flame : InitFire::read(line).flames)
                    use(flame.layer, "initFire");
                break;
            case CMD_PREPAREEVAPORATION:
                for (const PrepareEvaporation::Item& item : PrepareEvaporation::read(line).items) {
                    if (item.id >= 0)
                        use(item.layer, "initEvaporation");
                }
                break;
            case CMD_FACEUP: {
                const EnterLayerScene scene = EnterLayerScene::read(line);
                // The cover counts only when the command leaves it behind; the event layer depends
                // on a flag of its own, so one line may have both checked.
                if (scene.leavesCover())
                    use(scene.coverLayer, "faceUp");
                if (scene.options & EnterLayerScene::kHasEventLayer)
                    use(scene.eventLayer, "faceUp");
                break;
            }
            default: break;
        }
    }

    void visitRemoval(const Line& line) {
        switch (line.type) {
            case CMD_REMOVEBILLBOARD: use(RemoveBillboard::read(line).layer, "removeBB"); break;
            case CMD_STILL:
                for (const FCString& layer : Still::read(line).layers)
                    use(layer, "still");
                break;
            case CMD_EXITFACEUP: {
                const ExitLayerScene scene = ExitLayerScene::read(line);
                if (scene.leavesCover())
                    use(scene.coverLayer, "exitFadeUp");
                if (scene.options & ExitLayerScene::kDestroysEventLayer)
                    use(scene.eventLayer, "exitFadeUp");
                break;
            }
            case CMD_FADEOUTEVENT:
                // The question is turned round here: the command can reach several layers, so it
                // is asked whether the held one is among them.
                if (FadeOutReach::read(line).removesLayer(held_.toInt()))
                    use(held_, "F/O");
                break;
            default: break;
        }
    }

    /// The action names one of three objects, but delayed billboards are followed as object 0 only.
    void runAction(const Line& line) {
        constexpr int kEndDelayedBillboard = 255;
        constexpr int kObjectCount = 3;
        const ActionCall action = RunAction::read(line).call;
        const int object = action.parameters[0].toInt();
        // Object 0 ends the watch: with layer 12 held, the entry names 12 and held_ is empty
        // afterwards. Objects 1 and 2 give an entry with a blank layer and leave held_ alone.
        if (action.number == kEndDelayedBillboard && object >= 0 && object < kObjectCount)
            note(object == 0 ? std::exchange(held_, {}) : FCString(), "->ACTION255");
    }

    // Negative numbers name no layer and are dropped; others become decimal text, because held_ is
    // kept as text: 12 is compared as "12".
    void use(int layer, const char* word) {
        if (layer >= 0)
            use(FCString().appendInt(layer), word);
    }

    void use(const FCString& layer, const char* word) {
        if (held_.empty() || layer != held_)
            return;
        note(layer, word);
        hasConflict_ = true;
        // Without keepHeld a delay yields one conflict at most, as nothing matches until the next
        // delayed billboard.
        if (!keepHeld_)
            held_.clear();
    }

    void note(const FCString& layer, const char* word) {
        entries_.push_back(FCString::format("%d: LID:%s %s", row_, layer.c_str(), word));
    }

    // Begins with what currentRowEntry gives for the selected row; the findings follow.
    std::vector<FCString> entries_;
    bool keepHeld_;
    // Empty while no delayed billboard is followed.
    FCString held_;
    int row_ = 0;
    bool hasConflict_ = false;
    bool hasDelayed_ = false;
};

}  // namespace

SceneReport checkDelayedBillboards(LineSpan lines, int selectedRow, bool keepHeld) {
    DelayedBillboardCheck check(selectedRow, keepHeld);
    for (int row = 0; row < std::ssize(lines); ++row) {
        // Suppressed lines are passed over but still counted, so the entries carry the row within
        // the whole span.
        if (!lines[row].suppressed())
            check.visit(lines[row], row);
    }
    return check.report();
}
