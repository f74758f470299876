// The race room: its controller (the bet, the countdown, the finish and the rewards)
// and the room itself with its lanes, buttons and scrolling backgrounds.
#include "farm/race_room.h"

#include <cstddef>

#include "core/game_sounds.h"
#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/lobby_art.h"
#include "core/lobby_control.h"
#include "core/not_enough_gold.h"
#include "core/resource_bar.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/particle_bursts.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"
#include "world/ground_blocks.h"
#include "world/tap_rewards.h"

namespace zembo {

namespace {

bool korean() { return global.language == "ko"; }

// Hands out the global itself, so finish can raise the count through it. Anything but 1 to 3 falls
// to lane 4, so callers must pass 1 to 4.
double& lane_wins(int lane) {
    switch (lane) {
        case 1: return global.race_lane01;
        case 2: return global.race_lane02;
        case 3: return global.race_lane03;
        default: return global.race_lane04;
    }
}

constexpr double kCentreX = 640, kCentreY = 360;
constexpr double kLaneButtonX = 16, kLaneButtonW = 100, kLaneButtonH = 84;
constexpr double kStartX = 1040, kStartY = 630, kStartW = 220, kStartH = 80;
constexpr const char* kStartName = "race_start";
constexpr const char* kRematchName = "race_rematch";

// Per-layer speeds once the race runs, layer 0 first; layer 5 (the sun) stays.
constexpr std::array<double, 8> kLayerSpeeds{-1, -2, -3, -5, -5, 0, -5, -5};
// Equal to the track layers' speed, so the lane statistics drift left together with their lanes.
constexpr double kLabelSpeed = -5;

obj_room_title* title(Room& r) { return r.first<obj_room_title>(); }

}  // namespace

// Bonuses go to exact streaks only: a third win in a row pays 20,000 gold and 2 eggs, a fourth
// drops back to the default 7,000 and no eggs. Callers must pass the streak with the current win
// already counted.
RaceReward race_streak_reward(double streak) {
    const long long s = to_ll(streak);
    switch (s) {
        case 3: return {20000, 2};
        case 5: return {40000, 3};
        case 7: return {100000, 8};
        case 10: return {150000, 14};
        case 20: return {300000, 40};
        default: return {7000, 0};
    }
}

// The share of started races this lane won, whatever the player bet on: 3 wins in 12 races give
// 25. A race left before its finish raises race_counter but no lane's wins, so the four shares
// need not add up to 100. With no races yet the result is 0, not a division by zero.
std::string race_lane_statistics(int lane, bool ko) {
    const double wins = lane_wins(lane);
    const double p = wins > 0 && global.race_counter > 0 ? wins / global.race_counter * 100 : 0;
    return "Lane " + std::to_string(lane) + (ko ? "  (승패통계 - " : "  (Win-loss statistics - ") + num_text(p) + "%)";
}

std::string race_streak_text(double streak, bool ko) {
    return num_text(streak) + (ko ? " 연승" : " Winning streak");
}

// ---------------------------------------------------------------- the controller

void RACE_ROOM_CONTROL::create() {
    user_choice = 0;
    countdown = 0;
    race = 3;
    // On the board, inside its rim; its longest line fits the board at this size.
    obj_ui_label* l = room().create<obj_ui_label>(kRaceBoardX + 20, kRaceBoardY + 10);
    l->set_size(kRaceBoardW - 40, kRaceBoardH - 20);
    set_outlined_text(*l, 9, colour::white, colour::black, 1);
    l->uiDrawShadows = 3;
    l->fade_spd = 0;
    // These figures are typed out by hand, so a change in race_streak_reward has to be repeated in
    // the Korean and the English text.
    l->uiTextValue = korean()
                         ? "기본 승리시 + 7,000 골드#3연승 - 골드에그 2개 + 20,000 골드#5연승 - 골드에그 3개 + 40,000 "
                           "골드#7연승 - 골드에그 8개 + 100,000 골드#10연승 - 골드에그 14개 + 150,000 골드#20연승 - "
                           "골드에그 40개 + 300,000 골드"
                         : "3 Winning streak - EGG 2EA + Gold 20,000#5 Winning streak - EGG 3EA + Gold 40,000#7 "
                           "Winning streak - EGG 8EA + Gold 100,000 #10 Winning streak - EGG 14EA + Gold 150,000 #20 "
                           "Winning streak - EGG 40EA + Gold 300,000";
    ui_race_info = l;
}

void RACE_ROOM_CONTROL::set_up(Room& r) {
    // The flag is global and outlives the room: a finished race leaves it at 2, an abandoned one
    // at 1. Choosing a lane and starting both demand 0, so without this reset the next visit could
    // take no bet.
    global.race_start = 0;
    const bool ko = korean();
    // Its line stands centred on the box's top margin, so the box sits low enough for the
    // text's top to clear the screen's edge.
    ui_label* s = r.create<ui_label>(880, 32);
    s->set_size(380, 44);
    set_outlined_text(*s, 6, make_colour_rgb(255, 220, 80), colour::black, 2);
    s->uiTextValue = race_streak_text(global.winning_counter, ko);
    streak_label = s;
    // The statistics are those at the visit's start.
    for (int n = 1; n <= kRaceLanes; ++n) {
        ui_label* l = r.create<ui_label>(kRaceStatsX, kRaceLaneTop[static_cast<std::size_t>(n - 1)] - 98);
        l->set_size(kRaceStatsW, kRaceStatsH);
        set_outlined_text(*l, 4, colour::white, colour::black, 0);
        l->uiTextValue = race_lane_statistics(n, ko);
        lane_labels[static_cast<std::size_t>(n - 1)] = l;
    }
    // Below the centre, clear of the lane message that shows while the player bets.
    ui_label* c = r.create<ui_label>(kCentreX - 150, kCentreY + 25);
    c->set_size(300, 200);
    set_outlined_text(*c, 15, make_colour_rgb(255, 230, 90), colour::black, 1);
    c->uiDrawShadows = 3;
    c->uiVisible = 0;
    countdown_caption = c;
}

// Counts down together with step. press_start raises the flag, step writes 3 and sets a one-second
// alarm, the alarm lowers race to 2 and raises the flag again, and so on until race reaches 0 and
// start_race runs. One more alarm takes race to -1, where step's race >= 0 test ends the chain.
void RACE_ROOM_CONTROL::alarm(int n) {
    if (n != 0) return;
    race -= 1;
    countdown = 1;
    if (race == 0) start_race();
}

void RACE_ROOM_CONTROL::step() {
    Room& r = room();
    if (runtime().input().key_pressed(Key::back)) {
        // Leaving a running race forfeits the streak; before the start or after the finish it is
        // kept.
        if (global.race_start == 1) global.winning_counter = 0;
        audio_stop_sound("sound_race");
        runtime().room_goto(kLobbyRoomName);
        return;
    }
    // The first racer past width / 1.3, about 985 in a 1280-wide room, brings out the posts of all
    // lanes at once. The shown test keeps show() from being repeated every frame while a racer
    // stays past that mark.
    if (global.race_start == 1) {
        bool reached = false, shown = false;
        r.each<obj_race_parent>([&](obj_race_parent& p) { reached = reached || p.x >= r.width / 1.3; });
        r.each<obj_race_finish_parent>([&](obj_race_finish_parent& p) { shown = shown || p.shown(); });
        if (reached && !shown) r.each<obj_race_finish_parent>([](obj_race_finish_parent& p) { p.show(); });
    }
    if (countdown == 1 && race >= 0) {
        // The caption is gone once the race runs; the write then goes nowhere.
        if (ui_label* c = countdown_caption.get()) c->uiTextValue = std::to_string(race);
        countdown = 0;
        set_alarm_seconds(0, 1);
    }
}

void RACE_ROOM_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name) return;
    for (int lane = 1; lane <= kRaceLanes; ++lane)
        if (*name == "horse0" + std::to_string(lane) && global.race_start == 0) choose(lane);
    // Start and rematch are the same button under two names. press_start only begins the countdown
    // and the renaming follows from the alarm, so one press cannot trigger both.
    if (*name == kStartName) press_start();
    if (*name == kRematchName) rematch();
    // No control of this room carries this name.
    if (*name == "lobby") {
        play_game_sound("sound_button");
        if (global.sound_bolean == 1) audio_stop_sound("sound_race");
        if (global.race_start == 1) global.winning_counter = 0;
        runtime().room_goto(kLobbyRoomName);
    }
}

