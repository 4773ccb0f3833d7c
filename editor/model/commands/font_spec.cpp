/*
 * Reads a font field by field from the text's cursor, leaving the cursor behind it for the caller.
 */
#include "editor/model/commands/font_spec.h"

FontSpec FontSpec::fromText(FCString& text) {
    const auto nextToken = [&text] {
        FCString token;
        text.token(token, ",");
        return token;
    };
    FontSpec font;
    font.faceName = nextToken();
    font.flags = nextToken().toUInt();
    // This order must match the one in `fields`.
    for (int* number : {&font.weight, &font.lineHeight, &font.size, &font.charSet, &font.pitchAndFamily, &font.colour,
                        &font.edgeColour})
        *number = nextToken().toInt();
    text.next();
    return font;
}
