/*
 * Gives each kind its number and each instance its motion, sprite, bounding box, alarms and end of
 * life. Velocity is stored only as hspeed and vspeed; speed and direction are worked out from them
 * and written back through motion_set. Wrapping, boundary tests and the view shake go through
 * room(), which dereferences the room pointer, so they need an instance that is already in a room.
 */
#include "engine/instance.h"

#include <cmath>

#include "engine/gml.h"
#include "engine/room.h"

namespace zembo {

namespace {
int& kind_counter() {
    static int n = 0;
    return n;
}
}  // namespace

// ZEMBO_KIND evaluates the parent's kind_info first, so a parent always has a lower index than its
// children.
KindInfo::KindInfo(const char* n, const KindInfo* p)
    : name(n), parent(p), index(kind_counter()++), depth(p ? p->depth + 1 : 0) {}

int kind_count() { return kind_counter(); }

const KindInfo& Instance::kind_info() {
    static const KindInfo k{"Instance", nullptr};
    return k;
}

double Instance::speed() const { return std::hypot(hspeed, vspeed); }
double Instance::direction() const {
    if (hspeed == 0 && vspeed == 0) return 0;
    return point_direction(0, 0, hspeed, vspeed);
}
// At rest the direction is 0, so this starts the instance moving right. set_direction at rest
// changes nothing, as the speed it keeps is 0.
void Instance::set_speed(double s) { motion_set(direction(), s); }
void Instance::set_direction(double d) { motion_set(d, speed()); }
void Instance::motion_set(double dir, double spd) {
    hspeed = lengthdir_x(spd, dir);
    vspeed = lengthdir_y(spd, dir);
}
void Instance::motion_add(double dir, double spd) {
    hspeed += lengthdir_x(spd, dir);
    vspeed += lengthdir_y(spd, dir);
}

void Instance::move_wrap(bool horizontal, bool vertical, double margin) {
    const Room& r = room();
    if (horizontal) {
        // With width 640 and margin 16, x = -17 becomes 655, which is inside the far limit of 656
        // and so does not wrap back.
        if (x < -margin) x += r.width + 2 * margin;
        else if (x > r.width + margin) x -= r.width + 2 * margin;
    }
    if (vertical) {
        if (y < -margin) y += r.height + 2 * margin;
        else if (y > r.height + margin) y -= r.height + 2 * margin;
    }
}

bool Instance::at_room_boundary() const {
    const Box b = bbox();
    const Room& r = room();
    return b.left < 0 || b.top < 0 || b.right > r.width || b.bottom > r.height;
}

void Instance::set_sprite(std::string_view name) {
    const Sprite* s = sprite_find(name);
    // Setting the sprite already shown keeps the current frame, so this can run every step without
    // restarting the animation; show_animation always restarts it.
    if (s != sprite_index) {
        sprite_index = s;
        image_index = 0;
    }
}
bool Instance::sprite_is(std::string_view name) const { return sprite_index && sprite_index->name == name; }
std::string_view Instance::sprite_name() const { return sprite_index ? std::string_view(sprite_index->name) : ""; }
double Instance::sprite_width() const { return sprite_index ? sprite_index->width * std::fabs(image_xscale) : 0; }
double Instance::sprite_height() const { return sprite_index ? sprite_index->height * std::fabs(image_yscale) : 0; }
int Instance::image_number() const { return sprite_index ? sprite_index->frames : 0; }

void Instance::show_animation(const Sprite* s) {
    sprite_index = s;
    image_index = 0;
}
void Instance::show_animation(const Sprite* s, double speed) {
    show_animation(s);
    image_speed = speed;
}

void Instance::start_shake() {
    screen_effect = 1;
    room().show_second_view();
}
void Instance::tilt_view(int view, double tilt) { room().views[view].angle = rng().random_range(-tilt, tilt); }
void Instance::level_view(int view) { room().views[view].angle = 0; }
void Instance::end_shake() {
    screen_effect = 0;
    Room& r = room();
    // Only view 1 is turned back here; tilts on other views are left as they are.
    level_view(1);
    r.views[1].visible = false;
    r.views_enabled = false;
}

Box Instance::bbox() const { return bbox_at(x, y); }

Box Instance::bbox_at(double px, double py) const {
    const Sprite* s = mask_index ? mask_index : sprite_index;
    // A box of no size at the position: it overlaps nothing and contains no point.
    if (!s) return Box{px, py, px, py};
    BBox b = s->bbox;
    // A sprite whose own box is empty collides with its whole image.
    if (b.right <= b.left || b.bottom <= b.top) b = BBox{0, 0, double(s->width), double(s->height)};
    // Relative to the origin, then scaled (a negative scale mirrors the box).
    double l = (b.left - s->xorigin) * image_xscale, r = (b.right - s->xorigin) * image_xscale;
    double t = (b.top - s->yorigin) * image_yscale, bo = (b.bottom - s->yorigin) * image_yscale;
    // With origin 10, box 0 to 30 and scale -1, the edges come out as 10 and -20, and overlap
    // tests need left below right. image_angle plays no part in the box.
    if (l > r) std::swap(l, r);
    if (t > bo) std::swap(t, bo);
    return Box{px + l, py + t, px + r, py + bo};
}

void Instance::set_alarm(int n, int frames) {
    if (n >= 0 && n < kAlarmCount) alarm_[n] = frames;
}
void Instance::set_alarm_seconds(int n, double seconds) {
    // 1.5 seconds at room speed 30 gives 45 frames; 30 is also assumed while there is no room.
    // Later changes of room speed do not rescale the alarm.
    set_alarm(n, to_int(std::round(seconds * (room_ ? room_->speed : 30))));
}

void Instance::destroy() {
    if (!alive_) return;
    // Cleared before the event runs, so a destroy() call from inside destroyed() returns at once.
    // The room is told last, after the handler has finished.
    alive_ = false;
    destroyed();
    if (room_) room_->on_destroy(*this);
}

void Instance::draw_self(Canvas& c) const {
    if (!sprite_index) return;
    c.sprite(*sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
             image_alpha);
}

void Instance::draw_board(Canvas& c) const {
    draw_self(c);
    if (c.text_log() == nullptr) return;
    const Box b = bbox();
    c.text_panel(b.left, b.top, b.right, b.bottom, kind_name());
}

}  // namespace zembo
