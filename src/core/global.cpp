#include "core/global.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>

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

// What each saved field holds. The loader brings every field into its range, and play
// raises fields only through raise_field and set_field, which keep the same range.
constexpr double kTop = kExactWholeTop;
constexpr FieldRange kAnyNumber{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), false};
constexpr FieldRange kCount{0, kTop, true};      // counts, currencies, levels from 0, stored gold
constexpr FieldRange kFromOne{1, kTop, true};    // the stage, the upgrade levels, the hero's health
constexpr FieldRange kFlag{0, 1, true};
constexpr FieldRange kNoEffect{0, 0, true};      // catalogue entries and pet slots that nothing uses
constexpr FieldRange kCooldown{-kTop, kTop, false};  // 0 or less is ready
constexpr FieldRange kPercent{0, 100, false};
constexpr FieldRange kClock{-1, 60, true};       // seconds to the next production tick
constexpr FieldRange kTicketTicks{0, 60, true};  // ticks toward the next stored ticket
constexpr FieldRange kCatnipTicks{0, 100, true};
// The wave lock-out: the game only ever sets 300 minutes, so a longer one is a damaged save.
constexpr FieldRange kLockOut{0, 300, true};
// The pet draw's widest ranges (its best tier).
constexpr FieldRange kPetBonus{0, 6, true};
constexpr FieldRange kPetDamage{0, 40, true};
constexpr FieldRange kPetSpeed{0, 400, true};
constexpr FieldRange kPetPenetration{0, 12, true};
constexpr FieldRange kPetPicture{0, kPetLastPicture, true};

