/*
 * Edits one message area: its background, animations, text and name areas, fonts, shadows, ruby,
 * section colours and print sockets. show() spreads a stored area over the items with the help of
 * showNameAndDrawing(), showShadow() and showExtended(), and collect() goes the other way,
 * refusing entries that would open differently the next time. The fonts have no item that holds
 * them: they live in fonts_, and lastFonts() carries them from one dialog to the next. Most
 * colours are plain RRGGBB text, but the ruby's may also be negative numbers and therefore pass
 * through colourText() and typedColour().
 */
#include <algorithm>

#include "editor/model/commands/sysscreen/message_area.h"
#include "editor/model/commands/value_texts.h"
#include "editor/sysscreen/interface_dialogs.h"
#include "editor/sysscreen/message_area_parts.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/font_chooser.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/position_link.h"
#include "lib/core/text/fields.h"

namespace {

using Area = DefineMessageArea;

/// The two fonts of the last area opened or chosen, with which a new area starts.
struct AreaFonts {
    FontSpec message;
    FontSpec name;
};
// The fonts are built at the first call and kept until the program ends, so they are shared by all
// dialogs and a returned reference stays valid.
AreaFonts& lastFonts() {
    static AreaFonts fonts;
    return fonts;
}

/// A colour section's items.
struct SectionItems {
    int check;
    int font;
    int pickFont;
    int edge;
    int pickEdge;
};
// The rows are positional: check, font, pickFont, edge, pickEdge. Row i belongs to
// area.sections[i], which the window labels i + 1. The button ids jump from 1652 to 1626 within
// the second row, so they cannot be computed.
constexpr SectionItems kSections[Area::kSections] = {
    {1085, 1280, 1650, 1281, 1651}, {1086, 1282, 1652, 1283, 1626}, {1087, 1284, 1627, 1285, 1628},
    {1088, 1286, 1629, 1287, 1630}, {1089, 1288, 1631, 1289, 1632}, {1090, 1290, 1633, 1291, 1634},
};

/// A shadow's items.
struct ShadowItems {
    int check;
    int colour;
    int pick;
    int dx;
    int dy;
};

// The labels begin at 1 because sections 0 and 7 are fixed rows that sections() adds by itself.
constexpr const char* kSectionLabels[Area::kSections] = {"１", "２", "３", "４", "５", "６"};

// The counterpart of typedColour(): -2 is shown as "-2", while 0 and above is shown as hex digits.
FCString colourText(int colour) {
    return colour < 0 ? FCString().appendInt(colour) : colorToHexText(colour);
}

/// Whether the ruby's colour is a negative number, the mark of a font's own colour, which RRGGBB cannot be.
bool isColourMark(TextView typed) {
    // The whole text has to be a number, so a minus sign followed by other characters is no mark.
    // "000012" is a whole number but not negative, and so stays a colour.
    return isWholeInt(typed) && parseInt(typed) < 0;
}

/// A negative number is kept; anything else is RRGGBB.
int typedColour(const FCDialogBase& dialog, int item) {
    const FCString typed = dialog.text(item);
    // Reading a mark as hex digits would lose it, so it is tested for first: "-2" gives -2, while
    // "000010" is read as RRGGBB.
    return isColourMark(typed) ? parseInt(typed) : static_cast<int>(hexTextToColor(typed));
}

class MessageAreaDialog : public CommandDialog<Area> {
public:
    // fonts_ starts as a copy of the last fonts, so initial() can give them to a new area.
    // sockets_ receives the dialog while it is still being constructed.
    explicit MessageAreaDialog(CommandEditParam& param)
        : CommandDialog(param, "メッセージ表示オブジェクトの設定"), fonts_(lastFonts()), sockets_(*this) {}

private:
    enum Item {
        Pages = 1767,
        Id = 1434,
        InGroup = 1092,
        Group = 1278,
        Plane = 1585,
        Picture = 1596,
        NoBackground = 1607,
        PictureFile = 1270,
        PickPicture = 1624,
        PlaneColour = 1273,
        PickPlaneColour = 1647,
        Transparency = 1274,
        EditFrame = 1648,
        HasOpening = 1079,
        Opening = 1271,
        PickOpening = 1636,
        HasClosing = 1080,
        Closing = 1272,
        PickClosing = 1646,
        MarginX = 1164,
        MarginY = 1165,
        ApplyMargins = 1052,
        MessageFont = 1432,
        HasNameArea = 1078,
        NameFont = 1433,
        HidesName = 1081,
        Stretches = 1094,
        Stretch = 1279,
        EditStretch = 1635,
        NewDrawing = 1097,
        VerticalText = 1098,
        VerticalName = 1099,
        Balloon = 1083,
        History = 1146,
        Extended = 1082,
        RubyHeight = 1275,
        RubySpacing = 1276,
        RubyColour = 1277,
        PickRubyColour = 1649,
        HasRubyEdge = 1100,
        RubyEdge = 1298,
        PickRubyEdge = 1639,
        NormalSection = 1084,
        RubySection = 1091,
        UsesSockets = 1093,
    };
    static constexpr RectItems kFrame{1743, 1755, 1740, 1698};
    // Named although it holds just the defaults, because the help needs the ids of the two buttons
    // as well as the layout.
    static constexpr PositionButtons kFrameButtons{};
    static constexpr RectItems kText{1747, 1759, 1741, 1699};
    static constexpr RectItems kName{1748, 1760, 1742, 1700};
    // In the order top, right, bottom, left, as the label in extendedDisplay() says; the index is
    // also that of area.decorationCorrection.
    static constexpr std::array<int, 4> kCorrections{1299, 1300, 1301, 1302};
    // Positional: check, colour, pick, dx, dy.
    static constexpr ShadowItems kMessageShadow{1095, 1292, 1637, 1293, 1294};
    static constexpr ShadowItems kNameShadow{1096, 1295, 1638, 1296, 1297};
    // Shown as both margins of a new area; for a stored one show() works them out from its sizes.
    static constexpr int kDefaultMargin = 12;
    static constexpr int kHistories = 4;

