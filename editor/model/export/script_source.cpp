/*
 * Turns a scene's edit lines into the text of C++ statements. Each line that is not suppressed
 * gets its own Statements object, which splits the stored text into fields and collects the
 * output. writeStatements() hands commands with several layouts or options to a function of their
 * own and looks the others up in a table of patterns. Both ways end in Statements::add(), which
 * fills the fields into a pattern. exportCppSource() joins the results of a whole scene, saves
 * them and opens the file.
 */
#include "editor/model/export/script_source.h"

#include <algorithm>

#include "editor/model/commands/media/flip_book.h"
#include "editor/model/project/project_paths.h"
#include "editor/model/project/questions.h"
#include "editor/model/scene/system_lines.h"
#include "lib/core/text/fields.h"

// A statement is a pattern over the stored text. "$" is followed by a letter, and most letters by a field's number:
//   d decimal   b true or false   i 1 or 0   h hexadecimal   s as stored   q bit 0 as a bool, then the other bits
//   r the rectangle from this field on, by its corners   R the same, or NULL without a width
//   t the whole text   v the line's version

namespace {

using Line = UxQuilletEditData;

const char* boolText(bool value) {
    return value ? "true" : "false";
}

FCString hexWord(unsigned value) {
    return FCString::format("0x%08x", value);
}

// The fields hold x, y, width and height: "10,20,100,50" becomes "10, 20, 110, 70". The sums are
// made in 64 bits, so large fields cannot overflow an int.
FCString cornersText(const Fields& f, int first) {
    const std::int64_t x = f.toInt(first), y = f.toInt(first + 1);
    return joinFields(", ", x, y, x + f.toInt(first + 2), y + f.toInt(first + 3));
}

// The output for one line: functions read fields through operator[] and append to `text`, either
// directly or by add(). The line is kept by reference and must outlive the object.
class Statements {
public:
    explicit Statements(const Line& line) : fields(line.text), line_(line) {}

    int operator[](int index) const { return fields.toInt(index); }

    /// The `values` take the places of "$$", in order.
    template <class... Values>
    void add(std::string_view pattern, const Values&... values) {
        // There must be at least as many values as "$$" marks, since the iterator is not checked
        // against the end.
        const std::vector<FCString> texts{concatenate(values)...};
        auto next = texts.begin();
        // The pattern is eaten from the front, and what is filled in goes straight to `text`. A
        // "$" inside a stored text is therefore never taken for a mark.
        for (std::size_t at; (at = pattern.find('$')) != std::string_view::npos;) {
            text += pattern.substr(0, at);
            const char form = pattern[at + 1];
            pattern.remove_prefix(at + 2);
            // All digits after the letter belong to the field's number, so "$d12, " reads field 12
            // and a literal digit cannot follow a mark directly. Without min(), a mark that ends
            // the pattern would give npos, and remove_prefix() would run past the end.
            const std::size_t digits = std::min(pattern.find_first_not_of("0123456789"), pattern.size());
            text += form == '$' ? *next++ : fieldText(form, parseInt(pattern.substr(0, digits)));
            pattern.remove_prefix(digits);
        }
        text += pattern;
    }

    const Fields fields;
    FCString text;

private:
    FCString fieldText(char form, int index) const {
        const int value = fields.toInt(index);
        switch (form) {
            case 'b': return boolText(value);
            case 'i': return value ? "1" : "0";
            case 'h': return hexWord(value);
            case 's': return fields[index];
            // A value of 5 gives "true, 0x00000004": one stored field fills two arguments.
            case 'q': return joinFields(", ", boolText(value & 1), hexWord(value & ~1));
            case 'r': return cornersText(fields, index);
            case 'R':
                // The width is the third of the rectangle's four fields. At zero the whole
                // argument becomes NULL, whatever the other three hold.
                return fields.toInt(index + 2) ? concatenate("&FCRect(", cornersText(fields, index), ")") : "NULL";
            case 't': return line_.text;
            case 'v': return FCString().appendInt(line_.version());
            // Also serves "d", which has no case of its own.
            default: return FCString().appendInt(value);
        }
    }