// The last lane chosen counts, since finish compares the winner with user_choice. The player may
// switch while race_start is 0, which is why all the labels are recoloured and not just the new
// one.
void RACE_ROOM_CONTROL::choose(int lane) {
    user_choice = lane;
    for (int n = 1; n <= kRaceLanes; ++n)
        if (ui_label* l = lane_labels[static_cast<std::size_t>(n - 1)].get())
            l->uiTextColor = n == lane ? colour::yellow : colour::white;
    Room& r = room();
    r.each<obj_race_parent>([&](obj_race_parent& p) {
        if (p.lane() == lane) create_burst_if_effects<obj_particle_attack_motion>(r, p.centre_x(), p.centre_y());
    });
    const std::string n = std::to_string(lane);
    not_enough_gold(n + "번 레인을 선택 하셨습니다.", "Your lane is lane " + n);
}

// Accepts a bet only with a lane chosen, the race not begun and enough gold. Nothing is paid yet:
// start_race takes the bet when the countdown ends, so leaving before that costs nothing. Too
// little gold is reported ahead of a missing lane, never both.
void RACE_ROOM_CONTROL::press_start() {
    if (user_choice != 0 && global.race_start == 0 && global.gold >= kRaceBet) {
        if (global.sound_bolean == 1) {
            audio_stop_sound("sound_lobby");
            // A second press during the countdown keeps the one copy playing.
            if (!audio_is_playing("sound_race")) audio_play_sound("sound_race", true);
        }
        countdown = 1;
        if (obj_ui_label* l = ui_race_info.get()) l->uiVisible = 0;
        if (Instance* b = board.get()) b->visible = false;
        if (ui_label* c = countdown_caption.get()) c->uiVisible = 1;
    }
    if (user_choice == 0 && global.gold >= kRaceBet) not_enough_gold("레인을 선택 하세요.", "What is your lane?");
    if (global.gold < kRaceBet) not_enough_gold("골드가 부족합니다.", "Not enough gold");
}

