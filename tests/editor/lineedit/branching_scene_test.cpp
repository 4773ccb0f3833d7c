#include "editor/lineedit/command_table.h"
#include "editor/widgets/character_items.h"
#include "lib/core/files/path_name.h"
#include "tests/editor/lineedit/view_fixture.h"

namespace {

using BranchingScene = ViewFixture;

TEST_F(BranchingScene, IsWrittenThroughTheDialogsSavedAndExported) {
    const struct {
        CommandType type;
        std::vector<int> ticked;
        std::vector<std::pair<int, const char*>> typed;
        const char* summary;  ///< null: not looked at
    } steps[] = {
        {CMD_FUNC, {1585}, {{1270, "50"}, {1271, "下請け"}}, "下請け"},
        {CMD_RETURN, {}, {}, "呼び出し元に戻ります"},
        {CMD_BLOCK, {1083}, {{1049, "10"}, {1271, "分かれ道"}}, "分かれ道"},
        {CMD_MESSAGE, {}, {{1271, "《表:おもて》へ出ようか。"}}, nullptr},
        {CMD_QUESTION, {1078}, {{1681, "1000"}, {1280, "行き先"}, {1270, "1"}, {1032, "出る"}}, "結果：R1000 [1].出る"},
        {CMD_SETREG, {}, {{1270, "1000"}, {1271, "2"}}, "[ 行き先 ] 代入 値：2 条件：*"},
        {CMD_JUMP, {1126}, {{1270, "10"}, {1162, "R1000!=2"}}, "[ R1000≠2 ] →分かれ道"},
        {CMD_CALL, {}, {{1270, "50"}}, "BLOCK:50 [ * ] 下請け"},
        {CMD_CHANGESCENARIO, {}, {{1270, "street"}}, "street [ * ]"},
    };
    editor.defineCharacters();
    QuilletEditView& view = open({});
    for (const auto& step : steps) {
        SCOPED_TRACE(commandName(step.type));
        const int row = view.document().rowCount() - 1;
        driveDialog([&] { doLineCommand(view, addCommandOf(step.type), row); },
                    [&](DrivenDialog& d) {
                        if (step.type == CMD_MESSAGE)
                            d.choose(kCharacterCombo, "チカ");
                        for (const int id : step.ticked)
                            d.tick(id);
                        for (const auto& [id, text] : step.typed)
                            d.type(id, text);
                        d.ok();
                        EXPECT_FALSE(d.isOpen()) << d.text(kHintItem);
                    });
        ASSERT_EQ(view.lines()[row].type, step.type);
        EXPECT_TRUE(!step.summary || view.lines()[row].text2 == step.summary) << view.lines()[row].text2;
    }

    ASSERT_TRUE(view.saveScene());
    doLineCommand(view, ViewCommand::ExportScenarioData);

    const ProjectPaths& paths = editor.project().paths();
    FCString saved;
    saved.loadFile(paths.getScenarioFilePath(ScenarioFile::Staging, "scene"));
    EXPECT_THAT(std::string(saved), testing::HasSubstr("10,R1000≠2"));
    EXPECT_TRUE(fileExists(paths.getScenarioFilePath(ScenarioFile::Data, "scene")));
}

}  // namespace
