/*
 * Chooses, from one table of rules, how a line's text is cut into a record and which version that
 * record gets. rulesOf indexes the table by command type once; recordLayout then tries the type's
 * rules in table order and takes the first whose condition holds, and recordVersion turns a
 * placeholder version into a number. Because the first match wins, a narrow rule has to stand
 * above the broader ones for the same type. sceRecordIndex and rowForLineNumber convert between
 * rows and record counts, and ask only whether a type has rules, not which one applies.
 */
#include "editor/model/export/record_layout.h"

#include <algorithm>
#include <array>

#include "editor/model/scene/staging_file.h"
#include "lib/core/text/fields.h"

namespace {

using Line = UxQuilletEditData;

// Versions that are taken from the line
constexpr int kOwn = -1;
// Negative like the other placeholders, so that it cannot clash with the versions from 0 up that
// rules write out.
constexpr int kOwnButNot0 = -2;
constexpr int kFromParam = -3;
constexpr int kFromBlock = -4;

constexpr RecordLayout commas(int intCount, int stringCount, int version) {
    return {intCount, stringCount, ',', version};
}

constexpr RecordLayout tabs(int intCount, int stringCount, int version) {
    return {intCount, stringCount, '\t', version};
}

// For records whose string part may hold commas or line breaks of its own, such as the lines of an
// embedded file.
constexpr RecordLayout formFeeds(int intCount, int stringCount, int version) {
    return {intCount, stringCount, '\f', version};
}

/// The text as one string, which the engine splits.
constexpr RecordLayout whole(int version) {
    return {0, 1, '\n', version};
}

/// Blocks had a format number in their first field before lines had versions.
int blockFormat(const Line& line) {
    // A first field of 33554433 is 0x02000001, so the shift leaves 2. Small numbers shift to 0,
    // which hasBlockFormat takes as having no format. The mask also cuts off the sign bits that a
    // negative number would drag in.
    return (parseInt(line.text) >> 24) & Line::kMaxVersion;
}

using Condition = bool (*)(const Line&);

constexpr Condition always = [](const Line&) { return true; };
constexpr Condition textIsEmpty = [](const Line& line) { return line.text.empty(); };
constexpr Condition hasBlockFormat = [](const Line& line) { return blockFormat(line) != 0; };

// The number is a template argument so that each instance is a plain function that fits the
// Condition pointer; a lambda with a capture would not.
template <int version>
bool versionIs(const Line& line) {
    return line.version() == version;
}

// Later versions match too, so rules for lower versions must come after it. A CMD_MESSAGE of
// version 5 takes the rule from 4, version 3 has its own, and versions 1 and 2 fall through to the
// rule from 1.
template <int version>
bool versionFrom(const Line& line) {
    return line.version() >= version;
}

// Compares the whole value and tests no single bit: a CMD_CHANGESCENARIO with flags 3 matches
// neither the rule for 1 nor that for 2, and gets the last one.
template <unsigned flags>
bool flagsAre(const Line& line) {
    return line.flags == flags;
}

template <int param>
bool paramIs(const Line& line) {
    return line.param == param;
}

// A minimum, so larger counts are tested first: CMD_BILLBOARD with 21 fields is kept whole, with
// 20 it becomes 19 integers and a string, and with fewer 18 and a string.
template <int count>
bool fieldsFrom(const Line& line) {
    return Fields(line.text).count() >= count;
}

// The shift binds tighter than the comparison and leaves the bits from 28 up. 268435456 has format
// 1, which gives CMD_DEFDEBUG six integers; 5 has format 0 and gives one.
template <unsigned format>
bool debugFormatIs(const Line& line) {
    return parseUInt(line.text) >> 28 == format;
}

// An initializer_list does not own its items. The arrays behind types live as long as kRules
// because the rules are brace-initialised in place; a Rule copied out of a temporary would be left
// with a dangling list.
struct Rule {
    std::initializer_list<CommandType> types;
    Condition applies;
    RecordLayout layout;
};

// This is the contract with the engine. The first rule of a type that applies decides.
// clang-format off
const Rule kRules[] = {
    {{CMD_ENTERCHARACTERS, CMD_DEFCONFIG, CMD_DEFSAVE, CMD_DEFLOAD, CMD_DEFLOG, CMD_DEFCTRL, CMD_DEFSELECT,
      CMD_DEFCHARACTER, CMD_DEFCTRL2, CMD_DEFHELP, CMD_DEFMESSAGEAREA, CMD_ENTERBLUR, CMD_ENTERMOVE, CMD_ENTERBLINK,
      CMD_DEFKEY1, CMD_VIEWANIMATION, CMD_ENTERANIMATION, CMD_ENTERCLIPVIEW, CMD_SETDONEFLAG, CMD_SETSYSTEMSOUND,
      CMD_CREATEOVERLAY, CMD_LAYOUT, CMD_SETSYSTEMSOUND1, CMD_CTRLCHARAANIME, CMD_CTRLMOVIE, CMD_FACEUP, CMD_EXITFACEUP,
      CMD_DESTROYCTRL, CMD_ZOOMSNAP, CMD_DEFNOTIFY, CMD_MANPU, CMD_CLEARMANPU}, always, whole(kOwn)},
    {{CMD_Stagora, CMD_CREATECHARACTER, CMD_GETDBINT, CMD_SETDBINT, CMD_DEFDIALOG, CMD_DEBUGMESSAGE, CMD_DEBUGREGVIEW,
      CMD_DEFENV, CMD_ENTERHANDYCAM, CMD_LEAVEHANDYCAM, CMD_CTRLSELECTITEM, CMD_ENTERFADE, CMD_DEFKEY,
      CMD_LEAVECLIPVIEW, CMD_INITFIRE, CMD_CTRLFIRE, CMD_INITPARAx2, CMD_PREPAREPARAx2, CMD_CTRLPARAx2,
      CMD_PREPAREMIRROR, CMD_CREATECLIPPER, CMD_SETCLIPPER, CMD_INITFIREFLY, CMD_PREPAREFIREFLY, CMD_SETCOLORFILTER,
      CMD_INITCOLORFILTER, CMD_PREPARECOLORFILTER, CMD_EXECCOLORFILTER, CMD_EXITCOLORFILTER, CMD_PREPAREEVAPORATION,
      CMD_EXECEVAPORATION, CMD_EXITEVAPORATION, CMD_INITFIREWORKS, CMD_CTRLFIREWORKS, CMD_TKSTART, CMD_SNAPSHOT,
      CMD_DESTROYOVERLAY, CMD_DRAWOVERLAY, CMD_CTRLOVERLAY, CMD_SHOWVIEW, CMD_SELECTVIEW, CMD_DESTROYVIEW, CMD_GETDB,
      CMD_SETDB, CMD_ENTERTRANSFORM, CMD_LEAVETRANSFORM, CMD_FRAMECONTROL, CMD_SETHITWAITMARK, CMD_SETCURSOR,
      CMD_ENTERTEMPHIDEFRAME, CMD_CTRLWEATHER, CMD_ENTERLAYOUT, CMD_LEAVELAYOUT, CMD_PLAYSOUND, CMD_STOPSOUND,
      CMD_SETVALUE, CMD_LAYERFILTER, CMD_PLAYENVVOICE, CMD_STOPENVVOICE, CMD_PREPAREPALETTE, CMD_EXECPALETTE,
      CMD_EXITPALETTE, CMD_INITPALETTE, CMD_COPYLAYER, CMD_ENTERSKIPBLOCK, CMD_LEAVESKIPBLOCK, CMD_DEFDRAWCHARACTER,
      CMD_DRAWCHARACTER, CMD_CLEARCHARACTER}, always, whole(0)},
    {{CMD_AUTOSAVE}, always, commas(0, 1, 0)},
    {{CMD_EXITMOVECHARACTERS, CMD_STOPENV, CMD_STOPLOOP, CMD_EXITSELECTITEM, CMD_RESTARTANIMATION, CMD_INITWEATHER,
      CMD_EXECFIRE, CMD_EXECRASTER, CMD_EXECMIRROR, CMD_EXECFIREFLY, CMD_EXITFIREFLY, CMD_ENTERMESLINK,
      CMD_LEAVEMESLINK, CMD_REMOVEVIEW}, always, commas(1, 0, 0)},
    {{CMD_FRAMEVIEW, CMD_STOPMUSIC, CMD_LEAVEBLUR, CMD_LEAVEMOVE, CMD_PAUSEANIMATION, CMD_EXECWEATHER, CMD_EXITWEATHER,
      CMD_CTRLLAYER, CMD_EXITFIRE, CMD_EXITRASTER, CMD_EXECPARAx2, CMD_EXITMIRROR, CMD_DESTROYCLIPPER,
      CMD_EXECFIREWORKS, CMD_EXITFIREWORKS, CMD_DESTROYCAMERA, CMD_TKCONTROL}, always, commas(2, 0, 0)},
    {{CMD_LEAVESTILL, CMD_LEAVEANIMATION, CMD_EXITANIMATION, CMD_NEXTANIMATION, CMD_SPEEDANIMATION, CMD_PARAMRASTER,
      CMD_LEAVECAMERA, CMD_CLEARCAMERA}, always, commas(3, 0, 0)},
    {{CMD_PREPAREMOVECHARACTERS, CMD_PLAYENV, CMD_ENTERMASK, CMD_EXECANIMATION,
      CMD_INPUTLAYER}, always, commas(4, 0, 0)},
    {{CMD_LOCALPOSCORRECT, CMD_ENTERCAMERA, CMD_TKCHECK}, always, commas(5, 0, 0)},
    {{CMD_STILL, CMD_ENTERSTILL, CMD_PREPAREFIRE, CMD_INITRASTER}, always, commas(6, 0, 0)},
    {{CMD_CALCREG, CMD_USERDIALOG, CMD_CREATECAMERA, CMD_CORRECTCHARACTER}, always, commas(7, 0, 0)},
    {{CMD_C_MOVE, CMD_CLIP, CMD_ENTERCLIP}, always, commas(8, 0, 0)},
    {{CMD_INITANIMATION}, always, commas(9, 0, 0)},
    {{CMD_LEAVECLIP}, always, commas(10, 0, 0)},
    {{CMD_PREPAREANIMATIONS}, always, commas(13, 0, 0)},
    {{CMD_APPENDANIMATIONS}, always, commas(14, 0, 0)},
    {{CMD_QUAKE}, always, commas(15, 0, 0)},
    {{CMD_SETVOLUME}, always, commas(6, 0, kOwn)},
    {{CMD_WAITFADEVOLUME, CMD_CLEARMESSAGE}, always, commas(2, 0, kOwn)},
    {{CMD_PRECACHE}, always, commas(1, 1, 0)},
    {{CMD_RETMESSAGE, CMD_PREPARECLIP, CMD_RELEASECLIP, CMD_EXITSCENARIO}, always, commas(0, 0, 0)},

    {{CMD_SETREG, CMD_SETSREG}, flagsAre<1>, whole(1)},
    {{CMD_SETREG, CMD_SETSREG}, always, commas(3, 1, 0)},
    {{CMD_SETTREG}, flagsAre<1>, whole(1)},
    {{CMD_SETTREG}, always, commas(3, 2, 0)},
    {{CMD_WAIT}, textIsEmpty, commas(1, 0, 0)},
    {{CMD_WAIT}, always, commas(2, 0, 0)},
    {{CMD_CTRLVIEW}, always, commas(1, 0, 0)},
    {{CMD_CHANGESCENARIO}, flagsAre<2>, whole(kOwn)},
    {{CMD_CHANGESCENARIO}, flagsAre<1>, commas(0, 2, 1)},
    {{CMD_CHANGESCENARIO}, always, commas(0, 1, 0)},
    {{CMD_JUMP}, flagsAre<0>, commas(16, 5, 0)},
    {{CMD_JUMP}, always, commas(1, 1, 1)},
    {{CMD_QUESTION}, versionFrom<2>, whole(kOwn)},
    {{CMD_QUESTION}, versionIs<1>, tabs(14, 10, 1)},
    {{CMD_QUESTION}, always, tabs(12, 10, 0)},
    {{CMD_CALL, CMD_RETURN}, versionFrom<1>, whole(kOwn)},
    {{CMD_CALL, CMD_RETURN}, always, commas(16, 5, 0)},
    {{CMD_LEAVECHARACTERS}, versionFrom<1>, commas(6, 0, kOwn)},
    {{CMD_LEAVECHARACTERS}, always, commas(5, 0, 0)},
    {{CMD_EXECMOVECHARACTERS}, paramIs<17>, commas(17, 0, 1)},
    {{CMD_EXECMOVECHARACTERS}, always, commas(1, 0, 0)},
    {{CMD_C_ENTER}, versionFrom<1>, commas(11, 0, kOwn)},
    {{CMD_C_ENTER}, flagsAre<11>, commas(11, 0, 0)},
    {{CMD_C_ENTER}, flagsAre<9>, commas(9, 0, 0)},
    {{CMD_C_ENTER}, always, commas(7, 0, 0)},
    {{CMD_C_LEAVE}, versionFrom<2>, whole(kOwn)},
    {{CMD_C_LEAVE}, versionIs<1>, commas(6, 0, 1)},
    {{CMD_C_LEAVE}, always, commas(2, 0, 0)},
    {{CMD_FUNC, CMD_LEAVEBLINK}, versionFrom<1>, commas(2, 0, kOwn)},
    {{CMD_FUNC, CMD_LEAVEBLINK}, always, commas(1, 0, 0)},
    {{CMD_PLAYMUSIC}, versionFrom<3>, whole(kOwn)},
    {{CMD_PLAYMUSIC}, versionIs<2>, commas(9, 0, 2)},
    {{CMD_PLAYMUSIC}, versionIs<1>, commas(7, 0, 1)},
    {{CMD_PLAYMUSIC}, always, commas(6, 0, 0)},
    {{CMD_PLAYLOOP}, versionFrom<1>, whole(kOwn)},
    {{CMD_PLAYLOOP}, always, commas(4, 0, 0)},
    {{CMD_PLAYSE, CMD_PLAYSYNCSE}, versionIs<2>, whole(2)},
    {{CMD_PLAYSE, CMD_PLAYSYNCSE}, versionIs<1>, commas(5, 0, 1)},
    {{CMD_PLAYSE, CMD_PLAYSYNCSE}, always, commas(4, 0, 0)},
    {{CMD_STOPSE}, versionIs<1>, commas(3, 0, 1)},
    {{CMD_STOPSE}, always, commas(2, 0, 0)},
    {{CMD_DEFDEBUG}, versionFrom<2>, whole(2)},
    {{CMD_DEFDEBUG}, debugFormatIs<0>, commas(1, 0, 0)},
    {{CMD_DEFDEBUG}, debugFormatIs<1>, commas(6, 0, 0)},
    {{CMD_SETMESSAGEFRAME}, versionFrom<2>, whole(kOwn)},
    {{CMD_SETMESSAGEFRAME}, versionIs<1>, commas(2, 0, 1)},
    {{CMD_SETMESSAGEFRAME}, always, commas(1, 0, 0)},
    {{CMD_DRAW}, fieldsFrom<16>, commas(16, 0, 0)},
    {{CMD_DRAW}, always, commas(15, 0, 0)},
    {{CMD_DRAWLAYER}, versionFrom<1>, commas(18, 0, kOwn)},
    {{CMD_DRAWLAYER}, always, commas(17, 0, 0)},
    {{CMD_DRAWZOOM}, paramIs<30>, whole(1)},
    {{CMD_DRAWZOOM}, always, whole(0)},
    {{CMD_FADEOUTEVENT}, versionFrom<1>, whole(kOwn)},
    {{CMD_FADEOUTEVENT}, always, commas(5, 0, 0)},
    {{CMD_CTRLHANDYCAM}, versionIs<1>, whole(1)},
    {{CMD_CTRLHANDYCAM}, always, whole(0)},
    {{CMD_PREPARESELECTITEM}, paramIs<-1>, whole(0)},
    {{CMD_PREPARESELECTITEM}, always, whole(kFromParam)},
    {{CMD_EXECSELECTITEM}, flagsAre<2>, commas(10, 0, 2)},
    {{CMD_EXECSELECTITEM}, flagsAre<1>, commas(9, 0, 1)},
    {{CMD_EXECSELECTITEM}, always, commas(7, 0, 0)},
    {{CMD_BILLBOARD}, fieldsFrom<21>, whole(kOwnButNot0)},
    {{CMD_BILLBOARD}, fieldsFrom<20>, commas(19, 1, 0)},
    {{CMD_BILLBOARD}, always, commas(18, 1, 0)},
    {{CMD_REMOVEBILLBOARD, CMD_SETLOADMASK, CMD_LEAVEMOVIE}, versionFrom<1>, whole(kOwn)},
    {{CMD_REMOVEBILLBOARD, CMD_SETLOADMASK, CMD_LEAVEMOVIE}, always, commas(2, 0, 0)},
    {{CMD_LEAVEFADE}, versionFrom<1>, commas(3, 0, kOwn)},
    {{CMD_LEAVEFADE}, always, commas(2, 0, 0)},
    {{CMD_PLAYVIDEO, CMD_ENTERMOVIE}, versionFrom<1>, whole(kOwn)},
    {{CMD_PLAYVIDEO, CMD_ENTERMOVIE}, always, commas(8, 1, 0)},
    {{CMD_PREPAREWEATHER}, paramIs<13>, whole(1)},
    {{CMD_PREPAREWEATHER}, always, whole(0)},
    {{CMD_EXITPARAx2}, flagsAre<4>, commas(4, 0, 0)},
    {{CMD_EXITPARAx2}, always, commas(2, 0, 0)},
    {{CMD_PREPARECAMERA}, versionFrom<2>, whole(kOwn)},
    {{CMD_PREPARECAMERA}, versionIs<1>, commas(6, 0, 1)},
    {{CMD_PREPARECAMERA}, always, commas(5, 0, 0)},
    {{CMD_SETCAMERA}, versionFrom<1>, commas(7, 0, kOwn)},
    {{CMD_SETCAMERA}, always, commas(5, 0, 0)},
    {{CMD_LEAVETEMPHIDEFRAME}, versionFrom<1>, commas(1, 0, kOwn)},
    {{CMD_LEAVETEMPHIDEFRAME}, always, whole(0)},
    {{CMD_BLOCK}, versionFrom<1>, whole(kOwn)},
    {{CMD_BLOCK}, hasBlockFormat, whole(kFromBlock)},
    {{CMD_BLOCK}, always, commas(2, 1, 0)},
    {{CMD_MESSAGE}, versionFrom<4>, commas(14, 2, kOwn)},
    {{CMD_MESSAGE}, versionIs<3>, commas(13, 2, 3)},
    {{CMD_MESSAGE}, versionFrom<1>, commas(12, 2, kOwn)},
    {{CMD_MESSAGE}, always, commas(7, 2, 0)},
    {{CMD_CREATEDBINT, CMD_CREATEDB}, always, formFeeds(1, 1, 0)},
    {{CMD_CGMODE, CMD_ACTION, CMD_DEFCRYPTKEY}, always, whole(0)},
    {{CMD_PREPAREVIEW}, versionFrom<1>, formFeeds(2, 1, kOwn)},
    {{CMD_PREPAREVIEW}, always, whole(0)},
};
// clang-format on

std::span<const Rule* const> rulesOf(CommandType type) {
    // Built on the first call and kept until the program ends, so the returned spans stay valid.
    // The lists point into kRules and are filled in table order, which recordLayout needs for its
    // first match.
    static const auto byType = [] {
        std::array<std::vector<const Rule*>, kCommandTypeCount> rules;
        for (const Rule& rule : kRules) {
            for (const CommandType each : rule.types)
                rules[each].push_back(&rule);
        }
        return rules;
    }();
    // Has to come before the lookup, because std::array does not check the index. A type without a
    // command row gives no record.
    if (!commandRow(type))
        return {};
    return byType[type];
}

// Versions from 0 up come back unchanged; the negative ones are worked out from the line. A
// CMD_BILLBOARD of 21 fields and version 0 gets 1, and one of version 3 keeps 3.
int recordVersion(const Line& line, int version) {
    switch (version) {
        case kOwn: return line.version();
        case kOwnButNot0: return std::max(line.version(), 1);
        case kFromParam: return line.param & Line::kMaxVersion;
        case kFromBlock: return blockFormat(line);
        default: return version;
    }
}

// Both row conversions count with this, so they agree on what a record is. A type with rules
// counts even if none of them applies to the line.
bool countsAsRecord(const Line& line) {
    return !line.suppressed() && !rulesOf(line.type).empty();
}

}  // namespace

