// Rooms: their definitions (size, speed, layers, views, placed instances and
// set-up code) and the live room that holds the instances.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/instance.h"

namespace zembo {

class Runtime;

struct BackgroundLayer {
    std::string sprite;  // catalogue name
    bool visible = true;
    bool foreground = false;
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    bool htiled = true, vtiled = false;
    bool stretch = false;
    Colour blend = colour::white;
    double alpha = 1;
};

struct View {
    bool visible = false;
    double x = 0, y = 0, w = 1280, h = 720;
    double angle = 0;
};

struct Placement {
    std::function<std::unique_ptr<Instance>()> make;
    double x = 0, y = 0;
    std::function<void(Instance&)> setup;  // the instance's own set-up code
};

struct RoomDef {
    std::string name;
    int width = 1280;
    int height = 720;
    int speed = 30;
    Colour background_colour = colour::black;
    bool show_colour = true;
    std::vector<BackgroundLayer> backgrounds;
    bool views_enabled = false;
    std::array<View, 2> views{};
    std::vector<Placement> placements;
    std::function<void(Room&)> creation_code;

    template <typename T>
    RoomDef& place(double px, double py, std::function<void(T&)> setup = {}) {
        Placement p;
        p.make = [] { return std::make_unique<T>(); };
        p.x = px;
        p.y = py;
        if (setup) p.setup = [setup](Instance& i) { setup(static_cast<T&>(i)); };
        placements.push_back(std::move(p));
        return *this;
    }
};

// Registers a room definition under its name (later registrations replace earlier ones).
void register_room(RoomDef def);
const RoomDef* find_room(const std::string& name);
std::vector<std::string> room_names();
struct RoomEntry {
    explicit RoomEntry(std::function<RoomDef()> make);
};

class Room {
public:
    Room(Runtime& rt, const RoomDef& def);
    ~Room();
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    const std::string& name() const { return def_.name; }
    const RoomDef& def() const { return def_; }
    Runtime& runtime() const { return rt_; }
    int width = 1280;
    int height = 720;
    int speed = 30;  // frames per second; code may change it
    Colour background_colour = colour::black;
    bool show_colour = true;
    std::vector<BackgroundLayer> backgrounds;
    bool views_enabled = false;
    std::array<View, 2> views{};

    // Creates an instance; its Create event runs before this returns.
    template <typename T>
    T* create(double px, double py) {
        return static_cast<T*>(add(std::make_unique<T>(), px, py, true));
    }
    Instance* add(std::unique_ptr<Instance> inst, double px, double py, bool run_create);

    template <typename T>
    T* first() const {
        for (Instance* p : list(T::kind_info()))
            if (p->active()) return static_cast<T*>(p);
        return nullptr;
    }
    // Every live, active instance of T or its children, in creation order.
    // Instances made during the loop are not visited; removed ones are skipped.
    template <typename T, typename F>
    void each(F&& fn) const {
        const auto& l = list(T::kind_info());
        const std::size_t n = l.size();
        for (std::size_t i = 0; i < n; ++i) {
            Instance* p = l[i];
            if (p->active()) fn(static_cast<T&>(*p));
        }
    }
    template <typename T>
    int count() const {
        int c = 0;
        for (Instance* p : list(T::kind_info()))
            if (p->active()) ++c;
        return c;
    }
    template <typename T>
    bool exists() const {
        return first<T>() != nullptr;
    }
    // Reading a field through a kind: the first instance's value, or `fallback` when none lives.
    // Name the kind when the field is inherited: get<ui_ticket>(&ui_ticket::uiTextValue, "")
    // reads ui_tickets only, where the deduced form would read any control.
    template <typename T, typename M, typename B>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    M get(M B::*field, M fallback) const {
        T* p = first<T>();
        return p ? p->*field : fallback;
    }
    template <typename T, typename M>
    M get(M T::*field, M fallback) const {
        T* p = first<T>();
        return p ? p->*field : fallback;
    }
    // Writing a field through a kind sets it on every instance (a no-op when none lives).
    template <typename T, typename M, typename B, typename V>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    void set(M B::*field, V value) {
        each<T>([&](T& t) { t.*field = static_cast<M>(value); });
    }
    template <typename T, typename M, typename V>
    void set(M T::*field, V value) {
        each<T>([&](T& t) { t.*field = static_cast<M>(value); });
    }
    template <typename T>
    void destroy_all() {
        each<T>([](T& t) { t.destroy(); });
    }
    // Raises user event n on every instance of T, with `other` as the other instance.
    template <typename T>
    void user_event(int n, Instance* other) {
        each<T>([&](T& t) { t.user_event(n, other); });
    }
    void user_event_kind(const KindInfo& kind, int n, Instance* other);

    // Activation. Deactivated instances get no events, are not drawn nor listed.
    void deactivate(Instance& i);
    void activate(Instance& i);
    void deactivate_all(bool keep_persistent_active = false);
    void activate_all();
    template <typename T>
    void deactivate_kind() {
        for (Instance* p : list(T::kind_info()))
            if (p->alive()) deactivate(*p);
    }
    template <typename T>
    void activate_kind() {
        for (Instance* p : list(T::kind_info()))
            if (p->alive()) activate(*p);
    }

    // Collision queries by bounding box.
    template <typename T>
    T* instance_place(const Instance& self, double px, double py) const {
        const Box b = self.bbox_at(px, py);
        for (Instance* p : list(T::kind_info()))
            if (p != &self && p->active() && b.overlaps(p->bbox())) return static_cast<T*>(p);
        return nullptr;
    }
    template <typename T>
    bool place_meeting(const Instance& self, double px, double py) const {
        return instance_place<T>(self, px, py) != nullptr;
    }
    template <typename T>
    T* instance_position(double px, double py) const {
        for (Instance* p : list(T::kind_info()))
            if (p->active() && p->bbox().contains(px, py)) return static_cast<T*>(p);
        return nullptr;
    }
    // Free of every solid instance at (px, py)?
    bool place_free(const Instance& self, double px, double py) const;
    // Moves `self` in direction `dir` step by step until it touches a solid, at most
    // `max_dist` pixels (<= 0: as far as the room's size allows). Returns the distance moved.
    double move_contact_solid(Instance& self, double dir, double max_dist);
    // Moves `self` to a random free place on a grid of hsnap x vsnap inside the room;
    // returns false (and leaves it) when no free place is found in a bounded search.
    bool move_random_free(Instance& self, double hsnap, double vsnap);

    // Shows the second view over the whole room, so a shake can tilt it.
    void show_second_view();

    // Every instance (live ones, in creation order), for dumps and the runner.
    const std::vector<std::unique_ptr<Instance>>& all() const { return all_; }
    const std::vector<Instance*>& list(const KindInfo& k) const;
    int instance_count() const;

private:
    friend class Runtime;
    friend class Instance;
    void on_destroy(Instance& i);
    void compact();                                  // frees removed instances
    std::unique_ptr<Instance> take(Instance& i);     // for persistent instances
    void adopt(std::unique_ptr<Instance> inst);      // a persistent instance arriving

    Runtime& rt_;
    RoomDef def_;
    std::vector<std::unique_ptr<Instance>> all_;
    mutable std::deque<std::vector<Instance*>> lists_;
    bool dirty_ = false;
};

}  // namespace zembo
