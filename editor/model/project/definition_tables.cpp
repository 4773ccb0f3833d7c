/*
 * Turns the lines of definition files into rows of modes, sounds and extension texts, and answers
 * lookups by number, name or key. The tables start empty and read their file when a lookup finds
 * nothing in them, so a file that gave no entries is tried again at the next lookup. Sounds are
 * kept per library as a map together with the path they came from. A change to an ambient sound
 * goes to the file first and reaches the table through a forced reload, so the table follows the
 * file and not the edit.
 */
#include "editor/model/project/definition_tables.h"

#include "lib/core/files/file.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"
#include "lib/core/text/shift_jis.h"

namespace {

// In the order of SoundLibrary.
constexpr DefinitionFile kSoundFiles[] = {
    {"def.music.txt", "音楽定義ファイルを選択してください", "音楽定義ファイル,*.music.txt,全てのファイル,*.*"},
    {"def.se.txt", "効果音定義ファイルを選択してください", "効果音定義ファイル,*.se.txt,全てのファイル,*.*"},
    {"def.env.txt", "環境音定義ファイルを選択してください", "環境音定義ファイル,*.env.txt,全てのファイル,*.*"},
};
constexpr DefinitionFile kExtensionFile{"def.extension.txt"};
// Serves as the old text when there is no ambient file yet, so that the first entry lands below
// the heading.
constexpr char kNewAmbientFile[] = "; 定義 (gemeフォルダ相対)\n@F\tres\\s\\e\\\n; リスト本体\n;\n+環境音\n";

/// Marks an entry that is made of several sounds.
constexpr char kCompoundMark = '*';

bool isCompound(std::string_view line) {
    return line.starts_with(kCompoundMark);
}

// "*12" and "12" both give 12, so a compound and a plain entry of the same number compete for one
// key in the table.
int entryNumber(std::string_view line) {
    return parseInt(line.substr(isCompound(line) ? 1 : 0));
}

// The fourth column decides the form: number 12 followed by 100, 200 and "title" gives the name
// "title" with the values 100 and 200, while 12 followed by "title" alone keeps the default values
// 0 and -1.
SoundDefinition readMusic(const FCString& line) {
    const DefinitionColumns columns = definitionColumns(line);
    if (columns[3].empty())
        return {entryNumber(line), columns[1]};
    return {entryNumber(line), columns[3], columns[1].toInt(), columns[2].toInt()};
}

// The name is the whole rest of the line, so it may contain spaces and tabs. Only a compound entry
// ends at a ';': "*5 a b;c" is named "a b", but "5 a;b" is named "a;b".
SoundDefinition readSound(const FCString& line) {
    const FCString rest = definitionColumns(line, " \t", 1)[1];
    return {entryNumber(line), rest.view().substr(0, isCompound(line) ? sjis::findChar(rest, ';') : sjis::npos)};
}

// `digits` is a minimum width: 1234 with three digits stays "1234.".
FCString numberedLabel(int number, int digits, const FCString& name) {
    return FCString::format("%0*d.", digits, number) + name;
}

}  // namespace

const std::vector<UxQuilletResData3>& ModeTable::all() {
    if (rows_.empty()) {
        for (const FCString& line : folder_.read(file_).value_or(DefinitionLines())) {
            const DefinitionColumns columns = definitionColumns(line);
            rows_.push_back({columns[0].toInt(), columns[1], columns[2]});
        }
    }
    return rows_;
}

const UxQuilletResData3* ModeTable::findByNumber(int number) {
    return findDefinition(all(), &UxQuilletResData3::number, number);
}

const UxQuilletResData3* ModeTable::findByName(TextView name) {
    return findDefinition(all(), &UxQuilletResData3::name, name);
}

const UxQuilletResData3* ModeTable::findByText(TextView text) {
    return findDefinition(all(), &UxQuilletResData3::text, text);
}

FCString maskModeLabel(const UxQuilletResData3& mode) {
    return numberedLabel(mode.number, 3, mode.name);
}

FCString soundLabel(SoundLibrary library, const SoundDefinition& sound) {
    return numberedLabel(sound.id, library == SoundLibrary::Music ? 2 : 3, sound.name);
}

