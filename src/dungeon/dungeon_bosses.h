// The three dungeon bosses, obj_dungeon_boss01 (Aduchi, the forest), 02 (the giant
// golem, the golem grave) and 03 (the tyrannosaurus, the coast): one kind, dungeon_boss,
// and a table of three rows. A boss enters with a dash to the far wall and is stunned
// there; then it picks, each time it is ready, a dash to the wall ahead, a shot, or (02
// and 03) a jump whose landing sends a seismic wave or calls a monster flower. Stunned it
// is harmless and open to the hero's melee; otherwise only projectiles (one per 70
// frames, none while it dashes) and the area skills hurt it. Its death while the hero
// lives clears the run and leaves tap rewards.
#pragma once

#include <array>

#include "core/global.h"
#include "engine/room.h"
#include "world/obj_dungeon_boss_parent.h"

namespace zembo {

enum class BossLanding { none, wave, flower };
enum class BossArtifact { item05, item06, item07 };
enum class BossBook { skill06, skill07 };

// The boss's sprites, each facing left; every name has a _mirror facing right.
struct BossLooks {
    const char* idle;
    const char* dash;
    const char* shot;
    const char* hit;
    const char* dizzy;
    const char* jump;     // boss 03 jumps in its idle pictures
    const char* bullet;   // boss 03 has one bullet picture for both ways
    const char* bullet2;  // the landing's wave; null without one
    bool bullet_mirrored;
};

struct DungeonBossRow {
    int number;
    double wall_margin;
    double entry_speed;
    bool entry_to_far_wall;  // else it enters dashing left
    double start_image_speed;
    double dash_speed;
    bool dash_restarts_animation;  // at speed 0.3
    bool jumps;
    double muzzle_ahead, muzzle_below;
    bool muzzle_flash;
    long long shot_min, shot_max;
    const char* shot_ko;
    const char* shot_en;
    BossLanding landing;
    const char* landing_ko;
    const char* landing_en;
    const char* stun_ko;
    const char* stun_en;
    bool acts_after_run;    // stun start and shot text go on once a run flag is set
    bool projectile_stuns;  // a projectile hit plays the hit animation, then a stun
    bool number_at_centre;  // the projectile damage number over x + half its width
    double number_gravity;
    double first_shake, shake_reset;  // `angle` at creation and after each shake
    bool shakes_at_creation;
    bool bar_sprite_wide;        // else 200 px
    double bar_top, bar_bottom;  // above its position
    BossArtifact artifact;
    BossBook book;
    double Global::*book_level;  // its skill's own level, which sets the book's chance
    BossLooks looks;
};

namespace dungeon_boss_art {
// clang-format off
inline constexpr BossLooks kAduchi{
    .idle = "spr_dboss01_idle", .dash = "spr_dboss01_dash", .shot = "spr_dboss01_shot",
    .hit = "spr_dboss01_hit", .dizzy = "spr_dboss01_dizzy", .jump = "spr_dboss01_idle",
    .bullet = "spr_dboss01_bullet", .bullet2 = nullptr, .bullet_mirrored = true,
};
inline constexpr BossLooks kGolem{
    .idle = "spr_dboss02_idle", .dash = "spr_dboss02_dash", .shot = "spr_dboss02_shot",
    .hit = "spr_dboss02_hit", .dizzy = "spr_dboss02_dizzy", .jump = "spr_dboss02_jump",
    .bullet = "spr_dboss02_bullet", .bullet2 = "spr_dboss02_wave", .bullet_mirrored = true,
};
inline constexpr BossLooks kRex{
    .idle = "spr_dboss03_idle", .dash = "spr_dboss03_dash", .shot = "spr_dboss03_shot",
    .hit = "spr_dboss03_hit", .dizzy = "spr_dboss03_dizzy", .jump = "spr_dboss03_idle",
    .bullet = "spr_dboss03_bullet", .bullet2 = nullptr, .bullet_mirrored = false,
};
// clang-format on
}  // namespace dungeon_boss_art

// clang-format off
inline constexpr std::array<DungeonBossRow, 3> kDungeonBosses{{
    {
        .number = 1, .wall_margin = 80, .entry_speed = 15, .entry_to_far_wall = false,
        .start_image_speed = 0.2, .dash_speed = 13, .dash_restarts_animation = false, .jumps = false,
        .muzzle_ahead = 100, .muzzle_below = 40, .muzzle_flash = true,
        .shot_min = 6, .shot_max = 18, .shot_ko = "아두치 버스트 샷", .shot_en = "Aduchi burst shot",
        .landing = BossLanding::none, .landing_ko = "", .landing_en = "",
        .stun_ko = "아두치가 정신을 잃었습니다.", .stun_en = "Aduchi was stunned.",
        .acts_after_run = false, .projectile_stuns = true, .number_at_centre = false,
        .number_gravity = 0.4, .first_shake = 10, .shake_reset = 10, .shakes_at_creation = false,
        .bar_sprite_wide = false, .bar_top = 120, .bar_bottom = 100,
        .artifact = BossArtifact::item05, .book = BossBook::skill06, .book_level = &Global::skill_lightning,
        .looks = dungeon_boss_art::kAduchi,
    },
    {
        .number = 2, .wall_margin = 20, .entry_speed = 15, .entry_to_far_wall = false,
        .start_image_speed = 0.2, .dash_speed = 15, .dash_restarts_animation = true, .jumps = true,
        .muzzle_ahead = 100, .muzzle_below = 40, .muzzle_flash = false,
        .shot_min = 4, .shot_max = 16, .shot_ko = "골렘 내려치기", .shot_en = "Golem strike",
        .landing = BossLanding::wave, .landing_ko = "지진파", .landing_en = "Seismic wave",
        .stun_ko = "자이언트 골렘이 정신을 잃었습니다.", .stun_en = "Giant golem was stunned.",
        .acts_after_run = true, .projectile_stuns = false, .number_at_centre = true,
        .number_gravity = 0.2, .first_shake = 15, .shake_reset = 10, .shakes_at_creation = false,
        .bar_sprite_wide = false, .bar_top = 120, .bar_bottom = 100,
        .artifact = BossArtifact::item06, .book = BossBook::skill07, .book_level = &Global::skill_throw,
        .looks = dungeon_boss_art::kGolem,
    },
    {
        .number = 3, .wall_margin = 20, .entry_speed = 12, .entry_to_far_wall = true,
        .start_image_speed = 0.3, .dash_speed = 12, .dash_restarts_animation = true, .jumps = true,
        .muzzle_ahead = 150, .muzzle_below = 0, .muzzle_flash = false,
        .shot_min = 4, .shot_max = 16, .shot_ko = "용암 토하기", .shot_en = "Magma Flushing",
        .landing = BossLanding::flower, .landing_ko = "괴물 꽃 소환", .landing_en = "Summon monsters Flowers",
        .stun_ko = "티라노가 정신을 잃었습니다.", .stun_en = "Tyrannosaurus was stunned.",
        .acts_after_run = true, .projectile_stuns = false, .number_at_centre = true,
        .number_gravity = 0.2, .first_shake = 15, .shake_reset = 13, .shakes_at_creation = true,
        .bar_sprite_wide = true, .bar_top = 135, .bar_bottom = 115,
        .artifact = BossArtifact::item07, .book = BossBook::skill07, .book_level = &Global::skill_throw,
        .looks = dungeon_boss_art::kRex,
    },
}};
// clang-format on

// The reward draws of a bought run: a whole number from 0 to `draw` wins below `below`.
inline constexpr long long kArtifactDraw = 150, kArtifactBelow = 5;
inline constexpr long long kBookDraw = 100, kBookLearntDraw = 200, kBookBelow = 5;
inline constexpr long long kEggDraw = 150, kEggBelow = 50;
inline constexpr long long kGoldMin = 1500, kGoldMax = 5000, kGoldPerStageMin = 200, kGoldPerStageMax = 500;
inline constexpr long long kRewardXMin = 200, kRewardXMax = 1000;
inline constexpr double kBonusGoldPerStage = 100;

class dungeon_boss : public obj_dungeon_boss_parent {
    ZEMBO_KIND(dungeon_boss, obj_dungeon_boss_parent)
public:
    static constexpr int kReadyAlarm = 0;  // ends a stun or an attack pause
    static constexpr double kStunSeconds = 5, kShotPauseSeconds = 2.5, kLandingPauseSeconds = 3;
    static constexpr double kJumpSpeed = -15, kJumpGravity = 0.5;
    static constexpr double kShakeStep = 0.5, kShakeTilt = 2;
    static constexpr double kBarWidth = 200;

