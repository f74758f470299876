/*
 * Finds the font files, opens faces when first needed, measures lines and keeps rendered lines as
 * SDL textures. One shared Fonts object holds the faces and the measured sizes; a TextCache
 * renders with those faces for its own renderer and drops the least recently used line when full.
 * Both look lines up by a key made of a font letter and the text. The slow steps add their CPU
 * time to one total in the shared object. Nothing here takes a lock, so calls must not overlap
 * between threads.
 */
#include "platform/sdl/fonts.h"
#include "engine/gml.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/utf8.h"
#include "platform/files.h"

namespace zembo {

namespace {

constexpr const char* kRegularFile = "NanumGothic.ttf";
constexpr const char* kBoldFile = "NanumGothicBold.ttf";

// Past this many distinct lines the measurement cache starts over; a frame measures far fewer.
constexpr std::size_t kMaxMeasured = 8192;

// Loaded into every face by preload(). Opening a face takes about 0.3 ms and each glyph's
// first use (hinted by FreeType) about 30 us, so a new face or a new line of text in the
// middle of play would cost that frame up to a millisecond.
constexpr std::string_view kWarmGlyphs =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
// Glyphs loaded between two looks at the clock: about a quarter of a millisecond.
constexpr std::size_t kWarmChunk = 8;

using Clock = std::chrono::steady_clock;

// Adds this thread's CPU time from its making to its end to `total`; only the outermost of
// nested ones counts.
class Busy {
public:
    // A nested Busy starts with 0 and adds nothing at its end. When measure() takes 5 ms, 2 of
    // them in font() opening a face, the total grows by 5, not 7.
    explicit Busy(long long& total) : total_(total), t0_(depth_++ == 0 ? cpu_ns() : 0) {}
    ~Busy() {
        if (--depth_ == 0) total_ += cpu_ns() - t0_;
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    static long long cpu_ns() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
    }
    static inline int depth_ = 0;
    long long& total_;
    long long t0_;
};

// An unknown number becomes font 0, which keeps the indexing of tried_ and fonts_ in range.
int clamp_font(int number) { return number < 0 || number >= font_count ? 0 : number; }

}  // namespace

std::string find_font_file(std::string_view file_name) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dirs;
    if (const char* dir = std::getenv("ZEMBO_FONT_DIR"); dir != nullptr && *dir != '\0') dirs.emplace_back(dir);
    dirs.emplace_back("/usr/share/fonts/truetype/nanum");
    dirs.emplace_back("/usr/share/fonts/nanum");
    dirs.emplace_back("/usr/share/fonts/TTF");
    dirs.emplace_back("/usr/local/share/fonts/truetype/nanum");
    dirs.emplace_back("/usr/local/share/fonts");
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        dirs.emplace_back(fs::path(home) / ".local/share/fonts");
        dirs.emplace_back(fs::path(home) / ".fonts");
    }
    for (const auto& dir : dirs) {
        // With an error code, a missing or unreadable folder counts as not found instead of
        // throwing.
        std::error_code ec;
        const fs::path p = dir / fs::path(file_name);
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// ---- Fonts -------------------------------------------------------------------

Fonts& Fonts::shared() {
    // Never destroyed: canvases may measure text from other static destructors.
    static Fonts* fonts = new Fonts();
    return *fonts;
}

Fonts::Fonts() {
    regular_path_ = find_font_file(kRegularFile);
    bold_path_ = find_font_file(kBoldFile);
    // Equal paths are how font() later knows that there is no bold file of its own.
    if (bold_path_.empty()) bold_path_ = regular_path_;
    // The regular file is required: with only the bold one found, the constructor still stops
    // before ttf_ready_ is set, and font() opens nothing.
    if (regular_path_.empty()) {
        std::fprintf(stderr, "zembo: no %s found (install fonts-nanum or set ZEMBO_FONT_DIR); text is not drawn\n",
                     kRegularFile);
        return;
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        std::fprintf(stderr, "zembo: the font library did not start: %s\n", TTF_GetError());
        return;
    }
    ttf_ready_ = true;
    sizes_.reserve(1024);
}

// Can be called again and again: warm_font_ and warm_at_ remember where the last call stopped, and
// true means every face is done. The clock is read after each step, so even a budget of 0 makes
// progress, and one slow step can overrun the budget.
bool Fonts::preload(double budget_ms) {
    if (warm_font_ >= font_count) return true;
    Busy busy(busy_ns_);
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(budget_ms));
    std::string chunk;
    while (warm_font_ < font_count) {
        TTF_Font* f = font(warm_font_);
        if (f == nullptr || warm_at_ >= kWarmGlyphs.size()) {
            ++warm_font_;
            warm_at_ = 0;
        } else {
            // The glyphs are all ASCII, so cutting by bytes never splits a character. The 95 of
            // them take 12 chunks per face, the last with 7.
            chunk.assign(kWarmGlyphs.substr(warm_at_, kWarmChunk));
            warm_at_ += chunk.size();
            int w = 0, h = 0;
            // The size is thrown away; measuring is what makes the library load the glyphs.
            TTF_SizeUTF8(f, chunk.c_str(), &w, &h);
        }
        if (Clock::now() >= until) break;
    }
    return warm_font_ >= font_count;
}