#define ZS(name, range) GlobalField{"global." #name, &number_of<&Global::name>, nullptr, true, range}
#define ZSE(name, i, range) \
    GlobalField{"global." #name "[" #i "]", &element_of<&Global::name, i>, nullptr, true, range}
#define ZF(name) GlobalField{"global." #name, &number_of<&Global::name>, nullptr, false, kAnyNumber}
#define ZE(name, i) GlobalField{"global." #name "[" #i "]", &element_of<&Global::name, i>, nullptr, false, kAnyNumber}

constexpr auto kFields = std::to_array<GlobalField>({
    // The save file's keys, in its order of writing, each with its range.
    ZS(stage_number, kFromOne), ZS(gold, kCount), ZS(egg, kCount), ZS(auto_available, kAnyNumber),

    ZS(skill_fireball, kCount), ZS(skill_storm, kCount), ZS(skill_punch, kCount), ZS(skill_sword, kCount),
    ZS(skill_blast, kCount), ZS(skill_lightning, kCount), ZS(skill_throw, kCount),

    ZS(skill_fireball_cooltime, kCooldown), ZS(skill_storm_cooltime, kCooldown),
    ZS(skill_punch_cooltime, kCooldown), ZS(skill_sword_cooltime, kCooldown), ZS(skill_blast_cooltime, kCooldown),
    ZS(skill_lightning_cooltime, kCooldown), ZS(skill_throw_cooltime, kCooldown),

    ZS(stickman_health_total, kFromOne), ZS(stickman_attack_damage, kCount),
    ZS(stickman_lucky_chance, kPercent), ZS(stickman_attack_cost, kCount),
    ZS(stickman_health_cost, kCount), ZS(stickman_lucky_chance_cost, kCount),
    ZS(stickman_attack_level, kFromOne), ZS(stickman_health_level, kFromOne),
    ZS(stickman_lucky_level, kFromOne),

    ZS(farm_monster01, kCount), ZS(farm_monster02, kCount), ZS(farm_monster03, kCount),
    ZS(farm_monster04, kCount), ZS(farm_monster05, kCount), ZS(farm_monster06, kCount),
    ZS(farm_monster07, kCount),

    ZS(ground_farm_monster_gold01, kCount), ZS(ground_farm_monster_gold02, kCount),
    ZS(ground_farm_monster_gold03, kCount), ZS(ground_farm_monster_gold04, kCount),
    ZS(ground_farm_monster_gold05, kCount), ZS(ground_farm_monster_gold06, kCount),
    ZS(ground_farm_monster_gold07, kCount),

    ZS(farm_monster_air01, kCount), ZS(farm_monster_air02, kCount), ZS(farm_monster_air03, kCount),
    ZS(farm_monster_air04, kCount), ZS(farm_monster_air05, kCount), ZS(farm_monster_air06, kCount),
    ZS(farm_monster_air07, kCount),

    ZS(air_farm_monster_gold01, kCount), ZS(air_farm_monster_gold02, kCount),
    ZS(air_farm_monster_gold03, kCount), ZS(air_farm_monster_gold04, kCount),
    ZS(air_farm_monster_gold05, kCount), ZS(air_farm_monster_gold06, kCount),
    ZS(air_farm_monster_gold07, kCount),

    ZS(total_productivity, kCount), ZS(farm_gold_temp, kCount), ZS(farm_catnip_temp, kCount),
    ZS(farm_catnip_temp_time, kCatnipTicks), ZS(farm_ticket_temp, kCount), ZS(product_time, kClock),

    ZS(farm_gold_level, kCount), ZS(farm_ticket_level, kCount), ZS(farm_catnip_level, kCount),
    ZS(farm_gold_capa, kCount), ZS(farm_ticket_capa, kCount), ZS(farm_catnip_capa, kCount),

    ZS(monster_kill, kCount), ZS(monster_get, kCount), ZS(pickup_gold, kCount),

    ZS(stage_clear_lv1, kFlag), ZS(stage_clear_lv2, kFlag), ZS(stage_clear_lv3, kFlag),
    ZS(destroyer_lv1, kFlag), ZS(destroyer_lv2, kFlag), ZS(destroyer_lv3, kFlag),
    ZS(rich_person_lv1, kFlag), ZS(rich_person_lv2, kFlag), ZS(rich_person_lv3, kFlag),
    ZS(productivity_lv1, kFlag), ZS(productivity_lv2, kFlag), ZS(productivity_lv3, kFlag),

    // Server times in whole seconds; 0 = none stored.
    ZS(game_end_time, kCount), ZS(egg_reward_time, kCount),

    ZS(winning_counter, kCount), ZS(race_counter, kCount), ZS(race_lane01, kCount),
    ZS(race_lane02, kCount), ZS(race_lane03, kCount), ZS(race_lane04, kCount),

    ZS(item00, kCount), ZS(item01, kCount), ZS(item02, kCount), ZS(item03, kCount), ZS(item04, kCount),
    ZS(item05, kCount), ZS(item06, kCount), ZS(item07, kCount), ZS(item08, kNoEffect), ZS(item09, kNoEffect),
    ZS(item10, kNoEffect), ZS(item11, kNoEffect), ZS(item12, kNoEffect), ZS(item13, kNoEffect),
    ZS(item_rangking, kCount),

    ZS(sound_bolean, kFlag), ZS(screen_effect_bolean, kFlag), ZS(haptic_effect_bolean, kFlag),

    ZS(ticket, kCount), ZS(ticket_time, kTicketTicks), ZS(wave_time, kLockOut), ZS(mers_count, kAnyNumber),
    ZS(stage_reset, kAnyNumber), ZS(review, kFlag), ZS(control, kFlag), ZS(wave_waiting_time, kLockOut),
    ZS(catnip, kCount),

    ZSE(pet_image, 2, kPetPicture), ZS(pet_attack_damage, kPetDamage), ZS(pet_attack_speed, kPetSpeed),
    ZS(pet_penetration, kPetPenetration), ZSE(pet_image, 0, kPetPicture), ZSE(pet_image, 1, kPetPicture),

    ZSE(pet_item, 0, kPetBonus), ZSE(pet_item, 1, kPetBonus), ZSE(pet_item, 2, kPetBonus),
    ZSE(pet_item, 3, kPetBonus), ZSE(pet_item, 4, kPetBonus), ZSE(pet_item, 5, kPetBonus),
    ZSE(pet_item, 6, kPetBonus), ZSE(pet_item, 7, kPetBonus), ZSE(pet_item, 8, kNoEffect),
    ZSE(pet_item, 9, kNoEffect), ZSE(pet_item, 10, kNoEffect), ZSE(pet_item, 11, kNoEffect),
    ZSE(pet_item, 12, kNoEffect), ZSE(pet_item, 13, kNoEffect),

    ZSE(pet_skill, 0, kPetBonus), ZSE(pet_skill, 1, kPetBonus), ZSE(pet_skill, 2, kPetBonus),
    ZSE(pet_skill, 3, kPetBonus), ZSE(pet_skill, 4, kPetBonus), ZSE(pet_skill, 5, kPetBonus),
    ZSE(pet_skill, 6, kPetBonus), ZSE(pet_skill, 7, kNoEffect), ZSE(pet_skill, 8, kNoEffect),

    // Not saved: derived, set by their first writer, or state of this launch.
    ZE(skill_total, 0), ZE(skill_total, 1), ZE(skill_total, 2),
    ZE(skill_total, 3), ZE(skill_total, 4), ZE(skill_total, 5),
    ZE(skill_total, 6), ZF(skill_limited),

    ZE(item_total, 0), ZE(item_total, 1), ZE(item_total, 2),
    ZE(item_total, 3), ZE(item_total, 4), ZE(item_total, 5),
    ZE(item_total, 6), ZE(item_total, 7), ZF(item_limited),
    ZF(item04_option), ZF(auto_loot),

    ZF(capa_point), ZF(pro_point), ZF(catch_point),

    ZF(pet_sprite_temp), ZF(damage_temp), ZF(speed_temp),
    ZF(penetration_temp),
    ZE(item_temp, 0), ZE(item_temp, 1), ZE(item_temp, 2),
    ZE(item_temp, 3), ZE(item_temp, 4), ZE(item_temp, 5),
    ZE(item_temp, 6), ZE(item_temp, 7),
    ZE(skill_temp, 0), ZE(skill_temp, 1), ZE(skill_temp, 2),
    ZE(skill_temp, 3), ZE(skill_temp, 4), ZE(skill_temp, 5),
    ZE(skill_temp, 6),

    ZF(race_start),
    ZF(wave_rangking), ZF(min_speed), ZF(max_speed),
    ZF(dungeon_phase),

    GlobalField{"global.language", nullptr, &language_of, false, kAnyNumber},

    ZF(realTime), ZF(timeStatus), ZF(bonus), ZF(login),
    ZF(egg_reward_push), ZF(egg_reward_bolean), ZF(egg_bonus),

    ZF(game_clear), ZF(game_failed), ZF(combo),
});

#undef ZS
#undef ZSE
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

double into_range(const FieldRange& r, double v) {
    if (std::isnan(v)) v = 0;
    if (r.whole) v = std::nearbyint(v);  // halves to even, as the engine rounds
    return std::clamp(v, r.lo, r.hi);
}

}  // namespace

