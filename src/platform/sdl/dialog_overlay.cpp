/*
 * Draws the open dialog over a dimmed 1280 by 720 screen and turns a press into an answer. Each
 * draw() rebuilds the button rectangles, press() looks a point up in them and gives an action
 * code, and apply() passes that code on to the pending dialogs. A dialog must therefore be drawn
 * before it can be pressed. The typed text lives across frames between these calls.
 */
#include "platform/sdl/dialog_overlay.h"

#include "engine/gml.h"

namespace zembo {

void DialogOverlay::draw(Canvas& c, const OpenDialog& d, bool ko) {
    // Only a new id refills typed; doing it on every frame would wipe out what the player has
    // entered.
    if (d.id != shown_id) {
        shown_id = d.id;
        typed = d.kind == DialogKind::text ? d.default_text
                : d.kind == DialogKind::number ? std::to_string(to_ll(d.default_number))
                                               : "";
    }
    c.reset_view();
    c.set_alpha(0.55);
    c.set_colour(colour::black);
    c.rectangle(0, 0, 1280, 720, false);
    // The dimming alone is see-through; the panel and its text need full alpha again.
    c.set_alpha(1);
    c.round_rect_colour(340, 220, 940, 500, 18, make_colour_rgb(250, 250, 245), make_colour_rgb(215, 210, 200),
                        false);
    c.set_colour(make_colour_rgb(90, 80, 70));
    c.round_rect(340, 220, 940, 500, 18, true);
    c.set_font(ko ? 1 : 10);
    c.set_colour(make_colour_rgb(40, 35, 30));
    c.set_halign(HAlign::center);
    c.set_valign(VAlign::middle);
    // A typed answer needs the field from y 350 to 395, so the text area then ends at 346.
    // Otherwise it runs to 416, just above the buttons at 420.
    const bool typing = d.kind == DialogKind::text || d.kind == DialogKind::number;
    {
        // The text has the panel above the field or the buttons.
        const TextContainer area(c, 350, 228, 930, typing ? 346 : 416, "dialog text");
        c.text_ext(640, 300, d.text, -1, 540);
    }
    buttons.clear();
    if (typing) {
        const TextContainer field(c, 380, 350, 900, 395, "dialog field");
        c.set_colour(colour::white);
        c.rectangle(380, 350, 900, 395, false);
        c.set_colour(make_colour_rgb(40, 35, 30));
        c.rectangle(380, 350, 900, 395, true);
        // Escaped for drawing only: apply() sends typed as it stands, without the trailing
        // underscore.
        c.text(640, 372, escape_hashes(typed) + "_");
    }
    // Draws a button and records the same rectangle for press(), so the two cannot drift apart.
    // Centres 540 and 740 give 450 to 630 and 650 to 830.
    auto button = [&](double x, const char* label, int action) {
        c.round_rect_colour(x - 90, 420, x + 90, 475, 12, make_colour_rgb(120, 200, 120),
                            make_colour_rgb(60, 140, 60), false);
        c.set_colour(colour::white);
        const TextContainer box(c, x - 90, 420, x + 90, 475, "dialog button");
        c.text(x, 447, label);
        buttons.push_back({x - 90, 420, x + 90, 475, action});
    };
    if (d.kind == DialogKind::question) {
        button(540, !d.yes_caption.empty() ? d.yes_caption.c_str() : ko ? "예" : "Yes", 1);
        button(740, !d.no_caption.empty() ? d.no_caption.c_str() : ko ? "아니오" : "No", 2);
    } else if (d.kind == DialogKind::message) {
        button(640, "OK", 0);
    } else {
        button(540, "OK", 0);
        button(740, ko ? "취소" : "Cancel", 3);
    }
    c.set_halign(HAlign::left);
    c.set_valign(VAlign::top);
}

int DialogOverlay::press(double x, double y) const {
    // Right and bottom edges lie outside: a button centred on 640 takes x from 550 up to, but not
    // including, 730.
    for (const auto& b : buttons)
        if (x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2) return b.action;
    return -1;
}

// Code 0 depends on the kind: a message is just acknowledged, while other kinds send typed. A
// miss, -1, changes nothing.
void DialogOverlay::apply(PendingDialogs& dialogs, const OpenDialog& d, int action) {
    switch (action) {
        case 0:
            if (d.kind == DialogKind::message) dialogs.answer_ok();
            else dialogs.answer_text(typed);
            break;
        case 1: dialogs.answer_yes_no(true); break;
        case 2: dialogs.answer_yes_no(false); break;
        case 3: dialogs.cancel(); break;
        default: break;
    }
}

}  // namespace zembo
