// The editor's own sound player, and its viewer of sound lists.
#pragma once

#include "editor/model/project/sound_list.h"
#include "lib/media/sound/wave_device.h"

class FCTreeViewControl;

/// A dialog that previews sounds has one as a member; its end silences them. A missing file plays nothing.
class SoundResourceManager {
public:
    SoundResourceManager(HWND owner, const ProjectPaths& paths, const FCString& listPath = {});
    ~SoundResourceManager() { stopAll(); }

    /// Without a path, the standard library beside the editor.
    void setDefinitionFile(const FCString& path = {});
    const FCString& definitionFile() const { return definitionFile_; }
    /// From then on, sounds are looked for in the folder that the list names.
    void fillTree(FCTreeViewControl& tree);
    /// The number of the entry that the author chooses.
    std::optional<int> runViewer();

    /// These two take what `parsePlaySpecification` reads.
    void play(const FCString& specification);
    void stop(const FCString& specification);
    void playFile(const FCString& path, int channel, bool loop);
    void playLooped(const FCString& path, int left, int right);
    void playOnce(const FCString& path, int left, int right);
    /// At full volume; false when the voice has no file.
    bool playVoice(int voiceId);
    /// Tells the author when the project lacks the file.
    void playMusic(int id, int left, int right);
    void stopChannel(int channel) { device_.release(channel); }
    void stopAll() { device_.stopAll(); }

private:
    void playCue(const SoundCue& cue);

    HWND owner_;
    const ProjectPaths& paths_;
    FCString definitionFile_;
    FCString baseFolder_;
    FCWaveDevice device_;
};
