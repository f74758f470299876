// Instances of object kinds. A kind is a C++ class derived from Instance (or
// from its parent kind) that declares itself with ZEMBO_KIND; its events are
// virtual methods, called by the runtime in the frame order of runtime.h.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/async.h"
#include "engine/canvas.h"
#include "engine/sprite.h"

namespace zembo {

class Room;

// Identity of a kind and its parent chain; lists by kind include children.
struct KindInfo {
    KindInfo(const char* name, const KindInfo* parent);
    const char* name;
    const KindInfo* parent;
    int index;  // dense number, for the per-kind lists of a room
    int depth;  // 0 for Instance itself
    bool is_a(const KindInfo& other) const {
        for (const KindInfo* k = this; k; k = k->parent)
            if (k == &other) return true;
        return false;
    }
};
int kind_count();

#define ZEMBO_KIND(NAME, PARENT)                                                         \
public:                                                                                  \
    static const ::zembo::KindInfo& kind_info() {                                        \
        static const ::zembo::KindInfo k{#NAME, &PARENT::kind_info()};                   \
        return k;                                                                        \
    }                                                                                    \
    const ::zembo::KindInfo& kind() const override { return kind_info(); }              \
                                                                                         \
private:

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
};

constexpr int kAlarmCount = 12;

class Instance {
public:
    Instance() = default;
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    static const KindInfo& kind_info();
    virtual const KindInfo& kind() const { return kind_info(); }
    const char* kind_name() const { return kind().name; }
    template <typename T>
    bool is() const {
        return kind().is_a(T::kind_info());
    }

    // Events, in frame order.
    virtual void create() {}
    virtual void game_start() {}
    virtual void begin_step() {}
    virtual void alarm(int /*n*/) {}
    virtual void step() {}
    virtual void end_step() {}
    virtual void animation_end() {}
    virtual void outside_room() {}
    virtual void draw(Canvas& c) { draw_self(c); }
    virtual void draw_gui(Canvas& /*c*/) {}
    virtual void room_start() {}
    virtual void room_end() {}
    // After every instance's Room End: what must see all that the room's end changed.
    virtual void after_room_end() {}
    virtual void user_event(int /*n*/, Instance* /*other*/) {}
    virtual void path_end() {}
    virtual void async(const AsyncEvent& /*e*/) {}
    virtual void destroyed() {}
    // Pointers (touch point 0 to 4; the mouse is 0). Pressed/released/held fire for the
    // instances under the point; left fires when a held point leaves the instance.
    virtual void pointer_pressed(int /*touch*/) {}
    virtual void pointer_held(int /*touch*/) {}
    virtual void pointer_released(int /*touch*/) {}
    virtual void pointer_left(int /*touch*/) {}
    virtual void global_pressed(int /*touch*/) {}
    virtual void global_released(int /*touch*/) {}
    // The mouse wheel was turned over the instance by `notches` (positive away from the player).
    virtual void pointer_wheel(double /*notches*/) {}
    // Hit test for pointer events; by default the bounding box.
    virtual bool hit_test(double px, double py) const { return bbox().contains(px, py); }
    // Controls expose these for the state dump and scripted taps.
    virtual const std::string* control_name() const { return nullptr; }
    virtual const std::string* control_text() const { return nullptr; }

    void draw_self(Canvas& c) const;
    // draw_self for a board texts are placed on (a window's plate): while a text log is
    // kept, its box is declared as a panel the texts drawn on it must lie inside.
    void draw_board(Canvas& c) const;

    // Built-in fields.
    double x = 0, y = 0, xstart = 0, ystart = 0, xprevious = 0, yprevious = 0;
    double hspeed = 0, vspeed = 0, gravity = 0, gravity_direction = 270, friction = 0;
    double depth = 0;
    bool visible = true;
    bool persistent = false;
    bool solid = false;
    const Sprite* sprite_index = nullptr;
    const Sprite* mask_index = nullptr;  // collision shape when set, else the sprite
    double image_index = 0, image_speed = 1, image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
    Colour image_blend = colour::white;
    std::array<int, kAlarmCount> alarm_{};  // frames left; -1 = off

    // Motion as speed and direction (derived from hspeed/vspeed).
    double speed() const;
    double direction() const;
    void set_speed(double s);
    void set_direction(double d);
    void motion_set(double dir, double spd);
    void motion_add(double dir, double spd);
    // Wrap-around: once more than `margin` pixels past one edge of the room, the instance
    // comes back `margin` pixels before the opposite edge (left and right, top and bottom).
    void move_wrap(bool horizontal, bool vertical, double margin);
    // The bounding box is not wholly inside the room (it crosses or left an edge).
    bool at_room_boundary() const;

    // Sprites by catalogue name; an unknown name clears the sprite.
    void set_sprite(std::string_view name);
    bool sprite_is(std::string_view name) const;
    std::string_view sprite_name() const;
    double sprite_width() const;   // scaled by image_xscale (absolute)
    double sprite_height() const;  // scaled by image_yscale (absolute)
    int image_number() const;
    // Shows `s` from its first frame, at `speed` or at the speed it runs at now.
    void show_animation(const Sprite* s);
    void show_animation(const Sprite* s, double speed);

    // The view shake. start_shake raises screen_effect and shows the second view over the
    // room; tilt_view turns view `view` up to `tilt` degrees either way (a fresh draw each
    // call) and level_view turns it back; end_shake drops the flag and hides the second view.
    double screen_effect = 0;  // 1 while this instance's shake runs
    void start_shake();
    void tilt_view(int view, double tilt);
    void level_view(int view);
    void end_shake();

    // The bounding box in room pixels (empty without a sprite or mask).
    Box bbox() const;
    Box bbox_at(double px, double py) const;

    // Alarms.
    void set_alarm(int n, int frames);
    void set_alarm_seconds(int n, double seconds);  // seconds x the room speed now
    int get_alarm(int n) const { return alarm_[n]; }

    // Lifetime. destroy() runs the Destroy event now; the instance gets no later
    // event and its memory is freed at the end of the event pass.
    void destroy();
    bool alive() const { return alive_; }
    bool active() const { return active_ && alive_; }
    int id() const { return id_; }
    Room& room() const { return *room_; }

private:
    friend class Room;
    friend class Runtime;
    Room* room_ = nullptr;
    int id_ = 0;
    bool alive_ = true;
    bool active_ = true;
    bool outside_ = false;
    bool created_ = false;
};

}  // namespace zembo
