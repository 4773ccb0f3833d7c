// The about box, and the version resource that it shows.
#include <algorithm>
#include <string>
#include <vector>

#include "lib/core/files/path_name.h"
#include "lib/core/system/services.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/message_dialog.h"
#include "lib/core/ui/rich_text.h"

namespace {

class VersionResource {
public:
    VersionResource() {
        const FCPathName program(FCPathName::ProgramFile);
        block_.resize(GetFileVersionInfoSizeA(program.c_str(), nullptr));
        if (exists() && !GetFileVersionInfoA(program.c_str(), 0, block_.size(), block_.data()))
            block_.clear();
    }

    bool exists() const { return !block_.empty(); }

    FCString text(const char* key) {
        void* value = nullptr;
        UINT length = 0;
        const std::string path = std::string("\\StringFileInfo\\041104b0\\") + key;
        const bool found = VerQueryValueA(block_.data(), path.c_str(), &value, &length) && length > 0;
        return found ? static_cast<const char*>(value) : "";
    }

private:
    std::vector<char> block_;
};

class AboutBox : public LayoutDialog {
public:
    explicit AboutBox(UxMessageDialog::DIS_INFO_& info)
        : info_(info), withLicences_(info.kind == UxMessageDialog::DIS_INFO_::AboutWithLicences) {
        if (!withLicences_) {
            headline_ = ownVersionLine(info.productName);
            return;
        }
        int major = 0, minor = 0, build = 0, revision = 0;
        FCString company, internalName, copyright;
        readOwnVersionStrings(major, minor, build, revision, company, internalName, copyright);
        if (info.title.empty())
            info.title = internalName + "について";
        info.versionText = FCString::format(" ver. %d.%d.%d  rev. %d", major, minor, build, revision);
        info.licences[0].replace("%v%", info.versionText);
        info.licences[0].replace("%c%", copyright);
        headline_ = info.headline.empty() ? info.programName + info.versionText : info.headline;
    }

private:
    enum Item { Headline = 1784, Page = 1455, Site = 1124 };
    static constexpr int kPageButtons[] = {1585, 1596, 1607, 1611, 1612, 1613, 1614, 1615};

    Layout layout() override {
        Layout pages = row().oneChoice();
        if (withLicences_ || (info_.flags & UxMessageDialog::DIS_INFO_::LicenceButtons))
            for (std::size_t slot = 0; slot < info_.licences.size(); ++slot)
                if (const FCString& caption = info_.licences[slot].second; !caption.empty())
                    pages.add(radio(kPageButtons[slot], caption).on([this, slot] { showPage(info_.licences[slot]); }));
        const char* site = info_.siteCaption.empty() ? "Webサイト" : info_.siteCaption.c_str();
        return column(
            label(Headline, headline_).centered().grow(), pages.node.children.empty() ? Layout() : pages,
            richEdit(Page).readOnly().chars(80).lines(withLicences_ ? 16 : 8),
            row(button(Site, site).on([this] { openSite(); }), spacer(), button(IDOK, "OK").chars(11).focused()));
    }

    void onInit() override {
        setTitle(info_.title);
        enableRichEditLinks(hwnd, Page);
        enableItem(Site, !info_.siteUrl.empty() && (withLicences_ || !info_.siteCaption.empty()));
        check(kPageButtons[0], withLicences_);
        showPage(withLicences_ ? info_.licences[0] : info_.message);
    }

    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        if (notification.code != EN_LINK)
            return std::nullopt;
        return openClickedLink(hwnd, Page, reinterpret_cast<ENLINK*>(&notification));
    }

    void showPage(const FCString& content) {
        setItemTextOrRich(hwnd, Page, content, info_.flags & UxMessageDialog::DIS_INFO_::RichText, info_.openBracket,
                          info_.closeBracket);
    }

    void openSite() { openForUser(info_.siteUrl, OpenAs::Itself, hwnd); }

    UxMessageDialog::DIS_INFO_& info_;
    bool withLicences_;
    FCString headline_;
};

}  // namespace

void readOwnFileVersion(int& major, int& minor, int& build, int& revision) {
    VersionResource resource;
    if (!resource.exists())
        return;
    FCString version = resource.text("FileVersion");
    for (int* number : {&major, &minor, &build, &revision}) {
        FCString part;
        version.skipCharsOf(", ");
        version.token(part, ",");
        *number = part.toInt();
    }
}

void readOwnVersionStrings(int& major, int& minor, int& build, int& revision, FCString& company, FCString& internalName,
                           FCString& copyright) {
    VersionResource resource;
    if (!resource.exists())
        return;
    readOwnFileVersion(major, minor, build, revision);
    company = resource.text("CompanyName");
    internalName = resource.text("InternalName");
    copyright = resource.text("LegalCopyright");
}

FCString ownVersionLine(TextView program) {
    int major = 0, minor = 0, build = 0, revision = 0;
    readOwnFileVersion(major, minor, build, revision);
    return FCString(program) + FCString::format(" ver. %d.%d%d  rev. %d", major, minor, build, revision);
}

void showAbout(UxMessageDialog::DIS_INFO_& info) {
    AboutBox(info).doModal(info.owner);
}
