/*
 * Ties the editor's add commands to line types and dialog forms, in both directions, and decides
 * which form a stored line is edited in. One constant table serves the lookups: findAddCommand
 * goes from a menu command to its row, addCommandOf from a type and form back to the command.
 * editableForm first treats the types whose form depends on the line's contents, then falls back
 * on the table and on the short list of types that are edited but not added. An empty result means
 * that the line cannot be edited, and editLine then leaves it alone.
 */
#include "editor/lineedit/command_table.h"

#include <algorithm>

#include "editor/model/commands/media/flip_book.h"
#include "editor/model/scene/system_lines.h"

namespace {

// The ids are values of ViewCommand, since both lookups cast between the two. Rows are in no
// numeric order, so a search has to be linear. Order does matter where a type and form occur
// twice: CMD_LEAVEANIMATION stands under 40130 and 40172, both of which add it, but addCommandOf
// answers with the earlier row, 40130. A type with several dialogs has one row for each form that
// can be added, and a row without a form takes AddCommand's default.
constexpr AddCommand kAddCommands[] = {
    {40151, CMD_COMMENT},
    {40040, CMD_BLOCK},
    {40067, CMD_SETREG},
    {40154, CMD_CALCREG},
    {40155, CMD_Stagora},
    {40211, CMD_AUTOSAVE},
    {40078, CMD_WAIT},
    {40096, CMD_CHANGESCENARIO},
    {40080, CMD_FRAMEVIEW},
    {40081, CMD_CTRLVIEW},
    {40095, CMD_JUMP},
    {40109, CMD_QUESTION},
    {40152, CMD_CALL},
    {40153, CMD_RETURN},
    {40079, CMD_SYSTEM},
    {40060, CMD_MESSAGE},
    {40198, CMD_CLEARMESSAGE},
    {40250, CMD_ENTERCHARACTERS},
    {40251, CMD_LEAVECHARACTERS},
    {40182, CMD_PREPAREMOVECHARACTERS},
    {40183, CMD_EXECMOVECHARACTERS},
    {40184, CMD_EXITMOVECHARACTERS},
    {40061, CMD_C_ENTER},
    {40062, CMD_C_LEAVE},
    {40063, CMD_C_MOVE},
    {40237, CMD_DEFCONFIG},
    {40238, CMD_DEFSAVE},
    {40239, CMD_DEFLOAD},
    {40236, CMD_DEFLOG},
    {40233, CMD_DEFCTRL, CommandForm::ControlSounds},
    {40234, CMD_DEFCTRL, CommandForm::ControlLayout},
    {40214, CMD_PRECACHE},
    {40187, CMD_DEFSELECT},
    {40186, CMD_FUNC},
    {40156, CMD_CREATECHARACTER},
    {40157, CMD_DEFCHARACTER},
    {40041, CMD_PLAYMUSIC},
    {40042, CMD_STOPMUSIC},
    {40050, CMD_PLAYENV},
    {40052, CMD_STOPENV},
    {40043, CMD_PLAYLOOP},
    {40044, CMD_STOPLOOP},
    {40046, CMD_PLAYSE},
    {40048, CMD_STOPSE},
    {40058, CMD_PLAYSYNCSE},
    {40277, CMD_SETVOLUME},
    {40278, CMD_WAITFADEVOLUME},
    {40281, CMD_CREATEDBINT},
    {40282, CMD_GETDBINT},
    {40283, CMD_SETDBINT},
    {40232, CMD_DEFCTRL2},
    {40358, CMD_USERDIALOG},
    {40235, CMD_DEFDIALOG},
    {40279, CMD_DEFHELP},
    {40149, CMD_DEBUGMESSAGE},
    {40146, CMD_DEBUGREGVIEW},
    {40138, CMD_DEFENV},
    {40112, CMD_DEFDEBUG},
    {40111, CMD_SETMESSAGEFRAME},
    {40110, CMD_DEFMESSAGEAREA},
    {40059, CMD_DRAW},
    {40161, CMD_DRAWLAYER},
    {40207, CMD_DRAWZOOM},
    {40093, CMD_FADEOUTEVENT},
    {40082, CMD_PREPARECLIP},
    {40084, CMD_CLIP},
    {40085, CMD_ENTERCLIP},
    {40086, CMD_LEAVECLIP},
    {40083, CMD_RELEASECLIP},
    {40209, CMD_ENTERHANDYCAM},
    {40210, CMD_LEAVEHANDYCAM},
    {40215, CMD_CTRLHANDYCAM},
    {40261, CMD_CTRLHANDYCAM, CommandForm::HandycamPicture},
    {40226, CMD_ENTERBLUR},
    {40227, CMD_LEAVEBLUR},
    {40264, CMD_ADDRESOURCE},
    {40150, CMD_CTRLSELECTITEM},
    {40143, CMD_PREPARESELECTITEM},
    {40144, CMD_EXECSELECTITEM},
    {40145, CMD_EXITSELECTITEM},
    {40090, CMD_BILLBOARD},
    {40091, CMD_REMOVEBILLBOARD},
    {40158, CMD_ENTERSTILL},
    {40159, CMD_LEAVESTILL},
    {40123, CMD_ENTERMOVE},
    {40205, CMD_ENTERMOVE, CommandForm::SequencedMove},
    {40124, CMD_LEAVEMOVE},
    {40088, CMD_ENTERBLINK},
    {40089, CMD_LEAVEBLINK},
    {40147, CMD_ENTERFADE},
    {40148, CMD_LEAVEFADE},
    {40280, CMD_DEFKEY},
    {40347, CMD_DEFKEY1},
    {40125, CMD_ENTERMASK},
    {40126, CMD_PLAYVIDEO},
    {40127, CMD_ENTERMOVIE},
    {40128, CMD_LEAVEMOVIE},
    {40164, CMD_VIEWANIMATION},
    {40129, CMD_ENTERANIMATION},
    {40130, CMD_LEAVEANIMATION},
    {40172, CMD_LEAVEANIMATION},
    {40165, CMD_INITANIMATION},
    {40168, CMD_EXECANIMATION},
    {40166, CMD_PREPAREANIMATIONS},
    {40173, CMD_NEXTANIMATION},
    {40167, CMD_APPENDANIMATIONS},
    {40171, CMD_SPEEDANIMATION},
    {40169, CMD_PAUSEANIMATION},
    {40170, CMD_RESTARTANIMATION},
    {40174, CMD_INITWEATHER},
    {40175, CMD_PREPAREWEATHER},
    {40176, CMD_EXECWEATHER},
    {40177, CMD_EXITWEATHER},
    {40299, CMD_CGMODE},
    {40302, CMD_ENTERCLIPVIEW},
    {40303, CMD_LEAVECLIPVIEW},
    {40195, CMD_QUAKE},
    {40160, CMD_FILLLAYER},
    {40346, CMD_CTRLLAYER},
    {40162, CMD_INPUTLAYER},
    {40185, CMD_EXITSCENARIO},
    {40222, CMD_INITFIRE},
    {40225, CMD_CTRLFIRE},
    {40223, CMD_EXECFIRE},
    {40224, CMD_EXITFIRE},
    {40262, CMD_DEFLIB},
    {40178, CMD_INITRASTER},
    {40180, CMD_EXECRASTER},
    {40181, CMD_EXITRASTER},
    {40179, CMD_PARAMRASTER},
    {40216, CMD_INITPARAx2},
    {40217, CMD_PREPAREPARAx2},
    {40221, CMD_PREPAREPARAx2, CommandForm::AllFramesAtOnce},
    {40218, CMD_EXECPARAx2},
    {40219, CMD_EXITPARAx2},
    {40220, CMD_CTRLPARAx2},
    {40163, CMD_SEPARATOR},
    {40304, CMD_PREPAREMIRROR},
    {40305, CMD_EXECMIRROR},
    {40306, CMD_EXITMIRROR},
    {40307, CMD_CREATECLIPPER},
    {40308, CMD_SETCLIPPER},
    {40309, CMD_DESTROYCLIPPER},
    {40310, CMD_INITFIREFLY},
    {40311, CMD_PREPAREFIREFLY},
    {40312, CMD_EXECFIREFLY},
    {40313, CMD_EXITFIREFLY},
    {40314, CMD_SETCOLORFILTER},
    {40319, CMD_INITCOLORFILTER},
    {40320, CMD_PREPARECOLORFILTER},
    {40321, CMD_EXECCOLORFILTER},
    {40322, CMD_EXITCOLORFILTER},
    {40323, CMD_PREPAREEVAPORATION},
    {40324, CMD_EXECEVAPORATION},
    {40325, CMD_EXITEVAPORATION},
    {40326, CMD_INITFIREWORKS},
    {40327, CMD_CTRLFIREWORKS},
    {40328, CMD_EXECFIREWORKS},
    {40329, CMD_EXITFIREWORKS},
    {40332, CMD_CREATECAMERA},
    {40333, CMD_PREPARECAMERA},
    {40334, CMD_ENTERCAMERA},
    {40335, CMD_LEAVECAMERA},
    {40336, CMD_DESTROYCAMERA},
    {40337, CMD_ENTERMESLINK},
    {40338, CMD_LEAVEMESLINK},
    {40339, CMD_SETCAMERA},
    {40340, CMD_CLEARCAMERA},
    {40341, CMD_CORRECTCHARACTER},
    {40342, CMD_SETDONEFLAG},
    {40343, CMD_SETSYSTEMSOUND},
    {40345, CMD_ACTION},
    {40349, CMD_TKSTART},
    {40350, CMD_TKCHECK},
    {40351, CMD_TKCONTROL},
    {40352, CMD_DEFCRYPTKEY},
    {40359, CMD_SNAPSHOT},
    {40360, CMD_CREATEOVERLAY},
    {40361, CMD_DESTROYOVERLAY},
    {40362, CMD_DRAWOVERLAY},
    {40363, CMD_CTRLOVERLAY},
    {40364, CMD_PREPAREVIEW},
    {40365, CMD_SHOWVIEW},
    {40366, CMD_SELECTVIEW},
    {40367, CMD_DESTROYVIEW},
    {40368, CMD_REMOVEVIEW},
    {40372, CMD_CREATEDB},
    {40373, CMD_GETDB},
    {40374, CMD_SETDB},
    {40375, CMD_SETLOADMASK},
    {40383, CMD_ENTERTRANSFORM},
    {40384, CMD_LEAVETRANSFORM},
    {40392, CMD_LAYOUT},
    {40387, CMD_SETHITWAITMARK},
    {40388, CMD_SETCURSOR},
    {40389, CMD_ENTERTEMPHIDEFRAME},
    {40390, CMD_LEAVETEMPHIDEFRAME},
    {40391, CMD_CTRLWEATHER},
    {40396, CMD_SETSYSTEMSOUND1},
    {40402, CMD_CTRLCHARAANIME},
    {40404, CMD_CTRLMOVIE},
    {40405, CMD_LAYERFILTER},
    {40409, CMD_PLAYENVVOICE},
    {40408, CMD_STOPENVVOICE},
    {40411, CMD_FACEUP},
    {40413, CMD_EXITFACEUP},
    {40416, CMD_PREPAREPALETTE},
    {40417, CMD_EXECPALETTE},
    {40418, CMD_EXITPALETTE},
    {40419, CMD_INITPALETTE},
    {40420, CMD_COPYLAYER},
    {40433, CMD_ENTERSKIPBLOCK},
    {40434, CMD_LEAVESKIPBLOCK},
    {40422, CMD_DEFDRAWCHARACTER},
    {40423, CMD_DRAWCHARACTER},
    {40424, CMD_CLEARCHARACTER},
    {40428, CMD_DESTROYCTRL},
    {40440, CMD_ZOOMSNAP},
    {40470, CMD_DEFNOTIFY},
    {40472, CMD_MANPU},
    {40473, CMD_CLEARMANPU},
};

/// These come from text, from another command's dialog or from older editors.
constexpr CommandType kEditedOnly[] = {CMD_DIRECT, CMD_SETSREG, CMD_SETTREG, CMD_STILL, CMD_LOCALPOSCORRECT};

// The line's param selects the dialog: 2 opens the sounds form and 3 the layout form. A param of
// 1, or one above 3, has no form, so such a line is not editable. The table has no Usual row for
// CMD_DEFCTRL, which means that a line with param 0 can be edited but not added from there.
std::optional<CommandForm> controlForm(const UxQuilletEditData& line) {
    switch (line.param) {
        case 0: return CommandForm::Usual;
        case 2: return CommandForm::ControlSounds;
        case 3: return CommandForm::ControlLayout;
        default: return std::nullopt;
    }
}

std::optional<CommandForm> handycamForm(const UxQuilletEditData& line) {
    // In a version 0 line the text is not consulted, and the form is Usual whatever it holds. From
    // other versions on, the text carries the number of the form: "1" gives HandycamPicture in a
    // version 1 line, yet Usual in a version 0 line. A number other than 0 or 1 makes the line
    // uneditable.
    switch (line.version() == 0 ? 0 : line.text.toInt()) {
        case 0: return CommandForm::Usual;
        case 1: return CommandForm::HandycamPicture;
        default: return std::nullopt;
    }
}

}  // namespace

