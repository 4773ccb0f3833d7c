// Notices and questions with coloured text and links, and the about box.
#pragma once

#include <windows.h>

#include <array>

#include "lib/core/text/text_records.h"

class UxMessageDialog {
public:
    /// What a message dialog or an about box shows.
    struct DIS_INFO_ {
        enum Flag { RichText = 0x1, LicenceButtons = 0x8 };
        enum Kind { PlainAbout, AboutWithLicences };

        /// A null text or title leaves the present one.
        void setup(HWND ownerWindow, const char* text, const char* caption);
        void resetResults() { results = {IDOK, IDCANCEL, IDYES, IDNO}; }
        void setBrackets(const char* open, const char* close);
        /// Fills a page of the about box. Without a text, `name` picks the notice of a library that we link.
        void setLicence(unsigned slot, const char* name, const char* text = nullptr);

        HWND owner = nullptr;
        FCString productName;
        FCString title;
        FCString message;
        FCString siteCaption;
        FCString siteUrl;
        int flags = 0;
        int kind = PlainAbout;
        /// Each page's text, and as the second text its button's caption. In the first, "%v%" stands for the version
        /// and "%c%" for the copyright.
        std::array<UxPairString, 8> licences;
        FCString openBracket = "【";
        FCString closeBracket = "】";
        FCString headline;
        FCString programName;
        FCString versionText;
        /// These two are in the order of `buttonIndex`. An empty caption is the usual one.
        std::array<int, 4> results{IDOK, IDCANCEL, IDYES, IDNO};
        std::array<FCString, 4> captions;
    };

    /// OK 0, Cancel 1, Yes 2, No 3; anything else counts as OK.
    static int buttonIndex(int result);
    static void show(HWND owner, TextView text, TextView title, bool markup = true, const char* open = nullptr,
                     const char* close = nullptr, TextView okCaption = {});
    /// A plain notice set to the foreground: it comes in front at once, though the author may have turned to another
    /// program while the operation that it ends ran. It is modal to the task: no other window of this thread takes
    /// input until it is closed.
    static void showInFront(HWND owner, TextView text, TextView title);
    /// IDYES or IDNO; closing the dialog is a no. With MB_DEFBUTTON2, Enter answers no.
    static int ask(HWND owner, TextView text, TextView title, bool markup = true, const char* open = nullptr,
                   const char* close = nullptr, TextView yesCaption = {}, TextView noCaption = {},
                   UINT defaultButton = MB_DEFBUTTON1);
    /// Runs the dialog with the buttons of MB_OK, MB_OKCANCEL, MB_YESNO or MB_YESNOCANCEL, and the default button
    /// that MB_DEFBUTTON1 to MB_DEFBUTTON3 name; returns one of `results`.
    static int run(const DIS_INFO_& info, UINT buttons);
};

void showAbout(UxMessageDialog::DIS_INFO_& info);
/// Gives the pages from `firstSlot` on to the libraries that every program links, each with its notice.
void setLinkedLicences(UxMessageDialog::DIS_INFO_& info, unsigned firstSlot);

/// These read the program's version resource, and leave their arguments alone when it has none.
void readOwnFileVersion(int& major, int& minor, int& build, int& revision);
void readOwnVersionStrings(int& major, int& minor, int& build, int& revision, FCString& company, FCString& internalName,
                           FCString& copyright);
/// "refresher ver. 1.23  rev. 4" for the version 1, 2, 3, 4.
FCString ownVersionLine(TextView program);