// Maps the file, or reads it into copy if mapping gives nothing. Open faces read straight from
// these bytes, so they must stay in place as long as any face does. If both ways fail, bytes stays
// empty and font() opens the file by its path.
void Fonts::FontFile::load(const std::string& path) {
    tried = true;
    bytes = map_data_file(path);
    if (bytes.empty()) {
        copy = read_file(path).value_or(std::string());
        bytes = copy;
    }
}

bool Fonts::available() { return font(0) != nullptr; }

TTF_Font* Fonts::font(int number) {
    const int n = clamp_font(number);
    if (!tried_[n]) {
        // Set before the attempt, so a face that fails is reported once and then stays null,
        // without a new try at every line of text.
        tried_[n] = true;
        if (ttf_ready_) {
            Busy busy(busy_ns_);
            const FontInfo& info = font_info(n);
            const bool own_bold = info.bold && bold_path_ != regular_path_;
            const std::string& path = own_bold ? bold_path_ : regular_path_;
            FontFile& file = own_bold ? bold_file_ : regular_file_;
            if (!file.tried) file.load(path);
            // The faces of one file share its bytes. The argument 1 hands the SDL stream to the
            // face, which closes it later; the memory behind it is not freed with it.
            fonts_[n] = file.bytes.empty()
                            ? TTF_OpenFont(path.c_str(), info.size)
                            : TTF_OpenFontRW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())),
                                             1, info.size);
            if (fonts_[n] == nullptr) {
                std::fprintf(stderr, "zembo: font %d (%s) did not open: %s\n", n, path.c_str(), TTF_GetError());
            }
        }
    }
    return fonts_[n];
}

TextSize Fonts::measure(int number, std::string_view line) {
    const int n = clamp_font(number);
    // The leading letter keeps equal lines in different fonts apart: "Hi" is "AHi" in font 0 and
    // "CHi" in font 2.
    key_.assign(1, static_cast<char>('A' + n));
    key_.append(line);
    if (auto it = sizes_.find(key_); it != sizes_.end()) return it->second;

    Busy busy(busy_ns_);
    TextSize size;
    TTF_Font* f = font(n);
    if (f != nullptr) {
        // Past the letter, key_ is the line again, now ending in the zero that a string_view does
        // not promise. A line that cannot be measured gets no width but the face's height.
        if (TTF_SizeUTF8(f, key_.c_str() + 1, &size.w, &size.h) != 0) size = TextSize{0, TTF_FontHeight(f)};
    } else {
        // No font at all: an estimate, the same for every canvas, keeps layouts working.
        const int px = font_info(n).size;
        // Ten characters at size 20 give a width of 110 and a height of 24.
        size.w = to_int(std::round(static_cast<double>(utf8_length(line)) * px * 0.55));
        size.h = to_int(std::round(px * 1.2));
    }
    ++measured_;
    // Sizes are returned by value, so emptying the whole cache leaves no caller with a dangling
    // result.
    if (sizes_.size() >= kMaxMeasured) sizes_.clear();
    sizes_.emplace(key_, size);
    return size;
}

