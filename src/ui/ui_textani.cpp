/*
 * Registers polylines by number and draws a text character by character, either along such a path
 * or inside the control's box. A start request, through uiAnimated or user event 0, copies the
 * text and resets the per-character arrays, and nothing is drawn before the first one. After that,
 * end_step() moves the control along its path and path_end() decides whether to go round again.
 * draw_control() works out motion, points, pattern and output in that order, since the later
 * stages read or overwrite what the earlier ones left in the arrays.
 */
#include "ui/ui_textani.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/gml.h"
#include "ui/ui_textbox.h"

namespace zembo {

// ---- paths ------------------------------------------------------------------------

namespace {

// The table is built on first use, so a path can be registered during static initialisation too.
// It only grows at the back, which in a deque leaves pointers from ui_path_get() valid.
std::deque<UiPath>& path_table() {
    static std::deque<UiPath> paths;  // a deque: numbers handed out stay valid
    return paths;
}

// Escapes only a string that is exactly "#", so callers must pass one character at a time; a "#"
// inside a longer string would go through unescaped.
std::string drawable(const std::string& ch) { return ch == "#" ? "\\#" : ch; }

}  // namespace

// No points or a single point give 0, which callers must test before dividing by the length.
double UiPath::length() const {
    double len = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        len += point_distance(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    if (closed && points.size() > 1)
        len += point_distance(points.back().x, points.back().y, points.front().x, points.front().y);
    return len;
}

// Walks the segments, taking each one's length off the distance still to go. For the open path
// (0,0), (10,0), (10,30) the length is 40, so 0.5 leaves 20: the first segment uses 10, and the
// other 10 are a third of the second, giving (10,10).
UiPathPoint UiPath::at(double pos) const {
    if (points.empty()) return {};
    if (points.size() == 1) return points.front();
    if (closed) {
        // fmod keeps the sign of its argument, hence the added 1: -0.25 becomes 0.75. A position
        // of exactly 1 becomes 0, the start point.
        pos = std::fmod(pos, 1.0);
        if (pos < 0) pos += 1;
    } else {
        pos = std::clamp(pos, 0.0, 1.0);
    }
    const double total = length();
    // Points that all coincide have no direction to travel in, so any position is the first point.
    if (total <= 0) return points.front();
    double left = pos * total;
    // A closed path has one more segment, from the last point to the first; the modulo on the
    // index of b below makes that join.
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const UiPathPoint& a = points[i];
        const UiPathPoint& b = points[(i + 1) % points.size()];
        const double seg = point_distance(a.x, a.y, b.x, b.y);
        // The last segment takes whatever distance is left, so a rounding error in the
        // subtractions cannot run past the end; the min() below then holds the point on the
        // segment.
        if (left <= seg || i + 1 == segments) {
            const double t = seg > 0 ? std::min(left / seg, 1.0) : 0;
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
        left -= seg;
    }
    return points.back();
}

int ui_path_add(UiPath path) {
    path_table().push_back(std::move(path));
    return static_cast<int>(path_table().size()) - 1;
}

// The number is the index in the table, checked here so that the default uiPath of -1 simply means
// no path.
const UiPath* ui_path_get(int number) {
    if (number < 0 || number >= static_cast<int>(path_table().size())) return nullptr;
    return &path_table()[static_cast<std::size_t>(number)];
}

// ---- the control ------------------------------------------------------------------------

void ui_textani::create() {
    ui_defaults::create();
    uiAlign = 1;
    uiAlignV = 1;
    set_size(400, 60);
}

void ui_textani::step() {
    // Counts steps from creation on and is not reset by start(); the typewriter pattern takes its
    // rhythm from it.
    CurAniCounter += 1;
    // uiAnimated is only the start request here; cleared before the base pass sees it,
    // so the base's own animations never start for this control.
    if (uiAnimated == 1) {
        uiAnimated = 0;
        start();
    }
}

void ui_textani::user_event(int n, Instance* other) {
    if (n == 0) start();
    else ui_defaults::user_event(n, other);
}

// Works on a copy of the text, so a later change of uiTextValue shows only after another start.
// The swing, pulse and flicker values are not reset and carry on from where they were.
void ui_textani::start() {
    CurDispText = uiTextValue;
    CurStartIndex = 1;
    CurTypeIndex = 1;
    // An unknown number also ends a path still running from an earlier start, and the text is then
    // laid out in the box.
    if (ui_path_get(uiPath)) {
        path_start(uiPath, uiPathSpeed, uiPathAbsolute == 1);
        CurInMotion = 1;
    } else {
        path_stop();
        CurInMotion = 0;
    }
    uiCArray = utf8_chars(CurDispText);
    const std::size_t n = uiCArray.size();
    uiCArrayXpos.assign(n, 0);
    uiCArrayYpos.assign(n, 0);
    uiCArrayRot.assign(n, 0);
    uiCArrayZoom.assign(n, uiXscale);
    uiCArrayAlpha.assign(n, uiAlpha);
    uiCArrayColor.assign(n, uiTextColor);
    CurCanDraw = 1;
    // Decided only here: a swing, pulse or flicker switched on later stays still until the next
    // start. The typewriter pattern does not depend on this flag.
    CurAnimated = (uiWobble != 0 || uiPulse != 0 || uiFading != 0) ? 1 : 0;
}

int ui_textani::type_interval() const {
    // The speed is held to 1 .. the frame rate, so neither 0 nor a speed above the frame
    // rate can divide by zero.
    const int fps = std::max(1, room().speed);
    // Whole-number division: at 60 frames a second a speed of 7 gives 8 frames per character, and
    // a speed of 0 counts as 1 and gives 60.
    const int speed = std::clamp(uiTypeSpeed, 1, fps);
    return std::max(1, fps / speed);
}

// ---- following a path --------------------------------------------------------------------

void ui_textani::path_start(int path, double speed, bool absolute) {
    const UiPath* p = ui_path_get(path);
    if (!p) {
        path_stop();
        return;
    }
    path_ = path;
    path_speed = speed;
    // A backward run begins at the far end. With no speed the control is placed just past the
    // start and end_step() never moves it on.
    path_position = speed > 0 ? 0 : speed < 0 ? 1 : 0.0005;
    const UiPathPoint here = p->at(path_position);
    // A relative path is shifted so that its starting point falls on the control's present place.
    // A control at x 100 with a path starting at x 30 gets an offset of 70, which path_point()
    // adds to each point.
    path_dx_ = absolute ? 0 : x - here.x;
    path_dy_ = absolute ? 0 : y - here.y;
    path_place();
}

// The control stays where it is; only the following ends, because path_ no longer names a path.
void ui_textani::path_stop() {
    path_ = -1;
    path_speed = 0;
}

UiPathPoint ui_textani::path_point(const UiPath& p, double pos) const {
    const UiPathPoint pt = p.at(pos);
    return {pt.x + path_dx_, pt.y + path_dy_};
}

void ui_textani::path_place() {
    if (const UiPath* p = ui_path_get(path_)) {
        const UiPathPoint pt = path_point(*p, path_position);
        x = pt.x;
        y = pt.y;
    }
}

void ui_textani::end_step() {
    const UiPath* p = ui_path_get(path_);
    if (!p) return;
    const double len = p->length();
    bool ended = false;
    if (len > 0 && path_speed != 0) {
        // The speed is in pixels and the position is a share of the length, hence the division: 4
        // pixels a frame on a path of 200 add 0.02, so the run takes about 50 frames. The length
        // test above keeps a path without extent from dividing by zero.
        path_position += path_speed / len;
        if (path_speed > 0 && path_position >= 1) {
            path_position = 1;
            ended = true;
        } else if (path_speed < 0 && path_position <= 0) {
            path_position = 0;
            ended = true;
        }
    }
    // Placed at the exact end before path_end() runs, which may then set the control back for
    // another pass.
    path_place();
    if (ended) path_end();
}

void ui_textani::path_end() {
    // A text running forward does not change CurStartIndex, so it keeps going round. Run backward,
    // three characters lose one at each of the first three ends, and the fourth end finds index 4
    // and stops. An empty text stops at its first end.
    if (CurStartIndex <= static_cast<int>(uiCArray.size())) {
        // Round again: a backward text starts its next pass at the far end and loses its
        // first remaining character each time.
        if (uiPathSpeed < 0) {
            path_position = 1 - 0.005;
            CurStartIndex += 1;
        } else {
            path_position = 0.005;
        }
        path_place();
    } else {
        path_position = 0;
        CurInMotion = 0;
        path_stop();
    }
}

// ---- drawing -------------------------------------------------------------------------------

void ui_textani::draw_control(Canvas& c) {
    if (collapsed() || uiVisible == 0 || CurCanDraw == 0 || CurDispText.empty()) return;
    const bool swing = uiWobble != 0, pulse = uiPulse != 0, flicker = uiFading != 0;

    // 1. Motion.
    if (CurAnimated == 1) {
        // The value moves once per drawing and turns round after it has passed the limit: with
        // uiWobble 10 and a speed of 3 it goes 3, 6, 9, 12, 9. The sign of the speed setting
        // itself is flipped, so it holds the direction between frames.
        if (swing) {
            CurWobble += uiWobbleSpeed;
            if (CurWobble > uiWobble || CurWobble < -uiWobble) uiWobbleSpeed = -uiWobbleSpeed;
        }
        if (pulse) {
            CurPulse += uiPulseSpeed;
            if (CurPulse > 1 + uiPulse || CurPulse < 1 - uiPulse) uiPulseSpeed = -uiPulseSpeed;
        }
        if (flicker) {
            CurFading += uiFadingSpeed;
            if (CurFading > 1 || CurFading < 1 - uiFading) uiFadingSpeed = -uiFadingSpeed;
        }
    }
    // 2. A fade-out of the base drives the flicker.
    if (uiFadeOut == 1) CurFading = 1 - uiAlpha;

    c.set_font(uiFont);
    const int n = static_cast<int>(uiCArray.size());
    const int first = std::max(0, CurStartIndex - 1);
    std::vector<double> wid(uiCArray.size());
    // Measured at scale 1 with the font set just above; the zoom is applied where the slots are
    // worked out.
    for (std::size_t k = 0; k < uiCArray.size(); ++k) wid[k] = c.string_width(drawable(uiCArray[k]));

    // 3. Points. Each character takes a slot as wide as it is drawn; its point is the
    // spot of the slot that its alignment names (the middle, by default), so characters
    // of any width sit evenly spaced while they turn and grow about their own centres.
    auto along = [this](double slot) { return uiAlign == 0 ? 0.0 : uiAlign == 1 ? slot / 2 : slot; };
    const UiPath* path = CurInMotion == 1 ? ui_path_get(path_) : nullptr;
    if (path) {
        const double len = path->length();
        double p = path_position + uiPathSpeed / 10000;
        for (int i = first; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // The slot is a share of the path, like the position: a character 20 wide at zoom 1.5
            // on a path of 600 takes 0.05. It is turned along the line from the slot's start to
            // its end. On an open path, positions beyond 1 are held at the last point, so
            // characters there gather on it.
            const double slot = len > 0 ? wid[k] * uiCArrayZoom[k] / len : 0;
            const UiPathPoint from = path_point(*path, p);
            const UiPathPoint to = path_point(*path, p + slot);
            const UiPathPoint pt = path_point(*path, p + along(slot));
            uiCArrayXpos[k] = pt.x;
            uiCArrayYpos[k] = pt.y;
            uiCArrayRot[k] = point_direction(from.x, from.y, to.x, to.y);
            p += slot;
        }
    } else {
        std::string whole;
        for (const auto& ch : uiCArray) whole += drawable(ch);
        const double w = box_width(), h = box_height();
        const double tw = c.string_width(whole) * uiYscale;
        const double th = c.string_height(whole) * uiYscale;
        const double top = y + ui_div(h - th, 2);
        // The point moves with uiAlignV just as the vertical alignment set before drawing does, so
        // the line sits at the same height whichever is chosen.
        const double py = top + (uiAlignV == 0 ? 0 : uiAlignV == 1 ? th / 2 : th);
        double rx = uiAlignAni == 0 ? x + 5 : uiAlignAni == 1 ? x + ui_div(w - tw, 2) : x + w - tw - 8;
        for (int i = first; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Rounded up to whole pixels, so a character 7.2 wide takes 8.
            const double slot = std::ceil(wid[k] * uiCArrayZoom[k]);
            uiCArrayXpos[k] = rx + along(slot);
            uiCArrayYpos[k] = py;
            rx += slot;
        }
    }

    // 4. Pattern.
    if (uiTextEffect == 3) {
        if (CurAniCounter % type_interval() == 1) CurTypeIndex += 1;
        // Only characters before CurTypeIndex are opaque: at the starting value of 1 none is, and
        // at 3 the first two are.
        for (int i = first; i < n; ++i) uiCArrayAlpha[static_cast<std::size_t>(i)] = i + 1 < CurTypeIndex ? 1 : 0;
    } else if (CurAnimated == 1 && uiTextEffect >= 0 && uiTextEffect <= 2) {
        int word = 1;
        // Counts from the start of the text even when leading characters are no longer drawn, so
        // the remaining words keep their side of the pattern. The blank itself belongs to the word
        // after it, and two blanks in a row move the count on twice.
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (uiCArray[k] == " " && i > 0) word += 1;  // a blank starts the next word
            if (i < first) continue;
            bool plus = true;  // the character swings with the motion, else against it
            if (uiTextEffect == 1) plus = (i + 1) % 2 == 1;
            if (uiTextEffect == 2) plus = word % 2 == 1;
            if (swing) {
                // On a path the angle was set afresh above, so here the swing tilts the character
                // around the path's direction; the other two patterns replace that direction with
                // the swing alone.
                if (uiTextEffect == 0) uiCArrayRot[k] += CurWobble;
                else uiCArrayRot[k] = plus ? CurWobble : -CurWobble;
            }
            if (flicker) uiCArrayAlpha[k] = (uiTextEffect == 1 && !plus) ? 1 + (uiFading - CurFading) : CurFading;
            // Mirrors the pulse about full size: while one group is at 1.2, the other is at 0.8.
            if (pulse) uiCArrayZoom[k] = plus ? CurPulse : 2 - CurPulse;
        }
    }

    // 5. The characters.
    const double saved = c.alpha();
    // Must name the same spot of the slot as along() above, or the characters would be drawn
    // beside their slots.
    c.set_halign(uiAlign == 0 ? HAlign::left : uiAlign == 1 ? HAlign::center : HAlign::right);
    c.set_valign(uiAlignV == 0 ? VAlign::top : uiAlignV == 1 ? VAlign::middle : VAlign::bottom);
    for (int i = first; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        c.set_colour(uiCArrayColor[k]);
        // During a fade-out the whole text follows uiAlpha, so characters the typewriter had
        // hidden fade with the rest.
        c.set_alpha(uiFadeOut == 1 ? uiAlpha : uiCArrayAlpha[k]);
        c.text(uiCArrayXpos[k], uiCArrayYpos[k], drawable(uiCArray[k]), uiCArrayZoom[k], uiCArrayZoom[k],
               uiCArrayRot[k]);
    }
    // The canvas opacity is put back so that what is drawn next is not affected by the last
    // character.
    c.set_alpha(saved);
}

}  // namespace zembo
