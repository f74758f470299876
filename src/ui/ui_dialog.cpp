/*
 * Runs a dialog through one cycle of show, block, click and close. Creation builds all the parts
 * hidden or empty and ties them to the dialog; later code only places, shows and hides them. A
 * show request is picked up in the step, which starts the fade-in and sets the modal flag, and a
 * change of that flag blocks or frees the other controls. While the dialog is visible each draw
 * ends in a new layout, so changed captions and the current fade reach the parts. A button click
 * comes back as a user event that stores the result, starts the fade-out and tells the owner.
 */
#include "ui/ui_dialog.h"

#include <algorithm>

#include "engine/sprite.h"

namespace zembo {

namespace {

// Wraps a label's text anew for its current width.
void relayout(ui_label& l, Canvas* c) {
    if (c) l.layout(*c);
    else l.user_event(1, nullptr);
}

}  // namespace

// ---- creation and destruction ---------------------------------------------------------

void ui_dialog::create() {
    ui_defaults::create();
    uiBackColor = colour::aqua;
    canfocus = 0;
    uiVisible = 0;
    set_size(640, 300);
    uiDialogWidth = box_width();

    // The uiAnchor link is also how block() and unblock() tell the dialog's own parts from other
    // controls, so a new part must go through here. The stored id is what destroys it with the
    // dialog.
    auto anchor = [this](ui_defaults& p, bool own_state) {
        p.uiAnchor = this;
        p.uiAnchorPos = 0;
        if (own_state) p.uiAnchorProps = 0;
        parts_.push_back(p.id());
    };

    auto* title = room().create<ui_label>(x, y);
    title->uiAlign = 1;
    title->uiTextColor = colour::teal;
    title->uiDrawShadows = 3;
    title->uiBackColor2 = colour::dkgray;
    title->uiCenterWrap = 0;
    anchor(*title, false);
    uiTitle = title;

    auto* sub = room().create<ui_label>(x, y);
    sub->uiAlign = 1;
    sub->uiTextColor = colour::white;
    sub->uiDrawShadows = 3;
    sub->uiBackColor2 = colour::dkgray;
    anchor(*sub, false);
    uiSubTitle = sub;

    auto* check = room().create<ui_checkbox>(x, y);
    check->uiAlign = 2;
    check->uiTextColor = colour::green;
    check->uiVisible = 0;
    anchor(*check, true);
    uiCheckBox = check;

    UiRef<ui_editbox>* edits[] = {&uiEditBox1, &uiEditBox2};
    for (int i = 0; i < 2; ++i) {
        auto* e = room().create<ui_editbox>(x, y);
        e->uiVisible = 0;
        e->uiTextLabel.clear();
        e->uiTabOrder = 90001 + i;
        if (i == 1) e->uiPasswordChar = "*";
        anchor(*e, true);
        *edits[i] = e;
    }

    UiRef<ui_button_ani>* buttons[] = {&uiButtons1, &uiButtons2, &uiButtons3, &uiButtons4};
    for (int i = 0; i < 4; ++i) {
        auto* b = room().create<ui_button_ani>(x, y);
        b->uiBackColor = colour::white;
        b->uiBackColor2 = colour::white;
        b->uiShadowColor = 0;
        b->uiTextColor = 0;
        b->uiTextValue.clear();
        b->uiVisible = 0;
        // Only the height is settled here; the width depends on how many buttons are in use, so
        // layout() gives it.
        b->set_size(-1, uiButtonHeight);
        b->uiEventObject = UiOwner(static_cast<Instance*>(this));
        // The click handler identifies the button by this name, so the two must change together.
        b->uiControlName = "button" + std::to_string(i + 1);
        anchor(*b, true);
        *buttons[i] = b;
    }
}

// The UiRef members would not do here, since they read as null for a deactivated part.
void ui_dialog::control_destroyed() {
    // By id over every control, deactivated ones too: no part may outlive the dialog.
    for (Instance* p : room().list(ui_defaults::kind_info()))
        if (p->alive() && std::find(parts_.begin(), parts_.end(), p->id()) != parts_.end()) p->destroy();
    parts_.clear();
}

// Null also for a part that is destroyed or deactivated, so callers test the result.
ui_button_ani* ui_dialog::button(int i) const {
    switch (i) {
        case 1: return uiButtons1.get();
        case 2: return uiButtons2.get();
        case 3: return uiButtons3.get();
        case 4: return uiButtons4.get();
        default: return nullptr;
    }
}

// ---- step and user events -----------------------------------------------------------------

void ui_dialog::step() {
    if (uiShowDialog == 1) {
        uiShowDialog = 0;
        // Shown again while still fading out from the last click (an owner that asks its
        // next question at once): the old fade-out must not take the new dialog away and
        // leave every control blocked behind an invisible one.
        uiFadeOut = 0;
        // Must follow the reset of uiFadeOut, because layout() keeps the buttons disabled while
        // that is 1.
        layout(nullptr);
        uiVisible = 1;
        uiAlpha = 0.03;
        uiFadeIn = 1;
        uiSetModal = 1;
    }
    // panelfocused holds what was last done, so block and unblock run once per change, not in
    // every step. If the owner asks for the dialog again before the next step, uiSetModal is back
    // to 1 by this test and the block simply stays on.
    if (uiSetModal == 1 && panelfocused == 0) {
        user_event(ui_dialog_event::block, nullptr);
        panelfocused = 1;
    } else if (uiSetModal == 0 && panelfocused == 1) {
        user_event(ui_dialog_event::unblock, nullptr);
        panelfocused = 0;
    }
}

void ui_dialog::user_event(int n, Instance* other) {
    switch (n) {
        case ui_dialog_event::button_clicked: {
            const auto* b = dynamic_cast<const ui_defaults*>(other);
            const std::string name = b ? b->uiControlName : std::string();
            // A null or foreign sender leaves the name empty and gives -1; "button3" gives 3.
            uiDialogResult = name == "button1"   ? 1
                             : name == "button2" ? 2
                             : name == "button3" ? 3
                             : name == "button4" ? 4
                                                 : -1;
            uiFadeOut = 1;
            uiSetModal = 0;  // the block ends in the next step
            // Comes last, so the owner finds the result already stored and nothing here overwrites
            // what it sets, such as a new uiShowDialog.
            notify_owner(uiEventNum, true);
            break;
        }
        case ui_dialog_event::layout: layout(nullptr); break;
        case ui_dialog_event::block: block(); break;
        case ui_dialog_event::unblock: unblock(); break;
        default: ui_defaults::user_event(n, other); break;
    }
}

void ui_dialog::block() {
    double least = 0;
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (c.uiAnchor.is(this)) return;
        c.uiMouseHandle = 0;
        least = std::min(least, c.depth);
    });
    // Lower depth is nearer the front. With other controls at -5 and 10, the dialog goes to -6 and
    // any part at -6 or more goes to -7.
    depth = least - 1;
    // The loop above also switched off the dialog itself, as it is not its own anchor.
    uiMouseHandle = 1;
    // The parts go in front of the dialog now, not a frame late through their anchor.
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (c.uiAnchor.is(this) && c.depth >= depth) c.depth = depth - 1;
    });
}

