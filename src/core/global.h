// The game-wide record `global`: everything that outlives a single room.
// Any code reads and writes its fields directly by name; the save file, the
// state dump and the tests reach the fields through the one field table below.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zembo {

// The three dungeon runs (the lobby, AGAIN and a stage's bonus draw enter them), and the
// global.dungeon_phase of the free bonus run.
inline constexpr std::array<const char*, 3> kDungeonRunRooms{"DUNGEON", "DUNGEON02", "DUNGEON03"};
inline constexpr double kBonusDungeonPhase = 100;
// The notice of a stage start whose bonus draw won.
inline constexpr const char* kBonusNoticeKo = "공간에 틈이 벌어지기 시작합니다.#보너스 던전이 곧 시작 됩니다.";
inline constexpr const char* kBonusNoticeEn = "Bonus DUNGEON";
inline bool is_dungeon_run_room(std::string_view room) {
    return std::ranges::any_of(kDungeonRunRooms, [&](const char* n) { return room == n; });
}

// The pet pictures by the numbers the save stores (global.pet_image, the candidate's
// global.pet_sprite_temp). The portrait of no pet is 18, the number saves have always held
// for it; the looks take the numbers around it: look k (fliers 1 to 7, then ground kinds
// 1 to 7) faces left at 2k and right at 2k + 1, counted 0 to 17 and then on from 19 to 28.
inline constexpr int kPetLooks = 14;
inline constexpr double kPetPlaceholderPicture = 18;
inline constexpr double kPetLastPicture = 2 * kPetLooks;
constexpr double pet_look_picture(int look, bool facing_right) {
    const int n = 2 * look + (facing_right ? 1 : 0);
    return n >= kPetPlaceholderPicture ? n + 1 : n;
}

struct Global {
    // --- currencies
    double gold = 0;
    double egg = 0;
    double ticket = 7;
    double catnip = 5;

    // --- stage progress and statistics
    double stage_number = 1;
    double monster_kill = 0;
    double monster_get = 0;
    double pickup_gold = 0;
    double review = 1;
    double auto_available = 0;
    double mers_count = 0;
    double stage_reset = 1;

    // --- hero upgrades
    double stickman_health_total = 100;
    double stickman_attack_damage = 30;
    double stickman_lucky_chance = 1;
    double stickman_attack_cost = 50;
    double stickman_health_cost = 150;
    double stickman_lucky_chance_cost = 100;
    double stickman_attack_level = 1;
    double stickman_health_level = 1;
    double stickman_lucky_level = 1;

    // --- skills (order: fireball, storm, punch, sword, blast, lightning, throw)
    double skill_fireball = 0;
    double skill_storm = 0;
    double skill_punch = 0;
    double skill_sword = 0;
    double skill_blast = 0;
    double skill_lightning = 0;
    double skill_throw = 0;
    double skill_fireball_cooltime = 0;
    double skill_storm_cooltime = 0;
    double skill_punch_cooltime = 0;
    double skill_sword_cooltime = 0;
    double skill_blast_cooltime = 0;
    double skill_lightning_cooltime = 0;
    double skill_throw_cooltime = 0;
    double skill_total[7] = {};  // derived by TOTAL_SKILL
    double skill_limited = 7;

    // --- artifacts
    double item00 = 0;
    double item01 = 0;
    double item02 = 0;
    double item03 = 0;
    double item04 = 0;
    double item05 = 0;
    double item06 = 0;
    double item07 = 0;
    double item08 = 0;
    double item09 = 0;
    double item10 = 0;
    double item11 = 0;
    double item12 = 0;
    double item13 = 0;
    double item_total[8] = {};  // derived by TOTAL_ITEM
    double item_rangking = 0;
    double item_limited = 8;
    double item04_option = 0;  // set by each run controller
    double auto_loot = 0;      // set by each run controller

    // --- farm
    double farm_monster01 = 1;  // the first captured monster comes with the game
    double farm_monster02 = 0;
    double farm_monster03 = 0;
    double farm_monster04 = 0;
    double farm_monster05 = 0;
    double farm_monster06 = 0;
    double farm_monster07 = 0;
    double farm_monster_air01 = 0;
    double farm_monster_air02 = 0;
    double farm_monster_air03 = 0;
    double farm_monster_air04 = 0;
    double farm_monster_air05 = 0;
    double farm_monster_air06 = 0;
    double farm_monster_air07 = 0;
    double ground_farm_monster_gold01 = 0;
    double ground_farm_monster_gold02 = 0;
    double ground_farm_monster_gold03 = 0;
    double ground_farm_monster_gold04 = 0;
    double ground_farm_monster_gold05 = 0;
    double ground_farm_monster_gold06 = 0;
    double ground_farm_monster_gold07 = 0;
    double air_farm_monster_gold01 = 0;
    double air_farm_monster_gold02 = 0;
    double air_farm_monster_gold03 = 0;
    double air_farm_monster_gold04 = 0;
    double air_farm_monster_gold05 = 0;
    double air_farm_monster_gold06 = 0;
    double air_farm_monster_gold07 = 0;
    double total_productivity = 0;
    double farm_gold_temp = 0;
    double farm_ticket_temp = 0;
    double farm_catnip_temp = 0;
    double product_time = 60;
    double ticket_time = 60;
    double farm_catnip_temp_time = 0;
    double farm_gold_level = 0;
    double farm_ticket_level = 0;
    double farm_catnip_level = 0;
    double farm_gold_capa = 0;
    double farm_ticket_capa = 7;
    double farm_catnip_capa = 5;
    double capa_point = 0;   // set by the per-room hook
    double pro_point = 0;    // set by the per-room hook
    double catch_point = 0;  // set by the per-room hook

