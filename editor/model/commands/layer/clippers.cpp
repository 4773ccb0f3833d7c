/*
 * Reads and writes the clipper commands. Each struct states its field order once, in fields, which
 * serves both directions, so the order cannot differ between read and write. The switches are
 * packed into one flags word at the end.
 */
#include "editor/model/commands/layer/clippers.h"

#include "editor/model/commands/field_io.h"

namespace {

// The mask leaves two bits for apply, so an enumerator above 3 would not fit.
constexpr unsigned kApplyBits = 0x3;
constexpr unsigned kRedraws = 0x80;
// Shares its bit with kApplyBits without a clash, because it belongs to the separate flags word of
// DestroyClipper.
constexpr unsigned kClearsLayers = 0x1;

}  // namespace

void SetClipper::fields(auto& io, auto& self) {
    io(field::choice(self.operation, Operation::Reapply), self.id, self.layer,
       field::flags(field::bit(kApplyBits, self.apply), field::bit(kRedraws, self.redraws)));
}

SetClipper SetClipper::read(const UxQuilletEditData& line) {
    return readFields<SetClipper>(line.text);
}

void SetClipper::write(UxQuilletEditData& line) const {
    const FCString target =
        operation == Operation::TieToLayer ? concatenate("/関連付けるLID:", layer) : FCString("/Clipperの再関連付");
    line.set(kType, -1, writeFields(*this), concatenate("ID:", id, target, redraws ? "/更新有" : ""), 0, 0);
}

void DestroyClipper::fields(auto& io, auto& self) {
    io(self.id, field::flags(field::bit(kClearsLayers, self.clearsLayers), field::bit(kRedraws, self.redraws)));
}

DestroyClipper DestroyClipper::read(const UxQuilletEditData& line) {
    return readFields<DestroyClipper>(line.text);
}

void DestroyClipper::write(UxQuilletEditData& line) const {
    const FCString target = id == kAllClippers ? FCString("全CLIPPERの破棄") : concatenate("ID:", id);
    line.set(kType, -1, writeFields(*this),
             concatenate(target, clearsLayers ? "/レイヤーの関連付解除" : "", redraws ? "/更新有" : ""), 0, 0);
}
