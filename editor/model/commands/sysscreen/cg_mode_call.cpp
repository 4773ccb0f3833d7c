/*
 * Converts a gallery call to and from an edit-data line. Parameters are kept as typed in the
 * struct and adjusted to the mode just on writing. The mode goes both into the text and into the
 * line's param; reading takes it from the text.
 */
#include "editor/model/commands/sysscreen/cg_mode_call.h"

#include "editor/model/commands/field_io.h"

namespace {

using Mode = CgModeCall::Mode;

// Parses and prints anew, so that an expression can't reach a field that holds a plain number.
FCString number(const FCString& text) {
    return FCString().appendInt(parseInt(text));
}

/// The three fields behind the mode, as the engine reads them.
std::array<FCString, 3> storedParameters(const CgModeCall& call) {
    const auto& p = call.parameters;
    // Parameters that a mode doesn't use become "0", which keeps three fields behind each mode.
    // QueryState with "5", "6" and a leftover "x" is stored as 5, 6, 0.
    switch (call.mode) {
        case Mode::Initialise: return p;
        case Mode::MakePage: return {number(p[0]), p[1], "0"};
        case Mode::ShowPicture: return {p[0], "0", "0"};
        case Mode::CleanUp: return {"0", "0", "0"};
        case Mode::QueryState: return {number(p[0]), number(p[1]), "0"};
        case Mode::Setting: return {number(p[0]), p[1], "0"};
    }
    return p;
}

FCString summaryOf(const CgModeCall& call) {
    const auto& p = call.parameters;
    switch (call.mode) {
        case Mode::MakePage: return "ページ設定";
        case Mode::ShowPicture: return "画像描画：" + p[0];
        case Mode::CleanUp: return "後始末";
        case Mode::QueryState: return "状態取得";
        case Mode::Setting:
            return parseInt(p[0]) == CgModeCall::kHelpPositionSetting
                       ? FCString("各種設定 ヘルプ位置設定")
                       : concatenate("各種設定 Mode:", parseInt(p[0]), ", ", p[1]);
        default: return "初期化";
    }
}

}  // namespace

CgModeCall CgModeCall::read(const UxQuilletEditData& line) {
    CgModeCall call;
    FieldReader(line.text)(field::choice(call.mode, Mode::Setting), call.parameters);
    return call;
}

void CgModeCall::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(mode, storedParameters(*this));
    line.set(kType, static_cast<int>(mode), out.text(), summaryOf(*this), 0, 0);
}
