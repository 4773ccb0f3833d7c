// The groups that a layer scene's cover and its event screen both have: the typed rectangles with their position-tool
// buttons, and the look of the picture.
#pragma once

#include "editor/model/commands/layer/layer_scene.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/protocol/position_tool.h"

TypedArea readTypedArea(const FCDialogBase& dialog, const RectItems& items);
void showTypedArea(FCDialogBase& dialog, const RectItems& items, const TypedArea& area);

/// Each rectangle of a layer scene has its own request to the position tool.
enum SceneRequest { CoverPositionRequest, CoverAreaRequest, EventSourceAreaRequest, EventAreaRequest };

/// A layer id, which may be an expression, with the button of the layer picker.
Layout sceneLayerField(CommandDialogBase& dialog, int item, int button);
/// "ソース依存", "α256 - 0 FILL" and "α256 - FF FILL".
Layout sceneAlphaGroup(TextView caption, const int (&items)[3]);

/// The kind of source kept in the bits of `mask`.
int sceneSourceKind(unsigned options, unsigned mask);
unsigned sceneSourceBits(int kind, unsigned mask);

/// Takes a picture dropped on a source field: its number when the source is a CG id, its name when it is a file.
bool takeDroppedSource(EditorDialog& dialog, const DroppedFiles& drop, int item, bool asNumber, bool asName);

/// Below it, a CG id names no picture.
inline constexpr int kFirstNamedCg = 256;
/// The CG's picture when the id in the item names one that exists.
FCString scenePictureOfCg(const EditorDialog& dialog, int item);
/// Starts the position tool on the area, over the picture.
void sendScenePicture(EditorDialog& dialog, int request, const StoredArea& area, const FCString& picture,
                      unsigned flags);

/// The edits of a point or rectangle, then "<", which takes the tool's rectangle at once, and ">", which hands it over.
/// With `aspect`, what "<" takes keeps the screen's shape.
Layout toolArea(EditorDialog& dialog, const RectItems& items, const PositionButtons& buttons,
                std::function<void()> send, ViewAspectLock* aspect = nullptr);

/// The items and the option bits of a picture's blur, flips and monotone colour.
struct PictureLookItems {
    int blurs[4];
    int flipsHorizontally;
    int flipsVertically;
    int monotone;
    int colour;
    int pickColour;
};
struct PictureLookBits {
    unsigned blur;
    unsigned flipsHorizontally;
    unsigned flipsVertically;
    unsigned monotone;
};

/// "ぼかし指定" and "その他のフィルタ", a member of the dialog.
class PictureLook {
public:
    PictureLook(EditorDialog& dialog, const PictureLookItems& items, const PictureLookBits& bits)
        : dialog_(dialog), items_(items), bits_(bits) {}

    Layout layout();
    void show(unsigned options, int monotoneColour);
    /// The option bits; the colour is read only while monotone is checked.
    unsigned collect(int& monotoneColour) const;
    /// For a monotone colour that would not show again as typed.
    Refusal refusal() const;

private:
    std::array<FlagItem, 3> flags() const;

    EditorDialog& dialog_;
    PictureLookItems items_;
    PictureLookBits bits_;
};

/// One way to make a picture: its radio button, the caption of the source field then, and the refusal when that field
/// is empty ("" when it needs nothing).
struct SourceKind {
    int radio;
    const char* label;
    const char* caption;
    const char* missing;
};

/// "作成ソース指定", whose radio buttons choose how the picture is made, and the group of the source field.
class SourceChoice {
public:
    SourceChoice(EditorDialog& dialog, std::span<const SourceKind> kinds, int fieldGroup);

    Layout layout() const;
    /// The checked kind, or the first.
    int kind() const { return std::max(dialog_.checkedIndex(radios_), 0); }
    bool chosen() const { return dialog_.checkedIndex(radios_) >= 0; }
    void show(int kind);
    /// Gives the field's group the caption of the checked kind.
    void retitle() { dialog_.setText(fieldGroup_, kinds_[kind()].caption); }
    bool needsSource() const { return *missing() != '\0'; }
    /// What an empty source field is refused with.
    const char* missing() const { return kinds_[kind()].missing; }

private:
    EditorDialog& dialog_;
    std::span<const SourceKind> kinds_;
    int fieldGroup_;
    ItemIds radios_;
};

struct SceneTransitionItems {
    int opacity;
    int hasShowTime;
    int showTime;
    int stretches;
    int tiles;
    int hasTransition;
    int transition;
    int pickTransition;
};

/// The event screen's fade, its showing time and the transition picture that shows it, a member of the dialog.
class SceneTransition {
public:
    SceneTransition(EditorDialog& dialog, const SceneTransitionItems& items) : dialog_(dialog), items_(items) {}

    /// "fade(0-16)" and the showing time.
    Layout timeRow() const;
    /// "サイズ違いの処理", which counts only while a showing time and a transition picture are checked.
    Layout layout();
    bool isOn() const { return dialog_.isChecked(items_.hasShowTime) && dialog_.isChecked(items_.hasTransition); }
    void show(const EnterLayerScene& command);
    /// For a showing time that the line would read back as none.
    Refusal refusal() const;
    void collect(EnterLayerScene& command) const;

private:
    EditorDialog& dialog_;
    SceneTransitionItems items_;
};
