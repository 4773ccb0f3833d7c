/*
 * Walks from a system screen's layout file, or from a single action, to the pictures, sounds and
 * further layouts that it names, and hands them to a ResourceWriter. Layouts and actions lead to
 * each other: collectLayoutResources turns a screen into entries, collectResourceEntries passes on
 * those that are actions, and an action may open the next layout. Two pieces of shared state end
 * such circles: visited_ keeps a screen definition from being read twice in one walk, and depth_
 * limits how deeply actions nest.
 */
#include "editor/model/analysis/layout_resources.h"

#include <span>

#include "editor/model/analysis/system_screen.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/tokens.h"

namespace {

/// The actions that name files or other actions.
enum Action {
    Config = 12,
    Help = 31,
    ReturnDirect = 51,
    GroupItems = 57,
    LinkMusic = 62,
    LinkEffect = 64,
    LinkVoice = 65,
    LinkSecondEffect = 71,
    LinkMovie = 72,
    ShowHelp = 101,
    ShowConfig = 104,
    RunLayout = 107,
    ShowMenu = 110,
    LongPress = 156,
    Flick = 157,
    ControlItem = 251,
    MessageOverlay = 256,
    ManageThumbnails = 265,
    TestMusic = 319,
    TestEffect = 321,
    TestVoice = 323,
    MouseCursor = 334,
    DefineSystemSounds = 338,
    DrawPattern = 343,
    External = 350,
    Posting = 351,
};

/// Far beyond any real chain of actions; keeps a crafted text from using up the stack.
constexpr int kMaxActionDepth = 200;
constexpr char kBlanks[] = " \t";
constexpr char kSoundSeparators[] = "./";

// A key of a viewer layout and the number of the standard picture that takes its place when the
// layout does not give one. hasPosition is false for the keys whose value is a file name without
// coordinates.
struct ViewerPicture {
    const char* key;
    int standardNumber;
    bool hasPosition = true;
};

constexpr ViewerPicture kRingPictures[] = {
    {"ring.base", 1},          {"ring.SI.T", 2},
    {"ring.SI.R", 3},          {"ring.SI.B", 4},
    {"ring.SI.L", 5},          {"ring.SI.menu0", 6},
    {"ring.SI.menu1", 7},      {"ring.SI.menu2", 8},
    {"ring.menu", 10},         {"number.fname", 12, false},
    {"help.fname", 11, false},
};

constexpr ViewerPicture kViewPictures[] = {
    {"view.all.icon", 100},       {"view.all.si", 101},    {"view.reset.icon", 102}, {"view.reset.si", 103},
    {"return.icon", 104},         {"return.si", 105},      {"number.tb.icon", 111},  {"number.t.si", 112},
    {"number.b.si", 113},         {"number.lr.icon", 114}, {"number.l.si", 115},     {"number.r.si", 116},
    {"page.t.icon", 120},         {"page.t.si", 121},      {"page.r.icon", 122},     {"page.r.si", 123},
    {"page.b.icon", 124},         {"page.b.si", 125},      {"page.l.icon", 126},     {"page.l.si", 127},
    {"number.fname", 110, false},
};

/// Is never written back.
struct LayoutFile : UxLyt {
    explicit LayoutFile(const LayoutSource& source) {
        markModified(false);
        if (!isFile(source.path))
            return;
        // The key counts only when there are no variables; a source with both is loaded through
        // its variables and the key is ignored.
        if (FCString text; source.key != 0 && source.variables.empty()) {
            text.loadFileWithKey(source.path, 0, source.key, 0);
            parseText(text);
        } else {
            loadWithVariables(source.path, source.variables);
        }
    }
};

/// The file of a key that holds "x,y,file", or the file alone.
std::optional<FCString> fileOf(const UxLyt& layout, TextView key, bool hasPosition) {
    FCPosString value;
    if (hasPosition ? layout.getPosString(value, key) : layout.getText(value, key))
        return value;
    return std::nullopt;
}

void addViewerPictures(ResourceWriter& out, const UxLyt& layout) {
    constexpr std::span<const ViewerPicture> kByType[] = {kRingPictures, kViewPictures};
    // Read as unsigned, so that a negative type turns into a huge number and the one comparison
    // below rejects it too. Type 0 picks the ring table and type 1 the view table.
    const unsigned type = layout.intOr("type", 0);
    if (type >= std::size(kByType))
        return;
    // A picture that the layout leaves out is still needed, in its standard form: without
    // "ring.menu" the entry becomes "res\g\sy\03\03_010.zup".
    for (const auto& [key, number, hasPosition] : kByType[type])
        out.addPicture(
            fileOf(layout, key, hasPosition).value_or(FCString::format("res\\g\\sy\\03\\03_%03d.zup", number)));
}

void addThumbnails(ResourceWriter& out, const UxLyt& layout) {
    const int count = readCount(layout, "NUM_INDEX", 0);
    // The keys have four digits and start at zero: a count of 2 looks up "tn0000" and "tn0001". A
    // number without a line is passed over and does not end the loop.
    for (int i = 0; i < count; ++i) {
        if (const auto line = positionsAt(layout, FCString::format("tn%04d", i)))
            out.addPicture(line->view(0));
    }
}

}  // namespace

