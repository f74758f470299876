/*
 * Alarm 1 gives back the hero's strike and the boss's touch together, even with no hero in the
 * room; alarm 2 reopens projectile damage.
 */
#include "world/obj_dungeon_boss_parent.h"

#include "engine/room.h"
#include "world/obj_parent_player.h"

namespace zembo {

void obj_dungeon_boss_parent::alarm(int n) {
    switch (n) {
        case kTouchRearmAlarm:
            if (obj_parent_player* h = room().first<obj_parent_player>()) h->rearm_strike();
            collision_bolean = 1;
            break;
        case kSkillRearmAlarm: skill_damage = 1; break;
        default: break;
    }
}

}  // namespace zembo
