/*
 * Builds the room where artifacts are bought and enhanced, and runs its trades. item_room() places
 * the controls; a release over the list makes step() call fill_panel() and then ITEM_INFO(), which
 * show the chosen entry. The button comes back through user_event() to ITEM_BUY(), which decides
 * an attempt, charges for it and saves at once, leaving `enhance`, `countdown` and `race` set for
 * the display. countdown_step() and alarm() then take turns counting down, and ITEM_COUNTDOWN()
 * announces the stored result. While `enhance` is not kIdle the button starts no further attempt.
 */
#include "economy/item_room.h"

#include <string>

#include "core/core_settings.h"
#include "core/global.h"
#include "core/not_enough_gold.h"
#include "core/global_farm_object.h"
#include "core/lobby_art.h"
#include "core/resource_bar.h"
#include "core/lobby_control.h"
#include "core/obj_lobby_stickman.h"
#include "core/save.h"
#include "economy/artifact_table.h"
#include "engine/gml.h"
#include "engine/input.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "platform/services.h"
#include "ui/draw_text.h"
#include "ui/ui_bubbles.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_notices.h"

namespace zembo {

namespace {

bool korean() { return global.language == "ko"; }
// The language is read at each call, so a text keeps the language it had when it was set until
// something sets it again.
const char* say(const char* ko, const char* en) { return korean() ? ko : en; }

// ---- layout: the panel rises to top 420; its children are placed against its start
constexpr double kPanelX = 40, kPanelW = 1200, kPanelH = 300, kRaisedTop = 720 - kPanelH;
constexpr double kStartTop = 720 + 10;
// Converts a height on the raised panel (top 420) to the same place on the panel at its start (top
// 730, just below the 720 line). The button's 600 becomes 910, 180 below the panel's top in both
// cases. For controls anchored to the panel only; the figures and labels that do not ride it take
// the raised height directly.
constexpr double on_panel(double raised_y) { return raised_y - kRaisedTop + kStartTop; }

constexpr double kButtonX = 985, kButtonY = 600, kButtonW = 230, kButtonH = 84;
constexpr double kIconX = 690, kCostY = 452, kEggsY = 512, kRowH = 44;
constexpr double kFigureX = 744;
constexpr double kProtectY = 574;
constexpr double kSuccessX = 1100, kSuccessCaptionY = 446, kSuccessY = 512;
constexpr double kInfoX = 70, kInfoY = 570;     // description: the panel's lower left
constexpr double kLevelX = 690, kLevelY = 654;  // level: beside the button
constexpr double kPlaceholderShift = 80;
constexpr double kCellWidth = 230;

constexpr Colour kSilver = make_colour_rgb(192, 192, 192);
constexpr Colour kGreen = make_colour_rgb(0, 255, 0);
constexpr Colour kBlue = make_colour_rgb(0, 0, 255);
constexpr Colour kOrange = make_colour_rgb(255, 160, 64);
constexpr Colour kOutline = make_colour_rgb(20, 16, 30);

constexpr const char* kEnhanceKo = "강 화";
constexpr const char* kEnhanceEn = "Enhance";
constexpr const char* kAcquireKo = "획 득";
constexpr const char* kAcquireEn = "Acquisition";
// Step used for the cost figure of the placeholders, which stays hidden.
constexpr double kPlaceholderStep = 5500;

// Unlike find_named, a deactivated control counts too: the countdown number sleeps
// between countdowns.
template <typename T>
T* named(Room& r, const char* name) {
    // The first match wins, so control names have to be unique within a type. Callers must expect
    // null.
    for (Instance* p : r.list(T::kind_info()))
        if (static_cast<T*>(p)->uiControlName == name) return static_cast<T*>(p);
    return nullptr;
}
ui_label_score* figure(Room& r, const char* name) { return named<ui_label_score>(r, name); }
ui_button* enhance_button(Room& r) { return named<ui_button>(r, kEnhanceButtonName); }
obj_egg_enhace_checked* protection_box(Room& r) { return r.first<obj_egg_enhace_checked>(); }

void set_caption(Room& r, const char* ko, const char* en) {
    if (ui_button* b = enhance_button(r)) b->uiTextValue = korean() ? ko : en;
}
// Looks among the score labels first and among the plain labels only when none matches, so one
// call serves figures and captions alike. An unknown name changes nothing.
void show(Room& r, const char* name, bool visible) {
    if (ui_defaults* c = named<ui_label_score>(r, name)) c->uiVisible = visible ? 1 : 0;
    else if (ui_defaults* l = named<ui_label>(r, name)) l->uiVisible = visible ? 1 : 0;
}
// A counting figure jumps to `value` when its step is at least the distance, else rolls.
void set_figure(Room& r, const char* name, double value) {
    if (ui_label_score* f = figure(r, name)) f->uiSetScore = value;
}
// The gold and egg counters are given the wallet's amounts.
void refresh_wallet(Room& r) {
    r.each<ui_gold>([](ui_gold& g) { g.uiSetScore = global.gold; });
    r.each<ui_egg>([](ui_egg& e) { e.uiSetScore = global.egg; });
}

// A floating label shown for good: the info style (left-aligned, a life without end).
void show_for_good(obj_ui_label& l, int font, Colour c, const std::string& text) {
    // The visible flag and the text are set anew each time because fill_panel() hides these labels
    // before ITEM_INFO() fills them again.
    apply_label_style(l, label_style::info(font, c));
    l.uiVisible = 1;
    l.uiTextValue = text;
}

obj_ui_label* new_label(double x, double y) {
    Room& r = runtime().room();
    return r.create<obj_ui_label>(x, y);
}

// The list's cell: a bigger picture for the chosen entry, with its caption coloured
// by the entry's rank.
double draw_item_cell(Canvas& c, ui_listbox_horz&, int i, double x, double y, double h, double w,
                      const std::string& caption, int selected, std::string_view picture) {
    c.set_colour(kSilver);
    const Sprite* s = sprite_find(picture);
    // A missing sprite gets size 1 here, which keeps the lookup off a null pointer; nothing is
    // drawn for it, but its caption still is.
    const double sw = s ? s->width : 1, sh = s ? s->height : 1;
    if (selected == 1) {
        // Dividing by the sprite's own size gives 208 pixels whatever the source picture measures.
        // Against the unchosen cell the offset is 10 smaller and the size 20 larger, so a picture
        // with its origin at the top left grows around the same centre: 15 + 104 and 25 + 94 are
        // both 119.
        if (s) c.sprite(picture, 0, x + 15, y + 10, 208 / sw, 208 / sh);
        // Chosen entries 0 and 1 are white, 2 to 5 green, 6 blue and the rest orange. An unchosen
        // entry keeps the silver set at the top.
        c.set_colour(i <= 1 ? colour::white : i <= 5 ? kGreen : i == 6 ? kBlue : kOrange);
    } else if (s) {
        c.sprite(picture, 0, x + 25, y + 20, 188 / sw, 188 / sh);
    }
    const double tx = x + gml_div(w, 2), ty = y + h - 30;
    // The chosen blue caption would vanish on the navy backdrop: a white outline
    // around it, the blue kept.
    if (selected == 1 && c.colour() == kBlue) draw_text_outline(c, tx, ty, caption, kBlue, colour::white);
    else c.text(tx, ty, caption);
    return w;
}

// Captions and sprites are appended in step and in catalogue order, because the row number the
// list reports as the choice is used directly as the artifact index by ITEM_BUY() and ITEM_INFO().
ListEntries catalogue_entries() {
    ListEntries e;
    for (int i = 0; i < kArtifactCount; ++i) {
        e.captions.emplace_back(artifact_name(i, korean()));
        e.sprites.push_back(artifact_sprite(i));
    }
    return e;
}

// Shared setup of the counting figures. They start hidden, and callers that need another size,
// length, colour or visibility must set it after this call, since it overwrites all of them.
void setup_figure(ui_label_score& f, const char* name, double inc, int font, int align) {
    f.set_size(200, kRowH);
    f.uiControlName = name;
    f.uiScoreInc = inc;
    f.uiScoreLength = 5;
    set_outlined_text(f, font, colour::white, kOutline, align);
    f.uiVisible = 0;
}

RoomDef item_room() {
    RoomDef d;
    d.name = kItemRoomName;
    d.background_colour = make_colour_rgb(16, 18, 38);
    set_room_backdrop(d, kMenuBackSprite);
    d.views_enabled = true;
    d.views[0].visible = true;

    // The hook saves after every Room End, so the ranking the controller keeps at its end is saved.
    d.place<ITEM_ROOM_CONTROL>(0, 0);
    d.place<global_farm_object>(0, 0);
    place_resource_bar(d);
    d.place<obj_room_title>(990, 36, [](obj_room_title& t) {
        t.text_ko = "젬보의유물";
        t.text_en = "ARTIFACT";
        t.scale = 0.8;
    });

    // The panel's position, size and hold mode appear again in
    // ITEM_ROOM_CONTROL::item_room_layout(); a change here has to be made there too.
    ListScreenLayout l;
    l.list_x = 40;
    l.list_y = 104;
    l.list_w = 1200;
    l.list_h = 290;
    l.cell_width = kCellWidth;
    l.font = 1;
    l.font_other = 10;
    l.panel_x = kPanelX;
    l.panel_w = kPanelW;
    l.panel_h = kPanelH;
    l.panel_sprite = "spr_item_panel";
    l.panel_speed = 0.1;
    l.hold = PanelHold::stays_up;
    place_list_screen(d, l, catalogue_entries, draw_item_cell);

    d.place<ui_image>(kIconX, on_panel(kEggsY), [](ui_image& i) {
        i.set_size(kRowH, kRowH);
        i.uiSprite = "spr_item_egg_icon";
        anchor_to_list_panel(i);
    });
    // Not anchored to the panel: it stands at its raised height from the start and stays hidden
    // until a buy or ITEM_INFO() shows it.
    d.place<ui_label>(kSuccessX - 130, kSuccessCaptionY, [](ui_label& c) {
        c.set_size(260, 40);
        c.uiControlName = kItemSuccessCaptionName;
        c.uiTextValue = say("성공확률", "probability of success");
        c.uiFont = korean() ? 1 : 10;
        c.uiTextColor = colour::white;
        c.uiDrawBackColor = 0;
        c.uiAlign = 1;
        c.depth = 50;
        c.uiVisible = 0;
    });
    d.place<ui_label_score>(kFigureX, kEggsY, [](ui_label_score& f) { setup_figure(f, kItemEggsName, 10000, 7, 0); });
    d.place<ui_button>(kButtonX, on_panel(kButtonY), [](ui_button& b) {
        b.set_size(kButtonW, kButtonH);
        b.uiControlName = kEnhanceButtonName;
        // Names the controller's type as the receiver of the press, which arrives in user_event()
        // and is told apart there by uiControlName.
        b.uiEventObject = ITEM_ROOM_CONTROL::kind_info();
        b.uiTextValue = say(kAcquireKo, kAcquireEn);
        b.uiFont = korean() ? 2 : 9;
        b.uiTextColor = colour::white;
        b.uiBackColor = make_colour_rgb(255, 152, 54);
        b.uiBackColor2 = make_colour_rgb(206, 64, 22);
        b.uiDownColor = make_colour_rgb(150, 44, 10);
        b.uiShadowColor = make_colour_rgb(70, 20, 10);
        b.uiRadiusX = b.uiRadiusY = 22;
        b.uiAlign = 1;
        b.uiAlignV = 1;
        anchor_to_list_panel(b);
    });
    d.place<ui_label_score>(kFigureX, kCostY, [](ui_label_score& f) { setup_figure(f, kItemCostName, 10000, 7, 0); });
    d.place<ui_image>(kIconX, on_panel(kCostY), [](ui_image& i) {
        i.set_size(kRowH, kRowH);
        i.uiSprite = "spr_item_gold_icon";
        anchor_to_list_panel(i);
    });
    d.place<ui_label_score>(540, 300, [](ui_label_score& f) {
        // Must come first: the lines below replace the size, length and colour it sets and undo
        // its hiding. This number is hidden by deactivating the instance, not through uiVisible.
        setup_figure(f, kItemCountdownName, 10000, 15, 1);
        f.set_size(200, 120);
        f.uiScoreLength = 1;
        f.uiVisible = 1;
        f.uiDrawOutlines = 4;
        f.uiTextColor = make_colour_rgb(255, 220, 90);
        f.depth = -200;
    });
    d.place<ui_label_score>(kSuccessX - 100, kSuccessY, [](ui_label_score& f) {
        // The small step of 0.6 makes the percentage roll: going from 100 to 62.5 takes many
        // steps, where the cost's step of 10000 covers most changes in one.
        setup_figure(f, kItemSuccessName, 0.6, 13, 1);
        f.set_size(200, 60);
        f.uiTextColor = make_colour_rgb(120, 255, 140);
    });
    // The box carries its caption: a label placed below the room would leave it at once.
    d.place<obj_egg_enhace_checked>(kIconX, on_panel(kProtectY), [](obj_egg_enhace_checked& b) {
        b.set_size(270, kRowH);
        b.uiTextValue = say("레벨다운방지", "prevent to down");
        b.uiFont = korean() ? 1 : 10;
        b.uiTextColor = colour::white;
        b.uiAlign = 0;
        anchor_to_list_panel(b);
    });
    return d;
}

// Constructing this static object hands item_room to the room registry, so nothing in this file
// calls the builder directly.
const RoomEntry s_item_room(item_room);

}  // namespace

// ---- the protection box ----------------------------------------------------

void obj_egg_enhace_checked::pointer_pressed(int) {
    // Clearing the box is possible at any time, while ticking it needs at least kProtectionEggs.
    // No eggs are taken here; ITEM_BUY() takes them with the attempt. A refused tick still
    // notifies the owner and clicks.
    if (!handled()) return;
    base_press();
    if (checked == 1) checked = 0;
    else if (global.egg >= kProtectionEggs) checked = 1;
    notify_owner(0, false);
    click_sound();
}

// ---- the controller --------------------------------------------------------

ListScreenLayout ITEM_ROOM_CONTROL::item_room_layout() {
    // Only the fields that describe the panel are filled. They repeat the values item_room()
    // places the list with and must stay equal to them.
    ListScreenLayout l;
    l.panel_x = kPanelX;
    l.panel_w = kPanelW;
    l.panel_h = kPanelH;
    l.hold = PanelHold::stays_up;
    return l;
}

void ITEM_ROOM_CONTROL::room_start() {
    recreate_labels();
    if (ui_label_score* n = figure(room(), kItemCountdownName)) room().deactivate(*n);
    // Both wallet counters reach their amounts in one frame.
    room().each<ui_gold>([](ui_gold& g) { g.uiScoreInc = global.gold; });
    room().each<ui_egg>([](ui_egg& e) { e.uiScoreInc = global.egg; });
    TOTAL_ITEM();
}

void ITEM_ROOM_CONTROL::room_end() {
    set_field(global.item_rangking, artifact_ranking());
    // A room left mid-countdown must not hand a tilted view on.
    level_view(0);
}

// Creates only the labels whose handle has gone empty, so it can run on every step without piling
// up copies. A replacement starts without text until the next fill_panel() or ITEM_COUNTDOWN().
void ITEM_ROOM_CONTROL::recreate_labels() {
    if (!ui_race_info.get()) ui_race_info = new_label(kInfoX, kInfoY);
    if (!ui_item_level.get()) ui_item_level = new_label(kLevelX, kLevelY);
}

void ITEM_ROOM_CONTROL::step() {
    // Back leaves at once and skips the rest of the step. An attempt still counting down loses
    // nothing, as its result was applied and saved when the button was pressed.
    if (runtime().input().key_pressed(Key::back)) {
        runtime().room_goto(kLobbyRoomName);
        return;
    }
    recreate_labels();
    countdown_step();
    if (screen_.step(room()) == ListRelease::over_list) fill_panel(screen_.choice(room()));
    // Copies the box's state every step; ITEM_BUY() reads the copy, not the box.
    if (obj_egg_enhace_checked* b = protection_box(room())) egg_enhance = b->checked;
}

// One half of the countdown: shows the number and arms the alarm, which lowers `race` and sets
// `countdown` again. With race 3 the numbers 3, 2 and 1 each stand for half a second, if room
// speed is in steps per second, and the result comes after one and a half.
void ITEM_ROOM_CONTROL::countdown_step() {
    if (countdown == 1 && race > 0) {
        // The number is deactivated between countdowns; figure() finds it all the same.
        if (ui_label_score* n = figure(room(), kItemCountdownName)) {
            room().activate(*n);
            n->uiScoreInc = 10000;
            n->uiSetScore = race;
        }
        // Cleared before the wait begins; otherwise each following step would set the alarm again
        // and it would never run out.
        countdown = 0;
        set_alarm(kCountdownAlarm, room().speed / 2);
    }
    // The view tilts for as long as a result is pending. ITEM_COUNTDOWN() ends that by setting
    // kIdle, and alarm() levels the view afterwards.
    if (enhance == kSuccessPending || enhance == kFailurePending) tilt_view(0, 1.5);
}

void ITEM_ROOM_CONTROL::alarm(int n) {
    if (n != kCountdownAlarm) return;
    race -= 1;
    if (race > 0) {
        countdown = 1;
        return;
    }
    if (ui_label_score* num = figure(room(), kItemCountdownName)) room().deactivate(*num);
    // Removes the figure ITEM_BUY() created at the room's centre for the countdown.
    room().destroy_all<obj_lobby_stickman>();
    ITEM_COUNTDOWN();
    countdown = 0;
    level_view(0);
}

void ITEM_ROOM_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name) return;
    if (*name == kEnhanceButtonName) {
        const int i = screen_.choice(room());
        if (i < kEffectArtifacts) {
            // Without this test a second press during the countdown would pay and roll again, and
            // overwrite the result waiting to be shown.
            if (enhance == kIdle) ITEM_BUY(i);
        } else {
            rating_prompt();
        }
    } else if (*name == "lobby") {
        if (global.sound_bolean == 1) audio_play_sound("sound_button");
        runtime().room_goto(kLobbyRoomName);
    } else if (*name == "shop") {
        runtime().room_goto("SHOP_ROOM");
    }
}