void SoundTables::loadSoundDefs(SoundLibrary library, const FCString& path, bool force) {
    Library& target = libraries_[static_cast<int>(library)];
    if (!force && !target.sounds.empty())
        return;
    // A copy, so that a caller may pass the reference from soundDefPath, which the assignment to
    // `target` overwrites.
    const FCString source = path.empty() ? folder_.locate(kSoundFiles[static_cast<int>(library)]) : path;
    const auto lines = readDefinitionLines(source);
    // Leaving before `target` is touched keeps the earlier sounds and path when the file cannot be
    // read.
    if (!lines)
        return;
    target = {{}, source};
    for (const FCString& line : *lines) {
        // Headings and folder lines are for the sound viewer.
        if (!line.startsWithDigit() && !isCompound(line))
            continue;
        const SoundDefinition sound = library == SoundLibrary::Music ? readMusic(line) : readSound(line);
        // emplace keeps the first entry of a number; later duplicates are ignored.
        target.sounds.emplace(sound.id, sound);
    }
}

const SoundTables::Table& SoundTables::soundDefs(SoundLibrary library) {
    loadSoundDefs(library);
    return libraries_[static_cast<int>(library)].sounds;
}

// The pointer leads into the library's map, and ends when that library is cleared or loaded anew.
const SoundDefinition* SoundTables::find(SoundLibrary library, int id) {
    const Table& sounds = soundDefs(library);
    const auto found = sounds.find(id);
    return found != sounds.end() ? &found->second : nullptr;
}

DefinitionWrite SoundTables::setAmbientSound(int number, TextView line) {
    requireLineValue(line, {"環境音の定義"});
    const DefinitionFile& file = kSoundFiles[static_cast<int>(SoundLibrary::Ambient)];
    const FCString path = folder_.pathOf(file);
    const FCString old = isFile(path.c_str()) ? asText(readWholeFile(path.c_str())) : kNewAmbientFile;

    FCString text;
    bool replaced = false;
    for (const std::string_view oldLine : sjis::splitLines(old)) {
        const std::string_view entry = sjis::trimLeft(oldLine);
        // Only compound entries are replaced; a plain entry with the same number stays. The
        // trimmed text is used for matching alone, so the other lines keep their indentation. If
        // several lines match, each becomes the new one.
        const bool matches = isCompound(entry) && entryNumber(entry) == number;
        text.append(matches ? line : TextView(oldLine)).append("\n");
        replaced |= matches;
    }
    if (!replaced)
        text.append(line).append("\n");
    const DefinitionWrite written = folder_.write(file, text);
    // A file that the author kept as another program wrote it is what the table shows from now on.
    loadSoundDefs(SoundLibrary::Ambient, path, true);
    return written;
}

// (1, 2, 3) gives 1 << 20 | 2 << 10 | 3 = 1050627. Higher bits are cut off, so 1024 counts as 0
// and shares its key.
std::uint32_t ExtensionTexts::makeKey(unsigned first, unsigned second, unsigned third) {
    constexpr int kBits = 10;
    constexpr unsigned kMask = (1u << kBits) - 1;
    return (first & kMask) << 2 * kBits | (second & kMask) << kBits | (third & kMask);
}

void ExtensionTexts::loadExtensionTexts(bool force) {
    if (!force && !texts_.empty())
        return;
    const auto lines = folder_.read(kExtensionFile);
    if (!lines)
        return;
    // Cleared only once the file has been read, so a failed reload keeps the old texts.
    texts_.clear();
    for (const FCString& line : *lines) {
        const Fields fields(line, ",", 4, " \t");
        texts_.emplace(makeKey(fields.toUInt(0), fields.toUInt(1), fields.toUInt(2)), sjis::trim(fields.view(3)));
    }
}

// The text is returned as a copy, which outlasts a later reload.
std::optional<FCString> ExtensionTexts::getExtensionText(std::uint32_t key) {
    loadExtensionTexts(false);
    const auto found = texts_.find(key);
    return found != texts_.end() ? std::optional(found->second) : std::nullopt;
}
