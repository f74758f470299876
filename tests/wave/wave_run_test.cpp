// The wave run driven through the runtime from a seed: the lock-out, the waves with
// their quota, cap and passes allowance, the departures, the failure and its bonus,
// the "2x" toggle, the monsters' stats and coins, and the spikes.
#include <algorithm>
#include <string>
#include <vector>

#include "hero/spikes.h"
#include "hero/obj_pet01.h"
#include "ui/ui_bubbles.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_counting.h"
#include "wave_fixture.h"
#include "world/pickups.h"

namespace zembo::test {
namespace {

// ---------------------------------------------------------------- the lock-out

TEST_F(WaveTest, TheLockOutIsSavedAsTheRoomOpensAndOutlivesAClosedGame) {
    global.wave_time = 0;
    global.wave_waiting_time = 300;
    start();
    // Saved by the room's start, before a single frame of fighting.
    EXPECT_EQ(global.wave_time, 300);
    EXPECT_EQ(saved("global.wave_time"), 300);
    EXPECT_EQ(global.wave_rangking, 0);
    // The HUD's lock-out counter shows the minutes just stored.
    ASSERT_NE(room().first<ui_wave>(), nullptr);
    frames(1);
    EXPECT_EQ(room().first<ui_wave>()->uiTextValue, "300 MIN");
    // Closing the game at once, with no room end, keeps it: the next launch reads the
    // file and its lobby refuses the room.
    const auto bytes = fake().ini.file(kSaveFileName);
    ASSERT_TRUE(bytes.has_value());
    close_game();
    global_set_defaults("en");
    start("GAME_LOBBY");
    fake().ini.set_file(kSaveFileName, *bytes);
    load_save(fake().ini);
    EXPECT_EQ(global.wave_time, 300);
    frames(2);
    ASSERT_TRUE(fix().tap_control("wave"));
    frames(3);
    EXPECT_EQ(room().name(), "GAME_LOBBY");
}

// ---------------------------------------------------------------- the waves

TEST_F(WaveTest, TheFirstWaveStartsSixSecondsAfterTheRoomOpens) {
    start();
    frames(6 * 60 - 1);
    EXPECT_EQ(control().wave, 0);
    EXPECT_EQ(alive(), 0);
    EXPECT_EQ(room().first<wave_notice_text>()->point, wave_hint_text());
    frames(1);
    EXPECT_EQ(control().wave, 1);
    EXPECT_EQ(room().first<wave_notice_text>()->point, "WAVE  1");
    EXPECT_EQ(control().left_monster, 1);
    frames(1);
    // Wave 1 sends the first kind only, at the right edge.
    ASSERT_EQ(alive(), 1);
    EXPECT_TRUE(room().first<wave_monster>()->is<obj_wave_ground_enemy01>());
    EXPECT_EQ(control().monster_number, 1);
}

TEST_F(WaveTest, ASpawnComesOnlyWhileTheMonstersAliveAreWithinTheCap) {
    struct Case {
        double wave;
        double alive;
        bool spawns;
    };
    // The cap is min(2N, 30); a spawn still comes at the cap itself.
    const Case cases[] = {{1, 2, true}, {1, 3, false}, {14, 28, true}, {14, 29, false},
                          {15, 30, true}, {15, 31, false}, {40, 30, true}, {40, 31, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.wave) + ", alive " + std::to_string(c.alive));
        start();
        control().phase_number = c.wave;
        control().monster_phase = 1000;
        control().monster_number = c.alive;
        control().wave = 1;
        frames(1);
        EXPECT_EQ(alive(), c.spawns ? 1 : 0);
        EXPECT_EQ(control().monster_number, c.alive + (c.spawns ? 1 : 0));
        EXPECT_EQ(control().summon_enemy, c.spawns ? 1 : 0);
    }
}

TEST_F(WaveTest, SpawnsComeEightyFramesApart) {
    start();
    control().phase_number = 20;
    control().monster_phase = 100000;
    control().wave = 1;
    control().left_monster = 100000;
    std::vector<int> spawn_frames;
    for (int f = 0; f < 20 * 80; ++f) {
        const double before = control().monster_number_temp + alive();
        hero()->player_health = 1e9;
        frames(1);
        if (control().monster_number_temp + alive() > before) spawn_frames.push_back(f);
    }
    ASSERT_EQ(spawn_frames.size(), 20u);
    for (std::size_t i = 1; i < spawn_frames.size(); ++i) EXPECT_EQ(spawn_frames[i] - spawn_frames[i - 1], 80);
}

TEST_F(WaveTest, TheKindIsDrawnUpToHalfTheWaveAndCappedAtTheLast) {
    struct Case {
        double wave;
        int highest;       // the highest kind index drawn
        double top_share;  // the share of draws that give it
    };
    // Kind k (from 1) first comes in wave 2(k - 1); from wave 28 the last kind takes
    // every draw above 13 too.
    const Case cases[] = {{1, 0, 1}, {2, 1, 0.5}, {3, 1, 0.5}, {26, 13, 1.0 / 14}, {40, 13, 8.0 / 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.wave));
        int highest = -1, top = 0;
        const int draws = 20000;
        for (int i = 0; i < draws; ++i) {
            const int k = wave_spawn_kind(c.wave);
            ASSERT_GE(k, 0);
            if (k > highest) {
                highest = k;
                top = 0;
            }
            if (k == highest) ++top;
        }
        EXPECT_EQ(highest, c.highest);
        EXPECT_NEAR(static_cast<double>(top) / draws, c.top_share, 0.02);
    }
}

