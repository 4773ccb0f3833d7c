/*
 * Runs a modal dialog over a FontSpec and draws a sample of what is entered. The installed faces
 * are listed once, when the dialog object is made, and the items are then filled from the caller's
 * font. entered() builds a complete font from the items, both for each drawing of the sample and
 * for OK. The caller's font is written only on an accepted OK; until then it keeps its opening
 * values, against which entered() tells what the author changed.
 */
#include "editor/widgets/font_chooser.h"

#include <algorithm>
#include <map>

#include "editor/model/commands/value_texts.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/system/handle.h"
#include "lib/core/ui/box_hold.h"
#include "lib/media/controls/picture_control.h"

namespace {

constexpr int kWeightStep = 100;
constexpr int kWeightCount = 10;
constexpr int kSizes[] = {12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36, 38, 42, 48};

/// A character set that a face can write.
struct FontScript {
    FCString name;
    int charSet;
    int pitchAndFamily;
};

/// By face name.
using InstalledFonts = std::map<FCString, std::vector<FontScript>>;

// Called by the system for each font it reports; TRUE continues the enumeration, also for the
// bitmap fonts that are skipped. As it is noexcept, a failed allocation here ends the program
// instead of throwing through the system's code.
int CALLBACK addScalableFont(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM fonts) noexcept {
    if (type & RASTER_FONTTYPE)
        return TRUE;
    // The entry is made only after the bitmap test, and a new one always receives the script
    // below. So every listed face has at least one script.
    std::vector<FontScript>& scripts = (*reinterpret_cast<InstalledFonts*>(fonts))[font->lfFaceName];
    // A character set is kept once per face, however often the system reports it.
    if (std::ranges::find(scripts, font->lfCharSet, &FontScript::charSet) == scripts.end()) {
        // The system passes a larger ENUMLOGFONTEX behind the LOGFONT pointer, and the script's
        // name lies in that part.
        const auto* name = reinterpret_cast<const char*>(reinterpret_cast<const ENUMLOGFONTEXA*>(font)->elfScript);
        scripts.push_back({name, font->lfCharSet, font->lfPitchAndFamily});
    }
    return TRUE;
}

InstalledFonts installedFonts() {
    InstalledFonts fonts;
    LOGFONTA everything{};
    // DEFAULT_CHARSET with the empty face name left by the zeroing asks for all faces in all
    // character sets.
    everything.lfCharSet = DEFAULT_CHARSET;
    const UniqueHandle<HDC, DeleteDC> screen(CreateCompatibleDC(nullptr));
    EnumFontFamiliesExA(screen.get(), &everything, addScalableFont, reinterpret_cast<LPARAM>(&fonts), 0);
    return fonts;
}

class FontChooser : public LayoutDialog {
public:
    explicit FontChooser(FontSpec& font) : LayoutDialog("フォント指定"), font_(font) {}

private:
    // The weight radios take ten ids in a row from FirstWeight, 1586 to 1595, so no other item may
    // use one of those.
    enum Item {
        Face = 1136,
        Script = 1140,
        Sample = 1092,
        Size = 1146,
        LineHeight = 1272,
        FirstWeight = 1586,
        Edged = 1078,
        Centred = 1079,
        BreaksLines = 1080,
        ResetsPosition = 1081,
        Smoothed = 1082,
        Reserved = 1083,
        Colour = 1270,
        ColourSwatch = 1456,
        PickColour = 1625,
        EdgeColour = 1271,
        EdgeSwatch = 1457,
        PickEdgeColour = 1646,
    };

    // NoLineBreaks is missing here because its box says the opposite: BreaksLines is ticked when
    // the flag is clear, so it is shown and read separately.
    static constexpr FlagItem kFlagItems[] = {{FontSpec::Edged, Edged},
                                              {FontSpec::Centred, Centred},
                                              {FontSpec::ResetsPosition, ResetsPosition},
                                              {FontSpec::Smoothed, Smoothed}};

