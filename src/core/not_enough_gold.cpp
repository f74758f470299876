/*
 * Replaces the bubbles of the current room with one short message and a click.
 */
#include "core/not_enough_gold.h"

#include "core/global.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_bubbles.h"

namespace zembo {

void not_enough_gold(const std::string& ko, const std::string& other) {
    // A bubble needs a room to live in, so without one the call does nothing.
    if (!has_runtime() || !runtime().has_room()) return;
    Room& r = runtime().room();
    r.destroy_all<ui_bubble>();
    r.destroy_all<ui_ani_control>();
    audio_play_sound("sound_button", false);
    scr_bubble_attack(r.width / 2.0 - 200, r.height / 2.0, global.language == "ko" ? ko : other, 450, 0, 1);
}

}  // namespace zembo
