/*
 * Carries out a confirmed quit from the lobby and shows the lobby's pending messages. The quit
 * schedules local reminders, records the server time in global, saves, and only then ends the
 * game. The messages are driven by flags in global and in the controller's fields; each flag is
 * changed as its message is handled, so calling lobby_messages every frame does not repeat it.
 * Drawing goes through a LobbyMessageView, which keeps the message rules apart from the bubble
 * controls.
 */
#include "core/lobby_quit.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/real_time.h"
#include "core/save.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "platform/services.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_bubbles.h"

namespace zembo {

namespace {

bool korean() { return global.language == "ko"; }

// The key serves twice: it selects the text here and is also handed to the notification service.
struct NoticeText {
    const char* key;
    const char* korean;
    const char* english;
};
constexpr NoticeText kNoticeTexts[] = {
    {"farm_reward", "농장에 생산된 골드가 가득 차 더이상 생산이 불가 합니다.",
     "Gold is produced on the farm full production is not possible anymore."},
    {"ticket_reward", "농장에 생산된 스타포인트가 가득 차 더이상 생산이 불가 합니다.",
     "Star point is produced on the farm full production is not possible anymore."},
    {"catnip_reward", "농장에 생산된 캣닢이 가득 차 더이상 생산이 불가 합니다.",
     "Catnip is produced on the farm full production is not possible anymore."},
    {"egg_reward", "몬스터들이 골드 에그를 발견 하였습니다. 확인해 보세요.", "Monsters have found a gold egg. Check."},
};

// A store that is full or over its capacity gives zero or less, which would put the reminder at or
// before the present moment; the fallback replaces it.
double or_fallback(double minutes, double fallback) { return minutes > 0 ? minutes : fallback; }

}  // namespace

double gold_full_minutes() {
    return or_fallback(global.total_productivity * global.capa_point - global.farm_gold_temp, 210);
}
// Each missing ticket counts as 60 minutes: a capacity of 10 with 7 stored gives 3 * 60 = 180. A
// full store gives 0 and so 330.
double tickets_full_minutes() { return or_fallback((global.farm_ticket_capa - global.farm_ticket_temp) * 60, 330); }
// Each missing unit counts as 100 minutes, so 5 free places give 500.
double catnip_full_minutes() { return or_fallback((global.farm_catnip_capa - global.farm_catnip_temp) * 100, 230); }

void schedule_farm_notification(const std::string& key, double minutes) {
    Services* s = current_services();
    if (!s || !s->notifications) return;
    // A key that is not in the table keeps this empty body, and the reminder is still scheduled.
    const char* body = "";
    for (const NoticeText& t : kNoticeTexts)
        if (key == t.key) body = korean() ? t.korean : t.english;
    // In reals, so a farm that takes longer to fill than any date can hold cannot overflow:
    // its reminder comes at the latest time a notification may have.
    const double now = s->device ? static_cast<double>(s->device->unix_seconds()) : 0;
    // Minutes become whole seconds: 210 minutes add 12600 to the present time. The limit is
    // applied before the conversion to an integer.
    const double at = std::min(now + std::round(minutes * 60), static_cast<double>(kLatestNotificationTime));
    s->notifications->schedule(key, korean() ? "주인님!" : "Master!", body, to_ll(at));
}

void lobby_quit(QuitForm form) {
    if (form == QuitForm::full) {
        schedule_farm_notification("farm_reward", gold_full_minutes());
        schedule_farm_notification("ticket_reward", tickets_full_minutes());
        schedule_farm_notification("catnip_reward", catnip_full_minutes());
    } else {
        // A fixed delay, whatever the farm holds at this moment.
        schedule_farm_notification("farm_reward", kFarmOnlyGoldMinutes);
    }
    // The time of the quit is the last server time plus the play since it came, so the
    // next launch credits only the time the game was closed.
    const double now = server_time_now();
    // The egg reminder and its start time are set together, and only while egg_reward_push is 0;
    // otherwise the stored egg time is left alone.
    if (global.egg_reward_push == 0) {
        schedule_farm_notification("egg_reward", kEggRewardNoticeMinutes);
        set_field(global.egg_reward_time, now);
    }
    // Must come before scr_save, or the save would hold the end time of an earlier quit.
    set_field(global.game_end_time, now);
    scr_save();
    // The device and the runtime are told separately, since either may be absent.
    if (Services* s = current_services(); s && s->device) s->device->end_game();
    if (has_runtime()) runtime().end_game();
}

// The clear function keeps a reference to the room, so the view must not be used after that room
// is gone.
LobbyMessageView kit_message_view(Room& room) {
    LobbyMessageView v;
    v.clear = [&room] {
        room.destroy_all<ui_bubble>();
        room.destroy_all<ui_ani_control>();
    };
    v.information = [](double x, double y, const std::string& text, double width) {
        scr_infomation(x, y, text, width, 0, 0);
    };
    return v;
}

// The fields struct is passed by value, but guide and productivity_bonus are references, so
// writing them changes the controller itself.
void lobby_messages(Room& room, LobbyMessageFields f, const LobbyMessageView& view) {
    if (f.scr_ok != 1) return;
    const double cx = room.width / 2.0, cy = room.height / 2.0;
    // Both view functions may be empty. The flags are still used up then, and nothing is shown.
    auto clear = [&] {
        if (view.clear) view.clear();
    };
    auto show = [&](double x, double y, const std::string& text, double width) {
        if (view.information) view.information(x, y, text, width);
    };

    // login stays 1 until all three conditions hold, so the message can still come in a later
    // frame.
    if (global.total_productivity > 0 && global.bonus != 0 && global.login == 1) {
        global.login = 0;
        clear();
        // The gold is capped at the farm's capacity: productivity 10 and bonus 90 give 900, but a
        // capa_point of 60 limits it to 600.
        f.productivity_bonus = gml_round(global.total_productivity * global.bonus);
        if (f.productivity_bonus >= gml_round(global.total_productivity * global.capa_point))
            f.productivity_bonus = global.total_productivity * global.capa_point;
        // A small product can round to nothing: 0.2 * 1 becomes 0 and takes the other branch.
        if (f.productivity_bonus > 0) {
            const std::string amount = num_text(f.productivity_bonus);
            show(cx - 250, cy + 100,
                 korean() ? "주인님께서 자리를 비운 동안#몬스터가 생산한 골드는#" + amount +
                                "입니다.#몬스터 농장에서 획득 할 수 있습니다."
                          : "The monster is a gold production is#" + amount + "Gold #You can acquire monster farm .",
                 500);
        } else {
            show(cx - 250, cy + 50, korean() ? "아직 생산된 골드가 없습니다." : "It does not yet produced gold", 500);
        }
    }

    // The value 2 marks the egg as announced, so this test fails from the next frame on.
    if (global.egg_bonus == 1) {
        global.egg_bonus = 2;
        clear();
        show(cx - 250, cy + 80,
             korean() ? "농장에 몬스터들이 골드에그를 주워 왔습니다.#농장에서 확인하세요!"
                      : "Monsters have picked up the egg.#Check on the farm!",
             500);
    }

    // Only a stage_number below 2 counts as a beginner; from 2 on, guide is left untouched.
    if (global.stage_number < 2 && f.guide == 1) {
        f.guide = 0;
        clear();
        if (korean())
            show(cx - 400, cy + 100,
                 "주인님 환영합니다!#주인님의 명령을 수행할 준비가 완료 되었습니다.#탐험을 통해 골드를 수집하고 "
                 "몬스터를 포획 하세요.#포획된 몬스터는 농장에서 골드를 생산합니다.#더 자세한 내용은 도움말 메뉴를 "
                 "참고 하세요.",
                 800);
    }
}

}  // namespace zembo