void ui_dialog::unblock() {
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (!c.uiAnchor.is(this)) c.uiMouseHandle = 1;
    });
    uiMouseHandle = 1;
}

// ---- layout -----------------------------------------------------------------------------

void ui_dialog::layout(Canvas* c) {
    if (!c) c = Canvas::measurer();
    const double dw = uiDialogWidth;
    if (uiDialogPosY != -1) y = uiDialogPosY;
    if (uiDialogPosX != -1) x = uiDialogPosX;

    // Counts captions, not positions, and the placing loop below stops at n. With captions on
    // buttons 1 and 3, n is 2 and button 3 is never placed, so captions must run from button 1
    // upward.
    int n = 0;
    for (int i = 1; i <= 4; ++i) {
        ui_button_ani* b = button(i);
        if (!b) continue;
        if (!b->uiTextValue.empty()) ++n;
        b->uiEnabled = uiFadeOut == 1 ? 0 : 1;  // a second click while closing cannot report
    }
    // Without any caption there would be no button to close the dialog with.
    if (n == 0) {
        if (ui_button_ani* b = button(1)) b->uiTextValue = "OK";
        n = 1;
    }
    uiNumButtons = n;

    double cy = y + 10;
    // For a width of 640 and two buttons, gap is 45 and bw is 320 - 45 = 275. The row is then 595
    // wide and starts at x + 22, with the second button at x + 342.
    const double gap = ui_div(dw, 14);
    const double bw = ui_div(dw, n) - gap;

    if (ui_label* t = uiTitle.get()) {
        t->x = x + 10;
        t->y = cy;
        t->set_size(dw, -1);
        // The text must be wrapped at the new width before uiCurHeight is read, as the wrapping
        // decides how far down the next part goes.
        relayout(*t, c);
        t->uiAlpha = uiAlpha;
        t->uiVisible = uiVisible;
        cy += t->uiCurHeight;
    }
    if (ui_label* s = uiSubTitle.get()) {
        s->x = x + 10;
        s->y = cy;
        s->set_size(dw - 20, -1);
        relayout(*s, c);
        s->uiAlpha = uiAlpha;
        s->uiVisible = uiVisible;
        cy += s->uiCurHeight + 8;
    }
    for (ui_editbox* e : {uiEditBox1.get(), uiEditBox2.get()}) {
        if (!e) continue;
        // An edit box is in use only when it has a label; otherwise it is hidden and takes no
        // height.
        if (e->uiTextLabel.empty()) {
            e->uiVisible = 0;
            continue;
        }
        e->x = x + ui_div(dw, 2);
        e->y = cy;
        e->set_size(ui_div(dw, 2) - 50, -1);
        e->uiAlpha = uiAlpha;
        e->uiVisible = uiVisible;
        cy += e->uiCurHeight + 5;
    }
    if (ui_checkbox* k = uiCheckBox.get()) {
        if (k->uiTextValue.empty()) {
            k->uiVisible = 0;
        } else {
            // A caption 100 wide in a 640 dialog gives a control 200 wide starting at x + 195.
            const double cw = ui_measure(k->uiFont, k->uiTextValue).w;
            k->x = x + ui_div(dw - (cw + 150), 2);
            k->y = cy;
            k->set_size(cw + 100, -1);
            k->uiAlpha = uiAlpha;
            k->uiVisible = uiVisible;
            cy += k->uiCurHeight + 5;
        }
    }
    cy += 20;

    double bx = x + ui_div(dw - (n * bw + (n - 1) * gap), 2);
    for (int i = 1; i <= n; ++i, bx += bw + gap) {
        ui_button_ani* b = button(i);
        if (!b) continue;
        if (b->uiTextValue.empty()) {
            b->uiVisible = 0;  // its slot stays empty
            continue;
        }
        b->x = bx;
        b->y = cy;
        b->set_size(bw, -1);
        b->uiAlpha = uiAlpha;
        b->uiVisible = uiVisible;
    }

    // cy is a room position, so y is taken off to get a height. This is only a request:
    // box_height() below can still be the old height, and the parts were placed from the old x and
    // y. Both settle in the layouts of the following frames.
    uiSetHeight = cy + uiButtonHeight + 10 - y;
    uiSetWidth = dw;
    if (uiDialogPosX == -1) x = ui_div(room().width - dw, 2);
    if (uiDialogPosY == -1) y = ui_div(room().height - box_height(), 2);
}

