/*
 * Builds the sample project in memory, writes it with its pictures, sounds and recordings into one
 * folder, and enters it in the editor's configuration. The paths are set first, because the steps
 * after them take their target files from the project. The story yields the list of voices from
 * which the recordings are made. A failed require() throws and ends the run, leaving what was
 * written so far in place.
 */
#include "samples/sample_project.h"

#include <stdexcept>

#include "editor/app/configuration_file.h"
#include "editor/app/project_history.h"
#include "editor/model/project/project_file.h"
#include "editor/model/project/project_folder.h"
#include "editor/model/project/runtime_ini.h"
#include "editor/model/project/sound_paths.h"
#include "lib/core/files/file.h"
#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_name.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/progress.h"
#include "lib/media/image/surface_files.h"
#include "samples/config_screen.h"
#include "samples/music.h"
#include "samples/pictures.h"
#include "samples/story.h"
#include "samples/voices.h"

namespace {

constexpr int kMusicId = 1;
constexpr FCPoint kHelpPanePosition{420, 700};

void require(bool done, const FCString& path) {
    if (!done)
        throw std::runtime_error(("Cannot write " + path).c_str());
}

// Returns the path unchanged, so that it can wrap the argument of a writing call and the folder
// exists before the file is opened.
FCString withFolderMade(const FCString& path) {
    require(ensureFolder(FCPathName(path).getFolder()), path);
    return path;
}

void writePicture(const FCVSurface24& picture, const FCString& path) {
    require(saveSurfaceAsZup(picture, withFolderMade(path).c_str()), path);
}

void writeMedia(const ProjectPaths& paths) {
    for (const SamplePicture picture : kSamplePictures)
        writePicture(paintSamplePicture(picture), paths.getCgPath(static_cast<int>(picture)));
    // Runs through the enum by number, so its values must stay without gaps from 0 up to Count.
    for (int picture = 0; picture < static_cast<int>(ScreenPicture::Count); ++picture) {
        const auto screenPicture = static_cast<ScreenPicture>(picture);
        writePicture(paintScreenPicture(screenPicture), paths.toGamePath(screenPictureFile(screenPicture)));
    }
    writeWholeFile(withFolderMade(paths.getMusicPath(kMusicId)), composeSampleMusic());
    writeWholeFile(withFolderMade(paths.getSoundEffectPath(sample_config::kTestEffect)), ringSampleChime());
}

void writeRecordings(const FCString& folder, const std::vector<SampleVoice>& voices) {
    for (const SampleVoice& voice : voices) {
        // The file is named after the voice's id, padded with zeros to kVoiceIdDigits.
        const FCString name = FCString().appendInt(voice.id, 10, kVoiceIdDigits, '0') + ".wav";
        writeWholeFile(withFolderMade(folder + name), speakSampleVoice(voice));
    }
}

void introduceToEditor(const FCString& editorFolder, const FCString& projectFile) {
    // Loads the existing configuration and saves it back with two changes, so that other settings
    // are kept. The pane moves only while its rectangle equals the default; one that the user has
    // moved stays put.
    EditorConfiguration configuration = loadConfiguration(editorFolder);
    addProjectHistory(configuration.recentProjects, projectFile);
    // Where it first appears, the help pane would cover the tree and the chart; here it stays below the chart's
    // scenes and below the message counts that open with it.
    if (FCRect& help = configuration.helpPaneRect; help == EditorConfiguration().helpPaneRect)
        help.moveTo(kHelpPanePosition.x, kHelpPanePosition.y);
    saveConfiguration(editorFolder, configuration);
}

}  // namespace

FCString sampleRecordingsFolder(const FCString& folder) {
    return folder + "recordings\\";
}

void makeSampleProject(const FCString& folder, const FCString& editorFolder) {
    Project project;
    project.paths().setProgramFolder(editorFolder);
    project.settings().projectName = kSampleName;
    project.settings().projectFolder = folder;
    project.settings().caption = "夏の終わりに";

    Progress progress;
    // The folder itself has to exist before the project's structure is prepared in it; if the
    // first step fails, the second is not tried.
    require(ensureFolder(folder) && prepareProjectFolder(project.paths(), folder, progress), folder);
    const std::vector<SampleVoice> voices =
        writeStory(project, asText(readWholeFile(FCPathName(FCPathName::ProgramFolder).path() + "story.txt")));
    writeMedia(project.paths());
    writeRecordings(sampleRecordingsFolder(folder), voices);
    // The recordings went to a folder of their own, so nothing so far has made sure of this one.
    require(ensureFolder(project.paths().getVoiceFolder()), project.paths().getVoiceFolder());
    require(writeRuntimeIni(project, {}), project.paths().getRuntimeIniPath());

    // Last, so that a folder with this file is a whole sample.
    const FCString projectFile = folder + kSampleName + ".wks";
    writeProjectFile(project, projectFile);
    // Follows the project file, so the history gets its entry only after the steps above have
    // passed without an exception.
    introduceToEditor(editorFolder, projectFile);
}
