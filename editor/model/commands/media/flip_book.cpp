/*
 * Reads and writes the lines of the flip-book commands, each record's read mirroring the field
 * order of its write. Several fields change their meaning with another one: a pattern width of 0
 * turns the height into a file name, a negative unit time marks an append, and a mode decides how
 * the rest of a control line is split. The line's param also carries meaning, since it tells a
 * single pattern from a batch. The writes normalise what they store, so a record may read back
 * slightly different from the one written.
 */
#include "editor/model/commands/media/flip_book.h"

#include <algorithm>

#include "editor/model/commands/field_io.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"

namespace {

// The screen is stored as a number in the file's field, and the pattern and batch reads turn it
// back into the flag.
FCString sourceText(bool fromScreen, const FCString& file) {
    return fromScreen ? FCString().appendInt(kFlipBookScreenSource) : file;
}

}  // namespace

InitFlipBook InitFlipBook::read(const UxQuilletEditData& line) {
    InitFlipBook self;
    self.eLine = static_cast<int>(line.flags);
    FieldReader in(line.text);
    // This one field is a height or a file name, so it is held as text until the width before it
    // is known.
    FCString heightOrFile;
    in(self.objectId, self.animeId, self.layer, self.unitTime, self.position, self.patternWidth, heightOrFile,
       self.patternCount, self.fullColour, self.sequence, self.transparentColour, self.initialPattern);
    // "800,600" gives a pattern size, while "0,a.bmp" gives a file and leaves patternHeight at its
    // default.
    self.fromFile = self.patternWidth == 0;
    if (self.fromFile)
        self.file = heightOrFile;
    else
        self.patternHeight = heightOrFile.toInt();
    // The append is recognised by the negative unit time alone; the param that write sets for it
    // is not looked at here.
    self.addsAnimeId = self.unitTime < 0;
    return self;
}

void InitFlipBook::write(UxQuilletEditData& line) const {
    constexpr int kAdded = 1, kCreated = 0, kNoELine = -1, kNoUnitTime = -1;

    FieldWriter out;
    out(objectId, animeId, layer, addsAnimeId ? kNoUnitTime : unitTime, position);
    // The 0 in place of the width is what tells read that a file name follows, so the size form
    // needs a width other than 0.
    if (fromFile)
        out(0, file);
    else
        out(patternWidth, patternHeight);
    out(patternCount, fullColour, sequence, transparentColour, initialPattern);
    FCString summary = concatenate("OID:", objectId, " AID:", animeId, " LID:", layer, " SRC:");
    summary += fromFile ? FCString(FCPathName(file).getFileName()) : concatenate(patternWidth, "x", patternHeight);
    if (addsAnimeId)
        summary += " APPEND";
    // An append has no e-line. Its -1 passes through the unsigned flags and becomes -1 again when
    // read casts it back.
    line.set(kType, addsAnimeId ? kAdded : kCreated, out.text(), summary,
             static_cast<unsigned>(addsAnimeId ? kNoELine : eLine), 0);
}

PrepareFlipBookPattern PrepareFlipBookPattern::read(const UxQuilletEditData& line) {
    PrepareFlipBookPattern self;
    FCString source;
    FieldReader(line.text)(self.objectId, self.animeId, self.layer, self.patternId, source, self.cut, self.patternWidth,
                           self.patternHeight);
    // The file stays empty for the screen, so the stored number does not end up as a file name.
    self.fromScreen = source.toInt() == kFlipBookScreenSource;
    if (!self.fromScreen)
        self.file = source;
    return self;
}

void PrepareFlipBookPattern::write(UxQuilletEditData& line) const {
    const FCString text = FieldWriter()(objectId, animeId, layer, patternId, sourceText(fromScreen, file), cut,
                                        patternWidth, patternHeight)
                              .text();
    // The param must be the pattern id and not below 0, since isFlipBookBatch takes a negative one
    // for a batch.
    line.set(kType, patternId, text,
             concatenate("OID:", objectId, " AID:", animeId, " PID:", patternId, " LID:", layer, " SRC:", cut.x, ",",
                         cut.y, "(", cut.width, "x", cut.height, ")"),
             0, 0);
}

