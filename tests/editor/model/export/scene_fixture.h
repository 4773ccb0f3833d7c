// A project with three characters, whose scenes are given as the bytes of their staging files.
#pragma once

#include "editor/model/project/chart.h"
#include "editor/model/project/definitions.h"
#include "tests/support/project_fixture.h"

class SceneFixture : public ProjectFixture {
protected:
    SceneFixture() {
        for (const UxQuilletCharacterData& character :
             {UxQuilletCharacterData{0, "text", "記述"}, {3, "taro", "太郎"}, {5, "chika", "チカ"}})
            EXPECT_TRUE(project.definitions().characters.addCharacter(character, false));
    }

    static std::string fileOf(const std::string& scene) { return "ide\\data\\pln\\" + scene + ".pln"; }
    /// An empty text makes no file.
    void addScene(const std::string& name, const std::string& text = {}) {
        group_.addChild(name, 0, 0);
        if (!text.empty())
            folder.write(fileOf(name), text);
    }
    std::string stored(const std::string& scene) const { return folder.read(fileOf(scene)); }

    /// A message line of the oldest layout.
    static std::string message(int characterId, int id, const std::string& text = "表", int flags = 0,
                               const std::string& summary = "太郎.太郎", int flagWord = 0) {
        return FCString::format("CMD_MESSAGE`%d`%d`%d`0`%d,%d,1,0,0,0,0,*,%s`%s\n", characterId, flags, flagWord,
                                characterId, id, text.c_str(), summary.c_str())
            .c_str();
    }

    static constexpr int kSuppressed = 0x10000000;
    RecordedProgress progress;

private:
    UxChartNode& group_ = *project.chart().root().addChild("group", 0, 0);
};
