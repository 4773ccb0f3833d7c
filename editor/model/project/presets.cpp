/*
 * Holds the author's definition tables in memory and moves them between there and their files
 * through the shared folder_. Loading parses a file and then passes folder_ the text rebuilt from
 * the result; saving passes the same rendering together with a function that loads the table
 * again. What text() writes must therefore stay readable by the matching load. Times and register
 * names are loaded on first use and macros before an edit, while areas and positions wait for an
 * explicit load.
 */
#include "editor/model/project/presets.h"

#include <iterator>
#include <tuple>

#include "editor/model/project/questions.h"
#include "editor/model/project/stored_text.h"
#include "lib/core/files/file.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"

namespace {

constexpr DefinitionFile kAreaFile{"def.area.txt"};
constexpr DefinitionFile kMacroFile{"def.macro.dat"};
constexpr DefinitionFile kTimeFile{"def.time.txt"};
constexpr DefinitionFile kManpuFile{"def.manpuPos.txt"};
// In the order of RegisterKind.
constexpr DefinitionFile kRegisterFiles[] = {{"def.reg.txt"}, {"def.regSystem.txt"}, {"def.regStr.txt"}};

// In the order of AreaGroup. A reader looks at the first letter only.
constexpr std::string_view kAreaHeadings[] = {"+Preset Area", "+User Area", "+Latest Area"};

constexpr char kNumberSeparators[] = ", \t";
// The reader takes the rest of the line after the number and its separators.
constexpr LineField kRegisterNameField{"レジスタの説明", "", kNumberSeparators};

// Compares the plus sign and one letter, so each heading in the table needs a different first
// letter.
std::optional<AreaGroup> groupOfHeading(const FCString& line) {
    for (std::size_t group = 0; group < std::size(kAreaHeadings); ++group) {
        if (line.startsWith(kAreaHeadings[group].substr(0, 2)))
            return static_cast<AreaGroup>(group);
    }
    return std::nullopt;
}

// A line holds left, top, width and height, so "10,20,100,50" becomes the rectangle from 10,20 to
// 110,70. text() writes the same four values back.
FCRect readArea(const FCString& line) {
    const DefinitionColumns columns = definitionColumns(line, kNumberSeparators);
    // Unsigned, so that absurd numbers wrap and do not overflow.
    const unsigned x = columns[0].toInt();
    const unsigned y = columns[1].toInt();
    return FCRect(x, y, x + columns[2].toInt(), y + columns[3].toInt());
}

// No kind stands for all of them.
std::vector<RegisterKind> kindsOf(std::optional<RegisterKind> kind) {
    if (kind)
        return {*kind};
    return {std::begin(kRegisterKinds), std::end(kRegisterKinds)};
}

}  // namespace

// Adds to the groups without emptying them. Lines before the first known heading belong to no
// group and are skipped, and an area that its group already has is not added twice.
void AreaPresets::loadAreas() {
    std::optional<AreaGroup> group;
    for (const FCString& line : folder_.read(kAreaFile).value_or(DefinitionLines())) {
        if (const std::optional<AreaGroup> heading = groupOfHeading(line))
            group = heading;
        else if (group && !line.startsWith("+"))
            addArea(*group, readArea(line));
    }
    folder_.remember(kAreaFile, text());
}

DefinitionWrite AreaPresets::saveAreas() {
    // Areas are never removed, so having none means that the file has none or could not be read.
    if (std::ranges::all_of(groups_, &std::vector<FCRect>::empty))
        return {};
    return folder_.write(kAreaFile, text(), [this] {
        // Since loadAreas only adds, the areas in memory would otherwise stay mixed with those of
        // the file.
        groups_ = {};
        loadAreas();
    });
}

FCString AreaPresets::text() const {
    FCString text = ";領域定義\n";
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        text.append(kAreaHeadings[group]).append("\n");
        for (const FCRect& area : groups_[group])
            text.append(joinFields(",", area.left, area.top, area.width(), area.height())).append("\n");
    }
    return text;
}

// A duplicate is refused and keeps its old place. With a limit the oldest area makes room: at a
// limit of 3, a fourth area pushes out the first. A limit of 0 or less means none.
bool AreaPresets::addArea(AreaGroup group, const FCRect& area, int limit) {
    std::vector<FCRect>& areas = groups_[static_cast<int>(group)];
    if (std::ranges::find(areas, area) != areas.end())
        return false;
    areas.push_back(area);
    if (limit > 0 && std::ssize(areas) > limit)
        areas.erase(areas.begin());
    return true;
}

