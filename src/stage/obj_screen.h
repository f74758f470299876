// The stage's scrolling world. The hero stays in the middle band of the screen and
// the world scrolls past him instead: obj_screen decides every frame whether the
// two background layers move and which way, and everything lying on the ground
// (scenery tiles, spikes, drops, air bombs) copies the ground layer's speed.
// obj_screen also sends in scenery and ground spikes from the edge the world
// scrolls in from, and from stage 21 drops falling spikes on the hero.
//
// Also here: the tile barriers and obj_block_time. The ground pieces, the scroll
// follower rule and the explosions are the shared world's (world/).
#pragma once

#include <array>
#include <string>

#include "engine/instance.h"
#include "engine/room.h"
#include "world/explosions.h"
#include "hero/spikes.h"
#include "world/ground_blocks.h"

namespace zembo {

// A placed box without behaviour of its own: a scenery tile touching one is removed.
class obj_tile_barrier : public Instance {
    ZEMBO_KIND(obj_tile_barrier, Instance)
public:
    void create() override;
    void draw(Canvas&) override {}
    void span(double x1, double y1, double x2, double y2);
};

// A static block that only shows spr_block_time.
class obj_block_time : public Instance {
    ZEMBO_KIND(obj_block_time, Instance)
public:
    void create() override;
};

// --- the scroll ---------------------------------------------------------------

inline constexpr int kBackLayer = 0;    // distant scenery, 3 px a frame slower than the ground

// The nine back-layer pictures the run controller picks from, by their asset numbers
// (31, 0, 32, 33, 34, 35, 36, 1, 2), and the ground strip.
inline constexpr std::array<int, 9> kStageBackgrounds{31, 0, 32, 33, 34, 35, 36, 1, 2};
std::string stage_background_name(int asset);  // "background31"
inline constexpr const char* kGroundLayerSprite = "background_ground";

// The world of STAGE for its room definition: the back and ground layers, the ground
// and floor pieces, the two tile barriers and obj_screen.
void add_stage_world(RoomDef& d);

class obj_screen : public Instance {
    ZEMBO_KIND(obj_screen, Instance)
public:
    static constexpr double kRightEdge = 910;  // the hero's clamp lines
    static constexpr double kLeftEdge = 370;
    static constexpr int kRightEdgeAlarm = 0, kLeftEdgeAlarm = 1, kFallingSpikeAlarm = 2;

    double move_bolean = 2;  // 0 the world scrolls left, 1 right, 2 still
    double left = -5;        // run speeds of the move controls, copied at room start
    double right = 5;
    double spike0 = 1;  // 1 = the right-edge timer may be armed
    double spike1 = 1;  // 1 = the left-edge timer may be armed
    double spike2 = 1;  // 1 = the falling-spike timer may be armed
    const KindInfo* stickman = nullptr;  // the hero kind
    // The hero's idle and hurt sprites facing right and facing left.
    const Sprite* idle_image = nullptr;
    const Sprite* idle_mirror = nullptr;
    const Sprite* hurt_image = nullptr;
    const Sprite* hurt_mirror = nullptr;

    void create() override;
    void alarm(int n) override;
    void step() override;
    void draw(Canvas&) override {}
    void room_start() override;

private:
    void decide_scroll();
    void arm_timers();
    void edge_arrival(double spike_x, double tile_x);
    void set_layers(double back, double ground);
};

// --- scenery ------------------------------------------------------------------

inline constexpr int kTileKinds = 9;

// What a scenery tile does with the scroll.
enum class TileMotion {
    follows,  // the follower rule
    at_seven  // moves only while the ground runs at exactly 7 px a frame
};

// Ground decoration. One class and a table of nine rows: obj_tile01 ... obj_tile09.
class scenery_tile : public Instance {
    ZEMBO_KIND(scenery_tile, Instance)
public:
    static constexpr double kFarRemoval = 600;

    double left = 0, right = 0;

    int number() const { return number_; }  // 1 to 9
    TileMotion motion() const;

    void create() override;
    void step() override;

protected:
    explicit scenery_tile(int number) : number_(number) {}

private:
    int number_;
};

#define ZEMBO_SCENERY_TILE(NAME, N)                \
    class NAME : public scenery_tile {             \
        ZEMBO_KIND(NAME, scenery_tile)             \
    public:                                        \
        NAME() : scenery_tile(N) {}                \
    };

ZEMBO_SCENERY_TILE(obj_tile01, 1)
ZEMBO_SCENERY_TILE(obj_tile02, 2)
ZEMBO_SCENERY_TILE(obj_tile03, 3)
ZEMBO_SCENERY_TILE(obj_tile04, 4)
ZEMBO_SCENERY_TILE(obj_tile05, 5)
ZEMBO_SCENERY_TILE(obj_tile06, 6)
ZEMBO_SCENERY_TILE(obj_tile07, 7)
ZEMBO_SCENERY_TILE(obj_tile08, 8)
ZEMBO_SCENERY_TILE(obj_tile09, 9)

#undef ZEMBO_SCENERY_TILE

// Creates scenery tile number n (1 to 9) at (x, y).
scenery_tile* create_scenery_tile(Room& r, int n, double x, double y);

// --- hazards ------------------------------------------------------------------

// The two ground spikes, identical in behaviour.
class ground_spike : public spike_parent {
    ZEMBO_KIND(ground_spike, spike_parent)
public:
    void step() override;
    // A skill projectile knocks it up and away.
    void struck_by_projectile();
};

class obj_spike01 : public ground_spike {
    ZEMBO_KIND(obj_spike01, ground_spike)
public:
    double move_bolean = 0;  // set by alarm 0, which nothing arms
    void create() override;
    void alarm(int n) override;
};

class obj_spike02 : public ground_spike {
    ZEMBO_KIND(obj_spike02, ground_spike)
public:
    void create() override;
};

}  // namespace zembo
