/*
 * Reads and writes layer moves in two text layouts, and the lines that end such moves. The line's
 * `param` selects the layout before any text is read, and `write` stores the kind there again.
 * Both layouts have a fixed number of rows, and the writers work on copies, so that tidying unused
 * rows leaves the command itself unchanged.
 */
#include "editor/model/commands/layer/layer_move.h"

#include "editor/model/commands/field_io.h"

namespace {

FCString sequenceLayerName(int layer) {
    switch (layer) {
        case LayerMove::kEventScreen: return "EV";
        case LayerMove::kWindow: return "WIN";
        default: return FCString().appendInt(layer);
    }
}

LayerMove::Kind kindOf(int param) {
    using enum LayerMove::Kind;
    // Any value above 1 is a sequence, and zero or a negative one is synchronous.
    return param > 1 ? Sequence : param == 1 ? Asynchronous : Synchronous;
}

/// Rows that a shorter text lacks stay unused.
template <class Row>
void readRows(FieldReader& in, std::array<Row, LayerMove::kRowCount>& rows) {
    for (Row& row : rows)
        in(field::optional(row));
}

}  // namespace

void LayerMove::SequenceRow::fields(auto& io, auto& self) {
    io(self.layer, field::starred(self.sequence));
}

LayerMove LayerMove::read(const UxQuilletEditData& line) {
    LayerMove self;
    self.kind = kindOf(line.param);
    // `flags` is unsigned; the cast brings a stored -1 back as -1.
    self.eLine = static_cast<int>(line.flags);
    FieldReader in(line.text);
    if (self.kind != Kind::Sequence) {
        bool asynchronous = false;  // repeats the kind
        in(self.objectId, self.time, asynchronous, self.relative);
        readRows(in, self.points);
        // `used` is not stored but derived from the layer's text, so an unused row must be written
        // with "-1" there.
        for (PointRow& row : self.points)
            row.used = row.layer != PointRow::kUnusedText;
        return self;
    }

    in(self.objectId, field::fixed("-1"));
    readRows(in, self.sequences);
    if (line.version() >= kSequenceVersion)
        in(field::nested(';', self.sequenceFiles));
    // The first row is kept whatever its layer. In the others, version 0 takes any negative layer
    // as unused, whereas later versions keep -1 and -2, the event screen and the window.
    for (SequenceRow& row : std::span(self.sequences).subspan(1)) {
        if (row.layer < (line.version() == 0 ? 0 : kWindow))
            row = {};
    }
    return self;
}

void LayerMove::write(UxQuilletEditData& line) const {
    if (kind == Kind::Sequence)
        writeSequences(line);
    else
        writePoints(line);
}

void LayerMove::writePoints(UxQuilletEditData& line) const {
    const bool asynchronous = kind == Kind::Asynchronous;
    std::array<PointRow, kRowCount> stored = points;
    FCString summary = concatenate("OID:", objectId, ", TIME:", time, ", LID:", stored[0].layer);
    // The first row is stored and named even if `used` is false. Other unused rows go back to
    // their defaults, whose "-1" makes the next read see them as unused.
    for (PointRow& row : std::span(stored).subspan(1)) {
        if (row.used)
            summary += concatenate(",", row.layer);
        else
            row = {};
    }
    line.set(kType, asynchronous, FieldWriter()(objectId, time, asynchronous, relative, stored).text(), summary,
             static_cast<unsigned>(eLine), 0);
}

void LayerMove::writeSequences(UxQuilletEditData& line) const {
    std::array<SequenceRow, kRowCount> rows = sequences;
    std::array<FCString, kRowCount> files = sequenceFiles;
    FCString layers;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row keeps its place and its layer number, because files and rows are matched by
        // index.
        if (!rows[i].inUse()) {
            rows[i].sequence.clear();
            files[i].clear();
            continue;
        }
        layers += concatenate(layers.empty() ? "" : ",", sequenceLayerName(rows[i].layer));
    }
    FieldWriter out;
    out(objectId, field::fixed("-1"), rows, field::nested(';', files));
    line.set(kType, static_cast<int>(Kind::Sequence), out.text(),
             concatenate("[SEQMOVE] OID:", objectId, ", LID:", layers), static_cast<unsigned>(eLine), kSequenceVersion);
}

LeaveMove LeaveMove::read(const UxQuilletEditData& line) {
    // Both values come from `param` and `flags`, not from the text, so `write` has to fill all
    // three places alike.
    return {line.param, line.flags != 0};
}

void LeaveMove::write(UxQuilletEditData& line) const {
    line.set(kType, objectId, FieldWriter()(objectId, waits).text(),
             concatenate("OID:", objectId, waits ? ", 終了を待つ" : ", 強制終了する"), waits, 0);
}
