/*
 * Opens the window and runs the game until the player closes it or the game ends. Each pass sends
 * SDL's events to the game's input or to an open dialog, steps the game if no dialog is open,
 * draws, presents and waits until the next frame is due. A modal question runs a smaller loop of
 * its own inside the call that asked it. The callbacks handed out here capture local variables, so
 * they are taken back before the function returns.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#include <cstdio>

#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/utf8.h"
#include "platform/async_pump.h"
#include "platform/curl_library.h"
#include "platform/sdl/dialog_overlay.h"
#include "platform/sdl/frame_log.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/services.h"
#include "engine/gml.h"

namespace zembo {

namespace {

// Window pixels to room pixels, through the renderer's logical size.
void to_room(SDL_Renderer* r, int wx, int wy, double& rx, double& ry) {
    float lx = 0, ly = 0;
    // In a 2560 x 1440 window the point 1280, 720 becomes 640, 360 in the 1280 x 720 room.
    SDL_RenderWindowToLogical(r, wx, wy, &lx, &ly);
    rx = lx;
    ry = ly;
}

// Some keys share one meaning: Escape and the AC back key, the two Enter keys, the two Shift keys.
// For a key not listed ok is false, and the Key::count returned with it must not be used as a key.
Key map_key(SDL_Keycode k, bool& ok) {
    ok = true;
    switch (k) {
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_DELETE: return Key::del;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_HOME: return Key::home;
        case SDLK_END: return Key::end;
        case SDLK_TAB: return Key::tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::shift;
        default: ok = false; return Key::count;
    }
}

// Start-up work the first frame does not need, begun once it is shown: the audio device and
// the web library, each on a thread of its own, then the glyphs, a slice a frame well inside
// the frame's time.
struct AfterFirstFrame {
    static constexpr double kGlyphBudgetMs = 1.0;
    bool shown = false;
    bool audio_noted = false;
    bool preloaded = false;

    // Runs after every present(). The first call starts the two slow openings; later calls watch
    // for the audio to settle and load more glyphs. The flags keep each step and its note from
    // happening twice.
    void step(SdlAudioSink& audio, FrameLog* log) {
        if (!shown) {
            shown = true;
            audio.open_in_background();
            end_curl_library_deferral();
        }
        if (!audio_noted && audio.settled()) {
            audio_noted = true;
            if (log) log->note(audio.is_open() ? "audio open" : "no audio device");
        }
        if (!preloaded && Fonts::shared().preload(kGlyphBudgetMs)) {
            preloaded = true;
            if (log) log->note("glyphs loaded");
        }
    }
};

}  // namespace

int run_window(Runtime& rt, Services& s, PendingDialogs& dialogs, const WindowRun& run) {
    const std::unique_ptr<FrameLog> frame_log = FrameLog::from_env();
    // Ended by AfterFirstFrame::step(), once a frame has been shown.
    defer_curl_library();
    // Audio starts after the first frame is shown (AfterFirstFrame).
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zembo: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads this hint when a texture is created, so it is set before the canvas exists.
    // Textures are then scaled with linear filtering, except surfaces, which choose nearest in
    // create_surface().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Otherwise SDL would also report a touch as a mouse event, and one tap would press point 0 as
    // well as its own touch point.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* win = SDL_CreateWindow(run.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        std::fprintf(stderr, "zembo: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    auto canvas = SdlCanvas::for_window(win);
    if (!canvas) {
        std::fprintf(stderr, "zembo: no renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_Quit();
        return 1;
    }
    // The sounds are made by the SoundWorker main() started; a loop asked for before the
    // device opens starts with it.
    SdlAudioSink audio(false);
    set_audio_sink(&audio);
    if (s.device && s.device->stays_awake()) SDL_DisableScreenSaver();

    DialogOverlay overlay;
    bool quit = false;
    const bool ko = s.device && s.device->language() == "ko";
    // A modal question stops the game: the room is drawn as it stands under the question
    // until the player answers (the back key or closing the window answers no).
    // The store page is a setting; SDL hands it to the desktop's browser without a shell.
    dialogs.set_url_opener([](const std::string& url) {
        // rfind() from position 0 can match only at the start, so this is a prefix test; an
        // address with another scheme is ignored.
        if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) SDL_OpenURL(url.c_str());
    });
    dialogs.set_modal([&](const OpenDialog& asked) {
        OpenDialog q = asked;
        q.id = -1;
        DialogOverlay modal;
        // Stays at -1 while the question stands; 1 is yes and 2 is no. A press that gives another
        // result leaves the question open.
        int answer = -1;
        while (answer < 0) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                canvas->handle_event(e);
                if (e.type == SDL_QUIT) {
                    // quit belongs to run_window(), so the main loop also ends once this callback
                    // has returned.
                    quit = true;
                    answer = 2;
                } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
                    double x = 0, y = 0;
                    to_room(canvas->renderer(), e.button.x, e.button.y, x, y);
                    const int a = modal.press(x, y);
                    if (a == 1 || a == 2) answer = a;
                } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) answer = 2;
                    else if (e.key.keysym.sym == SDLK_RETURN) answer = 1;
                }
            }
            rt.draw(*canvas);
            modal.draw(*canvas, q, ko);
            canvas->present();
            SDL_Delay(16);
        }
        // Keys and touches held when the question came are let go.
        for (int t = 0; t < kTouchCount; ++t)
            if (rt.input().touch[t].held) rt.input().release(t, rt.input().touch[t].x, rt.input().touch[t].y);
        // The question's loop consumes the release events itself, so without this the game would
        // go on seeing those keys as held.
        for (int k = 0; k < static_cast<int>(Key::count); ++k) rt.input().key_up(static_cast<Key>(k));
        return answer == 1;
    });
    // This and the dialog callbacks are in place before start(), so they already serve the first
    // room.
    rt.on_frame_start = [&] { pump_async(s, rt); };
    rt.start(run.first_room);
    if (s.device && s.device->stays_awake()) SDL_DisableScreenSaver();
    SDL_StartTextInput();

    Uint64 next = SDL_GetPerformanceCounter();
    const Uint64 freq = SDL_GetPerformanceFrequency();
    AfterFirstFrame after_first;
    while (!quit && !rt.ended() && !(s.device && s.device->game_ended())) {
        if (frame_log) frame_log->begin_frame();
        SDL_Event e;
        const OpenDialog* open = dialogs.open_dialog();
        while (SDL_PollEvent(&e)) {
            canvas->handle_event(e);
            double x = 0, y = 0;
            switch (e.type) {
                case SDL_QUIT:
                    quit = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                        if (run.on_suspend) run.on_suspend();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button != SDL_BUTTON_LEFT) break;
                    to_room(canvas->renderer(), e.button.x, e.button.y, x, y);
                    if (open) overlay.apply(dialogs, *open, overlay.press(x, y));
                    else rt.input().press(0, x, y);
                    break;
                case SDL_MOUSEMOTION:
                    to_room(canvas->renderer(), e.motion.x, e.motion.y, x, y);
                    rt.input().move(0, x, y);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button != SDL_BUTTON_LEFT) break;
                    to_room(canvas->renderer(), e.button.x, e.button.y, x, y);
                    // Releases reach the game even while a dialog is open, so a press begun before
                    // it appeared does not stay held.
                    rt.input().release(0, x, y);
                    break;
                case SDL_MOUSEWHEEL: {
                    if (open) break;
                    // A flipped wheel reports the opposite sign, which is undone here: a preciseY
                    // of -1 counts as 1.
                    const double notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                                       : e.wheel.preciseY;
                    to_room(canvas->renderer(), e.wheel.mouseX, e.wheel.mouseY, x, y);
                    rt.input().turn_wheel(x, y, notches);
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    int w = 0, h = 0;
                    // Finger positions come as fractions of the window: 0.25 across a width of
                    // 1280 is 320.
                    SDL_GetWindowSize(win, &w, &h);
                    to_room(canvas->renderer(), to_int(e.tfinger.x * w), to_int(e.tfinger.y * h),
                            x, y);
                    // Touch points 1 to 4; the mouse is point 0.
                    const int t = 1 + static_cast<int>(e.tfinger.fingerId % (kTouchCount - 1));
                    // With four touch points to share, finger id 6 gives 1 + 6 % 4, which is point
                    // 3.
                    if (e.type == SDL_FINGERDOWN) {
                        if (open) overlay.apply(dialogs, *open, overlay.press(x, y));
                        else rt.input().press(t, x, y);
                    } else if (e.type == SDL_FINGERMOTION) {
                        rt.input().move(t, x, y);
                    } else {
                        rt.input().release(t, x, y);
                    }
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    bool ok = false;
                    const Key k = map_key(e.key.keysym.sym, ok);
                    if (!ok) break;
                    // An open dialog takes every mapped key press, even one it has no use for, so
                    // the game does not act on it. Releases still go through to the game.
                    if (open && e.type == SDL_KEYDOWN) {
                        if (k == Key::back) dialogs.cancel();
                        else if (k == Key::enter) {
                            if (open->kind == DialogKind::question) dialogs.answer_yes_no(true);
                            else if (open->kind == DialogKind::message) dialogs.answer_ok();
                            else dialogs.answer_text(overlay.typed);
                        } else if (k == Key::backspace && !overlay.typed.empty()) {
                            // Drop one UTF-8 character.
                            overlay.typed.resize(utf8_drop_last(overlay.typed).size());
                        }
                        break;
                    }
                    // The game gets no repeats from a held key. The dialog branch above does
                    // accept them, so holding backspace goes on deleting.
                    if (e.type == SDL_KEYDOWN && !e.key.repeat) rt.input().key_down(k);
                    else if (e.type == SDL_KEYUP) rt.input().key_up(k);
                    break;
                }
                case SDL_TEXTINPUT:
                    if (open) overlay.typed += e.text.text;
                    else rt.input().typed += e.text.text;
                    break;
                default:
                    break;
            }
            // The event may have closed this dialog or brought up another, so the pointer is
            // fetched anew before the next event uses it.
            open = dialogs.open_dialog();
        }
        if (quit) break;
        audio_update();
        // An open dialog holds back the game's step, while the room is still drawn beneath it.
        if (!open) rt.frame();
        rt.draw(*canvas);
        // Asked again because the step just taken may have opened a dialog, which then shows in
        // this same frame.
        if ((open = dialogs.open_dialog())) overlay.draw(*canvas, *open, ko);
        canvas->present();
        after_first.step(audio, frame_log.get());
        // Logged before the wait below, so pacing does not count as work.
        if (frame_log) frame_log->end_frame(rt.has_room() ? rt.room().name() : "");
        // Pace frames at the room's speed.
        const int fps = rt.has_room() && rt.room().speed > 0 ? rt.room().speed : 30;
        // At 1000000000 ticks a second and 30 frames a second, the next frame is due 33333333
        // ticks after the last due time. Counting from the due time, not from now, keeps small
        // delays from adding up.
        next += freq / fps;
        const Uint64 now = SDL_GetPerformanceCounter();
        // With 12500000 ticks left at that rate the wait is 12 ms, the fraction cut off. A late
        // frame moves the due time to now, so no burst of unpaced frames follows to catch up.
        if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
        else next = now;
    }
    if (run.on_suspend) run.on_suspend();
    // Callbacks and the sink pointer are cleared while the objects they refer to still exist. The
    // audio closes before SDL_Quit(), and the canvas goes before the window its renderer draws to.
    dialogs.set_modal(nullptr);
    dialogs.set_url_opener(nullptr);
    rt.on_frame_start = nullptr;
    set_audio_sink(nullptr);
    audio.close();
    canvas.reset();
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

}  // namespace zembo
