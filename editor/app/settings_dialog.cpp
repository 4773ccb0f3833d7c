/*
 * Shows the project's settings as a tree built from the table of setting fields, and edits the one
 * that is double-clicked. The map from tree items to fields links the selection to its field,
 * whose editor kind picks the dialog to ask with. An accepted value goes into the project at once,
 * and the rows it affects get new text. After the dialog has closed, OK leads to the ini file
 * being written, while the message id usage is brought up to date however it was closed.
 */
#include "editor/app/settings_dialog.h"

#include <map>

#include "editor/app/image_edit.h"
#include "editor/app/project_commands.h"
#include "editor/chart/message_id_commands.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/runtime_ini.h"
#include "editor/model/project/setting_table.h"
#include "editor/widgets/project_folder_dialog.h"
#include "editor/widgets/setting_dialogs.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/tree_view.h"

namespace {

class ProjectSettingsDialog : public LayoutDialog {
public:
    explicit ProjectSettingsDialog(Project& project) : LayoutDialog("プロジェクトの設定"), project_(project) {}

private:
    enum Item { Tree = 1776, Help = 1455 };

    Layout layout() override {
        return column(treeView(Tree).chars(80).lines(26),
                      row(label(Help).chars(68).lines(3).grow(), button(IDOK, "OK")));
    }

    void onInit() override {
        tree_.attach(hwnd, Tree);
        std::map<SettingGroup, HTREEITEM> groups;
        for (const SettingField& field : settingFields()) {
            if (field.group == SettingGroup::Hidden)
                continue;
            // The first field of a group finds a null handle here, and the reference stores the
            // new root in the map. Later fields of the group reuse it, and a group with only
            // hidden fields gets no root.
            HTREEITEM& group = groups[field.group];
            if (!group)
                group = tree_.insertRoot(settingGroupLabel(field.group), true);
            fields_[tree_.insertItem(field.itemText(settings(), false), group)] = &field;
        }
        // The groups are expanded only now, because a tree item without children cannot be
        // expanded.
        for (const auto& [kind, group] : groups)
            tree_.expand(group);
        // Scrolls back to the first root after the expanding, without changing the selection.
        tree_.send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(tree_.getRoot()));
    }

    void onChange(int) override {
        const SettingField* field = selectedField();
        setText(Help, field ? field->help : "");
    }

    void onDoubleClick(int) override {
        const SettingField* edited = selectedField();
        if (!edited || !editField(*edited))
            return;
        for (const auto& [item, field] : fields_) {
            // One dialog edits width and height together, so a change through either row renews
            // the text of both kinds of row.
            if (field == edited || (field->editor == SettingEditor::ViewSize && edited->editor == field->editor))
                tree_.setItemText(item, field->itemText(settings(), true));
        }
    }

    /// True when a value was stored.
    bool editField(const SettingField& field) {
        const char* name = field.editorCaption();
        const int value = field.number(settings());
        switch (field.editor) {
            case SettingEditor::Text: return editText(field, TextSetting::Browse::None);
            case SettingEditor::File: return editText(field, TextSetting::Browse::File);
            case SettingEditor::Folder: return editProjectFolder(field);
            case SettingEditor::Number: return store(field, editNumberSetting(hwnd, name, value));
            case SettingEditor::CheckBox: return store(field, editCheckSetting(hwnd, name, field.detail, value != 0));
            case SettingEditor::Choice: return editChoice(field);
            case SettingEditor::ViewSize: return editSize();
            // A field without an editor ignores the double click.
            case SettingEditor::None: break;
        }
        return false;
    }

    // An empty optional means that nothing was entered. The test is for presence and not for the
    // value, since 0 is a value to store, such as a cleared check box.
    bool store(const SettingField& field, std::optional<int> value) {
        if (value)
            field.storeNumber(project_, *value);
        return value.has_value();
    }

    bool editText(const SettingField& field, TextSetting::Browse browse) {
        // The refusal callback holds a reference to the field, which stays valid because the call
        // returns only after the dialog is done.
        const std::optional<FCString> value =
            editTextSetting(hwnd,
                            {.name = field.editorCaption(),
                             .browse = browse,
                             .filter = field.detail,
                             .refusal = [&field](const FCString& typed) { return field.textRefusal(typed); }},
                            field.text(settings()));
        return value && field.storeText(project_, *value);
    }

    /// The definitions in memory belong to the old folder, and must not be written over those of the new one.
    bool editProjectFolder(const SettingField& field) {
        // The order matters: the definitions are written while the project still points to the old
        // folder, and read again only after the new one is stored. They are written even if the
        // folder dialog is then cancelled.
        saveDefinitions(project_);
        if (!editText(field, TextSetting::Browse::Folder))
            return false;
        project_.definitions().reloadDefinitions();
        return true;
    }

    /// The first choice is the switch's "on".
    bool editChoice(const SettingField& field) {
        // The list counts from 0 with "on" first, so the value is inverted both ways: a stored 1
        // preselects choice 0, and picking choice 0 stores 1.
        const std::optional<int> choice = editChoiceSetting(
            hwnd, {field.editorCaption(), field.help, field.wording.on, field.wording.off}, !field.number(settings()));
        return choice && store(field, *choice == 0);
    }

    bool editSize() {
        const std::optional<FCSize> size = editViewSize(hwnd, {settings().viewWidth, settings().viewHeight});
        if (!size)
            return false;
        // Two settings change at once here, past store(), so the project has to be marked as
        // modified by hand.
        settings().viewWidth = size->cx;
        settings().viewHeight = size->cy;
        project_.markModified();
        return true;
    }

    // Null when nothing or a group heading is selected, as only field rows are in the map. The
    // help text is then emptied and a double click does nothing.
    const SettingField* selectedField() {
        const auto found = fields_.find(tree_.getSelection());
        return found != fields_.end() ? found->second : nullptr;
    }

    ProjectSettings& settings() { return project_.settings(); }

    Project& project_;
    FCTreeViewControl tree_;
    std::map<HTREEITEM, const SettingField*> fields_;
};

}  // namespace

void openProjectSettings(ImageEdit& editor) {
    if (ProjectSettingsDialog(editor.project()).doModal(editor.handle) == IDOK) {
        editor.project().markModified();
        // The ini file is written only once there is a project folder.
        if (ensureProjectFolder(editor))
            writeRuntimeIni(editor.project());
    }
    // Also done after a cancel, because a changed message count has been stored by then. The usage
    // table must have the size that the settings name.
    if (editor.project().settings().messageCount != editor.messageIdUsage().size)
        refreshMessageIdUsage(editor);
}