void ITEM_ROOM_CONTROL::rating_prompt() const {
    Services* s = current_services();
    // Without a dialog service the suggestion button does nothing.
    if (!s || !s->dialogs) return;
    if (korean())
        s->dialogs->rating_prompt("의견을 남겨 주시면 적극 반영 하겠습니다.", "남기러 가기", "나중에",
                                  core_settings().store_url);
    else
        s->dialogs->rating_prompt("Please leave your comments will be considered carefully.", "Yes", "Later",
                                  core_settings().store_url);
}

// Three cases: an unowned artifact with a price is bought outright for level 1, an unowned one
// without a price is refused, and an owned one gets an enhancement attempt. For i outside 0 to 7
// there is no trade, but the save still runs.
void ITEM_ROOM_CONTROL::ITEM_BUY(int i) {
    Room& r = room();
    // Eggs may have run short since the box was ticked, for instance through the last attempt.
    // Clearing both the flag and the box here keeps the subtraction below from taking the eggs
    // under zero.
    if (global.egg < kProtectionEggs) {
        egg_enhance = 0;
        if (obj_egg_enhace_checked* b = protection_box(r)) b->checked = 0;
    }
    if (i >= 0 && i < kEffectArtifacts) {
        const ArtifactInfo& a = kArtifacts[static_cast<std::size_t>(i)];
        // A reference to the stored level itself, so the assignments below change the game's state
        // directly. TOTAL_ITEM() follows each of them.
        double& own = artifact_own_level(i);
        if (own == 0 && a.price > 0) {
            if (global.gold >= a.price) {
                global.gold -= a.price;
                own = 1;
                TOTAL_ITEM();
                not_enough_gold("구입에 성공 하였습니다", "Buy success");
                const double t = artifact_total(i);
                show(r, kItemSuccessCaptionName, true);
                show(r, kItemSuccessName, true);
                set_figure(r, kItemSuccessName, artifact_success_figure(t));
                show_level_label(t, artifact_pet_bonus(i));
                set_caption(r, kEnhanceKo, kEnhanceEn);
                set_figure(r, kItemCostName, artifact_attempt_cost(i, t));
            } else {
                not_enough_gold("골드가 부족합니다.", "Not enough gold");
            }
        } else if (own == 0) {
            not_enough_gold("아이템 구입에 필요한 재료가 부족합니다.", "Not enough materials");
            set_caption(r, kAcquireKo, kAcquireEn);
        } else {
            // Total and cost are taken before the level changes. Artifact 0 at own level 2 with a
            // pet bonus of 1 has total 3 and costs 4 x 5500 = 22000 gold; holding exactly that
            // much is enough.
            const double t = artifact_total(i);
            const double cost = artifact_attempt_cost(i, t);
            if (global.gold < cost) {
                not_enough_gold("골드가 부족합니다.", "Not enough gold");
            } else if (!field_can_rise(own, 1)) {
                // At the top of its range: a success could not be kept, so nothing is paid.
            } else {
                // The eggs are spent on a success as well as on a failure.
                if (egg_enhance == 1) global.egg -= kProtectionEggs;
                r.create<obj_lobby_stickman>(r.width / 2.0, r.height / 2.0);
                // Artifact 5 rolls on its own level, the others on their totals.
                const double basis = i == 5 ? own : t;
                // irandom includes its upper bound, as in GameMaker, and rolls 0 to 5 succeed.
                // Basis 1 rolls 0 to 4 and cannot fail; basis 2 rolls 0 to 8, six chances in nine;
                // basis 4 rolls 0 to 16, six in seventeen.
                const long long roll = rng().irandom(to_ll(4 * basis));
                global.gold -= cost;
                if (roll <= 5) {
                    raise_field(own, 1);
                    TOTAL_ITEM();
                    enhance = kSuccessPending;
                } else {
                    // After a failure an unprotected level drops on 0, 1 or 2 out of eleven
                    // values, about 27 in 100. Level 1 is exempt, so an owned artifact cannot fall
                    // back to unowned.
                    if (own > 1 && rng().irandom(10) < 3 && egg_enhance == 0) {
                        own -= 1;
                        TOTAL_ITEM();
                    }
                    enhance = kFailurePending;
                }
                // Starts the display only; level, gold and eggs are already final. The next
                // countdown_step() picks this up.
                countdown = 1;
                race = 3;
            }
        }
        refresh_wallet(r);
    }
    scr_save();
}

