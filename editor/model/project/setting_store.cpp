// Storing what the author enters into a setting, with the checks of the settings dialog.
#include "editor/model/project/questions.h"
#include "editor/model/project/setting_table.h"
#include "lib/core/files/ini_file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"

void SettingField::storeNumber(Project& project, int value) const {
    if (is(&ProjectSettings::localSysRegCount) && value < ProjectSettings::kReservedLocalRegisters) {
        showNotice(
            FCString::format("ローカルなシステムレジスタ数に、%dが指定されましたが、Stagoraが0～9を予約しているため、"
                             "10以下の値を設定することはできません。10に変更します。",
                             value),
            {});
        value = ProjectSettings::kReservedLocalRegisters;
    }
    setNumber(project.settings(), value);
    project.markModified();
}

std::optional<FCString> SettingField::textRefusal(const FCString& value) const {
    if (editor == SettingEditor::Folder && value.empty())
        return concatenate("「", editorCaption(), "」を空にすることはできません。フォルダを指定してください。");
    // No tool at all is a valid choice.
    if (is(&ProjectSettings::thumbnailTool) && !value.empty() && !isFile(value.c_str()))
        return concatenate(editorCaption(), "の\n", value,
                           "\nは見つかりません。存在する実行ファイルを指定するか、空にしてください。");
    // The runtime reads the text from a line of its ini file.
    return ini.key ? lineValueRefusal(value, FCIniFile::valueField(label)) : std::nullopt;
}

bool SettingField::storeText(Project& project, const FCString& value) const {
    if (const std::optional<FCString> refusal = textRefusal(value)) {
        warningBox(*refusal);
        return false;
    }
    const bool isFolderField = editor == SettingEditor::Folder;
    setText(project.settings(), isFolderField ? folderPath(value.c_str()) : value);
    project.markModified();
    return true;
}
