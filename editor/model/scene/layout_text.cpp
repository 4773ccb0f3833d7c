/*
 * Reads the text of a layout part by part into a DefCharaCorrect. One reader hands out the parts
 * in their fixed order, and the kind, which is read first, decides which later parts and slot
 * fields are taken.
 */
#include "editor/model/scene/layout_text.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/system/geometry.h"

namespace {

using Slot = DefCharaCorrect::PointSlot;

/// The first kind of layout that has each.
enum Kind { kWithEffect = 1, kWithCorrections = 2, kWithFaces = 3, kWithLayerPositions = 4 };

std::vector<Slot> readSlots(std::string_view text, int kind, int limit, bool withObjectIds) {
    FieldReader in(text);
    // The count is clamped before the slots are made: with a limit of 6, a count of 9 gives six
    // slots and -1 gives none.
    std::vector<Slot> slots(std::clamp(parseInt(in.next()), 0, limit));
    for (Slot& slot : slots) {
        if (withObjectIds)
            in(slot.objectId);
        in(slot.characterId, slot.body, slot.face, slot.position);
        if (kind >= kWithCorrections)
            in(slot.correction);
        if (kind >= kWithLayerPositions)
            in(slot.layerPosition);
    }
    return slots;
}

}  // namespace

DefCharaCorrect DefCharaCorrect::parse(TextView text) {
    FCString bare = text;
    bare.replace(" ", "");
    bare.replace("\t", "");
    FieldReader parts(bare, ';');

    DefCharaCorrect layout;
    layout.kind = parseInt(parts.next());
    FieldReader(parts.next())(layout.baseId, layout.area);
    const FCRect rect = layout.area.rect();
    layout.area = {rect.left, rect.top, rect.width(), rect.height()};
    layout.characters = readSlots(parts.next(), layout.kind, kMaxCharacters, false);
    if (layout.kind >= kWithFaces)
        layout.faces = readSlots(parts.next(), layout.kind, kMaxFaces, true);
    // One part between the lists and the effect is not used. It must still be consumed, or the
    // effect would be read from it.
    parts.next();
    if (layout.kind >= kWithEffect) {
        FieldReader effect(parts.next());
        effect(layout.effect);
        if (layout.effect != 0)
            layout.effectText = effect.takeRest();
    }
    return layout;
}