// Clears the visited set before the walk, so that files from an earlier one are read again, and
// after it, so that later direct calls of collectLayoutResources do not inherit it.
void LayoutResources::collectSystemScreenResources(const FCString& path, ScreenKind kind) {
    visited_ = {};
    collectLayoutResources({path}, kind);
    visited_ = {};
}

void LayoutResources::collectLayoutResources(const LayoutSource& source, ScreenKind kind) {
    using enum ScreenKind;
    if (!isFile(source.path))
        return;
    // The two viewer kinds end here: they yield pictures but no actions, so they cannot lead back
    // and are not marked as visited.
    if (kind == CgViewer) {
        addViewerPictures(out_, LayoutFile(source));
    } else if (kind == Thumbnails) {
        // markFileVisited has to stay last in the condition, as it changes the set: a file must
        // not count as visited when its kind is not read as a screen. It also has to come before
        // the reading, or a layout whose action opens the same layout would start itself again.
        // ConfigValues matches no branch and yields nothing.
        addThumbnails(out_, LayoutFile(source));
    } else if ((kind == Standard || (kind >= Load && kind <= Backlog)) && visited_.markFileVisited(source.path)) {
        // A collector for this screen alone. It is filled completely before its entries are
        // followed, so nested screens never add to the list that is being walked.
        ResourceCollector collector(out_.options());
        SystemScreenProp::read(LayoutFile(source), out_.paths()).collectResources(collector);
        collectResourceEntries(collector.entries());
    }
}

void LayoutResources::collectResourceEntries(const std::vector<ResourceEntry>& entries) {
    using enum ResourceEntry::Kind;
    for (const auto& [kind, text, isDefinition] : entries) {
        if (kind == ResourceEntry::Kind::Action) {
            collectAttachedAction(text);
        } else if (kind == Note) {
            out_.warn(text);
        } else {
            // Game files are relative to the game folder, the remaining kinds to the project. A
            // definition is followed as a screen of its own, while other files go straight to the
            // output.
            const FCString path =
                out_.paths().toAbsolutePath(kind == GameFile ? PathBase::Game : PathBase::Project, text);
            isDefinition ? collectLayoutResources({path}, ScreenKind::Standard) : out_.appendResourceLine(path);
        }
    }
}

void LayoutResources::collectActionRefText(int number, TextView text) {
    constexpr int kTextField = 4;
    // The split stops at five fields, so the last one keeps its commas: "0,1,2,3,a,b" gives the
    // numbers 0 to 3 and the text "a,b". Actions that carry another action in their text depend on
    // this.
    const Fields f(text, ",", kTextField + 1, kBlanks);
    ActionRef action;
    action.set(number, f.toInt(0), f.toInt(1), f.toInt(2), f.toInt(3), f.view(kTextField));
    collectItemResources(action);
}

// Splits once, at the first comma: "107,0,0,0,0,a.lyt" becomes action 107 with "0,0,0,0,a.lyt" for
// collectActionRefText.
void LayoutResources::collectAttachedAction(const FCString& text) {
    const Fields parts(text, ",", 2, kBlanks);
    collectActionRefText(parts.toInt(0), parts.view(1));
}

