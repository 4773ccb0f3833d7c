/*
 * Moves the viewer's page, checks and addresses between its members and the settings file.
 * Addresses are only read here, while page and checks are also written back.
 */
#include "lib/core/text/lyt.h"
#include "mod006/viewer/app/kestrum_viewer.h"

namespace {

constexpr int kBuiltInPosts = 16;

}  // namespace

void KestrumViewer::readAddresses() {
    UxLyt file(kSettingsFile);
    file.markModified(false);
    fetchSettings.read(file);
    file.getText(liveCameraPage, "liveCameraPage");
    file.getText(seismicPage, "seismicPage");
    file.getText(updatePage, "updatePage");
    for (int index = 0; index < kBuiltInPosts; ++index) {
        // An index without an entry keeps the address it had before.
        if (FCString url; file.getText(url, "builtInUrl", index))
            builtInUrls[index] = url;
        if (FCString page; file.getText(page, "builtInPage", index))
            builtInPages[index] = page;
    }
}

void KestrumViewer::loadSettings() {
    UxLyt file(kSettingsFile);
    file.markModified(false);
    page = file.intOr("page", kDefaultPage);
    // The page is used as an index into per-page data, so a number outside the range falls back to
    // the default.
    if (page < 0 || page >= kPageCount)
        page = kDefaultPage;
    checks = static_cast<std::uint32_t>(file.intOr("checks", static_cast<int>(kDefaultChecks)));
}

void KestrumViewer::saveSettings() const {
    UxLyt file(kSettingsFile);
    file.setInt("page", page);
    file.setInt("checks", static_cast<int>(checks));
}
