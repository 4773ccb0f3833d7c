// The pages of the select-item dialog, one for each kind of item.
#pragma once

#include "editor/model/commands/select/select_item.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_items.h"
#include "editor/widgets/file_items.h"
#include "lib/media/controls/picture_control.h"

/// The dialog's own items for the place and size of the item.
inline constexpr RectItems kItemArea{1743, 1755, 1740, 1698};

/// What all pages have: a picture with its preview, and a point message. The pages' controls are items of one dialog,
/// so each page adds its own base to the numbers in its `Item`.
class ItemPage {
public:
    enum Item { File = 1270, Browse = 1625, Preview = 1073, Note = 1455 };

    ItemPage(CommandDialogBase& dialog, int base) : dialog_(dialog), base_(base) {}
    virtual ~ItemPage() = default;

    int id(int item) const { return base_ + item; }
    /// Once, when the dialog opens.
    void attachPreview() { preview_.attach(dialog_.hwnd, id(Preview)); }
    virtual void takeDroppedFile(const FCString& path) { dialog_.setText(id(File), path); }

protected:
    struct MessageItems {
        int check;
        int text;
        int layer;
        int pickLayer;
        int isRegister;
        bool isComplete;  ///< sliders can neither pick the layer nor switch to a register
    };

    Layout withPreview(Layout fields, const char* note);
    Layout pictureField(int item, int button, const FileChoice& choice);
    /// The field of the picture that the preview shows.
    Layout previewedField(const FileChoice& choice);
    Layout messageFields(const MessageItems& items);

    void showFile(int item, const FCString& file);
    /// Relative to the game folder.
    FCString fileIn(int item) const;
    void showMessage(const MessageItems& items, const PointMessage& message);
    PointMessage messageIn(const MessageItems& items) const;
    Refusal checkMessageRegister(const MessageItems& items) const;
    /// Of each pair (box, field) of the page whose box is checked, refuses a field that its line would read back as
    /// none: an empty one or one below 0.
    Refusal checkUsed(std::initializer_list<std::pair<int, int>> optional) const;
    FCString stringRegisterRange() const;
    void showPreview();
    void setItemSize(int width, int height);
    virtual void onPreviewed(FCSize) {}

    CommandDialogBase& dialog_;

private:
    int base_;
    FCPictureControl preview_;
};

class PanelPage : public ItemPage {
public:
    using ItemPage::ItemPage;

    Layout layout();
    void show(const SelectPanel& panel);
    Refusal collect(SelectPanel& panel) const;

private:
    enum Item {
        Transparent = 1271,
        HasStates = 1078,
        StateCount = 1272,
        StopsAtEnds = 1083,
        Forward = 1585,
        Backward = 1596,
        Manual = 1607,
        IgnoresTransparent = 1079,
        KeepsMask = 1084,
        HasSound = 1080,
        SoundChannel = 1273,
        HasImage = 1085,
        Image = 1276,
        ImageLayer = 1277,
        PickImageLayer = 1646,
        ImageX = 1278,
        ImageY = 1279,
    };
    static constexpr MessageItems kMessage{1081, 1274, 1275, 1636, 1082, true};

    ItemIds steppingRadios() const { return {id(Forward), id(Backward), id(Manual)}; }
};

class CheckBoxPage : public ItemPage {
public:
    using ItemPage::ItemPage;

    Layout layout();
    void show(const SelectCheckBox& box);
    Refusal collect(SelectCheckBox& box) const;

private:
    enum Item {
        Transparent = 1271,
        StartsChecked = 1078,
        FromRegister = 1079,
        Register = 1272,
        IgnoresTransparent = 1080
    };
    static constexpr MessageItems kMessage{1082, 1274, 1275, 1636, 1081, true};

    void onPreviewed(FCSize size) override;
};

class SliderPage : public ItemPage {
public:
    using ItemPage::ItemPage;

    Layout layout();
    void show(const SelectSlider& slider);
    Refusal collect(SelectSlider& slider) const;
    void takeDroppedFile(const FCString& path) override;

private:
    enum Item {
        Trim = 1271,
        BrowseTrim = 1636,
        TrimPoint = 1272,
        TrimTransparent = 1273,
        MinimumX = 1274,
        MinimumY = 1275,
        MaximumX = 1276,
        MaximumY = 1277,
        Minimum = 1278,
        Maximum = 1279,
        Initial = 1283,
        ShiftStep = 1280,
        Vertical = 1078,
        IgnoresTransparent = 1079,
    };
    static constexpr MessageItems kMessage{1081, 1281, 1282, 1646, 1080, false};

    void onPreviewed(FCSize size) override;
};

class LevelPanelPage : public ItemPage {
public:
    using ItemPage::ItemPage;

    Layout layout();
    void show(const SelectLevelPanel& panel);
    Refusal collect(SelectLevelPanel& panel) const;

private:
    enum Item { LevelCount = 1272, Level = 1276, HasSound = 1080, SoundChannel = 1273 };
    static constexpr MessageItems kMessage{1081, 1274, 1275, 1636, 1082, true};
};