void RACE_ROOM_CONTROL::start_race() {
    Room& r = room();
    if (ui_label* c = countdown_caption.get()) {
        create_burst_if_effects<obj_particle_failed>(r, c->x + c->uiCurWidth / 2, c->y + c->uiCurHeight / 2);
        c->destroy();
    }
    play_game_sound("sound_race_start");
    raise_field(global.race_counter, 1);
    global.gold -= kRaceBet;
    r.set<ui_gold>(&ui_gold::uiSetScore, global.gold);
    r.set<ui_egg>(&ui_egg::uiSetScore, global.egg);
    global.race_start = 1;
    for (const UiRef<ui_label>& ref : lane_labels)
        if (ui_label* l = ref.get()) l->hspeed = kLabelSpeed;
    for (std::size_t i = 0; i < r.backgrounds.size() && i < kLayerSpeeds.size(); ++i)
        r.backgrounds[i].hspeed = kLayerSpeeds[i];
    // Turns the start button itself into the rematch button; its next press arrives in user_event
    // under the new name.
    r.each<ui_button>([](ui_button& b) {
        if (b.uiControlName != kStartName) return;
        b.uiButtonSprite = "spr_race_rematch_button";
        b.uiTextValue = "REMATCH";
        b.uiControlName = kRematchName;
        b.uiAlignV = 1;
    });
}

