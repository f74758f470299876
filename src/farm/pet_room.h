// Room PET_ROOM: the current pet's portrait, stats, bonus lists and star rating, and the
// draw button, which after a yes spends 10 catnip, saves, rolls a candidate and goes on
// to PET_ROOM_CHOICE two seconds later; short of catnip it offers the premium shop.
// Also the star objects both pet screens use.
#pragma once

#include "engine/instance.h"

namespace zembo {

class ui_label;

inline constexpr const char* kPetRoomName = "PET_ROOM";
inline constexpr const char* kPetChoiceRoomName = "PET_ROOM_CHOICE";
inline constexpr const char* kPetPurchaseName = "ui_pet_purchase";
inline constexpr const char* kPetPurchaseCaption = "펫 뽑기      -10";  // in both languages
inline constexpr const char* kPetAskKo = "펫 뽑기를 진행 하시겠습니까?";
inline constexpr const char* kPetAskEn = "Do you want to buy a pet?";
inline constexpr const char* kPetShortKo = "캣닢이 부족합니다. 상점으로 이동 할까요?";
inline constexpr const char* kPetShortEn = "Catnip is low. You should go to the store?";
// The labels by control name, so tests and the choice screen's adoption can be checked.
inline constexpr const char* kPetDamageLabel = "pet_damage";
inline constexpr const char* kPetSpeedLabel = "pet_speed";
inline constexpr const char* kPetPenetrationLabel = "pet_penetration";
inline constexpr const char* kPetItemLabel = "pet_item_list";
inline constexpr const char* kPetSkillLabel = "pet_skill_list";
inline constexpr const char* kPetPortrait = "pet_portrait";
inline constexpr const char* kPetCatnipLabel = "pet_catnip";
inline constexpr const char* kPetStarSprite = "spr_pet_star";
inline constexpr const char* kPetStarGraySprite = "spr_pet_star_gray";

class PET_ROOM_CONTROL : public Instance {
    ZEMBO_KIND(PET_ROOM_CONTROL, Instance)
public:
    static constexpr int kChoiceAlarm = 0;
    static constexpr int kStarAlarm = 1;
    static constexpr int kFirstStarFrames = 10, kNextStarFrames = 50;
    static constexpr double kStarX = 166, kStarY = 500, kStarGap = 48;

    double pet_star = 0;  // the base, then plus the listed levels, then the rating
    double star = 1;      // the next slot to fill

    void create() override;
    void alarm(int n) override;
    void user_event(int n, Instance* other) override;
    void room_start() override;
};

// Rolls the candidate, starts the celebration and arms the way to the choice screen.
void SCR_PET_PURCHASE(PET_ROOM_CONTROL& c);
// The two lists of the pet screen, run as their label's set-up.
void SCR_PET_ITEM_DESCRIPTION(ui_label& l);
void SCR_PET_SKILL_DESCRIPTION(ui_label& l);
// The look all six lists share: left-aligned, outlined and shadowed, no background.
void pet_list_look(ui_label& l);

// An earned star: fades in from five times its size over 50 frames.
class obj_pet_star : public Instance {
    ZEMBO_KIND(obj_pet_star, Instance)
public:
    static constexpr double kStartScale = 5, kAlphaStep = 0.02, kScaleStep = 0.08;
    void create() override;
    void step() override;
};

// An empty star slot, one layer behind the earned ones.
class obj_pet_star_gray : public Instance {
    ZEMBO_KIND(obj_pet_star_gray, Instance)
public:
    void create() override;
};

// A star row: slot k (from 1) of a row starting at x0, `gap` apart.
inline double pet_star_slot_x(double x0, double gap, double k) { return x0 + (k - 1) * gap; }
// One reveal step of a row: a star at slot `star` (none above 5), the next slot, and
// whether the alarm goes on. Nothing once the slot passes the rating.
bool pet_star_reveal(Instance& owner, double rating, double& star, double x0, double y, double gap);

}  // namespace zembo
