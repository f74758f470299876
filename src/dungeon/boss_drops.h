// The dungeon bosses' rare drops: three artifacts and two skill books. Each falls and
// waits like a tap reward; a touch raises its own level by 1 (the totals follow at their
// next recompute, so an AGAIN replay does not feel it) and says so in a short bubble,
// the first gain in other words than the later ones.
#pragma once

#include "world/tap_rewards.h"

namespace zembo {

enum class BossDrop { item05, item06, item07, skill06, skill07 };
inline constexpr int kBossDrops = 5;

struct BossDropRow {
    double& (*level)();  // the own level it raises
    double scale;
    const char* sprite;
    const char* first_ko;
    const char* first_en;
    const char* later_ko;
    const char* later_en;
};
const BossDropRow& boss_drop_row(BossDrop d);

class boss_drop : public tap_pickup {
    ZEMBO_KIND(boss_drop, tap_pickup)
public:
    BossDrop drop() const { return drop_; }
    const BossDropRow& row() const { return boss_drop_row(drop_); }

    // Where the bubble opens, from the room's centre, and its width.
    static constexpr double kBubbleDx = -200, kBubbleDy = -150, kBubbleWidth = 450;

protected:
    explicit boss_drop(BossDrop d) : tap_pickup(boss_drop_row(d).sprite, boss_drop_row(d).scale), drop_(d) {}
    void credit() override;
    void show_collect(Room& r) override;

private:
    BossDrop drop_;
    bool first_gain_ = false;  // the level stood below 1 before this drop's raise
};

// Aduchi's artifact, "fierce saber".
class obj_item05 : public boss_drop {
    ZEMBO_KIND(obj_item05, boss_drop)
public:
    obj_item05() : boss_drop(BossDrop::item05) {}
};
// The giant golem's artifact, "Ruby Dragon".
class obj_item06 : public boss_drop {
    ZEMBO_KIND(obj_item06, boss_drop)
public:
    obj_item06() : boss_drop(BossDrop::item06) {}
};
// The tyrannosaurus's artifact, "Rapier of the King".
class obj_item07 : public boss_drop {
    ZEMBO_KIND(obj_item07, boss_drop)
public:
    obj_item07() : boss_drop(BossDrop::item07) {}
};
// Aduchi's skill book: lightning.
class obj_skill06 : public boss_drop {
    ZEMBO_KIND(obj_skill06, boss_drop)
public:
    obj_skill06() : boss_drop(BossDrop::skill06) {}
};
// The golem's and the tyrannosaurus's skill book: throw.
class obj_skill07 : public boss_drop {
    ZEMBO_KIND(obj_skill07, boss_drop)
public:
    obj_skill07() : boss_drop(BossDrop::skill07) {}
};

}  // namespace zembo
