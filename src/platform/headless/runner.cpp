/*
 * Runs the game without a window, driven by a script and a number of frames, and returns an exit
 * code. run_headless builds a Session, whose go() parses the script, starts the first room and
 * hands over to play(). There the commands run in order, then the remaining frames, then the final
 * dump. Frames go through frame(), which draws to the null canvas unless a picture is wanted.
 * Dumps are written to `out` and error messages to `err`.
 */
#include "platform/headless/runner.h"

#include <memory>
#include <ostream>

#include "engine/runtime.h"
#include "platform/async_pump.h"
#include "platform/headless/null_canvas.h"
#include "platform/headless/script.h"
#include "platform/json.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/services.h"

namespace zembo {

namespace {
std::string quoted(std::string_view s) { return "\"" + json_quote(s) + "\""; }
}  // namespace

std::string dump_instances(Runtime& rt) {
    std::string s = "[";
    bool first = true;
    for (const auto& p : rt.room().all()) {
        // Dead instances are left out, while inactive ones are listed with "active":false.
        if (!p->alive()) continue;
        if (!first) s += ",";
        first = false;
        s += "{\"kind\":" + quoted(p->kind_name()) + ",\"x\":" + format_real(p->x) +
             ",\"y\":" + format_real(p->y) + ",\"active\":" + (p->active() ? "true" : "false");
        if (const std::string* n = p->control_name()) s += ",\"uiControlName\":" + quoted(*n);
        if (const std::string* t = p->control_text()) s += ",\"uiTextValue\":" + quoted(*t);
        s += "}";
    }
    return s + "]";
}

namespace {

// Exit codes: 2 for a script that does not parse or names a control that is not there, 1 for a
// picture that could not be written, 0 otherwise.
constexpr int kBadScript = 2;
constexpr int kPictureFailed = 1;

class Session {
public:
    Session(Runtime& rt, Services& s, ScriptedDialogs& d, const HeadlessRun& run, std::ostream& out,
            std::ostream& err)
        : rt_(rt), s_(s), dialogs_(d), run_(run), out_(out), err_(err) {}

    int go() {
        ScriptParse script;
        if (!run_.script_text.empty()) {
            script = parse_script(run_.script_text);
            // Checked before the room starts, so a script with an error runs no frame at all.
            if (!script.ok()) {
                err_ << "zembo: script " << script.error << "\n";
                return kBadScript;
            }
        }
        rt_.on_frame_start = [this] { pump_async(s_, rt_); };
        rt_.start(run_.first_room);
        const int code = play(script);
        // The hook captures this Session, which is gone once run_headless returns, while the
        // Runtime lives on with the caller.
        rt_.on_frame_start = nullptr;
        return code;
    }

private:
    // The script, then the frames after it; 1 when a picture could not be written.
    int play(const ScriptParse& script) {
        for (const auto& c : script.commands) {
            if (const int code = command(c)) return code;
            if (ended()) break;
        }
        // A negative `frames` means not given: one frame without a script, none after a script.
        // With 0 frames and a shot wanted, the next line still makes it one, as there must be a
        // frame to draw.
        long long n = run_.frames >= 0 ? run_.frames : (run_.script_text.empty() ? 1 : 0);
        if (!run_.shot.empty() && n == 0) n = 1;
        for (long long i = 0; i < n && !ended(); ++i) {
            // Only the last frame gets the picture's name: with n = 3 that is i = 2, and frames 0
            // and 1 go to the null canvas.
            if (!frame(i == n - 1 ? run_.shot : "")) {
                err_ << "zembo: could not write the --shot picture\n";
                return kPictureFailed;
            }
        }
        if (!run_.dump.empty()) dump(run_.dump);
        return 0;
    }

    // The game can end through the runtime or through the device service, which may be absent.
    // Loops ask this before each frame, so a long wait stops soon after the end.
    bool ended() { return rt_.ended() || (s_.device && s_.device->game_ended()); }

