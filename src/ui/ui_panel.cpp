/*
 * Draws the panel's background and passes its state on to the controls anchored to it. Step
 * compares the enabled and visible flags with those last seen, and a change makes carry_over save
 * or give back the children's own values. Modal mode switches uiMouseHandle on the controls
 * outside, and panelfocused records that this was done, so that either step or the panel's
 * destruction undoes it.
 */
#include "ui/ui_panel.h"

#include "engine/sprite.h"

namespace zembo {

void ui_panel::create() {
    ui_defaults::create();
    uiBackColor = colour::navy;
    canfocus = 0;
}

std::vector<ui_defaults*> ui_panel::children() const {
    std::vector<ui_defaults*> out;
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (&c != this && is_child(c)) out.push_back(&c);
    });
    return out;
}

// ---- every step -----------------------------------------------------------------

void ui_panel::step() {
    // The first step only records the states, so a panel disabled during room set-up does not push
    // that onto its children.
    if (OldEnabled == -1) OldEnabled = uiEnabled;
    if (OldVisible == -1) OldVisible = uiVisible;
    if (uiEnabled != OldEnabled) {
        OldEnabled = uiEnabled;
        whatchanged = 1;
        carry_over(&ui_defaults::uiEnabled, uiEnabled, array_Enabled);
    }
    if (uiVisible != OldVisible) {
        OldVisible = uiVisible;
        whatchanged = 2;
        carry_over(&ui_defaults::uiVisible, uiVisible, array_Visible);
    }
    // Acts only when the request and panelfocused differ, so it reaches the controls that exist at
    // that moment.
    if (uiSetModal == 1 && panelfocused == 0) {
        set_modal_block(0);
        panelfocused = 1;
    } else if (uiSetModal == 0 && panelfocused == 1) {
        set_modal_block(1);
        panelfocused = 0;
    }
}

void ui_panel::carry_over(int ui_defaults::*field, int now, std::vector<SavedState>& saved) {
    if (now == 0) {
        // Taken away: each child's own state is kept, then it takes the panel's.
        saved.clear();
        array_ids.clear();
        for (ui_defaults* child : children()) {
            saved.push_back({child, child->*field});
            array_ids.emplace_back(child);
            child->*field = now;
        }
    } else {
        // A child already at 0 when the panel was disabled returns to 0, not 1. References that no
        // longer resolve are skipped.
        for (const SavedState& s : saved)
            if (ui_defaults* child = s.id.get()) child->*field = s.state;
        saved.clear();
        array_ids.clear();
    }
}

void ui_panel::set_modal_block(int handle) {
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (&c != this && !is_child(c)) c.uiMouseHandle = handle;
    });
    uiMouseHandle = 1;
}

void ui_panel::control_destroyed() {
    if (panelfocused == 1) {
        set_modal_block(1);
        panelfocused = 0;
    }
}

// ---- drawing ----------------------------------------------------------------------

void ui_panel::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0) return;
    if (uiDrawRectangle == 1) uiRadiusX = uiRadiusY = 0;
    const double w = box_width(), h = box_height();
    double inset = 0;
    if (uiDrawBackColor == 1) {
        c.round_rect_colour(x, y, x + w, y + h, ui_radius(uiRadiusX, uiRadiusY, w, h), uiBackColor,
                            ui_colour_or(uiBackColor2, uiBackColor), uiDrawOutline == 1);
        // Shifts the picture off the left and top edges. Stretched over a panel 520 wide, it
        // starts at x + 2, is 518 wide and ends at x + 520.
        inset = 2;
    }
    if (uiPanelSprite.empty()) return;
    const Sprite* spr = sprite_find(uiPanelSprite);
    if (!spr) return;
    double xs = uiSpriteScale, ys = uiSpriteScale;
    if (uiSpriteScale == 0) {
        xs = (w - inset) / spr->width;
        ys = (h - inset) / spr->height;
    }
    // The picture keeps the panel's own opacity, even while it is dimmed (as a button's),
    // tinted with the panel's own blend colour.
    const double saved = c.alpha();
    c.set_alpha(uiAlpha);
    // Adding the scaled origin cancels the sprite's own offset, so its top left corner lands on
    // the inset point.
    c.sprite(spr->name, uiSpriteIndex, x + inset + spr->xorigin * xs, y + inset + spr->yorigin * ys, xs, ys, 0,
             image_blend);
    c.set_alpha(saved);
}

}  // namespace zembo
