/*
 * Turns the text values of a screen definition into counts, numbers, rectangles, ranges, id lists,
 * colours and fonts. Most readers that take a UxLyt and a key fetch the text and pass it to a
 * smaller reader that knows only the text or its comma-separated positions. A missing key shows as
 * an empty optional, false or a fallback. The functions share no changing state, so they can be
 * called in any order.
 */
#include "editor/model/analysis/screen_values.h"

#include "lib/core/system/os_version.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/text/tokens.h"

namespace {

constexpr int kMaxCount = 65536;

int pitchByName(const FCString& name) {
    switch (name[0]) {
        case 'd': return FF_DECORATIVE;
        case 'm': return FF_MODERN;
        case 'p':
        case 'v': return VARIABLE_PITCH;
        case 'r': return FF_ROMAN;
        case 's': return FF_SCRIPT;
        default: return FIXED_PITCH;
    }
}

int charSetByName(const FCString& name) {
    switch (name[0]) {
        case 'a': return ANSI_CHARSET;
        case 'o': return OEM_CHARSET;
        // The letter s is shared, so the full word decides here: any other name that starts with
        // it gives the symbol set.
        case 's': return name == "shiftJIS" ? SHIFTJIS_CHARSET : SYMBOL_CHARSET;
        default: return DEFAULT_CHARSET;
    }
}

// Replaces two generic Japanese names with real faces; other names pass through unchanged. Where
// isVista() holds, the Gothic name gives one face for both fixed and proportional pitch.
FCString installedFace(const FCString& face, bool isFixed) {
    if (face == "標準ゴシック")
        return UxOsVersion().isVista() ? "メイリオ" : isFixed ? "ＭＳ ゴシック" : "ＭＳ Ｐゴシック";
    if (face == "標準明朝")
        return isFixed ? "ＭＳ 明朝" : "ＭＳ Ｐ明朝";
    return face;
}

}  // namespace

// An implausible count becomes 0 instead of the nearest limit, so a loop over it does nothing:
// 65536 passes, 65537 gives 0.
int plausibleCount(int count) {
    return count >= 0 && count <= kMaxCount ? count : 0;
}

int readCount(const UxLyt& lyt, TextView key, int fallback) {
    return plausibleCount(lyt.intOr(key, fallback));
}

Fields positionsOf(const FCString& value, int count) {
    return Fields(value, ",", count, " \t");
}

std::optional<Fields> positionsAt(const UxLyt& lyt, TextView key, int count) {
    if (FCString value; lyt.getText(value, key))
        return positionsOf(value, count);
    return std::nullopt;
}

void readNumbers(std::span<int> out, const Fields& positions, int first) {
    for (int& number : out)
        number = positions.toInt(first++);
}

bool readNumbers(std::span<int> out, const UxLyt& lyt, TextView key) {
    const auto positions = positionsAt(lyt, key);
    if (positions)
        readNumbers(out, *positions);
    return positions.has_value();
}

FCRect readRectangle(const Fields& positions, int first) {
    const auto edge = [&](int axis) {
        // With x 10 and width 100 the right edge is 110. The sum is unsigned because signed
        // overflow would be undefined for huge values.
        return static_cast<int>(positions.toUInt(first + axis) + positions.toUInt(first + axis + 2));
    };
    return {positions.toInt(first), positions.toInt(first + 1), edge(0), edge(1)};
}

FCRect readRectangle(const UxLyt& lyt, TextView key, const FCRect& fallback) {
    const auto positions = positionsAt(lyt, key);
    return positions ? readRectangle(*positions) : fallback;
}

FCRange<int> readRange(TextView text) {
    const Fields bounds(text, "-", Fields::kUnlimited, " \t");
    return {bounds.toInt(0), bounds.toInt(1)};
}

std::optional<std::vector<int>> readIdList(const UxLyt& lyt, TextView key) {
    const Fields elements = tokensOf(lyt.textOr(key), ",");
    if (elements.count() == 0)
        return std::nullopt;
    std::vector<int> ids;
    for (const std::string_view element : elements) {
        // A leading minus marks a single negative number, so "-3" is not split as a range.
        const bool isRange = !element.starts_with('-') && sjis::containsChar(element, '-');
        const auto [low, high] = isRange ? readRange(element) : FCRange<int>{parseInt(element), parseInt(element)};
        // The limit holds for each element, not for the whole list: "0-65535" is expanded,
        // "0-65536" is skipped. The 64-bit difference cannot overflow, and the 64-bit loop counter
        // lets a range end at INT_MAX. A backward range such as "7-5" adds nothing.
        if (std::int64_t{high} - low >= kMaxCount)
            continue;
        for (std::int64_t id = low; id <= high; ++id)
            ids.push_back(static_cast<int>(id));
    }
    return ids;
}

std::vector<int> readIdsWithin(const UxLyt& lyt, TextView key, FCRange<int> bounds) {
    std::vector<int> ids = readIdList(lyt, key).value_or(std::vector<int>());
    std::erase_if(ids, [bounds](int id) { return !bounds.contains(id); });
    return ids;
}

COLORREF readColour(TextView text) {
    const unsigned rgb = parseUInt(text.size() > 1 && text[1] == 'x' ? FCString(text) : FCString("0x") + text);
    // COLORREF keeps red in its lowest byte, the reverse of the text. GetBValue therefore picks
    // out the red of 0xFF8000, and the result is 0x0080FF.
    return RGB(GetBValue(rgb), GetGValue(rgb), GetRValue(rgb));
}

void readFontStyle(FontSpec& font, const UxLyt& lyt, TextView prefix) {
    static constexpr std::pair<const char*, FontSpec::Flag> kFlags[] = {
        {"centering", FontSpec::Centred},           {"edge", FontSpec::Edged},  {"nowrap", FontSpec::NoLineBreaks},
        {"initPosition", FontSpec::ResetsPosition}, {"aa", FontSpec::Smoothed},
    };
    if (const auto colours = positionsAt(lyt, screenKey(prefix, "fontColor"))) {
        font.colour = colours->toInt(0);
        font.edgeColour = colours->toInt(1);
    }
    // Flags are only added here, so one that the caller has already set stays even when its key
    // says 0.
    for (const auto& [name, flag] : kFlags) {
        if (lyt.intOr(screenKey(prefix, "flag", name), 0) != 0)
            font.flags |= flag;
    }
}

FontSpec readFontSpec(const UxLyt& lyt, TextView prefix) {
    FontSpec font{.weight = lyt.intOr(screenKey(prefix, "fontWeight"), FW_NORMAL),
                  .lineHeight = lyt.intOr(screenKey(prefix, "lineHeight"), 14),
                  .size = lyt.intOr(screenKey(prefix, "fontSize"), 12),
                  .charSet = charSetByName(lyt.textOr(screenKey(prefix, "fontCharset"), "shiftJIS")),
                  .pitchAndFamily = pitchByName(lyt.textOr(screenKey(prefix, "fontPitch"), "fixed")),
                  .colour = 0xFFFFFF,
                  .edgeColour = 0};
    // The face is filled in after the other members because the choice between fixed and
    // proportional faces needs the pitch read above.
    font.faceName =
        installedFace(lyt.textOr(screenKey(prefix, "fontName"), "ＭＳ ゴシック"), font.pitchAndFamily == FIXED_PITCH);
    readFontStyle(font, lyt, prefix);
    return font;
}
