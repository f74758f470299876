// Message bubbles: a speech bubble with a wrapped, outlined text that pops up above a
// point, sizes itself to its text and closes when tapped or after a time that grows
// with the text. scr_bubble_attack (short messages, closes by itself), scr_infomation
// (information, stays until tapped) make the game's styles.
// Screens clear messages by destroying every ui_bubble.
#pragma once

#include <string>
#include <string_view>

#include "ui/ui_defaults.h"
#include "ui/ui_label.h"

namespace zembo {

// The bubble images: the short-message bubble and the information bubble.
constexpr std::string_view kBubbleAttackSprite = "spr_bubble_attack";
constexpr std::string_view kBubbleInfoSprite = "spr_bubble_info";
// The alarm of the automatic close.
constexpr int kBubbleCloseAlarm = 0;

class ui_bubble : public ui_defaults {
    ZEMBO_KIND(ui_bubble, ui_defaults)
public:
    std::string uiBubbleSprite;  // catalogue name of the bubble image; "" = a rounded rectangle
    int uiSpriteIndex = 0;
    int uiBubblePos = 0;  // 0 above right, 1 below right, 2 below left, 3 above left
    double uiBubbleWidth = 0;
    int uiAutoSize = 1;
    double uiBubbleMin = 50;
    double uiTextPosX = 10, uiTextPosY = 10;
    double uiTextWidth = 0, uiTextHeight = 0;
    int uiKillPress = 1;
    int uiAutoDestroy = 1;
    double uiCloseFactor = 4;
    int uiFadeOnKill = 1;
    Colour uiBackColor2 = 0;
    UiRef<ui_label> curLB;
    std::string last_st;
    int alpha_destroy = 0;
    double drawX = 0, drawY = 0;
    double curZoomFactor = 1, curAlpha = 1, curRot = 0;

    void create() override;
    void alarm(int n) override;  // the close timer
    void pointer_released(int touch) override;
    void step() override;        // layout of a new text; removal once closed and invisible
    void room_end() override;
    // The whole drawn bubble, wherever its placement put it.
    bool hit_test(double px, double py) const override;

    // Starts closing: fades out (uiFadeOnKill 1) or pops down, then goes once invisible.
    void close();
    // The bubble's own text label (null once gone).
    ui_label* label() const { return curLB.get(); }
    // Frames before the automatic close for a message.
    int close_frames(std::string_view message) const;

protected:
    void draw_control(Canvas& c) override;
    void control_destroyed() override;

private:
    void layout();
    void measure_text_area();
    void place_text(Canvas& c, ui_label& l, double bx, double by) const;
    double area_left_ = 10, area_top_ = 10;  // text area offsets inside the box
};

// Both take: x, y, the text, the width in pixels, the position (as uiBubblePos) and the
// auto-close flag.
void scr_bubble_attack(double x, double y, const std::string& text, double width, int pos, int auto_close);
void scr_infomation(double x, double y, const std::string& text, double width, int pos, int auto_close);

}  // namespace zembo
