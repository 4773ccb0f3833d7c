#include "lib/core/text/lyt.h"
#include "mod006/viewer/app/kestrum_viewer.h"

void KestrumViewer::loadSettings() {
    UxLyt file(kSettingsFile);
    file.markModified(false);
    page = file.intOr("page", kDefaultPage);
    if (page < 0 || page >= kPageCount)
        page = kDefaultPage;
    checks = static_cast<std::uint32_t>(file.intOr("checks", static_cast<int>(kDefaultChecks)));
    fetchSettings.read(file);
}

void KestrumViewer::saveSettings() const {
    UxLyt file(kSettingsFile);
    file.setInt("page", page);
    file.setInt("checks", static_cast<int>(checks));
}
