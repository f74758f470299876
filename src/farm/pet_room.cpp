/*
 * Builds the pet screen and runs its star rating and the pet draw. The controller is placed before
 * the two list labels: it seeds a running total, both lists add their levels while being set up,
 * and the room start turns that total into the final rating. An alarm then lights one star at a
 * time until the slot number passes the rating. The draw button reports to the controller by name,
 * and a confirmed draw arms a second alarm that opens the choice room.
 */
#include "farm/pet_room.h"

#include <string>

#include "core/global.h"
#include "core/global_farm_object.h"
#include "core/obj_lobby_stickman.h"
#include "core/question.h"
#include "core/resource_counters.h"
#include "core/save.h"
#include "economy/screen_parts.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "farm/pet_record.h"
#include "hero/particle_bursts.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"

namespace zembo {

namespace {

constexpr double kStarDepth = -20, kGrayStarDepth = -19;
constexpr int kMaxStars = 5;

bool korean() { return global.language == "ko"; }

PET_ROOM_CONTROL* pet_control(const Instance& i) { return i.room().first<PET_ROOM_CONTROL>(); }

}  // namespace

// ---------------------------------------------------------------- stars

void obj_pet_star::create() {
    sprite_index = sprite_find(kPetStarSprite);
    image_alpha = 0;
    image_xscale = image_yscale = kStartScale;
    depth = kStarDepth;
}

// One test on alpha ends both changes: about 50 steps of 0.02 take alpha from 0 to 1 while 0.08 a
// step takes the scale from 5 down to 1. Change one constant alone and the star settles at the
// wrong size.
void obj_pet_star::step() {
    if (image_alpha >= 1) return;
    image_alpha += kAlphaStep;
    image_xscale -= kScaleStep;
    image_yscale -= kScaleStep;
}

void obj_pet_star_gray::create() {
    sprite_index = sprite_find(kPetStarGraySprite);
    depth = kGrayStarDepth;
}

// The caller keeps `star` between calls and it moves on by one here. With rating 3.5, slots 1, 2
// and 3 light up, then 3.5 >= 4 fails and the row ends. With rating 7, slots 6 and 7 still return
// true but create nothing.
bool pet_star_reveal(Instance& owner, double rating, double& star, double x0, double y, double gap) {
    // Written as a negated >= so that a rating that is not a number ends the row too.
    if (!(rating >= star)) return false;
    if (star <= kMaxStars) owner.room().create<obj_pet_star>(pet_star_slot_x(x0, gap, star), y);
    star += 1;
    return true;
}

// ---------------------------------------------------------------- the controller

void PET_ROOM_CONTROL::create() {
    // A candidate rolled on an earlier visit was never shown: it is gone.
    pet_drop_candidate();
    // Seeds the total that the list labels add to while the room is built, so this has to run
    // before their set-up.
    pet_star = pet_star_base(global.pet_attack_damage, global.pet_penetration);
    star = 1;
}

void PET_ROOM_CONTROL::room_start() {
    scr_resource_loading();
    // The field changes meaning here, from running total to final rating. Both lists must have
    // added their levels by now, and a second pass would rate a rating.
    pet_star = pet_star_rating(pet_star, global.pet_attack_damage > 0);
    set_alarm(kStarAlarm, kFirstStarFrames);
}

void PET_ROOM_CONTROL::alarm(int n) {
    if (n == kChoiceAlarm) {
        runtime().room_goto(kPetChoiceRoomName);
    } else if (n == kStarAlarm) {
        // Re-arms only while a slot was still due. The first star comes after 10 frames and the
        // next ones 50 apart, about the length of a fade, so star 3 appears at frame 110 as star 2
        // turns solid.
        if (pet_star_reveal(*this, pet_star, star, kStarX, kStarY, kStarGap)) set_alarm(kStarAlarm, kNextStarFrames);
    }
}

void PET_ROOM_CONTROL::user_event(int n, Instance* other) {
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name || *name != kPetPurchaseName) return;
    if (global.catnip >= kPetDrawCatnip) {
        if (!ask_yes_no(korean() ? kPetAskKo : kPetAskEn)) return;
        global.catnip -= kPetDrawCatnip;
        Room& r = room();
        r.set<ui_catnip>(&ui_catnip::uiTextValue, catnip_counter_text());
        if (auto* l = find_named<ui_label>(r, kPetCatnipLabel)) l->uiTextValue = catnip_counter_text();
        // Saved after the subtraction and before the roll, so the price is already paid in the
        // save when the candidate comes into being.
        scr_save();
        SCR_PET_PURCHASE(*this);
    } else if (ask_yes_no(korean() ? kPetShortKo : kPetShortEn)) {
        runtime().room_goto("PREMIUM_SHOP");
    }
}

