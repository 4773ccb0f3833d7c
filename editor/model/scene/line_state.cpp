/*
 * Rebuilds the state of a scene just before a given row by replaying the lines above it, then
 * writes that state either as a summary to read or as a string of layout fields. Every call starts
 * again from the first line, so the work grows with the row number and no earlier result can go
 * stale.
 */
#include "editor/model/scene/line_state.h"

#include <algorithm>

#include "lib/core/text/fields.h"

namespace {

FCString numberOrStar(int number) {
    return number < 0 ? FCString("*") : FCString().appendInt(number);
}

void appendSounds(FCString& text, const LineState& state) {
    const std::pair<const char*, int> sounds[] = {
        {"音楽：", state.music},          {"LOOP音：", state.loopSound},       {"環境音声：", state.ambientVoice},
        {"環境音：", state.ambientSound}, {"効果音0：", state.soundEffect[0]}, {"効果音1：", state.soundEffect[1]},
    };
    for (const auto& [label, number] : sounds) {
        // A negative number means that nothing plays. Each entry ends with its comma, so the
        // heading that follows needs none of its own.
        if (number >= 0)
            text += FCString::format("%s%d,", label, number);
    }
}

FCString summaryOf(const LineState& state, int row) {
    FCString text = FCString::format("行番号：%d,BLOCKID：%d,", row, state.blockId);
    appendSounds(text, state);

    text += state.characters.empty() ? "[ 立ちキャラはありません ]" : "[ 立ちキャラ ]";
    for (const StandingCharacter& character : state.characters) {
        text += FCString::format(",%d.%s %s-%s %s", character.id, character.name.c_str(),
                                 numberOrStar(character.body).c_str(), numberOrStar(character.face).c_str(),
                                 character.positionText.c_str());
    }
    text += state.faces.empty() ? ",[ 顔表示はありません ]" : ",[ 顔表示 ]";
    for (const auto& [layer, face] : state.faces)
        text += FCString::format(",%d.%s", layer, face.name.c_str());
    text += state.billboards.empty() ? ",[ ビルボードはありません ]" : ",[ ビルボード ]";
    for (const auto& [layer, name] : state.billboards)
        text += "," + name;
    return text;
}

// Takes a copy of the state because it removes faces before writing them. Sections are separated
// by semicolons, the fields within them by commas.
FCString layoutOf(LineState state) {
    const FCRect& clip = state.clip;
    FCString text = "4,0;" + joinFields(",", state.background, clip.left, clip.top, clip.width(), clip.height());

    // The number of characters comes first, then eight fields for each; the last two are
    // kNotGiven.
    text.append(";") += state.characters.size();
    for (const StandingCharacter& character : state.characters) {
        text += "," + joinFields(",", character.id, character.body, character.face, character.position,
                                 character.correction.x, character.correction.y, kNotGiven, kNotGiven);
    }
    // Faces without layout fields must go before the count is written, or it would promise more
    // entries than follow.
    std::erase_if(state.faces, [](const auto& entry) { return entry.second.layoutFields.empty(); });
    text.append(";") += state.faces.size();
    for (const auto& [layer, face] : state.faces)
        text += "," + face.layoutFields;
    return text + ";0;0,0";
}

}  // namespace

LineState stateAt(const Project& project, LineSpan lines, int row) {
    StateReplay replay(project);
    // The row itself is not replayed: row 3 applies rows 0 to 2. The limit is needed because
    // first() must not be asked for more lines than the span has.
    for (const UxQuilletEditData& line : lines.first(std::min<std::size_t>(row, lines.size())))
        replay.apply(line);
    return replay.state();
}

FCString describeStateAt(const Project& project, LineSpan lines, int row, StateText form) {
    const LineState state = stateAt(project, lines, row);
    return form == StateText::Summary ? summaryOf(state, row) : layoutOf(state);
}
