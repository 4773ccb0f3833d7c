/*
 * Turns the lines of a sound list into a tree of items, and the text of an entry into the cues to
 * play. `parseSoundList` feeds the lines in order to a builder, which remembers the open groups,
 * so an entry lands below the heading read last. `parsePlaySpecification` works apart from the
 * list: it takes one entry's text and a base folder and chooses between the compound and the
 * single form by the leading "*".
 */
#include "editor/model/project/sound_list.h"

#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"

namespace {

constexpr int kRoot = 0;
constexpr int kMaxPieces = 4;
constexpr int kLastPlainChannel = 6;
constexpr SoundCue::Levels kUnnumberedLevels{196, 196};
constexpr SoundCue::Levels kBackgroundLevels{128, 128};

// Item 0 is the root, there from the start. Parents are indices into `list.items`, so items may
// only be appended.
class SoundListBuilder {
public:
    SoundList list{{{"標準効果音ライブラリ"}}};

    /// A heading that is deeper than any group so far moves up, and keeps the "+" signs that are left over.
    void addHeading(std::string_view line) {
        // The line must begin with "+". After "+A" and "++B", "+++C" reaches level 3 and goes
        // below B. As the very first heading, "++B" stays at level 1, becomes "+B" and goes below
        // the root.
        std::size_t level = 1;
        while (level <= parents_.size() && line.size() > level && line[level] == '+' && parents_[level - 1])
            ++level;
        current_ = static_cast<int>(list.items.size());
        list.items.push_back({line.substr(level), level == 1 ? kRoot : *parents_[level - 2]});
        if (level <= parents_.size())
            parents_[level - 1] = current_;
    }

    void addEntry(const FCString& line) {
        const DefinitionColumns columns = definitionColumns(line, " \t", 1);
        list.items.push_back({joinFields(" ", columns[0], columns[1]), current_});
    }

private:
    std::array<std::optional<int>, 2> parents_;  // the last groups of the levels 1 and 2
    // Until the first heading, entries stand beside the root, not below it.
    int current_ = SoundListItem::kTopLevel;
};

FCString normalisedFolder(const FCString& folder) {
    char normal[MAX_PATH];
    // The result is 0 on failure and the needed size when the buffer is too small; in both cases
    // the folder is used as given.
    const DWORD length = GetFullPathNameA(folder.c_str(), MAX_PATH, normal, nullptr);
    return folderPath(length > 0 && length < MAX_PATH ? normal : folder.c_str());
}

// Pads to three digits: 7 gives "007.wav", 1234 gives "1234.wav".
FCString numberedFile(int number, const char* extension = ".wav") {
    return FCString::format("%03d%s", number, extension);
}

std::optional<FCString> bracketedPath(const FCString& text, const FCString& baseFolder) {
    const Fields parts(text, "<", 2);
    if (!parts.has(1))
        return std::nullopt;
    const FCString path = Fields(parts[1], ">")[0];
    // A path with a drive or a network prefix stands alone; others are relative to the base
    // folder.
    return path.contains(":") || path.startsWith("\\\\") ? path : baseFolder + path;
}

std::vector<SoundCue> compoundCues(const FCString& specification, const FCString& baseFolder) {
    enum Value { Sound, Left, Right, Repeat, Channel };
    const Fields pieces(specification, ";", Fields::kUnlimited, " \t;");
    std::vector<SoundCue> cues;
    // Piece 0 is the "*number" itself. For "*5;12,100,90,0,2" the one cue is "012.wav" on channel
    // 2, played once at levels 100 and 90. Skipped pieces count towards the limit too.
    for (int index = 1; index < pieces.count() && index <= kMaxPieces; ++index) {
        const Fields values(pieces[index]);
        // Behind a closing ";" comes the entry's name.
        if (!values.has(Left))
            continue;
        cues.push_back(
            {.path = bracketedPath(values[Sound], baseFolder).value_or(baseFolder + numberedFile(values.toInt(Sound))),
             .channel = values.toInt(Channel),
             .repeat = std::max(values.toInt(Repeat), SoundCue::kLooped),
             .levels = SoundCue::Levels{values.toInt(Left), values.toInt(Right)}});
    }
    return cues;
}

SoundCue unnumberedCue(const FCString& text, const FCString& path, int channel) {
    const Fields values(Fields(text, ";", 2)[1]);
    return {path, channel, values.toBool(2, true) ? SoundCue::kLooped : SoundCue::kOnce,
            SoundCue::Levels{values.toInt(0, kUnnumberedLevels.left), values.toInt(1, kUnnumberedLevels.right)}};
}

// For "[9]12 <bgm\>" the channel is 9 and the number 12. The path ends with a backslash and so
// names a folder, which gives "bgm\012.wav" below the base folder, looped, at the background
// levels.
SoundCue singleCue(const FCString& specification, const FCString& baseFolder) {
    const bool namesChannel = specification.startsWith("[");
    const int channel = namesChannel ? parseInt(specification.view().substr(1)) : 0;
    const FCString text = namesChannel ? Fields(specification, "]", 2)[1] : specification;
    const int number = text.toInt();
    const std::optional<FCString> path = bracketedPath(text, baseFolder);
    if (number <= 0)
        return unnumberedCue(text, path.value_or(""), channel);

    SoundCue cue{baseFolder + numberedFile(number), channel,
                 channel == kLoopChannel ? SoundCue::kLooped : SoundCue::kOnce};
    if (path) {
        cue.path = path->endsWith("\\") ? *path + numberedFile(number) : *path;
        if (channel > kLastPlainChannel)
            cue.levels = kBackgroundLevels;
    } else if (!isFile(cue.path)) {
        // The ".ogg" name is not checked, so a cue can name a file that does not exist.
        cue.path = baseFolder + numberedFile(number, ".ogg");
    }
    return cue;
}

}  // namespace

SoundList parseSoundList(const DefinitionLines& lines, const FCString& gameFolder) {
    SoundListBuilder builder;
    for (const FCString& line : lines) {
        if (line.startsWith("+"))
            builder.addHeading(line);
        else if (line.startsWith("@F") || line.startsWith("@f"))
            builder.list.baseFolder = normalisedFolder(gameFolder + definitionColumns(line)[1]);
        else if (line.startsWith("*") || line.startsWithDigit())
            builder.addEntry(line);
    }
    // A member is not moved implicitly on return; without `std::move` the whole list would be
    // copied.
    return std::move(builder.list);
}

int soundEntryNumber(TextView text) {
    return parseInt(text.substr(text.starts_with('*') ? 1 : 0));
}

std::vector<SoundCue> parsePlaySpecification(const FCString& specification, const FCString& baseFolder) {
    if (specification.startsWith("*"))
        return compoundCues(specification, baseFolder);
    return {singleCue(specification, baseFolder)};
}
