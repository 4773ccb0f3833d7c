// The files of characters, tables, added resources, views, actions and runtime commands.
#include "editor/model/analysis/cg_mode.h"
#include "editor/model/analysis/resource_rules.h"
#include "editor/model/commands/character/definition.h"
#include "editor/model/commands/flow/database.h"
#include "editor/model/commands/flow/run_action.h"
#include "editor/model/commands/flow/runtime_command.h"
#include "editor/model/commands/select/layout_view.h"
#include "editor/model/commands/sysscreen/release_resource.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/tokens.h"

namespace {

// Works out the picture names of one body from its definition. A numbered name is the character
// folder, both ids padded to four digits, a letter and a three-digit number: character 12, body 3
// and part 0 give "00120003P000" before the extension. The positions in the enum must match the
// layout of the definition.
void characterBody(ResourceFinder& out, ResourceLine line) {
    enum { PartCount = 3, PartSize = 4, FaceCount = 12, FirstEyes = 15, FirstMouth = 19, FaceSize = 8, MaxFaces = 24 };
    const DefineCharacter body = DefineCharacter::read(line);
    const Fields f(body.definition);
    const FCString& extension = out.project.settings().imageExtension;
    FCString stem = out.paths().getCharacterFolder(body.characterId, body.bodyId);
    stem.appendInt(body.characterId, 10, 4, '0').appendInt(body.bodyId, 10, 4, '0');
    const auto numbered = [&](char letter, int number) { return stem + FCString::format("%c%03d", letter, number); };

    for (int part = 0; part < PartCount; ++part) {
        if (f.toInt(part * PartSize) <= 0)
            continue;
        // The variant with "c" is optional, so it is listed only when it is on disk. The plain
        // picture is listed without that check.
        if (const FCString variant = numbered('P', part) + "c" + extension; fileExists(variant))
            out.appendResourceLine(variant);
        out.appendResourceLine(numbered('P', part) + extension);
    }
    if (f.toInt(FaceCount) > 1)
        out.appendResourceLine(stem + "F" + extension);
    // Each face takes eight fields: face 2 has its eyes at 15 + 16 = 31 and its mouth at 19 + 16 =
    // 35. A value of 1 or less adds no picture.
    for (int face = 0; face < MaxFaces; ++face) {
        if (f.toInt(FirstEyes + face * FaceSize) > 1)
            out.appendResourceLine(numbered('E', face) + extension);
        if (f.toInt(FirstMouth + face * FaceSize) > 1)
            out.appendResourceLine(numbered('M', face) + extension);
    }
}

/// The lines of a table of the project; none, with the warning, when it is missing.
DefinitionLines readTable(ResourceFinder& out, TextView file, const char* warning) {
    const FCString path = out.paths().toProjectPath(file);
    // A table that exists but cannot be read gives no rows and no warning; the warning is for a
    // missing file.
    if (isFile(path))
        return readDefinitionLines(path).value_or(DefinitionLines());
    out.warn(warning + path);
    return {};
}

void addCell(ResourceFinder& out, CreateDatabase::ResourceColumn::Kind kind, int id) {
    using Column = CreateDatabase::ResourceColumn;
    switch (kind) {
        case Column::Cg: return out.addCgResource(id);
        case Column::Dlt: return out.addDltResource(id);
        case Column::Movie: return out.addMpegResource(id);
        case Column::Music: return out.addMusicResource(id);
        case Column::Wave: return out.addEffect(id);
        default: return;
    }
}

// Goes through the columns that the command marks as holding resources and adds the id from that
// cell of every row. Both database commands come here and differ in their column limit and
// warning. A command without such columns never opens its table.
void database(ResourceFinder& out, ResourceLine line) {
    constexpr int kNumberColumns = 8;
    constexpr int kTextColumns = 15;
    if (line.version() < 1)
        return;
    const bool ofNumbers = line.type == CMD_CREATEDBINT;
    const CreateDatabase table = CreateDatabase::read(line);
    for (const auto& [column, kind] : table.resourceColumns) {
        const DefinitionLines rows =
            readTable(out, table.path, ofNumbers ? "調査ファイルがありません：" : "DB定義ファイルがありません：");
        // This test follows the reading, so a missing table is reported even when the column is
        // out of range.
        if (column < 0 || column >= (ofNumbers ? kNumberColumns : kTextColumns))
            continue;
        // In a row with the cells 7, 120 and 35, column 1 is cell 2 and gives the id 35.
        for (const FCString& row : rows)
            addCell(out, kind, Fields(row, "\t").toInt(1 + column));  // behind the key
    }
}

// The kind decides which of the values are ids: a character uses the third, an animation or silent
// movie the first as its effect, a movie the first two as pictures. Composed items have no case
// here and must go through addComposedPicture instead.
void addCgModeItem(ResourceFinder& out, const CgModeItem& item) {
    switch (item.kind) {
        case CgModeItem::Character: return out.addCgResource(item.values[2]);
        case CgModeItem::Picture: return out.addCgResource(item.id);
        case CgModeItem::Animation: out.addDltResource(item.id); return out.addEffect(item.values[0]);
        case CgModeItem::SilentMovie: out.addMpegResource(item.id); return out.addEffect(item.values[0]);
        case CgModeItem::Movie:
            out.addMpegResource(item.id);
            out.addCgResource(item.values[0]);
            return out.addCgResource(item.values[1]);
        default: return;
    }
}

void addComposedPicture(ResourceFinder& out, const CgModeItem& item) {
    out.addCgResource(item.id);
    // The list holds pairs of id and kind: at 2, the id is entry 2 and the kind entry 3. Entries 4
    // and 5 are passed over.
    for (const int at : {0, 2, 6}) {
        // The test relies on the order of the kinds in the enum. The parts have no values of their
        // own, hence -1 in all three.
        if (const int kind = item.list[at + 1]; kind >= CgModeItem::Picture && kind <= CgModeItem::SilentMovie)
            addCgModeItem(out, {.kind = kind, .id = item.list[at], .values = {-1, -1, -1}});
    }
}

void addCgModeTables(ResourceFinder& out, TextView groups, TextView thumbnails) {
    const auto dataLines = [&out](TextView file, const char* warning) {
        DefinitionLines lines = readTable(out, file, warning);
        // Size lines share the table with the data rows and would otherwise be taken for file
        // names or items.
        std::erase_if(lines, isCgModeSizeLine);
        return lines;
    };
    if (out.wants(kPictureResources)) {
        for (const FCString& row : dataLines(thumbnails, "ＣＧモードサムネール定義ファイルがありません："))
            out.addGameFile("res\\g\\sy\\tn\\" + tokensOf(row, "\t")[0] + ".zup");
    }
    // The group table can name effects and characters as well as pictures, so any of the three is
    // reason to read it. A table that is not needed is not opened and gives no warning either.
    if (!out.wants(kPictureResources | kEffectResources | kCharacterResources))
        return;
    for (const FCString& row : dataLines(groups, "ＣＧモードグループ定義ファイルがありません：")) {
        for (const CgModeItem& item : readCgModeItems(tokensOf(row, "\t")))
            item.kind == CgModeItem::Composed ? addComposedPicture(out, item) : addCgModeItem(out, item);
    }
}

void cgMode(ResourceFinder& out, ResourceLine line) {
    enum Param { Tables = 0, Viewer = 5 };
    // Positions 1 and 2 change their meaning with the parameter of the line: two table names for
    // Tables, a preset and a file for Viewer.
    enum { Groups = 1, Thumbnails, ViewerPreset = 1, ViewerFile };
    const Fields f(line.text);
    if (line.param == Tables) {
        addCgModeTables(out, f.view(Groups), f.view(Thumbnails));
    } else if (line.param == Viewer && f.toInt(ViewerPreset) == -1) {
        // Only preset -1 brings a definition file of its own. The file is listed and then also
        // read for the resources that it names.
        out.addOtherFile(f.view(ViewerFile));
        out.layouts.collectSystemScreenResources(out.paths().toGamePath(f.view(ViewerFile)), ScreenKind::CgViewer);
    }
}

void addResource(ResourceFinder& out, ResourceLine line) {
    using Kind = ReleaseResource::Kind;
    // Indexed by kind, so the entries must keep the order of ReleaseResource::Kind, and a new kind
    // needs an entry here.
    constexpr unsigned kNeeds[] = {kPictureResources, kMusicResources, kEffectResources,
                                   kVoiceResources,   kOtherResources, kOtherResources};
    const ReleaseResource resource = ReleaseResource::read(line);
    const FCString path = out.paths().toGamePath(resource.path);
    // isKnownKind() has to come first, since it guards the index into kNeeds.
    if (resource.isKnownKind() && out.wants(kNeeds[static_cast<int>(resource.kind)]))
        resource.kind == Kind::Folder ? out.addFolder(path) : out.appendResourceLine(path);
    // A definition is read for the files that it names whether or not the release copies it.
    if (resource.kind == Kind::Other && resource.parses)
        out.layouts.collectSystemScreenResources(path, static_cast<ScreenKind>(resource.lytKind));
}

void prepareView(ResourceFinder& out, ResourceLine line) {
    const PrepareView view = PrepareView::read(line);
    const FCString path = out.paths().toAbsolutePath(PrepareView::baseFor(view.isIncluded), view.file);
    // An included view is not listed itself, but its definition is still read below for the files
    // that it names.
    if (!view.isIncluded)
        out.appendResourceLine(path);
    out.layouts.collectSystemScreenResources(path, ScreenKind::Standard);
}

void action(ResourceFinder& out, ResourceLine line) {
    const ActionCall call = RunAction::read(line).call;
    // The collector takes one comma-separated text, so parameters 1, 2, 3 and 4 with the text "x"
    // go on as "1,2,3,4,x".
    const auto& [a, b, c, d] = call.parameters;
    out.layouts.collectActionRefText(call.number, joinFields(",", a, b, c, d, call.text));
}

/// A mode, then four numbers for each thing to show.
void addSequentialDisplay(ResourceFinder& out, const Fields& parameters) {
    enum { Id, First, Second, Third, GroupSize };
    constexpr int kBackdropPart = 5;
    const int mode = parameters.toInt(0);
    const Fields numbers = tokensOf(parameters.view(1), ".");
    // "12.0.1.5.13.2.0.7" holds two groups, with the ids 12 at position 0 and 13 at position 4. A
    // last group that is cut short is still added, with -1 for a missing First.
    for (int at = 0; numbers.has(at); at += GroupSize) {
        const int second = numbers.toInt(at + Second);
        addCgModeItem(out, {.kind = mode,
                            .id = numbers.toInt(at + Id),
                            .values = {numbers.toInt(at + First, -1), second, numbers.toInt(at + Third)}});
        // For these two settings of an animation the fourth number is itself a list between
        // semicolons, whose sixth part is a picture id: "8;1;2;3;4;205" adds picture 205.
        if (mode == CgModeItem::Animation && (second == 1 || second == 2))
            out.addCgResource(Fields(numbers[at + Third], ";").toInt(kBackdropPart));
    }
}

void addConditionalDraw(ResourceFinder& out, const FCString& parameters) {
    enum { Options = 1, Source = 7 };
    constexpr unsigned kByFileName = 0x80;
    // Eight positions at most, so that the last one, Source, takes the rest of the text and keeps
    // any commas of its own.
    const Fields f(parameters, ",", Source + 1);
    if (f.toUInt(Options) & kByFileName) {
        out.addPicture(f.view(Source));
    } else if (out.wants(kPictureResources)) {
        // An id written as an expression is not evaluated here. The warning therefore goes out for
        // every id, even a plain number, and quotes the text as written.
        out.warn(out.place() + "：注意：もしCGIDが式で記述されている場合は検出できません。実際の表記：" + f[Source]);
        out.addCgResource(f.toInt(Source));
    }
}

void runtimeCommand(ResourceFinder& out, ResourceLine line) {
    enum Number {
        Logo = 26,
        ZoomWork = 32,
        MarkSeen = 33,
        SetEffect = 35,
        SequentialDisplay = 42,
        PictureText = 50,
        ConditionalDraw = 51,
        WaitMark = 60,
    };
    const RuntimeCommand command = RuntimeCommand::read(line);
    const Fields parameters(command.parameters);
    switch (command.number) {
        case Logo: return out.addPicture(parameters.view(0));
        case ZoomWork:
        case MarkSeen: return out.addCgResource(parameters.toInt(0));
        case SetEffect: return out.addEffect(parameters.toInt(1));
        case SequentialDisplay: return addSequentialDisplay(out, parameters);
        case PictureText: return out.addPicture(parameters.view(3));
        // This one gets the unsplit text because it splits with a limit of its own.
        case ConditionalDraw: return addConditionalDraw(out, command.parameters);
        case WaitMark: return out.addPicture(parameters.view(4));
        default: return;
    }
}

// Ties each command to the resources that call for it and to the function that reads it. The
// kAlways entries name resources of several kinds or lead to further definitions, so any choice by
// kind is left to the functions and the finder. Both database commands share one function, which
// tells them apart by the type of the line.
constexpr ResourceRule kRules[] = {
    {CMD_DEFCHARACTER, kCharacterResources, characterBody},
    {CMD_CREATEDBINT, ResourceRule::kAlways, database},
    {CMD_CREATEDB, ResourceRule::kAlways, database},
    {CMD_CGMODE, ResourceRule::kAlways, cgMode},
    {CMD_ADDRESOURCE, ResourceRule::kAlways, addResource},
    {CMD_PREPAREVIEW, kOtherResources, prepareView},
    {CMD_ACTION, ResourceRule::kAlways, action},
    {CMD_Stagora, kPictureResources | kEffectResources, runtimeCommand},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const ResourceRule> systemResourceRules() {
    return kRules;
}
