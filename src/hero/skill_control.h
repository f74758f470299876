// SKILL_CONTROL, the release of the skills: a placed instance of every combat room.
// A skill button starts the wind-up by writing the release number (skill order k + 1)
// into skill_choose and setting alarm 8 to the wind-up's length; when it fires, the
// release creates the skill's object(s) at their starting places, shows a ring and the
// skill's name over the hero, sets the game back to 60 frames a second and returns the
// hero from his wind-up pose to standing.
//
// A wind-up that ends after the run has failed, or with the hero gone, releases
// nothing: the frame rate still goes back to 60, the hero's wind-up state is cleared
// (a dying hero keeps his death pose) and the background tint is lifted unless the
// failure's result has dimmed it meanwhile.
#pragma once

#include <array>

#include "engine/instance.h"

namespace zembo {

class Room;

class SKILL_CONTROL : public Instance {
    ZEMBO_KIND(SKILL_CONTROL, Instance)
public:
    static constexpr int kReleaseAlarm = 8;
    static constexpr int kFrameRate = 60;  // after the release

    double skill_choose = 0;  // release number 1 to 7; kept after the release
    const KindInfo* stickman = nullptr;  // the hero kind

    void create() override;
    void alarm(int n) override;
    void draw(Canvas&) override {}
    void room_end() override { destroy(); }

    // The release of skill_choose, as alarm 8 runs it.
    void release();
};

// A marker without behaviour but its own removal at room end.
class skill_block : public Instance {
    ZEMBO_KIND(skill_block, Instance)
public:
    void draw(Canvas&) override {}
    void room_end() override { destroy(); }
};

// Where each release puts its ring, and its colour, by release number 1 to 7.
struct ReleaseRing {
    double dx, dy;     // from the hero
    bool at_control;   // the lightning's ring stands on SKILL_CONTROL
    Colour colour;
};
extern const std::array<ReleaseRing, 7> kReleaseRings;

}  // namespace zembo