PrepareFlipBookBatch PrepareFlipBookBatch::read(const UxQuilletEditData& line) {
    PrepareFlipBookBatch self;
    int form = 0;
    FCString source;
    FieldReader in(line.text);
    in(self.objectId, self.animeId, self.layer, form, self.firstPattern, self.lastPattern, source, self.patternWidth,
       self.patternHeight, self.start, self.end, self.weights);
    // Only this form ends with a flag word. For any other value nothing is forced and every
    // pattern counts as registered.
    if (form == kWithFlags) {
        unsigned word = 0;
        in(word);
        // One word holds both: 0x40000005 means forced, with bits 0 and 2 set in unregistered, so
        // the batch's first and third patterns are left out.
        self.forced = (word & kForced) != 0;
        self.unregistered = word & ~kForced;
    }
    self.fromScreen = source.toInt() == kFlipBookScreenSource;
    if (!self.fromScreen)
        self.file = source;
    return self;
}

int PrepareFlipBookBatch::intermediates() const {
    // The subtraction is done in 64 bits because two distant int ids could overflow. Patterns 3 to
    // 6 give 2, 0 to 20 give 19 cut to 8, and a last pattern not above the first gives 0.
    const std::int64_t between = std::int64_t{lastPattern} - firstPattern - 1;
    return static_cast<int>(std::clamp<std::int64_t>(between, 0, kIntermediates));
}

void PrepareFlipBookBatch::write(UxQuilletEditData& line) const {
    std::array<int, kIntermediates> stored{};
    // The line has a fixed number of weights. Those beyond the intermediate patterns are stored as
    // 0, so for patterns 3 to 6 two weights are kept and six are cleared.
    std::copy_n(weights.begin(), intermediates(), stored.begin());
    FieldWriter out;
    out(objectId, animeId, layer, kWithFlags, firstPattern, lastPattern, sourceText(fromScreen, file), patternWidth,
        patternHeight, start, end, stored, unregistered | (forced ? kForced : 0));
    FCString summary =
        concatenate("OID:", objectId, " AID:", animeId, " LID:", layer, " str:", firstPattern, " end:", lastPattern);
    if (forced)
        summary += " 強制登録";
    // The param of -1 marks the line as a batch.
    line.set(kType, -1, out.text(), summary, 0, 0);
}

ExecFlipBook ExecFlipBook::read(const UxQuilletEditData& line) {
    ExecFlipBook self;
    bool asynchronous = true;
    FieldReader(line.text)(self.objectId, asynchronous);
    // The line stores the opposite of the member, so the flag is negated here and again in write.
    self.synchronous = !asynchronous;
    return self;
}

void ExecFlipBook::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, !synchronous).text(),
             concatenate("OID:", objectId, synchronous ? " 同期" : " 非同期"), 0, 0);
}

namespace {

using Mode = ControlFlipBook::Mode;

/// The sequence setting's parameters: anime id, restore and loop flags, wait pattern and sequence, which keeps its
/// commas. Lines of the form before the wait pattern have four.
constexpr int kSequenceFields = 5;
constexpr int kSequenceFieldsWithoutWait = 4;

void readSequence(ControlFlipBook& self, std::string_view rest, int count) {
    // The stored count can be any number. Clamping it keeps the split within the known fields, and
    // 0 or less leaves all the defaults.
    const int stored = std::clamp(count, 0, kSequenceFields);
    if (stored == 0)
        return;
    // Splitting into at most this many parts leaves the sequence's commas in the last one. With a
    // count of 5, "2,0,1,-1,A,B" gives anime 2, no restore, loop, wait pattern "-1" and the
    // sequence "A,B".
    const Fields fields(FCString(rest), ",", stored);
    self.animeId = fields.toInt(0);
    self.restores = fields.toBool(1);
    self.loops = fields.toBool(2);
    if (stored == kSequenceFieldsWithoutWait) {
        self.sequence = fields[3];
    } else if (stored == kSequenceFields) {
        self.waitPattern = fields.text(3, ControlFlipBook::kNoPattern);
        self.sequence = fields[4];
    }
}

}  // namespace

