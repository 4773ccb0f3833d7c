/*
 * Edits lines in a small field laid over the list, inserts stage directions and scenario text, and
 * gives a scene over to plain text management. The in-place dialog works on a copy of the line in
 * its CommandEditParam; the document changes through a SceneEdit after IDOK. Rows shift as lines
 * are inserted, so later steps use the row number that the insertion returns.
 */
#include "editor/lineedit/text_editing.h"

#include "editor/lineedit/command_dispatch.h"
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/questions.h"
#include "editor/model/project/staging_backup.h"
#include "editor/model/scene/scenario_text.h"
#include "editor/model/scene/scene_files.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/message_line_dialog.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/ui/view_control.h"

namespace {

// A popup without frame or buttons that covers the cell being edited.
class InPlaceEditDialog : public CommandDialogBase {
public:
    InPlaceEditDialog(CommandEditParam& param, const FCRect& cell) : CommandDialogBase(param, {}), cell_(cell) {}

private:
    enum Item { Text = 1270 };

    Layout layout() override { return edit(Text).grow(); }
    Layout frame(Layout content) override { return content; }
    DWORD windowStyle(bool) const override { return WS_POPUP; }
    DWORD windowExStyle() const override { return 0; }

    void onInit() override {
        const UxQuilletEditData& line = param().line;
        // A message line holds more than its message, so just that field is offered here and
        // accept puts it back among the others.
        setText(Text, line.type == CMD_MESSAGE ? MessageFields(line).message() : line.text);
        if (line.type == CMD_INIT)
            openIme(hwnd);
    }

    void place() override {
        RECT bounds{};
        GetWindowRect(item(Text), &bounds);
        const FCRect field(bounds);
        const int width = std::max(cell_.width(), field.width()), height = std::max(cell_.height(), field.height());
        // The field takes the larger of the cell's and its own size and stays centred on the row:
        // a field 24 high over a cell 20 high starts 2 pixels above it.
        MoveWindow(hwnd, cell_.left, cell_.top - (height - cell_.height()) / 2, width, height, FALSE);
        MoveWindow(item(Text), 0, 0, width, height, FALSE);
    }

    Refusal accept() override {
        UxQuilletEditData line = param().line;
        const FCString typed = text(Text);
        if (line.type == CMD_MESSAGE) {
            MessageFields fields(line);
            fields.setMessage(typed);
            line.setText(fields.text());
        } else if (line.type != CMD_INIT) {
            line.setText(typed);
        } else if (!typed.empty()) {
            // Typing decides what a CMD_INIT line becomes: text beginning with "/" makes a
            // comment, other text a stage direction. With nothing typed the line stays as it is.
            line = typed.startsWith("/") ? commentLine(typed) : stageDirectionLine(typed);
        }
        return store(line);
    }

    std::optional<LRESULT> onOtherMessage(UINT message, WPARAM, LPARAM) override {
        if (message == WM_RBUTTONDOWN)
            end(IDCANCEL);
        else if (message == WM_LBUTTONDOWN)
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
        return std::nullopt;
    }

    FCRect cell_;
};

void editMessageRow(QuilletEditView& view, int row) {
    CommandEditParam param = editParamOf(view, row);
    if (MessageLineDialog(param).run() == IDOK)
        storeEditedLine(view.document(), row, param.line);
}

}  // namespace

void editLineInPlace(QuilletEditView& view, int row) {
    view.list().selectRow(row);
    CommandEditParam param = editParamOf(view, row);
    const int result = InPlaceEditDialog(param, view.list().rowRect(row, kDisplayColumn)).run();
    // onInit may have opened the IME, so it is closed whether or not the edit was accepted.
    closeIme(view.handle);
    if (result != IDOK)
        return;
    {
        SceneEdit edit(view.document(), FCString("編集;") + commandLabel(param.line.type));
        edit.replaceLine(row, param.line);
        // Keeps a row to move on to: after editing row 9 of 10, a blank row 10 is appended and
        // then selected.
        if (row == view.document().rowCount() - 1)
            edit.insertBlankLine(SceneEdit::kAppend);
    }
    view.list().selectRow(row + 1);
    view.document().afterLineEdit(param.line.type, sceneLinks(view.node()));
}

void insertStageDirection(QuilletEditView& view, int row) {
    // The temporary SceneEdit ends with this statement, so the new line is already in the document
    // when the dialogs open and stays there if both are cancelled.
    row = SceneEdit(view.document(), "追加;記述").insertLine(row, emptyStageDirectionLine());
    view.list().selectRow(row);
    editMessageRow(view, row);
    editLineInPlace(view, row);
}

void insertScenarioText(QuilletEditView& view, int row) {
    if (row < 0)
        return infoBox(view.handle, "挿入する位置を選択してから実行してください。", "シナリオの挿入");
    const FCString folder = view.project().paths().getProjectPath(ProjectFolder::ScenarioText);
    const FCString path =
        QuestionService::current().chooseFile({"挿入するオリジナルシナリオを選択してください",
                                               "オリジナルシナリオ,*.txt,全てのファイル,*.*", folder.c_str()});
    if (!path.empty())
        insertScenarioFile(view.document(), view.project(), row, path);
}

void switchToTextManagement(QuilletEditView& view) {
    Project& project = view.project();
    // The backup has to come before resetScene, which discards the scene it is meant to keep.
    backupStagingFile(project, view.node()->name, "PLNを破棄してTEXT管理に移行した");
    if (const QuestionsAbout about(view.handle); !resetScene(view.document(), view.node(), true))
        return;
    // The node can have gone while the question was open.
    UxChartNode* node = view.node();
    const FCString path = node ? project.paths().getScenarioFilePath(ScenarioFile::Staging, node->name) : FCString();
    if (!isFile(path) || !FCFileUty::remove(path, false))
        return;
    // Reached only when the staging file is removed; if that fails, the node keeps its progress
    // and the view stays open.
    node->setProgress(UxChartNode::TextPolishing);
    project.markModified();
    view.owner().showNodeInChart(view.nodeSerial());
    // Posted, so that the view closes after this function has finished using it.
    view.postMessage(WM_CLOSE);
}
