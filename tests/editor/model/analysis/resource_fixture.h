// A project whose scenes name resources.
#pragma once

#include <map>

#include "editor/model/analysis/resource_detection.h"
#include "editor/model/project/chart.h"
#include "editor/model/scene/staging_file.h"
#include "tests/support/project_fixture.h"

// A test fills scenes with setScene() and then calls detect(), which returns the tidied list and
// leaves the raw list, the warnings and the count in the members for further checks.
class ResourceFixture : public ProjectFixture {
protected:
    // Takes the version before the param, unlike the constructor.
    static UxQuilletEditData line(CommandType type, TextView text, int version = 0, int param = -1,
                                  unsigned flags = 0) {
        return UxQuilletEditData(type, param, text, {}, flags, version);
    }

    /// A text of -1 in every field but those given.
    static std::string sparse(int count, const std::map<int, std::string>& given) {
        // sparse(3, {{1, "x"}}) gives "-1,x,-1"; a given index of count or more is ignored.
        std::string text;
        for (int field = 0; field < count; ++field)
            text += (field > 0 ? "," : "") + (given.contains(field) ? given.at(field) : "-1");
        return text;
    }

    // Replaces the lines of a scene that exists already; scenes under other names stay in the
    // project.
    UxChartNode& setScene(const LineList& lines, const char* name = "表") {
        UxChartNode* node = project.chart().findNodeByName(name);
        if (!node)
            node = group.addChild(name, 0, 0);
        saveStagingFile(project.paths().getScenarioFilePath(ScenarioFile::Staging, node->name).c_str(), lines, 0);
        return *node;
    }

    /// The list without the game folder, with slashes, and with a blank after each line.
    std::string detect(unsigned options = kAllResources & ~kScenarioDataResources) {
        list = {};
        count = detectResources(project, options, list, progress);
        FCString text = list.text;
        // Has to come before the slashes are turned, as the folder path is written with
        // backslashes.
        text.replace(folder.path("game\\"), "");
        text.replace("\\", "/");
        text.replace("\n", " ");
        return text.c_str();
    }

    UxChartNode& group = *project.chart().root().addChild("group", 0, 0);
    RecordedProgress progress;
    ResourceList list;
    int count = 0;
};