TEST_F(WaveTest, AWaveEndsAtTheDepartureBeyondItsQuota) {
    start();
    hold_spawns();
    control().wave = 1;
    std::vector<wave_monster*> ms;
    for (int i = 0; i < 9; ++i) {
        ms.push_back(&place(1, 700 + 20 * i, 200));
        freeze(*ms.back());
    }
    // Quota 5: five departures leave wave 1 running, the sixth ends it.
    for (int i = 0; i < 5; ++i) ms[static_cast<std::size_t>(i)]->destroy();
    frames(1);
    EXPECT_EQ(control().phase_number, 1);
    EXPECT_EQ(control().monster_phase, 0);
    ms[5]->destroy();
    frames(1);
    EXPECT_EQ(control().phase_number, 2);
    EXPECT_EQ(global.wave_rangking, 1);
    EXPECT_EQ(control().wave, 0);
    EXPECT_EQ(room().first<wave_notice_text>()->point, "The next wave are coming soon.");
    // The three still on the field die in the break, with their kills, and lower the
    // next quota from 10 to 7 before wave 2 starts: its allowance is 7 / 5, rounded.
    frames(2);
    EXPECT_EQ(alive(), 0);
    EXPECT_EQ(control().result_monster_kill, 3);
    EXPECT_EQ(control().monster_phase, 7);
    frames(5 * 60);
    EXPECT_EQ(control().wave, 1);
    EXPECT_EQ(control().left_monster, 1);
    EXPECT_EQ(room().first<wave_notice_text>()->point, "WAVE  2");
}

