/*
 * Builds the options, size and about dialogs from layouts and wraps each in a plain function that
 * runs it modally. The two dialogs that edit something hold a reference to the caller's value,
 * fill their controls from it in onInit and write it back in onOk, so cancelling leaves it
 * unchanged. In the options, both axes go through the same step methods, each with its own table
 * of control ids.
 */
#include "tools/ruzed/dialogs.h"

#include <shlobj.h>

#include <algorithm>
#include <array>

#include "lib/core/files/drop_files.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/message_dialog.h"
#include "lib/protocol/position_tool.h"
#include "tools/ruzed/pictures.h"

namespace {

// Position links a step to its radio button and caption in the tables below. A step added here
// needs an id and a caption for both axes, or the new entries would be 0 and null.
constexpr std::array kFixedSteps{1, 4, 8, 16};

/// The controls that choose one axis's step.
struct StepItems {
    std::array<int, kFixedSteps.size()> fixed;
    std::array<const char*, kFixedSteps.size()> captions;
    int free;
    int number;
};
constexpr StepItems kStepX{
    {1049, 1050, 1051, 1052}, {"1ピクセル単位", "４ピクセル単位", "８ピクセル単位", "16ピクセル単位"}, 1055, 1065};
constexpr StepItems kStepY{
    {1053, 1061, 1062, 1063}, {"１ピクセル単位", "４ピクセル単位", "８ピクセル単位", "１６ピクセル単位"}, 1056, 1066};

class OptionsDialog : public LayoutDialog {
public:
    explicit OptionsDialog(RuzedSettings& settings) : LayoutDialog("オプション設定"), settings_(settings) {}

private:
    enum Item { Brackets = 1008, DragArea = 1054, Folder = 1059, PickFolder = 1060 };
    // In the order of the radio buttons; onOk turns the index of the checked one back into a mode
    // through this array.
    static constexpr std::array<int, 3> kModes{RuzedSettings::Position, RuzedSettings::PositionAndSize,
                                               RuzedSettings::ClientSideMap};

    Layout layout() override {
        return column(
            group("出力形式",
                  row(radio(kModes[0], "sx, sy"), radio(kModes[1], "sx, sy, width, height"),
                      radio(kModes[2], "for client side map")),
                  checkBox(Brackets, "全体を（）で括る")),
            group("領域移動形式",
                  row(stepGroup("X方向", kStepX, settings_.stepX), stepGroup("Y方向", kStepY, settings_.stepY)),
                  row("４隅から", number(DragArea), "ピクセル以内ならサイズ変更ドラッグと見なす")),
            group("カレントディレクトリの設定",
                  row(edit(Folder).grow(), button(PickFolder, "参照...").on([this] { pickFolder(); }))),
            okCancel());
    }

    // Choosing the free interval puts the step the dialog opened with into the number field, which
    // can be typed in only while that button is checked. The handler keeps a reference to `items`,
    // so these have to outlive the dialog, as the two constants do.
    Layout stepGroup(const char* caption, const StepItems& items, int step) {
        Layout choices = column().oneChoice();
        for (std::size_t i = 0; i < items.fixed.size(); ++i)
            choices.add(radio(items.fixed[i], items.captions[i]));
        choices.add(row(radio(items.free, "任意間隔").on([this, &items, step] { setInt(items.number, step); }),
                        number(items.number).enabledBy(items.free)));
        return group(caption, std::move(choices)).grow();
    }

    void onInit() override {
        checkRadio(settings_.outputMode, kModes);
        check(Brackets, settings_.bracketed);
        setInt(DragArea, settings_.dragArea);
        showStep(kStepX, settings_.stepX);
        showStep(kStepY, settings_.stepY);
        setText(Folder, settings_.currentDir);
    }

    // Step 8 is found at index 2 and checks the third button, 1051 for X. Step 5 is not found, so
    // the free button is checked. The number is filled in either way.
    void showStep(const StepItems& items, int step) {
        const auto fixed = std::ranges::find(kFixedSteps, step);
        check(fixed == kFixedSteps.end() ? items.free : items.fixed[fixed - kFixedSteps.begin()]);
        setInt(items.number, step);
    }

