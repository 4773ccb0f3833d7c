/*
 * Groups command types into families and finds the characters that a line names. Families come
 * from a table of type ranges, each with a head type that serves as the family's key: familyHead
 * turns a line into that key, and isInFamily tests other lines against it. For the character
 * commands isInFamily can also ask usesCharacter, which knows where each command and version keeps
 * its ids. Nothing here changes a line or holds state.
 */
#include "editor/model/scene/line_family.h"

#include <algorithm>

#include "lib/core/text/fields.h"

namespace {

/// A run of types in the family of `head`.
struct Members {
    CommandType head;
    // Both ends belong to the run and the test compares numeric values, so a type that is numbered
    // between them becomes a member too.
    CommandType first;
    CommandType last;
};

// A family can have several runs under one head, and a head can lie outside a given run:
// CMD_CHANGESCENARIO has a run of its own under CMD_SELECTBRANCH. The first run that holds a type
// wins, so order would matter if runs overlapped.
constexpr Members kFamilies[] = {
    {CMD_SETREG, CMD_SETREG, CMD_SETTREG},
    {CMD_MESSAGE, CMD_MESSAGE, CMD_CLEARMESSAGE},
    {CMD_MESSAGE, CMD_MESSAGEGROUP, CMD_MESSAGEGROUP},
    {CMD_CLEARALLCHARACTERS, CMD_CLEARALLCHARACTERS, CMD_C_MOVE},
    {CMD_CLEARALLCHARACTERS, CMD_DEFDRAWCHARACTER, CMD_DRAWCHARACTER},
    {CMD_PLAYMUSIC, CMD_PLAYMUSIC, CMD_PLAYSYNCSE},
    {CMD_PLAYMUSIC, CMD_PLAYSOUND, CMD_STOPSOUND},
    {CMD_PLAYMUSIC, CMD_PLAYENVVOICE, CMD_STOPENVVOICE},
    {CMD_DEBUGMESSAGE, CMD_DEBUGMESSAGE, CMD_DEBUGREGVIEW},
    {CMD_PREPARECLIP, CMD_PREPARECLIP, CMD_CTRLHANDYCAM},
    {CMD_ENTERBLUR, CMD_ENTERBLUR, CMD_LEAVEBLUR},
    {CMD_CTRLSELECTITEM, CMD_CTRLSELECTITEM, CMD_EXITSELECTITEM},
    {CMD_BILLBOARD, CMD_BILLBOARD, CMD_REMOVEBILLBOARD},
    {CMD_BILLBOARD, CMD_ENTERMASK, CMD_ENTERMASK},
    {CMD_ENTERMOVE, CMD_ENTERMOVE, CMD_LEAVEMOVE},
    {CMD_ENTERBLINK, CMD_ENTERBLINK, CMD_LEAVEBLINK},
    {CMD_ENTERFADE, CMD_ENTERFADE, CMD_LEAVEFADE},
    {CMD_PLAYVIDEO, CMD_PLAYVIDEO, CMD_LEAVEMOVIE},
    {CMD_VIEWANIMATION, CMD_VIEWANIMATION, CMD_RESTARTANIMATION},
    {CMD_INITWEATHER, CMD_INITWEATHER, CMD_EXITWEATHER},
    {CMD_INITWEATHER, CMD_CTRLWEATHER, CMD_CTRLWEATHER},
    {CMD_ENTERCLIPVIEW, CMD_ENTERCLIPVIEW, CMD_LEAVECLIPVIEW},
    {CMD_INITFIRE, CMD_INITFIRE, CMD_EXITFIRE},
    {CMD_INITRASTER, CMD_INITRASTER, CMD_PARAMRASTER},
    {CMD_INITPARAx2, CMD_INITPARAx2, CMD_CTRLPARAx2},
    {CMD_PREPAREMIRROR, CMD_PREPAREMIRROR, CMD_EXITMIRROR},
    {CMD_CREATECLIPPER, CMD_CREATECLIPPER, CMD_DESTROYCLIPPER},
    {CMD_INITFIREFLY, CMD_INITFIREFLY, CMD_EXITFIREFLY},
    {CMD_SETCOLORFILTER, CMD_SETCOLORFILTER, CMD_EXITCOLORFILTER},
    {CMD_PREPAREEVAPORATION, CMD_PREPAREEVAPORATION, CMD_EXITEVAPORATION},
    {CMD_INITFIREWORKS, CMD_INITFIREWORKS, CMD_EXITFIREWORKS},
    {CMD_CREATECAMERA, CMD_CREATECAMERA, CMD_CLEARCAMERA},
    {CMD_TKSTART, CMD_TKSTART, CMD_TKCONTROL},
    {CMD_CREATEOVERLAY, CMD_CREATEOVERLAY, CMD_EXPAND045},
    {CMD_PREPAREVIEW, CMD_PREPAREVIEW, CMD_REMOVEVIEW},
    {CMD_CREATEDB, CMD_CREATEDB, CMD_SETDB},
    {CMD_INITTRANSFORM, CMD_INITTRANSFORM, CMD_LEAVETRANSFORM},
    {CMD_ENTERLAYOUT, CMD_LAYOUT, CMD_LAYOUT},
    {CMD_ENTERLAYOUT, CMD_ENTERLAYOUT, CMD_LEAVELAYOUT},
    {CMD_SELECTBRANCH, CMD_CHANGESCENARIO, CMD_CHANGESCENARIO},
    {CMD_SELECTBRANCH, CMD_SELECTBRANCH, CMD_CONDBRANCH},
    {CMD_FACEUP, CMD_FACEUP, CMD_EXITFACEUP},
    {CMD_PREPAREPALETTE, CMD_PREPAREPALETTE, CMD_INITPALETTE},
};

constexpr CommandType kCharacterFamily = CMD_CLEARALLCHARACTERS;

const Members* findMembers(CommandType type) {
    const Members* found =
        std::ranges::find_if(kFamilies, [type](const Members& run) { return type >= run.first && type <= run.last; });
    return found == std::end(kFamilies) ? nullptr : found;
}

/// Where a command for several characters keeps their ids.
struct IdFields {
    int first;
    int stride;
    int count;
};

bool listsCharacter(const UxQuilletEditData& line, const IdFields& ids, int id) {
    const Fields fields(line.text);
    for (int slot = 0; slot < ids.count; ++slot) {
        const int index = ids.first + slot * ids.stride;
        // Presence is tested first, so that a text with fewer slots than the version allows cannot
        // match through whatever a missing field reads as.
        if (fields.has(index) && fields.toInt(index) == id)
            return true;
    }
    return false;
}

}  // namespace

