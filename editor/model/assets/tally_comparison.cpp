/*
 * Matches the paths of two file-check results and sorts the differences into added, deleted and
 * changed files, apart for medium and game folder. The reference is first read completely into one
 * table per section. The user's lines are then held against these tables, and each match is taken
 * out, so that what remains is the deleted files. The report and the summary index their texts by
 * `TallyComparison::List`, so their arrays must keep the order of that enum.
 */
#include "editor/model/assets/tally_comparison.h"

#include <windows.h>

#include <map>

#include "lib/core/text/fields.h"

namespace {

enum class Section { None, Media, Game };

/// The order of the report's deleted files, which follows the user's locale.
struct LocaleOrder {
    // As the map's comparator this also decides which paths are the same: two that lstrcmpA ranks
    // as equal share one entry.
    bool operator()(const FCString& a, const FCString& b) const { return lstrcmpA(a.c_str(), b.c_str()) < 0; }
};

/// The second value is kept beside the third, though only the third is compared.
struct FileValues {
    FCString second;
    FCString third;
};

using FileTable = std::map<FCString, FileValues, LocaleOrder>;

struct FileLine {
    Section section;
    FCString path;
    FileValues values;
};

/// Calls `take` for each file line of a result.
template <class Take>
void readResult(TextView text, Take take) {
    constexpr int kFileFields = 3;
    Section section = Section::None;
    FCString root;
    for (const std::string_view line : Fields(FCString(text), "\r\n")) {
        if (line.empty())
            continue;
        // Lines starting with "@" are never files. One that neither opens nor ends a section is
        // skipped and leaves the current section as it is.
        if (line.starts_with("@")) {
            const bool opens = line.starts_with("@D,") || line.starts_with("@S,");
            if (opens) {
                section = line[1] == 'D' ? Section::Media : Section::Game;
                // The root is what follows the three characters of the mark: "@D,E:\disc\" gives
                // "E:\disc\".
                root = line.substr(3);
            } else if (line == "@E") {
                section = Section::None;
            }
            continue;
        }
        if (section == Section::None)
            continue;
        const Fields fields(FCString(line), "\t");
        FCString path = fields[0];
        // Without its root, a path compares equal even when the two results come from different
        // drives or folders: "E:\disc\a.zup" becomes "a.zup".
        if (!root.empty())
            path.replace(root, "");
        // A line of fewer than three fields gets an empty third value, so two such lines for one
        // path count as unchanged.
        take(FileLine{section, std::move(path), {fields[1], fields.count() >= kFileFields ? fields[2] : FCString()}});
    }
}

}  // namespace

TallyComparison compareTallyResults(TextView reference, TextView user) {
    FileTable media, game;
    // When the reference names a path twice in a section, try_emplace keeps the first line's
    // values.
    readResult(reference, [&](FileLine file) {
        (file.section == Section::Media ? media : game).try_emplace(std::move(file.path), std::move(file.values));
    });

    TallyComparison comparison;
    auto& lists = comparison.lists;
    readResult(user, [&](const FileLine& file) {
        const bool isMedia = file.section == Section::Media;
        FileTable& table = isMedia ? media : game;
        const auto known = table.find(file.path);
        if (known == table.end()) {
            lists[isMedia ? TallyComparison::AddedMedia : TallyComparison::AddedGame].push_back(file.path);
            return;
        }
        if (known->second.third != file.values.third)
            lists[isMedia ? TallyComparison::ChangedMedia : TallyComparison::ChangedGame].push_back(file.path);
        // Changed files are taken out too, or they would be listed again as deleted. A path that
        // the user's result repeats is no longer found the second time and goes to the added
        // files.
        table.erase(known);
    });
    // The leftovers come out in the table's locale order, whereas added and changed files keep the
    // order of the user's result.
    for (const auto& [path, values] : media)
        lists[TallyComparison::DeletedMedia].push_back(path);
    for (const auto& [path, values] : game)
        lists[TallyComparison::DeletedGame].push_back(path);
    return comparison;
}

FCString tallyReport(const TallyComparison& comparison) {
    const std::pair<const char*, const char*> headings[TallyComparison::kListCount] = {
        {"■追加されたメディアファイル\n", "  比較元から追加されているメディア上のファイルはありません。\n"},
        {"■削除されたメディアファイル\n", "  比較元から削除されているメディア上のファイルはありません。\n"},
        {"■改変されたメディアファイル\n", "  比較元から改変されているメディア上のファイルはありません。\n"},
        {"■追加されたゲームファイル（res/以下はセーブデータの可能性）\n",
         "  比較元から追加されているゲームファイルはありません。\n"},
        {"■削除されたゲームファイル\n", "  比較元から削除されているゲームファイルはありません。\n"},
        {"■改変されたゲームファイル\n", "  比較元から改変されているゲームファイルはありません。\n"},
    };
    FCString report;
    for (int list = 0; list < TallyComparison::kListCount; ++list) {
        // `AddedGame` is the first of the game lists, so the blank lines part them from the media
        // lists.
        if (list == TallyComparison::AddedGame)
            report += "\n\n";
        report += headings[list].first;
        const std::vector<FCString>& paths = comparison.lists[list];
        // A list without files still gets its heading, followed by the sentence that there are
        // none.
        if (paths.empty())
            report += headings[list].second;
        for (const FCString& path : paths)
            report.append("  ").append(path).append("\n");
    }
    return report;
}

FCString tallySummary(const FCString& reportPath, const TallyComparison& comparison) {
    const char* const notes[TallyComparison::kListCount] = {
        "【0xD00000】追加されたメディアファイルがあります【-1】\n",
        "【0xD00000】削除されたメディアファイルがあります【-1】\n",
        "【0xD00000】改変されたメディアファイルがあります【-1】\n",
        "【0x00D000】追加されたファイルがあります(save?)【-1】\n",
        "【0xD0D000】削除されたファイルがあります【-1】\n",
        "【0xD00000】改変されたファイルがあります【-1】\n",
    };
    FCString summary = reportPath + "\nを出力しました。エディタで開きます。\n";
    // Only lists with files add a note; when nothing differs, the summary is just the path and the
    // message about opening it.
    for (int list = 0; list < TallyComparison::kListCount; ++list) {
        if (!comparison.lists[list].empty())
            summary += notes[list];
    }
    return summary;
}
