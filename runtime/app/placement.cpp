#include "runtime/app/placement.h"

#include <cstdlib>

FCRect centeredIn(FCSize area, FCSize size) {
    return FCRect::fromXYWH((area.cx - size.cx) / 2, (area.cy - size.cy) / 2, size.cx, size.cy);
}

FCRect stretchedOver(FCSize area, FCSize game, bool keepAspect) {
    if (!keepAspect)
        return {0, 0, area.cx, area.cy};
    FCRect place(0, 0, game.cx, game.cy);
    place.fitAspect(area.cx, area.cy);
    return place;
}

FCRect placeBySetting(const WINCNF_& setting, const PlacementFacts& facts) {
    if (setting.isResizable())
        return stretchedOver(facts.area, facts.game, setting.keepsAspect());
    if (!facts.maximized || setting.resolutionMode() != WINCNF_::Resolution::GameWidth)
        return centeredIn(facts.area, facts.game);

    FCSize size{setting.displayWidth ? setting.displayWidth : facts.game.cx,
                setting.displayHeight ? setting.displayHeight : facts.game.cy};
    if (setting.keepsAspect() && size.cy > facts.present.cy)
        size.cx = facts.present.cx;
    return centeredIn(facts.area, size);
}

bool snapsToGame(FCSize area, FCSize game, int distance) {
    return area != game && std::abs(area.cx - game.cx) <= distance && std::abs(area.cy - game.cy) <= distance;
}
