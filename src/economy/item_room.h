// Room ITEM_ROOM, the artifacts: the fourteen catalogue entries in a horizontal list
// over a detail panel (button caption, level, success figure, cost, effect text). The
// button buys level 1, makes one enhancement attempt (paid and rolled at the press,
// saved at once, shown after a three-number countdown while the screen shakes), or on
// a placeholder entry opens the store rating prompt.
#pragma once

#include <string>

#include "economy/list_screen.h"
#include "engine/instance.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_checkbox.h"
#include "ui/ui_counting.h"
#include "ui/ui_defaults.h"

namespace zembo {

inline constexpr const char* kItemRoomName = "ITEM_ROOM";
inline constexpr const char* kEnhanceButtonName = "ui_enhence_button";
// Control names of the panel's figures, so tests and benches can find them.
inline constexpr const char* kItemCostName = "item_cost";
inline constexpr const char* kItemEggsName = "item_eggs";
inline constexpr const char* kItemSuccessName = "item_success";
inline constexpr const char* kItemSuccessCaptionName = "item_success_caption";
inline constexpr const char* kItemCountdownName = "item_countdown";
inline constexpr double kProtectionEggs = 3;

// The protection box: the kit's check box, but it ticks only while the player holds
// at least three eggs.
class obj_egg_enhace_checked : public ui_checkbox {
    ZEMBO_KIND(obj_egg_enhace_checked, ui_checkbox)
public:
    void pointer_pressed(int touch) override;
};

class ITEM_ROOM_CONTROL : public Instance {
    ZEMBO_KIND(ITEM_ROOM_CONTROL, Instance)
public:
    static constexpr int kCountdownAlarm = 1;
    static constexpr int kIdle = 3, kSuccessPending = 1, kFailurePending = 2;

    int enhance = kIdle;
    int race = 3;         // countdown number still to show
    int countdown = 0;    // 1: show `race` at the next step
    int egg_enhance = 0;  // 1: protection chosen (copied from the box every frame)
    double item = 0;      // own level of the entry shown when the countdown ended
    UiRef<obj_ui_label> ui_race_info;   // the description
    UiRef<obj_ui_label> ui_item_level;  // the level, beside the button

    void alarm(int n) override;
    void step() override;
    void user_event(int n, Instance* other) override;
    void room_start() override;
    void room_end() override;

    // The button on entry `i` below 8 (-1 = nothing chosen): buy, refuse or attempt,
    // then save.
    void ITEM_BUY(int i);
    // The countdown's end: the message of the attempt, the panel for the entry chosen now.
    void ITEM_COUNTDOWN();
    // Fills the panel for entry `i` (-1 = nothing chosen).
    void ITEM_INFO(int i);

    ListScreen& screen() { return screen_; }

private:
    void fill_panel(int i);
    void show_level_label(double total, double bonus);
    void recreate_labels();
    void countdown_step();
    void rating_prompt() const;

    ListScreen screen_{item_room_layout()};
    static ListScreenLayout item_room_layout();
};

}  // namespace zembo
