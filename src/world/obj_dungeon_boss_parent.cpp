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

void obj_dungeon_boss_parent::show_animation(const Sprite* s, double speed) {
    sprite_index = s;
    image_index = 0;
    image_speed = speed;
}

void obj_dungeon_boss_parent::start_shake() {
    screen_effect = 1;
    room().show_second_view();
}

}  // namespace zembo
