// The scrolling screens of the dungeon rooms and the potions they drop. Before the boss
// phase the hero stops at x 910 walking right and at 370 walking left; while he pushes
// there the screen scrolls the background layers instead (the far ones slower), says
// which way in `move_bolean` for the enemies, counts the forest's distance and, while he
// walks back, drops a healing potion from the top now and then. One model; each screen
// kind fixes its row.
#pragma once

#include <array>

#include "dungeon/dungeon_run.h"

namespace zembo {

class Sprite;

// A layer's speed in the set: `offset` added to the run speed, or, when `fixed`, a speed
// of its own (its negative scrolling forward).
struct ScrollLayer {
    int layer;
    double offset;  // forward: L + offset; back: R - offset
    bool fixed = false;
};

enum class ScreenGoal { distance, time };
enum class PotionDrop { none, at_hero, left_part };

struct DungeonScreenRow {
    const KindInfo* (*control)();  // the controller whose goal the screen tests
    ScreenGoal goal;
    std::array<ScrollLayer, 8> layers;
    int layer_count;
    int tested_layer;  // the layer whose speed shows the set in force
    PotionDrop potion;
    int potion_gap;  // frames
};

extern const DungeonScreenRow kForestScreen, kGolemScreen, kCoastScreen, kUnenteredScreen;

class dungeon_screen_model : public dungeon_screen_base {
    ZEMBO_KIND(dungeon_screen_model, dungeon_screen_base)
public:
    static constexpr double kRightEdge = 910, kLeftEdge = 370;
    static constexpr int kPotionAlarm = 0;
    // The left-part draw: x from 100 to 1100, a potion only below 500.
    static constexpr int kPotionXMin = 100, kPotionXMax = 1100, kPotionXBelow = 500;

    double potion = 1;  // 1 when a potion may drop
    double left = -5, right = 5;

    const DungeonScreenRow& row() const { return *row_; }

    void create() override;
    void alarm(int n) override;
    void step() override;
    void room_start() override;
    void draw(Canvas&) override {}

protected:
    explicit dungeon_screen_model(const DungeonScreenRow& row) : row_(&row) {}

private:
    dungeon_run_control* control() const;
    bool goal_holds(const dungeon_run_control* c) const;
    void set_speeds(int dir);  // -1 forward, +1 back, 0 still
    double layer_speed(int layer) const;
    void forest_status(const dungeon_run_control& c);
    void drop_potion();

    const DungeonScreenRow* row_;
    const Sprite* idle_image_ = nullptr;
    const Sprite* idle_mirror_ = nullptr;
    const Sprite* hurt_image_ = nullptr;
    const Sprite* hurt_mirror_ = nullptr;
};

#define ZEMBO_DUNGEON_SCREEN(NAME, ROW)             \
    class NAME : public dungeon_screen_model {      \
        ZEMBO_KIND(NAME, dungeon_screen_model)      \
    public:                                         \
        NAME() : dungeon_screen_model(ROW) {}       \
    };

ZEMBO_DUNGEON_SCREEN(dungeon_screen, kForestScreen)
ZEMBO_DUNGEON_SCREEN(DUNGEON_SCREEN02, kGolemScreen)
ZEMBO_DUNGEON_SCREEN(DUNGEON_SCREEN03, kCoastScreen)
ZEMBO_DUNGEON_SCREEN(DUNGEON_SCREEN04, kUnenteredScreen)

#undef ZEMBO_DUNGEON_SCREEN

// The forest's status line while scrolling, in the device language.
std::string forest_status_text(double time_01, double distance);

// The healing potion: falls from the top, bounces five times on the floor, rests, and
// from 60 frames on follows the scroll. The hero's touch heals a share of his maximum.
class obj_dungeon_potion : public Instance {
    ZEMBO_KIND(obj_dungeon_potion, Instance)
public:
    static constexpr int kScrollAlarm = 0;
    static constexpr int kScrollFrames = 60;
    static constexpr double kFarRemoval = 800;
    static constexpr int kQuietFrom = 5;  // no appear sound with this many potions about

    double point = 0.2;  // heal share of the maximum health
    double bounce = -10;
    double move_bolean = 0;
    double left = -5, right = 5;

    void create() override;
    void alarm(int n) override;
    void step() override;
    void outside_room() override;
    void floor_touch();
    void drunk_by(Instance& hero);

private:
    void settle();
};

}  // namespace zembo
