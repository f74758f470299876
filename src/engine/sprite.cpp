#include "engine/sprite.h"

#include <map>
#include <utility>

namespace zembo {

namespace {

// Function-local so that sprites registered from other files' static initialisers find
// the catalogue built, whatever order the linker chose.
std::map<std::string, Sprite, std::less<>>& catalogue() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

}  // namespace

void sprite_register(Sprite s) {
    if (s.width < 1) s.width = 1;
    if (s.height < 1) s.height = 1;
    if (s.frames < 1) s.frames = 1;
    const BBox& b = s.bbox;
    if (b.left == 0 && b.top == 0 && b.right == 0 && b.bottom == 0) {
        s.bbox = BBox{0, 0, static_cast<double>(s.width), static_cast<double>(s.height)};
    }
    auto& sprites = catalogue();
    auto it = sprites.find(s.name);
    if (it != sprites.end()) {
        // Assign in place: pointers handed out by sprite_find stay valid.
        it->second = std::move(s);
    } else {
        std::string key = s.name;
        sprites.emplace(std::move(key), std::move(s));
    }
}

const Sprite* sprite_find(std::string_view name) {
    auto& sprites = catalogue();
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

int sprite_count() { return static_cast<int>(catalogue().size()); }

void sprite_each(const std::function<void(const Sprite&)>& fn) {
    for (const auto& [name, s] : catalogue()) fn(s);
}

}  // namespace zembo