TEST_F(WaveTest, TheQuotaAndTheAllowanceFollowTheWaveNumber) {
    struct Case {
        double ending_wave;
        double quota;      // of the wave that follows
        double allowance;  // with no survivors
    };
    const Case cases[] = {{1, 10, 2}, {2, 15, 3}, {18, 95, 19}, {19, 100, 20}, {40, 100, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE("after wave " + std::to_string(c.ending_wave));
        start();
        hold_spawns();
        control().phase_number = c.ending_wave;
        control().monster_phase = -1;
        frames(1);
        EXPECT_EQ(control().monster_phase, c.quota);
        frames(5 * 60);
        EXPECT_EQ(control().left_monster, c.allowance);
    }
}

// ---------------------------------------------------------------- departures

TEST_F(WaveTest, EveryRouteOutCountsTheDepartureOnce) {
    enum class Route { kill, pass, far, hero_death, twice };
    struct Case {
        const char* name;
        Route route;
        double kills, passes_used;
    };
    const Case cases[] = {{"kill", Route::kill, 1, 0},
                          {"pass", Route::pass, 0, 1},
                          {"far removal", Route::far, 0, 0},
                          {"the hero's death", Route::hero_death, 0, 0},
                          {"removed twice", Route::twice, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        hold_spawns();
        control().left_monster = 5;
        wave_monster& m = place(3, 700, 200);
        freeze(m);
        frames(1);
        const double number = control().monster_number, temp = control().monster_number_temp,
                     phase = control().monster_phase;
        switch (c.route) {
            case Route::kill: m.enemy_health = 0; break;
            case Route::pass: m.x = -1; break;
            case Route::far: m.y = -2000; break;
            case Route::hero_death: hero()->player_health = 0; break;
            case Route::twice:
                m.destroy();
                m.destroy();
                break;
        }
        frames(2);
        EXPECT_EQ(alive(), 0);
        EXPECT_EQ(control().monster_number, number - 1);
        EXPECT_EQ(control().monster_number_temp, temp + 1);
        EXPECT_EQ(control().monster_phase, phase - 1);
        EXPECT_EQ(room().first<wave_monsters_gone>()->lsvalue, temp + 1);
        EXPECT_EQ(control().result_monster_kill, c.kills);
        EXPECT_EQ(control().left_monster, 5 - c.passes_used);
    }
}

TEST_F(WaveTest, LeavingOrClosingTheGameWithMonstersOutCountsNothingTwice) {
    global.item_total[0] = 15;  // the hook alone would keep the combo from this level on
    global.combo = 30;
    start();
    hold_spawns();
    for (int i = 0; i < 4; ++i) freeze(place(2, 700 + 30 * i, 200));
    frames(1);
    // The room's end removes every monster while its controller is still there.
    fake().dialogs.push_answer(true);
    rt().input().key_down(Key::back);
    frames(1);
    rt().input().key_up(Key::back);
    frames(1);
    EXPECT_EQ(room().name(), "GAME_LOBBY");
    EXPECT_EQ(global.combo, 0);
    // Closing the game removes the controller before the monsters it counted: what goes
    // after it writes nothing to it.
    start();
    hold_spawns();
    for (int i = 0; i < 4; ++i) freeze(place(2, 700 + 30 * i, 200));
    frames(1);
    WAVE_ROOM_CONTROL& gone = control();
    const double temp = gone.monster_number_temp, number = gone.monster_number;
    gone.destroy();
    room().destroy_all<wave_monster>();
    EXPECT_EQ(gone.monster_number_temp, temp);
    EXPECT_EQ(gone.monster_number, number);
    close_game();
}

TEST_F(WaveTest, AKillInTheFrameOfThePassIsAKill) {
    start();
    hold_spawns();
    control().left_monster = 3;
    wave_monster& m = place(1, 6, 200);
    freeze(m);
    m.hspeed = -8;
    // A pet shot waits where the monster crosses x 0, strong enough to kill it.
    auto* shot = room().create<bullet_pet>(m.x, m.y + m.sh / 2);
    shot->sprite_index = m.sprite_index;  // a shot as wide as the monster
    shot->bullet_damage = 1000;
    shot->hspeed = 0;
    shot->bullet_penetration = 10;
    frames(3);
    EXPECT_EQ(alive(), 0);
    EXPECT_EQ(control().result_monster_kill, 1);
    EXPECT_EQ(control().left_monster, 3);
}

// ---------------------------------------------------------------- failure

TEST_F(WaveTest, APassWithTheLastAllowanceKillsTheHeroAndTheBonusIsPaidOnce) {
    global.gold = 1000;
    start();
    hold_spawns();
    control().result_monster_kill = 7;
    control().left_monster = 1;
    wave_monster& m = place(1, 700, 200);
    freeze(m);
    m.x = -1;
    frames(2);
    EXPECT_EQ(control().left_monster, 0);
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->player_health, 0);
    frames(2);
    EXPECT_EQ(global.game_failed, 1);
    EXPECT_TRUE(control().result_shown());
    EXPECT_EQ(control().result_bonus, 350);
    EXPECT_EQ(global.gold, 1350);
    // However long the panel stays, the bonus came once and its counters hold the run.
    frames(20 * 60);
    EXPECT_EQ(global.gold, 1350);
    int counters = 0;
    room().each<wave_result_counter>([&](wave_result_counter& c) {
        ++counters;
        if (c.counts == WaveResult::kill) {
            EXPECT_EQ(c.uiSetScore, 7);
        }
        if (c.counts == WaveResult::bonus) {
            EXPECT_EQ(c.uiSetScore, 350);
        }
    });
    EXPECT_EQ(counters, 4);
    EXPECT_EQ(hero(), nullptr);  // gone once his death has played
    // The top bar's gold counter has counted up to the wallet with the bonus.
    ui_gold* wallet = room().first<ui_gold>();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->lscurval, 1350);
    EXPECT_NE(wallet->uiTextValue.find("1350"), std::string::npos) << wallet->uiTextValue;
}

