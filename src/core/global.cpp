#include "core/global.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/gml.h"
#include "platform/json.h"

namespace zembo {

Global global;

void global_set_defaults(const std::string& language) {
    // These three are set by their own game-start steps, which may run first.
    const double egg_reward_push = global.egg_reward_push;
    const double real_time = global.realTime;
    const double time_status = global.timeStatus;
    global = Global{};
    global.language = language;
    global.egg_reward_push = egg_reward_push;
    global.realTime = real_time;
    global.timeStatus = time_status;
}

void TOTAL_ITEM() {
    const double own[8] = {global.item00, global.item01, global.item02, global.item03,
                           global.item04, global.item05, global.item06, global.item07};
    for (int i = 0; i < 8; ++i) global.item_total[i] = own[i] + global.pet_item[i];
}

void TOTAL_SKILL() {
    const double own[7] = {global.skill_fireball, global.skill_storm,     global.skill_punch,
                           global.skill_sword,    global.skill_blast,     global.skill_lightning,
                           global.skill_throw};
    for (int k = 0; k < 7; ++k) global.skill_total[k] = own[k] + global.pet_skill[k];
}

namespace {

struct SavedRange {
    std::string key;
    double lo, hi;
    bool whole;  // a level or a count: no fraction
};

// Far beyond what play reaches, low enough that 4 x a level and a level's price stay exact.
constexpr double kMaxLevel = 100000;
constexpr double kMaxWallet = 1e15;
constexpr double kMaxStat = 1e12;
constexpr int kPetItemSlots = 8, kPetSkillSlots = 7;
constexpr double kPetBonusMax = 6;

std::vector<SavedRange> saved_ranges() {
    std::vector<SavedRange> r{
        {"global.gold", 0, kMaxWallet, true},
        {"global.egg", 0, kMaxWallet, true},
        {"global.ticket", 0, kMaxWallet, true},
        {"global.catnip", 0, kMaxWallet, true},
        {"global.item_rangking", 0, 14 * kMaxLevel, true},
        {"global.stickman_attack_level", 1, kMaxLevel, true},
        {"global.stickman_health_level", 1, kMaxLevel, true},
        {"global.stickman_lucky_level", 1, kMaxLevel, true},
        {"global.stickman_attack_damage", 0, kMaxStat, false},
        {"global.stickman_health_total", 1, kMaxStat, false},
        {"global.stickman_lucky_chance", 0, 100, false},
        {"global.stickman_attack_cost", 0, kMaxWallet, false},
        {"global.stickman_health_cost", 0, kMaxWallet, false},
        {"global.stickman_lucky_chance_cost", 0, kMaxWallet, false},
        {"global.pet_attack_damage", 0, 40, false},
        {"global.pet_attack_speed", 0, 400, false},
        {"global.pet_penetration", 0, 12, true},
    };
    for (const char* k : {"global.skill_fireball", "global.skill_storm", "global.skill_punch", "global.skill_sword",
                          "global.skill_blast", "global.skill_lightning", "global.skill_throw"})
        r.push_back({k, 0, kMaxLevel, true});
    for (int i = 0; i < 14; ++i) {
        const std::string n = i < 10 ? "0" + std::to_string(i) : std::to_string(i);
        // Only artifacts 0 to 7 have levels; the placeholders stay at 0.
        r.push_back({"global.item" + n, 0, i < 8 ? kMaxLevel : 0.0, true});
        r.push_back({"global.pet_item[" + std::to_string(i) + "]", 0, i < kPetItemSlots ? kPetBonusMax : 0.0, true});
    }
    for (int i = 0; i < 9; ++i)
        r.push_back({"global.pet_skill[" + std::to_string(i) + "]", 0, i < kPetSkillSlots ? kPetBonusMax : 0.0, true});
    // The farm: a count or a level out of range makes the production sums infinite.
    for (int i = 1; i <= 7; ++i) {
        const std::string n = "0" + std::to_string(i);
        r.push_back({"global.farm_monster" + n, 0, kMaxWallet, true});
        r.push_back({"global.farm_monster_air" + n, 0, kMaxWallet, true});
        r.push_back({"global.ground_farm_monster_gold" + n, 0, kMaxWallet, false});
        r.push_back({"global.air_farm_monster_gold" + n, 0, kMaxWallet, false});
    }
    for (const char* store : {"gold", "ticket", "catnip"}) {
        r.push_back({std::string("global.farm_") + store + "_level", 0, kMaxLevel, true});
        r.push_back({std::string("global.farm_") + store + "_capa", 0, kMaxWallet, false});
        r.push_back({std::string("global.farm_") + store + "_temp", 0, kMaxWallet, false});
    }
    r.push_back({"global.total_productivity", 0, kMaxWallet, false});
    return r;
}

}  // namespace

void clamp_saved_ranges() {
    static const std::vector<SavedRange> ranges = saved_ranges();
    for (const SavedRange& r : ranges) {
        const GlobalField* f = global_field_find(r.key);
        if (!f || !f->number) continue;
        double& v = f->number(global);
        if (!std::isfinite(v)) v = r.lo;
        if (r.whole) v = std::floor(v);
        v = std::clamp(v, r.lo, r.hi);
    }
    TOTAL_ITEM();
    TOTAL_SKILL();
}

bool pet_sprite_valid(double sprite) {
    return std::isfinite(sprite) && sprite == std::floor(sprite) && sprite >= 0 && sprite <= kPetLastPicture;
}

namespace {
// A look's picture as counted without the placeholder's gap: 2k or 2k + 1; -1 for none.
int pet_picture_index(double picture) {
    if (!pet_sprite_valid(picture) || picture == kPetPlaceholderPicture) return -1;
    const int n = to_int(picture);
    return n > kPetPlaceholderPicture ? n - 1 : n;
}
}  // namespace

int pet_picture_look(double picture) {
    const int i = pet_picture_index(picture);
    return i < 0 ? -1 : i / 2;
}

bool pet_picture_faces_right(double picture) {
    const int i = pet_picture_index(picture);
    return i >= 0 && i % 2 == 1;
}

namespace {

template <double Global::*M>
double& number_of(Global& g) {
    return g.*M;
}

template <auto M, std::size_t I>
double& element_of(Global& g) {
    static_assert(I < std::extent_v<std::remove_reference_t<decltype(Global{}.*M)>>);
    return (g.*M)[I];
}

std::string& language_of(Global& g) { return g.language; }

#define ZF(name, saved) GlobalField{"global." #name, &number_of<&Global::name>, nullptr, saved}
#define ZE(name, i, saved) \
    GlobalField{"global." #name "[" #i "]", &element_of<&Global::name, i>, nullptr, saved}

constexpr auto kFields = std::to_array<GlobalField>({
    // The save file's keys, in its order of writing.
    ZF(stage_number, true), ZF(gold, true), ZF(egg, true), ZF(auto_available, true),

    ZF(skill_fireball, true), ZF(skill_storm, true), ZF(skill_punch, true), ZF(skill_sword, true),
    ZF(skill_blast, true), ZF(skill_lightning, true), ZF(skill_throw, true),

    ZF(skill_fireball_cooltime, true), ZF(skill_storm_cooltime, true),
    ZF(skill_punch_cooltime, true), ZF(skill_sword_cooltime, true), ZF(skill_blast_cooltime, true),
    ZF(skill_lightning_cooltime, true), ZF(skill_throw_cooltime, true),

    ZF(stickman_health_total, true), ZF(stickman_attack_damage, true),
    ZF(stickman_lucky_chance, true), ZF(stickman_attack_cost, true),
    ZF(stickman_health_cost, true), ZF(stickman_lucky_chance_cost, true),
    ZF(stickman_attack_level, true), ZF(stickman_health_level, true),
    ZF(stickman_lucky_level, true),

    ZF(farm_monster01, true), ZF(farm_monster02, true), ZF(farm_monster03, true),
    ZF(farm_monster04, true), ZF(farm_monster05, true), ZF(farm_monster06, true),
    ZF(farm_monster07, true),

    ZF(ground_farm_monster_gold01, true), ZF(ground_farm_monster_gold02, true),
    ZF(ground_farm_monster_gold03, true), ZF(ground_farm_monster_gold04, true),
    ZF(ground_farm_monster_gold05, true), ZF(ground_farm_monster_gold06, true),
    ZF(ground_farm_monster_gold07, true),

    ZF(farm_monster_air01, true), ZF(farm_monster_air02, true), ZF(farm_monster_air03, true),
    ZF(farm_monster_air04, true), ZF(farm_monster_air05, true), ZF(farm_monster_air06, true),
    ZF(farm_monster_air07, true),

    ZF(air_farm_monster_gold01, true), ZF(air_farm_monster_gold02, true),
    ZF(air_farm_monster_gold03, true), ZF(air_farm_monster_gold04, true),
    ZF(air_farm_monster_gold05, true), ZF(air_farm_monster_gold06, true),
    ZF(air_farm_monster_gold07, true),

    ZF(total_productivity, true), ZF(farm_gold_temp, true), ZF(farm_catnip_temp, true),
    ZF(farm_catnip_temp_time, true), ZF(farm_ticket_temp, true), ZF(product_time, true),

    ZF(farm_gold_level, true), ZF(farm_ticket_level, true), ZF(farm_catnip_level, true),
    ZF(farm_gold_capa, true), ZF(farm_ticket_capa, true), ZF(farm_catnip_capa, true),

    ZF(monster_kill, true), ZF(monster_get, true), ZF(pickup_gold, true),

    ZF(stage_clear_lv1, true), ZF(stage_clear_lv2, true), ZF(stage_clear_lv3, true),
    ZF(destroyer_lv1, true), ZF(destroyer_lv2, true), ZF(destroyer_lv3, true),
    ZF(rich_person_lv1, true), ZF(rich_person_lv2, true), ZF(rich_person_lv3, true),
    ZF(productivity_lv1, true), ZF(productivity_lv2, true), ZF(productivity_lv3, true),

    ZF(game_end_time, true), ZF(egg_reward_time, true),

    ZF(winning_counter, true), ZF(race_counter, true), ZF(race_lane01, true),
    ZF(race_lane02, true), ZF(race_lane03, true), ZF(race_lane04, true),

    ZF(item00, true), ZF(item01, true), ZF(item02, true), ZF(item03, true), ZF(item04, true),
    ZF(item05, true), ZF(item06, true), ZF(item07, true), ZF(item08, true), ZF(item09, true),
    ZF(item10, true), ZF(item11, true), ZF(item12, true), ZF(item13, true),
    ZF(item_rangking, true),

    ZF(sound_bolean, true), ZF(screen_effect_bolean, true), ZF(haptic_effect_bolean, true),

    ZF(ticket, true), ZF(ticket_time, true), ZF(wave_time, true), ZF(mers_count, true),
    ZF(stage_reset, true), ZF(review, true), ZF(control, true), ZF(wave_waiting_time, true),
    ZF(catnip, true),

    ZE(pet_image, 2, true), ZF(pet_attack_damage, true), ZF(pet_attack_speed, true),
    ZF(pet_penetration, true), ZE(pet_image, 0, true), ZE(pet_image, 1, true),

    ZE(pet_item, 0, true), ZE(pet_item, 1, true), ZE(pet_item, 2, true), ZE(pet_item, 3, true),
    ZE(pet_item, 4, true), ZE(pet_item, 5, true), ZE(pet_item, 6, true), ZE(pet_item, 7, true),
    ZE(pet_item, 8, true), ZE(pet_item, 9, true), ZE(pet_item, 10, true),
    ZE(pet_item, 11, true), ZE(pet_item, 12, true), ZE(pet_item, 13, true),

    ZE(pet_skill, 0, true), ZE(pet_skill, 1, true), ZE(pet_skill, 2, true),
    ZE(pet_skill, 3, true), ZE(pet_skill, 4, true), ZE(pet_skill, 5, true),
    ZE(pet_skill, 6, true), ZE(pet_skill, 7, true), ZE(pet_skill, 8, true),

    // Not saved: derived, set by their first writer, or state of this launch.
    ZE(skill_total, 0, false), ZE(skill_total, 1, false), ZE(skill_total, 2, false),
    ZE(skill_total, 3, false), ZE(skill_total, 4, false), ZE(skill_total, 5, false),
    ZE(skill_total, 6, false), ZF(skill_limited, false),

    ZE(item_total, 0, false), ZE(item_total, 1, false), ZE(item_total, 2, false),
    ZE(item_total, 3, false), ZE(item_total, 4, false), ZE(item_total, 5, false),
    ZE(item_total, 6, false), ZE(item_total, 7, false), ZF(item_limited, false),
    ZF(item04_option, false), ZF(auto_loot, false),

    ZF(capa_point, false), ZF(pro_point, false), ZF(catch_point, false),

    ZF(pet_sprite_temp, false), ZF(damage_temp, false), ZF(speed_temp, false),
    ZF(penetration_temp, false),
    ZE(item_temp, 0, false), ZE(item_temp, 1, false), ZE(item_temp, 2, false),
    ZE(item_temp, 3, false), ZE(item_temp, 4, false), ZE(item_temp, 5, false),
    ZE(item_temp, 6, false), ZE(item_temp, 7, false),
    ZE(skill_temp, 0, false), ZE(skill_temp, 1, false), ZE(skill_temp, 2, false),
    ZE(skill_temp, 3, false), ZE(skill_temp, 4, false), ZE(skill_temp, 5, false),
    ZE(skill_temp, 6, false),

    ZF(race_start, false),
    ZF(wave_rangking, false), ZF(min_speed, false), ZF(max_speed, false),
    ZF(dungeon_phase, false),

    GlobalField{"global.language", nullptr, &language_of, false},

    ZF(realTime, false), ZF(timeStatus, false), ZF(bonus, false), ZF(login, false),
    ZF(egg_reward_push, false), ZF(egg_reward_bolean, false), ZF(egg_bonus, false),

    ZF(game_clear, false), ZF(game_failed, false), ZF(combo, false),
});

#undef ZF
#undef ZE

constexpr bool saved_fields_come_first() {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (kFields[i].saved != (i < kSavedFieldCount)) return false;
    return true;
}
static_assert(saved_fields_come_first(), "the saved keys lead the table, and there are 146");

void append_number(std::string& out, double v) {
    if (!std::isfinite(v)) {  // JSON has no spelling for these
        out += "null";
        return;
    }
    char buf[400];
    // Whole numbers in fixed notation ("7", not "7e0"); the rest shortest round-trip.
    const bool whole = v == std::floor(v) && std::fabs(v) < 1e21;
    const auto r = whole ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                         : std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void append_string(std::string& out, std::string_view s) {
    out += '"';
    out += json_quote(s);
    out += '"';
}

}  // namespace

std::span<const GlobalField> global_fields() { return kFields; }

std::span<const GlobalField> global_saved_fields() {
    return std::span<const GlobalField>(kFields).first(kSavedFieldCount);
}

const GlobalField* global_field_find(std::string_view key) {
    for (const GlobalField& f : kFields)
        if (f.key == key) return &f;
    return nullptr;
}

std::string global_to_json() {
    std::string out;
    out.reserve(kFields.size() * 40);
    out += '{';
    bool first = true;
    for (const GlobalField& f : kFields) {
        if (!first) out += ',';
        first = false;
        append_string(out, f.key);
        out += ':';
        if (f.number)
            append_number(out, f.number(global));
        else
            append_string(out, f.text(global));
    }
    out += '}';
    return out;
}

}  // namespace zembo
