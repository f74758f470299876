// Registers a room definition for the life of a test; the one it replaced comes back
// afterwards (a name that had none is left as a blank room).
//
//   ScopedRoom r(def);   // def.name is now `def` until r goes
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/room.h"

namespace zembo {

class ScopedRoom {
public:
    explicit ScopedRoom(RoomDef def) : name_(def.name) {
        if (const RoomDef* old = find_room(name_)) old_ = *old;
        register_room(std::move(def));
    }
    ~ScopedRoom() {
        if (old_) {
            register_room(*old_);
        } else {
            RoomDef blank;
            blank.name = name_;
            register_room(std::move(blank));
        }
    }
    ScopedRoom(const ScopedRoom&) = delete;
    ScopedRoom& operator=(const ScopedRoom&) = delete;

private:
    std::string name_;
    std::optional<RoomDef> old_;
};

}  // namespace zembo