    static auto weightItems() { return std::views::iota(int{FirstWeight}, FirstWeight + kWeightCount); }
    // Rounds up to the next hundred: 400 gives (400 - 1) / 100 = 3 and so item 1589, while 450
    // gives 4, the radio for 500. The clamp sends 0 and less to the first radio and anything above
    // 1000 to the last.
    static int weightItem(int weight) {
        return FirstWeight + (std::clamp(weight, 1, kWeightCount * kWeightStep) - 1) / kWeightStep;
    }
    // entered() clears these bits before it adds the ticked ones. A flag that has a box but is
    // missing here could never be switched off.
    static constexpr unsigned kShownFlags =
        FontSpec::Edged | FontSpec::Centred | FontSpec::ResetsPosition | FontSpec::Smoothed | FontSpec::NoLineBreaks;

    static Layout weightRadios() {
        Layout radios = column();
        int weight = 0;
        // The weights count up in the order of the ids, which must agree with weightItem() and
        // with the index that entered() turns back into a weight.
        for (const int id : weightItems()) {
            weight += kWeightStep;
            const char* note = weight == FW_NORMAL ? " 通常" : weight == FW_BOLD ? " 強調" : "";
            radios.add(radio(id, FCString::format("%d%s", weight, note)));
        }
        return inColumns(kWeightCount / 2, std::move(radios)).oneChoice();
    }

    Layout colourField(int editId, int swatchId, int buttonId) {
        return pickerField(row(edit(editId).chars(8), pictureBox(swatchId, 48, 20)), buttonId,
                           [this, editId] { pickColorToItem(*this, editId); });
    }

    Layout layout() override {
        return column(form("フォント名", editCombo(Face).chars(36).grow().on([this] { listScripts(); }), "文字セット",
                           combo(Script).grow().on([this] { scriptChosen_ = true; }), "サイズ",
                           row(editCombo(Size).chars(6), "改行幅", number(LineHeight)), "文字色",
                           colourField(Colour, ColourSwatch, PickColour), checkBox(Edged, "文字を縁取りする"),
                           colourField(EdgeColour, EdgeSwatch, PickEdgeColour).enabledBy(Edged)),
                      group("太さ", weightRadios()),
                      group("オプション", form(checkBox(Centred, "水平方向にセンタリングする"),
                                               checkBox(BreaksLines, "改行を許可する"),
                                               checkBox(ResetsPosition, "毎回表示位置を初期化する"),
                                               checkBox(Smoothed, "文字の縁をなめらかにする"),
                                               checkBox(Reserved, "reserved").disabled(), blank())),
                      group("サンプル", canvas(Sample, 320, 56).grow()), okCancel());
    }

    void onInit() override {
        for (const auto& [face, scripts] : fonts_)
            addCbString(Face, face);
        // The face must be in its item before listScripts(), which looks up the item's text and
        // not the font's.
        setText(Face, font_.faceName);
        listScripts();
        fillNumberListCombo(*this, Size, kSizes);
        setInt(Size, font_.size);
        setInt(LineHeight, font_.lineHeight);
        check(weightItem(font_.weight));
        showFlags(*this, kFlagItems, font_.flags);
        check(BreaksLines, !(font_.flags & FontSpec::NoLineBreaks));
        setText(Colour, hexText(font_.colour));
        setText(EdgeColour, hexText(font_.edgeColour));
        colourSwatch_.attach(hwnd, ColourSwatch);
        edgeSwatch_.attach(hwnd, EdgeSwatch);
    }

    void sync() override {
        colourSwatch_.fillColor(hexTextToColor(text(Colour)));
        // Without an edge the swatch takes the dialog's own background colour, while the typed
        // edge colour stays in its item.
        edgeSwatch_.fillColor(isChecked(Edged) ? hexTextToColor(text(EdgeColour)) : GetSysColor(COLOR_BTNFACE));
        InvalidateRect(item(Sample), nullptr, TRUE);
    }

    /// A face that is not installed keeps the script that the font came with.
    void listScripts() {
        // The list is never empty: an installed face has a script, and an unknown one gets a
        // nameless entry made from the font. entered() indexes it without a further check.
        const auto installed = fonts_.find(text(Face));
        scripts_ = installed != fonts_.end() ? installed->second
                                             : std::vector<FontScript>{{"", font_.charSet, font_.pitchAndFamily}};
        resetCb(Script);
        // The names must stand in the order of scripts_, as the combo's index is used as an index
        // into it.
        for (const FontScript& script : scripts_)
            addCbString(Script, script.name);
        setCbCurSel(Script, storedScript());
    }

