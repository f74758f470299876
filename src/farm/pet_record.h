// The pet record's rules that the two pet screens share: the draw of a candidate with
// its tier ladder, the star rating, the bonus lists, the portraits, and the adoption.
// The record itself is fields of global (core/global.h, with the picture table).
#pragma once

#include <array>
#include <string>

namespace zembo {

inline constexpr int kPetItemSlots = 8;   // artifact slots a pet rolls and lists
inline constexpr int kPetSkillSlots = 7;  // skill slots likewise
inline constexpr double kPetDrawCatnip = 10;

// One rung of the tier ladder: the draw from 0 to 100 that takes it, and the ranges it gives.
struct PetTier {
    long long below;  // the rung is taken when its own draw is below this
    int bonus_lo, bonus_hi;
    int damage_lo, damage_hi;
    int speed_lo, speed_hi;
    int penetration_lo, penetration_hi;
};
inline constexpr std::array<PetTier, 4> kPetTiers{{
    {5, 1, 6, 20, 40, 50, 150, 1, 12},
    {20, 1, 4, 10, 20, 100, 200, 1, 8},
    {50, 1, 3, 5, 15, 100, 300, 1, 5},
    {101, 1, 2, 1, 10, 200, 400, 1, 3},  // the last rung is taken without a test
}};

// Climbs the ladder with fresh draws and gives the rung taken (0 to 3).
int pet_tier_draw();

// Rolls a new candidate into global.item_temp, skill_temp, damage_temp, speed_temp,
// penetration_temp and pet_sprite_temp, in that order of draws.
void pet_roll_candidate();

// A candidate exists from a draw until it is adopted or dropped.
bool pet_candidate_exists();
void pet_drop_candidate();

// (2 + damage + penetration) / 2, the rating's start.
double pet_star_base(double damage, double penetration);
// The rating from the base plus the listed levels: a fifth, halves to even, at least 1 for a pet.
double pet_star_rating(double total, bool exists);
// The current pet's and the candidate's rating; 0 without one.
double pet_rating();
double pet_candidate_rating();

// The bonus list of a label: "name +level#" per slot above 0, in slot order; `sum` gets
// the listed levels added.
std::string pet_item_list(const double* levels, double& sum);
std::string pet_skill_list(const double* levels, double& sum);
// The skill names of the pet screens, skills 0 to 6; empty outside.
const char* pet_skill_name(int k, bool korean);

// The sprite a picture number shows on the pet screens: a look facing its way, or the
// placeholder portrait for the placeholder and anything outside the table.
std::string pet_picture_sprite(double picture);
inline constexpr const char* kPetPlaceholderSprite = "spr_pet_placeholder";

// Copies the candidate into the record (portrait, stats, both idle pictures, every
// bonus slot); without a candidate nothing changes.
void pet_adopt();

}  // namespace zembo
