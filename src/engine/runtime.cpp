/*
 * Drives the game: it enters and leaves rooms, runs the ordered passes of a frame and draws the
 * result. depth_ counts the handlers and larger phases now running, and a room change asked for
 * meanwhile waits in pending_ until the count is back to 0. Applying it replaces room_ and frees
 * old instances, so after_event() sets abort_frame_ to end the passes of that frame. Passes work
 * on copied pointer lists, and destroyed instances are freed by compact() between passes. start()
 * has to come before frame() and draw(), which do nothing without a room.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/particles.h"

namespace zembo {

namespace {

Runtime* g_runtime = nullptr;

// The room's visible instances, deepest first. Rebuilt for each pass because a draw may
// change depths or make instances; the passes walk `out` itself, as nothing refills it
// while a draw runs (room changes wait until the frame's drawing is done). The order
// mostly holds from frame to frame, so the sort is skipped when it does.
void collect_drawn(const Room& room, std::vector<Instance*>& out) {
    out.clear();
    for (const auto& p : room.all())
        if (p->active() && p->visible) out.push_back(p.get());
    const auto deeper = [](const Instance* a, const Instance* b) { return a->depth > b->depth; };
    // The stable sort keeps creation order among equal depths, so of two instances at the same
    // depth the newer one is painted on top.
    if (!std::is_sorted(out.begin(), out.end(), deeper)) std::stable_sort(out.begin(), out.end(), deeper);
}

}  // namespace

// Dereferences without a check, so a caller that may run before construction or after destruction
// has to ask has_runtime() first.
Runtime& runtime() { return *g_runtime; }
bool has_runtime() { return g_runtime != nullptr; }

Runtime::Runtime() : particles_(std::make_unique<ParticleWorld>()) { g_runtime = this; }

Runtime::~Runtime() {
    // The raised depth_ keeps a Destroy handler's dispatches from applying a room change during
    // shutdown. The room is released before g_runtime is cleared, so runtime() still answers while
    // the instances are being freed.
    if (room_) {
        // Instances still get their Destroy event when the game ends.
        ++depth_;
        for (auto& p : room_->all_)
            if (p->alive()) p->destroy();
        --depth_;
        room_.reset();
    }
    // If a second runtime was constructed later, the pointer belongs to that one and is left
    // alone.
    if (g_runtime == this) g_runtime = nullptr;
}

void Runtime::start(const std::string& first_room) {
    const RoomDef* def = find_room(first_room);
    // An unknown name is registered as an empty room with the default size and speed, so the game
    // still starts and a later room_restart() can find it.
    if (!def) {
        RoomDef empty;
        empty.name = first_room;
        register_room(empty);
        def = find_room(first_room);
    }
    enter(*def, true);
    // Placed instances, creation code and start events may already have asked for another room;
    // that is settled here, before the first frame.
    apply_pending();
}

void Runtime::room_goto(const std::string& name) {
    // An unknown name is ignored and leaves an earlier request standing. Otherwise the latest
    // request wins, a restart included.
    if (!find_room(name)) return;
    pending_ = Pending::go;
    pending_room_ = name;
}

void Runtime::room_restart() { pending_ = Pending::restart; }

void Runtime::after_event() {
    if (pending_ != Pending::none && depth_ == 0) {
        apply_pending();
        // The instances the current pass was walking may be freed by now, and the new room should
        // not join a frame halfway through.
        abort_frame_ = true;
    }
}

bool Runtime::apply_pending() {
    bool changed = false;
    int guard = 0;
    // Entering a room may ask for yet another one, which takes a further round. The limit of 16
    // stops rooms that keep sending to each other; a request left over stays pending, and frame()
    // tries again.
    while (pending_ != Pending::none && guard++ < 16) {
        // The target is read before pending_ is cleared. A restart looks its name up in the
        // registry again, so it uses the definition registered now and not the live room's copy.
        const std::string target = pending_ == Pending::go ? pending_room_ : room_->name();
        pending_ = Pending::none;
        const RoomDef* def = find_room(target);
        leave();
        pending_ = Pending::none;  // requests made while leaving are dropped
        enter(*def, false);
        changed = true;
    }
    return changed;
}

void Runtime::leave() {
    if (!room_) return;
    ++depth_;
    Room& r = *room_;
    // Handlers may add instances and make all_ reallocate, so the loops walk a copy of the
    // pointers.
    snapshot_.clear();
    for (auto& p : r.all_) snapshot_.push_back(p.get());
    for (Instance* p : snapshot_)
        if (p->active()) p->room_end();
    for (Instance* p : snapshot_)
        if (p->active() && p->alive()) p->after_room_end();
    // Tests alive() and not active(), so deactivated instances are destroyed too. Their memory is
    // released by the compact() in enter().
    for (Instance* p : snapshot_)
        if (p->alive() && !p->persistent) p->destroy();
    --depth_;
}

void Runtime::enter(const RoomDef& def, bool first) {
    std::vector<std::unique_ptr<Instance>> carried;
    if (room_) {
        // Drops what leave() destroyed, then moves the survivors out before the old room is
        // deleted. Taking the front one repeatedly keeps their creation order.
        room_->compact();
        while (!room_->all_.empty()) carried.push_back(room_->take(*room_->all_.front()));
    }
    particles_->effect_clear();  // one-shot effects do not outlive their room
    // This deletes the old room, so def must not refer to that room's own copy; the callers pass
    // the registry's entry.
    room_ = std::make_unique<Room>(*this, def);
    Room& r = *room_;
    ++depth_;
    // Carried instances are adopted first, so they come before the placed ones in creation order
    // and already exist when those run Create.
    for (auto& c : carried) r.adopt(std::move(c));
    for (const Placement& pl : def.placements) {
        Instance* i = r.add(pl.make(), pl.x, pl.y, true);
        // Set-up runs after Create and can override what it set. An instance destroyed in its own
        // Create skips it; the pointer is still readable because compact() comes last.
        if (pl.setup && i->alive()) pl.setup(*i);
    }
    if (def.creation_code) def.creation_code(r);
    // Taken once for both events: an instance made during Game Start or Room Start gets neither
    // from these loops.
    snapshot_.clear();
    for (auto& p : r.all_) snapshot_.push_back(p.get());
    if (first)
        for (Instance* p : snapshot_)
            if (p->active()) p->game_start();
    for (Instance* p : snapshot_)
        if (p->active()) p->room_start();
    --depth_;
    r.compact();
}

template <typename F>
void Runtime::pass(F&& f) {
    if (abort_frame_) return;
    Room* r = room_.get();
    // A local list, not snapshot_, because a handler's room change refills snapshot_ in leave()
    // and enter() while this loop is still running.
    std::vector<Instance*> list;
    list.reserve(r->all_.size());
    for (auto& p : r->all_) list.push_back(p.get());
    for (Instance* p : list) {
        // Checked before p is touched: after a room change the remaining pointers may refer to
        // freed instances. r may be gone as well, hence the same test before compact().
        if (abort_frame_) return;
        if (p->active()) dispatch(*p, f);
    }
    if (!abort_frame_) r->compact();
}

void Runtime::broadcast_async(const AsyncEvent& e) {
    if (!room_) return;
    // Once a room change has been applied, the remaining instances of the old room do not get the
    // answer.
    pass([&e](Instance& i) { i.async(e); });
}

void Runtime::pointer_events() {
    Room& r = *room_;
    for (int t = 0; t < kTouchCount && !abort_frame_; ++t) {
        const TouchPoint tp = input_.touch[t];
        if (!tp.pressed && !tp.held && !tp.released) continue;
        std::vector<Instance*> list;
        for (auto& p : r.all_) list.push_back(p.get());
        // Holds ids and not pointers, so an entry for a destroyed instance simply stops matching;
        // next_id() keeps counting up across rooms and does not reuse them.
        auto& hov = hovered_[t];
        for (Instance* p : list) {
            if (abort_frame_) return;
            if (!p->active()) continue;
            const bool under = p->hit_test(tp.x, tp.y);
            const bool was = std::find(hov.begin(), hov.end(), p->id()) != hov.end();
            if (tp.pressed) {
                if (under) {
                    dispatch(*p, [t](Instance& i) { i.pointer_pressed(t); });
                    if (!was) hov.push_back(p->id());
                }
                if (p->active()) dispatch(*p, [t](Instance& i) { i.global_pressed(t); });
            } else if (tp.held) {
                if (under) {
                    dispatch(*p, [t](Instance& i) { i.pointer_held(t); });
                    if (!was) hov.push_back(p->id());
                } else if (was) {
                    hov.erase(std::remove(hov.begin(), hov.end(), p->id()), hov.end());
                    dispatch(*p, [t](Instance& i) { i.pointer_left(t); });
                }
            }
            // Separate from the pressed and held branches, so a tap that begins and ends within
            // one frame gets both its press and its release.
            if (tp.released) {
                if (under) dispatch(*p, [t](Instance& i) { i.pointer_released(t); });
                if (p->active()) dispatch(*p, [t](Instance& i) { i.global_released(t); });
            }
        }
        if (tp.released) hov.clear();
        if (!abort_frame_) r.compact();
    }
    if (input_.wheel == 0 || abort_frame_) return;
    const double notches = input_.wheel, wx = input_.wheel_x, wy = input_.wheel_y;
    std::vector<Instance*> list;
    for (auto& p : r.all_) list.push_back(p.get());
    for (Instance* p : list) {
        if (abort_frame_) return;
        if (p->active() && p->hit_test(wx, wy)) dispatch(*p, [notches](Instance& i) { i.pointer_wheel(notches); });
    }
    if (!abort_frame_) r.compact();
}

void Runtime::frame() {
    if (!room_) return;
    abort_frame_ = false;
    // Catches requests made outside a handler or left over by the round limit. abort_frame_ stays
    // false here, so the new room gets this whole frame.
    if (pending_ != Pending::none) apply_pending();
    if (on_frame_start) on_frame_start();
    // The hook may dispatch events that change the room; the new room's first step then waits for
    // the next frame.
    if (!abort_frame_) {
        pass([](Instance& i) { i.begin_step(); });
        pass([](Instance& i) {
            for (int n = 0; n < kAlarmCount; ++n) {
                int& a = i.alarm_[n];
                // An alarm set to 3 rings in the third alarm pass. It is reset to -1 before the
                // handler runs, so the handler can set it again. Alarms are visited in rising
                // order: if alarm 0 sets alarm 1 to 1, that one rings in this same pass.
                if (a > 0 && --a == 0) {
                    a = -1;
                    i.alarm(n);
                    if (!i.active()) return;
                }
            }
        });
        if (!abort_frame_) pointer_events();
        pass([](Instance& i) { i.step(); });
        pass([](Instance& i) {
            // Recorded after the step event, so moves made by step code are already included in
            // xprevious and yprevious.
            i.xprevious = i.x;
            i.yprevious = i.y;
            if (i.friction != 0) {
                const double s = i.speed();
                if (s > 0) {
                    // Friction shortens the velocity without turning it: hspeed 3 and vspeed 4, a
                    // speed of 5, with friction 2 are scaled by 3/5 to 1.8 and 2.4. Friction
                    // larger than the speed stops the instance instead of reversing it.
                    const double ns = s > i.friction ? s - i.friction : 0;
                    i.hspeed *= ns / s;
                    i.vspeed *= ns / s;
                }
            }
            if (i.gravity != 0) {
                i.hspeed += lengthdir_x(i.gravity, i.gravity_direction);
                i.vspeed += lengthdir_y(i.gravity, i.gravity_direction);
            }
            i.x += i.hspeed;
            i.y += i.vspeed;
        });
        pass([this](Instance& i) {
            Box b = i.bbox();
            // Strict comparisons: a box that just touches the room's edge still counts as inside.
            // outside_ makes the event fire once per exit, and coming back in arms it again.
            const bool out = b.right < 0 || b.left > room_->width || b.bottom < 0 || b.top > room_->height;
            if (out && !i.outside_) {
                i.outside_ = true;
                i.outside_room();
            } else if (!out) {
                i.outside_ = false;
            }
        });
        // Collisions: pairs in their declared order; B sorted by left edge for the sweep.
        if (!abort_frame_) {
            struct Entry {
                Box box;
                Instance* inst;
            };
            std::vector<Entry> others;
            for (const CollisionPair& cp : collision_pairs()) {
                if (abort_frame_) break;
                Room& r = *room_;
                const auto& la = r.list(*cp.self);
                const auto& lb = r.list(*cp.other);
                if (la.empty() || lb.empty()) continue;
                others.clear();
                // The widest box bounds how far left the sweep has to start. With maxw 40 and a
                // box from 100 to 120, it visits left edges from 60 up to but not including 120; a
                // box starting before 60 ends before 100.
                double maxw = 0;
                for (Instance* b : lb) {
                    if (!b->active()) continue;
                    Box bx = b->bbox();
                    if (bx.empty()) continue;
                    maxw = std::max(maxw, bx.right - bx.left);
                    // The box is stored as it is now. If a handler moves b, the change is not seen
                    // until the next pair reads the boxes again.
                    others.push_back({bx, b});
                }
                if (others.empty()) continue;
                std::sort(others.begin(), others.end(),
                          [](const Entry& a, const Entry& b) { return a.box.left < b.box.left; });
                // Copied because a collision handler may create instances of this kind and make
                // the list reallocate.
                const std::vector<Instance*> selves(la.begin(), la.end());
                for (Instance* a : selves) {
                    if (abort_frame_) break;
                    if (!a->active()) continue;
                    const Box ab = a->bbox();
                    if (ab.empty()) continue;
                    auto it = std::lower_bound(others.begin(), others.end(), ab.left - maxw,
                                               [](const Entry& e, double v) { return e.box.left < v; });
                    for (; it != others.end() && it->box.left < ab.right; ++it) {
                        Instance* b = it->inst;
                        // The two kinds may share instances, so a can meet itself in the sweep. An
                        // earlier handler may also have destroyed or deactivated b.
                        if (b == a || !b->active()) continue;
                        if (!ab.overlaps(it->box)) continue;
                        dispatch(*a, [&](Instance& self) { cp.fn(self, *b); });
                        if (!a->active() || abort_frame_) break;
                    }
                }
            }
            if (!abort_frame_) room_->compact();
        }
        pass([](Instance& i) { i.end_step(); });
        pass([](Instance& i) {
            const int n = i.image_number();
            if (n <= 0 || i.image_speed == 0) return;
            i.image_index += i.image_speed;
            if (i.image_index >= n) {
                // With 4 images, 3.5 + 0.75 = 4.25 wraps to 0.25.
                i.image_index = std::fmod(i.image_index, n);
                i.animation_end();
            } else if (i.image_index < 0) {
                // Running backwards, 0.25 - 0.5 = -0.25 becomes 3.75. An index of exactly -4 gives
                // 0 + 4, which is past the last image, so the next line turns it into 0.
                i.image_index = std::fmod(i.image_index, n) + n;
                if (i.image_index >= n) i.image_index = 0;
                i.animation_end();
            }
        });
        if (!abort_frame_) {
            for (auto& bg : room_->backgrounds) {
                bg.x += bg.hspeed;
                bg.y += bg.vspeed;
            }
            particles_->step();
        }
    }
    // A frame cut short still ends its input and is counted.
    abort_frame_ = false;
    input_.end_frame();
    ++frames_;
}

void Runtime::draw_backgrounds(Canvas& c, bool foreground) {
    for (const auto& bg : room_->backgrounds) {
        if (!bg.visible || bg.foreground != foreground || bg.sprite.empty()) continue;
        const Sprite* s = sprite_find(bg.sprite);
        // Besides a missing sprite this rejects a zero size, which would divide by zero below and
        // keep the tiling loops from advancing.
        if (!s || s->width <= 0 || s->height <= 0) continue;
        if (bg.stretch) {
            // The sprite is placed by its origin, so the origin is scaled too: a 320-wide sprite
            // with xorigin 160 in a 1280-wide room is drawn at x 640 with scale 4, and its left
            // edge lands on 0.
            c.sprite(*s, 0, 0 + s->xorigin * room_->width / s->width, s->yorigin * room_->height / s->height,
                     double(room_->width) / s->width, double(room_->height) / s->height, 0, bg.blend, bg.alpha);
            continue;
        }
        const double w = s->width, h = s->height;
        double x0 = bg.x, y0 = bg.y;
        // Moves the first tile to 0 or less than one tile left of it, so no gap shows at the edge:
        // for w 100, an x of 30 becomes -70, while -30 stays.
        if (bg.htiled) x0 = std::fmod(bg.x, w) - (std::fmod(bg.x, w) > 0 ? w : 0);
        if (bg.vtiled) y0 = std::fmod(bg.y, h) - (std::fmod(bg.y, h) > 0 ? h : 0);
        // Without tiling the bound is start + 1, which ends the loop after a single copy.
        for (double yy = y0; yy < (bg.vtiled ? room_->height : y0 + 1); yy += h)
            for (double xx = x0; xx < (bg.htiled ? room_->width : x0 + 1); xx += w)
                c.sprite(*s, 0, xx + s->xorigin, yy + s->yorigin, 1, 1, 0, bg.blend, bg.alpha);
    }
}

void Runtime::draw_world(Canvas& c) {
    draw_backgrounds(c, false);
    particles_->draw_below(c);
    collect_drawn(*room_, snapshot_);
    const bool naming = c.text_log() != nullptr;  // only the text check reads who drew
    for (Instance* p : snapshot_) {
        // Checked again because an earlier draw in this pass may have destroyed or deactivated p.
        if (!p->active()) continue;
        if (naming) c.set_drawer(p, p->kind_name());
        p->draw(c);
    }
    if (naming) c.set_drawer(nullptr, "");
    particles_->draw_above(c);
    draw_backgrounds(c, true);
}

void Runtime::draw(Canvas& c) {
    if (!room_) return;
    ++depth_;  // drawing may ask for a room change too: applied after the frame's drawing
    c.reset_view();
    c.set_alpha(1);
    c.set_blend(Blend::normal);
    if (room_->show_colour) c.clear(room_->background_colour, 1);
    if (room_->views_enabled) {
        // The world is drawn once per visible view, so an instance's draw handler may run twice in
        // a frame and should not count on running once.
        for (const View& v : room_->views) {
            if (!v.visible) continue;
            c.set_view(v.x, v.y, v.w, v.h, v.angle);
            draw_world(c);
        }
    } else {
        c.set_view(0, 0, room_->width, room_->height, 0);
        draw_world(c);
    }
    c.reset_view();
    // Collected again, as the world pass may have made, destroyed or hidden instances. GUI drawing
    // runs once, whatever the number of views.
    collect_drawn(*room_, snapshot_);
    const bool naming = c.text_log() != nullptr;
    for (Instance* p : snapshot_) {
        if (!p->active()) continue;
        if (naming) c.set_drawer(p, p->kind_name());
        p->draw_gui(c);
    }
    if (naming) c.set_drawer(nullptr, "");
    --depth_;
    // Compacting waits until both passes are over because snapshot_ holds plain pointers. The room
    // change comes last, with depth_ lowered again, so the next frame runs in the new room from
    // its start.
    room_->compact();
    if (pending_ != Pending::none) apply_pending();
}

}  // namespace zembo
