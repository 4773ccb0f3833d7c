// The window in which one page of the configuration screen is edited, and the controls that its pages share.
#pragma once

#include <memory>

#include "editor/model/commands/sysscreen/slider_setting.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/command_dialog.h"

class ConfigPageDialog;

/// One page: its controls, and its text in the screen's line.
class ConfigPageForm {
public:
    virtual ~ConfigPageForm() = default;

    virtual const char* title() const = 0;
    virtual Layout layout(ConfigPageDialog& dialog) = 0;
    /// An empty text starts the page with the standard items.
    virtual void show(ConfigPageDialog& dialog, TextView text) = 0;
    virtual Refusal collect(ConfigPageDialog& dialog, FCString& text) = 0;
};

std::unique_ptr<ConfigPageForm> makeEffectsPageForm();
std::unique_ptr<ConfigPageForm> makeMessagePageForm();
std::unique_ptr<ConfigPageForm> makeSoundPageForm();
std::unique_ptr<ConfigPageForm> makeVideoPageForm();
/// The look of one sound group of the sound page.
std::unique_ptr<ConfigPageForm> makeSoundGroupForm();

/// What a page's dialog gets from the screen's, and gives back.
struct ConfigPageParam {
    CommandDialogBase& screen;
    FCString input;
    FCString output = {};  ///< set on OK only
};

/// Runs over the dialog of the screen, or over another page.
class ConfigPageDialog : public EditorDialog {
public:
    ConfigPageDialog(ConfigPageForm& form, ConfigPageParam& param);

    /// True when the author confirmed the page. By default over the screen's dialog.
    bool run(HWND owner = nullptr);
    CommandDialogBase& screen() const { return param_.screen; }

private:
    Layout layout() override { return form_.layout(*this); }
    Layout closingRow() override { return okCancel("OK", "中止"); }
    void onInit() override { form_.show(*this, param_.input); }
    /// The screen's line keeps the pages apart with ";", which no field of a page may hold.
    Refusal accept() override;

    ConfigPageForm& form_;
    ConfigPageParam& param_;
    FCString output_;
};

/// Edits the look of a sound group, which the item holds as text, in the window of its own.
bool editVoiceGroup(ConfigPageDialog& page, int item);

/// Runs the select-item dialog on the slider that the read-only item holds, and puts the result back there.
bool editSliderSetting(EditorDialog& dialog, CommandDialogBase& screen, int item);

// The controls of the pages. Positions on a page are relative to its foreground, which is itself relative to the
// common background of the pages.

inline constexpr PlacedFileItems kPageForeground{1270, 1625, {1236, 1253}};
/// The foreground, with the position tool's buttons for its place. What was sent comes back by itself when the author
/// returns to the page, if it `takesBackOnReturn`.
Layout foregroundField(ConfigPageDialog& dialog, bool takesBackOnReturn = true);
/// The foreground of the page that `text` holds; a new page leaves it empty, and its place too.
void showForeground(ConfigPageDialog& dialog, TextView text, const PlacedFile& foreground);

/// A toggle panel or another picture of a page: its file, "参照..." and place on one row, after the caption.
Layout pictureRow(ConfigPageDialog& dialog, TextView caption, const PlacedFileItems& items);
/// A slider's setting, read-only, and the button that edits it.
Layout sliderRow(ConfigPageDialog& dialog, TextView caption, int item, int button, TextView buttonText = "設定...");

void showSlider(FCDialogBase& dialog, int item, const SliderSetting& slider);
SliderSetting readSlider(const FCDialogBase& dialog, int item);
