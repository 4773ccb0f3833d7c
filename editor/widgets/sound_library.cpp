/*
 * Plays preview sounds on the channels of one wave device and shows a sound list as a tree to
 * choose from. Every way of playing ends in playCue, which frees the channel, tests the file,
 * loads it and starts it. fillTree reads the definition file and settles baseFolder_, against
 * which play and stop then resolve the text of an entry. The viewer works on the manager that
 * opened it, so a list opened there stays in force afterwards.
 */
#include "editor/widgets/sound_library.h"

#include "editor/widgets/boxes.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/file_dialog.h"
#include "lib/core/ui/tree_view.h"
#include "lib/media/sound/sound_check.h"

namespace {

class SoundViewerDialog : public LayoutDialog {
public:
    explicit SoundViewerDialog(SoundResourceManager& player) : LayoutDialog("効果音の参照"), player_(player) {}

    int chosen = 0;

private:
    enum Item { Tree = 1774, Status = 1455, Play = 1567, Stop = 1738, Reload = 1780, Edit = 1313, Open = 1540 };

    Layout layout() override {
        // Binds a button to a member function, so that each row of the column below needs only id,
        // caption and method.
        const auto action = [this](int id, const char* caption, void (SoundViewerDialog::*run)()) -> Layout {
            return button(id, caption).grow().on([this, run] { (this->*run)(); });
        };
        Layout buttons =
            column(button(IDOK, "OK").grow(), button(IDCANCEL, "キャンセル").grow(), rule(),
                   action(Play, "試聴", &SoundViewerDialog::play), action(Stop, "再生停止", &SoundViewerDialog::stop),
                   rule(), action(Reload, "リスト再読込", &SoundViewerDialog::reload),
                   action(Edit, "リスト編集", &SoundViewerDialog::editList),
                   action(Open, "リストを開く", &SoundViewerDialog::openList));
        // A long entry is cut with an ellipsis, and an & in its name is shown as it is and not
        // taken for a shortcut mark.
        return column(row(treeView(Tree).chars(56).lines(20), buttons.fixedWidth()),
                      label(Status).style(SS_ENDELLIPSIS | SS_NOPREFIX));
    }

    void onInit() override {
        // The tree must be attached before reload(), which fills it through tree_.
        tree_.attach(hwnd, Tree);
        reload();
    }

    void sync() override {
        const FCString selected = selectedText();
        enableItem(Play, !selected.empty());
        setText(Status, selected.empty() ? "現在選択されているアイテムはありません" : FCString("選択中：") + selected);
    }

    void onDoubleClick(int) override { play(); }

    bool onOk() override {
        // A group, an entry without a number and the number 0 are no choice.
        chosen = isEntrySelected() ? soundEntryNumber(selectedText()) : 0;
        // A failed choice returns false and keeps the viewer open, so after OK `chosen` is never
        // 0.
        return requireChoice(hwnd, chosen != 0);
    }

    FCString selectedText() {
        const HTREEITEM selected = tree_.getSelection();
        return selected ? tree_.getItemText(selected) : "";
    }

    // An entry is told from a group by having no children; the tree keeps no other mark of it.
    bool isEntrySelected() {
        const HTREEITEM selected = tree_.getSelection();
        return selected && !tree_.hasChildren(selected);
    }

    void play() {
        if (isEntrySelected())
            player_.play(selectedText());
    }

    // With an entry selected, only the channels that entry names are stopped; with a group or
    // nothing selected, everything is.
    void stop() {
        if (isEntrySelected())
            player_.stop(selectedText());
        else
            player_.stopAll();
    }

    void reload() { player_.fillTree(tree_); }

    // The tree keeps what it has read until the list is reloaded.
    void editList() { openForUser(player_.definitionFile(), OpenAs::Text, hwnd); }

    void openList() {
        FCFileDialog chooser(FCFileDialog::Open, hwnd);
        chooser.setFilter("soundViewer用定義ファイル,*.txt,全てのファイル,*.*");
        chooser.setTitle("soundViewer用定義ファイルを開く");
        chooser.ofn.Flags |= OFN_FILEMUSTEXIST;
        if (!chooser.run())
            return;
        // The new path must be set before reload(), which reads whatever definition file the
        // player holds.
        player_.setDefinitionFile(chooser.fileBuffer);
        reload();
        setTitle(chooser.fileBuffer);
    }

    SoundResourceManager& player_;
    FCTreeViewControl tree_;
};

// A positive count repeats that often: 3 gives TimedRepeat with loopParam 3. The other values are
// markers, kOnce for a single run and the rest for an endless loop, so the markers must not be
// positive.
WaveLoadOptions loadOptionsFor(int repeat) {
    if (repeat > 0)
        return {.state = WaveLoadOptions::TimedRepeat, .loopParam = repeat};
    return {.state = repeat == SoundCue::kOnce ? WaveLoadOptions::Once : WaveLoadOptions::Loop};
}

}  // namespace

