#include "core/game.h"

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/real_time.h"
#include "core/save.h"
#include "engine/runtime.h"

namespace zembo {

void register_game() {}

void game_suspend(Runtime& rt) {
    // Before the start room has loaded the save, saving would write the defaults over it.
    if (!rt.has_room() || rt.room().name() == kFirstRoom) return;
    // The game may come back from the background and end its room later, which saves
    // (and in a run commits its results) again: the file gets what a room end would
    // write now, while the record in play stays as it is.
    const Global in_play = global;
    store_room_end_time();
    // A desktop player often closes the window instead of quitting from the lobby; with
    // no time ever stored the next launch could credit nothing, so store one.
    if (global.game_end_time <= 0 && global.realTime > 0 && network_connected())
        set_field(global.game_end_time, server_time_now());
    scr_save();
    global = in_play;
}

}  // namespace zembo
