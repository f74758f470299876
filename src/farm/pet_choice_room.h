// Room PET_ROOM_CHOICE: the current pet on the left, the candidate of the last draw on
// the right, each with portrait, stats, bonus lists and stars; "choice" adopts the
// candidate, "cancle" drops it, both back to PET_ROOM.
#pragma once

#include "engine/instance.h"

namespace zembo {

class ui_label;

inline constexpr const char* kPetChoiceAdopt = "choice";
inline constexpr const char* kPetChoiceDrop = "cancle";
inline constexpr const char* kPetChoiceAskKo = "새로운 펫으로 결정 하시겠습니까?";
inline constexpr const char* kPetChoiceAskEn = "Should changes to the new pet?";
// Control names of the placed labels and portraits: the current pet's, and the candidate's with "_temp".
inline constexpr const char* kChoiceDamage = "choice_damage";
inline constexpr const char* kChoiceSpeed = "choice_speed";
inline constexpr const char* kChoicePenetration = "choice_penetration";
inline constexpr const char* kChoiceSkills = "choice_skill";
inline constexpr const char* kChoiceItems = "choice_item";
inline constexpr const char* kChoicePortrait = "choice_portrait";
inline constexpr const char* kChoiceDamageTemp = "choice_damage_temp";
inline constexpr const char* kChoiceSpeedTemp = "choice_speed_temp";
inline constexpr const char* kChoicePenetrationTemp = "choice_penetration_temp";
inline constexpr const char* kChoiceSkillsTemp = "choice_skill_temp";
inline constexpr const char* kChoiceItemsTemp = "choice_item_temp";
inline constexpr const char* kChoicePortraitTemp = "choice_portrait_temp";

class PET_ROOM_CHOICE_CONTROL : public Instance {
    ZEMBO_KIND(PET_ROOM_CHOICE_CONTROL, Instance)
public:
    static constexpr int kTempStarAlarm = 2, kStarAlarm = 1;
    static constexpr int kFirstStarFrames = 10, kNextStarFrames = 50;
    static constexpr double kStarGap = 80, kStarY = 150, kStarX = 160, kTempStarX = 800;

    double pet_star = 0;       // the current pet's rating
    double pet_star_temp = 0;  // the candidate's
    double star = 1, star_temp = 1;

    void create() override;
    void alarm(int n) override;
    void user_event(int n, Instance* other) override;
    void room_start() override;
    void room_end() override;
};

// The four lists, each run in its label at the controller's room start.
void SCR_PET_CHOICE_SKILL(ui_label& l);
void SCR_PET_CHOICE_ITEM(ui_label& l);
void SCR_PET_CHOICE_SKILL_TEMP(ui_label& l);
void SCR_PET_CHOICE_ITEM_TEMP(ui_label& l);

}  // namespace zembo