// The result is meant as the `head` for isInFamily. That function has no special case for
// CMD_CTRLMOVIE and goes by the table alone.
CommandType familyHead(const UxQuilletEditData& line) {
    if (line.type == CMD_CTRLMOVIE)  // leads to the movie commands without being one of them
        return CMD_PLAYVIDEO;
    const Members* members = findMembers(line.type);
    return members ? members->head : line.type;
}

bool isInFamily(const UxQuilletEditData& line, int head, int character) {
    const CommandType type = line.type;
    // This head has no run in the table, so it has to be handled before the lookup.
    if (head == kOutlineFamily)
        return type == CMD_COMMENT || type == CMD_BLOCK || type == CMD_SYSTEM || type == CMD_MESSAGE;
    const Members* members = findMembers(type);
    // A type without a run is a family of its own. The same comparison means that a member which
    // is not the head, such as CMD_C_MOVE, selects just the lines of that very type.
    if (!members || members->head != head)
        return type == head;
    // Any negative id means no narrowing, so kSeveralCharacters selects the whole family just as
    // kNoCharacter does. Other families ignore the character.
    return head != kCharacterFamily || character < 0 || usesCharacter(line, character);
}

int characterId(const UxQuilletEditData& line) {
    switch (line.type) {
        case CMD_ENTERCHARACTERS:
        case CMD_LEAVECHARACTERS:
        case CMD_EXECMOVECHARACTERS:
        case CMD_EXITMOVECHARACTERS: return kSeveralCharacters;
        // The id of a single character is in one of three places, depending on the command: field
        // 1, the line's param, or the start of the text.
        case CMD_PREPAREMOVECHARACTERS:
        case CMD_DRAWCHARACTER: return Fields(line.text).toInt(1);
        case CMD_C_ENTER:
        case CMD_C_LEAVE: return line.param;
        case CMD_C_MOVE: return parseInt(line.text);
        default: return kNoCharacter;
    }
}

bool usesCharacter(const UxQuilletEditData& line, int id) {
    const int version = line.version();
    // In version 0 the ids begin at field 0; later versions have one field ahead of them.
    const int firstId = version == 0 ? 0 : 1;
    switch (line.type) {
        case CMD_CLEARALLCHARACTERS: return true;
        case CMD_ENTERCHARACTERS:
            // Each character takes eight fields. The ids are in fields 0, 8, 16 and 24 in version
            // 0, in 1, 9, 17, 25 and 33 in versions 1 and 2, and from version 3 in 41 as well.
            return listsCharacter(line,
                                  {.first = firstId,
                                   .stride = 8,
                                   .count = version == 0  ? 4
                                            : version < 3 ? 5
                                                          : 6},
                                  id);
        case CMD_LEAVECHARACTERS:
            return listsCharacter(line, {.first = firstId, .stride = 1, .count = version == 0 ? 4 : 5}, id);
        case CMD_PREPAREMOVECHARACTERS:
        case CMD_DRAWCHARACTER:
        case CMD_C_ENTER:
        case CMD_C_LEAVE:
        case CMD_C_MOVE: return characterId(line) == id;
        // CMD_EXECMOVECHARACTERS and CMD_EXITMOVECHARACTERS end up here: characterId reports
        // several characters for them, but a search for one id leaves them out.
        default: return false;
    }
}
