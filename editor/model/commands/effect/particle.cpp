/*
 * Maps the start and end lines of the particle effects to one ParticleCommand and back, with the
 * command type selecting which fields are stored. Reading begins from the type's initial values
 * and overwrites the fields that the type stores. Writing rebuilds the text and a summary, so the
 * switches in read and write must agree on the order of the fields.
 */
#include "editor/model/commands/effect/particle.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr unsigned kWaits = 0x1;
constexpr unsigned kDestroysLayers = 0x2;
/// The starts of fireworks and evaporation store that they run asynchronously, which they always do.
constexpr int kAsynchronous = 1;

// The result refers to the fields of `self`, so it must be used while that record lives. Taking
// `auto&` lets one definition unpack into a mutable record and pack a const one; both flags set
// give 3.
auto endFlags(auto& self) {
    return field::flags(field::bit(kWaits, self.waits), field::bit(kDestroysLayers, self.destroysLayers));
}

FCString endingOf(const ParticleCommand& self) {
    FCString ending = self.waits ? " 自然終了" : " 強制終了";
    if (self.destroysLayers)
        ending.append(" レイヤーを破棄");
    return ending;
}

}  // namespace

ParticleCommand ParticleCommand::initial(CommandType type) {
    ParticleCommand self;
    self.type = type;
    if (type == CMD_EXITFIRE)
        self.fadeTime = -1;
    if (type == CMD_EXITEVAPORATION)
        self.fadeTime = 500;
    self.destroysLayers = type == CMD_EXITFIREWORKS || type == CMD_EXITEVAPORATION;
    return self;
}

ParticleCommand ParticleCommand::read(const UxQuilletEditData& line) {
    // Fields that the type doesn't store keep these defaults. A stored field that the text lacks
    // becomes 0 instead: a CMD_EXITFIRE text of "3" gives a fade time of 0, not -1.
    ParticleCommand self = initial(line.type);
    FieldReader in(line.text);
    in(self.objectId);
    switch (line.type) {
        case CMD_EXITFIRE: in(self.fadeTime); break;
        case CMD_EXITFIREWORKS: in(endFlags(self)); break;
        case CMD_EXITEVAPORATION: in(endFlags(self), self.fadeTime); break;
        default: break;
    }
    return self;
}

void ParticleCommand::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(objectId);
    FCString summary = FCString("OID：").appendInt(objectId);
    // Stays -1 except for CMD_EXITFIRE, which repeats its fade time here.
    int param = -1;
    switch (type) {
        case CMD_EXITFIRE:
            out(fadeTime);
            param = fadeTime;
            if (fadeTime < 0)
                summary.append(",使用レイヤーを破棄しない");
            else if (fadeTime == 0)
                summary.append(",使用レイヤーを破棄する:C/O");
            else
                summary.append(",使用レイヤーを破棄する:F/O ").appendInt(fadeTime).append("ms");
            break;
        case CMD_EXECFIREWORKS: out(kAsynchronous); break;
        case CMD_EXECEVAPORATION:
            out(kAsynchronous);
            summary.append(" 非同期");
            break;
        case CMD_EXITFIREWORKS:
            out(endFlags(*this));
            summary.append(endingOf(*this));
            break;
        case CMD_EXITEVAPORATION:
            out(endFlags(*this), fadeTime);
            // Zero and negative times both show as a cut; 500 shows as " F/O:500ms".
            if (fadeTime > 0)
                summary.append(" F/O:").appendInt(fadeTime).append("ms");
            else
                summary.append(" C/O");
            summary.append(endingOf(*this));
            break;
        default: break;
    }
    line.set(type, param, out.text(), summary, 0, 0);
}
