// The help screen GAME_GUIDE: eight of the lobby's menu buttons, each beside a
// paragraph on what that part of the game offers. The back key returns to the lobby.
// The buttons lead where the lobby's do, through a router of this room's own: a second
// lobby controller here would ask the quit question and look for the option boxes.
#pragma once

#include <span>

#include "engine/instance.h"

namespace zembo {

inline constexpr const char* kGuideRoomName = "GAME_GUIDE";

// One button of the help screen and its paragraph.
struct GuideEntry {
    const char* control;
    const char* caption_ko;
    const char* caption_other;
    int font_ko;          // captions in other languages use font 10
    const char* paragraph;  // the same in every language; starts with a line break
};
std::span<const GuideEntry> guide_entries();

// Every frame: the back key pressed in it leads to GAME_LOBBY.
class GAME_GUIDE_CONTROL : public Instance {
    ZEMBO_KIND(GAME_GUIDE_CONTROL, Instance)
public:
    void step() override;
};

// The owner of the help screen's buttons: routes them by control name as the lobby does.
class guide_router : public Instance {
    ZEMBO_KIND(guide_router, Instance)
public:
    void user_event(int n, Instance* other) override;
};

// Where a paragraph may run: from its left edge, this many pixels wide.
inline constexpr double kGuideTextWidth = 455;

}  // namespace zembo
