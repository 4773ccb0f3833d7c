/*
 * Edits how a list of choices is shown: a background picture, the area of the choices on it, the
 * panel pictures, the start of the text, the font and its shadow. `pictureSize` supplies sizes
 * from the pictures, and the font's line height ties the number of choices to the area's height.
 * Stored paths are shown through `toGamePath` and made relative again by `collect`. The font is
 * kept in `font_` and also in `lastSelectFont`, from which the next new line starts.
 */
#include "editor/model/commands/sysscreen/select_display.h"
#include "editor/model/commands/value_texts.h"
#include "editor/sysscreen/interface_dialogs.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/font_chooser.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/media/image/image_info.h"

namespace {

// Lives until the program ends and is shared by the dialogs of this class. It changes when a
// stored line is opened and as soon as a font is picked, so a pick outlasts a dialog that is then
// cancelled.
FontSpec& lastSelectFont() {
    static FontSpec font;
    return font;
}

class SelectDisplayDialog : public CommandDialog<DefineSelect> {
public:
    explicit SelectDisplayDialog(CommandEditParam& param)
        : CommandDialog(param, "選択肢表示の定義"), font_(lastSelectFont()) {}

private:
    enum Item {
        Background = 1270,
        PickBackground = 1625,
        SizeBackground = 1646,
        MaxChoices = 1272,
        SizeArea = 1647,
        TextX = 1273,
        TextY = 1274,
        Panel = 1271,
        PickPanel = 1636,
        FirstExtra = 1078,
        FirstExtraFile = 1275,
        FontText = 1283,
        PickFont = 1432,
        ShadowColour = 1284,
        PickShadowColour = 1629,
        ShadowWidth = 1285,
        ShadowHeight = 1286,
    };
    static constexpr RectItems kBackground{1743, 1755, 1740, 1698};
    static constexpr RectItems kArea{1747, 1759, 1741, 1699};
    static constexpr PositionButtons kBackgroundButtons{1435, 1668, 0};
    static constexpr PositionButtons kAreaButtons{1437, 1670, 1};
    static constexpr int kExtraButtons[DefineSelect::kExtraPanels] = {1648, 1649, 1650, 1651, 1652, 1626, 1627, 1628};
    static constexpr FileChoice kBackgroundChoice{"選択肢背景ＣＧの選択", kScreenPicture.filter, "g\\sy\\01\\"};
    static constexpr FileChoice kPanelChoice{"選択肢用選択アイテムの選択", kScreenPicture.filter, "g\\sy\\01\\"};
    static constexpr int kPanelStates = 3;  // side by side in the panel's picture
    static constexpr int kNewMaxChoices = 5;

    // Check boxes and file edits are found by counting on from the first id: the third panel,
    // index 2, has check box 1080 and file edit 1277. Index 8 would land on `FontText`, 1283. The
    // browse buttons have no such run of ids and need the table `kExtraButtons`.
    static int extraCheck(int i) { return FirstExtra + i; }
    static int extraFile(int i) { return FirstExtraFile + i; }

    // Serves the background, the panel and the extra panels alike. The item and the choice are
    // captured by value, as the button is pressed after this has returned.
    Layout picture(int item, int button, const FileChoice& choice) {
        return pickerField(edit(item).chars(40).grow(), button,
                           [this, item, choice] { pickImageWithTool(*this, item, choice); });
    }

    Layout layout() override {
        ItemIds dropped{Background, Panel};
        for (int i = 0; i < DefineSelect::kExtraPanels; ++i)
            dropped.push_back(extraFile(i));
        acceptFileNames(*this, dropped, "zup");
        const auto extraRow = [this](int i) {
            return row(checkBox(extraCheck(i), FCString().appendInt(i + 1)),
                       picture(extraFile(i), kExtraButtons[i], kPanelChoice).enabledBy(extraCheck(i)));
        };
        return column(
            group("背景画像ファイル", picture(Background, PickBackground, kBackgroundChoice)),
            group(
                "背景画像表示位置指定(x, y, w, h)",
                row(number(kBackground.x), number(kBackground.y), number(kBackground.width).disabled(),
                    number(kBackground.height).disabled(),
                    button(SizeBackground, "参照...").on([this] { sizeBackground(); }),
                    positionButtons(
                        *this, kBackground, [this] { ruzedWithDialogItems(*this, kBackground); }, kBackgroundButtons))),
            row(group("max肢数", number(MaxChoices).readOnly()),
                group("選択アイテム表示領域(x, y, w, h)（↑相対）",
                      row(number(kArea.x), number(kArea.y), number(kArea.width), number(kArea.height),
                          button(SizeArea, "参照...").on([this] { sizeArea(); }),
                          positionButtons(
                              *this, kArea, [this] { sendArea(); }, kAreaButtons))),
                group("文字開始位置", row(number(TextX), number(TextY)))),
            group("選択アイテムファイル", picture(Panel, PickPanel, kPanelChoice),
                  repeatedRows(DefineSelect::kExtraPanels, extraRow)),
            row(group("フォント指定",
                      row(edit(FontText).readOnly().chars(30), button(PickFont, "参照...").on([this] { pickFont(); }))),
                group("影指定(RRGGBB, 幅, 高) 幅=0 高=0で影無し",
                      row(colourField(*this, ShadowColour, PickShadowColour, "色..."), number(ShadowWidth),
                          number(ShadowHeight)))));
    }

    Layout closingRow() override { return okCancel("OK", "中止"); }

    FCString gamePath(const FCString& path) const { return project().paths().toGamePath(path); }