    // One frame, drawn to a picture file when `shot` names one; false when that failed.
    bool frame(const std::string& shot = "") {
        rt_.frame();
        if (shot.empty()) {
            rt_.draw(null_);
            return true;
        }
        // The software canvas is made at the first picture and kept for later ones, so a run
        // without pictures never creates it.
        if (!soft_) soft_ = SdlCanvas::software();
        // The frame is still drawn to the null canvas so that its Draw events run, but the result
        // is a failure since no picture exists.
        if (!soft_) {
            rt_.draw(null_);
            return false;
        }
        rt_.draw(*soft_);
        soft_->present();
        return soft_->save_png(shot);
    }

    // 0, or the exit code that ends the run.
    int command(const ScriptCommand& c) {
        using Op = ScriptCommand::Op;
        Input& in = rt_.input();
        switch (c.op) {
            case Op::frames:
                for (long long i = 0; i < c.n && !ended(); ++i) frame();
                break;
            case Op::tap_name: {
                Instance* target = nullptr;
                for (const auto& p : rt_.room().all()) {
                    const std::string* n = p->control_name();
                    // The first active instance with this name wins; inactive ones are passed over
                    // even when the name fits.
                    if (p->active() && n && *n == c.arg) {
                        target = p.get();
                        break;
                    }
                }
                if (!target) {
                    err_ << "zembo: script line " << c.line << ": no control named \"" << c.arg << "\" in room "
                         << rt_.room().name() << "\n";
                    return kBadScript;
                }
                // The tap lands in the middle of the box: left 100 and right 180 give x = 140.
                const Box b = target->bbox();
                tap((b.left + b.right) / 2, (b.top + b.bottom) / 2, 1);
                break;
            }
            case Op::tap_xy:
                tap(c.x, c.y, 1);
                break;
            case Op::hold:
                // Holding for 30 frames takes 31 in all, as tap() adds one for the release.
                tap(c.x, c.y, c.n);
                break;
            case Op::wheel:
                // The pointer goes there, then the wheel turns in one frame.
                in.move(0, c.x, c.y);
                in.turn_wheel(c.x, c.y, static_cast<double>(c.n));
                frame();
                break;
            case Op::key: {
                // Names other than "A" and "D" count as the back key.
                const Key k = c.arg == "A" ? Key::A : c.arg == "D" ? Key::D : Key::back;
                // No frame runs here, so several keys can change before the next one, and a key
                // stays down until the script lifts it.
                if (c.down) in.key_down(k);
                else in.key_up(k);
                break;
            }
            case Op::back:
                // Press and release each get a frame of their own, so the game has a frame with
                // the key down before it goes up.
                in.key_down(Key::back);
                frame();
                in.key_up(Key::back);
                frame();
                break;
            case Op::answer:
                dialogs_.push_answer(c.arg == "yes");
                break;
            case Op::text:
                dialogs_.push_text(c.arg);
                break;
            case Op::shot:
                // Taking a picture moves the game on by one frame; it does not show the frame
                // already run.
                if (!frame(c.arg)) {
                    err_ << "zembo: script line " << c.line << ": could not write the picture\n";
                    return kPictureFailed;
                }
                break;
            case Op::dump:
                dump(c.arg);
                break;
        }
        return 0;
    }

    // Press for `frames` frames, then release (one more frame).
    void tap(double x, double y, long long frames) {
        rt_.input().press(0, x, y);
        for (long long i = 0; i < frames && !ended(); ++i) frame();
        rt_.input().release(0, x, y);
        frame();
    }

    void dump(const std::string& what) {
        // Without a dump_global function the result is an empty object. A word other than "global"
        // or "room" gives the instance list.
        if (what == "global") out_ << (run_.dump_global ? run_.dump_global() : "{}") << "\n";
        else if (what == "room") out_ << rt_.room().name() << "\n";
        else out_ << dump_instances(rt_) << "\n";
    }

    Runtime& rt_;
    Services& s_;
    ScriptedDialogs& dialogs_;
    // Held by reference like the other arguments, so the caller's objects must outlive the
    // Session.
    const HeadlessRun& run_;
    std::ostream& out_;
    std::ostream& err_;
    NullCanvas null_;
    std::unique_ptr<SdlCanvas> soft_;
};

}  // namespace

int run_headless(Runtime& rt, Services& s, ScriptedDialogs& dialogs, const HeadlessRun& run, std::ostream& out,
                 std::ostream& err) {
    Session session(rt, s, dialogs, run, out, err);
    return session.go();
}

}  // namespace zembo