// Does not look at suppressed(), so a caller that skips such lines has to test that itself.
std::optional<RecordLayout> recordLayout(const UxQuilletEditData& line) {
    for (const Rule* rule : rulesOf(line.type)) {
        if (rule->applies(line)) {
            RecordLayout layout = rule->layout;
            layout.version = recordVersion(line, layout.version);
            return layout;
        }
    }
    // Reached for a type without rules, and when every rule declines: a CMD_DEFDEBUG below version
    // 2 with a format of 2 or more matches none.
    return std::nullopt;
}

// Counts the records strictly above row. With a record, a suppressed line and two more records,
// row 3 has 2 records above it and gives 2. A negative row gives 0, and one past the end gives the
// count of all records.
int sceRecordIndex(std::span<const UxQuilletEditData> lines, int row) {
    const auto before = lines.first(std::clamp(row, 0, static_cast<int>(lines.size())));
    return static_cast<int>(std::ranges::count_if(before, countsAsRecord));
}

// Relies on find_if visiting the lines in order, once each, as the lambda carries a running total.
// In the same four lines, count 2 is reached at row 2. For a row that is itself a record, its
// sceRecordIndex plus 1 leads back to it.
int rowForLineNumber(std::span<const UxQuilletEditData> lines, int count) {
    int reached = 0;
    const auto found = std::ranges::find_if(lines, [&](const Line& line) {
        reached += countsAsRecord(line);
        // The test for suppressed lines matters when count is 0 or less: the total suffices at
        // once, and the first line in force is returned even if it gives no record.
        return !line.suppressed() && reached >= count;
    });
    return static_cast<int>(found - lines.begin());
}