    Area initial() override {
        Area area;
        area.messageFont = fonts_.message;
        area.nameFont = fonts_.name;
        return area;
    }

    Layout layout() override {
        acceptFileNames(*this, {PictureFile}, "zup");
        acceptFileNames(*this, {Opening, Closing}, "dlt");
        // The handlers below work across both tabs: collect() and checkColours() read the items of
        // either page, whichever is in front.
        return tabs(Pages,
                    page("ウィンドウと文字", row(column(identity(), background(), animations(), textArea()),
                                                 column(nameArea(), shadows(), drawing()))),
                    page("拡張表示とPrintSocket", row(column(extendedDisplay(), sections()), sockets())));
    }

    bool isKind(int radio) const { return isChecked(radio); }

    Layout identity() {
        return column(row("ID", number(Id).chars(6), checkBox(InGroup, "参照グループに含める")),
                      form("間接参照定義（式可）", edit(Group).grow().enabledBy(InGroup)));
    }

    Layout background() {
        const auto picture = [this] { return isKind(Picture); };
        const auto plane = [this] { return isKind(Plane); };
        // Width and height stay open without a background too, because the text area is laid out
        // within the frame. Only a picture brings its own size.
        const auto sized = [this] { return !isKind(Picture); };
        // Copied into the button's handler, which runs long after this method has returned.
        const FileChoice choice{"メッセージウィンドウＣＧの選択", kScreenPicture.filter, "g\\sy\\00\\"};
        return group("背景の設定",
                     row(radio(Plane, "背景は平面"), radio(Picture, "背景は画像"), radio(NoBackground, "背景なし")),
                     pickerField(edit(PictureFile).grow(), PickPicture,
                                 [this, choice] { pickImageWithTool(*this, PictureFile, choice); })
                         .enabledIf(picture),
                     row("色(RRGGBB形式)", edit(PlaneColour).chars(8).enabledIf(plane),
                         button(PickPlaneColour, "参照...").on([this] { pickColorToItem(*this, PlaneColour); }),
                         "透明度(0-16)", number(Transparency).enabledIf(plane)),
                     row("始点(x, y)", number(kFrame.x), number(kFrame.y), "領域(w, h)",
                         number(kFrame.width).enabledIf(sized), number(kFrame.height).enabledIf(sized)),
                     row(button(EditFrame, "参照...").on([this] { editRectFields(*this, kFrame); }),
                         positionButtons(
                             *this, kFrame, [this] { sendFrame(); }, kFrameButtons)));
    }