SoundResourceManager::SoundResourceManager(HWND owner, const ProjectPaths& paths, const FCString& listPath)
    : owner_(owner), paths_(paths) {
    // Without a list path both the file and the base folder stay empty, and fillTree does nothing.
    // The standard library is taken only when setDefinitionFile() is called with no path.
    if (!listPath.empty())
        setDefinitionFile(listPath);
}

void SoundResourceManager::setDefinitionFile(const FCString& path) {
    definitionFile_ = path.empty() ? paths_.getProjectPath(ProjectFolder::Program) + "sound\\commonlib.txt" : path;
    // The list's own folder serves as the base until fillTree finds another one named in the list.
    baseFolder_ = FCPathName(definitionFile_).getFolder();
}

void SoundResourceManager::fillTree(FCTreeViewControl& tree) {
    if (definitionFile_.empty())
        return;
    const std::optional<DefinitionLines> lines = readDefinitionLines(definitionFile_);
    if (!lines)
        infoBox(GetParent(tree.control), definitionFile_ + "が見つかりません。");
    // An unreadable list is parsed as an empty one after the message, so the entries of the former
    // list do not stay in the tree.
    const SoundList list =
        parseSoundList(lines.value_or(DefinitionLines()), paths_.getProjectPath(ProjectFolder::Game));
    baseFolder_ = list.baseFolder.value_or(baseFolder_);

    tree.disableRedraw();
    tree.deleteItem(TVI_ROOT);
    std::vector<HTREEITEM> inserted;
    // inserted[i] is the handle of item i, so a parent must come before its children: an item with
    // parent 0 goes under inserted[0].
    for (const SoundListItem& item : list.items)
        inserted.push_back(
            tree.insertItem(item.text, item.parent == SoundListItem::kTopLevel ? TVI_ROOT : inserted[item.parent]));
    tree.expand(inserted.front());
    tree.enableRedraw();
}

std::optional<int> SoundResourceManager::runViewer() {
    SoundViewerDialog viewer(*this);
    const int result = viewer.doModal(owner_);
    // Silences what was started in the viewer, whichever way it was closed.
    stopAll();
    return result == IDOK ? std::optional(viewer.chosen) : std::nullopt;
}

void SoundResourceManager::play(const FCString& specification) {
    for (const SoundCue& cue : parsePlaySpecification(specification, baseFolder_))
        playCue(cue);
}

// The specification is parsed again just to learn its channels; the files play no part.
void SoundResourceManager::stop(const FCString& specification) {
    for (const SoundCue& cue : parsePlaySpecification(specification, baseFolder_))
        stopChannel(cue.channel);
}

void SoundResourceManager::playFile(const FCString& path, int channel, bool loop) {
    playCue({path, channel, loop ? SoundCue::kLooped : SoundCue::kOnce});
}

// Shares kLoopChannel with playOnce, so each of the two replaces what the other is playing.
void SoundResourceManager::playLooped(const FCString& path, int left, int right) {
    playCue({path, kLoopChannel, SoundCue::kLooped, SoundCue::Levels{left, right}});
}

void SoundResourceManager::playOnce(const FCString& path, int left, int right) {
    playCue({path, kLoopChannel, SoundCue::kOnce, SoundCue::Levels{left, right}});
}

bool SoundResourceManager::playVoice(int voiceId) {
    constexpr int kFullVolume = 256;
    const FCString path = paths_.getVoicePath(voiceId);
    // True means that the file was found; playCue may still turn it down with a message.
    if (voiceId < 0 || !isFile(path))
        return false;
    playOnce(path, kFullVolume, kFullVolume);
    return true;
}

void SoundResourceManager::playMusic(int id, int left, int right) {
    const FCPathName path(paths_.getMusicPath(id));
    // playCue passes over a missing file in silence, so the test is made here to be able to tell
    // the author.
    if (path.exists())
        playLooped(path.path(), left, right);
    else
        infoBox(owner_, FCString(path.getFileName()) + "が見つかりません。", "音楽ファイルがありません");
}

void SoundResourceManager::playCue(const SoundCue& cue) {
    // Done before the tests, so the former sound on the channel ends even when the new file is
    // missing or refused.
    stopChannel(cue.channel);
    if (!isFile(cue.path))
        return;
    // The game would play it as silence.
    if (const SoundVerdict verdict = checkSoundFile(cue.path.c_str()); !verdict.playable()) {
        infoBox(owner_, FCPathName(cue.path).getFileName() + FCString("は再生できません。") + verdict.reason + "。",
                "再生できないサウンド");
        return;
    }
    device_.load(cue.channel, cue.path.c_str(), loadOptionsFor(cue.repeat));
    // Set between loading and starting, so that the sound begins at its own level. A cue without
    // levels leaves the volume alone.
    if (cue.levels)
        device_.setVolume(cue.channel, cue.levels->left, cue.levels->right);
    device_.play(cue.channel, false);
}
