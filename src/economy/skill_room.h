// Room SKILL_ROOM: the seven skills and seven locked places in a horizontal list; a tap
// raises the detail panel with the skill's level, description, price and the
// learn/level button; a release on empty background lowers it and clears the choice.
#pragma once

#include <string>
#include <string_view>

#include "economy/list_screen.h"
#include "engine/instance.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_defaults.h"

namespace zembo {

inline constexpr int kSkillRoomEntries = 14;  // seven skills, then seven "LOCK"
inline constexpr const char* kSkillButtonName = "skill_available";
inline constexpr const char* kSkillPriceName = "skill_price";
inline constexpr const char* kSkillCurrencyName = "skill_currency";

class SKILL_ROOM_CONTROL : public Instance {
    ZEMBO_KIND(SKILL_ROOM_CONTROL, Instance)
public:
    UiRef<obj_ui_label> ui_skill_level;  // above the panel's button
    UiRef<obj_ui_label> ui_skill_info;   // at the panel's lower left

    void step() override;
    void room_start() override;
    void user_event(int n, Instance* other) override;

    // Fills the panel for list entry k; anything but 0 to 6 gets the locked texts.
    void SKILL_INFO(int k);
    // After a learn or level-up of skill k: counters, price, icon and level label.
    void refresh_after_buy(int k);

    ListScreen& screen() { return screen_; }
    // The list and panel places; the panel slides down on a background release.
    static ListScreenLayout layout();

private:
    void make_labels();
    void select(int k);
    void close();
    ListScreen screen_{layout()};
};

// Learns or levels skill k (the list's index; anything but 0 to 6 does nothing).
void SKILL_BUY(int k);

// "LEVEL t (PET b)" for skill k, from the totals.
std::string skill_level_text(int k);

// The skill room's cell renderer, which the dungeon lobby's list uses too.
double scr_listhorz_drawitem_skill_room(Canvas& c, ui_listbox_horz& list, int index, double x, double y,
                                        double height, double width, const std::string& caption, int selected,
                                        std::string_view picture);

}  // namespace zembo