// Announces the result and refreshes the panel. It reads the choice anew, so if another entry was
// chosen during the countdown, the level and figures are those of that entry, while the message
// still tells how the attempt went.
void ITEM_ROOM_CONTROL::ITEM_COUNTDOWN() {
    Room& r = room();
    const int i = screen_.choice(r);
    const bool artifact = i >= 0 && i < kEffectArtifacts;
    const double own = i >= 0 ? artifact_own_level(i) : 0;
    const double bonus = artifact ? artifact_pet_bonus(i) : 0;
    const double t = own + bonus;
    item = own;
    if (enhance == kSuccessPending) {
        r.create<obj_fadeout>(x, y);
        not_enough_gold("강화의 성공 하였습니다.", "Successful strengthening of items");
        enhance = kIdle;
        if (global.sound_bolean == 1) audio_play_sound("sound_upgrade");
    } else if (enhance == kFailurePending) {
        not_enough_gold("강화의 실패하였습니다.", "Items fail to strengthen");
        enhance = kIdle;
    }
    set_figure(r, kItemCostName, artifact ? artifact_attempt_cost(i, t) : (t + 1) * kPlaceholderStep);
    set_figure(r, kItemSuccessName, artifact_success_figure(t));
    show_level_label(t, bonus);
    if (own > 0) set_caption(r, kEnhanceKo, kEnhanceEn);
    else set_caption(r, kAcquireKo, kAcquireEn);
}