    Layout animations() {
        // Both choices share one filter and folder and differ only in their titles.
        const FileChoice opening{"メッセージウィンドウオープンアニメの選択", kAnimationFilter, "g\\sy\\00\\"};
        const FileChoice closing{"メッセージウィンドウクローズアニメの選択", kAnimationFilter, "g\\sy\\00\\"};
        return group("アニメーション設定", checkBox(HasOpening, "オープンアニメを使う"),
                     fileField(*this, Opening, PickOpening, opening).enabledBy(HasOpening),
                     checkBox(HasClosing, "クローズアニメを使う"),
                     fileField(*this, Closing, PickClosing, closing).enabledBy(HasClosing));
    }

    Layout textArea() {
        // The margins are an aid for filling in the text area and are not stored. applyMargins()
        // turns them into a rectangle, and show() derives them again from the stored sizes.
        return group("メッセージ描画設定（領域は背景相対）", rectFields(kText),
                     row("領域補正値：", number(MarginX), number(MarginY),
                         button(ApplyMargins, "反映").on([this] { applyMargins(); })),
                     button(MessageFont, "FONT設定...").on([this] { chooseAreaFont(fonts_.message, true); }));
    }

    // The stretch text is read-only, so the author changes it only through editStretch(). The
    // boxes for hiding the name and for stretching do not depend on the name area and stay usable
    // without it.
    Layout nameArea() {
        return group("名前描画設定（領域はフレーム相対）", checkBox(HasNameArea, "名前専用領域を使う"),
                     column(rectFields(kName), button(NameFont, "FONT設定...").on([this] {
                         chooseAreaFont(fonts_.name, false);
                     })).enabledBy(HasNameArea),
                     checkBox(HidesName, "名前表示をしない"), checkBox(Stretches, "文字数で背景が変化"),
                     row(edit(Stretch).readOnly().grow(), button(EditStretch, "設定...").on([this] {
                         editStretch();
                     })).enabledBy(Stretches));
    }

    Layout shadow(TextView caption, const ShadowItems& items) {
        // The box has no caption because the group's title names the shadow; the colour and
        // offsets follow that box.
        return group(caption, row(checkBox(items.check, ""),
                                  row(colourField(*this, items.colour, items.pick), number(items.dx), number(items.dy))
                                      .enabledBy(items.check)));
    }

    Layout shadows() {
        return column(shadow("メッセージ文字影設定（色, ずらしX, Y)", kMessageShadow),
                      shadow("名前描画文字影設定", kNameShadow));
    }

    Layout drawing() {
        // The vertical boxes are disabled without the new drawing, but collect() reads them
        // without asking NewDrawing. The history list holds 0 to 3 in order, so an entry's index
        // is also its number.
        return column(group("新しい描画アルゴリズムの適用", checkBox(NewDrawing, "新描画方法を利用"),
                            row(checkBox(VerticalText, "本文を縦書きする"), checkBox(VerticalName, "名前を縦書きする"))
                                .enabledBy(NewDrawing)),
                      group("吹き出し履歴数", row(checkBox(Balloon, "吹出しとして取り扱う"),
                                                  combo(History, {"0", "1", "2", "3"}).chars(4).enabledBy(Balloon))));
    }

    Layout extendedDisplay() {
        // The edge colour depends on two boxes. With HasRubyEdge alone it would open while the
        // extended display around it is switched off.
        const auto edged = [this] { return isChecked(Extended) && isChecked(HasRubyEdge); };
        return group("表示拡張指定", checkBox(Extended, "拡張表示(ルビやカラー変更)を行う"),
                     column(row("ルビ高", number(RubyHeight), "spacing", number(RubySpacing)),
                            row("装飾位置補正（上,右,下,左）", number(kCorrections[0]), number(kCorrections[1]),
                                number(kCorrections[2]), number(kCorrections[3])),
                            form("ルビ色(RRGGBB形式)", colourField(*this, RubyColour, PickRubyColour),
                                 checkBox(HasRubyEdge, "縁色(RRGGBB形式)"),
                                 colourField(*this, RubyEdge, PickRubyEdge).enabledIf(edged)))
                         .enabledBy(Extended));
    }

