/*
 * Keeps a registry of room definitions by name and manages the instances of a live room. all_ owns
 * the instances in creation order, while lists_ holds plain pointers to them under their kind and
 * its ancestors, so a lookup by kind needs no scan of the whole room. Destroyed instances stay in
 * both until compact() runs, so handlers can destroy instances while a loop still holds pointers
 * to them. take() and adopt() move an instance from one room to the next.
 */
#include "engine/room.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/gml.h"
#include "engine/runtime.h"

namespace zembo {

namespace {
struct RoomRegistry {
    std::map<std::string, RoomDef> defs;
    std::vector<std::string> order;
};
RoomRegistry& registry() {
    // A function-local static is built on first use, so a RoomEntry constructed during static
    // initialisation finds a working registry whatever the order of the source files.
    static RoomRegistry r;
    return r;
}
int& next_id() {
    static int id = 100000;
    return id;
}
}  // namespace

void register_room(RoomDef def) {
    auto& r = registry();
    // A name enters the order once; registering it again replaces the definition but keeps its
    // first position.
    if (!r.defs.count(def.name)) r.order.push_back(def.name);
    std::string name = def.name;
    r.defs[name] = std::move(def);
}

const RoomDef* find_room(const std::string& name) {
    auto& r = registry();
    auto it = r.defs.find(name);
    return it == r.defs.end() ? nullptr : &it->second;
}

std::vector<std::string> room_names() { return registry().order; }

RoomEntry::RoomEntry(std::function<RoomDef()> make) { register_room(make()); }

Room::Room(Runtime& rt, const RoomDef& def)
    : width(def.width),
      height(def.height),
      speed(def.speed),
      background_colour(def.background_colour),
      show_colour(def.show_colour),
      backgrounds(def.backgrounds),
      views_enabled(def.views_enabled),
      views(def.views),
      rt_(rt),
      def_(def) {}

Room::~Room() = default;

const std::vector<Instance*>& Room::list(const KindInfo& k) const {
    // Growing a deque at its end keeps references to its elements valid, so a caller may hold one
    // kind's list while asking for another's, as the collision step does.
    if (static_cast<int>(lists_.size()) <= k.index) lists_.resize(k.index + 1);
    return lists_[k.index];
}

Instance* Room::add(std::unique_ptr<Instance> inst, double px, double py, bool run_create) {
    Instance* p = inst.get();
    p->room_ = this;
    p->id_ = next_id()++;
    p->x = p->xstart = p->xprevious = px;
    p->y = p->ystart = p->yprevious = py;
    // -1 means unset: the frame loop counts down values above 0.
    p->alarm_.fill(-1);
    all_.push_back(std::move(inst));
    for (const KindInfo* k = &p->kind(); k; k = k->parent) {
        // Called for its side effect: it grows lists_ far enough for this kind's index.
        list(*k);
        lists_[k->index].push_back(p);
    }
    if (run_create) {
        // A room change asked for here waits for the end of the enclosing event
        // (or the next frame), so the pointer returned stays valid.
        p->created_ = true;
        rt_.run_create(*p);
    }
    return p;
}

// Unlike add(), this keeps the id, position and alarms the instance arrives with and runs no
// Create event.
void Room::adopt(std::unique_ptr<Instance> inst) {
    Instance* p = inst.get();
    p->room_ = this;
    all_.push_back(std::move(inst));
    for (const KindInfo* k = &p->kind(); k; k = k->parent) {
        list(*k);
        lists_[k->index].push_back(p);
    }
}

std::unique_ptr<Instance> Room::take(Instance& i) {
    for (const KindInfo* k = &i.kind(); k; k = k->parent) {
        auto& l = lists_[k->index];
        l.erase(std::remove(l.begin(), l.end(), &i), l.end());
    }
    for (auto it = all_.begin(); it != all_.end(); ++it) {
        if (it->get() == &i) {
            std::unique_ptr<Instance> out = std::move(*it);
            all_.erase(it);
            return out;
        }
    }
    return nullptr;
}

void Room::on_destroy(Instance&) { dirty_ = true; }

void Room::compact() {
    if (!dirty_) return;
    dirty_ = false;
    // The kind lists go first: their test reads through the pointers, which would dangle once all_
    // had freed the instances.
    for (auto& l : lists_) l.erase(std::remove_if(l.begin(), l.end(), [](Instance* p) { return !p->alive(); }), l.end());
    all_.erase(std::remove_if(all_.begin(), all_.end(), [](const std::unique_ptr<Instance>& p) { return !p->alive(); }),
               all_.end());
}

int Room::instance_count() const {
    int n = 0;
    for (const auto& p : all_)
        if (p->active()) ++n;
    return n;
}

void Room::user_event_kind(const KindInfo& kind, int n, Instance* other) {
    const auto& l = list(kind);
    const std::size_t count = l.size();
    // Indexed, not iterated: a handler that creates an instance of this kind may make the list
    // reallocate.
    for (std::size_t i = 0; i < count; ++i)
        if (l[i]->active()) l[i]->user_event(n, other);
}

void Room::deactivate(Instance& i) { i.active_ = false; }
void Room::activate(Instance& i) { i.active_ = true; }
void Room::deactivate_all(bool keep_persistent_active) {
    for (auto& p : all_)
        if (!(keep_persistent_active && p->persistent)) p->active_ = false;
}
void Room::activate_all() {
    for (auto& p : all_) p->active_ = true;
}

void Room::show_second_view() {
    // Once views are enabled, draw() shows just the visible ones. The view's angle is left as it
    // was.
    views_enabled = true;
    View& v = views[1];
    v.visible = true;
    v.x = 0;
    v.y = 0;
    v.w = width;
    v.h = height;
}

bool Room::place_free(const Instance& self, double px, double py) const {
    const Box b = self.bbox_at(px, py);
    for (const auto& p : all_)
        if (p.get() != &self && p->solid && p->active() && b.overlaps(p->bbox())) return false;
    return true;
}

double Room::move_contact_solid(Instance& self, double dir, double max_dist) {
    // Bounded by the room's size, so a search outside every solid ends.
    const double limit = max_dist > 0 ? max_dist : std::max(width, height);
    const double dx = lengthdir_x(1, dir), dy = lengthdir_y(1, dir);
    // Nothing else moves during the search: the solids' boxes are read once, not once a pixel.
    std::vector<Box> solids;
    for (const auto& p : all_)
        if (p.get() != &self && p->solid && p->active()) solids.push_back(p->bbox());
    const auto free_at = [&](double px, double py) {
        const Box b = self.bbox_at(px, py);
        return std::none_of(solids.begin(), solids.end(), [&](const Box& s) { return b.overlaps(s); });
    };
    if (!free_at(self.x, self.y)) return 0;
    double moved = 0;
    // Whole steps of one pixel: a limit of 2.5 allows two, as 2 + 1 exceeds it. Each spot is
    // tested before the move, so self ends on the last free one.
    while (moved + 1 <= limit) {
        if (!free_at(self.x + dx, self.y + dy)) break;
        self.x += dx;
        self.y += dy;
        moved += 1;
    }
    return moved;
}

bool Room::move_random_free(Instance& self, double hsnap, double vsnap) {
    // A snap below 1 is raised to 1, which also rules out dividing by zero.
    hsnap = std::max(1.0, hsnap);
    vsnap = std::max(1.0, vsnap);
    // A room 1280 wide with hsnap 64 has 20 columns, so px is at most 19 * 64 = 1216. A snap
    // larger than the room leaves the single column 0.
    const long long cols = std::max(1LL, to_ll(width / hsnap));
    const long long rows = std::max(1LL, to_ll(height / vsnap));
    for (int tries = 0; tries < 1000; ++tries) {
        const double px = rng().irandom_range(0, cols - 1) * hsnap;
        const double py = rng().irandom_range(0, rows - 1) * vsnap;
        if (place_free(self, px, py)) {
            self.x = px;
            self.y = py;
            return true;
        }
    }
    return false;
}

}  // namespace zembo