// The entry for all actions, attached ones included, so depth_ counts the whole nesting, also
// through layouts opened on the way. Beyond the limit an action is dropped without a warning.
void LayoutResources::collectItemResources(const ActionRef& action) {
    if (depth_ == kMaxActionDepth)
        return;
    ++depth_;
    collectAction(action);
    --depth_;
}

void LayoutResources::collectAction(const ActionRef& action) {
    constexpr unsigned kRunsAction = 0x1;
    constexpr int kDefines = 1;
    const auto& [first, flags, value, number] = action.numbers;
    const int attached = action.text.toInt();
    switch (action.kind) {
        case Config:
        case ShowConfig:
            // A config action that carries a config action is not followed, which ends the
            // shortest circle at once.
            if ((flags & kRunsAction) && attached != Config && attached != ShowConfig)
                collectAttachedAction(action.text);
            break;
        case ReturnDirect:
            // The first number is the action to run, and the others move down one place, with 0
            // filling the gap. Numbers 107, 0, 0x40000, 0 thus run action 107 with 0, 0x40000, 0,
            // 0, so the old value arrives as the new flags.
            if (first >= 1 && first != ReturnDirect)
                collectActionRefText(first, joinFields(",", flags, value, number, 0, action.text));
            break;
        case LongPress:
        case Flick:
            // The action's number is in the value and its parameters are the whole text, unlike an
            // attached action, which has both in the text.
            if (first == kDefines)
                collectActionRefText(value, action.text);
            break;
        case ControlItem: collectAttachedAction(action.text); break;
        // Both are called without a test because they handle different kinds; the one that does
        // not know the kind returns from its default case. A kind added to both would be collected
        // twice.
        default: collectScreenAction(action); collectMediaAction(action);
    }
}

void LayoutResources::collectScreenAction(const ActionRef& action) {
    enum { LayoutField = 0, VariablesField = 3, FieldCount = 5 };
    constexpr unsigned kHasVariables = 0x40000;
    const auto& [first, flags, value, number] = action.numbers;
    const FCString& text = action.text;
    switch (action.kind) {
        case Help:
        case ShowHelp: return collectHelpScreen();
        case RunLayout: {
            // The variables are the fourth field, and the limit of five lets any further commas
            // fall into the fifth. They are passed on only if the flag is set, even when the field
            // has content.
            const Fields f(text, ",", FieldCount);
            return collectGameLayout(f[LayoutField], ScreenKind::Standard,
                                     flags & kHasVariables ? f[VariablesField] : FCString());
        }
        case ShowMenu: return collectGameLayout(text.empty() ? "res\\c\\menu.layout.lyt" : text, ScreenKind::Standard);
        case ManageThumbnails:
            if (flags == 0 && !text.empty())
                collectGameLayout(text, value == 1 ? ScreenKind::CgViewer : ScreenKind::Thumbnails);
            return;
        case External:
            if (first >= 0 && flags == 0)
                out_.addOtherFile(text);
            return;
        case Posting: return collectPostingScreen(action);
        default: return;
    }
}