    // --- pets
    double pet_attack_damage = 0;  // 0 = no pet
    double pet_attack_speed = 0;
    double pet_penetration = 0;
    double pet_image[3] = {0, 0, kPetPlaceholderPicture};  // left, right, portrait (picture numbers)
    double pet_item[14] = {};
    double pet_skill[9] = {};
    double pet_sprite_temp = 0;
    double damage_temp = 0;
    double speed_temp = 0;
    double penetration_temp = 0;
    double item_temp[8] = {};
    double skill_temp[7] = {};

    // --- race
    double race_counter = 0;
    double race_lane01 = 0;
    double race_lane02 = 0;
    double race_lane03 = 0;
    double race_lane04 = 0;
    double winning_counter = 0;
    double race_start = 0;

    // --- wave mode
    double wave_time = 0;
    double wave_waiting_time = 300;
    double wave_rangking = 0;
    double min_speed = 0;
    double max_speed = 0;

    // --- dungeons
    double dungeon_phase = 0;

    // --- achievement tiers (1 = still to be posted)
    double stage_clear_lv1 = 1;
    double stage_clear_lv2 = 1;
    double stage_clear_lv3 = 1;
    double rich_person_lv1 = 1;
    double rich_person_lv2 = 1;
    double rich_person_lv3 = 1;
    double destroyer_lv1 = 1;
    double destroyer_lv2 = 1;
    double destroyer_lv3 = 1;
    double productivity_lv1 = 1;
    double productivity_lv2 = 1;
    double productivity_lv3 = 1;

    // --- settings
    double sound_bolean = 1;
    double screen_effect_bolean = 1;
    double haptic_effect_bolean = 1;
    double control = 1;  // 1 modern button layout, 0 classic
    std::string language = "en";

    // --- this launch and the server time
    double realTime = 0;
    double timeStatus = -1;
    double game_end_time = 0;
    double bonus = 0;
    double login = 1;
    double egg_reward_time = 0;
    double egg_reward_push = 0;
    double egg_reward_bolean = 0;
    double egg_bonus = 0;

    // --- run state of the combat rooms
    double game_clear = 0;
    double game_failed = 0;
    double combo = 0;
};

// The one record of the running game.
extern Global global;

// Game-start defaults: assigns every default, the language taking the
// device's code. The fields that their own game-start steps set before this
// one runs (the pending egg notification flag, the time client's two fields)
// are kept.
void global_set_defaults(const std::string& language);

// Derived totals: own level plus the pet's bonus.
void TOTAL_ITEM();
void TOTAL_SKILL();

// The range a saved field keeps, the same at load and in play, so that nothing play
// saves is changed by the next start. Counts, levels and currencies without an upper
// limit stop at 2^53, the largest that a double holds with every whole number below it.
struct FieldRange {
    double lo, hi;
    bool whole;  // a count, a level or a currency: no fraction
};
inline constexpr double kExactWholeTop = 9007199254740992.0;  // 2^53

// The range of a field of `global`: its saved range, or any finite number for a field
// that is not saved (or not in the record).
const FieldRange& field_range(const double& field);
// A value brought into the field's range: NaN to its low end, a whole field's fraction
// rounded to the nearest (halves to even).
double in_field_range(const double& field, double v);
// Sets the field to the value brought into its range.
void set_field(double& field, double v);
// Play's raise of a field: the sum held in the field's range (a wallet at its top stays there).
void raise_field(double& field, double by);
// Play's move of a store into the field: as much as the field's range can take, which the
// store gives up (the rest stays in it); returns the part taken.
double take_into_field(double& field, double& store);
// Whether the field can take `by` more and stay in range unchanged: a purchase that it
// cannot take is refused before it is paid for.
bool field_can_rise(const double& field, double by);

// Brings every saved field into its range (a picture number outside the pet picture
// table falls back to its default), then computes the totals. Run after the save is read.
void clamp_saved_ranges();

// The look a picture number shows, or -1 for the placeholder and any number outside the table.
int pet_picture_look(double picture);
// Whether a look's picture number faces right (false for the placeholder and outside the table).
bool pet_picture_faces_right(double picture);

// Whether a number is in the pet picture table (a look or the placeholder).
bool pet_sprite_valid(double sprite);

// One entry per field of the record. Exactly one of `number` and `text` is set.
struct GlobalField {
    std::string_view key;  // "global.gold", "global.pet_item[3]"
    double& (*number)(Global&);
    std::string& (*text)(Global&);
    bool saved;
    FieldRange range;  // a saved field's range; any finite number for the rest
};

inline constexpr std::size_t kSavedFieldCount = 146;

// Every field: the saved ones first, in the order the save file writes them.
std::span<const GlobalField> global_fields();
// The first kSavedFieldCount entries of global_fields().
std::span<const GlobalField> global_saved_fields();
// nullptr when no field has this key.
const GlobalField* global_field_find(std::string_view key);

// The whole record as one JSON object keyed by the field keys; numbers read
// back exactly, whole numbers without decimals.
std::string global_to_json();

}  // namespace zembo