// Null means that the command is not one that adds a line. Otherwise the pointer leads into the
// constant table, so it stays valid for the whole run and nobody has to free it.
const AddCommand* findAddCommand(ViewCommand command) {
    const auto found = std::ranges::find(kAddCommands, static_cast<int>(command), &AddCommand::id);
    return found == std::end(kAddCommands) ? nullptr : found;
}

ViewCommand addCommandOf(CommandType type, CommandForm form) {
    for (const AddCommand& command : kAddCommands) {
        // Type and form must both match. CMD_CTRLHANDYCAM with HandycamPicture gives 40261, while
        // CMD_DEFCTRL with Usual matches no row and gives None.
        if (command.type == type && command.form == form)
            return static_cast<ViewCommand>(command.id);
    }
    return ViewCommand::None;
}

// Adding and editing both rely on this answer: runAddDialog stores a bare line of the type without
// a dialog, and editableForm refuses to edit one. A type named here still needs its row in the
// table to be offered for adding.
bool hasNoFields(CommandType type) {
    return type == CMD_PREPARECLIP || type == CMD_RELEASECLIP || type == CMD_EXITSCENARIO;
}

// The form has to agree with the one the line was made in, because runEditDialog looks up the
// dialog by type and form together. The types with a case of their own return from the switch, so
// neither the table nor hasNoFields is asked about them; a new type with several forms needs a
// case here as well as its rows.
std::optional<CommandForm> editableForm(const UxQuilletEditData& line) {
    switch (line.type) {
        case CMD_DEFCTRL: return controlForm(line);
        case CMD_CTRLHANDYCAM: return handycamForm(line);
        // A param of 0 or 1 opens the usual dialog, 2 or more the sequenced one.
        case CMD_ENTERMOVE: return line.param > 1 ? CommandForm::SequencedMove : CommandForm::Usual;
        case CMD_PREPAREPARAx2: return isFlipBookBatch(line) ? CommandForm::AllFramesAtOnce : CommandForm::Usual;
        // Other system lines share this type but are not edited through a dialog.
        case CMD_SYSTEM: return line.param == kEntryLine ? std::optional(CommandForm::Usual) : std::nullopt;
        default: break;
    }
    // A type counts as known if the table can add it or kEditedOnly lists it. CMD_SETSREG, for
    // one, has no row and is known only through that list.
    const bool known = addCommandOf(line.type) != ViewCommand::None || std::ranges::count(kEditedOnly, line.type) > 0;
    // Being known is not enough: CMD_EXITSCENARIO has a row in the table, but no fields, and so
    // gets no form.
    return known && !hasNoFields(line.type) ? std::optional(CommandForm::Usual) : std::nullopt;
}
