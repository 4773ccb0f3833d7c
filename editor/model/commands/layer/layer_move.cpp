#include "editor/model/commands/layer/layer_move.h"

#include "editor/model/commands/field_io.h"

void LayerMove::SequenceRow::fields(auto& io, auto& self) {
    io(self.layer, field::starred(self.sequence));
}

LayerMove LayerMove::read(const UxQuilletEditData& line) {
    LayerMove self;
    self.kind = static_cast<Kind>(line.param);
    FieldReader in(line.text);
    if (self.kind != Kind::Sequence) {
        bool asynchronous = false;  // repeats the kind
        in(self.objectId, self.time, asynchronous, self.relative, self.points);
        return self;
    }

    in(self.objectId, field::fixed("-1"), self.sequences);
    if (line.version() >= 2)
        in(field::nested(';', self.sequenceFiles));
    for (SequenceRow& row : std::span(self.sequences).subspan(1)) {
        if (row.layer < (line.version() == 0 ? 0 : kWindow))
            row = {};
    }
    return self;
}