    void show(const DefineSelect& select) override {
        hint("背景用と同じ名前のDLTファイルがあるとアニメーション表示します");
        if (isNewLine()) {
            setInt(MaxChoices, kNewMaxChoices);
            setInt(TextX, 0);
            setInt(TextY, 0);
        } else {
            font_ = lastSelectFont() = select.font;
            setText(Background, gamePath(select.background));
            setText(Panel, gamePath(select.panel));
            // Only the place is stored; the width and height come from the picture itself in
            // `showBackgroundSize`, and `collect` drops them again.
            kBackground.write(*this, {select.position.x, select.position.y});
            kArea.write(*this, select.area);
            setInt(TextX, select.textStart.x);
            setInt(TextY, select.textStart.y);
            for (int i = 0; i < DefineSelect::kExtraPanels; ++i) {
                const FCString& extra = select.extraPanels[i];
                // A panel is off when its path is empty or `kUnused`; the marker itself is not
                // passed on to the file edit.
                const bool used = !extra.empty() && extra != DefineSelect::kUnused;
                showOptional(*this, extraCheck(i), extraFile(i), used ? gamePath(extra) : FCString());
            }
            showBackgroundSize();
            // The count is not stored, so it is worked out from the height: 150 with lines of 30
            // gives 5. The test keeps a font without a line height from causing a division by
            // zero.
            if (font_.lineHeight > 0)
                setInt(MaxChoices, select.area.height / font_.lineHeight);
        }
        setText(ShadowColour, colorToHexText(select.shadowColour));
        setInt(ShadowWidth, select.shadowWidth);
        setInt(ShadowHeight, select.shadowHeight);
        showFont();
    }

    void showFont() { setText(FontText, concatenate(font_.faceName, " size:", font_.size)); }

    void pickFont() {
        if (chooseFont(hwnd, font_))
            lastSelectFont() = font_;
        showFont();
    }

    // Gives nothing when the field is empty or the picture cannot be read; the callers then leave
    // their fields as they are.
    std::optional<FCSize> pictureSize(int item) const {
        UxImageInfo info;
        if (!hasText(item) || !info.read(gamePath(text(item)).c_str()))
            return std::nullopt;
        return FCSize{info.width, info.height};
    }

    void showBackgroundSize() {
        if (const auto size = pictureSize(Background)) {
            setInt(kBackground.width, size->cx);
            setInt(kBackground.height, size->cy);
        }
    }

    void sizeBackground() {
        if (hasText(Background))
            showBackgroundSize();
        else
            editRectFields(*this, kBackground);
    }

    void sizeArea() {
        if (!hasText(Panel)) {
            editRectFields(*this, kArea);
            return;
        }
        // With a panel of 600 × 40, a font size of 24, a line height of 30 and 5 choices, the text
        // starts at y = 8 and the area becomes 200 × 150. The width is a third because the picture
        // holds three states side by side. The product is formed in 64 bits before it is brought
        // into the range of an int, so the multiplication cannot overflow.
        if (const auto size = pictureSize(Panel)) {
            setInt(TextY, (size->cy - font_.size) / 2);
            setInt(kArea.width, size->cx / kPanelStates);
            setInt(kArea.height, saturatedInt(std::int64_t{textInt(MaxChoices)} * font_.lineHeight));
        }
    }

    void sendArea() {
        // A width that was typed or worked out before is sent as it stands; only an empty one has
        // the area's size filled in from the panel's picture first.
        if (!hasText(kArea.width)) {
            if (const auto size = pictureSize(Panel)) {
                setInt(kArea.width, size->cx / kPanelStates);
                setInt(kArea.height, saturatedInt(std::int64_t{textInt(MaxChoices)} * size->cy));
            }
        }
        // The id is that of the area's buttons, and the background goes along as overlay because
        // the area is relative to it.
        ruzedWithDialogItems(*this, kArea, {.requestId = kAreaButtons.requestId, .overlay = text(Background)});
    }

    Refusal collect(DefineSelect& select) override {
        if (!hasText(Background))
            return {"背景用の画像ファイルを指定してください", Background};
        if (!hasText(Panel))
            return {"選択肢用の選択アイテム（パネル）を指定してください", Panel};
        if (!showsAgainAsColour(*this, ShadowColour))
            return {kColourRefusal, ShadowColour};
        const ProjectPaths& paths = project().paths();
        select.background = paths.toGameRelativePath(text(Background));
        select.panel = paths.toGameRelativePath(text(Panel));
        // A row reopens on only with a picture other than the "-1" of a row that is off.
        for (int i = 0; i < DefineSelect::kExtraPanels; ++i) {
            // An unticked row stores `kUnused` whatever its file edit says, so the picture of a
            // row turned off is not kept. A ticked row without a picture is refused under the
            // number it has on screen, one above the index.
            if (!isChecked(extraCheck(i))) {
                select.extraPanels[i] = DefineSelect::kUnused;
                continue;
            }
            select.extraPanels[i] = paths.toGameRelativePath(text(extraFile(i)));
            if (select.extraPanels[i].empty() || select.extraPanels[i] == DefineSelect::kUnused)
                return {FCString::format("選択アイテム%dの画像ファイルを指定してください", i + 1), extraFile(i)};
        }
        const StoredArea background = kBackground.read(*this);
        select.position = {background.x, background.y};
        select.area = kArea.read(*this);
        select.textStart = {textInt(TextX), textInt(TextY)};
        select.shadowWidth = textInt(ShadowWidth);
        select.shadowHeight = textInt(ShadowHeight);
        select.shadowColour = static_cast<int>(hexTextToColor(text(ShadowColour)));
        select.font = font_;
        return {};
    }

    // The edit shows only its name and size, so the whole font is kept here for `collect` and for
    // the sums with its line height.
    FontSpec font_;
};

}  // namespace

int runSelectDisplayDialog(CommandEditParam& param) {
    return runDialog<SelectDisplayDialog>(param);
}