    // Difficulty stage by the dungeon's phase.
    double stage = 0;
    double angle = 0;                // what is left of the current shake
    double sprite_width_center = 0;  // half its width at creation
    // Sprites facing left, and their mirrors.
    const Sprite* idle_image = nullptr;
    const Sprite* idle_mirror = nullptr;
    const Sprite* dash_image = nullptr;
    const Sprite* dash_mirror = nullptr;
    const Sprite* shot_image = nullptr;
    const Sprite* shot_mirror = nullptr;
    const Sprite* dizy_image = nullptr;
    const Sprite* dizy_mirror = nullptr;
    const Sprite* jump_image = nullptr;
    const Sprite* jump_mirror = nullptr;
    const Sprite* bullet_image = nullptr;
    const Sprite* bullet_mirror = nullptr;
    const Sprite* bullet_image02 = nullptr;
    const Sprite* bullet_mirror02 = nullptr;
    // Set when a jump is chosen, spent by its landing: boss 03 jumps in its idle
    // pictures, so the picture alone cannot tell a landing from standing on the ground.
    bool jumping = false;

    const DungeonBossRow& row() const { return kDungeonBosses[static_cast<std::size_t>(number_ - 1)]; }
    int number() const { return number_; }

    void create() override;
    void alarm(int n) override;
    void step() override;
    void draw(Canvas& c) override;
    // Touching the ground block on the way down from a jump.
    void touch_ground();

protected:
    explicit dungeon_boss(int number) : number_(number) {}

private:
    void die(Room& r);
    void choose_attack();
    void release_shot();
    void start_stun();
    void say(const char* ko, const char* en) const;
    void shake();
    const Sprite* facing(const Sprite* left, const Sprite* right) const { return faces_right() ? right : left; }
    int number_;
};

// The attack divisor of a boss at difficulty stage `stage`, at least 1: milder when the
// player's own stage is the dungeon's.
double dungeon_boss_attack_divisor(double stage);

// The rewards of a boss's death, each falling from the top edge at its own x: in a
// bought run the boss's artifact, its skill book, an egg (each by its draw, in this
// order) and always gold; in the bonus run only gold worth 100 x the player's stage.
void dungeon_boss_rewards(Room& r, const DungeonBossRow& row, double stage);

#define ZEMBO_DUNGEON_BOSS_KIND(NAME, N) \
    class NAME : public dungeon_boss {   \
        ZEMBO_KIND(NAME, dungeon_boss)   \
    public:                              \
        NAME() : dungeon_boss(N) {}      \
    };

ZEMBO_DUNGEON_BOSS_KIND(obj_dungeon_boss01, 1)
ZEMBO_DUNGEON_BOSS_KIND(obj_dungeon_boss02, 2)
ZEMBO_DUNGEON_BOSS_KIND(obj_dungeon_boss03, 3)

#undef ZEMBO_DUNGEON_BOSS_KIND

}  // namespace zembo
