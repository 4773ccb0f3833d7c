/*
 * Checks how project settings are edited, described and written to the runtime's ini file. Edits
 * go through the entries of the setting table, which store a value in the project or refuse it
 * with a message box. writeRuntimeIni then turns the stored settings into ini entries, and the
 * tests read them back through a separate FCIniFile opened on the same path. The fixture's project
 * and its list of shown boxes are shared by the steps within a test, so the order of edits
 * matters.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "editor/model/project/runtime_ini.h"
#include "editor/model/project/setting_table.h"
#include "lib/core/files/ini_file.h"
#include "tests/support/project_fixture.h"

namespace {

using Settings = ProjectFixture;

// Looks an entry up by what it edits: a data member, a flag or the recording switch. The result is
// dereferenced unchecked, so the member must be in the table.
const SettingField& fieldOf(const SettingField::Member& member) {
    return *std::ranges::find(settingFields(), member, &SettingField::member);
}

TEST_F(Settings, EditsShowInTheItemAndMarkTheProject) {
    const struct {
        SettingField::Member member;
        int value;
        const char* before;
        const char* after;
    } cases[] = {
        {&ProjectSettings::regCount, 99, "レジスタ数 = 2048", "通常レジスタ = 99"},
        {&ProjectSettings::localSysRegCount, 5, "ローカルシステムレジスタ数 = 100", "ローカルなシステムレジスタ = 10"},
        {ProjectSettings::PreferToolFolder, 1, "ツール起動優先パス = ＯＳ標準",
         "ツール起動パスの優先順指定 = ide\\tools\\を優先"},
        {SettingField::RecordingSwitch(), 1, "録画機能 = 有効にしない", "録画機能 = 有効にする"},
    };
    // The text is read before and after the store on one project, with a different wording chosen
    // by the second argument. A local system register count of 5 comes back as 10, so the stored
    // value can differ from the one given.
    for (const auto& c : cases) {
        const SettingField& field = fieldOf(c.member);
        EXPECT_EQ(field.itemText(project.settings(), false), c.before);
        field.storeNumber(project, c.value);
        EXPECT_EQ(field.itemText(project.settings(), true), c.after);
    }
    // Comparing the whole word also catches a store that disturbs a neighbouring flag.
    EXPECT_EQ(project.settings().flags, 0x10DAu);
    EXPECT_TRUE(project.isModified());
    EXPECT_EQ(boxes.shown.size(), 1u);

    // Neither is stored without a word.
    EXPECT_FALSE(fieldOf(&ProjectSettings::thumbnailTool).storeText(project, folder.path("missing.exe")));
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("missing.exe\nは見つかりません"));
    EXPECT_FALSE(fieldOf(&ProjectSettings::projectFolder).storeText(project, ""));
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("「プロジェクトフォルダ」を空にすることはできません"));
    EXPECT_TRUE(fieldOf(&ProjectSettings::projectFolder).storeText(project, "C:\\表"));
    // 表 ends in the byte of a backslash, yet a real separator still has to be appended.
    EXPECT_EQ(project.settings().projectFolder, "C:\\表\\");

    // The title goes into a line of the runtime's ini file.
    const SettingField& title = fieldOf(&ProjectSettings::caption);
    // A line break would end the ini line, a leading blank is easily lost on reading, and \x95 is
    // the first half of a double-byte character.
    for (const char* refused : {"a\r\nb", " a", "ab\x95"}) {
        EXPECT_FALSE(title.storeText(project, refused)) << refused;
        EXPECT_NE(project.settings().caption, refused);
    }
    // Belongs to the last refused title, the one cut off inside a character.
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("最後の文字が欠けています"));
    EXPECT_TRUE(title.storeText(project, "表\t題"));
}

TEST_F(Settings, ReleaseFocusIsOneModeOrAll) {
    // Mode n is bit 24 + n, so mode 3 adds 0x08000000 and the top byte goes from 0x80 to 0x88.
    // Setting it again reports no change, and -1 fills the top byte. The low bits stay 5
    // throughout.
    ProjectSettings settings{.runtimeFlags = 0x80000005};
    EXPECT_TRUE(settings.setReleaseFocus(3));
    EXPECT_FALSE(settings.setReleaseFocus(3));
    EXPECT_EQ(settings.runtimeFlags, 0x88000005u);
    EXPECT_EQ(settings.releaseFocus(), 3);
    settings.setReleaseFocus(-1);
    EXPECT_EQ(settings.runtimeFlags, 0xFF000005u);
    EXPECT_EQ(settings.releaseFocus(), std::nullopt);
}

TEST_F(Settings, ADenominatorOfZeroCountsAsOne) {
    EXPECT_EQ(ProjectSettings().scaleDistance(300), 200);
    // The defaults scale by 2/3, as 300 gives 200. With the denominator taken as 1, 10 * 2 plus
    // the second argument 40 gives 60.
    EXPECT_EQ(ProjectSettings{.scaleDenominator = 0}.scaleDistance(10, 40), 60);
}

TEST_F(Settings, RuntimeIniGetsTheProjectsEntriesAndKeepsTheRest) {
    FCIniFile ini;
    ini.open(folder.write("game\\Stagora.ini", "[setting]\r\nGUID=kept\r\n[release]\r\nentry=start\r\n"));
    // The ids are out of order and have a gap. The CHARACTERS entry of 28 equals 30 - 3 + 1, the
    // span of ids, and not the two characters listed.
    folder.write("ide\\config\\def.characters.txt", "30\tlast\t表\n3\tfirst\tチ\n");
    project.settings().caption = "題名表";
    project.settings().set(ProjectSettings::ShowUpdateAreas, true);
    ASSERT_TRUE(writeRuntimeIni(project, "title"));
    // The key entry occurs in two sections: the scene goes to exec, while the one under release
    // must survive.
    const char* const entries[][3] = {
        {"setting", "TITLE", "題名表"}, {"setting", "GUID", "kept"},     {"setting", "N_SOUND", "100"},
        {"setting", "VOICE", "0"},      {"setting", "CHARACTERS", "28"}, {"option", "DB_AREA", "1"},
        {"exec", "entry", "title"},     {"release", "entry", "start"},
    };
    for (const auto& [section, key, value] : entries)
        EXPECT_EQ(ini.getString(key, "", section), value) << key;

    project.settings().set(ProjectSettings::ShowUpdateAreas, false);
    project.settings().minCharacters = 110;
    ASSERT_TRUE(writeRuntimeIni(project));
    // A switched-off option and an absent scene remove their keys, so both reads fall back to the
    // default. Writing 0 or an empty value would give other text.
    EXPECT_EQ(ini.getString("DB_AREA", "gone", "option") + ini.getString("entry", "gone", "exec"), "gonegone");
    // The count of 110 brings a message, but the write still succeeds.
    EXPECT_TRUE(boxes.lastText().starts_with("キャラの数が110"));
}

TEST_F(Settings, EveryTextOfTheIniGivesBackWhatWasStoredOrIsRefused) {
    FCIniFile ini;
    ini.open(folder.write("game\\Stagora.ini", ""));
    // Covers separators, outer blanks, quotes, a cut character, line breaks, section syntax and
    // great length. The ini functions of Windows strip outer blanks and one enclosing pair of
    // quotes, so such values need care to come back unchanged.
    const std::string hostile[] = {"表示",
                                   "a\tb",
                                   "a;b",
                                   " a",
                                   "a ",
                                   "\"a\"",
                                   "'a'",
                                   "\"a",
                                   "ab\x95",
                                   "a\r\nb",
                                   "[a]",
                                   "a=b",
                                   std::string(511, 'a'),
                                   std::string(3000, 'a')};
    for (const SettingField& field : settingFields()) {
        // The key is tested before it is used to build a string below, where a null pointer would
        // be invalid.
        if (!field.ini.key || !field.isText())
            continue;
        for (const std::string& value : hostile) {
            const std::string where = std::string(field.ini.key) + " <" + value.substr(0, 8) + ">";
            // A refusal must add a box of its own, as boxes from earlier values are still in the
            // list.
            const std::size_t boxesBefore = boxes.shown.size();
            if (!field.storeText(project, value)) {
                EXPECT_GT(boxes.shown.size(), boxesBefore) << where;
                continue;
            }
            ASSERT_TRUE(writeRuntimeIni(project)) << where;
            EXPECT_TRUE(ini.getString(field.ini.key, "(none)", field.ini.section) == value) << where;
        }
    }
}

TEST_F(Settings, TheRuntimeIsStartedOnlyAtScenesThatItWouldFind) {
    FCIniFile ini;
    ini.open(folder.write("game\\Stagora.ini", ""));
    // Blanks round a name and quotes enclosing it come back too.
    const std::string longest(509, 'a');
    const std::string started[] = {"a;b", "表 示", "a ", " a", "'a'", "\"a\"", "\"a", " \"表\" ", longest};
    for (const std::string& scene : started) {
        ASSERT_TRUE(writeRuntimeIni(project, scene)) << scene;
        EXPECT_EQ(ini.getString("entry", "(none)", "exec"), FCString(scene));
    }
    // The name of 509 characters passes by itself but is refused with one blank in front.
    const std::string refused[] = {"a\r\nb", "ab\x95", " " + longest};
    for (const std::string& scene : refused) {
        EXPECT_FALSE(writeRuntimeIni(project, scene)) << scene;
        EXPECT_THAT(boxes.lastText(), testing::HasSubstr("シーン名を変更して")) << scene;
    }
    // The refused scenes left the entry as the last successful write set it.
    EXPECT_EQ(ini.getString("entry", "(none)", "exec"), longest);
}

TEST_F(Settings, AFailedIniWriteIsReported) {
    // A folder that bears the ini file's name makes the write fail.
    folder.makeFolder("game\\Stagora.ini");
    EXPECT_FALSE(writeRuntimeIni(project));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

}  // namespace
