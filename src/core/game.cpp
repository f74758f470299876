#include "core/game.h"

#include "core/save.h"
#include "engine/runtime.h"

namespace zembo {

void register_game() {}

void game_suspend(Runtime& rt) {
    // Before the start room has loaded the save, saving would write the defaults over it.
    if (!rt.has_room() || rt.room().name() == kFirstRoom) return;
    scr_save();
}

}  // namespace zembo
