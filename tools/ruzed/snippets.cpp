#include "tools/ruzed/snippets.h"

#include <bit>
#include <initializer_list>

#include "lib/core/text/fields.h"

namespace {

constexpr char kRule[] = "// --------------------------------------------------------------------\n";

struct FlagName {
    unsigned bit;
    const char* name;
};

FCString flagExpression(unsigned flags, std::initializer_list<FlagName> names) {
    FCString text;
    for (const auto& [bit, name] : names) {
        if (flags & bit)
            text.append(text.empty() ? "" : " | ").append(name);
    }
    return text.empty() ? "0" : text;
}

FCString flagArgument(unsigned flags, std::initializer_list<FlagName> names) {
    const FCString text = flagExpression(flags, names);
    return std::popcount(flags) > 1 ? "(" + text + ")" : text;
}

FCString quoted(const FCString& text) {
    return "\"" + text + "\"";
}

/// The comment, and the declaration up to its first argument.
FCString opening(const FCEditBase& object, const char* title, const char* className) {
    return FCString::format("%s// %s %s(%s)の作成\n%s%s\t", kRule, title, object.objectName.c_str(),
                            object.argument.c_str(), kRule, className) +
           object.objectName + "(" + quoted(object.argument);
}

FCString weightName(int weight) {
    constexpr const char* kNames[] = {"FCFONT_THIN",         "FCFONT_EXTRALIGHT", "FCFONT_LIGHT",
                                      "FCFONT_WEIGHTNORMAL", "FCFONT_MIDIUM",     "FCFONT_DEMI",
                                      "FCFONT_BOLD",         "FCFONT_EXTRABOLD",  "FCFONT_HEAVY"};
    const auto [rank, rest] = std::div(weight, FCEditPrintArea::kWeightStep);
    return rest == 0 && rank >= 1 && rank <= std::ssize(kNames) ? kNames[rank - 1] : FCString().appendInt(weight);
}

const char* faceArguments(FCEditPrintArea::Face face) {
    using enum FCEditPrintArea::Face;
    switch (face) {
        case Gothic: return "FCFONT_FIXED, FCFONT_SHIFTJIS, \"ＭＳゴシック\"";
        case Mincho: return "FCFONT_FIXED, FCFONT_SHIFTJIS, \"ＭＳ明朝\"";
        case ProportionalMincho: return "FCFONT_VARIABLE, FCFONT_SHIFTJIS, \"ＭＳ Ｐ明朝\"";
        default: return "FCFONT_VARIABLE, FCFONT_SHIFTJIS, \"ＭＳ Ｐゴシック\"";
    }
}

}  // namespace

FCString FCEditPrintArea::emitPrintAreaCode() const {
    FCString code = opening(*this, "printArea", "scobjPrintArea") + (global ? ");\n" : ", SCOBJ_LOCAL);\n");
    if (!createNew)
        return code;
    const auto call = [&](const char* method, const auto&... arguments) {
        code += "\t" + objectName + "." + method + "(" + joinFields(", ", arguments...) + ");\n";
    };
    call("clip", x, y, width, height);
    call("position", x, y);
    call("height", lineHeight);
    call("setKind", flagExpression(kindFlags, {{kInitPosition, "FCPRINTAREA_INITPOSITION"},
                                               {kNoWrap, "FCPRINTAREA_NOWRAP"},
                                               {kCenter, "FCPRINTAREA_CENTER"},
                                               {kBoldEdge, "FCPRINTAREA_BOLDEDGE"}}));
    if (!kinsoku.empty())
        call("kinsoku", quoted(kinsoku));
    call("font", charHeight, weightName(weight),
         flagArgument(style,
                      {{kUnderline, "FCFONT_UNDERLINE"}, {kStrikeOut, "FCFONT_STRIKEOUT"}, {kItalic, "FCFONT_ITALIC"}}),
         faceArguments(face));
    call("relate", viewportName);
    if (!hitretName.empty())
        call("relate", quoted(hitretName));
    return code;
}

FCString FCEditViewport::emitViewportCode() const {
    FCString code = opening(*this, "scobjViewport", "scobjViewport");
    if (createNew) {
        if (!parent.empty())
            code += ", " + quoted(parent);
        code += ", " +
                joinFields(", ", x, y, width, height,
                           flagArgument(
                               flags, {{kHide, "SCOBJ_HIDE"}, {kTile, "SCOBJ_TILECHK"}, {kInitFile, "SCOBJ_INITFILE"}}),
                           flags & kInitFile ? quoted(initFile) : FCString().appendInt(palette));
    }
    code += ");\n";
    return allowDrag ? code + objectName + ".enableDrag();\n" : code;
}
