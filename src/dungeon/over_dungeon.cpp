/*
 * Finds the running dungeon's controller and screen for code that holds only a Room. Both lookups
 * go through the room's OVER_DUNGEON and give null when there is none or when its room is not a
 * dungeon run room.
 */
#include <algorithm>
#include <string>

#include "dungeon/dungeon_run.h"
#include "dungeon/dungeon_run_control.h"
#include "hero/obj_stickman.h"

namespace zembo {

namespace {

const OVER_DUNGEON* table_of(const Room& r) {
    const OVER_DUNGEON* t = r.first<OVER_DUNGEON>();
    return t && t->in_table ? t : nullptr;
}

// The hero walks to the walls only in the boss phase, which he reads through the table.
const bool kLinked = [] {
    // Installed during static initialisation. Without a controller the phase reads 0, so the hero
    // can ask in other rooms too.
    hero_neighbours().dungeon_phase = [](const Room& r) {
        const dungeon_run_control* c = over_dungeon_control(r);
        return c ? c->phase_number : 0.0;
    };
    return true;
}();

}  // namespace

void OVER_DUNGEON::create() { in_table = is_dungeon_run_room(room().name()); }

dungeon_run_control* OVER_DUNGEON::control() const {
    return in_table ? room().first<dungeon_run_control>() : nullptr;
}

dungeon_screen_base* OVER_DUNGEON::screen() const {
    return in_table ? room().first<dungeon_screen_base>() : nullptr;
}

dungeon_run_control* over_dungeon_control(const Room& r) {
    const OVER_DUNGEON* t = table_of(r);
    return t ? t->control() : nullptr;
}

dungeon_screen_base* over_dungeon_screen(const Room& r) {
    const OVER_DUNGEON* t = table_of(r);
    return t ? t->screen() : nullptr;
}

}  // namespace zembo