ControlFlipBook ControlFlipBook::read(const UxQuilletEditData& line) {
    ControlFlipBook self;
    int mode = 0, count = 0;
    FieldReader in(line.text);
    in(self.objectId, mode, count);
    const std::string_view rest = in.takeRest();
    // An unknown mode becomes None, which also keeps write from indexing its labels with it.
    self.mode = mode >= 0 && mode <= static_cast<int>(Mode::AwaitPattern) ? static_cast<Mode>(mode) : Mode::None;
    switch (self.mode) {
        case Mode::UnitTime: FieldReader{rest}(self.unitTime); break;
        case Mode::Sequence: readSequence(self, rest, count); break;
        case Mode::AwaitPattern: {
            const Fields fields(FCString(rest), ",", 2);
            self.animeId = fields.toInt(0);
            self.pattern = fields[1];
            break;
        }
        case Mode::None: break;
        // Pausing, resuming, hiding and showing carry nothing but the anime id.
        default: FieldReader{rest}(self.animeId); break;
    }
    return self;
}

void ControlFlipBook::write(UxQuilletEditData& line) const {
    // The labels are indexed by the mode's value, so they must keep the order of the enum. None is
    // -1 and must not reach them.
    static constexpr const char* kLabels[] = {
        "[単位時間の設定] ",   "[シーケンス設定] animeID:", "[一時停止] animeID:", "[再生再開] animeID:",
        "[一時消去] animeID:", "[表示再開] animeID:",       "[表示待ち] animeID:"};
    FieldWriter out;
    out(objectId, mode);
    FCString summary;
    if (mode != Mode::None)
        summary = kLabels[static_cast<int>(mode)];
    // The first value each case writes is the number of fields that follow; read uses it to tell
    // the sequence forms apart.
    switch (mode) {
        case Mode::None: out(0); break;
        case Mode::UnitTime:
            out(1, unitTime);
            summary += concatenate(unitTime);
            break;
        case Mode::Sequence: {
            // An empty sequence is stored as "A", the pattern 0, and reads back as that.
            const FCString shown = sequence.empty() ? FCString("A") : sequence;
            out(kSequenceFields, animeId, restores, loops, waitPattern);
            out.addRest(shown);
            summary += concatenate(animeId);
            if (restores)
                summary += ", RENEW";
            if (waitPattern != kNoPattern)
                summary += concatenate(", WAIT:", waitPattern);
            summary += concatenate(loops ? ", LP[ " : ", [ ", shown, " ]");
            break;
        }
        case Mode::AwaitPattern:
            out(2, animeId, pattern);
            summary += concatenate(animeId, ", 待ちパターン:", pattern);
            break;
        default:
            out(1, animeId);
            summary += concatenate(animeId);
            break;
    }
    line.set(kType, -1, out.text(), summary, 0, 0);
}

ExitFlipBook ExitFlipBook::read(const UxQuilletEditData& line) {
    ExitFlipBook self;
    FieldReader in(line.text);
    in(self.objectId, self.waits);
    // The flags tell whether the last two fields exist; without them both ids stay at -1.
    if (line.flags == kWithEndPattern)
        in(self.animeId, self.patternId);
    return self;
}

void ExitFlipBook::write(UxQuilletEditData& line) const {
    // The end pattern is stored whole or not at all: if either id is negative, both go out as -1.
    // The flags are the same in both cases, because the two fields are always written.
    const bool ends = hasEndPattern();
    FCString summary = concatenate("OID:", objectId);
    summary += ends ? concatenate("終了パターン要求：", animeId, "-", patternId)
                    : FCString(waits ? " 終了を待つ" : " 強制終了");
    line.set(kType, -1, FieldWriter()(objectId, waits, ends ? animeId : -1, ends ? patternId : -1).text(), summary,
             kWithEndPattern, 0);
}
