// Drawing through an SDL_Renderer: the window's accelerated renderer, or a software
// renderer over a surface of its own for PNG shots (needs no video device).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas_geometry.h"
#include "platform/sdl/fonts.h"

namespace zembo {

class SdlSurface;

class SdlCanvas : public GeometryCanvas {
public:
    static constexpr int kLogicalWidth = 1280;
    static constexpr int kLogicalHeight = 720;

    // Draws through `renderer`, which the caller keeps; its logical size becomes 1280 x 720
    // with the aspect kept (bars around the room when the window's shape differs).
    explicit SdlCanvas(SDL_Renderer* renderer);
    // The window's renderer: accelerated with vsync where it can be had, else software.
    // nullptr when neither can be made.
    static std::unique_ptr<SdlCanvas> for_window(SDL_Window* window);
    // A software canvas over its own w x h surface (the room is scaled onto it).
    // nullptr when SDL refuses.
    static std::unique_ptr<SdlCanvas> software(int w = kLogicalWidth, int h = kLogicalHeight);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // The software canvas's pixels (nullptr for a window).
    SDL_Surface* pixels() const { return surface_; }

    TextSize measure_line(std::string_view s) override;
    std::unique_ptr<Surface> create_surface(int w, int h) override;

    // End of a frame: hand over what is pending and show it (the window) or finish it (software).
    void present();
    // Writes what the screen (or the bound surface) shows as a PNG; for a window, call it
    // before present(). False (and a message in SDL_GetError) on failure.
    bool save_png(const std::string& path);

    struct Pixel {
        int r = 0, g = 0, b = 0, a = 0;
        Colour colour() const { return make_colour_rgb(r, g, b); }
    };
    // One pixel of the current target, in output pixels (tests and checks).
    Pixel read_pixel(int x, int y);

    // Window events: SDL_RENDER_TARGETS_RESET loses every surface's content,
    // SDL_RENDER_DEVICE_RESET every texture. Surfaces then report !exists() and are made again.
    void handle_event(const SDL_Event& e);
    void targets_reset();
    void device_reset();

    const TextCache& text_cache() const { return cache_; }
    void set_text_cache_capacity(std::size_t n);

protected:
    void submit(const Vertex* v, int count, TextureHandle tex, Blend blend) override;
    TextTexture text_texture(int font, std::string_view line) override;
    SurfaceTexture surface_texture(Surface& s) override;
    bool bind_target(Surface* s) override;
    void clear_target(Colour c, double alpha) override;
    bool font_has_glyph(int font, char32_t ch) override { return Fonts::shared().has_glyph(font, ch); }

private:
    friend class SdlSurface;
    SdlCanvas(SDL_Renderer* renderer, bool owns_renderer, SDL_Surface* surface);
    SdlSurface* ours(Surface* s) const;
    void forget(SdlSurface* s);

    SDL_Renderer* renderer_;
    bool owns_renderer_;
    SDL_Surface* surface_;
    TextCache cache_;
    std::vector<SdlSurface*> surfaces_;
    bool software_renderer_ = false;
};

}  // namespace zembo