    Layout sections() {
        // Sections 0 and 7 are shown for orientation only: their boxes are disabled and are not
        // read by collect().
        Layout rows = grid(row(checkBox(NormalSection, "０").disabled(), "通常のメッセージ描画に使われます"));
        for (int i = 0; i < Area::kSections; ++i) {
            const SectionItems& s = kSections[i];
            rows.add(row(checkBox(s.check, kSectionLabels[i]),
                         row(colourField(*this, s.font, s.pickFont), colourField(*this, s.edge, s.pickEdge))
                             .enabledBy(s.check)));
        }
        rows.add(row(checkBox(RubySection, "７").disabled(), "ルビの描画に使われます。"));
        return group("section color (font / edge: RRGGBB形式)", std::move(rows));
    }

    Layout sockets() {
        return group("PrintSocket 定義", checkBox(UsesSockets, "PrintSocketを利用する"),
                     sockets_.layout().enabledBy(UsesSockets));
    }

    void onClick(int id) override {
        // Either box can bring about the ignored combination, by ticking the shadow or by clearing
        // the name area, so both are watched. The author is only told; no box is changed.
        if ((id == HasNameArea || id == kNameShadow.check) && isChecked(kNameShadow.check) && !isChecked(HasNameArea))
            hint("名前描画の文字影指定は、名前専用領域が使われていない場合設定しても無視されます。");
    }

    void show(const Area& area) override {
        sockets_.show(area.printSockets);
        // Written first for both cases: a new area keeps these values, and a stored one has them
        // replaced further down.
        setInt(MarginX, kDefaultMargin);
        setInt(MarginY, kDefaultMargin);
        // Opening a stored area makes its fonts the last ones, so an area added next starts with
        // them. A new area has its fonts from there already.
        if (!isNewLine())
            lastFonts() = fonts_ = {area.messageFont, area.nameFont};
        setInt(Id, area.id);
        // An area without a group is shown with an empty text, not with the stored text that
        // stands for no group.
        showOptional(*this, InGroup, Group, area.hasReferenceGroup() ? area.referenceGroup : FCString());
        // The radio buttons must be listed in the order of Area::Background, here as in collect(),
        // because the enum's value serves as the index.
        checkIndex(static_cast<int>(area.background), {Plane, Picture, NoBackground});
        // The colour item is left unfilled for the other backgrounds.
        if (area.background == Area::Background::Plane)
            setText(PlaneColour, colorToHexText(area.planeColour));
        setText(PictureFile, area.picture);
        setInt(Transparency, area.transparency);
        showOptional(*this, HasOpening, Opening, area.openAnimation);
        showOptional(*this, HasClosing, Closing, area.closeAnimation);
        kFrame.write(*this, area.frame);
        // A new area stops here. Its text and name areas stay blank, and the default margins are
        // ready for the button that fills in the text area.
        if (isNewLine())
            return;
        kText.write(*this, area.textArea);
        // Sizes typed at the ends of an int differ by more than an int holds.
        const auto margin = [](int outer, int inner) { return saturatedInt((std::int64_t{outer} - inner) / 2); };
        // A frame 640 wide with text 616 wide gives (640 - 616) / 2 = 12. Only sizes count, so
        // text that is off centre gets the same value, and an odd difference of 25 is cut to 12.
        setInt(MarginX, margin(area.frame.width, area.textArea.width));
        setInt(MarginY, margin(area.frame.height, area.textArea.height));
        // A width of 0 or less means that the area has no name area; the box then stays clear and
        // the four items are not filled.
        if (area.nameArea.width > 0) {
            check(HasNameArea);
            kName.write(*this, area.nameArea);
        }
        showNameAndDrawing(area);
        showExtended(area);
        // No flag is stored for this box: it follows from whether the list has entries.
        check(UsesSockets, !area.printSockets.empty());
    }

    void showNameAndDrawing(const Area& area) {
        check(HidesName, area.hidesName);
        showOptional(*this, Stretches, Stretch, area.hasNameStretch() ? area.nameStretch : FCString());
        // The box follows hasNameStretch() itself, not whether the text shown happens to be empty.
        check(Stretches, area.hasNameStretch());
        showShadow(kMessageShadow, area.messageShadow);
        showShadow(kNameShadow, area.nameShadow);
        check(NewDrawing, area.newDrawing);
        check(VerticalText, area.verticalText);
        check(VerticalName, area.verticalName);
        check(Balloon, area.balloon > 0);
        // The stored number is the history plus one, as 0 already means no balloon: a stored 3
        // selects index 2, the entry "2".
        if (area.balloon > 0)
            setCbCurSel(History, saturatedInt(std::int64_t{area.balloon} - 1));
    }

