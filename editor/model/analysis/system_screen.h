// One screen of the game's interface, as its definition file describes it. The editor only reads these files.
#pragma once

#include "editor/model/analysis/screen_layer.h"
#include "editor/model/analysis/screen_presets.h"

class ProjectPaths;

struct PageProp {
    std::vector<int> layers;
    std::array<FCRange<int>, 4> inputLayers{{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}};
    bool isLocated = false;
};

struct BlockArea {
    enum class Kind { None, Rectangle, Picture, PictureStrip };

    Kind kind = Kind::None;
    int source = -2;
    FCRect area;
    FCPoint base;  ///< the position before its offset
    FCString picture;
    unsigned value = 0;
};

struct BlockAreaTable {
    /// Indices of `itemIds`.
    enum Item { UrlSource, Url, Follow, Reply, Voice, Load, Shop, Buy, ItemCount };

    std::vector<BlockArea> areas;
    std::array<int, ItemCount> itemIds{-1, -1, -1, -1, -1, -1, -1, -1};

    static BlockAreaTable read(const UxLyt& lyt, const ProjectPaths& paths);
};

struct SystemScreenProp {
    enum class Preset { None, Save, Load, Config, SystemMenu, Backlog };
    static constexpr int kExtraParameterCount = 8;

    std::vector<QuilletLayerProp> layers;
    std::vector<PageProp> pages;
    int pageDirection = 0;
    bool clearsMessageWindow = false;
    int blockLayer = -1;
    BlockAreaTable blockAreas;
    std::vector<std::array<int, 2>> blockRanges;
    std::array<int, kExtraParameterCount> extraNumbers{};
    std::array<FCString, kExtraParameterCount> extraTexts;
    Preset preset = Preset::None;
    int presetType = 0;
    std::optional<SaveScreenProp> save;
    std::optional<BacklogProp> backlog;

    /// No key is required. The pictures of block areas are looked at for their size.
    static SystemScreenProp read(const UxLyt& lyt, const ProjectPaths& paths);
    void collectResources(ResourceCollector& collector) const;
};
