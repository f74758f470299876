// The game's fonts and the cache of rendered text, shared by the window, the shot
// canvas and the null canvas, so all three measure text alike.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace zembo {

// Looks for a font file in $ZEMBO_FONT_DIR, then in the usual system folders.
// Empty when it is nowhere.
std::string find_font_file(std::string_view file_name);

// Nanum Gothic (its bold face where the font table asks) at every font number's size.
// A face is opened, and its file read, when text in it is first measured or drawn, and
// kept for the life of the process; preload() opens the rest and loads their printable
// ASCII glyphs a slice at a time (the window, after its first frame).
class Fonts {
public:
    static Fonts& shared();

    // False when no face could be found; text is then measured by an estimate and not drawn.
    bool available();
    const std::string& regular_path() const { return regular_path_; }
    const std::string& bold_path() const { return bold_path_; }

    // nullptr when the font cannot be opened. Numbers outside 0..15 use font 0.
    TTF_Font* font(int number);
    // One line (no "#" handling), cached.
    TextSize measure(int font, std::string_view line);
    bool has_glyph(int font, char32_t codepoint);

    long long measured() const { return measured_; }  // real measurements, cache misses
    int opened() const;  // faces open

    // Opens the next faces and loads their glyphs for about `budget_ms`; true once all are.
    bool preload(double budget_ms);
    // CPU time spent opening faces, loading glyphs, measuring and rendering new lines, from the start.
    long long busy_ns() const { return busy_ns_; }

private:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    std::string regular_path_;
    std::string bold_path_;
    // A font file's bytes, which its faces read for the life of the process: mapped, so only
    // the pages FreeType touches are loaded and a glyph needs no seek nor read; else a copy.
    struct FontFile {
        bool tried = false;
        std::string_view bytes;  // empty: open the face from its path
        std::string copy;
        void load(const std::string& path);
    };
    FontFile regular_file_;
    FontFile bold_file_;  // unused when the bold face is the regular file
    bool ttf_ready_ = false;
    TTF_Font* fonts_[font_count] = {};
    bool tried_[font_count] = {};
    std::unordered_map<std::string, TextSize> sizes_;
    std::string key_;
    long long measured_ = 0;
    int warm_font_ = 0;          // preload(): the face in hand
    std::size_t warm_at_ = 0;    // and its next glyph
    long long busy_ns_ = 0;
    friend class TextCache;      // adds its renders to busy_ns_
};

// Lines of text rendered once, in white (the vertex colour tints them), as textures of
// one renderer; keyed by font and text, the least recently used dropped past the bound.
class TextCache {
public:
    struct Entry {
        SDL_Texture* tex = nullptr;
        int w = 0;
        int h = 0;
    };

    explicit TextCache(SDL_Renderer* renderer, std::size_t capacity = 512);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Marks the entry as just used. nullptr when absent.
    const Entry* find(int font, std::string_view line);
    // Renders the line and keeps it, dropping the least recently used entry when full.
    // nullptr when it cannot be rendered (empty line, no font, texture refused).
    const Entry* add(int font, std::string_view line);
    // The texture add() would drop next, or nullptr when there is room.
    SDL_Texture* next_victim() const;

    // Drops every texture (the renderer lost them, or goes away).
    void clear();
    void set_capacity(std::size_t capacity);
    std::size_t capacity() const { return capacity_; }
    std::size_t size() const { return order_.size(); }
    long long renders() const { return renders_; }
    long long hits() const { return hits_; }

private:
    struct Node {
        std::string key;
        Entry entry;
    };
    void make_key(int font, std::string_view line);
    void evict_one();

    SDL_Renderer* renderer_;
    std::size_t capacity_;
    std::list<Node> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Node>::iterator> index_;
    std::string key_;
    long long renders_ = 0;
    long long hits_ = 0;
};

}  // namespace zembo
