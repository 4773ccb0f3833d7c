// A game that runs the viewer, with the pictures, views and help files of the viewer's game that the build makes, and
// posts of the test's own, whose sites a server on the loopback address plays.
#pragma once

#include <string>

#include "lib/core/files/file_utility.h"
#include "lib/core/system/drawing.h"
#include "lib/core/text/lyt.h"
#include "tests/mod006/lib/net/loopback_server.h"
#include "tests/runtime/host/running_game.h"

class ViewerInGame : public RunningGame {
protected:
    static constexpr const char* kSettings = "game\\userdata\\Kestrum.settings";
    /// The button that reloads what the windows show.
    static constexpr POINT kReloadShown{742, 560};

    ViewerInGame() {
        install(productPath("mod006.dll"), "mod006.dll");
        ini.writeString("scenario", "hostcore.dll", "release");
        ini.writeString("entry", "runPlugIn", "release");
        ini.writeString("W_VIEW", "1024", "setting");
        ini.writeString("H_VIEW", "576", "setting");
        EXPECT_TRUE(
            copyFolderTree(testProgramPath("../../viewer"), folder.path("game"), kCopySubfolders | kCreateTarget));
        folder.makeFolder("game\\userdata");
    }

    /// The posts of the factory file, a definition line each, and the posts that the windows of the first page
    /// show, by window.
    void definePosts(const std::vector<std::string>& definitions, const std::vector<std::pair<int, int>>& shown) const {
        std::string posts = "N_MP=" + std::to_string(definitions.size()) + "\n";
        for (std::size_t line = 0; line < definitions.size(); ++line)
            posts += "MP" + std::to_string(line) + "=" + definitions[line] + "\n";
        folder.write("game\\res\\c\\mp.lyt", posts);
        std::string view = "POS=1380,1684\nN_VIEW=16\n";
        for (const auto& [window, post] : shown)
            view += "VIEW" + std::to_string(window) + "=" + std::to_string(post) + "\n";
        folder.write("game\\res\\c\\view5.lyt", view);
        folder.write("game\\res\\c\\view18.lyt", "N_VIEW=16\n");
    }

    HWND screen() const { return child("FCViewport24"); }
    void click(POINT at) const { EXPECT_TRUE(RunningGame::click(screen(), at)); }
    COLORREF shownAt(POINT at) const {
        ClientToScreen(screen(), &at);
        return GetPixel(FCDeviceContext(nullptr, FCDeviceContext::Kind::Window).handle(), at.x, at.y);
    }
    static int brightness(COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour); }

    /// The game replaces the file as it saves it, so a read that meets the replacement is tried again.
    std::string stored(const char* file, const char* key) const {
        std::string value;
        eventually([&] {
            try {
                UxLyt lyt(folder.path(file));
                lyt.markModified(false);
                value = lyt.textOr(key).view();
                return true;
            } catch (const Diagnostic&) {
                return false;
            }
        });
        return value;
    }

    LoopbackServer server;
};
