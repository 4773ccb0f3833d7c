/*
 * Builds the row lists and messages about a scene from its lines, without changing them. The rows
 * come from `collectRowsOfType` and `collectMatches`, and the texts are put together here. The
 * layer check also replays the scene through `StateReplay`, to learn which layers are up when each
 * block is reached.
 */
#include "editor/model/scene/scene_reports.h"

#include "editor/model/scene/line_state.h"
#include "editor/model/scene/line_texts.h"

namespace {

// Entries are added behind those already in the list. When no row has the type, `whenNone` takes
// their place, with -1 where a row number would stand.
void appendRowsOfType(std::vector<FCString>& entries, LineSpan lines, CommandType type, const char* whenNone) {
    const std::vector<int> rows = collectRowsOfType(lines, type);
    for (const int row : rows)
        entries.push_back(FCString::format("%d:", row) + summaryText(lines[row]) + " " + displayText(lines[row]));
    if (rows.empty())
        entries.emplace_back(whenNone);
}

}  // namespace

std::vector<FCString> currentRowEntry(int selectedRow) {
    if (selectedRow < 0)
        return {};
    return {FCString::format("%d: 現在行", selectedRow)};
}

std::vector<FCString> blockListEntries(LineSpan lines, int selectedRow) {
    std::vector<FCString> entries = currentRowEntry(selectedRow);
    appendRowsOfType(entries, lines, CMD_BLOCK, "-1,BLOCKはありません");
    appendRowsOfType(entries, lines, CMD_FUNC, "-1,サブルーチンはありません");
    return entries;
}

SceneReport searchLines(LineSpan lines, const LineSearch& search, int selectedRow) {
    // Skips the first four characters of a command name, so that a hit on `CMD_BLOCK` in row 12
    // begins with "12:BLOCK, ".
    constexpr std::size_t kPrefixLength = std::string_view("CMD_").size();
    const SearchHits hits = collectMatches(lines, search);
    if (hits.empty())
        return {{}, "マッチするデータがありません", "検索結果"};
    SceneReport report{currentRowEntry(selectedRow)};
    for (const UxSCVSearch& hit : hits)
        report.entries.push_back(FCString::format("%d:%s, ", hit.line, commandName(hit.type) + kPrefixLength) +
                                 hit.text);
    return report;
}

SceneReport checkBlockLayers(const Project& project, LineSpan lines) {
    const std::vector<int> blocks = collectRowsOfType(lines, CMD_BLOCK);
    if (blocks.empty()) {
        return {{},
                "ブロックコマンドが存在しません。\nこのPLNが分岐用等の特殊なシナリオファイルでなければ、"
                "先頭に最低１つのブロックコマンドを配置した方が良いでしょう。"};
    }
    SceneReport report;
    // The narrower scope leaves out the sound and character commands, whose results are not read
    // here.
    StateReplay replay(project, StateReplay::Scope::Layers);
    int row = 0;
    for (const int block : blocks) {
        // One replay serves all blocks, and `row` is never set back, so each line is applied once.
        // With blocks in rows 3 and 8, rows 0 to 2 come before the first check and rows 3 to 7
        // before the second. A block's own line thus counts only after its check.
        for (; row < block; ++row)
            replay.apply(lines[row]);
        if (replay.billboards().empty())
            continue;
        FCString& entry = report.entries.emplace_back(FCString::format("%d:BLOCK, LID", block));
        for (const auto& [layer, name] : replay.billboards())
            entry += ":" + layer;
    }
    report.message = report.entries.empty() ? "レイヤーが存在しているブロックはありません。"
                                            : "レイヤーが存在しているブロックが見つかりました。\n該当ブロックはツリービ"
                                              "ューの「検索」部分に一覧されています。"
                                              "これらのブロックは、ロード時にレイヤーの復帰を行う必要があります。";
    return report;
}
