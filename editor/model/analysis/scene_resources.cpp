// The files of messages, pictures, layers, effects, select items and layouts.
#include "editor/model/analysis/resource_rules.h"
#include "editor/model/commands/character/drawing.h"
#include "editor/model/commands/character/exit.h"
#include "editor/model/commands/create_clipper.h"
#include "editor/model/commands/effect/evaporation.h"
#include "editor/model/commands/flow/database.h"
#include "editor/model/commands/flow/question.h"
#include "editor/model/commands/layer/billboard.h"
#include "editor/model/commands/layer/dlt_billboard.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/layer/layer_scene.h"
#include "editor/model/commands/layer/overlay.h"
#include "editor/model/commands/media/flip_book.h"
#include "editor/model/commands/message/message_frame.h"
#include "editor/model/commands/message_line.h"
#include "editor/model/commands/select/select_item.h"
#include "editor/model/commands/sysscreen/mouse_cursor.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/lyt.h"
#include "lib/core/text/tokens.h"

namespace {

/// The way of leaving that a character takes through a picture.
constexpr int kLeavesByTransition = 254;

// Unlike the rules for pictures, this one looks whether the file exists: a voice that is there
// goes into the list, a missing one into the warnings.
void message(ResourceFinder& out, ResourceLine line) {
    const MessageFields fields(line);
    const int speaker = fields.characterId();
    const int voice = fields.messageId();
    // A negative id means that the message has no voice number yet. This comes before the test for
    // voiceless speakers, so their messages are reported too.
    if (voice < 0) {
        out.warn("未割り当てのメッセージ：" + fields.displayName() + "." + fields.message());
        return;
    }
    // `voiceless` is filled only when voices are wanted; the rule's kVoiceResources in the table
    // makes sure of that here.
    if (out.voiceless->isVoicelessCharacter(speaker))
        return;
    if (const FCString path = out.paths().getVoicePath(voice); fileExists(path)) {
        out.appendResourceLine(path);
        return;
    }
    // Null when no character has this id; the warning then gives the number without a name.
    const UxQuilletCharacterData* character = out.project.definitions().characters.findCharacterById(speaker);
    out.warn(concatenate("音声ファイルが存在しません：[", speaker, character ? " " + character->viewName : FCString(),
                         "] ", voice, "\t[ ", out.scene, " ]", fields.message()));
}

// Runs when pictures or effects are wanted, so each step has to ask for its own option. The add
// functions for CGs and effects do so themselves; the mask needs the test in its condition.
void draw(ResourceFinder& out, ResourceLine line) {
    enum Transition { SecondRecollection = -3, FirstRecollection = -2, DltMask = 531 };
    const DrawPicture picture = DrawPicture::read(line);
    // The picture's number is then held in a register, so the line itself names no file.
    if (picture.byRegister)
        return;
    out.addCgResource(picture.cg);
    // The transition's value is the number of the mask. The DLT is required, while the CG of the
    // same number is only listed as optional.
    if (picture.transition == DltMask && picture.transitionValue > 0 && out.wants(kPictureResources)) {
        out.appendResourceLine(out.paths().getDltPath(picture.transitionValue));
        out.addOptionalFile(out.paths().getCgPath(picture.transitionValue));
    }
    // These two transitions carry an effect's id in the width of the destination: transition -2
    // with a width of 45 adds effect 45, and a width of 0 adds none.
    const bool recollects = picture.transition == FirstRecollection || picture.transition == SecondRecollection;
    if (recollects && picture.destinationSize.x > 0)
        out.addEffect(picture.destinationSize.x);
}

// The whole text of the line is the CG number.
void drawLayer(ResourceFinder& out, ResourceLine line) {
    out.addCgResource(line.text.toInt());
}

void drawZoom(ResourceFinder& out, ResourceLine line) {
    const DrawZoom zoom = DrawZoom::read(line);
    out.addCgResource(zoom.cg);
    // addSoundResource asks for no option, so both sounds are listed whenever this rule runs. A
    // negative id adds nothing.
    out.addSoundResource(zoom.eraseSound.id, SoundFile::WaveEffect);
    out.addSoundResource(zoom.showSound.id, SoundFile::WaveEffect);
}

void controlHandyCam(ResourceFinder& out, ResourceLine line) {
    enum { Operation, Cg };
    constexpr int kChangesPicture = 1;
    // Field 1 is a CG number only when field 0 holds operation 1; lines of version 0 are passed
    // over.
    if (const Fields f(line.text); line.version() >= 1 && f.toInt(Operation) == kChangesPicture)
        out.addCgResource(f.toInt(Cg));
}

// A layer from any source but a CG or a file adds nothing.
void billboard(ResourceFinder& out, ResourceLine line) {
    const Billboard layer = Billboard::read(line);
    if (layer.source == Billboard::Source::Cg)
        out.addCgResource(layer.cg.toInt());
    else if (layer.source == Billboard::Source::File)
        out.addGameFile(layer.file);
}

void removeBillboard(ResourceFinder& out, ResourceLine line) {
    // The image counts only with the transition bit set; without it the field is not looked at.
    if (const auto removal = RemoveBillboard::read(line); removal.options & RemoveBillboard::kHasTransition)
        out.addGameFile(removal.transitionImage);
}

void enterMask(ResourceFinder& out, ResourceLine line) {
    out.addDltResource(EnterMask::read(line).animation);
}

void createClipper(ResourceFinder& out, ResourceLine line) {
    // "0x00" and "0xFF" are values that stand in the place of a file name. Passed on, they would
    // be listed as files of that name.
    if (const FCString file = CreateClipper::read(line).file; file != "0x00" && file != "0xFF")
        out.addFileIfNamed(file);
}

// The order of the branches matters: in a line of version 0 the file may be empty or -1, so that
// case must be caught before the general one for files, which adds the text without a test.
void createOverlay(ResourceFinder& out, ResourceLine line) {
    const CreateOverlay overlay = CreateOverlay::read(line);
    if (overlay.options & CreateOverlay::kFromRegister)
        return;
    if (overlay.source == CreateOverlay::Source::Cg)
        out.addCgResource(overlay.sourceText.toInt());
    else if (overlay.source == CreateOverlay::Source::File && line.version() == 0)
        out.addFileIfNamed(overlay.sourceText);
    else if (overlay.source == CreateOverlay::Source::File)
        out.addGameFile(overlay.sourceText);
}

// Cover, event layer and transition are independent, and each has a bit that says whether it is
// there.
void enterLayerScene(ResourceFinder& out, ResourceLine line) {
    enum : unsigned { CoverFromCg = 0x2, CoverFromFile = 0x4, EventFromCg = 0, EventFromFile = 0x3000 };
    const EnterLayerScene scene = EnterLayerScene::read(line);
    // `kind` is the masked option word, compared as a whole; a value that matches neither source
    // adds nothing.
    const auto addSource = [&](unsigned kind, unsigned fromCg, unsigned fromFile, const FCString& source) {
        if (kind == fromCg)
            out.addCgResource(source.toInt());
        else if (kind == fromFile)
            out.addGameFile(source);
    };
    if (scene.options & EnterLayerScene::kHasCover)
        addSource(scene.options & EnterLayerScene::kCoverSourceBits, CoverFromCg, CoverFromFile, scene.coverSource);
    // The bit must be tested first: a CG source is coded as 0 here, so the source bits of a
    // missing event layer could look like a CG.
    if (scene.options & EnterLayerScene::kHasEventLayer)
        addSource(scene.options & EnterLayerScene::kEventSourceBits, EventFromCg, EventFromFile, scene.eventSource);
    if (scene.options & EnterLayerScene::kHasTransition)
        out.addGameFile(scene.transitionImage);
}

void exitLayerScene(ResourceFinder& out, ResourceLine line) {
    // The CG number is used only when the options say that leaving sets a picture.
    if (const auto scene = ExitLayerScene::read(line); scene.options & ExitLayerScene::kSetsPicture)
        out.addCgResource(scene.cg);
}

void copyLayer(ResourceFinder& out, ResourceLine line) {
    enum { Options = 1, Source };
    constexpr unsigned kFromFile = 0x40;
    // Field 2 is a file name only when bit 0x40 of field 1 is set.
    if (const Fields f(line.text); f.toUInt(Options) & kFromFile)
        out.addGameFile(f.view(Source));
}

void initFlipBook(ResourceFinder& out, ResourceLine line) {
    enum { SourceKind = 6, File };
    // Source kind 0 in field 6 means that field 7 names a file; other kinds add nothing.
    if (const Fields f(line.text); f.toInt(SourceKind) == 0)
        out.addGameFile(f.view(File));
}

void prepareFlipBook(ResourceFinder& out, ResourceLine line) {
    // The command has two forms with different fields, so the form must be known before the line
    // is read. Either way the file may be empty or -1.
    out.addFileIfNamed(isFlipBookBatch(line) ? PrepareFlipBookBatch::read(line).file
                                             : PrepareFlipBookPattern::read(line).file);
}

void controlFire(ResourceFinder& out, ResourceLine line) {
    enum { Changes = 2, Preset = 15, File };
    constexpr unsigned kChangesColours = 0x8;
    // The file in field 16 is used only when the line changes the colours (bit 0x8 of field 2) and
    // field 15 holds -1 instead of the number of a preset.
    if (const Fields f(line.text); (f.toUInt(Changes) & kChangesColours) && f.toInt(Preset) == -1)
        out.addGameFile(f.view(File));
}

void prepareEvaporation(ResourceFinder& out, ResourceLine line) {
    out.addFileIfNamed(PrepareEvaporation::read(line).patternFile);
}

void prepareWeather(ResourceFinder& out, ResourceLine line) {
    enum { Pattern = 2, SecondPicture = 7 };
    const Fields f(line.text);
    out.addGameFile(f.view(Pattern));
    // Both a negative number and the word NULL stand for no second picture. The first picture, in
    // field 2, is added without such a test.
    if (f.toInt(SecondPicture) >= 0 && f.view(SecondPicture) != "NULL")
        out.addGameFile(f.view(SecondPicture));
}

// Each pair gives two masks, one for entering and one for leaving. Numbers below the first picture
// CG are dropped by addDltResource.
void loadMask(ResourceFinder& out, ResourceLine line) {
    for (const LoadMask::Pair& pair : LoadMask::read(line).pairs) {
        out.addDltResource(pair.enter);
        out.addDltResource(pair.leave);
    }
}

void manpu(ResourceFinder& out, ResourceLine line) {
    enum { Number = 3, Kind };
    const Fields f(line.text);
    // The line stores the number before the kind, in fields 3 and 4, but the path function takes
    // the kind first.
    out.appendResourceLine(out.paths().getManpuImagePath(f.toInt(Kind), f.toInt(Number)));
}

void leaveCharacter(ResourceFinder& out, ResourceLine line) {
    // The image is taken only from version 2 on, and only when the character leaves through a
    // picture.
    if (const auto leave = LeaveCharacter::read(line); line.version() >= 2 && leave.method == kLeavesByTransition)
        out.addGameFile(leave.transitionImage);
}

void clearCharacter(ResourceFinder& out, ResourceLine line) {
    // The same way of leaving as in leaveCharacter, but without a condition on the version.
    if (const auto clear = ClearCharacter::read(line); clear.method == kLeavesByTransition)
        out.addGameFile(clear.transitionImage);
}

// Looks the name up in the project's select layouts and adds the third part of its value:
// "10,20,frame.png" gives frame.png. A name that the file does not have adds nothing.
void addSelectLayoutPicture(ResourceFinder& out, const FCString& key) {
    constexpr int kPictureField = 2;
    UxLyt layouts;
    layouts.markModified(false);
    layouts.load(out.paths().getProjectPath(ProjectFolder::GameResources) + "c\\select.layout.lyt");
    if (FCString value; layouts.getText(value, key))
        out.addGameFile(tokensOf(value, ",").view(kPictureField));
}

void question(ResourceFinder& out, ResourceLine line) {
    constexpr int kPictureOfChoice = 5;
    constexpr int kPlacedBySelectLayout = -99999999;  // the background is then the layout's name
    // Lines of older versions are not searched for pictures.
    if (line.version() < 2)
        return;
    const Question asked = Question::read(line);
    for (const Question::Choice& choice : asked.choices) {
        // A choice is a text with parts between semicolons, and the picture is the sixth:
        // "a;b;c;d;e;p.png" gives p.png. That holds only when the question uses select items. The
        // choices come before the test of the background, so their pictures are listed without one
        // too.
        if (choice.isUsed() && (asked.options & Question::kUsesSelectItems))
            out.addGameFile(Fields(choice.text, ";", Fields::kUnlimited, " ").view(kPictureOfChoice));
    }
    if (asked.background.empty())
        return;
    if (asked.x == kPlacedBySelectLayout)
        addSelectLayoutPicture(out, asked.background);
    else
        out.addGameFile(asked.background);
}

void prepareSelectItem(ResourceFinder& out, ResourceLine line) {
    // Nothing is filtered here; what files() returns is listed as it is.
    for (const FCString& file : PrepareSelectItem::read(line).files())
        out.addGameFile(file);
}

/// The first field counts the items, which start at `first`.
void addLayoutItems(ResourceFinder& out, const Fields& f, int first) {
    // Offsets within one item of 16 fields. With two items from field 6, the items start at 6 and
    // 22, their pictures are in 8 and 24 and their options in 20 and 36.
    enum { Picture = 2, Options = 14, ItemSize = 16 };
    constexpr unsigned kByFileName = 0x20000000;
    // Also stops where the fields end, so a count that is too high does not read past the line.
    for (int item = 0, at = first; item < f.toInt(0) && f.has(at); ++item, at += ItemSize) {
        if (f.toUInt(at + Options) & kByFileName)
            out.addGameFile(f.view(at + Picture));
        else
            out.addCgResource(f.toInt(at + Picture));
    }
}

// From version 1 on, field 5 holds a mask and the items start at 6; before that, they start at 5
// and there is no mask to read.
void layout(ResourceFinder& out, ResourceLine line) {
    enum { Mask = 5, OldFirstItem = 5, FirstItem };
    const Fields f(line.text);
    if (line.version() >= 1 && f.toInt(Mask) > 0) {
        // The number is padded to four digits, so mask 12 gives gn\m\0012.zup. A mask of 0 or less
        // means none.
        FCString path = out.paths().getProjectPath(ProjectFolder::Graphics) + "gn\\m\\";
        out.appendResourceLine(path.appendInt(f.toInt(Mask), 10, 4, '0') + ".zup");
    }
    addLayoutItems(out, f, line.version() >= 1 ? FirstItem : OldFirstItem);
}

// Uses the same item records as layout, but they start at field 8, so the first picture is in
// field 10.
void enterLayout(ResourceFinder& out, ResourceLine line) {
    constexpr int kFirstItem = 8;
    addLayoutItems(out, Fields(line.text), kFirstItem);
}

void hitWaitMark(ResourceFinder& out, ResourceLine line) {
    out.addFileIfNamed(SetHitWaitMark::read(line).file);
}

void cursor(ResourceFinder& out, ResourceLine line) {
    // A standard cursor has no file of its own; for others the file may still be empty or -1.
    if (const MouseCursor cursor = MouseCursor::read(line); !cursor.standard)
        out.addFileIfNamed(cursor.file);
}

// collectLine tests the second column before it calls the function, so a rule with a single bit
// need not ask for it again. namedFiles serves commands whose files are plain fields, with the
// field numbers as template arguments. Keep one row for each command, since ruleOf holds a single
// rule per type.
constexpr ResourceRule kRules[] = {
    {CMD_MESSAGE, kVoiceResources, message},
    {CMD_DRAW, kPictureResources | kEffectResources, draw},
    {CMD_DRAWLAYER, kPictureResources, drawLayer},
    {CMD_DRAWZOOM, kPictureResources, drawZoom},
    {CMD_CTRLHANDYCAM, kPictureResources, controlHandyCam},
    {CMD_BILLBOARD, kPictureResources, billboard},
    {CMD_REMOVEBILLBOARD, kPictureResources, removeBillboard},
    {CMD_ENTERMASK, kPictureResources, enterMask},
    {CMD_CREATECLIPPER, kPictureResources, createClipper},
    {CMD_CREATEOVERLAY, kPictureResources, createOverlay},
    {CMD_DRAWOVERLAY, kPictureResources, namedFiles<2>},
    {CMD_FACEUP, kPictureResources, enterLayerScene},
    {CMD_EXITFACEUP, kPictureResources, exitLayerScene},
    {CMD_COPYLAYER, kPictureResources, copyLayer},
    {CMD_INITPARAx2, kPictureResources, initFlipBook},
    {CMD_PREPAREPARAx2, kPictureResources, prepareFlipBook},
    {CMD_CTRLFIRE, kPictureResources, controlFire},
    {CMD_PREPAREFIREFLY, kPictureResources, namedFiles<5>},
    {CMD_PREPAREEVAPORATION, kPictureResources, prepareEvaporation},
    {CMD_PREPAREWEATHER, kPictureResources, prepareWeather},
    {CMD_SETLOADMASK, kPictureResources, loadMask},
    {CMD_MANPU, kPictureResources, manpu},
    {CMD_C_LEAVE, kPictureResources, leaveCharacter},
    {CMD_CLEARCHARACTER, kPictureResources, clearCharacter},
    {CMD_QUESTION, kPictureResources, question},
    {CMD_PREPARESELECTITEM, kPictureResources, prepareSelectItem},
    {CMD_LAYOUT, kPictureResources, layout},
    {CMD_ENTERLAYOUT, kPictureResources, enterLayout},
    {CMD_SETHITWAITMARK, kPictureResources, hitWaitMark},
    {CMD_SETCURSOR, kPictureResources, cursor},
};

}  // namespace

// ruleOf keeps pointers into this array after the span is gone, so the rules must stay in static
// storage.
std::span<const ResourceRule> sceneResourceRules() {
    return kRules;
}