// Total 4 with a pet bonus of 1 reads "+ 4 (PET 1)": the first number already contains the second.
void ITEM_ROOM_CONTROL::show_level_label(double total, double bonus) {
    if (obj_ui_label* l = ui_item_level.get())
        show_for_good(*l, 7, kOrange, "+ " + num_text(total) + " (PET " + num_text(bonus) + ")");
}

void ITEM_ROOM_CONTROL::fill_panel(int i) {
    Room& r = room();
    // What belonged to the previous entry is hidden first; the branches below and ITEM_INFO()
    // bring back what the new entry needs.
    show(r, kItemCostName, false);
    if (obj_ui_label* l = ui_race_info.get()) l->uiVisible = 0;
    if (obj_ui_label* l = ui_item_level.get()) l->uiVisible = 0;
    screen_.raise(r);
    // The bought ones show their cost from the start, the dungeon finds once owned.
    if ((i >= 0 && i <= 4) || (i >= 5 && i < kEffectArtifacts && artifact_own_level(i) != 0)) {
        show(r, kItemCostName, true);
        show(r, kItemEggsName, true);
        set_figure(r, kItemEggsName, kProtectionEggs);
        set_figure(r, kItemCostName, artifact_shown_cost(i));
    } else if (i >= 5 && i < kEffectArtifacts) {
        // An unowned 5, 6 or 7 has no price to show, so its cost stays hidden; the egg figure gets
        // its value but is not made visible here.
        set_figure(r, kItemEggsName, kProtectionEggs);
    }
    ITEM_INFO(i);
}

