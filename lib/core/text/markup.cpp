/*
 * Cuts a text into runs by taking, in turn, the text up to an opening bracket and the tag up to
 * the closing one. One run object is reused throughout, which is how a colour carries over.
 */
#include "lib/core/text/markup.h"

#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

// Swaps red and blue: 0xFF8000 becomes 0x0080FF.
std::uint32_t colorFromRgb(std::uint32_t rgb) {
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

void applyTag(std::string_view tag, MarkupRun& run) {
    run.style = 0;
    for (const std::string_view item : sjis::split(tag, ", \t")) {
        // The first character alone picks the case; an empty item has code 0 and matches none.
        switch (sjis::charCode(item)) {
            case '-': run.color = MarkupRun::kAutoColor; break;
            case '0': run.color = colorFromRgb(parseInt(item)); break;
            case 'B':
            case 'b': run.style |= MarkupRun::Bold; break;
            case 'I':
            case 'i': run.style |= MarkupRun::Italic; break;
            case 'U':
            case 'u': run.style |= MarkupRun::Underline; break;
        }
    }
}

}  // namespace

std::vector<MarkupRun> parseMarkup(TextView text, TextView open, TextView close) {
    std::vector<MarkupRun> runs;
    MarkupRun run;
    while (!text.empty()) {
        run.text = sjis::takeUntil(text, open.empty() ? "【" : open);
        if (!run.text.empty())
            runs.push_back(run);
        // Without a further bracket the tag is empty, and the loop ends.
        applyTag(sjis::takeUntil(text, close.empty() ? "】" : close), run);
    }
    return runs;
}

FCString stripMarkup(TextView text) {
    FCString plain;
    for (const MarkupRun& run : parseMarkup(text))
        plain += run.text;
    return plain;
}