// ---- drawing ----------------------------------------------------------------------------

void ui_dialog::draw_control(Canvas& c) {
    // A hidden dialog returns before layout(), so the parts have to be switched off here.
    if (uiVisible == 0) {
        for (ui_defaults* p : {static_cast<ui_defaults*>(uiSubTitle.get()), static_cast<ui_defaults*>(button(1)),
                               static_cast<ui_defaults*>(button(2)), static_cast<ui_defaults*>(button(3)),
                               static_cast<ui_defaults*>(button(4)), static_cast<ui_defaults*>(uiCheckBox.get()),
                               static_cast<ui_defaults*>(uiEditBox1.get()),
                               static_cast<ui_defaults*>(uiEditBox2.get())})
            if (p) p->uiVisible = 0;
    }
    if (collapsed() || uiVisible == 0) return;
    if (uiDrawRounded == 0) uiRadiusX = uiRadiusY = 0;
    const double w = box_width(), h = box_height();

    double px = x, py = y;  // the picture's corner
    if (uiCustomDrawBack) {
        uiCustomDrawBack(c, x, y, x + w, y + h, uiBackColor, uiBackColor2);
    } else if (uiDrawBackColor == 1) {
        const double r = ui_radius(uiRadiusX, uiRadiusY, w, h);
        // The shadow is drawn first so that the panel covers all but its right and bottom edges.
        c.set_colour(uiShadowColor);
        c.round_rect(x + 3, y + 3, x + w + 3, y + h + 3, r, false);
        c.round_rect_colour(x, y, x + w, y + h, r, uiBackColor, ui_colour_or(uiBackColor2, uiBackColor),
                            uiDrawOutline == 1);
        px = x + 2;
        py = y + 2;
    }

    if (!uiDialogSprite.empty()) {
        if (const Sprite* s = sprite_find(uiDialogSprite)) {
            double sx = uiSpriteScale, sy = uiSpriteScale;
            Colour tint = uiImageBlend;
            // Stretches from the picture's corner to the far edges: on a 640 wide standard panel,
            // a sprite 319 wide gets 638 / 319 = 2.
            if (uiSpriteScale == 0) {
                sx = (x + w - px) / s->width;
                sy = (y + h - py) / s->height;
                tint = image_blend;
            }
            const double saved = c.alpha();
            c.set_alpha(uiAlpha);
            // Sprites are placed by their origin, so the scaled origin is added to bring the
            // top-left corner to px, py.
            c.sprite(s->name, uiSpriteIndex, px + s->xorigin * sx, py + s->yorigin * sy, sx, sy, 0, tint);
            c.set_alpha(saved);
        }
    }

    layout(&c);
}

}  // namespace zembo