void SCR_PET_PURCHASE(PET_ROOM_CONTROL& c) {
    // Rolled at once although the choice room opens later, so the candidate exists before the
    // alarm changes rooms.
    pet_roll_candidate();
    Room& r = c.room();
    auto* emitter = r.create<obj_lobby_stickman>(r.width / 2.0, r.height / 2.0);
    emitter->point = kind_ref<obj_stickman_skill_motion>();
    // Alarms count frames, hence the room speed: at 60 frames a second this is 120.
    c.set_alarm(PET_ROOM_CONTROL::kChoiceAlarm, 2 * r.speed);
}

// ---------------------------------------------------------------- lists

void pet_list_look(ui_label& l) {
    l.uiDrawBackColor = 0;
    l.uiTextColor = colour::white;
    l.uiBackColor2 = colour::black;
    l.uiDrawOutlines = 1;
    l.uiDrawShadows = 2;
    l.uiAlign = 0;
    l.uiAlignV = 0;
    l.uiFont = 2;
    l.canfocus = 0;
}

namespace {

// Fills the label with one of the pet's lists and adds its levels to the screen's rating.
void describe(ui_label& l, std::string (*list)(const double*, double&), const double* levels) {
    pet_list_look(l);
    double sum = 0;
    l.uiTextValue = list(levels, sum);
    // Adds to whatever the controller holds, so running a set-up twice would count its levels
    // twice. Without a controller in the room the text is still filled in.
    if (PET_ROOM_CONTROL* c = pet_control(l)) c->pet_star += sum;
}

}  // namespace

void SCR_PET_ITEM_DESCRIPTION(ui_label& l) { describe(l, pet_item_list, global.pet_item); }
void SCR_PET_SKILL_DESCRIPTION(ui_label& l) { describe(l, pet_skill_list, global.pet_skill); }

// ---------------------------------------------------------------- the room

