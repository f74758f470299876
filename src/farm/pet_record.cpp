/*
 * Draws pet candidates, rates them and turns the chosen one into the player's pet, working on
 * fields of global. A roll fills the temporary fields from the tier ladder, the list and rating
 * functions read either set of fields, and pet_adopt copies the temporary set over the current
 * one. Adoption does not clear the candidate, so the caller has to drop it afterwards. Damage
 * above 0 is the mark that a pet or a candidate exists.
 */
#include "farm/pet_record.h"

#include "core/global.h"
#include "economy/artifact_table.h"
#include "engine/gml.h"
#include "world/monster_art.h"

namespace zembo {

// Each rung gets a new draw of 101 values, so its limit applies only to draws that missed the
// rungs before it. The chances come to about 5, 19, 38 and 38 percent.
int pet_tier_draw() {
    for (int t = 0; t + 1 < static_cast<int>(kPetTiers.size()); ++t)
        if (rng().irandom(100) < kPetTiers[t].below) return t;
    return static_cast<int>(kPetTiers.size()) - 1;
}

namespace {

double draw_in(int lo, int hi) { return static_cast<double>(rng().irandom_range(lo, hi)); }

// A slot's bonus: a chance of 40 in 100 x (slot + 1) + 1, then a level from the ladder.
double slot_bonus(int slot) {
    // Later slots are rarer: slot 0 passes in 40 of 101 draws, slot 7 in 40 of 801. A miss returns
    // 0, which the lists and ratings read as no bonus, and takes no tier draw.
    if (rng().irandom(100LL * (slot + 1)) >= 40) return 0;
    const PetTier& t = kPetTiers[pet_tier_draw()];
    return draw_in(t.bonus_lo, t.bonus_hi);
}

// Adds to `sum` without resetting it, so the caller sets the start value. Levels {0, 3, 0, 2} give
// the names of slots 1 and 3 with +3 and +2, each closed by "#", and raise sum by 5.
std::string bonus_list(const double* levels, int slots, double& sum, const char* (*name)(int, bool)) {
    const bool ko = global.language == "ko";
    std::string out;
    for (int i = 0; i < slots; ++i) {
        if (!(levels[i] > 0)) continue;
        out += std::string(name(i, ko)) + " +" + num_text(levels[i]) + "#";
        sum += levels[i];
    }
    return out;
}

// Uses the same above-0 test as bonus_list, so a rating counts just the levels that a list would
// show.
double level_sum(const double* levels, int slots) {
    double s = 0;
    for (int i = 0; i < slots; ++i)
        if (levels[i] > 0) s += levels[i];
    return s;
}

}  // namespace

// Every bonus that hits and each of the three stats climbs the ladder on its own, so top damage
// can come with the lowest speed. Changing the order of the calls changes which pet a given random
// sequence yields.
void pet_roll_candidate() {
    for (int i = 0; i < kPetItemSlots; ++i) global.item_temp[i] = slot_bonus(i);
    for (int i = 0; i < kPetSkillSlots; ++i) global.skill_temp[i] = slot_bonus(i);
    const PetTier& d = kPetTiers[pet_tier_draw()];
    global.damage_temp = draw_in(d.damage_lo, d.damage_hi);
    const PetTier& s = kPetTiers[pet_tier_draw()];
    global.speed_temp = draw_in(s.speed_lo, s.speed_hi);
    const PetTier& p = kPetTiers[pet_tier_draw()];
    global.penetration_temp = draw_in(p.penetration_lo, p.penetration_hi);
    // irandom includes its upper bound, hence the minus 1.
    global.pet_sprite_temp = pet_look_picture(static_cast<int>(rng().irandom(kPetLooks - 1)), false);
}

// Every candidate has a damage of at least 1; 0 is none.
bool pet_candidate_exists() { return global.damage_temp > 0; }

void pet_drop_candidate() {
    for (double& v : global.item_temp) v = 0;
    for (double& v : global.skill_temp) v = 0;
    // This is the line that makes pet_candidate_exists false; the others keep old values out of
    // the next reading.
    global.damage_temp = 0;
    global.speed_temp = 0;
    global.penetration_temp = 0;
    global.pet_sprite_temp = 0;
}

double pet_star_base(double damage, double penetration) { return (2 + damage + penetration) / 2; }

double pet_star_rating(double total, bool exists) {
    // A total of 12.5 gives 2.5 and rounds to 2, while 17.5 gives 3.5 and rounds to 4. The weakest
    // pet, damage 1 and penetration 1, has a total of 2, rounds to 0 and is lifted to 1.
    const double r = gml_round(total / 5);
    return exists && r < 1 ? 1 : r;
}

double pet_rating() {
    // Reaches in one step the number that the choice room builds up through its labels.
    const double total = pet_star_base(global.pet_attack_damage, global.pet_penetration) +
                         level_sum(global.pet_item, kPetItemSlots) + level_sum(global.pet_skill, kPetSkillSlots);
    return pet_star_rating(total, global.pet_attack_damage > 0);
}

double pet_candidate_rating() {
    if (!pet_candidate_exists()) return 0;
    const double total = pet_star_base(global.damage_temp, global.penetration_temp) +
                         level_sum(global.item_temp, kPetItemSlots) + level_sum(global.skill_temp, kPetSkillSlots);
    return pet_star_rating(total, true);
}

const char* pet_skill_name(int k, bool korean) {
    static constexpr const char* kKo[kPetSkillSlots] = {"파이어볼", "썬더스톰", "젬보의 주먹", "엑스칼리버",
                                                        "에너지 블라스트", "묠니르 소환", "이기 어검술"};
    static constexpr const char* kEn[kPetSkillSlots] = {"Fire ball", "Storm", "Zembo's fist", "Excalibur",
                                                        "Energy blast", "Summon MOLNIR", "Magic sword"};
    if (k < 0 || k >= kPetSkillSlots) return "";
    return korean ? kKo[k] : kEn[k];
}

std::string pet_item_list(const double* levels, double& sum) {
    return bonus_list(levels, kPetItemSlots, sum, artifact_name);
}

std::string pet_skill_list(const double* levels, double& sum) {
    return bonus_list(levels, kPetSkillSlots, sum, pet_skill_name);
}

std::string pet_picture_sprite(double picture) {
    const int look = pet_picture_look(picture);
    if (look < 0) return kPetPlaceholderSprite;
    constexpr int fliers = static_cast<int>(monster_art::kAirLooks.size());
    // Look numbers run through the air looks first and go on with the ground looks, so the number
    // of fliers is taken off before indexing the second table.
    std::string name = look < fliers ? monster_art::kAirLooks[look] : monster_art::kGroundLooks[look - fliers];
    if (pet_picture_faces_right(picture)) name += "_mirror";
    return name;
}

void pet_adopt() {
    if (!pet_candidate_exists()) return;
    set_field(global.pet_image[2], global.pet_sprite_temp);
    set_field(global.pet_attack_damage, global.damage_temp);
    set_field(global.pet_attack_speed, global.speed_temp);
    set_field(global.pet_penetration, global.penetration_temp);
    const int look = pet_picture_look(global.pet_sprite_temp);
    // Entry 0 keeps the picture as rolled and entry 1 the same look facing the other way. A
    // picture without a look has no counterpart and fills both.
    set_field(global.pet_image[0], global.pet_sprite_temp);
    set_field(global.pet_image[1], look < 0 ? global.pet_sprite_temp : pet_look_picture(look, true));
    // Slots at 0 are copied as well, so no bonus of the previous pet stays behind.
    for (int i = 0; i < kPetItemSlots; ++i) set_field(global.pet_item[i], global.item_temp[i]);
    for (int i = 0; i < kPetSkillSlots; ++i) set_field(global.pet_skill[i], global.skill_temp[i]);
}

}  // namespace zembo
