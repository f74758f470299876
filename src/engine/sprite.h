// The procedural sprite catalogue: each sprite name of the game is an entry
// with a size, an origin, a frame count, a bounding box and a draw function
// made of shapes. There are no picture files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/canvas.h"

namespace zembo {

struct BBox {
    // In sprite pixels, relative to the sprite's top-left; right and bottom are the far
    // edges (a whole 32 x 32 sprite is {0, 0, 32, 32}).
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Draws frame `frame` with its top-left at (0, 0) of a w x h box; the canvas
// transform (position, origin, scale, angle) is set by the caller.
using SpriteDrawFn = std::function<void(Canvas& c, int frame, double w, double h)>;

struct Sprite {
    std::string name;
    int width = 1;
    int height = 1;
    double xorigin = 0;
    double yorigin = 0;
    int frames = 1;
    BBox bbox{};  // defaults to the whole sprite, {0, 0, width, height}, when left empty
    SpriteDrawFn draw;
};

// Registers (or replaces) an entry. Safe to call from static initialisers.
void sprite_register(Sprite s);
// nullptr when the name is unknown.
const Sprite* sprite_find(std::string_view name);
// Number of entries (for tests and the shot of the whole catalogue). sprite_each visits
// them in name order.
int sprite_count();
void sprite_each(const std::function<void(const Sprite&)>& fn);

// Registers a sprite at static-initialisation time:
//   static SpriteEntry s_coin{{"spr_gold", 32, 32, 16, 16, 8, {}, draw_coin}};
struct SpriteEntry {
    explicit SpriteEntry(Sprite s) { sprite_register(std::move(s)); }
};

}  // namespace zembo
