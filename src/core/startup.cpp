/*
 * Takes a launch from the data folder to the lobby. open_data_folder locks the folder and tests
 * the save; in the start room, global_var then sets the defaults in game_start and loads the save
 * over them in room_start. That order matters, since load_save keeps the current value of a field
 * whose key is missing.
 */
#include "core/startup.h"

#include <cstdio>

#include "core/global.h"
#include "core/real_time.h"
#include "core/save.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "platform/files.h"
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
        // The egg reminder is not among those cancelled above, so one that is still pending sets
        // the flag again.
        for (const auto& n : s.notifications->pending())
            if (n.key == "egg_reward") global.egg_reward_push = 1;
    }
    global.egg = 0;
    if (s.device) s.device->stay_awake();
}

void global_var::room_start() {
    if (services().ini) {
        // A missing save is no failure: load_save keeps the defaults and the lobby opens.
        if (load_save(*services().ini) == FileStatus::unreadable) {
            // The start-up check passed, so the file turned unreadable since: stop here,
            // writing nothing, rather than play on without the player's progress.
            std::fprintf(stderr, "zembo: the save %s cannot be read (%s); the game stops and leaves it as it is\n",
                         kSaveFileName, save_unreadable_reason().c_str());
            if (services().device) services().device->end_game();
            runtime().end_game();
            return;
        }
    } else {
        // Without an ini service load_save never runs, so the totals it would have computed are
        // made here.
        TOTAL_ITEM();
        TOTAL_SKILL();
    }
    runtime().room_goto("GAME_LOBBY");
}

std::unique_ptr<DataFolderLock> open_data_folder(const std::string& dir, bool window) {
    std::string error;
    auto lock = DataFolderLock::take(dir, error);
    if (!lock) {
        report_start_failure(error, window);
        return nullptr;
    }
    // Done only once the lock is held, so that a temporary another running game is still writing
    // is not removed.
    remove_leftover_temporaries(dir, {kSaveFileName, kNotificationsFile, kGameServicesFile, kCloudFile});
    const std::string save = join_path(dir, kSaveFileName);
    // Only the status counts here; the content is dropped, and a missing file passes.
    FileRead r = read_data_file(save);
    if (r.status == FileStatus::unreadable) {
        report_start_failure("the save " + save + " cannot be read: " + r.reason +
                                 ". The game does not start, so that it does not replace it.",
                             window);
        return nullptr;
    }
    return lock;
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
