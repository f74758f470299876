// Animated text: a control that draws its text one character at a time, so each
// character has its own point, rotation, scale, opacity and colour. Swinging,
// pulsing and flickering in four patterns (all alike, alternate characters opposite,
// alternate words opposite, typewriter), or the text running along a path.
//
// The engine has no paths, so the few the animated text needs live here: a path is
// a polyline (open or closed) registered by the screen that uses it; the control
// follows it at a speed in pixels per frame and gets path_end() at either end.
#pragma once

#include <string>
#include <vector>

#include "ui/ui_defaults.h"

namespace zembo {

struct UiPathPoint {
    double x = 0, y = 0;
};

struct UiPath {
    std::vector<UiPathPoint> points;
    bool closed = false;  // the last point joins the first

    double length() const;
    // The point at `pos` of the way along (0 the start, 1 the end), held to 0..1 on an
    // open path and wrapped around a closed one.
    UiPathPoint at(double pos) const;
};

// Registers a path and gives its number, for uiPath.
int ui_path_add(UiPath path);
// The path of a number, or null (-1 and unknown numbers).
const UiPath* ui_path_get(int number);

class ui_textani : public ui_defaults {
    ZEMBO_KIND(ui_textani, ui_defaults)
public:
    // ---- settings
    int uiTextEffect = 0;  // 0 all alike, 1 alternate characters, 2 alternate words, 3 typewriter
    int uiTypeSpeed = 3;   // typewriter: a character every (frame rate div this) frames
    int uiAlignAni = 1;    // the text in the box: 0 left, 1 centred, 2 right
    int uiPath = -1;
    double uiPathSpeed = 0;
    int uiPathAbsolute = 0;

    // ---- working state; the arrays hold one entry per character, from the first
    std::string CurDispText;
    int CurStartIndex = 1;  // first character still drawn, counted from 1
    int CurTypeIndex = 1;   // typewriter: characters before this one are shown
    int CurAniCounter = 1;
    int CurInMotion = 0;
    int CurCanDraw = 0;
    int CurAnimated = 0;
    double CurWobble = 0, CurPulse = 1, CurFading = 1;
    std::vector<std::string> uiCArray;
    std::vector<double> uiCArrayXpos, uiCArrayYpos, uiCArrayRot, uiCArrayZoom, uiCArrayAlpha;
    std::vector<Colour> uiCArrayColor;

    // ---- the path follower (the control's place on the path, 0 to 1)
    double path_position = 0;
    double path_speed = 0;
    bool path_running() const { return path_ != -1; }

    void create() override;
    void step() override;
    void end_step() override;
    void path_end() override;
    void user_event(int n, Instance* other) override;

    // Typewriter interval in frames at the room's speed (at least 1).
    int type_interval() const;

protected:
    void draw_control(Canvas& c) override;

private:
    void start();
    void path_start(int path, double speed, bool absolute);
    void path_stop();
    void path_place();
    UiPathPoint path_point(const UiPath& p, double pos) const;

    int path_ = -1;  // the path being followed
    double path_dx_ = 0, path_dy_ = 0;
};

}  // namespace zembo
