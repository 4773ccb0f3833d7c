/*
 * Converts the blink and fade commands between their structs and the text of a stored line, and
 * builds the summary kept beside that text. Each read takes the fields in the order in which its
 * write puts them out, so the two have to change together. Where a layout has grown, read asks
 * line.version() which fields are there, and write stores the newest layout.
 */
#include "editor/model/commands/layer/blink.h"

#include <algorithm>

#include "editor/model/commands/field_io.h"

namespace {

// One field list serves both the reader and the writer. A row has seven fields in version 0 and
// eight after that, so a wrong version would shift each row that follows.
void blinkFields(auto& io, auto& row, int version) {
    io(row.layer, row.shownOpacity, row.erasedOpacity, row.showTime, row.eraseTime, row.fadeInTime, row.fadeOutTime);
    if (version >= 1)
        io(row.delay);
}

}  // namespace

EnterBlink EnterBlink::read(const UxQuilletEditData& line) {
    EnterBlink self;
    // An eLine of -1 is cast to unsigned by write, and this cast brings the -1 back.
    self.eLine = static_cast<int>(line.flags);
    FieldReader in(line.text);
    in(self.objectId);
    // Version 0 holds three rows of seven fields, version 1 three of eight, version 2 four of
    // eight. Rows that the text does not reach keep layer -1 and so stay unused.
    const int rowCount = line.version() >= kVersion ? 4 : 3;
    for (int i = 0; i < rowCount && !in.atEnd(); ++i)
        blinkFields(in, self.rows[i], line.version());
    return self;
}

void EnterBlink::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(objectId);
    FCString summary = concatenate("OID:", objectId, " LID:", rows[0].layer);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Unused rows are stored with default values instead of being skipped, since read finds
        // rows by position. The main row is stored as it is, even with layer -1.
        const Row unused;
        blinkFields(out, i == 0 || rows[i].inUse() ? rows[i] : unused, kVersion);
        if (i > 0 && rows[i].inUse())
            summary += concatenate(", ", rows[i].layer);
    }
    line.set(kType, -1, out.text(), summary, static_cast<unsigned>(eLine), kVersion);
}

LeaveBlink LeaveBlink::read(const UxQuilletEditData& line) {
    LeaveBlink self;
    FieldReader in(line.text);
    // Version 0 begins with destroysLayers; objectId then stays 0.
    if (line.version() >= 1)
        in(self.objectId);
    in(self.destroysLayers);
    return self;
}

void LeaveBlink::write(UxQuilletEditData& line) const {
    // The blank after the comma has always been there; readers take it as part of the number.
    const FCString text = concatenate(objectId, ", ", int(destroysLayers));
    const char* layers =
        destroysLayers ? "使用レイヤーも破棄されます" : "レイヤーは破棄されません。利用者が管理してください。";
    line.set(kType, destroysLayers, text, concatenate("OID:", objectId, ", ", layers), 0, kVersion);
}

EnterFade EnterFade::read(const UxQuilletEditData& line) {
    EnterFade self;
    self.eLine = static_cast<int>(line.flags);
    FieldReader(line.text)(self.objectId, self.returnsAtOnce, self.rows);
    return self;
}

// The main row counts even when its layer is unused. With times of 500 in the main row, 800 in a
// used row and 2000 in an unused one, the result is 800.
int EnterFade::longestTime() const {
    int longest = rows[0].time;
    for (const Row& row : rows)
        if (row.inUse())
            longest = std::max(longest, row.time);
    return longest;
}

void EnterFade::write(UxQuilletEditData& line) const {
    std::array<Row, 8> stored = rows;
    // Clears leftover values of unused rows in a copy, as write must not change the struct. The
    // main row is exempt.
    std::for_each(stored.begin() + 1, stored.end(), [](Row& row) { row = row.inUse() ? row : Row(); });
    FCString summary = concatenate("oid：", objectId, " ", longestTime(), "ms", returnsAtOnce ? " 非同期" : " 同期");
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (i == 0 || stored[i].inUse())
            summary += concatenate(" LID：", stored[i].layer, "(->", stored[i].opacity, ")");
    line.set(kType, returnsAtOnce, FieldWriter()(objectId, returnsAtOnce, stored).text(), summary,
             static_cast<unsigned>(eLine), 0);
}

LeaveFade LeaveFade::read(const UxQuilletEditData& line) {
    LeaveFade self;
    FieldReader in(line.text);
    in(self.objectId, self.waits);
    // Version 0 ends after waits, which leaves correctsWhenCut false.
    if (line.version() >= kVersion)
        in(self.correctsWhenCut);
    return self;
}

void LeaveFade::write(UxQuilletEditData& line) const {
    const FCString summary = concatenate("OID:", objectId, waits ? ", 終了を待つ" : ", 強制終了する",
                                         correctsWhenCut ? ", 終了時補正する" : ", 終了時補正なし");
    line.set(kType, objectId, FieldWriter()(objectId, waits, correctsWhenCut).text(), summary, 0, kVersion);
}