    void showShadow(const ShadowItems& items, const TextShadow& shadow) {
        check(items.check, shadow.on);
        // The values of a shadow that is off are not shown, even if the area holds some.
        if (!shadow.on)
            return;
        setText(items.colour, colorToHexText(shadow.colour));
        setInt(items.dx, shadow.dx);
        setInt(items.dy, shadow.dy);
    }

    void showExtended(const Area& area) {
        check(Extended, area.extended);
        if (area.extended) {
            setInt(RubyHeight, area.rubyHeight);
            setInt(RubySpacing, area.rubySpacing);
            // Goes through colourText() because the ruby may carry -1 or -2, the marks for the
            // message font's own colour and its edge.
            setText(RubyColour, colourText(area.rubyColour));
            for (std::size_t i = 0; i < kCorrections.size(); ++i)
                setInt(kCorrections[i], area.decorationCorrection[i]);
            check(HasRubyEdge, area.hasRubyEdge);
            if (area.hasRubyEdge)
                setText(RubyEdge, colourText(area.rubyEdgeColour));
        }
        // Stands outside the test above: section colours are shown whether or not the extended
        // display is on, and collectExtended() likewise stores them either way.
        for (int i = 0; i < Area::kSections; ++i) {
            const Area::ColourPair& pair = area.sections[i];
            check(kSections[i].check, pair.isSet());
            // A section may have just one of its colours. The other item stays blank, and a blank
            // item is read back as kNoColour.
            if (pair.font != Area::kNoColour)
                setText(kSections[i].font, colorToHexText(pair.font));
            if (pair.edge != Area::kNoColour)
                setText(kSections[i].edge, colorToHexText(pair.edge));
        }
    }

    // The picture's name goes along as the overlay whichever background is chosen.
    void sendFrame() { ruzedWithDialogItems(*this, kFrame, {.requestId = 0, .overlay = text(PictureFile)}); }

    void applyMargins() {
        // Does nothing until all six items are filled, so a blank one is not taken for 0 and the
        // text area already entered is not overwritten.
        if (!hasTexts({kFrame.x, kFrame.y, kFrame.width, kFrame.height, MarginX, MarginY}))
            return;
        const int x = textInt(MarginX);
        const int y = textInt(MarginY);
        const auto inner = [](int size, int margin) {
            // Reckoned in 64 bits, because twice a large margin would not fit an int; the result
            // is then held to an int's range.
            return saturatedInt(std::int64_t{size} - 2 * std::int64_t{margin});
        };
        // The text area is relative to the frame, so the margins themselves are its start. A frame
        // of 640 by 120 with margins 12 and 8 gives (12, 8, 616, 104), each margin being taken off
        // on both sides.
        kText.write(*this, {x, y, inner(textInt(kFrame.width), x), inner(textInt(kFrame.height), y)});
    }

    // font is the matching half of fonts_, and message tells which half of lastFonts() is to
    // follow it. The choice is remembered there at once, so the next new area starts with it even
    // if this dialog is cancelled.
    void chooseAreaFont(FontSpec& font, bool message) {
        if (!chooseFont(hwnd, font))
            return;
        (message ? lastFonts().message : lastFonts().name) = font;
    }

    void editStretch() {
        // Tells the stretch editor about the background: "2," and the file name for a picture, or
        // "3" with the frame's size otherwise, such as "3,640,120". With no radio button chosen it
        // stays empty.
        FCString description;
        if (isKind(Picture))
            description = "2," + text(PictureFile);
        else if (isKind(Plane) || isKind(NoBackground))
            description = joinFields(",", "3", text(kFrame.width), text(kFrame.height));
        FCString stretch = text(Stretch);
        // The item changes only when the editor reports success, so giving up there keeps the
        // earlier stretch.
        if (editNamePlateStretch(*this, stretch, description))
            setText(Stretch, stretch);
    }

