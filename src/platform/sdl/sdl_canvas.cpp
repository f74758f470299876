/*
 * Draws the batches of GeometryCanvas through an SDL renderer, with lines of text as cached
 * textures and surfaces as render-target textures. Code that reads pixels, resets targets or
 * resizes the text cache calls flush() first, so that pending geometry is handed over while its
 * textures still exist. The canvas keeps plain pointers to the surfaces it made, and a surface
 * keeps one back to its canvas. Whichever is destroyed first detaches itself from the other.
 */
#include "platform/sdl/sdl_canvas.h"
#include "engine/gml.h"

#include <SDL_image.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zembo {

// submit() casts Vertex arrays to SDL_Vertex without copying, so the size and the places where
// position, colour and texture coordinates start must agree. A change to either struct that breaks
// this fails to build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

// A render-target texture. It outlives neither its canvas's renderer nor a device reset:
// then the texture is gone and exists() reports false.
class SdlSurface final : public Surface {
public:
    SdlSurface(SdlCanvas* owner, SDL_Texture* tex, int w, int h) : owner_(owner), tex_(tex), w_(w), h_(h) {}
    // forget() runs while the texture is still held, because it needs texture() to clear the
    // canvas's references to it. An orphaned surface has no owner left to tell.
    ~SdlSurface() override {
        if (owner_ != nullptr) owner_->forget(this);
        drop();
    }
    int width() const override { return w_; }
    int height() const override { return h_; }
    bool exists() const override { return tex_ != nullptr; }

    SDL_Texture* texture() const { return tex_; }
    SdlCanvas* owner() const { return owner_; }
    // Called by the canvas as it is destroyed. Clearing the owner keeps this surface's destructor
    // from calling into a canvas that is gone, and the texture is freed while its renderer still
    // exists.
    void orphan() {
        owner_ = nullptr;
        drop();
    }
    // Can run twice, as after a reset and again in the destructor; the null pointer makes the
    // second run do nothing.
    void drop() {
        if (tex_ != nullptr) SDL_DestroyTexture(tex_);
        tex_ = nullptr;
    }

private:
    SdlCanvas* owner_;
    SDL_Texture* tex_;
    int w_;
    int h_;
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : SdlCanvas(renderer, false, nullptr) {}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, bool owns_renderer, SDL_Surface* surface)
    : GeometryCanvas(kLogicalWidth, kLogicalHeight),
      renderer_(renderer),
      owns_renderer_(owns_renderer),
      surface_(surface),
      cache_(renderer) {
    Fonts::shared();  // finds the font files; each face opens when text first needs it
    surfaces_.reserve(16);
    if (renderer_ != nullptr) {
        SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        software_renderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

std::unique_ptr<SdlCanvas> SdlCanvas::for_window(SDL_Window* window) {
    if (window == nullptr) return nullptr;
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (r == nullptr) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (r == nullptr) return nullptr;
    // make_unique cannot reach the private constructor. Passing true hands the renderer over to
    // the canvas, which destroys it.
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(r, true, nullptr));
}

std::unique_ptr<SdlCanvas> SdlCanvas::software(int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (r == nullptr) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto canvas = std::unique_ptr<SdlCanvas>(new SdlCanvas(r, true, surface));
    canvas->clear(colour::black, 1);
    return canvas;
}

SdlCanvas::~SdlCanvas() {
    // The order matters: surfaces and cached text give up their textures while the renderer lives,
    // and the renderer goes before the pixel surface it draws into.
    for (SdlSurface* s : surfaces_) s->orphan();
    surfaces_.clear();
    cache_.clear();
    if (owns_renderer_ && renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

TextSize SdlCanvas::measure_line(std::string_view s) { return Fonts::shared().measure(font_, s); }

// ---- surfaces ----------------------------------------------------------------

std::unique_ptr<Surface> SdlCanvas::create_surface(int w, int h) {
    // A size of zero or less becomes 1, as SDL refuses a texture without area.
    w = std::max(w, 1);
    h = std::max(h, 1);
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (tex != nullptr) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    }
    // A refused texture still gives a surface object; it reports !exists(), as a lost one does.
    auto s = std::make_unique<SdlSurface>(this, tex, w, h);
    // The caller owns the surface; this plain pointer stays valid because the surface's destructor
    // takes it off the list through forget().
    surfaces_.push_back(s.get());
    return s;
}

// Gives the surface back only when this canvas can draw with it. Null, another kind of surface,
// another canvas's surface and one whose texture is lost all yield nullptr.
SdlSurface* SdlCanvas::ours(Surface* s) const {
    auto* sdl = dynamic_cast<SdlSurface*>(s);
    if (sdl == nullptr || sdl->owner() != this || sdl->texture() == nullptr) return nullptr;
    return sdl;
}

void SdlCanvas::forget(SdlSurface* s) {
    // The target is let go first, so that drawing does not stay bound to a texture about to be
    // destroyed.
    if (target() == s) set_target(nullptr);
    forget_texture(s->texture());
    surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), s), surfaces_.end());
}

// The surface objects stay on the list without a texture, so whoever holds them sees exists() turn
// false.
void SdlCanvas::targets_reset() {
    flush();
    if (target() != nullptr) set_target(nullptr);
    for (SdlSurface* s : surfaces_) s->drop();
}

void SdlCanvas::device_reset() {
    targets_reset();
    // Clearing is enough for text: text_texture() renders a missing line again when it is next
    // drawn.
    cache_.clear();
}

void SdlCanvas::handle_event(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET) targets_reset();
    if (e.type == SDL_RENDER_DEVICE_RESET) device_reset();
}