const FieldRange& field_range(const double& field) {
    static const std::unordered_map<const double*, const FieldRange*> by_place = [] {
        std::unordered_map<const double*, const FieldRange*> m;
        for (const GlobalField& f : global_saved_fields()) m.emplace(&f.number(global), &f.range);
        return m;
    }();
    const auto it = by_place.find(&field);
    return it == by_place.end() ? kAnyNumber : *it->second;
}

double in_field_range(const double& field, double v) { return into_range(field_range(field), v); }

void set_field(double& field, double v) { field = in_field_range(field, v); }

void raise_field(double& field, double by) { field = in_field_range(field, field + by); }

double take_into_field(double& field, double& store) {
    const double before = field;
    raise_field(field, store);
    const double taken = std::max(0.0, field - before);
    store -= taken;
    return taken;
}

bool field_can_rise(const double& field, double by) {
    const double v = field + by;
    return in_field_range(field, v) == v && v - field == by;
}

void clamp_saved_ranges() {
    // A picture number outside the pet picture table falls back to its default.
    const Global defaults{};
    for (int i = 0; i < 3; ++i)
        if (!pet_sprite_valid(global.pet_image[i])) global.pet_image[i] = defaults.pet_image[i];
    for (const GlobalField& f : global_saved_fields()) {
        double& v = f.number(global);
        v = into_range(f.range, v);
    }
    TOTAL_ITEM();
    TOTAL_SKILL();
}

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