    // Most refusals come before the first assignment, so they leave the area alone. The one for
    // the ruby's height must wait until the sections are read and can leave the area partly
    // filled.
    Refusal collect(Area& area) override {
        if (!hasText(Id))
            return Refusal::field(Id);
        // An animation ticked without its file is stored as none, which opens unticked.
        for (const auto& [box, file] : {std::pair{HasOpening, Opening}, std::pair{HasClosing, Closing}}) {
            // The two pairs are handled alike, opening first, and the first ticked box without a
            // file is reported.
            if (const Refusal empty = requireTickedText(*this, box, file))
                return empty;
        }
        // The line tells a name area by its width, and a group by a reference that is not -1.
        if (const Refusal below = atLeast(kName.width, 1, isChecked(HasNameArea)))
            return below;
        // A plane takes a transparency of 0 to 16; an emptied field would be stored as 0.
        if (isKind(Plane) &&
            (!hasText(Transparency) || textInt(Transparency) < 0 || textInt(Transparency) > Area::kMostTransparency))
            return Refusal::field(Transparency);
        if (Refusal empty = requireTickedRow(*this, InGroup, {Group}, "間接参照定義（式可）"))
            return empty;
        // Comes before the check of the colours, so a ticked section with nothing in it is
        // reported as empty and not as a wrong colour.
        if (Refusal empty = refuseEmptySections())
            return empty;
        // A temporary area holding only the typed group puts the question to the model's own test,
        // so that the dialog and the stored line agree on what counts as a group. "L9" names one,
        // while "-1" does not.
        if (isChecked(InGroup) && !Area{.referenceGroup = text(Group)}.hasReferenceGroup())
            return {
                "「間接参照定義（式可）」が -1 と読めると、グループなしになります。"
                "L9 のようなレジスタ参照で名付けて下さい。",
                Group};
        if (const Refusal colour = checkColours())
            return colour;
        area.id = textInt(Id);
        // checkedIndex() is negative when no button is chosen; the area then counts as a plane,
        // the first in the list.
        area.background = static_cast<Area::Background>(std::max(checkedIndex({Plane, Picture, NoBackground}), 0));
        area.newDrawing = isChecked(NewDrawing);
        area.verticalText = isChecked(VerticalText);
        area.verticalName = isChecked(VerticalName);
        area.hidesName = isChecked(HidesName);
        // The reverse of showNameAndDrawing(): index 2 is stored as 3. A list without a selection
        // reports -1, which is raised to 0 and stored as 1, a balloon without history.
        area.balloon = isChecked(Balloon) ? std::max(cbCurSel(History), 0) + 1 : 0;
        area.planeColour = static_cast<int>(hexTextToColor(text(PlaneColour)));
        area.transparency = textInt(Transparency);
        area.picture = text(PictureFile);
        area.openAnimation = optionalText(*this, HasOpening, Opening);
        area.closeAnimation = optionalText(*this, HasClosing, Closing);
        area.frame = kFrame.read(*this);
        area.textArea = kText.read(*this);
        // Without the box an empty area is stored, whatever the four items still hold.
        area.nameArea = isChecked(HasNameArea) ? kName.read(*this) : StoredArea{};
        // Must come before the next check, which looks at area.extended and area.sections. One
        // section with a colour is enough to let the ruby's height be 0.
        collectExtended(area);
        // Extended display is read back from a ruby or a colour section.
        if (const Refusal below =
                atLeast(RubyHeight, 1, area.extended && std::ranges::none_of(area.sections, &Area::ColourPair::isSet)))
            return below;
        // When the box is ticked the text is known to be filled, since an empty one was refused
        // above.
        area.referenceGroup = isChecked(InGroup) && hasText(Group) ? text(Group) : FCString(Area::kNoText);
        // Clearing the box drops the entries of the list from the stored area, and the box then
        // opens clear again.
        area.printSockets = isChecked(UsesSockets) ? sockets_.entries() : std::vector<FCString>();
        area.nameStretch = isChecked(Stretches) ? text(Stretch) : FCString(Area::kNoStretch);
        area.messageShadow = readShadow(kMessageShadow);
        area.nameShadow = readShadow(kNameShadow);
        // Taken from fonts_, which the two font buttons change directly.
        area.messageFont = fonts_.message;
        area.nameFont = fonts_.name;
        return {};
    }