// ---------------------------------------------------------------- "2x"

TEST_F(WaveTest, TheSpeedToggleNeedsFiftyArtifactLevels) {
    global.item_rangking = 49;
    start();
    EXPECT_EQ(global.min_speed, -1);
    EXPECT_EQ(global.max_speed, -3);
    ASSERT_TRUE(fix().tap_control(kSpeedButtonName));
    frames(2);
    EXPECT_EQ(global.min_speed, -1);
    EXPECT_EQ(global.max_speed, -3);
    bool refusal = false;
    room().each<ui_bubble>([&](ui_bubble& b) { refusal = refusal || b.last_st == wave_speed_refusal_text(); });
    EXPECT_TRUE(refusal);

    global.item_rangking = 50;
    start();
    auto* button = room().first<wave_speed_button>();
    ASSERT_TRUE(fix().tap_control(kSpeedButtonName));
    frames(2);
    EXPECT_EQ(button->wave_speed2x, 1);
    EXPECT_EQ(global.min_speed, -4);
    EXPECT_EQ(global.max_speed, -6);
    EXPECT_EQ(button->uiButtonSprite, kSpeedOnSprite);
    // Off again gives the plain range, not the one the run started with.
    ASSERT_TRUE(fix().tap_control(kSpeedButtonName));
    frames(2);
    EXPECT_EQ(button->wave_speed2x, 0);
    EXPECT_EQ(global.min_speed, -1);
    EXPECT_EQ(global.max_speed, -2);
    EXPECT_EQ(button->uiButtonSprite, kSpeedOffSprite);
}

TEST_F(WaveTest, MonstersDrawTheirSpeedFromTheRangeAtTheRightEdge) {
    struct Case {
        bool fast;
        double lowest, highest;  // wave 10
    };
    const Case cases[] = {{false, -4, -1}, {true, -7, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fast ? "2x" : "plain");
        global.item_rangking = 50;
        start();
        hold_spawns();
        control().phase_number = 10;
        control().monster_phase = 1e6;
        if (c.fast) fix().tap_control(kSpeedButtonName);
        else global.min_speed = -1, global.max_speed = -3;
        frames(2);
        double lo = 0, hi = -100;
        for (int i = 0; i < 200; ++i) {
            freeze(place(1, 1270, 200));
            frames(1);
            wave_monster* m = room().first<wave_monster>();
            ASSERT_NE(m, nullptr) << "draw " << i;
            lo = std::min(lo, m->hspeed);
            hi = std::max(hi, m->hspeed);
            EXPECT_EQ(m->friction, 0);
            m->destroy();
        }
        EXPECT_GE(lo, c.lowest);
        EXPECT_LT(lo, c.lowest + 0.2);
        EXPECT_LE(hi, c.highest);
        EXPECT_GT(hi, c.highest - 0.2);
    }
}

// ---------------------------------------------------------------- monsters

