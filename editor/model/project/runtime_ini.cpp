/*
 * Writes the project's settings, the character count and the starting scene into the runtime's ini
 * file. The scene name is checked first, so a refused name leaves the file untouched. After that
 * the entries are written one by one until one fails, and any failure ends in a notice and false.
 */
#include "editor/model/project/runtime_ini.h"

#include "editor/model/project/definitions.h"
#include "editor/model/project/questions.h"
#include "editor/model/project/setting_table.h"
#include "lib/core/files/ini_file.h"

namespace {

/// From here on the characters' registers come close to those that scenes use.
constexpr int kManyCharacters = 110;

bool writeSetting(FCIniFile& ini, const SettingField& field, const ProjectSettings& settings) {
    using WhenUnset = SettingField::IniEntry::WhenUnset;
    const FCString value = field.text(settings);
    if (field.ini.whenUnset == WhenUnset::Keep && value.empty())
        return true;
    // A zero under `Remove` is passed on as null instead of a value, while an empty text under
    // `Keep` has returned above without a write.
    const bool remove = field.ini.whenUnset == WhenUnset::Remove && field.number(settings) == 0;
    return ini.writeString(field.ini.key, remove ? nullptr : value.c_str(), field.ini.section);
}

/// How many user's characters the game must make room for.
int characterCount(const Project& project) {
    const std::vector<UxQuilletCharacterData>& characters = project.definitions().characters.all();
    // Takes the last character's id as the highest, which needs the list to be sorted by id.
    const int highestId = characters.empty() ? 0 : std::max(characters.back().id, 0);
    // Gaps in the ids count too, as the highest id decides: kFirstUserCharacter + 24 gives 25,
    // even if it is the sole character. `minCharacters` is the lower limit.
    return std::max(project.settings().minCharacters, highestId - (kFirstUserCharacter - 1));
}

bool writeEntries(FCIniFile& ini, const Project& project, const std::optional<FCString>& scene) {
    for (const SettingField& field : settingFields()) {
        if (field.ini.key && !writeSetting(ini, field, project.settings()))
            return false;
    }
    const int characters = characterCount(project);
    // By the formula in the notice, 110 characters reach register 100 + 8 * 110 = 980, and 113
    // would reach 1004. The notice doesn't stop the writing.
    if (characters >= kManyCharacters) {
        showNotice(
            "キャラの数が110を超えました。キャラは100+(8*キャラ数)番までの通常レジスタを使用します。"
            "112を超えると通常レジスタの1000番以降が上書きされますのでご注意ください。",
            "derare");
    }
    // Without a scene, null goes out for "entry", so that a scene from an earlier run doesn't stay
    // the starting point.
    return ini.writeInt("CHARACTERS", characters, "setting") &&
           ini.writeString("entry", scene ? scene->c_str() : nullptr, "exec");
}

}  // namespace

bool writeRuntimeIni(const Project& project, TextView scene) {
    return writeRuntimeIniTo(project.paths().getRuntimeIniPath(), project, scene);
}

bool writeRuntimeIniTo(const FCString& path, const Project& project, TextView scene) {
    std::optional<FCString> entry;
    try {
        if (!scene.empty())
            entry = FCIniFile::exactForm(scene, "シーン名");
    } catch (const UnstorableValue& refused) {
        // The runtime would look for another scene than this one.
        showNotice(FCString(refused.message()) + "\nシーン名を変更してから実行してください。", "derare");
        return false;
    }
    FCIniFile ini;
    ini.open(path);
    // Without a project folder nothing is written, and the call ends in the notice below.
    if (project.paths().hasProjectFolder() && writeEntries(ini, project, entry))
        return true;
    showNotice(highlighted(path) + "\nに書き込めませんでした。", "derare");
    return false;
}
