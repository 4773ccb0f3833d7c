// The three tab-separated tables that describe the game's gallery.
#pragma once

#include <array>
#include <vector>

#include "lib/core/text/fields.h"

struct CgModeItem {
    enum Kind { Character, Picture, Animation, SilentMovie, Movie, Composed };

    int kind = -1;
    int id = 0;
    std::array<int, 3> values{};
    std::array<int, 11> list{};  ///< the last value once more, read as numbers between ";"

    bool operator==(const CgModeItem&) const = default;
};

struct CgModeThumbnail {
    int index = -1;  ///< until its line is read
    std::vector<int> groups;
    std::array<int, 5> layout{};  ///< in the order of the layout line
    int page = 0;
    std::vector<int> ids;
};

/// "N.12" makes its table anew, with twelve entries.
bool isCgModeSizeLine(const FCString& line);
/// The items behind the index of a line of the group table.
std::vector<CgModeItem> readCgModeItems(const Fields& line);

/// Each table refers to the one before it, so they are loaded in this order. A missing file changes nothing.
class CgModeManagerBase {
public:
    enum class Table { Groups, Thumbnails, Layout };

    void loadGroups(const FCString& path) { load(Table::Groups, path); }
    void loadThumbnails(const FCString& path) { load(Table::Thumbnails, path); }
    void loadLayout(const FCString& path) { load(Table::Layout, path); }
    void parse(Table table, TextView text);

    /// Null beyond the last group.
    const std::vector<CgModeItem>* group(int index) const;
    const std::vector<CgModeThumbnail>& thumbnails() const { return thumbnails_; }
    /// The indices of the thumbnails on each page.
    const std::vector<std::vector<int>>& pages() const { return pages_; }

private:
    void load(Table table, const FCString& path);
    void resize(Table table, int size);
    void readGroup(const Fields& line);
    void readThumbnail(const Fields& line);
    void readLayout(const Fields& line);

    std::vector<std::vector<CgModeItem>> groups_;
    std::vector<CgModeThumbnail> thumbnails_;
    std::vector<std::vector<int>> pages_;
};