    /// The script of the font's own character set, else the face's first.
    int storedScript() const {
        const auto same = std::ranges::find(scripts_, font_.charSet, &FontScript::charSet);
        return same != scripts_.end() ? static_cast<int>(same - scripts_.begin()) : 0;
    }

    /// What the author left as it was stays as the font has it, and so do the bits that no item shows.
    FontSpec entered() const {
        FontSpec font = font_;
        font.faceName = text(Face);
        // The bits without an item are carried over first, then the boxes add theirs; NoLineBreaks
        // is added when its box is not ticked.
        font.flags = (font_.flags & ~kShownFlags) | checkedFlags(*this, kFlagItems) |
                     (isChecked(BreaksLines) ? 0u : FontSpec::NoLineBreaks);
        const int weightIndex = checkedIndex(weightItems());
        // A weight between the steps survives if its radio is left alone: 450 shows as 500 and is
        // stored as 450 again. Choosing the radio with index 6 stores (6 + 1) * 100 = 700.
        if (FirstWeight + weightIndex != weightItem(font_.weight))
            font.weight = (weightIndex + 1) * kWeightStep;
        font.lineHeight = textInt(LineHeight);
        font.size = textInt(Size);
        // The combo gives -1 when nothing is selected, which becomes the first script.
        const int chosen = std::max(cbCurSel(Script), 0);
        // If the face does not offer the font's character set, the list falls back to its first
        // entry. That alone must not change the font, so the entry counts only after a new face
        // name or a choice by the author.
        if (font.faceName != font_.faceName || scriptChosen_) {
            const FontScript& script = scripts_[chosen];
            font.charSet = script.charSet;
            font.pitchAndFamily = script.pitchAndFamily;
        }
        font.colour = parseHex(text(Colour));
        // With the edge switched off, the font keeps the edge colour it had.
        if (isChecked(Edged))
            font.edgeColour = parseHex(text(EdgeColour));
        return font;
    }

    void onDrawItem(const DRAWITEMSTRUCT& drawn) override {
        const FontSpec font = entered();
        // A negative height asks for the size of the characters themselves, without the internal
        // leading: size 24 is passed as -24. The sample shows face, script, size, weight and text
        // colour, but neither the edge nor the other options.
        const UniqueHandle<HFONT, DeleteObject> sample(CreateFontA(-font.size, 0, 0, 0, font.weight, FALSE, FALSE,
                                                                   FALSE, font.charSet, 0, 0, 0, font.pitchAndFamily,
                                                                   font.faceName.c_str()));
        RECT area = drawn.rcItem;
        // The text is drawn with a transparent background, so the previous sample would show
        // through without this fill.
        FillRect(drawn.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
        const int saved = SaveDC(drawn.hDC);
        SelectObject(drawn.hDC, sample.get());
        SetBkMode(drawn.hDC, TRANSPARENT);
        SetTextColor(drawn.hDC, hexTextToColor(text(Colour)));
        DrawTextA(drawn.hDC, "Aaあぁアァ亜宇", -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // This takes the sample font out of the device context before its handle is deleted at the
        // end of the function; a font must not be deleted while it is selected.
        RestoreDC(drawn.hDC, saved);
    }

    bool onOk() override {
        // The name is the first field of a stored font.
        if (!hasText(Face) || text(Face).contains(",")) {
            focusItem(Face);
            return false;
        }
        // entered() still reads the old values of font_ and returns a finished copy, so the
        // assignment cannot disturb its comparisons.
        font_ = entered();
        return true;
    }

    // Refers to the caller's font, which must outlive the dialog.
    FontSpec& font_;
    const InstalledFonts fonts_ = installedFonts();
    std::vector<FontScript> scripts_;
    bool scriptChosen_ = false;  ///< by the author, rather than for the face
    FCPictureControl colourSwatch_;
    FCPictureControl edgeSwatch_;
};

}  // namespace

bool chooseFont(HWND owner, FontSpec& font) {
    // The faces are enumerated here anew for each call, so a font installed since the last one is
    // listed.
    FontChooser chooser(font);
    const BoxHold hold(owner);
    return chooser.doModal(owner) == IDOK;
}