// An empty path means the folder's own macro file. Another path replaces the table in memory, but
// only the folder's own file is passed to remember. When the file does not exist, both the table
// and its state stay as they were.
void MacroTable::loadMacros(const FCString& path) {
    const FCString source = path.empty() ? folder_.pathOf(kMacroFile) : path;
    if (!isFile(source.c_str()))
        return;
    if (path.empty())
        folder_.noteRead(kMacroFile);
    const Bytes bytes = readWholeFile(source.c_str());
    ByteReader reader(bytes);
    macros_.clear();
    // The stored count is only an upper bound, because the loop also stops once the reader has
    // failed.
    for (std::uint32_t left = reader.u32(); left > 0 && reader.ok(); --left) {
        // The braces guarantee that the name is read before the text; as arguments in parentheses
        // the two reads could happen in either order.
        UxQuilletResData2 macro{readStoredText(reader), readStoredText(reader)};
        // A macro cut off in the middle is dropped, and those before it are kept.
        if (reader.ok())
            macros_.push_back(std::move(macro));
    }
    state_ = reader.ok() ? State::Complete : State::Damaged;
    if (path.empty() && state_ == State::Complete)
        folder_.remember(kMacroFile, text());
    if (state_ == State::Damaged)
        showNotice(highlighted(source) + "\nが壊れています。読み込めたマクロだけを利用します。", "マクロの読み込み");
}

DefinitionWrite MacroTable::saveMacros() {
    if (state_ != State::Complete)
        return {};
    return folder_.write(kMacroFile, text(), [this] { loadMacros(); });
}

// The count comes first, then name and text of each macro, in the order loadMacros reads them. The
// result is binary and may contain zero bytes, so its length has to travel with it.
std::string MacroTable::text() const {
    ByteWriter writer;
    writer.u32(static_cast<std::uint32_t>(macros_.size()));
    for (const UxQuilletResData2& macro : macros_) {
        writeStoredText(writer, macro.name);
        writeStoredText(writer, macro.text);
    }
    return std::string(asText(writer.data()));
}

// Searches only what is in memory and does not load the file, unlike the methods that edit.
std::optional<FCString> MacroTable::macroText(TextView name) const {
    const UxQuilletResData2* macro = findDefinition(macros_, &UxQuilletResData2::name, name);
    return macro ? std::optional(macro->text) : std::nullopt;
}

// Loads first, because an edit of an unloaded table would be saved without the macros already in
// the file. The iterator holds only until macros_ next changes.
std::vector<UxQuilletResData2>::iterator MacroTable::findForEdit(TextView name) {
    if (state_ == State::Unloaded)
        loadMacros();
    return std::ranges::find_if(macros_, [&](const UxQuilletResData2& macro) { return macro.name == name; });
}

DefinitionWrite MacroTable::saveEdit() {
    // saveMacros writes nothing unless the table is Complete. When there is no macro file yet, the
    // state is still Unloaded here, and the first macro could not be saved.
    state_ = State::Complete;
    return saveMacros();
}

DefinitionWrite MacroTable::setMacro(const FCString& name, const FCString& text) {
    const auto macro = findForEdit(name);
    const bool isNew = macro == macros_.end();
    if (isNew)
        macros_.push_back({name, text});
    else
        macro->text = text;
    return saveEdit();
}

// An unknown name changes nothing and writes nothing.
DefinitionWrite MacroTable::removeMacro(TextView name) {
    const auto macro = findForEdit(name);
    if (macro == macros_.end())
        return {};
    macros_.erase(macro);
    return saveEdit();
}

void TimePresets::loadTimePresets(bool force) {
    // An empty list counts as not loaded, so a file without times is read again on the next call.
    if (!force && !times_.empty())
        return;
    // A missing file is no one's work, so nothing asks before it is made; what it holds is read just below. Its
    // outcome needs no notice: a file that cannot be made has shown the author why, and on Cancel the time boxes
    // offer their standard row, as for a file without times. No time of the author's is lost with it.
    if (folder_.locate(kTimeFile).empty())
        std::ignore = folder_.write(kTimeFile, "0\n300\n500\n800\n1200\n");
    const DefinitionLines lines = folder_.read(kTimeFile).value_or(DefinitionLines());
    times_.clear();
    // The cut comes before the sorting: the first kMaxCount lines of the file are kept, not the
    // smallest times.
    for (std::size_t index = 0; index < std::min(lines.size(), kMaxCount); ++index)
        times_.push_back(lines[index].toInt());
    // addTimePreset searches by halves and relies on this order.
    std::ranges::sort(times_);
    folder_.remember(kTimeFile, text());
}

DefinitionWrite TimePresets::saveTimePresets() {
    if (times_.empty())
        return {};
    // The reload has to be forced, as times_ is not empty here and the call would otherwise return
    // at once.
    return folder_.write(kTimeFile, text(), [this] { loadTimePresets(true); });
}

FCString TimePresets::text() const {
    FCString text;
    for (const int time : times_)
        text.appendInt(time).append("\n");
    return text;
}

const std::vector<int>& TimePresets::all() {
    loadTimePresets();
    return times_;
}

// The call to all() loads the list before it is searched, so the new time joins those of the file.
// Only memory changes; saveTimePresets writes it.
bool TimePresets::addTimePreset(int time) {
    if (std::ranges::binary_search(all(), time))
        return false;
    // Inserting at the upper bound keeps the list sorted without another sort.
    times_.insert(std::ranges::upper_bound(times_, time), time);
    return true;
}