void RACE_ROOM_CONTROL::rematch() {
    play_game_sound("sound_button");
    audio_stop_sound("sound_race");
    // Giving up a running race costs the streak. After the finish the flag is 2, so a winner
    // carries the streak into the next race.
    if (global.race_start == 1) global.winning_counter = 0;
    // Rewards still lying are credited by their own room end as the room restarts.
    runtime().room_restart();
}

void RACE_ROOM_CONTROL::set_title(const char* text) {
    if (obj_room_title* t = title(room())) t->text_ko = t->text_en = text;
}

// Called from a racer's touch_post, which lets it through only while race_start is 1. Setting 2
// first makes the first touch handled the winner: a second racer touching its post in the same
// frame is turned away.
void RACE_ROOM_CONTROL::finish(int lane, obj_race_parent& racer, obj_race_finish_parent& post) {
    Room& r = room();
    global.race_start = 2;
    // Halts racers, posts and drifting labels alike. Vertical motion is left alone, so a racer
    // caught in mid-hop still falls back and is stopped by touch_block.
    for (const auto& p : r.all())
        if (p->active()) p->hspeed = 0;
    post.strike();
    raise_field(lane_wins(lane), 1);
    play_game_sound("sound_box_crack");
    for (BackgroundLayer& b : r.backgrounds) b.hspeed = 0;
    if (lane == user_choice) {
        // Raised before the reward is looked up: with two wins behind the player this makes 3,
        // which earns the 20,000 gold and 2 eggs.
        raise_field(global.winning_counter, 1);
        create_burst_if_effects<obj_particle_critical>(r, racer.centre_x(), racer.centre_y());
        set_title("VICTORY");
        const RaceReward reward = race_streak_reward(global.winning_counter);
        obj_race_gold* g = r.create<obj_race_gold>(r.width / 2.0 + 100, r.height / 2.0);
        g->point = reward.gold;
        if (reward.eggs > 0) {
            obj_race_egg* e = r.create<obj_race_egg>(r.width / 2.0 - 100, r.height / 2.0);
            e->point = reward.eggs;
        }
    } else {
        global.winning_counter = 0;
        set_title("DEFEAT");
    }
    // After a defeat too the label shows the streak as it now stands.
    if (ui_label* s = streak_label.get()) s->uiTextValue = race_streak_text(global.winning_counter, korean());
}

// ---------------------------------------------------------------- the room

