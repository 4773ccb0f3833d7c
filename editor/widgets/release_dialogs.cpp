/*
 * Edits a project's release names and picks the release mode in focus, in two modal dialogs that
 * use the item ids of `kReleaseItems`, indexed by release. Each dialog reads the project's
 * settings when it opens and writes them back in `onOk`, so cancelling leaves the settings alone.
 * `fillReleaseButtons` puts the names into those items for a dialog that has them.
 */
#include "editor/widgets/release_dialogs.h"

#include "lib/core/ui/dialog.h"

namespace {

class ReleaseNamesDialog : public LayoutDialog {
public:
    explicit ReleaseNamesDialog(Project& project) : LayoutDialog("リリース名の設定"), project_(project) {}

private:
    // The labels take every second id: release 0 has 1270, release 1 has 1272, release 2 has 1274.
    enum Item { FirstNumber = 1270, NumberStride = 2 };

    Layout layout() override {
        Layout rows = grid(row("番号", "リリース名"));
        for (int release = 0; release < kReleaseCount; ++release) {
            rows.add(row(label(FirstNumber + release * NumberStride, FCString().appendInt(release)),
                         edit(kReleaseItems[release]).chars(32).grow()));
        }
        return column(std::move(rows), okCancel());
    }

    void onInit() override { fillReleaseButtons(*this, project_.settings()); }

    bool onOk() override {
        for (int release = 0; release < kReleaseCount; ++release)
            project_.settings().setReleaseName(release, text(kReleaseItems[release]));
        project_.markModified();
        return true;
    }

    Project& project_;
};

class ReleaseFocusDialog : public LayoutDialog {
public:
    explicit ReleaseFocusDialog(Project& project) : LayoutDialog("注目するリリースモードの指定"), project_(project) {}

private:
    enum Item { AllReleases = 1585 };

    Layout layout() override {
        Layout choices = column(radio(AllReleases, "全リリースモードに注目").chars(36));
        for (int release = 0; release < kReleaseCount; ++release)
            choices.add(radio(kReleaseItems[release], project_.settings().releaseNames[release]));
        return column(std::move(choices), okCancel());
    }

    void onInit() override {
        const std::optional<int> focus = project_.settings().releaseFocus();
        // No focus selects `AllReleases`; a focus of 2 selects `kReleaseItems[2]`, which is 1802.
        check(focus ? kReleaseItems[*focus] : AllReleases);
    }

    bool onOk() override {
        // The project is marked as modified only when `setReleaseFocus` returns true.
        if (project_.settings().setReleaseFocus(checkedIndex(kReleaseItems)))
            project_.markModified();
        return true;
    }

    Project& project_;
};

}  // namespace

void fillReleaseButtons(FCDialogBase& dialog, const ProjectSettings& settings, std::uint32_t disabledMask) {
    for (int release = 0; release < kReleaseCount; ++release) {
        dialog.setText(kReleaseItems[release], settings.releaseNames[release]);
        // Items are only disabled here: a later call with a smaller mask does not enable them
        // again.
        if (disabledMask & releaseBit(release))
            dialog.disableItem(kReleaseItems[release]);
    }
}

bool editReleaseNames(EditorHost& host) {
    return ReleaseNamesDialog(host.project()).doModal(host.mainWindow()) == IDOK;
}

bool chooseReleaseMode(EditorHost& host) {
    return ReleaseFocusDialog(host.project()).doModal(host.mainWindow()) == IDOK;
}
