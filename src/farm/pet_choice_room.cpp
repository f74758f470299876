/*
 * Builds and runs the screen that sets the current pet beside the newly drawn candidate and lets
 * the player pick one. The room function at the end places the controller and both sides'
 * controls, leaving the bonus lists blank. The controller's create puts the base of each rating in
 * its fields, and room_start then fills the lists, which add their levels to the same fields,
 * before the totals become star counts. Two alarms then reveal the stars, one chain per side. The
 * buttons come back through user_event, and leaving the room clears the candidate fields in
 * global.
 */
#include "farm/pet_choice_room.h"

#include <string>

#include "core/global.h"
#include "economy/screen_parts.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "farm/pet_record.h"
#include "farm/pet_room.h"
#include "ui/ui_button.h"
#include "ui/ui_counting.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_notices.h"

namespace zembo {

namespace {

// The number of grey star slots that place_side lays out for each pet, numbered from 1.
constexpr int kMaxStars = 5;

// Gives null when the room holds no controller, so callers test it.
PET_ROOM_CHOICE_CONTROL* choice_control(const Instance& i) { return i.room().first<PET_ROOM_CHOICE_CONTROL>(); }

// Fills a list label and adds its levels to the rating field `M`; a candidate's list
// without a candidate stays empty.
template <double PET_ROOM_CHOICE_CONTROL::*M>
void fill_list(ui_label& l, const double* levels, bool items, bool exists) {
    // The template argument picks which of the two ratings this label feeds, so one body serves
    // both pets.
    pet_list_look(l);
    l.depth = -1;
    double sum = 0;
    // Without a candidate neither list function runs, so the text is empty and sum stays 0.
    l.uiTextValue = !exists ? std::string() : items ? pet_item_list(levels, sum) : pet_skill_list(levels, sum);
    // Adds instead of assigning, because the skill label and the item label of one pet feed the
    // same field. A second run for a label would count its levels twice.
    if (auto* c = choice_control(l)) c->*M += sum;
}

ui_label* named_label(const Room& r, const char* name) { return find_named<ui_label>(r, name); }

}  // namespace

// The current pet's lists pass true for `exists`; with no bonuses the text still comes out empty,
// since slots at 0 are left out.
void SCR_PET_CHOICE_SKILL(ui_label& l) {
    fill_list<&PET_ROOM_CHOICE_CONTROL::pet_star>(l, global.pet_skill, false, true);
}
void SCR_PET_CHOICE_ITEM(ui_label& l) { fill_list<&PET_ROOM_CHOICE_CONTROL::pet_star>(l, global.pet_item, true, true); }
void SCR_PET_CHOICE_SKILL_TEMP(ui_label& l) {
    fill_list<&PET_ROOM_CHOICE_CONTROL::pet_star_temp>(l, global.skill_temp, false, pet_candidate_exists());
}
void SCR_PET_CHOICE_ITEM_TEMP(ui_label& l) {
    fill_list<&PET_ROOM_CHOICE_CONTROL::pet_star_temp>(l, global.item_temp, true, pet_candidate_exists());
}

void PET_ROOM_CHOICE_CONTROL::create() {
    // Only the base goes in here. It must be in place before room_start, where the list labels add
    // their levels on top.
    pet_star = pet_star_base(global.pet_attack_damage, global.pet_penetration);
    pet_star_temp = pet_candidate_exists() ? pet_star_base(global.damage_temp, global.penetration_temp) : 0;
    // Star numbers start at 1, as do the grey slots in place_side.
    star = 1;
    star_temp = 1;
}

void PET_ROOM_CHOICE_CONTROL::room_start() {
    Room& r = room();
    r.create<obj_fadeout>(0, 0);
    r.set<ui_egg>(&ui_egg::uiScoreInc, global.egg);
    r.set<ui_egg>(&ui_egg::uiSetScore, global.egg);
    r.set<ui_gold>(&ui_gold::uiScoreInc, global.gold);
    r.set<ui_gold>(&ui_gold::uiSetScore, global.gold);
    r.set<ui_ticket>(&ui_ticket::uiTextValue, fixed_ticket_text());
    // The four lists must run before the ratings are worked out below, since they bring in the
    // levels. If a label is not found under its name, its levels are missing from the rating.
    if (auto* l = named_label(r, kChoiceSkills)) SCR_PET_CHOICE_SKILL(*l);
    if (auto* l = named_label(r, kChoiceItems)) SCR_PET_CHOICE_ITEM(*l);
    if (auto* l = named_label(r, kChoiceSkillsTemp)) SCR_PET_CHOICE_SKILL_TEMP(*l);
    if (auto* l = named_label(r, kChoiceItemsTemp)) SCR_PET_CHOICE_ITEM_TEMP(*l);
    // From here on the fields hold star counts, no longer totals. With damage 10, penetration 4
    // and listed levels adding up to 9, the base 8 becomes 17, and 17 / 5 = 3.4 rounds to 3 stars.
    pet_star = pet_star_rating(pet_star, global.pet_attack_damage > 0);
    pet_star_temp = pet_star_rating(pet_star_temp, pet_candidate_exists());
    set_alarm(kStarAlarm, kFirstStarFrames);
    set_alarm(kTempStarAlarm, kFirstStarFrames);
}

void PET_ROOM_CHOICE_CONTROL::alarm(int n) {
    if (n == kStarAlarm) {
        // The alarm is set again only while pet_star_reveal returns true, so the chain ends by
        // itself. Steps fall about 10, 60 and 110 frames after the room starts; the candidate's
        // chain runs beside it on its own alarm.
        if (pet_star_reveal(*this, pet_star, star, kStarX, kStarY, kStarGap)) set_alarm(kStarAlarm, kNextStarFrames);
    } else if (n == kTempStarAlarm) {
        if (pet_star_reveal(*this, pet_star_temp, star_temp, kTempStarX, kStarY, kStarGap))
            set_alarm(kTempStarAlarm, kNextStarFrames);
    }
}

void PET_ROOM_CHOICE_CONTROL::user_event(int n, Instance* other) {
    // Only event 0 with a known sender counts; the sender's control name then tells which button
    // it was.
    if (n != 0 || !other) return;
    const std::string* name = other->control_name();
    if (!name) return;
    if (*name == kPetChoiceAdopt) {
        // The candidate has to be copied before the room changes, because room_end wipes its
        // fields.
        pet_adopt();
        runtime().room_goto(kPetRoomName);
    } else if (*name == kPetChoiceDrop) {
        // Nothing is cleared here; dropping is left to room_end, which runs for both buttons.
        runtime().room_goto(kPetRoomName);
    }
}

// Every way out adopts or drops the candidate: none survives the screen.
void PET_ROOM_CHOICE_CONTROL::room_end() { pet_drop_candidate(); }

// ---------------------------------------------------------------- the room

namespace {

// The x where the candidate's side begins. The arrow, the question and the button pair are centred
// on it too.
constexpr double kHalf = 640;
constexpr double kPortraitSize = 200, kPortraitY = 190;
constexpr double kStatY = 414, kStatW = 120;

void front_label(ui_label& l, const char* name, double w, double h, int font) {
    l.set_size(w, h);
    set_outlined_text(l, font, colour::white, colour::black, 1);
    l.uiDrawShadows = 2;
    l.uiControlName = name;
    l.canfocus = 0;
    l.depth = -1;
}

// One half of the screen: its offset, the control names of its parts and which pet it shows. The
// names have to match those that room_start looks up.
struct Side {
    double left;  // x of the side's left edge
    const char* portrait;
    const char* damage;
    const char* speed;
    const char* penetration;
    const char* skills;
    const char* items;
    bool candidate;
};

// Index 2 of pet_image is the portrait that pet_adopt stores; the other two entries hold the idle
// pictures.
double picture_of(const Side& s) { return s.candidate ? global.pet_sprite_temp : global.pet_image[2]; }

// k is 0 for damage, 1 for speed and 2 for penetration, the same order as `names` in place_side. A
// missing candidate gives blanks, not zeros.
std::string stat_text(const Side& s, int k) {
    if (s.candidate && !pet_candidate_exists()) return "";
    const double current[3] = {global.pet_attack_damage, global.pet_attack_speed, global.pet_penetration};
    const double temp[3] = {global.damage_temp, global.speed_temp, global.penetration_temp};
    return num_text(s.candidate ? temp[k] : current[k]);
}

void place_side(RoomDef& d, const Side& s) {
    // The frame starts 16 pixels before the portrait and is 32 larger, an even border on all
    // sides. The portrait spans 220 to 420 from the left edge, the middle of a 640 pixel half.
    d.place<ui_image>(s.left + 204, kPortraitY - 16, [](ui_image& i) {
        i.uiSprite = "spr_pet_frame";
        i.set_size(kPortraitSize + 32, kPortraitSize + 32);
        i.canfocus = 0;
        i.depth = 50;
    });
    // The lambda copies `s`, which refers to a temporary of the caller; a reference kept past this
    // call would dangle.
    d.place<ui_image>(s.left + 220, kPortraitY, [s](ui_image& i) {
        // A dropped candidate leaves picture number 0 behind, so the placeholder is chosen by
        // whether a candidate exists, not by the number.
        i.uiSprite = s.candidate && !pet_candidate_exists() ? kPetPlaceholderSprite : pet_picture_sprite(picture_of(s));
        i.uiControlName = s.portrait;
        i.set_size(kPortraitSize, kPortraitSize);
        i.canfocus = 0;
        i.depth = -1;
    });
    // The slots use the same start, gap and y that the controller hands to pet_star_reveal. The
    // candidate's start, 800, is 160 plus the 640 of its side.
    for (int k = 1; k <= kMaxStars; ++k)
        d.place<obj_pet_star_gray>(
            pet_star_slot_x(s.candidate ? PET_ROOM_CHOICE_CONTROL::kTempStarX : PET_ROOM_CHOICE_CONTROL::kStarX,
                            PET_ROOM_CHOICE_CONTROL::kStarGap, k),
            PET_ROOM_CHOICE_CONTROL::kStarY);
    d.place<ui_image>(s.left + 100, kStatY - 6, [](ui_image& i) {
        i.uiSprite = "spr_pet_choice_stats";
        i.set_size(3 * kStatW + 60, 72);
        i.canfocus = 0;
        i.depth = 50;
    });
    const char* names[3] = {s.damage, s.speed, s.penetration};
    // Labels 120 wide at a distance of 130 start at 130, 260 and 390 from the side's left edge,
    // inside the panel that runs from 100 to 520.
    for (int k = 0; k < 3; ++k)
        d.place<ui_label>(s.left + 130 + k * (kStatW + 10), kStatY + 20, [s, k, names](ui_label& l) {
            front_label(l, names[k], kStatW, 44, 11);
            l.uiTextValue = stat_text(s, k);
        });
    // Both list labels get a name and a look but no text; fill_list writes that at room start,
    // once the controller can collect the levels.
    d.place<ui_label>(s.left + 30, 486, [s](ui_label& l) {
        l.set_size(280, 120);
        l.uiControlName = s.skills;
        pet_list_look(l);
    });
    d.place<ui_label>(s.left + 320, 486, [s](ui_label& l) {
        l.set_size(300, 120);
        l.uiControlName = s.items;
        pet_list_look(l);
    });
}

void choice_button(ui_button& b, const char* name, const char* sprite) {
    b.set_size(150, 90);
    b.uiControlName = name;
    // Together with the control name this ties the button to the controller, whose user_event
    // compares that name.
    b.uiEventObject = PET_ROOM_CHOICE_CONTROL::kind_info();
    b.uiButtonSprite = sprite;
    b.uiSpriteScale = 0;
    b.uiDrawBackColor = 0;
    b.depth = -1;
}

RoomDef pet_choice_room() {
    RoomDef d = economy_menu_room(kPetChoiceRoomName, "펫", "PET");
    d.place<PET_ROOM_CHOICE_CONTROL>(0, 0);
    place_side(d, {0, kChoicePortrait, kChoiceDamage, kChoiceSpeed, kChoicePenetration, kChoiceSkills, kChoiceItems,
                   false});
    place_side(d, {kHalf, kChoicePortraitTemp, kChoiceDamageTemp, kChoiceSpeedTemp, kChoicePenetrationTemp,
                   kChoiceSkillsTemp, kChoiceItemsTemp, true});
    // Centred between the sides at x 640, and at y 290, level with the middle of the portraits.
    d.place<ui_image>(kHalf - 40, 250, [](ui_image& i) {
        i.uiSprite = "spr_pet_versus";
        i.set_size(80, 80);
        i.canfocus = 0;
    });
    d.place<ui_label>(kHalf - 360, 66, [](ui_label& l) {
        front_label(l, "choice_question", 720, 50, 1);
        l.uiTextValue = global.language == "ko" ? kPetChoiceAskKo : kPetChoiceAskEn;
    });
    // The two buttons span 470 to 620 and 660 to 810, so each keeps 20 pixels from the centre
    // line.
    d.place<ui_button>(kHalf - 170, 618, [](ui_button& b) { choice_button(b, kPetChoiceDrop, "spr_pet_cancel"); });
    d.place<ui_button>(kHalf + 20, 618, [](ui_button& b) { choice_button(b, kPetChoiceAdopt, "spr_pet_choice"); });
    return d;
}

const RoomEntry s_pet_choice_room(pet_choice_room);

}  // namespace

}  // namespace zembo