TEST_F(WaveTest, StatsAndCoinWorthFollowTheWaveAndTheStage) {
    struct Case {
        double wave, stage;
        double health, attack, coin;
    };
    const Case cases[] = {
        {1, 1, 60, 2, 1}, {10, 1, 600, 20, 10}, {3, 50, 180, 6, 150}, {5, 50, 300, 10, 200}, {30, 100, 1800, 60, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE("wave " + std::to_string(c.wave) + ", stage " + std::to_string(c.stage));
        global.stage_number = c.stage;
        global.item_total[4] = 9;  // the gold bonus of item 4 does not reach these coins
        start();
        hold_spawns();
        control().phase_number = c.wave;
        for (int k = 1; k <= 14; ++k) {
            wave_monster& m = place(k, 700, 200);
            freeze(m);
            EXPECT_EQ(m.enemy_health_total, c.health);
            EXPECT_EQ(m.enemy_health, c.health);
            EXPECT_EQ(m.enemy_attack, c.attack);
            m.enemy_health = 0;
        }
        frames(1);
        EXPECT_EQ(control().result_monster_kill, 14);
        int coins = 0;
        room().each<obj_wave_gold>([&](obj_wave_gold& g) {
            ++coins;
            EXPECT_EQ(g.point, c.coin);
        });
        EXPECT_GT(coins, 10);
        EXPECT_FALSE(room().exists<obj_health_potion>());
        EXPECT_FALSE(room().exists<obj_mana_potion>());
    }
}

TEST_F(WaveTest, AHurtingTouchEndsTheDamageBonusButKeepsTheCombo) {
    start();
    hold_spawns();
    frames(60);
    obj_stickman& h = *hero();
    h.item07_defence = -1;  // every touch hurts
    h.player_damage = h.player_total_damage * 1.2;
    global.combo = 23;
    const double health = h.player_health;
    wave_monster& m = place(5, h.x - 10, h.y);
    freeze(m);
    frames(1);
    EXPECT_EQ(h.player_health, health - m.enemy_attack);
    EXPECT_EQ(h.player_damage, h.player_total_damage);
    EXPECT_EQ(global.combo, 23);
    EXPECT_EQ(m.hspeed, 12);  // thrown right, from whichever side it came
    // Still touching, it hurts no more until it has been 100 pixels away.
    m.hspeed = 0;
    frames(3);
    EXPECT_EQ(h.player_health, health - m.enemy_attack);
}

// Puts `m` level with the hero, `gap` pixels right of his box, moving slowly left.
void beside_hero(wave_monster& m, obj_stickman& h, double gap) {
    const Box hb = h.bbox(), mb = m.bbox();
    m.x += hb.right + gap - mb.left;
    m.y += hb.top - mb.top;
    m.hspeed = -0.5;
}

TEST_F(WaveTest, MonstersLungeFromStageElevenWhenCloseAndMovingTheWayTheHeroFaces) {
    struct Case {
        double stage;
        double facing;  // the hero's stickman_direction: 1 right, 0 left
        double gap;
        bool lunges;
    };
    // The monster comes from his right, moving left.
    const Case cases[] = {{10, 0, 20, false}, {11, 0, 30, true}, {11, 0, 31, false}, {11, 1, 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", facing " + std::to_string(c.facing) + ", gap " +
                     std::to_string(c.gap));
        global.stage_number = c.stage;
        start();
        hold_spawns();
        hero()->stickman_direction = c.facing;
        frames(60);
        wave_monster& m = place(1, 0, 0);
        freeze(m);
        beside_hero(m, *hero(), c.gap);
        frames(1);
        EXPECT_EQ(m.attack_bolean, c.lunges ? 0 : 1);
        if (c.lunges) {
            EXPECT_TRUE(m.speed() == 11 || m.speed() == 12) << m.speed();
            EXPECT_LT(m.hspeed, 0);  // towards him
        } else {
            EXPECT_EQ(m.hspeed, -0.5);
        }
    }
}

TEST_F(WaveTest, ATouchHurtsOrIsParriedOrOnlyThrowsBackWhileHeCasts) {
    enum class Outcome { hurt, parry, casting };
    struct Case {
        const char* name;
        Outcome outcome;
        double facing;
    };
    // The monster touches him from behind, so his own strike stays out of it.
    const Case cases[] = {{"hurt", Outcome::hurt, 0}, {"parry", Outcome::parry, 1}, {"casting", Outcome::casting, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        hold_spawns();
        obj_stickman& h = *hero();
        h.stickman_direction = c.facing;
        frames(60);
        h.item07_defence = c.outcome == Outcome::parry ? 100 : -1;
        h.skill_bolean = c.outcome == Outcome::casting ? 1 : 0;
        h.player_damage = h.player_total_damage * 1.5;
        const double health = h.player_health, damage = h.player_damage;
        global.combo = 9;
        wave_monster& m = place(4, 0, 0);
        freeze(m);
        const Box hb = h.bbox(), mb = m.bbox();
        m.y += hb.top - mb.top;
        m.x += c.facing == 1 ? hb.left + 5 - mb.right : hb.right - 5 - mb.left;
        frames(1);
        h.skill_bolean = 0;
        const bool hurt = c.outcome == Outcome::hurt;
        EXPECT_EQ(h.player_health, hurt ? health - m.enemy_attack : health);
        EXPECT_EQ(h.player_damage, hurt ? h.player_total_damage : damage);
        EXPECT_EQ(global.combo, 9);
        std::vector<std::string> labels;
        room().each<obj_ui_label>([&](obj_ui_label& l) { labels.push_back(l.uiTextValue); });
        const auto shown = [&](const std::string& t) { return std::count(labels.begin(), labels.end(), t); };
        EXPECT_EQ(shown("-" + num_text(m.enemy_attack)), hurt ? 1 : 0);
        EXPECT_EQ(shown("DEFENCE!"), c.outcome == Outcome::parry ? 1 : 0);
        // In every case: thrown right, spent until it has been 100 pixels away, and hit
        // facing away from the way he faces.
        EXPECT_EQ(m.hspeed, 12);
        EXPECT_EQ(m.damage_bolean, 0);
        EXPECT_EQ(m.attack_bolean, 0);
        EXPECT_EQ(m.sprite_index, c.facing == 1 ? m.hit_image : m.hit_mirror);
        freeze(m);
        beside_hero(m, h, 99);
        m.hspeed = 0;
        frames(1);
        EXPECT_EQ(m.damage_bolean, 0);
        beside_hero(m, h, 100);
        m.hspeed = 0;
        frames(1);
        EXPECT_EQ(m.damage_bolean, 1);
        EXPECT_EQ(m.collision_bolean, 1);
    }
}

// ---------------------------------------------------------------- spikes

TEST_F(WaveTest, NoSpikeFallsWhileTheHeroIsGone) {
    start();
    hold_spawns();
    frames(2);
    hero()->destroy();
    auto* screen = room().first<WAVE_SCREEN>();
    ASSERT_NE(screen, nullptr);
    // Rolls come every 400 frames; a successful one removes the spawner instead.
    for (int i = 0; i < 40 && room().exists<WAVE_SCREEN>(); ++i) {
        frames(WAVE_SCREEN::kSpikeFrames);
        EXPECT_FALSE(room().exists<obj_spike03>());
    }
    EXPECT_FALSE(room().exists<WAVE_SCREEN>());
}

TEST_F(WaveTest, SpikesFallAboveTheHeroAboutOnceInThreeRolls) {
    start();
    hold_spawns();
    int spikes = 0;
    const int rolls = 45;
    for (int f = 0; f < rolls * (WAVE_SCREEN::kSpikeFrames + 1); ++f) {
        frames(1);
        // A spike made in this frame has fallen a tenth of a pixel from the top.
        room().each<obj_spike03>([&](obj_spike03& s) {
            if (s.y > 0.15) return;
            ++spikes;
            EXPECT_EQ(s.x, hero()->x);
        });
        hero()->player_health = 1000;
    }
    EXPECT_GT(spikes, rolls / 6);
    EXPECT_LT(spikes, rolls * 2 / 3);
}

}  // namespace
}  // namespace zembo::test
