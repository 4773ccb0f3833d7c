/*
 * Edits one layer scene command through three parts that share the dialog's items: a cover, an
 * event screen and a table of character rows. show() hands the command to the parts its option
 * bits name, and collect() builds it anew from the parts that are switched on, stopping at the
 * first refusal. Item changes and dropped files are passed on to the cover and the event screen.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/dialogs/layer/scene_character_rows.h"
#include "editor/dialogs/layer/scene_cover.h"
#include "editor/dialogs/layer/scene_event_screen.h"

namespace {

using Scene = EnterLayerScene;

enum Item { AllLeaveFirst = 1102, Processes = 1080, SceneOnly = 1098 };

constexpr SceneRows kRows = {{
    {1093, 1103, 1146, 1278, 1279, 1626, 1280, 1627, 1568, 1298, 1299},
    {1094, 1104, 1147, 1281, 1282, 1628, 1283, 1629, 1569, 1300, 1301},
    {1095, 1105, 1148, 1284, 1285, 1630, 1286, 1631, 1570, 1302, 1303},
    {1096, 1106, 1149, 1287, 1288, 1632, 1289, 1633, 1571, 1304, 1305},
    {1097, 1107, 1150, 1290, 1291, 1634, 1292, 1635, 1572, 1306, 1307},
    {1108, 1109, 1151, 1295, 1296, 1637, 1297, 1638, 1573, 1308, 1309},
}};

class LayerSceneDialog : public CommandDialog<EnterLayerScene> {
public:
    explicit LayerSceneDialog(CommandEditParam& param) : CommandDialog(param, "レイヤーシーンの作成") {}

private:
    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) { return takeDrop(drop); });
        return column(row(cover_.layout(), event_.layout()), charactersGroup());
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    Layout charactersGroup() {
        return column(row(checkBox(AllLeaveFirst, "キャラ処理前に全キャラを退場させる"),
                          checkBox(Processes, "キャラを処理する"), rows_.sceneOnlyBox()),
                      rows_.layout("キャラ（登場/退場)", "表示位置補正"),
                      label("表示位置補正は空欄または-12345で無視されます"));
    }

    /// Every item explains itself in the same words for now.
    void onHelp(int) override { hint("解説は実装中です..."); }

    Scene initial() override { return Scene::newLine(); }

    void show(const Scene& command) override {
        // Comes before event_.show(), so the unused state stays only when the command has no event
        // layer.
        event_.showUnused();
        // The rows are shown in either case and are told by the flag whether the poses count,
        // unlike the cover and the event screen, which are skipped without their bit.
        rows_.show(command.poses, command.options & Scene::kHasPoses);
        check(AllLeaveFirst, command.options & Scene::kAllLeaveFirst);
        if (command.options & Scene::kHasCover)
            cover_.show(command);
        if (command.options & Scene::kHasEventLayer)
            event_.show(command);
    }

    void onChange(int id) override {
        cover_.changed(id);
        event_.changed(id);
    }

    bool takeDrop(const DroppedFiles& drop) {
        const int target = dropTarget(
            *this, drop, {SceneCover::kSourceItem, SceneEventScreen::kSourceItem, SceneEventScreen::kTransitionItem});
        // The event screen is offered the drop only when the cover has not taken it.
        return cover_.takeDrop(drop, target) || event_.takeDrop(drop, target);
    }

    Refusal collect(Scene& command) override {
        const PoseNames unnamed;
        // Starts from a blank command, so a part that is switched off leaves none of its former
        // values behind.
        command = Scene{};
        command.names = unnamed;
        if (cover_.isOn()) {
            if (Refusal refusal = cover_.collect(command))
                return refusal;
        }
        if (event_.isOn()) {
            if (Refusal refusal = event_.collect(command))
                return refusal;
        }
        // Asked even while Processes is unchecked, so a refusal from the rows stops OK in either
        // case.
        if (Refusal refusal = rows_.refusal())
            return refusal;
        if (isChecked(AllLeaveFirst))
            command.options |= Scene::kAllLeaveFirst;
        if (isChecked(Processes)) {
            // The line tells that it processes characters only by the rows it holds.
            if (!rows_.collect(command.poses, command.names))
                return {"キャラを処理する指定になっていますが、１キャラも設定されていません", Processes};
            command.options |= Scene::kHasPoses;
        }
        return {};
    }

    SceneCover cover_{*this};
    SceneEventScreen event_{*this};
    SceneCharacterRows rows_{*this, kRows, Processes, SceneOnly};
};

}  // namespace

int runLayerSceneDialog(CommandEditParam& param) {
    return runDialog<LayerSceneDialog>(param);
}
