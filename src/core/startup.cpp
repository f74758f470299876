#include "core/startup.h"

#include "core/global.h"
#include "core/real_time.h"
#include "core/save.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "platform/services.h"

namespace zembo {

void global_var::game_start() {
    Services& s = services();
    // The farm, ticket and catnip reminders are scheduled anew at every quit.
    if (s.notifications) {
        for (const auto& n : s.notifications->pending())
            if (n.key == "farm_reward" || n.key == "ticket_reward" || n.key == "catnip_reward")
                s.notifications->cancel(n.key);
    }
    const std::string language = s.device ? s.device->language() : "en";
    global_set_defaults(language);
    global.egg_reward_push = 0;
    if (s.notifications) {
        for (const auto& n : s.notifications->pending())
            if (n.key == "egg_reward") global.egg_reward_push = 1;
    }
    global.egg = 0;
    if (s.device) s.device->stay_awake();
}

void global_var::room_start() {
    if (services().ini) {
        load_save(*services().ini);
        clamp_saved_ranges();
    } else {
        TOTAL_ITEM();
        TOTAL_SKILL();
    }
    runtime().room_goto("GAME_LOBBY");
}

static const RoomEntry start_room([] {
    RoomDef d;
    d.name = kStartRoom;
    d.background_colour = colour::black;
    d.place<global_var>(0, 0);
    d.place<real_time>(0, 0);
    return d;
});

}  // namespace zembo
