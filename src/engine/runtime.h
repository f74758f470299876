// The runtime: the current room, the game loop and room changes.
//
// One frame, in this order: begin step, alarms, input events, step, motion
// (friction, gravity, speed), outside-room, collisions, end step, animation.
// Draw (by depth, highest first) and GUI draw are run by draw().
// Room changes asked for inside an event take effect when that event has
// finished; the rest of that frame's logic is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/room.h"

namespace zembo {

class ParticleWorld;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Enters the first room: placed instances' Create and set-up, the room's
    // set-up code, Game Start, then Room Start.
    void start(const std::string& first_room);
    void frame();
    void draw(Canvas& c);

    Room& room() { return *room_; }
    bool has_room() const { return room_ != nullptr; }
    Input& input() { return input_; }
    ParticleWorld& particles() { return *particles_; }

    // Deferred to the end of the current event; asking twice changes room once.
    void room_goto(const std::string& name);
    void room_restart();
    bool room_change_pending() const { return pending_ != Pending::none; }

    // Delivers an asynchronous answer to every active instance.
    void broadcast_async(const AsyncEvent& e);

    void end_game() { ended_ = true; }
    bool ended() const { return ended_; }
    std::uint64_t frame_count() const { return frames_; }

    // Runs one event handler of an instance; a room change asked for inside it
    // is applied once the outermost handler has returned.
    template <typename F>
    void dispatch(Instance& i, F&& f) {
        if (!i.active()) return;
        ++depth_;
        f(i);
        --depth_;
        if (depth_ == 0) after_event();
    }
    void after_event();
    void run_create(Instance& i) {
        ++depth_;
        i.create();
        --depth_;
    }

    // Hook run at the start of every frame, before begin step (asynchronous answers).
    std::function<void()> on_frame_start;

private:
    enum class Pending { none, go, restart };
    void enter(const RoomDef& def, bool first);
    void leave();
    bool apply_pending();
    void pointer_events();
    void draw_backgrounds(Canvas& c, bool foreground);
    void draw_world(Canvas& c);
    template <typename F>
    void pass(F&& f);
    std::vector<Instance*> snapshot_;

    std::unique_ptr<Room> room_;
    std::unique_ptr<ParticleWorld> particles_;
    Input input_;
    Pending pending_ = Pending::none;
    std::string pending_room_;
    bool ended_ = false;
    bool abort_frame_ = false;
    int depth_ = 0;
    std::uint64_t frames_ = 0;
    std::array<std::vector<int>, kTouchCount> hovered_;  // ids under each held point
};

// The running runtime (the one constructed last).
Runtime& runtime();
bool has_runtime();

}  // namespace zembo
