// The result panel's geometry and picture names, shared by its set-up and its art:
// the backdrop's bands and icons stand where the captions and counters are placed.
#pragma once

namespace zembo::result_panel_layout {

inline constexpr double kPanelX = 280, kPanelY = 130, kPanelW = 720, kPanelH = 450;
// Inside the panel:
inline constexpr double kTitleTop = 18, kTitleH = 72;
inline constexpr double kRowTop = 118, kRowStep = 55, kRowH = 44;
inline constexpr double kCaptionLeft = 90, kCaptionW = 300;
inline constexpr double kCounterLeft = 440, kCounterW = 220;
inline constexpr double kButtonTop = 362, kButtonW = 150, kButtonH = 64, kButtonGap = 18;

inline constexpr const char* kPanelSprite = "spr_result_panel";
inline constexpr const char* kButtonSprite = "spr_result_button";
inline constexpr const char* kSlotSprite = "spr_skill_slot";

}  // namespace zembo::result_panel_layout