    /// Refuses a colour that would open otherwise: text that is no RRGGBB, or for the ruby no mark either.
    Refusal checkColours() const {
        // The ruby's two colours are checked apart because only they may be negative marks such as
        // -1 or -2.
        for (const int ruby : {RubyColour, RubyEdge}) {
            if (!showsAgainAsColour(*this, ruby) && !isColourMark(text(ruby)))
                return {kColourRefusal, ruby};
        }
        // No box is asked here: the text of an unticked section or shadow is checked as well and
        // can cause a refusal.
        std::vector<int> colours = {PlaneColour, kMessageShadow.colour, kNameShadow.colour};
        for (const SectionItems& section : kSections)
            colours.insert(colours.end(), {section.font, section.edge});
        for (const int colour : colours) {
            if (!showsAgainAsColour(*this, colour))
                return {kColourRefusal, colour};
        }
        return {};
    }

    void collectExtended(Area& area) {
        area.extended = isChecked(Extended);
        // The ruby's values are read even when the extended display is off; showExtended() then
        // leaves them unshown.
        area.rubyHeight = textInt(RubyHeight);
        area.rubySpacing = textInt(RubySpacing);
        for (std::size_t i = 0; i < kCorrections.size(); ++i)
            area.decorationCorrection[i] = textInt(kCorrections[i]);
        // A plain hex conversion would not keep the marks, so both ruby colours are read with
        // typedColour().
        area.rubyColour = typedColour(*this, RubyColour);
        area.hasRubyEdge = isChecked(HasRubyEdge);
        area.rubyEdgeColour = typedColour(*this, RubyEdge);
        for (int i = 0; i < Area::kSections; ++i) {
            const SectionItems& s = kSections[i];
            // Gives kNoColour for an unticked section and for a blank item. A ticked section with
            // only its font filled thus becomes a font colour paired with kNoColour.
            const auto member = [&](int item) {
                return isChecked(s.check) && hasText(item) ? static_cast<int>(hexTextToColor(text(item)))
                                                           : Area::kNoColour;
            };
            area.sections[i] = {member(s.font), member(s.edge)};
        }
    }

    /// A section without either colour is stored as one that is not set.
    Refusal refuseEmptySections() const {
        for (const SectionItems& s : kSections) {
            // One colour of the two is enough, so both items are passed as a single row.
            if (Refusal empty = requireTickedRow(*this, s.check, {s.font, s.edge}, "font か edge の色"))
                return empty;
        }
        return {};
    }

    TextShadow readShadow(const ShadowItems& items) const {
        // The colour and offsets are read even when the box is clear; the first member tells
        // whether the shadow applies.
        return {isChecked(items.check), hexTextToColor(text(items.colour)), textInt(items.dx), textInt(items.dy)};
    }

    std::vector<ItemHelp> itemHelp() const override;

    // The member functions above can use this although it is declared after them, because their
    // bodies are compiled as if the class were complete.
    static constexpr char kAnimationFilter[] = "Quilletアニメーションファイル,*.dlt,全てのファイル,*.*";

