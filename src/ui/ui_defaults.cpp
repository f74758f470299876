/*
 * Carries what the controls share: key clicks, focus, owner events, runners and the frame pass.
 * Callers mostly set request fields, which base_pass carries out once and resets to 0 or -1.
 * Drawing runs base_pass, then the kind's draw_control, then draw_end, inside a save and restore
 * of the canvas state. Runners are separate instances tied to a control by EaseControl and found
 * by scanning the room, so a control has to end its own when it is destroyed.
 */
#include "ui/ui_defaults.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gml.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "engine/utf8.h"
#include "ui/ui_ani_control.h"

namespace zembo {

namespace {

// The kit's small sprite. Controls are sized by scaling it; its frames are the tick
// boxes and arrows the kinds draw unscaled.
void draw_ui_control(Canvas& c, int frame, double w, double h) {
    const Colour ink = make_colour_rgb(40, 48, 64);
    switch (frame) {
        case 0:
            c.round_rect_colour(0, 0, w, h, 5, make_colour_rgb(236, 240, 246), make_colour_rgb(180, 190, 206), false);
            break;
        case 1:
        // Both frames draw the same box, so ticking adds only the mark and nothing shifts.
        case 2: {
            c.set_colour(make_colour_rgb(150, 158, 172));
            c.round_rect(2, 3, w - 1, h, 5, false);  // a little shadow under the box
            c.round_rect_colour(1, 1, w - 2, h - 2, 5, colour::white, make_colour_rgb(222, 228, 238), false);
            c.set_colour(ink);
            c.round_rect(1, 1, w - 2, h - 2, 5, true);
            if (frame == 2) {
                c.set_colour(make_colour_rgb(30, 160, 60));
                c.line(w * 0.22, h * 0.52, w * 0.43, h * 0.74, 4);
                c.line(w * 0.43, h * 0.74, w * 0.80, h * 0.26, 4);
            }
            break;
        }
        case 3:
            c.set_colour(ink);
            c.triangle(w * 0.3, h * 0.2, w * 0.75, h * 0.5, w * 0.3, h * 0.8, false);
            break;
        case 4:
            c.set_colour(ink);
            c.triangle(w * 0.2, h * 0.32, w * 0.8, h * 0.32, w * 0.5, h * 0.74, false);
            break;
        default:
            // The arrow pointing up, for frame 5 and for any number without a case.
            c.set_colour(ink);
            c.triangle(w * 0.2, h * 0.68, w * 0.8, h * 0.68, w * 0.5, h * 0.26, false);
            break;
    }
}

const SpriteEntry s_ui_control{Sprite{std::string(kUiControlSprite), 24, 24, 0, 0, 6, {}, draw_ui_control}};

// The last character of a UTF-8 text, lower-cased when it is ASCII.
std::string last_char_lower(std::string_view s) {
    if (s.empty()) return {};
    // Dropping the last character tells where it starts, so all its bytes are kept. A multi-byte
    // character is longer than 1 and skips the lower-casing.
    std::string out(s.substr(utf8_drop_last(s).size()));
    if (out.size() == 1 && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
}

std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

}  // namespace

// Cuts toward zero, so 7 by 2 gives 3 and -7 by 2 gives -3. A zero divisor gives 0 instead of
// infinity.
double ui_div(double a, double b) { return b == 0 ? 0 : std::trunc(a / b); }

double ui_radius(double rx, double ry, double w, double h) {
    const double r = std::min(rx, ry);
    // A corner can't exceed half the shorter side: radii 20 and 30 on a box of 200 by 24 give 12.
    // A negative radius becomes 0.
    return std::max(0.0, std::min({r, std::fabs(w) / 2, std::fabs(h) / 2}));
}

TextSize ui_measure(int font, std::string_view s) {
    // Without a measuring canvas the result is a default TextSize. Otherwise the canvas's own font
    // is put back after measuring.
    Canvas* c = Canvas::measurer();
    if (!c) return {};
    const int saved = c->font();
    c->set_font(font);
    const TextSize t{c->string_width(s), c->string_height(s)};
    c->set_font(saved);
    return t;
}

// ---- creation and destruction ---------------------------------------------

void ui_defaults::create() {
    // A sprite that is already set stays, along with its animation speed.
    if (!sprite_index) {
        set_sprite(kUiControlSprite);
        image_speed = 0;  // its frames are tick boxes and arrows, not an animation
    }
    // The resting scale and size that zooming starts from and returns to; read after the sprite is
    // set, because they depend on it.
    uiOrigXscale = image_xscale;
    uiOrigYscale = image_yscale;
    uiOrigWidth = uiCurWidth = sprite_width();
    uiOrigHeight = uiCurHeight = sprite_height();
    uiGUIWidth = room().width;
    uiGUIHeight = room().height;
}

void ui_defaults::destroyed() {
    // The kind's hook comes first; a combo box closes its list there.
    control_destroyed();
    destroy_runners();
}

void ui_defaults::destroy_runners() {
    // Deactivated runners too: a runner must never outlive its control.
    for (Instance* p : room().list(ui_ani_control::kind_info())) {
        auto* r = static_cast<ui_ani_control*>(p);
        if (r->alive() && r->EaseControl == this) r->destroy();
    }
}

void ui_defaults::pause_runners(int pause) {
    for (Instance* p : room().list(ui_ani_control::kind_info())) {
        auto* r = static_cast<ui_ani_control*>(p);
        if (r->alive() && r->EaseControl == this) r->EasePause = pause;
    }
}

int ui_defaults::runner_count() const {
    int n = 0;
    for (Instance* p : room().list(ui_ani_control::kind_info()))
        if (p->alive() && static_cast<ui_ani_control*>(p)->EaseControl == this) ++n;
    return n;
}

void ui_defaults::set_size(double w, double h) {
    uiSetWidth = w;
    uiSetHeight = h;
    // Applied at once instead of at the next draw, so the box has its size before its first frame.
    // Passing -1 leaves that side as it is.
    apply_size_requests();
}

// 0.1 is the floor at which the collapse step stops; the tolerance absorbs rounding.
bool ui_defaults::collapsed() const { return std::fabs(uiZoomFactor - 0.1) < 1e-9; }

// ---- input ----------------------------------------------------------------

void ui_defaults::begin_step() {
    if (!runtime().input().typed.empty()) key_press();
}

void ui_defaults::key_press() {
    Input& in = runtime().input();
    if (!handled() || in.typed.empty()) return;
    if (last_char_lower(in.typed) != lower_ascii(uiClickOnChar)) return;
    // Cleared before the press, so no control that runs later in the frame reacts to the same key.
    in.typed.clear();
    pointer_pressed(0);
    // The press may have destroyed this control through its owner.
    if (alive()) pointer_released(0);
}

void ui_defaults::alarm(int n) {
    if (n == kUiDestroyAlarm) {
        // The control isn't destroyed here: the fade-out in the base pass does it once the opacity
        // reaches 0.
        uiFadeOut = 1;
        killonfade = 1;
    }
}

void ui_defaults::global_pressed(int touch) {
    if (inForm != 1 || canfocus != 1) return;
    const TouchPoint& tp = runtime().input().touch[static_cast<std::size_t>(touch)];
    bool under = false;
    room().each<ui_defaults>([&](ui_defaults& c) {
        if (!under && c.hit_test(tp.x, tp.y)) under = true;
    });
    // A press on a control leaves focus to that control's own press handling; a press on empty
    // ground clears it everywhere.
    if (under) return;
    room().each<ui_defaults>([](ui_defaults& c) {
        c.isFocused = 0;
        c.uiFocusID = nullptr;
        c.uiRefresh = 1;
    });
}

void ui_defaults::pointer_pressed(int) { base_press(); }

void ui_defaults::base_press() {
    if (inForm != 1 || canfocus != 1 || !handled()) return;
    // The loop clears isFocused on this control too, so its own flag has to be set afterwards.
    // uiRefresh tells a control to look at the focus again, which is how an open combo box learns
    // that it lost it.
    room().each<ui_defaults>([this](ui_defaults& c) {
        c.uiFocusID = this;
        c.isFocused = 0;
        c.uiRefresh = 1;
    });
    isFocused = 1;
}

// ---- the owner protocol and the click sound ---------------------------------

void ui_defaults::notify_owner(int n, bool instance_ok) {
    // A negative number switches the report off.
    if (n < 0) return;
    // A kind takes precedence over an instance, which is used only where the caller allows it.
    if (uiEventObject.kind) {
        room().user_event_kind(*uiEventObject.kind, n, this);
    } else if (instance_ok) {
        if (Instance* owner = uiEventObject.instance.get()) owner->user_event(n, this);
    }
}

void ui_defaults::click_sound() {
    // Set before the event, because the handler plays the sound only for index 1 and passes the
    // index to a script.
    soundindex = 1;
    user_event(ui_event::click_sound, nullptr);
}

void ui_defaults::user_event(int n, Instance*) {
    switch (n) {
        case ui_event::click_sound:
            if (uiCallBackSound == 0) {
                if (!uiClickSound.empty() && soundindex == 1)
                    audio_play_sound(uiClickSound, false);
            } else if (uiClickScript) {
                uiClickScript(soundindex);
            }
            break;
        case ui_event::apply_size:
            apply_size_requests();
            break;
        case ui_event::start_runner:
            start_runner();
            break;
        default:
            break;
    }
}

// ---- runners ----------------------------------------------------------------

ui_ani_control* ui_defaults::start_runner() {
    if (!alive()) return nullptr;  // a runner must not outlive its control
    auto* r = room().create<ui_ani_control>(x, y);
    r->EaseKind = EaseKind;
    r->EaseControl = this;
    r->EaseType = uiEaseType;
    r->EaseCurTime = uiEaseCurTime;
    r->EaseStart = uiEaseStart;
    r->EaseEnd = uiEaseEnd;
    r->EaseDur = uiEaseDur;
    r->EaseCurValue = uiEaseCurValue;
    // A lower depth draws later, so the runner comes after its control.
    r->depth = depth - 1;
    // Set last, when the curve, times and values are all in place.
    r->StartEase = 1;
    return r;
}

ui_ani_control* ui_defaults::start_runner(int kind, int curve, double dur) {
    // The arguments are stored in the control's own fields and stay there for a later start
    // without arguments. Start and end values are used as they stand.
    EaseKind = kind;
    uiEaseType = curve;
    uiEaseDur = dur;
    return start_runner();
}

// ---- the base pass ------------------------------------------------------------

void ui_defaults::apply_size_requests() {
    if (uiSetWidth != -1) {
        // A width of 200 on a sprite 100 wide gives scale 2. The new scale also becomes the
        // resting one, so zooming starts from it. A sprite of width 0 keeps its scale, which
        // avoids a division by zero.
        if (sprite_index && sprite_index->width > 0) image_xscale = uiSetWidth / sprite_index->width;
        uiOrigXscale = image_xscale;
        uiOrigWidth = uiCurWidth = uiSetWidth;
        uiSetWidth = -1;
    }
    if (uiSetHeight != -1) {
        if (sprite_index && sprite_index->height > 0) image_yscale = uiSetHeight / sprite_index->height;
        uiOrigYscale = image_yscale;
        uiOrigHeight = uiCurHeight = uiSetHeight;
        uiSetHeight = -1;
    }
}

void ui_defaults::draw(Canvas& c) {
    // Every control leaves the canvas state as it found it, so kinds drawn after it
    // (controls or not) are not drawn in its font, colour or alignment.
    const Colour colour = c.colour();
    const int font = c.font();
    const HAlign ha = c.halign();
    const VAlign va = c.valign();
    base_pass(c);
    // The base pass may have destroyed the control at the end of a fade. draw_end still runs,
    // because the canvas opacity saved by the pass must be put back.
    if (alive()) {
        // The control's texts belong to its box, and to the box of the control it follows
        // (worked out only while the drawing keeps a text log).
        const bool logged = c.text_log() != nullptr;
        const ui_defaults* parent = logged ? uiAnchor.get() : nullptr;
        const Box pb = parent != nullptr ? parent->text_box() : Box{};
        const TextContainer outer(c, pb.left, pb.top, pb.right, pb.bottom, parent != nullptr ? parent->kind_name() : "");
        const Box b = logged ? text_box() : Box{};
        const TextContainer own(c, b.left, b.top, b.right, b.bottom, kind_name());
        draw_control(c);
    }
    draw_end(c);
    c.set_colour(colour);
    c.set_font(font);
    c.set_halign(ha);
    c.set_valign(va);
    c.set_blend(Blend::normal);
}

void ui_defaults::base_pass(Canvas& c) {
    // 1. Glide request.
    if (uiAniMove == 1) {
        start_runner(ease_kind::glide, uiEaseMoveType, uiEaseMoveDur);
        uiAniMove = 0;
    }
    // 2. Continuous effects on.
    if (uiAnimated == 1 && inAnimation == 0) {
        if (uiWobble != 0) start_runner(ease_kind::wobble, uiEaseWobbleType, uiEaseWobbleDur);
        if (uiPulse != 0) start_runner(ease_kind::pulse, uiEasePulseType, uiEasePulseDur);
        if (uiFading != 0) start_runner(ease_kind::fading, uiEaseFadeType, uiEaseFadeDur);
        if (uiGlowing != 0) start_runner(ease_kind::glow, uiEaseFadeType, uiEaseFadeDur);
        if (uiSparkle != 0) start_runner(ease_kind::sparkle, uiEaseType, uiEaseDur);
        // Marks the runners as started; without it each frame would add another set.
        inAnimation = 1;
    }
    // 3. Continuous effects off: every runner of the control ends.
    if (uiAnimated == 0 && inAnimation == 1) {
        destroy_runners();
        inAnimation = 0;
    }
    // 4. Fade in (it holds back a fade-out until it has ended).
    if (uiFadeIn == 1 && uiAlpha <= 1) {
        // At speed 1 a fade from 0 takes ten frames. The limit of 0.98 catches a sum that rounding
        // leaves just under 1.
        uiAlpha += 0.1 * uiFadeSpeed;
        uiVisible = 1;
        if (uiAlpha > 0.98) {
            uiAlpha = 1;
            uiFadeIn = 0;
        }
    }
    // 5. Fade out.
    if (uiFadeOut == 1 && uiFadeIn == 0 && uiAlpha >= 0) {
        uiAlpha -= 0.1 * uiFadeSpeed;
        if (uiAlpha < 0.02) {
            uiAlpha = 0;
            uiFadeOut = 0;
            uiVisible = 0;
            // The rest of the pass still runs, but start_runner refuses a control that is no
            // longer alive.
            if (killonfade == 1) destroy();
        }
    }
    // 6. Opacity: dimmed while disabled or blocked.
    backalpha = c.alpha();
    // While disabled or blocked, the fixed 0.5 replaces the fade value, which keeps changing
    // underneath.
    c.set_alpha(uiEnabled == 0 || uiMouseHandle == 0 ? 0.5 : uiAlpha);
    // 7. Size requests.
    apply_size_requests();
    // 8. Collapse. A collapse asked for while already collapsed is done at once, so it
    // cannot hold on and fight a later zoom-in.
    if (uiZoomOut == 1) {
        if (!collapsed()) {
            // At a speed of 0.5 the factor goes 1, 0.5, 0.25, 0.125, and the next value, 0.0625,
            // is held at 0.1. That exact floor is what collapsed() looks for.
            uiZoomFactor *= uiZoomSpeed;
            if (uiZoomFactor <= 0.1) {
                uiZoomFactor = 0.1;
                uiZoomOut = 0;
            }
        } else {
            uiZoomOut = 0;
        }
    }
    // 9. Pop-up request.
    if (uiPopUp == 1) {
        uiVisible = 1;
        start_runner(ease_kind::pop_up, 30, 30);
        uiPopUp = 0;
    }
    // 10. Pop-down request.
    if (uiPopDown == 1) {
        start_runner(ease_kind::pop_down, 29, 30);
        uiPopDown = 0;
    }
    // 11. Zoom in.
    if (uiZoomIn == 1 && uiZoomFactor <= 1) {
        // The reverse of the collapse: at 0.5 it goes 0.1, 0.2, 0.4, 0.8, and then 1.6 is held at
        // 1. The scales are restored here because step 13 does nothing at factor 1.
        uiZoomFactor /= uiZoomSpeed;
        if (uiZoomFactor >= 1) {
            uiZoomFactor = 1;
            uiZoomIn = 0;
            image_xscale = uiOrigXscale;
            image_yscale = uiOrigYscale;
        }
    }
    // 12. Anchor: follow the parent, which has drawn (and run its pass) before us.
    if (ui_defaults* p = uiAnchor.get(); p && p != this) {
        if (uiAnchorPos == 1) {
            // Adds the parent's travel to the child's own start: a parent moved from 50 to 80 puts
            // a child that started at 100 at 130.
            x = xstart + (p->x - p->xstart);
            y = ystart + (p->y - p->ystart);
        }
        uiAlpha = p->uiAlpha;
        uiZoomFactor = p->uiZoomFactor;
        uiAniPulse = p->uiAniPulse;
        if (uiAnchorProps == 1) {
            // The child flags hold its own state, so it can stay disabled or hidden under an
            // active parent.
            uiEnabled = (p->uiEnabled == 1 && uiEnabledChild == 1) ? 1 : 0;
            uiVisible = (p->uiVisible == 1 && uiVisibleChild == 1) ? 1 : 0;
        }
        // Keeps the child drawn after its parent, whose values for this frame it has just copied.
        if (depth >= p->depth) depth = p->depth - 1;
    }
    // 13. Zoom: the box shrinks toward its top-left corner.
    if (uiZoomFactor != 1) {
        // Computed from the resting scale, not the current one, so the factor doesn't compound
        // from frame to frame.
        image_xscale = uiOrigXscale * uiZoomFactor;
        image_yscale = uiOrigYscale * uiZoomFactor;
    }
    // 14. Hover.
    if (uiHoverMode > 0 && uiEnabled == 1 && uiCanHover == 1) {
        const Input& in = runtime().input();
        const bool over = hit_test(in.mouse_x(), in.mouse_y());
        // isHovering makes entering and leaving act once each, not on every frame the pointer
        // stays.
        if (over && isHovering == 0) {
            isHovering = 1;
            if (uiHoverMode == 1) {
                // A uiHoverInfo of 0.7 gives 0.3, which the animated button subtracts from its
                // opacity.
                uiAniFading = 1 - uiHoverInfo;
                uiImageBlend = uiHoverColor;
            } else if (uiHoverMode == 2) {
                start_runner(ease_kind::hover_shrink, 37, 10);
            } else if (uiHoverMode == 3) {
                uiAniDrawGlow = 1;
            }
        } else if (!over && isHovering == 1) {
            isHovering = 0;
            // Tint, fading and glow are all reset, whatever the mode; only the shrink needs a
            // runner to undo it.
            uiAniFading = 0;
            uiAniDrawGlow = 0;
            uiImageBlend = colour::white;
            if (uiHoverMode == 2) start_runner(ease_kind::hover_restore, 34, 10);
        }
    }
    // 15. Timed destruction. Zero frames starts the closing fade at once (an alarm
    // of 0 would never ring).
    if (uiDestroy >= 0) {
        if (uiDestroy == 0) alarm(kUiDestroyAlarm);
        else set_alarm(kUiDestroyAlarm, uiDestroy);
        // Reset so that the alarm is set once and not pushed back on every frame.
        uiDestroy = -1;
    }
    // 16. The control's own sprite, on request.
    if (uiDrawSelf == 1) draw_self(c);
}

void ui_defaults::draw_end(Canvas& c) {
    if (uiAniDrawGlow == 1) {
        // The glow swings between 0.1 and the larger of 0.6 and uiGlowing, turning at both ends.
        // It keeps swinging while the control is hidden, and only the drawing is skipped.
        CurFading += uiFadingSpeed;
        const double top = std::max(0.6, uiGlowing);
        if (CurFading > top) {
            CurFading = top;
            uiFadingSpeed = -uiFadingSpeed;
        } else if (CurFading < 0.1) {
            CurFading = 0.1;
            uiFadingSpeed = -uiFadingSpeed;
        }
        if (uiVisible == 1 && !collapsed()) {
            const Box b = box();
            c.set_blend(Blend::add);
            c.set_alpha(CurFading);
            // Under additive blending black adds nothing, so only the white part of the ellipse
            // brightens the picture.
            c.ellipse_colour(b.left, b.top, b.right, b.bottom, colour::white, colour::black, false);
            c.set_blend(Blend::normal);
            c.set_alpha(uiAlpha);
        }
    }
    // The last step that touches opacity: it gives back the value base_pass found.
    c.set_alpha(backalpha);
}

// ---- drawing helpers ------------------------------------------------------------

std::string ui_defaults::trim_to_width(Canvas& c, std::string_view s, double width, double xscale,
                                       std::size_t min_chars) {
    std::string out(s);
    // The extra X keeps room for one more letter: at 10 pixels a letter and a width of 55,
    // "ABCDEF" is cut to "ABCD". Whole UTF-8 characters are removed, and min_chars stops the loop.
    while (utf8_length(out) > min_chars && c.string_width(out + "X") * xscale > width) {
        out.resize(utf8_drop_last(out).size());
        // A cut through an escaped "\#" leaves no stray backslash behind.
        if (!out.empty() && out.back() == '\\') out.pop_back();
    }
    return out;
}

void ui_defaults::draw_own_frame(Canvas& c, int frame, double left, double top) const {
    if (!sprite_index) return;
    // Adding the origin makes left and top the frame's corner. No scale is passed, so a resized
    // control doesn't stretch its tick or arrow.
    c.sprite(sprite_index->name, frame, left + sprite_index->xorigin, top + sprite_index->yorigin);
}

}  // namespace zembo