    // A negative index means that none of the fixed buttons is checked, so the typed number
    // counts.
    int chosenStep(const StepItems& items) const {
        const int fixed = checkedIndex(items.fixed);
        return fixed >= 0 ? kFixedSteps[fixed] : textInt(items.number);
    }

    // Changes only the edit field; the setting follows at OK. Cancelling the folder choice leaves
    // the field as it was.
    void pickFolder() {
        if (FCPathName folder;
            folder.browseFolder(hwnd, CSIDL_DRIVES, "カレントディレクトリの選択", BIF_RETURNONLYFSDIRS, text(Folder)))
            setText(Folder, folder);
    }

    bool onOk() override {
        // With no button checked, the former mode is kept.
        if (const int mode = checkedIndex(kModes); mode >= 0)
            settings_.outputMode = kModes[mode];
        settings_.bracketed = isChecked(Brackets);
        settings_.dragArea = textInt(DragArea);
        settings_.stepX = chosenStep(kStepX);
        settings_.stepY = chosenStep(kStepY);
        settings_.currentDir = text(Folder);
        // Comes last because the numbers above are taken as typed, without a check of their own.
        settings_.raiseToLimits();
        return true;
    }

    RuzedSettings& settings_;
};

class AreaSizeDialog : public LayoutDialog {
public:
    // `size` gives the numbers shown at first and receives the typed ones, so it has to live until
    // doModal returns.
    explicit AreaSizeDialog(FCSize& size) : LayoutDialog("領域サイズの指定"), size_(size) {}

private:
    enum Item { Width = 1003, Height = 1004 };

    Layout layout() override {
        return column(
            row("領域幅", number(Width), "領域高", number(Height)),
            label("ＣＧファイルから大きさを取得したい場合は、このダイアログにＣＧファイルををドロップして下さい。")
                .chars(44),
            okCancel());
    }

    void onInit() override {
        // Without this the window gets no WM_DROPFILES, which onMessage waits for.
        DragAcceptFiles(hwnd, TRUE);
        show(size_);
    }

    void show(FCSize size) {
        setInt(Width, size.cx);
        setInt(Height, size.cy);
    }

    // An empty result leaves the message to the dialog's usual handling; 0 says that the drop has
    // been dealt with.
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (message != WM_DROPFILES)
            return std::nullopt;
        FCDropFiles files;
        files.attach(reinterpret_cast<HDROP>(wParam));
        FCVSurface picture;
        // Only the first dropped file counts, and it is loaded just for its size. If it does not
        // load, the numbers stay as they are; if it does, they still need OK.
        if (const char* path = files.nextFile(); path && loadPicture(picture, path))
            show(picture.bounds().size());
        return 0;
    }

    bool onOk() override {
        // Taken as typed: zero or a negative number is not refused here.
        size_ = {textInt(Width), textInt(Height)};
        return true;
    }

    FCSize& size_;
};

class AboutDialog : public LayoutDialog {
public:
    AboutDialog() : LayoutDialog("position code generator") {}

private:
    enum Item { Text = 1066 };

    Layout layout() override {
        return column(
            label(Text,
                  FCString(position_tool::kProgramFile) + " " + versionText() +
                      "\n\n相対座標をグラフィカルに設定するためのツールです。\n\n"
                      "出力はクリックマップに対して行われます。\n適宜エディタ等で、テキストに張り付けてご利用下さい。")
                .chars(56),
            button(IDOK, "OK").chars(11).centered());
    }
};

}  // namespace

bool editOptions(HWND owner, RuzedSettings& settings) {
    return OptionsDialog(settings).doModal(owner) == IDOK;
}

// The dialog writes into this function's own copy. doModal has returned before the optional is
// built, so the result holds the new numbers.
std::optional<FCSize> askAreaSize(HWND owner, FCSize size) {
    return AreaSizeDialog(size).doModal(owner) == IDOK ? std::optional(size) : std::nullopt;
}

void showAboutBox(HWND owner) {
    AboutDialog().doModal(owner);
}

// Minor and build are joined without a dot: 1, 7, 3 and 4 give "ver.1.73 rev.4". The zeros are
// what shows if no version is filled in.
FCString versionText() {
    int major = 0, minor = 0, build = 0, revision = 0;
    readOwnFileVersion(major, minor, build, revision);
    return FCString::format("ver.%d.%d%d rev.%d", major, minor, build, revision);
}