void ITEM_ROOM_CONTROL::ITEM_INFO(int i) {
    Room& r = room();
    obj_ui_label* info = ui_race_info.get();
    if (i >= 0 && i < kEffectArtifacts) {
        const double t = artifact_total(i);
        // Tests the total, not the own level, so a pet's bonus alone is enough to bring up the
        // success figure and the level label.
        if (t > 0) {
            set_caption(r, kEnhanceKo, kEnhanceEn);
            show(r, kItemSuccessCaptionName, true);
            show(r, kItemSuccessName, true);
            set_figure(r, kItemSuccessName, artifact_success_figure(t));
            show_level_label(t, artifact_pet_bonus(i));
        } else {
            set_caption(r, kAcquireKo, kAcquireEn);
            show(r, kItemSuccessCaptionName, false);
            show(r, kItemSuccessName, false);
        }
        if (info) show_for_good(*info, korean() ? 0 : 10, colour::white, artifact_effect_text(i, korean(), t));
        return;
    }
    // The placeholders and no choice: a suggestion instead of a trade.
    set_caption(r, "suggestion", "suggestion");
    // Comparing x with the starting place makes the shift happen once: 690 becomes 770, and
    // choosing another placeholder leaves it there.
    if (obj_ui_label* l = ui_item_level.get()) {
        // The one level label moves aside rather than a new one piling on it.
        if (l->x == kLevelX) l->x += kPlaceholderShift;
        show_for_good(*l, 7, kOrange, say("개발 방향 건의하기", "Proposition"));
    }
    if (info)
        show_for_good(*info, korean() ? 0 : 10, colour::white,
                      say(
            "젬보의 모험에 더하고 싶은 아이디어가 있나요?#새로운 유물, 스킬, 몬스터 무엇이든 좋습니다.#"
            "옆의 버튼을 눌러 의견을 보내 주세요.#보내주신 의견은 개발에 반영됩니다.",
            "Have an idea for Zembo's adventure?#New artifacts, skills or monsters, anything goes.#"
            "Press the button beside this to send it to us.#Your ideas shape the next updates."));
}

}  // namespace zembo
