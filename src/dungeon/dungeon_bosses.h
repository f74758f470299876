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
    bool acts_after_run;      // stun start and shot text go on once a run flag is set
    bool projectile_stuns;    // a projectile hit plays the hit animation, then a stun
    bool number_at_centre;    // the projectile damage number over x + half its width
    double number_gravity;
    double first_shake, shake_reset;  // `angle` at creation and after each shake
    bool shakes_at_creation;
    bool bar_sprite_wide;  // else 200 px
    double bar_top, bar_bottom;  // above its position
    BossArtifact artifact;
    BossBook book;
    double Global::*book_level;  // its skill's own level, which sets the book's chance
    BossLooks looks;
};

namespace dungeon_boss_art {
inline constexpr BossLooks kAduchi{"spr_dboss01_idle", "spr_dboss01_dash", "spr_dboss01_shot",
                                   "spr_dboss01_hit",  "spr_dboss01_dizzy", "spr_dboss01_idle",
                                   "spr_dboss01_bullet", nullptr, true};
inline constexpr BossLooks kGolem{"spr_dboss02_idle",   "spr_dboss02_dash",  "spr_dboss02_shot",
                                  "spr_dboss02_hit",    "spr_dboss02_dizzy", "spr_dboss02_jump",
                                  "spr_dboss02_bullet", "spr_dboss02_wave",  true};
inline constexpr BossLooks kRex{"spr_dboss03_idle",   "spr_dboss03_dash",  "spr_dboss03_shot",
                                "spr_dboss03_hit",    "spr_dboss03_dizzy", "spr_dboss03_idle",
                                "spr_dboss03_bullet", nullptr,             false};
}  // namespace dungeon_boss_art

inline constexpr std::array<DungeonBossRow, 3> kDungeonBosses{{
    {1, 80, 15, false, 0.2, 13, false, false, 100, 40, true, 6, 18, "아두치 버스트 샷", "Aduchi burst shot",
     BossLanding::none, "", "", "아두치가 정신을 잃었습니다.", "Aduchi was stunned.", false, true, false, 0.4, 10,
     10, false, false, 120, 100, BossArtifact::item05, BossBook::skill06, &Global::skill_lightning,
     dungeon_boss_art::kAduchi},
    {2, 20, 15, false, 0.2, 15, true, true, 100, 40, false, 4, 16, "골렘 내려치기", "Golem strike",
     BossLanding::wave, "지진파", "Seismic wave", "자이언트 골렘이 정신을 잃었습니다.", "Giant golem was stunned.",
     true, false, true, 0.2, 15, 10, false, false, 120, 100, BossArtifact::item06, BossBook::skill07,
     &Global::skill_throw, dungeon_boss_art::kGolem},
    {3, 20, 12, true, 0.3, 12, true, true, 150, 0, false, 4, 16, "용암 토하기", "Magma Flushing", BossLanding::flower,
     "괴물 꽃 소환", "Summon monsters Flowers", "티라노가 정신을 잃었습니다.", "Tyrannosaurus was stunned.", true,
     false, true, 0.2, 15, 13, true, true, 135, 115, BossArtifact::item07, BossBook::skill07, &Global::skill_throw,
     dungeon_boss_art::kRex},
}};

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
