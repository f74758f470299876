// The control base: every on-screen control (button, label, check box, list ...)
// derives from ui_defaults. It gives all of them one record of fields, one per-frame
// pass run inside Draw (fades, zoom, pop-up and pop-down, anchoring, hover, timed
// destruction, size requests, the start of animations), the focus rules, a keyboard
// shortcut, a click sound, and the owner protocol: a control that was used raises
// user event uiEventNum in its owner with itself as the other instance.
//
// Kinds draw in draw_control(), which runs after the base pass. Kinds that override
// alarm, begin_step or user_event call the base's version for the numbers they do not
// handle (alarm 11, user events 10 to 12).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/instance.h"
#include "engine/room.h"
#include "engine/runtime.h"

namespace zembo {

class ui_ani_control;

// A weak reference to an instance of T in the current room, by id: it reads as null
// once the instance is gone or deactivated.
template <typename T>
class UiRef {
public:
    UiRef() = default;
    UiRef(std::nullptr_t) {}
    UiRef(T* p) : id_(p ? p->id() : 0) {}
    T* get() const {
        if (id_ == 0 || !has_runtime() || !runtime().has_room()) return nullptr;
        for (Instance* p : runtime().room().list(T::kind_info()))
            if (p->id() == id_ && p->active()) return static_cast<T*>(p);
        return nullptr;
    }
    T* operator->() const { return get(); }
    int id() const { return id_; }
    bool none() const { return id_ == 0; }
    bool operator==(const UiRef& o) const { return id_ == o.id_; }
    bool is(const Instance* p) const { return p && id_ != 0 && p->id() == id_; }

private:
    int id_ = 0;
};

// The owner of a control: an object kind (every instance of it is told) or one instance.
struct UiOwner {
    const KindInfo* kind = nullptr;
    UiRef<Instance> instance;

    UiOwner() = default;
    UiOwner(std::nullptr_t) {}
    UiOwner(const KindInfo* k) : kind(k) {}
    UiOwner(const KindInfo& k) : kind(&k) {}
    UiOwner(Instance* i) : instance(i) {}
    bool none() const { return kind == nullptr && instance.none(); }
};

// Draws a background in place of the standard shape: left, top, right, bottom, and the
// two background colours.
using UiDrawBackFn = std::function<void(Canvas&, double, double, double, double, Colour, Colour)>;

// The base's user events.
namespace ui_event {
constexpr int click_sound = 10, apply_size = 11, start_runner = 12;
}
// The alarm of timed destruction.
constexpr int kUiDestroyAlarm = 11;

// The control's own small sprite: frame 0 a plain panel, 1 an empty tick box, 2 a
// ticked box, 3 an arrow to the right, 4 an arrow down, 5 an arrow up.
constexpr std::string_view kUiControlSprite = "spr_ui_control";

class ui_defaults : public Instance {
    ZEMBO_KIND(ui_defaults, Instance)
public:
    // ---- owner protocol and identity
    std::string uiControlName;
    UiOwner uiEventObject;
    int uiEventNum = 0;

    // ---- text
    std::string uiTextValue;
    std::string uiTextLabel;
    int uiFont = 0;
    int uiAlign = 0;   // 0 left, 1 centre, 2 right
    int uiAlignV = 0;  // 0 top, 1 middle, 2 bottom
    Colour uiTextColor = colour::black;
    double uiXscale = 1, uiYscale = 1;
    std::string uiPasswordChar;
    std::string uiClickOnChar = std::string(1, '\x01');  // no key types it

    // ---- look
    int uiDrawBackColor = 1;
    Colour uiBackColor = colour::white;
    int uiDrawOutline = 0;
    Colour uiBorderColor = colour::white;
    Colour uiBorderBackColor = colour::gray;
    Colour uiHiliteColor = colour::white;
    Colour uiHiliteBackColor = colour::blue;
    Colour uiHiliteBackColor2 = colour::navy;
    Colour uiImageBlend = colour::white;
    double uiRadiusX = 15, uiRadiusY = 15;
    UiDrawBackFn uiCustomDrawBack;
    int uiDrawSelf = 0;
    double uiAngle = 0;

    // ---- state
    int uiEnabled = 1;
    int uiVisible = 1;
    double uiAlpha = 1;
    int uiMouseHandle = 1;
    UiRef<ui_defaults> uiAnchor;
    int uiAnchorPos = 1;
    int uiAnchorProps = 1;
    int uiEnabledChild = 1, uiVisibleChild = 1;
    int checked = 0;
    int modified = 0;
    int uiMultiSelect = 0;
    int uiShowArrows = 0;
    double uiAniSpeed = 0.85;

    // ---- geometry (set from the box at creation)
    double uiOrigXscale = 1, uiOrigYscale = 1;
    double uiOrigWidth = 0, uiOrigHeight = 0;
    double uiCurWidth = 0, uiCurHeight = 0;
    double uiGUIWidth = 1280, uiGUIHeight = 720;

    // ---- focus
    int inForm = 0;
    int canfocus = 1;
    int isFocused = 0;
    UiRef<ui_defaults> uiFocusID;
    int uiRefresh = 0;
    int uiTabOrder = -1;
    int uitextboxmsg = -1;

    // ---- requests and their speeds
    int uiFadeIn = 0;
    int uiFadeOut = 0;
    double uiFadeSpeed = 0.8;
    int killonfade = 0;
    int uiDestroy = -1;
    int uiAniMove = 0;
    double uiMoveX = 0, uiMoveY = 0;
    int uiPopUp = 0;
    int uiPopDown = 0;
    double uiSetWidth = -1, uiSetHeight = -1;
    int uiZoomIn = 0, uiZoomOut = 0;
    double uiZoomSpeed = 0.5;
    double uiZoomFactor = 1;

