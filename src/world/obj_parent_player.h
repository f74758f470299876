// The player kind: monsters and drops react to touching it. The hero (hero/obj_stickman.h)
// is its only child; what the shared combat model needs of him it asks through these.
#pragma once

#include "engine/instance.h"

namespace zembo {

class obj_parent_player : public Instance {
    ZEMBO_KIND(obj_parent_player, Instance)
public:
    virtual bool faces_right() const { return true; }
    // Whether potions may be collected by this player.
    virtual bool drinks_potions() const { return false; }
    // Health up by `amount`, never past `total`; nothing when already at `total` or above.
    virtual void heal(double /*amount*/, double /*total*/) {}
    // His melee strike is ready again.
    virtual void rearm_strike() {}
};

}  // namespace zembo
