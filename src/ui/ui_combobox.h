// The combo box: a box showing the chosen text and an arrow. A press opens a drop-down
// list of the choices (a ui_listbox made for the purpose) directly below the box, or
// above it when there is no room below; choosing a line puts its text into the box,
// tells the owner and closes the list a fifth of a second later. While the list is
// open every control under it is blocked, so a press meant for the list reaches only
// the list.
//
//   auto* cb = room.create<ui_combobox>(100, 100);
//   cb->items = {"Easy", "Normal", "Hard"};
//   cb->uiEventObject = &obj_my_screen::kind_info();   // an object kind only
//
// The owner hears user event uiEventNum with the combo box as the other instance and
// reads `itemindex` and `uiTextValue`; `modified` is set on every choice.
#pragma once

#include <string>
#include <vector>

#include "ui/ui_defaults.h"
#include "ui/ui_listbox.h"

namespace zembo {

class ui_combobox : public ui_defaults {
    ZEMBO_KIND(ui_combobox, ui_defaults)
public:
    std::vector<std::string> items{"Items Not Set"};
    int itemindex = -1;
    UiRef<ui_listbox> lookupid;  // the open drop-down; none while closed
    double lineheight = 24;      // of the drop-down, measured at each opening
    double cx1 = 1, cy1 = 1, cx2 = 2, cy2 = 2;  // the drop-down's rectangle, set at each opening
    int uiDrawArrowUp = 0;  // 1 once it opened upward: from then on it always does

    // ---- events, in frame order
    void create() override;
    void alarm(int n) override;
    void pointer_pressed(int touch) override;
    void user_event(int n, Instance* other) override;

    bool is_open() const { return !lookupid.none(); }
    Box dropdown_box() const { return Box{cx1, cy1, cx2, cy2}; }
    // Frames from a choice to the close: a fifth of the room's frame rate (at least 1).
    int close_delay() const;

protected:
    void draw_control(Canvas& c) override;
    void control_destroyed() override { close_list(); }

private:
    void open_list();
    // Alarm 0: unblocks the controls under the drop-down and destroys it.
    void close_list();
};

}  // namespace zembo