    // ---- animation parameters (read by the runners)
    int uiAnimated = 0;
    double uiWobble = 0;
    double uiPulse = 0;
    int uiPulseJello = 0;
    double uiFading = 0;
    double uiGlowing = 0;
    double uiSparkle = 0;
    double uiFadingSpeed = 0.03;
    double uiWobbleSpeed = 1, uiPulseSpeed = 0.01;
    int uiEaseMoveType = 40;
    double uiEaseMoveDur = 30;
    int uiEaseWobbleType = 31;
    double uiEaseWobbleDur = 40;
    int uiEasePulseType = 36;
    double uiEasePulseDur = 40;
    int uiEaseFadeType = 0;
    double uiEaseFadeDur = 50;
    int uiEaseType = 25;
    double uiEaseDur = 30;
    int EaseKind = -1;
    double uiEaseCurTime = 0, uiEaseStart = 0, uiEaseEnd = 1, uiEaseCurValue = 1;
    int inAnimation = 0;

    // ---- animation results (written by the runners)
    double uiAniPulse = 0;
    double uiAniWobble = 0;
    double uiAniFading = 0;
    double CurFading = 0;
    int uiAniDrawGlow = 0;
    double uiAniX = 0, uiAniY = 0;

    // ---- hover
    int uiCanHover = 0;
    int uiHoverMode = 1;  // 0 none, 1 tint and fade, 2 shrink, 3 glow
    Colour uiHoverColor = colour::dkgray;
    double uiHoverInfo = 0.8;
    int isHovering = 0;

    // ---- click sound
    std::string uiClickSound;  // sound name; empty = none
    int uiCallBackSound = 0;   // 1: call uiClickScript instead of playing a sound
    std::function<void(int soundindex)> uiClickScript;
    int soundindex = -1;

    // ---- carried, read by nothing
    int uiButtonList = 0;
    double uiSparkleSpeed = 1;
    int uiTextWobble = 0;
    double uiTextWobbleSpeed = 1;
    int uiAssignKey = 0;
    int uiTag = -1;

    // ---- internal
    double backalpha = 1;

    // ---- events, in frame order
    void create() override;
    void begin_step() override;
    void alarm(int n) override;
    void pointer_pressed(int touch) override;
    void global_pressed(int touch) override;
    void draw(Canvas& c) override;
    void room_end() override { destroy(); }
    void user_event(int n, Instance* other) override;
    void destroyed() final;

    bool hit_test(double px, double py) const override { return box().contains(px, py); }
    const std::string* control_name() const override { return &uiControlName; }
    const std::string* control_text() const override { return &uiTextValue; }

    // ---- helpers for screens and kinds
    // The control's box: its sprite's box at its current scale (origin at the top-left).
    Box box() const { return bbox(); }
    double box_width() const { return sprite_width(); }
    double box_height() const { return sprite_height(); }
    // Resizes the box now, as the size requests do (for room set-up code).
    void set_size(double w, double h);
    bool handled() const { return uiMouseHandle == 1 && uiEnabled == 1 && uiVisible == 1; }
    bool collapsed() const;
    bool focused() const { return isFocused == 1; }
    // Every animation runner working on this control.
    void destroy_runners();
    // Freezes (1) or lets go on (0) every runner of this control.
    void pause_runners(int pause);
    int runner_count() const;
    // Starts a runner of `kind` on `curve` over `dur` steps (the base's user event 12);
    // null once the control is destroyed.
    ui_ani_control* start_runner(int kind, int curve, double dur);

protected:
    // The kind's drawing, after the base pass.
    virtual void draw_control(Canvas& /*c*/) {}
    // The box the control's texts must stay in: the box the player sees (a button's face,
    // a panel). Empty for none.
    virtual Box text_box() const { return box(); }
    // The kind's own work at destruction; the runners are destroyed after it.
    virtual void control_destroyed() {}
    // The "any key" event: by default the shortcut character.
    virtual void key_press();

    // The base's share of a press on the control: focus (operation 5).
    void base_press();
    // Raises user event `n` in the owner; one instance counts only when `instance_ok`.
    void notify_owner(int n, bool instance_ok);
    // soundindex 1, then user event 10.
    void click_sound();
    void apply_size_requests();
    // A copy of `s` cut from its end until it plus "X", times `xscale`, fits in `width`,
    // but never below `min_chars` characters (UTF-8 characters, not bytes).
    static std::string trim_to_width(Canvas& c, std::string_view s, double width, double xscale,
                                     std::size_t min_chars = 2);
    // The sprite frame of the control's own sprite at its top-left corner, unscaled.
    void draw_own_frame(Canvas& c, int frame, double left, double top) const;

private:
    void base_pass(Canvas& c);
    void draw_end(Canvas& c);
    ui_ani_control* start_runner();  // with EaseKind, uiEaseType, uiEaseDur as they stand
};

// Colour helpers of the kit.
inline Colour ui_colour_or(Colour c, Colour fallback) { return c == 0 ? fallback : c; }
// Division cut toward zero, as the control layouts place things.
double ui_div(double a, double b);
// One rounded corner radius from the two of the record, held to the box.
double ui_radius(double rx, double ry, double w, double h);
// Text size in a font measured outside Draw, through any live canvas (0 x 0 when none).
TextSize ui_measure(int font, std::string_view s);

// The first active control of kind T in `r` whose control name is `name`, or null.
template <typename T>
T* find_named(const Room& r, std::string_view name) {
    for (Instance* p : r.list(T::kind_info()))
        if (p->active() && static_cast<T*>(p)->uiControlName == name) return static_cast<T*>(p);
    return nullptr;
}

}  // namespace zembo
