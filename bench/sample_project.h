// The project on which project-wide operations are measured, against the time that zlib takes to deflate its text.
#pragma once

#include <zlib.h>

#include <random>
#include <stdexcept>
#include <tuple>

#include "bench/ratios.h"
#include "bench/sample_scene.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/project_file.h"
#include "editor/model/project/project_folder.h"
#include "editor/model/scene/staging_file.h"
#include "editor/model/scene/system_lines.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/system/progress.h"

class SampleProject {
public:
    static constexpr int kScenes = 500;
    static constexpr int kLinesPerScene = 200;

    /// Whether the project's whole text is kept for the baseline of `measureDeflate`.
    enum class Text { Kept, Dropped };

    explicit SampleProject(int sceneCount = kScenes, Text text = Text::Kept) : keepsText_(text == Text::Kept) {
        project.settings().projectName = FCString::format("bench%d", sceneCount);
        project.settings().projectFolder =
            FCPathName(FCPathName::TemporaryFolder).path() + project.settings().projectName + "\\";
        if (isFolder(project.settings().projectFolder))
            FCFileUty::remove(project.settings().projectFolder, true);
        std::ignore = project.definitions().characters.addCharacter(character(), false);  // writes nothing
        UxChartNode& group = *project.chart().root().addChild("group", 0, 0);
        for (int i = 0; i < sceneCount; ++i)
            addScene(*group.addChild(FCString::format("scene%03d", i), 0, 0));
    }
    ~SampleProject() { FCFileUty::remove(project.settings().projectFolder, true); }

    /// Makes the project one that the editor of that folder opens: the rest of the project folder from the editor's
    /// templates, the definitions, and last the project file, whose path this returns.
    FCString storeForEditor(const FCString& editorFolder) {
        project.paths().setProgramFolder(editorFolder);
        Progress progress;
        const FCString& folder = project.settings().projectFolder;
        if (!prepareProjectFolder(project.paths(), folder, progress))
            throw std::runtime_error("Cannot prepare " + std::string(folder.view()));
        if (!project.definitions().characters.addCharacter(character()))
            throw std::runtime_error("Cannot save the characters of " + std::string(folder.view()));
        const FCString file = folder + projectFileName(project);
        writeProjectFile(project, file);
        return file;
    }

    /// Registers the baseline under this name.
    void measureDeflate(const std::string& name) const {
        measure(name, [this] {
            constexpr int kLevel = 6;
            uLongf size = compressBound(text_.size());
            std::vector<Bytef> packed(size);
            compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(text_.data()), text_.size(), kLevel);
        });
    }

    Project project;

private:
    static UxQuilletCharacterData character() { return {.id = 0, .objectName = "taro", .viewName = "太郎"}; }

    /// Messages differ from each other, as a story's do; repeated ones would deflate at no cost.
    FCString randomSentence() {
        constexpr int kFirstHiragana = 0x829F;
        constexpr int kHiraganaCount = 83;
        FCString sentence;
        for (int length = 12 + random_() % 24; length > 0; --length)
            sentence.appendChar(kFirstHiragana + random_() % kHiraganaCount);
        return sentence + "。";
    }

    void addScene(const UxChartNode& node) {
        LineList lines = sampleScene(kLinesPerScene);
        for (UxQuilletEditData& line : lines) {
            if (line.type != CMD_MESSAGE)
                continue;
            MessageLine message = MessageLine::read(line);
            message.message = randomSentence();
            message.write(line);
        }
        replaceSystemLines(lines, {node.name});
        saveStagingFile(project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name).c_str(), lines, 0);
        if (keepsText_)
            text_ += buildStagingText(lines, 0).view();
    }

    bool keepsText_;
    std::mt19937 random_;
    std::string text_;
};