// The standard row is returned but not stored in times_, so a later save does not write it.
std::vector<int> TimePresets::choices() {
    if (all().empty())
        return {0, 300, 400, 500, 800, 1000, 1200, 1500, 2000, 2500, 3000};
    return times_;
}

// Names are cleared only once their file has been read, so a failed read leaves those in memory as
// they are.
void RegisterNames::loadRegisterNames(std::optional<RegisterKind> kind) {
    for (const RegisterKind each : kindsOf(kind)) {
        if (const auto lines = folder_.read(kRegisterFiles[static_cast<int>(each)])) {
            std::vector<FCIdString>& names = names_[static_cast<int>(each)];
            names.clear();
            for (const FCString& line : *lines) {
                const DefinitionColumns columns = definitionColumns(line, kNumberSeparators, 1);
                insertDefinition(names, &FCIdString::id, {columns[0].toInt(), columns[1]});
            }
        }
        folder_.remember(kRegisterFiles[static_cast<int>(each)], text(each));
    }
}

DefinitionWrite RegisterNames::saveRegisterNames(RegisterKind kind) {
    // Loads names that have not been used yet; otherwise an empty list would be written in place
    // of those in the file.
    loaded(kind);
    return folder_.write(kRegisterFiles[static_cast<int>(kind)], text(kind), [&] { loadRegisterNames(kind); });
}

FCString RegisterNames::text(RegisterKind kind) const {
    FCString text;
    for (const FCIdString& name : names_[static_cast<int>(kind)])
        text.appendInt(name.id).append(",").append(name.view()).append("\n");
    return text;
}

// An empty list is taken as not loaded, so a kind without names tries its file on every call. The
// reference stays good across the load, which refills the same vector.
std::vector<FCIdString>& RegisterNames::loaded(RegisterKind kind) {
    std::vector<FCIdString>& names = names_[static_cast<int>(kind)];
    if (names.empty())
        loadRegisterNames(kind);
    return names;
}

const std::vector<FCIdString>& RegisterNames::of(RegisterKind kind) {
    return loaded(kind);
}

std::optional<FCString> RegisterNames::getRegisterName(RegisterKind kind, int number) {
    const FCIdString* name = findDefinition(loaded(kind), &FCIdString::id, number);
    return name ? std::optional<FCString>(*name) : std::nullopt;
}

void RegisterNames::setRegisterName(RegisterKind kind, int number, const FCString& text) {
    // The file gives each register one line, with the name as the rest of it, so the text is
    // checked before anything is changed.
    requireLineValue(text, kRegisterNameField);
    // An empty description is replaced by the standard one, so the line never ends after its
    // number.
    const FCIdString name(number, text.empty() ? FCString(kNoRegisterDescription) : text);
    std::vector<FCIdString>& names = loaded(kind);
    // An existing number is overwritten in place, so it does not get a second entry.
    if (const auto old = std::ranges::find(names, number, &FCIdString::id); old != names.end())
        *old = name;
    else
        insertDefinition(names, &FCIdString::id, name);
}

// When the file cannot be read, the positions in memory stay.
void ManpuPositions::loadManpuPositions() {
    const auto lines = folder_.read(kManpuFile);
    if (!lines)
        return;
    positions_.clear();
    for (const FCString& line : *lines) {
        const Fields fields(line, ",", Fields::kUnlimited, " \t");
        // Of two lines with the same key the first counts, since emplace does not overwrite.
        // "5,10,20" puts key 5 at 10,20.
        positions_.emplace(fields.toUInt(0), FCPoint(fields.toInt(1), fields.toInt(2)));
    }
    folder_.remember(kManpuFile, text());
}

DefinitionWrite ManpuPositions::saveManpuPositions() {
    // With no positions in memory, the file is left alone.
    if (positions_.empty())
        return {};
    return folder_.write(kManpuFile, text(), [this] { loadManpuPositions(); });
}

FCString ManpuPositions::text() const {
    FCString text;
    for (const auto& [key, position] : positions_)
        text.append(joinFields(",", key, position.x, position.y)).append("\n");
    return text;
}

std::optional<FCPoint> ManpuPositions::findManpuPosition(std::uint32_t key) const {
    const auto found = positions_.find(key);
    return found != positions_.end() ? std::optional(found->second) : std::nullopt;
}

bool ManpuPositions::setManpuPosition(std::uint32_t key, FCPoint position) {
    // The question comes up only for a key that already has a position; on No the old one stays
    // and the result is false. The change is in memory until saveManpuPositions is called.
    if (positions_.contains(key) &&
        !askYesNo("指定されたボディに対して指定された漫符の標準位置はすでに設定されています。"
                  "指定されたものを上書きしますか？",
                  "漫符位置情報の上書き"))
        return false;
    positions_[key] = position;
    return true;
}
