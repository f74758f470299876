// The panel: a background (a two-colour rounded rectangle and/or a picture) that other
// controls attach to by setting their uiAnchor to it. Through the base's anchoring
// its children move, fade, zoom and pulse with it. The panel also carries its enabled
// and visible states over to its children and back (what decides for children with
// uiAnchorProps 0), and it can be modal: every control outside it then ignores touches
// and is drawn dimmed.
//
//   auto* p = room.create<ui_panel>(700, 120);
//   p->set_size(520, 480);
//   p->uiPanelSprite = "spr_detail_panel";
//   auto* buy = room.create<ui_button>(760, 500);
//   buy->uiAnchor = p;          // in the room set-up, before the first frame
//   ...
//   p->uiMoveX = 300; p->uiAniMove = 1;   // slide in: the children come along
//   p->uiSetModal = 1;                     // only the panel's children take touches
#pragma once

#include <string>
#include <vector>

#include "ui/ui_defaults.h"

namespace zembo {

class ui_panel : public ui_defaults {
    ZEMBO_KIND(ui_panel, ui_defaults)
public:
    // A child's own state, saved when the panel took it over.
    struct SavedState {
        UiRef<ui_defaults> id;
        int state = 1;
    };

    Colour uiBackColor2 = colour::blue;  // 0 stands for uiBackColor
    int uiDrawRectangle = 0;         // 1: square corners
    std::string uiPanelSprite;       // picture; empty = none
    double uiSpriteIndex = 0;
    double uiSpriteScale = 1;  // 0 stretches the picture over the panel
    int uiSetModal = 0;        // 1: modal from the next step; 0 ends it

    int OldEnabled = -1, OldVisible = -1;  // the states last seen; -1 before the first step
    int whatchanged = 0;                   // 1 enabled, 2 visible: the last state carried over
    std::vector<UiRef<ui_defaults>> array_ids;  // the children found at the last carry-over
    // Each state keeps the children it was saved from: a panel disabled and then hidden
    // gives both back, whichever it gets back first.
    std::vector<SavedState> array_Enabled, array_Visible;
    int panelfocused = 0;  // 1 while the modal mode is applied

    void create() override;
    void step() override;

    // The controls whose uiAnchor is this panel, in the room's order.
    std::vector<ui_defaults*> children() const;
    bool is_child(const ui_defaults& c) const { return c.uiAnchor.is(this); }

protected:
    void draw_control(Canvas& c) override;
    // A modal panel that goes lets the rest of the screen take touches again.
    void control_destroyed() override;

private:
    void carry_over(int ui_defaults::*field, int now, std::vector<SavedState>& saved);
    void set_modal_block(int handle);
};

}  // namespace zembo