    const Line& line_;
};

// clang-format off
constexpr std::pair<CommandType, const char*> kPatterns[] = {
    {CMD_MESSAGE, "// -------- \n"},
    {CMD_PLAYMUSIC, "system.playMusic($d0, $d1, $d2, $d3, $b4, $b5);\n"},
    {CMD_PLAYENV, "system.playEnv($d0, $d1, $d2, $d3);\n"},
    {CMD_STOPENV, "system.stopEnv($d0);\n"},
    {CMD_PLAYLOOP, "system.playLoopEffect($d0, $d1, $d2, $d3);\n"},
    {CMD_STOPLOOP, "system.stopLoopEffect($d0);\n"},
    {CMD_PLAYSE, "system.enterEffect($d0, $d1, $d2, $d3);\n"},
    {CMD_STOPSE, "system.leaveEffect($d0, $d1);\n"},
    {CMD_PLAYSYNCSE, "system.playSound($d0, $d1, $d2, $d3);\n"},
    {CMD_FADEOUTEVENT, "system.sceneFadeOut($d0, $d1, $d2, $d3, LID_MASK LID_MASKMIDDLE);\n"},
    {CMD_PREPARECLIP, "prepareClip();\n"},
    {CMD_CLIP, "system.clip($d0, $d1, $d2, $d3, $d4, $d5, $d6, $q7); // sx, sy, sw, sh, time, blur, calc, flgHQ, filter\n"},
    {CMD_ENTERCLIP, "system.enterClip($d0, $d1, $d2, $d3, $d4, true, $d5, $d6, $q7"
                    "); // sx, sy, sw, sh, time, flgAsync, blur, calc, flgHQ, filter\n"},
    {CMD_RELEASECLIP, "releaseClip();\n"},
    {CMD_ENTERHANDYCAM, "system.cmdEnterHandycam(\"$t\");\n"},
    {CMD_LEAVEHANDYCAM, "system.cmdLeaveHandycam(\"$t\");\n"},
    {CMD_CTRLHANDYCAM, "system.cmdCtrlHandycam(\"$t\", $v);\n"},
    {CMD_REMOVEBILLBOARD, "removeBillboard(LID_, $d1);\t// lid, fadeTime\n"},
    {CMD_STILL, "system.still($d0, $d1, $d2, $d3, $d4, $d5);\n"},
    {CMD_ENTERMOVE, "system.cmdEnterMove(\"$t\");\n"},
    {CMD_ENTERFADE, "system.cmdEnterFade(\"$t\");\n"},
    {CMD_LEAVEFADE, "system.cmdLeaveFade(\"$t\");\n"},
    {CMD_LEAVEMOVE, "system.m_async.tmExitMove($d0, $b1);\n"},
    {CMD_LEAVEBLINK, "system.m_async.tmExitBlink(0, $b0);\t// oid, flgRemoveLayer\n"},
    {CMD_VIEWANIMATION, "system.cmdViewAnimation(\"$t\", $v);\n"},
    {CMD_ENTERANIMATION, "system.cmdEnterAnimation(\"$t\", $v);\n"},
    {CMD_LEAVEANIMATION, "system.exitAnimation($d0, $d1, $b2);\n"},
    {CMD_EXECPARAx2, "system.m_async.tmExecAnimation($d0, $b1);\n"},
    {CMD_EXITPARAx2, "system.m_async.tmExitAnimation($d0, $d2, $d3, $b1);\nsystem.m_parax2Area.clear();\n"},
};

/// By kind: "$$" is the parameter, after the file where there are two.
constexpr struct { int kind; bool hasFile; const char* pattern; } kBillboards[] = {
    {0, false, "system.billboard(LID_, $d2, $d4, $d5, $d8, $h9, $d10, $d12, $h18, $$"
               ");\t// lid, cgid, dx, dy, time, dmode, fade, trans, surfMode, param\n"},
    {1, false, "system.billboard(LID_, $d13, $h3, $d4, $d5, $d6, $d7, $d8, $h9, $d10, $d12, $h18, $$"
               ");\t// lid, pal, col, dx, dy, dw, dh, time, dmode, fade, trans, surfMode, param\n"},
    {2, true, "system.billboard(LID_, \"$$\", $d4, $d5, $d8, $h9, $d10, $d11, $d12, $h18, $$"
              ");\t// lid, fname, dx, dy, time, dmode, fade, dwKey, trans, surfMode, param\n"},
    {10, false, "system.delayBillboard(LID_, $d2, $d4, $d5, $d8, $d14, $d15, $d16, $d10, $h18, $$"
                ");\t// lid, cgid, dx, dy, time, keep, FO, oid, nFade, surfMode, param\n"},
    {12, true, "system.delayBillboard(LID_, \"$$\", $d4, $d5, $d8, $d14, $d15, $d16, $d10, $h18, $$"
               ");\t// lid, fname, dx, dy, time, keep, FO, oid, nFade, surfMode, param\n"},
};
// clang-format on

void stopMusic(Statements& out) {
    // A second field other than zero puts the wait before the stop, on the same line of the
    // output.
    if (out[1] != 0)
        out.add("system.waitMusic(); ");
    out.add("system.stopMusic($d0);\n");
}

// The text is taken by value because it is changed here: a backslash must be doubled to stay one
// backslash inside the string literal.
void defineDialog(Statements& out, FCString text) {
    text.replace("\\", "\\\\");
    out.add("system.defDialog(\"$$\");\n", text);
}

void leaveClip(Statements& out) {
    constexpr int kFieldCount = 10;
    // The pattern reads fields 0 to 9, so a shorter line gets a note in the output in place of a
    // statement.
    if (out.fields.count() < kFieldCount)
        out.text += "\nLEAVECLIP:旧バージョンは非対応\n";
    else
        out.add(
            "system.leaveClip($b0, $b1, $R2, $d6, $d7, $d8, $b9"
            "); // flgForce, flgCorrect, prcEnd, dwTime, nBlur, nAccel, flgHQ\n");
}

// Field 1 is the method: three negative values have calls of their own, and any other goes to
// system.draw() as a hexadecimal argument. `extra` is field 15 where there is one. In the layout
// without it, field 14 is the extra value for methods from 0 up; the negative ones already use
// field 14 as another argument, so their extra value is 0.
void draw(Statements& out) {
    enum Method { Flashback2 = -3, Flashback = -2, Masked = -1 };
    // One layout had a single last field, whose meaning went by the method.
    const FCString extra = hexWord(out.fields.has(15) ? out[15] : out[1] < 0 ? 0 : out[14]);
    switch (out[1]) {
        case Flashback2: return out.add("system.flashback2($d14, $d0, $h13, $d2, $R7, $d11, $d3, $d12, $$);\n", extra);
        case Flashback: return out.add("system.flashback($d14, $d0, $h13, $d2, $R7, $d11, $d3, $d12);\n");
        case Masked: return out.add("system.maskDraw($d0, $d14, $d2, $d3, $d4, $d5, $d6, $d11, $d12, $h13, $R7);\n");
        default: return out.add("system.draw($d0, $h1, $d2, $d3, $d4, $d5, $d6, $R7, $d11, $d12, $h13, $$);\n", extra);
    }
}

void drawZoom(Statements& out, int fieldCount) {
    constexpr int kNewestFieldCount = 30;
    // The count comes from the line's param, not from the fields themselves. Only the layout with
    // fields 0 to 29 is written; others leave a note.
    if (fieldCount != kNewestFieldCount) {
        out.text += "\n古いバージョンは実装していない。\n";
        return;
    }
    // The block gives the rectangles a scope of their own. Without it, two such statements in one
    // function would define rcOff, rcOn and rcOnEnd twice. Field 8 only decides between "-1" and
    // the stem of a layer name.
    out.add(
        "if(true) {\n\tFCRect rcOff; rcOff.create($d2, $d3, $d4, $d5);"
        "\n\tFCRect rcOn; rcOn.create($d11, $d12, $d13, $d14);"
        "\n\tFCRect rcOnEnd; rcOnEnd.create($d15, $d16, $d17, $d18);"
        "\n\tsystem.drawZoom($d0, $d1, rcOff, $d6, $d7, $$, $d9, $d10, rcOn, rcOnEnd, "
        "$d19, $d20, $d21, $d22, $d23, $d24, $d25, $d26, $d27, $d28, $d29);\n}\n",
        out[8] == -1 ? "-1" : "LID_");
}

void billboard(Statements& out, int version) {
    if (version == 0) {
        out.text += "\nBILLBOARD: 古いバージョン書式には非対応\n";
        return;
    }
    // From version 2 on, the parameter sits in field 19 and moves the file name to field 20.
    // Version 1 has the file name in field 19 and no parameter, so 0 is written.
    const int parameter = version >= 2 ? out[19] : 0;
    // Each kind stands in the table once, so at most one statement is added; a kind that is not
    // listed adds nothing.
    for (const auto& [kind, hasFile, pattern] : kBillboards) {
        if (kind == out[0] && hasFile)
            out.add(pattern, out.fields[version >= 2 ? 20 : 19], parameter);
        else if (kind == out[0])
            out.add(pattern, parameter);
    }
}

// Field 0 is the object, and the rows follow from field 1. Version 2 has four rows of eight
// fields, version 1 three rows of eight, and the others three rows of seven.
void enterBlink(Statements& out, int version) {
    const int rows = version == 2 ? 4 : 3, rowSize = version == 1 || version == 2 ? 8 : 7;
    out.add("system.m_async.tmInitBlink($d0);\n");
    bool prepared = false;
    // With three rows of seven the starts are 1, 8 and 15; the next, 22, is beyond 21. A text that
    // ends early stops the loop too.
    for (int first = 1; first < rows * rowSize && out.fields.has(first); first += rowSize) {
        // A negative first field marks an unused row. Later rows may still be in use, so the loop
        // goes on.
        if (out[first] < 0)
            continue;
        out.add("system.m_async.tmPrepareBlink($d0");
        // The call takes eight values after the object. A row of seven fields gets 0 for the last,
        // since the next field already belongs to the following row.
        for (int i = 0; i < 8; ++i)
            out.add(", $$", i < rowSize ? out[first + i] : 0);
        out.add(");\n");
        prepared = true;
    }
    // Starting the blink makes sense only after at least one row was prepared; the init statement
    // is written in either case.
    if (prepared)
        out.add("system.m_async.tmExecBlink($d0);\n");
}

void initAnimation(Statements& out) {
    // A negative unit time leaves the init statement out, and the line then only prepares a
    // pattern set.
    if (out[3] >= 0)
        out.add("system.m_async.tmInitAnimation($d0, LID_, $d3); // objId, lid, unitTime\n");
    out.add("system.m_async.tmPrepareAnimation($d0, $d1, ");
    // Zero in field 6 means that field 7 is a text and goes out in quotes. Otherwise fields 6 and
    // 7 are both written as numbers.
    if (out[6] == 0)
        out.add(
            "\"$s7\", $d8, $i9, \"$s10\", $d4, $d5, $d11, $d12"
            "); // oid, aid, dh, nPtn, flg24, ?, dx, dy, nTrans, nPauseSeq\n");
    else
        out.add(
            "$d6, $d7, $d8, $i9, \"$s10\", $d4, $d5, $d11, $d12"
            "); // oid, aid, dw, dh, nPtn, flg24, seq, dx, dy, nTrans, nPauseSeq\n");
}

// In the source field of a prepare command, this value takes the picture from the work surface and
// not from a named file.
constexpr int kWorkSurface = -1;

void prepareFrame(Statements& out) {
    // The area is stored in fields 5 to 8 as a position and a size, and "$r5" turns it into the
    // corners that the constructor gets. Fields 9 and 10 are the size of the temporary surface.
    if (out[4] == kWorkSurface)
        out.add(
            "if(true) {\n\tFCVSurface24& base = *(system.workSurface());\n\tFCVSurface24  temp($d9, $d10);\n"
            "\tFCRect rc($r5);\n\tbase.resize(temp, rc);\n"
            "\tsystem.m_async.tmPrepareAnimationSurface($d0, $d1, $d3, temp, 0, 0); // oid, aid, ptnId, surf \n}\n");
    else
        out.add(
            "if(true) {\n\tFCVSurface24 base(\"$s4\");\n\tFCVSurface24 temp(dw, dh);"
            "\n\tFCRect rc(sx, sy, sx+sw, sy+sh);\n\tbase.resize(temp, rc);"
            "\n\tsystem.m_async.tmPrepareAnimationSurface($d0, $d1, $d3, temp, 0, 0);\n}\n");
}

/// Frames whose areas go from a start to an end rectangle, by weights of 0 to 256.
void prepareFrames(Statements& out) {
    // Positions in the stored text. The unnumbered names count on from Form, so the patterns are
    // fields 4 and 5 and the source is field 6. Between Weights and SkipMask lie eight fields, one
    // for each frame between the first and the last of at most ten.
    enum Field {
        Form = 3,
        FirstPattern,
        LastPattern,
        Source,
        StartArea = 9,
        EndArea = 13,
        Weights = 17,
        SkipMask = 25
    };
    constexpr int kMaxFrames = 10;
    // Both ends count: patterns 3 to 7 are five frames. The 64-bit difference cannot overflow,
    // however far apart the two fields are.
    const std::int64_t count = std::int64_t{out[LastPattern]} - out[FirstPattern] + 1;
    if (out[Source] != kWorkSurface || count > kMaxFrames) {
        out.text += count > kMaxFrames ? "10 を超えるパターン数には非対応\n" : "filename を使う場合は非対応\n";
        return;
    }
    // Only the form with flags has a mask; in the other form no frame is skipped.
    const unsigned skipped = out[Form] == PrepareFlipBookBatch::kWithFlags ? out[SkipMask] : 0;
    const auto addSurface = [&](std::int64_t frame, int pattern) {
        // Bit n of the mask leaves out frame n. A last pattern below the first makes the final
        // frame's number negative, and that test must come first, because a shift by a negative
        // amount is undefined.
        if (frame < 0 || !(skipped >> frame & 1))
            out.add("\n\tbase.resize(temp, rc); system.m_async.tmPrepareAnimationSurface($d0, $d1, $$, temp, 0, 0);",
                    pattern);
    };
    out.add(
        "if(true) {\n\tFCVSurface24& base = *(system.workSurface());\n\tFCVSurface24  temp($d7, $d8);\n\tFCRect "
        "rc($r9);");
    addSurface(0, out[FirstPattern]);
    // Only the frames between the ends are computed here. The first uses the rectangle from the
    // constructor above, the last the end area below.
    for (int frame = 1; frame < count - 1; ++frame) {
        // Frame 1 has its weight in field 17, frame 2 in field 18. The 64-bit type also carries
        // the products below beyond the range of an int.
        const std::int64_t weight = std::clamp(out[Weights + frame - 1], 0, 256);
        const auto between = [&](int i) {
            // Weight 0 gives the start and 256 the end. From 100 to 200 with weight 64: (100 * 192
            // + 200 * 64) >> 8 = 125.
            return (out[StartArea + i] * (256 - weight) + out[EndArea + i] * weight) >> 8;
        };
        // create() gets position and size as stored, unlike the constructor, which gets corners.
        // The rectangle is written even for a skipped frame; only its surface is left out.
        out.add("\n\trc.create($$, $$, $$, $$);", between(0), between(1), between(2), between(3));
        addSurface(frame, out[FirstPattern] + frame);
    }
    out.add("\n\trc.create($d13, $d14, $d15, $d16);");
    addSurface(count - 1, out[LastPattern]);
    out.add("\n}\n");
}

/// A number, or a letter that counts from "a".
int patternNumber(const FCString& text) {
    // Setting bit 0x20 turns a capital into a small letter and leaves digits as they are: "C"
    // gives 2, "12" gives 12.
    const char letter = static_cast<char>(text[0] | 0x20);
    return letter >= 'a' && letter <= 'z' ? letter - 'a' : text.toInt();
}

void setSequence(Statements& out, const Line& line) {
    constexpr int kPlainCount = 4, kCountWithWait = 5, kArguments = 3;
    // Field 2 tells how many arguments follow from field 3 on. Counts other than four and five
    // write nothing.
    const int count = out[2];
    if (count != kPlainCount && count != kCountWithWait)
        return;
    const bool hasSequence = out[4] == 0, waits = count == kCountWithWait;
    out.add("system.m_async.tmSetSeqAnimation($d0, $d3, ");
    // The sequence is the last argument. The text is split anew with a count of 3 + 4 = 7 or 3 + 5
    // = 8 fields, which puts the sequence in field 6 or 7. With five arguments, field 6 is the
    // pattern to wait for.
    if (hasSequence)
        out.add("\"$$\", ", Fields(line.text, ",", kArguments + count)[kArguments + count - 1]);
    out.add("$b5");
    if (waits)
        out.add(", $$", patternNumber(out.fields[6]));
    // The trailing comment names just the optional arguments that were written.
    out.add("); // oid, aid, $$flgLoop$$\n", hasSequence ? "seq, " : "", waits ? ", nWaitPtn" : "");
}

void controlAnimation(Statements& out, const Line& line) {
    // The values are those stored in field 1, counted from 0, so the order of the names must not
    // change.
    enum Operation { SetUnitTime, SetSequence, Pause, Restart, Hide, Show, Wait };
    switch (out[1]) {
        case SetUnitTime: return out.add("system.m_async.tmSetUnitTimeAnimation($d0, $d3); // oid, unitTime\n");
        case SetSequence: return setSequence(out, line);
        case Pause: return out.add("system.m_async.tmPauseAnimation($d0, $d3); // oid, aid\n");
        case Restart: return out.add("system.m_async.tmRestartAnimation($d0, $d3); // oid, aid\n");
        case Hide: return out.add("system.m_async.tmHideAnimation($d0, $d3); // oid, aid\n");
        case Show: return out.add("system.m_async.tmShowAnimation($d0, $d3); // oid, aid\n");
        case Wait:
            return out.add("system.m_async.tmWaitAnimation($d0, $d3, $$); // oid, aid, pid\n",
                           patternNumber(out.fields[4]));
        default: return;
    }
}

void writeStatements(Statements& out, const Line& line) {
    // These commands return from the switch and never reach the table, so a pattern added there
    // for one of them would have no effect.
    switch (line.type) {
        case CMD_STOPMUSIC: return stopMusic(out);
        case CMD_DEFDIALOG: return defineDialog(out, line.text);
        case CMD_LEAVECLIP: return leaveClip(out);
        case CMD_DRAW: return draw(out);
        case CMD_DRAWZOOM: return drawZoom(out, line.param);
        case CMD_BILLBOARD: return billboard(out, line.version());
        case CMD_ENTERBLINK: return enterBlink(out, line.version());
        case CMD_INITPARAx2: return initAnimation(out);
        case CMD_PREPAREPARAx2: return isFlipBookBatch(line) ? prepareFrames(out) : prepareFrame(out);
        case CMD_CTRLPARAx2: return controlAnimation(out, line);
        default: break;
    }
    // A command without an entry leaves the text empty.
    for (const auto& [type, pattern] : kPatterns) {
        if (type == line.type)
            out.add(pattern);
    }
}

}  // namespace

void appendCppSource(FCString& out, const UxQuilletEditData& line) {
    if (line.suppressed())
        return;
    Statements statements(line);
    writeStatements(statements, line);
    out += statements.text;
}

void exportCppSource(std::span<const UxQuilletEditData> lines, const ProjectPaths& paths) {
    constexpr int kBlockSize = 65536;
    // Must come before the next test, since front() of an empty span is undefined.
    if (lines.empty())
        return;
    if (!isSystemLine(lines.front(), kEntryLine))
        return warningBox("１行目にエントリー指定がありません");
    FCString text(kBlockSize);
    for (const Line& line : lines)
        appendCppSource(text, line);
    if (text.empty())
        return;
    // The name is the same for all scenes of a project.
    const FCString path = paths.getProjectPath(ProjectFolder::Root) + "cppSource.cpp";
    text.saveFile(path);
    openForUser(path, OpenAs::Text);
}