int Fonts::opened() const {
    int n = 0;
    for (const TTF_Font* f : fonts_) n += f != nullptr ? 1 : 0;
    return n;
}

bool Fonts::has_glyph(int number, char32_t codepoint) {
    TTF_Font* f = font(number);
    return f != nullptr && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codepoint)) != 0;
}

// ---- TextCache ---------------------------------------------------------------

TextCache::TextCache(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(capacity < 1 ? 1 : capacity) {
    index_.reserve(capacity_ * 2);
}

// The cache must go before its renderer: SDL_DestroyRenderer frees the renderer's textures, and
// clear() would then hold stale pointers.
TextCache::~TextCache() { clear(); }

void TextCache::make_key(int font, std::string_view line) {
    key_.assign(1, static_cast<char>('A' + clamp_font(font)));
    key_.append(line);
}

const TextCache::Entry* TextCache::find(int font, std::string_view line) {
    make_key(font, line);
    auto it = index_.find(key_);
    if (it == index_.end()) return nullptr;
    // Moves the entry to the front as the latest used. Splicing keeps list iterators valid, so
    // index_ needs no update. The returned pointer lasts until the entry is evicted or cleared.
    order_.splice(order_.begin(), order_, it->second);
    ++hits_;
    return &it->second->entry;
}

// The texture that adding a new line would destroy first, or null while there is room.
SDL_Texture* TextCache::next_victim() const {
    return order_.size() >= capacity_ && !order_.empty() ? order_.back().entry.tex : nullptr;
}

void TextCache::evict_one() {
    Node& last = order_.back();
    if (last.entry.tex != nullptr) SDL_DestroyTexture(last.entry.tex);
    // The key lives in the node, so the index entry has to go before the node does. The list must
    // not be empty here.
    index_.erase(last.key);
    order_.pop_back();
}

const TextCache::Entry* TextCache::add(int font, std::string_view line) {
    if (line.empty()) return nullptr;
    TTF_Font* f = Fonts::shared().font(font);
    if (f == nullptr || renderer_ == nullptr) return nullptr;
    make_key(font, line);
    // A line already held is reused, so calling add() without find() first makes no duplicate.
    if (auto it = index_.find(key_); it != index_.end()) {
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->entry;
    }

    Busy busy(Fonts::shared().busy_ns_);
    // White multiplied by a texture's colour modulation gives that colour, so one texture can
    // serve every text colour and the key needs none.
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, key_.c_str() + 1, SDL_Color{255, 255, 255, 255});
    if (surf == nullptr) return nullptr;
    ++renders_;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
    const int w = surf->w, h = surf->h;
    SDL_FreeSurface(surf);
    // Eviction comes only after the new texture exists, so a failure up to here costs no cached
    // line.
    if (tex == nullptr) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);

    while (order_.size() >= capacity_) evict_one();
    order_.push_front(Node{key_, Entry{tex, w, h}});
    index_.emplace(key_, order_.begin());
    return &order_.front().entry;
}

void TextCache::clear() {
    for (auto& node : order_) {
        if (node.entry.tex != nullptr) SDL_DestroyTexture(node.entry.tex);
    }
    order_.clear();
    index_.clear();
}

// At least one line is always allowed, so 0 becomes 1. Shrinking drops the least recently used
// lines at once; add() evicts one further, to make room for its own.
void TextCache::set_capacity(std::size_t capacity) {
    capacity_ = capacity < 1 ? 1 : capacity;
    while (order_.size() > capacity_) evict_one();
}

}  // namespace zembo