void LayoutResources::collectMediaAction(const ActionRef& action) {
    enum : unsigned { HasSample = 0x4, GroupHasPicture = 0x40, GroupHasEffects = 0x10000, GroupHasVoice = 0x80000 };
    constexpr int kNone = -1;
    constexpr int kPatternField = 3;
    const auto& [first, flags, value, number] = action.numbers;
    const FCString& text = action.text;
    // Without the HasSample bit the value is no id: flags 4 with value 12 give 12, flags 0 with
    // value 12 give -1. Tested sounds use the first number instead, and count from 1.
    const int sample = flags & HasSample ? value : kNone;
    const int tested = first >= 1 ? first : kNone;
    switch (action.kind) {
        case GroupItems:
            // The picture bit is tested first, so a group that has it is read for its picture
            // alone, whatever its other bits say.
            if (flags & GroupHasPicture)
                out_.addPicture(Fields(text, ";").view(0));
            else if ((flags & GroupHasEffects) && out_.wants(kEffectResources))
                out_.addEffects(text, kSoundSeparators);
            else if (flags & GroupHasVoice)
                out_.addVoice(value);
            return;
        case LinkMusic: return out_.addMusicResource(sample);
        case LinkEffect:
        case LinkSecondEffect: return out_.addEffect(sample);
        case LinkVoice: return out_.addVoice(sample);
        case LinkMovie:
            // A negative value means that the text names the file; otherwise the value is the
            // number of a movie.
            if (flags & HasSample)
                out_.addPicture(value < 0 ? text : out_.paths().getMpgPath(value));
            return;
        case MessageOverlay:
        case MouseCursor:
            // For an overlay the text "-1" means no picture. A cursor has no such value, so its
            // text needs only to be non-empty.
            if (!text.empty() && (action.kind == MouseCursor || text.toInt() != kNone))
                out_.addPicture(text);
            return;
        case TestMusic: return out_.addMusicResource(tested);
        case TestEffect: return out_.addEffect(tested);
        case TestVoice: return out_.addVoice(tested);
        // Drops what stands before the first comma: "5,10.20/30" leaves "10.20/30" to be split at
        // dots and slashes.
        case DefineSystemSounds: return out_.addEffects(Fields(text, ",", 2).view(1), kSoundSeparators);
        case DrawPattern: return out_.addPicture(Fields(text).view(kPatternField));
        default: return;
    }
}

// The layout is listed before it is followed, so its name reaches the writer even if the file does
// not exist and the walk ends there.
void LayoutResources::collectGameLayout(TextView file, ScreenKind kind, TextView variables) {
    out_.addOtherFile(file);
    collectLayoutResources({out_.paths().toGamePath(file), variables}, kind);
}

// Reads a fixed file with keys of its own instead of going through SystemScreenProp, and does not
// touch visited_. With the standard count of 99, the pages run from "help00.zup" to "help98.zup".
void LayoutResources::collectHelpScreen() {
    constexpr int kStandardPageCount = 99;
    constexpr int kPageButtonCount = 8;
    const LayoutFile layout({out_.paths().toGamePath("res\\c\\help.layout.lyt")});
    std::vector<FCString> keys = {"cgBg", "cgSelect", "close"};
    for (int button = 0; button < kPageButtonCount; ++button)
        keys.push_back(joinFields(".", "cgPage", button));
    for (const FCString& key : keys) {
        // A button's file may follow its position.
        if (const auto line = positionsAt(layout, key, 3))
            out_.addPicture(line->view(line->count() - 1));
    }
    out_.addEffect(layout.intOr("pageWav", -1));
    const int pageCount = readCount(layout, "page", kStandardPageCount);
    for (int page = 0; page < pageCount; ++page)
        out_.addPicture(FCString::format("res\\g\\gn\\help%02d.zup", page));
}

void LayoutResources::collectPostingScreen(const ActionRef& action) {
    // A file opened with the wrong key does not show this key name, so finding it serves as the
    // test that the text was read properly.
    const auto isValid = [](const LayoutSource& source) { return LayoutFile(source).hasKey("CONSUMER_KEY"); };
    const FCString file = action.text.empty() ? "res\\c\\tw.lyt" : action.text;
    const auto key = static_cast<std::uint32_t>(action.numbers[0]);
    LayoutSource source{.path = out_.paths().toGamePath(file), .key = key};
    out_.addOtherFile(file);
    if (!isFile(source.path)) {
        out_.warn("twitter用LYTが存在しません: " + file);
        return;
    }
    // The file may be plain although the action gives a key, so a second attempt is made without
    // it. source then holds the setting that worked, which the reads below rely on; key keeps the
    // action's number, to choose the warning.
    if (!isValid(source))
        source.key = 0;
    if (!isValid(source)) {
        out_.warn((key != 0 ? "暗号化キーが指定されているが暗号化されていないか、内容が不完全です。"
                            : "暗号化キーが指定されていないが暗号化されているか、内容が不完全です。") +
                  source.path);
        return;
    }
    const LayoutFile layout(source);
    for (const char* name : {"FILE_MARK", "FILE_TNMASK", "FILE_TN"}) {
        if (FCString picture; layout.getText(picture, name))
            out_.addPicture(picture);
    }
    collectLayoutResources(source, ScreenKind::Standard);
}