namespace {

// The board behind the reward text, shown until the start is accepted.
class obj_race_board : public Instance {
    ZEMBO_KIND(obj_race_board, Instance)
public:
    void create() override {
        set_sprite("spr_race_board");
        depth = 10;
    }
    void draw(Canvas& c) override { draw_board(c); }
};

BackgroundLayer layer(const char* sprite, double y, bool tiled = true, double x = 0) {
    BackgroundLayer b;
    b.sprite = sprite;
    b.x = x;
    b.y = y;
    b.htiled = tiled;
    return b;
}

RoomDef race_room() {
    RoomDef d;
    d.name = kRaceRoomName;
    d.speed = 60;
    d.background_colour = make_colour_rgb(120, 190, 240);
    // kLayerSpeeds is matched by position: the sun must stay at index 5 to stand still, and a new
    // layer needs its speed at the same index.
    d.backgrounds = {
        layer("spr_race_clouds", 70),
        layer("spr_race_mountains", 110),
        layer("spr_race_field", 190),
        layer("spr_race_track", kRaceLaneTop[0] - 40),
        layer("spr_race_track", kRaceLaneTop[1] - 40),
        layer("spr_race_sun", 4, false, 780),
        layer("spr_race_track", kRaceLaneTop[2] - 40),
        layer("spr_race_track", kRaceLaneTop[3] - 40),
    };
    d.place<obj_room_title>(640, 110, [](obj_room_title& t) { t.text_ko = t.text_en = "MONSTER RACE"; });
    d.place<global_farm_object>(0, 0);
    place_resource_bar(d);
    d.place<RACE_ROOM_CONTROL>(0, 0);
    d.place<obj_race_board>(kRaceBoardX, kRaceBoardY);
    for (int n = 0; n < kRaceLanes; ++n) {
        const double top = kRaceLaneTop[static_cast<std::size_t>(n)];
        // n is captured by value because the set-up is stored and runs after the loop is over. The
        // button's bottom edge ends 6 pixels above the lane's top.
        d.place<ui_button>(kLaneButtonX, top - kLaneButtonH - 6, [n](ui_button& b) {
            b.set_size(kLaneButtonW, kLaneButtonH);
            b.uiControlName = "horse0" + std::to_string(n + 1);
            b.uiEventObject = RACE_ROOM_CONTROL::kind_info();
            b.uiButtonSprite = kRacerLooks[static_cast<std::size_t>(n)];
            b.uiBackColor = make_colour_rgb(40, 60, 90);
            b.uiBackColor2 = make_colour_rgb(20, 30, 50);
        });
    }
    d.place<ui_button>(kStartX, kStartY, [](ui_button& b) {
        b.set_size(kStartW, kStartH);
        b.uiControlName = kStartName;
        b.uiEventObject = RACE_ROOM_CONTROL::kind_info();
        b.uiButtonSprite = "spr_race_start_button";
        b.uiSpriteScale = 0;
        b.uiDrawBackColor = 0;
        b.uiTextValue = "START#3,000";
        b.uiFont = 2;
        b.uiTextColor = colour::white;
        b.uiAlign = 1;
        b.uiAlignV = 1;
    });
    d.creation_code = [](Room& r) {
        // The lanes: each racer on its own block, its post waiting out of sight.
        auto lane = [&r]<typename Racer, typename Block, typename Post>(int n) {
            const double top = kRaceLaneTop[static_cast<std::size_t>(n)];
            Block* b = r.create<Block>(0, 0);
            stretch_over(*b, kGroundLeft, top, kGroundRight, top + 20);
            Racer* racer = r.create<Racer>(kRacerStartX, 0);
            // Set only now because create() picks the sprite and scale that the height depends on.
            // The racer starts above its lane and drops onto the block, where touch_block holds it
            // until the race begins.
            racer->y = top - racer->sprite_height() - 20;
            // The post sprite's origin is its bottom centre, so the foot stands 12 pixels below
            // the lane's top edge.
            Post* p = r.create<Post>(kRacePostX, top + 12);
            (void)p;
        };
        // The three kinds must share a lane number: collisions are registered per matching trio,
        // so a mixed call would leave a racer without ground or without a finish. The argument
        // counts lanes from 0.
        lane.template operator()<obj_race01, obj_race_block01, obj_race_finish01>(0);
        lane.template operator()<obj_race02, obj_race_block02, obj_race_finish02>(1);
        lane.template operator()<obj_race03, obj_race_block03, obj_race_finish03>(2);
        lane.template operator()<obj_race04, obj_race_block04, obj_race_finish04>(3);
        // The ground under the centre, where the rewards come to rest.
        r.create<obj_parent_block>(0, 0)->span(kCentreX - 240, 680, kCentreX + 240, 720);
        if (RACE_ROOM_CONTROL* c = r.first<RACE_ROOM_CONTROL>()) {
            // The board is placed after the controller, so the controller's create() could not
            // find it yet; here the placed instances already exist.
            c->board = r.first<obj_race_board>();
            c->set_up(r);
        }
    };
    return d;
}

const RoomEntry s_race_room(race_room);

}  // namespace

}  // namespace zembo