// ---- backend hooks -----------------------------------------------------------

void SdlCanvas::submit(const Vertex* v, int count, TextureHandle tex, Blend blend) {
    const SDL_BlendMode mode = blend == Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    auto* texture = static_cast<SDL_Texture*>(tex);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(v);
    if (texture != nullptr) {
        // SDL blends textured geometry by the texture's own mode and untextured geometry by the
        // renderer's, so the mode is set on the one that will be used.
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        if (blend == Blend::add && software_renderer_) {
            // SDL's software renderer turns pairs of untextured triangles that make a
            // rectangle into plain fills, which lose additive blending; one at a time they keep it.
            for (int i = 0; i + 3 <= count; i += 3) SDL_RenderGeometry(renderer_, nullptr, vertices + i, 3, nullptr, 0);
            return;
        }
    }
    SDL_RenderGeometry(renderer_, texture, vertices, count, nullptr, 0);
}

GeometryCanvas::TextTexture SdlCanvas::text_texture(int font, std::string_view line) {
    const TextCache::Entry* e = cache_.find(font, line);
    if (e == nullptr) {
        // A full cache drops this texture inside add(), so the base class is told beforehand,
        // while the texture still exists.
        if (SDL_Texture* victim = cache_.next_victim()) forget_texture(victim);
        e = cache_.add(font, line);
    }
    if (e == nullptr) return {};
    return TextTexture{e->tex, e->w, e->h};
}

GeometryCanvas::SurfaceTexture SdlCanvas::surface_texture(Surface& s) {
    SdlSurface* sdl = ours(&s);
    if (sdl == nullptr) return {};
    return SurfaceTexture{sdl->texture(), sdl->width(), sdl->height()};
}

bool SdlCanvas::bind_target(Surface* s) {
    if (s == nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        return true;
    }
    SdlSurface* sdl = ours(s);
    if (sdl == nullptr) return false;
    return SDL_SetRenderTarget(renderer_, sdl->texture()) == 0;
}

void SdlCanvas::clear_target(Colour c, double alpha) {
    // An alpha of 0.5 gives 127.5, which rounds to 128; values outside 0 to 1 end at 0 or 255.
    const auto a = static_cast<Uint8>(std::clamp(to_int(std::round(alpha * 255)), 0, 255));
    const auto r = static_cast<Uint8>(colour_red(c)), g = static_cast<Uint8>(colour_green(c)),
               b = static_cast<Uint8>(colour_blue(c));
    if (target() != nullptr) {
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_RenderClear(renderer_);
        return;
    }
    // The screen: bars outside the room stay black, the room takes the colour as it is.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // SDL_RenderClear() fills the whole output, bars included, while a null rectangle fills just
    // the viewport that the logical size sets. With blending off, the colour and its alpha replace
    // the black instead of mixing with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::set_text_cache_capacity(std::size_t n) {
    flush();
    cache_.set_capacity(n);
}

// ---- output ------------------------------------------------------------------

void SdlCanvas::present() {
    flush();
    // The software canvas has no window to show; the flush makes SDL carry out its queued
    // commands, so the pixels are in the surface.
    if (surface_ != nullptr) {
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

SdlCanvas::Pixel SdlCanvas::read_pixel(int x, int y) {
    flush();
    SDL_RenderFlush(renderer_);
    Uint32 argb = 0;
    SDL_Rect rect{x, y, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) return {};
    // The bytes run alpha, red, green, blue from the top: 0xFF804020 gives r 128, g 64, b 32 and a
    // 255.
    return Pixel{static_cast<int>((argb >> 16) & 255), static_cast<int>((argb >> 8) & 255),
                 static_cast<int>(argb & 255), static_cast<int>(argb >> 24)};
}

namespace {

using SavePng = int (*)(SDL_Surface*, const char*);

// SDL_image is opened by the first picture saved, not at launch: its image libraries would
// cost every start, and only shots save pictures.
SavePng png_saver() {
    // The static is set up once, so a library that failed to open is not tried again and later
    // saves fail too. The library stays open because the function pointer is kept.
    static const SavePng save = []() -> SavePng {
        void* lib = dlopen("libSDL2_image-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (lib == nullptr) {
            SDL_SetError("SDL_image could not be opened");
            return nullptr;
        }
        // Saving works without the loader's set-up too; IMG_SavePNG reports its own errors.
        if (auto init = reinterpret_cast<int (*)(int)>(dlsym(lib, "IMG_Init"))) init(IMG_INIT_PNG);
        return reinterpret_cast<SavePng>(dlsym(lib, "IMG_SavePNG"));
    }();
    return save;
}

bool write_png(SDL_Surface* surface, const std::string& path) {
    const SavePng save = png_saver();
    return save != nullptr && save(surface, path.c_str()) == 0;
}

}  // namespace

bool SdlCanvas::save_png(const std::string& path) {
    flush();
    SDL_RenderFlush(renderer_);
    if (surface_ != nullptr && target() == nullptr) return write_png(surface_, path);

    // A window (or a surface bound): read back what is shown.
    int w = 0, h = 0;
    if (target() != nullptr) {
        w = target()->width();
        h = target()->height();
    } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot == nullptr) return false;
    // Read in output pixels, not through the logical scale; the screen must not have been
    // presented yet this frame.
    int lw = 0, lh = 0;
    // The logical size is put back right after the read, whether or not it worked, so a failed
    // save leaves the canvas's scaling as it was.
    if (target() == nullptr) {
        SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (target() == nullptr) SDL_RenderSetLogicalSize(renderer_, lw, lh);
    if (ok) ok = write_png(shot, path);
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace zembo
