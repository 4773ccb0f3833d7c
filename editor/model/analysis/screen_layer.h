// One layer of a system-screen definition: the keys that begin with "layer.N.".
#pragma once

#include <map>

#include "editor/model/analysis/screen_values.h"

class ResourceCollector;

struct QuilletSelectItemProp {
    enum Type : unsigned {
        None = 0,
        Panel = 1,
        MultiStatePanel = 0xC003,
        CheckBox = 0xC008,
        HorizontalSlider = 0xC00C,
        VerticalSlider = 0xC00F,
        LevelPanel = 0xC010,
    };

    Type type = None;
    int layer = kNoScreenLayer;
    std::array<FCString, 2> labels;
    int key = -1;
    FCPoint position;
    FCString mainPicture;  ///< of a slider, its bar
    int transparentColour = -2;
    unsigned flags = 0;
    int stateCount = 0;
    int firstState = 0;  ///< the flags say which of these three gives the first state
    FCString stateExpression;
    int link = -1;  ///< for levels and sliders, always given
    int value = 0;
    FCRange<int> range;
    int soundChannel = -1;
    int messageLayer = kNoScreenLayer;
    FCString message;

    FCSize size;  ///< from here on, of sliders only
    std::array<int, 4> track{};
    FCString trimPicture;
    std::array<int, 3> trimValues{0, 0, -2};
    int shiftStep = 0;
    FCString gaugePicture;
    std::array<int, 6> gaugeValues{0, 0, 0, -1, 0, -2};

    int action = -1;
    std::array<int, 4> actionValues{};
    FCString actionName;

    /// An item without both of its keys stays as a new one is.
    static QuilletSelectItemProp read(int layer, int item, const UxLyt& lyt);
    static QuilletSelectItemProp parse(int layer, const FCString& createText, const FCString& actionText);

    /// The part that the item plays for the engine, by its action; nothing for an ordinary item.
    std::optional<int> category() const;
    void collectResources(ResourceCollector& collector) const;
};

/// A picture that is drawn on a layer.
struct DrawProp {
    FCString label;
    FCString file;
    std::array<int, 3> values{};

    static DrawProp read(int layer, int id, const UxLyt& lyt);
};

struct IdPalette {
    int index = -1;  ///< until its key is found
    int value = 0;

    static IdPalette read(int layer, int index, const UxLyt& lyt);
};

/// The text area of a layer.
struct PrintAreaProp {
    FCString name;  ///< the prefix of its keys
    int id = -1;
    FCRect clip;
    FontSpec font;

    static PrintAreaProp read(int layer, const FCString& name, const UxLyt& lyt);
};

struct QuilletLayerProp {
    /// What `cgMode` holds in place of a CG id.
    enum CgMode { Indirect = -3, NoPicture = -2, FromFile = -1 };

    int number = kNoScreenLayer;  ///< stays so without a "create" key
    FCPoint position;
    FCSize size;
    FCPoint sourcePosition;
    std::array<int, 4> drawing{16, -2, 0, 0};  ///< handed to the engine as they are
    std::array<int, 2> backgroundOverlay{};
    int cgMode = NoPicture;
    int planeIndex = 0;
    COLORREF colour = 0;
    FCString picture;  ///< a file, or the text of an indirect reference
    FCString secondText;
    std::vector<IdPalette> palette;
    std::vector<QuilletSelectItemProp> items;
    std::vector<DrawProp> drawings;
    PrintAreaProp textArea;
    std::map<int, int> categories;  ///< by the key of an item

    static QuilletLayerProp read(int layer, const UxLyt& lyt);
    void collectResources(ResourceCollector& collector) const;
};