namespace {

constexpr double kPortraitX = 96, kPortraitY = 150, kPortraitSize = 280;
constexpr double kStatX = 420, kStatW = 330, kStatY = 168, kStatGap = 82;
constexpr double kListX = 830, kListW = 400;

void stat_label(ui_label& l, const char* name, double height) {
    l.set_size(kStatW - 40, height);
    set_outlined_text(l, 11, colour::white, colour::black, 1);
    l.uiDrawShadows = 2;
    l.uiControlName = name;
    l.canfocus = 0;
}

void picture(ui_image& i, const char* sprite, double w, double h) {
    i.uiSprite = sprite;
    i.set_size(w, h);
    i.canfocus = 0;
}

std::string damage_text(double damage) {
    return korean() ? "젬보의 " + num_text(damage) + "%" : num_text(damage) + "% of ZEMBO";
}

RoomDef pet_room() {
    RoomDef d = economy_menu_room(kPetRoomName, "펫", "PET");
    // Before the lists, which add their levels to its rating.
    d.place<PET_ROOM_CONTROL>(0, 0);
    d.place<ui_image>(kPortraitX - 24, kPortraitY - 24, [](ui_image& i) {
        picture(i, "spr_pet_frame", kPortraitSize + 48, kPortraitSize + 48);
        i.depth = 50;
    });
    d.place<ui_image>(kPortraitX, kPortraitY, [](ui_image& i) {
        picture(i, "", kPortraitSize, kPortraitSize);
        // Comes after picture(), which writes uiSprite itself and would overwrite the pet's
        // sprite.
        i.uiSprite = pet_picture_sprite(global.pet_image[2]);
        i.uiControlName = kPetPortrait;
        i.depth = 40;
    });
    // Same slot formula and constants as the reveal, so an earned star lands on its grey slot: x
    // 166, 214, 262, 310 and 358.
    for (int k = 1; k <= kMaxStars; ++k)
        d.place<obj_pet_star_gray>(pet_star_slot_x(PET_ROOM_CONTROL::kStarX, PET_ROOM_CONTROL::kStarGap, k),
                                   PET_ROOM_CONTROL::kStarY);
    d.place<ui_image>(kStatX - 20, kStatY - 30, [](ui_image& i) {
        picture(i, "spr_pet_stats", kStatW + 40, 3 * kStatGap + 30);
        i.depth = 50;
    });
    d.place<ui_label>(kStatX + 40, kStatY, [](ui_label& l) {
        stat_label(l, kPetDamageLabel, 60);
        l.uiFont = 6;  // the longest of the three
        l.uiTextValue = damage_text(global.pet_attack_damage);
    });
    d.place<ui_label>(kStatX + 40, kStatY + kStatGap, [](ui_label& l) {
        stat_label(l, kPetSpeedLabel, 60);
        l.uiTextValue = num_text(global.pet_attack_speed);
    });
    d.place<ui_label>(kStatX + 40, kStatY + 2 * kStatGap, [](ui_label& l) {
        stat_label(l, kPetPenetrationLabel, 60);
        l.uiTextValue = num_text(global.pet_penetration);
    });
    d.place<ui_image>(kListX - 20, 130, [](ui_image& i) {
        picture(i, "spr_pet_list_panel", kListW + 40, 520);
        i.depth = 50;
    });
    d.place<ui_label>(kListX, 150, [](ui_label& l) {
        l.set_size(kListW, 250);
        l.uiControlName = kPetItemLabel;
        SCR_PET_ITEM_DESCRIPTION(l);
    });
    d.place<ui_label>(kListX, 410, [](ui_label& l) {
        l.set_size(kListW, 220);
        l.uiControlName = kPetSkillLabel;
        SCR_PET_SKILL_DESCRIPTION(l);
    });
    // The catnip held, beside the draw button that spends it.
    d.place<ui_image>(kStatX + 40, 462, [](ui_image& i) { picture(i, "spr_pet_catnip", 56, 56); });
    d.place<ui_image>(kStatX + 52, 470, [](ui_image& i) {
        picture(i, "spr_pet_catnip", 56, 56);
        i.depth = -1;
    });
    d.place<ui_label>(kStatX + 120, 464, [](ui_label& l) {
        l.set_size(180, 60);
        set_outlined_text(l, 11, colour::white, colour::black, 0);
        l.uiControlName = kPetCatnipLabel;
        l.uiAnimated = 1;
        l.uiTextValue = catnip_counter_text();
        l.canfocus = 0;
    });
    d.place<ui_button>(kStatX, 560, [](ui_button& b) {
        b.set_size(kStatW, 96);
        // user_event compares this name, and uiEventObject gives the kind that receives the event.
        // The -10 in the caption is plain text, so a new price means changing it along with
        // kPetDrawCatnip.
        b.uiControlName = kPetPurchaseName;
        b.uiEventObject = PET_ROOM_CONTROL::kind_info();
        b.uiTextValue = kPetPurchaseCaption;
        b.uiFont = 2;
        b.uiTextColor = colour::white;
        b.uiButtonSprite = "spr_pet_button";
        b.uiSpriteScale = 0;
        b.uiDrawBackColor = 0;
        b.uiAlign = 1;
        b.uiAlignV = 1;
    });
    return d;
}

const RoomEntry s_pet_room(pet_room);

}  // namespace

}  // namespace zembo