    // The working copy of this area's fonts: show() loads it from a stored area, the font buttons
    // change it and collect() stores it.
    AreaFonts fonts_;
    // Holds the socket entries and supplies its own layout; this dialog only fills it, reads it
    // and switches it with UsesSockets.
    PrintSocketList sockets_;
};

// An entry can join one text to several items, browse buttons included. The shadows, the section
// colours, the name stretch and the sockets have no entry here.
std::vector<ItemHelp> MessageAreaDialog::itemHelp() const {
    return {
        {{Id, InGroup, Group},
         paneHelp("IDは0～255の任意の番号です。通常、標準のメッセージ領域を0とし、ほかはそれに続けて番号を振ります。\n"
                  "参照グループに含めると、互いに排他的なフレームのグループに入ります。グループはL9（システムローカル"
                  "レジスタ9）のようなレジスタ参照で名付け、ロードしたゲームはそれを通して選ばれていた領域を戻します。"
                  "L9はStagoraが標準フレームのグループ化に予約しています。")},
        {{Plane, Picture, NoBackground},
         paneHelp("背景は平面：一色で塗った平面を背景にします。\n背景は画像：画像ファイルから作ったレイヤーを背景にしま"
                  "す。\n"
                  "背景なし：背景を使いません。")},
        {{PictureFile, PickPicture},
         paneHelp("背景を画像で作成する際、背景にするレイヤーを作成する画像ファイルを指定します。\n"
                  "背景領域の大きさは、画像の大きさになります。")},
        {{PlaneColour, PickPlaneColour},
         paneHelp("平面の色をRRGGBB形式で指定します。(help/GLOSSARY/format.color.html)")},
        {{Transparency},
         paneHelp("平面の透明度を、Quillet標準透明度形式(0-16)で指定します。(help/GLOSSARY/format.fade.html)")},
        {{kFrame.x, kFrame.y, kFrame.width, kFrame.height, EditFrame, kFrameButtons.take, kFrameButtons.send},
         paneHelp(
             "背景の位置と大きさを、ゲーム画面の座標で指定します。画像の背景では大きさは画像のもので、指定できません。"
             "平面では位置と大きさを指定します。背景がなくても、論理的な背景領域は指定して下さい。")},
        {{HasOpening, HasClosing, Opening, Closing, PickOpening, PickClosing},
         paneHelp(
             "オープンとクローズのアニメーションはDLTファイルだけです。オープンアニメは確保したレイヤーに背景を作る"
             "ために表示するので、ループさせず、最後のコマを最終的な背景画像と同じにして下さい。")},
        {{kText.x, kText.y, kText.width, kText.height},
         paneHelp("メッセージの描画領域を、背景（フレーム）からの相対座標で指定します。領域補正値を入れて「反映」を"
                  "押すのが簡単です。")},
        {{ApplyMargins, MarginX, MarginY}, paneHelp("左右と上下の余白です。「反映」で描画領域にします。（例：12, 8）")},
        {{HasNameArea, kName.x, kName.y, kName.width, kName.height},
         paneHelp("名前表示に専用領域を使用する場合、この部分を設定します。\n"
                  "領域の指定は、メッセージ領域と同様、メッセージ背景相対座標で設定します。")},
        {{HidesName},
         paneHelp("名前専用領域がないとき、名前は通常描画領域の一行を使います。このチェックで名前を表示しません"
                  "（ノベル形式の文章向け）。")},
        {{Balloon, History},
         paneHelp("領域を吹き出しとして扱います。履歴数0～3は、画面に残す吹き出しの数です（2なら三つのメッセージの間"
                  "吹き出しが残ります。0では移動するだけの浮遊ウィンドウになります）。")},
        {{NewDrawing, VerticalText, VerticalName},
         paneHelp("非同期表示に基づく新しい描画アルゴリズムです。古いプロジェクトのために切り替えられますが、新しい"
                  "プロジェクトでは利用をお勧めします。文字を一つずつ表示しながら禁則処理も行えます。\n"
                  "本文と名前を縦書きにします（名前専用領域がなければ名前は本文の設定に従います）。")},
        {{Extended, RubyHeight, RubySpacing, RubyColour, PickRubyColour, HasRubyEdge, RubyEdge, PickRubyEdge,
          kCorrections[0], kCorrections[1], kCorrections[2], kCorrections[3]},
         paneHelp("ルビ高はルビ文字の高さ（ピクセル）、spacingは本文の行の上端からルビの下端までのピクセル数です。\n"
                  "装飾位置補正は、フォントの内側に描く線や記号をピクセル単位で動かします（既定は0。フォントの縁から外"
                  "2ピクセルまでを内側として扱います）。\n"
                  "色はRRGGBBで、-1はメッセージフォントの色、-2はその縁の色です。縁色を指定するとルビに縁が付きます"
                  "（新描画方法でのみお勧めします）。\n"
                  "最初の行は領域の上端にルビ高とspacingを足した所から始まるので、フォントの行の高さと領域の高さに"
                  "余裕を持たせて下さい。すべてのメッセージでルビを調べ、ルビのある行の描画には数倍から十数倍の時間が"
                  "かかります。(help/TUTOR/rubi.html)")},
        {{MessageFont}, paneHelp("メッセージに使う文字を設定します。(help/GLOSSARY/fontSetting.html)")},
        {{NameFont}, paneHelp("名前に使う文字を設定します。(help/GLOSSARY/fontSetting.html)")},
    };
}

}  // namespace

int runMessageAreaDialog(CommandEditParam& param) {
    return runDialog<MessageAreaDialog>(param);
}
