// Where the farm room's pictures and controls lie, shared by the room and its art.
#pragma once

namespace zembo {

inline constexpr const char* kFarmBackSprites[2] = {"spr_farm_back01", "spr_farm_back02"};
inline constexpr const char* kFarmProductivitySprite = "spr_ui_farm_productivity";
inline constexpr const char* kFarmUpgradeSprite = "spr_ui_farm_upgrade";
inline constexpr const char* kFarmUpgradeSpriteEng = "spr_ui_farm_upgrade_eng";
inline constexpr const char* kFarmUpgradeButtonSprite = "spr_farm_upgrade_button";
inline constexpr const char* kFarmLevelupSprite = "spr_farm_levelup_button";

// The windows lie over the monsters, the controls over the windows.
inline constexpr double kFarmWindowDepth = 50;
inline constexpr double kFarmMonsterDepth = 60;
inline constexpr double kFarmLabelDepth = 55;

// The productivity window: three cells side by side, each an icon, a counter and GET.
inline constexpr double kFarmWindowX = 190, kFarmWindowY = 70, kFarmWindowW = 900, kFarmWindowH = 150;
inline constexpr double kFarmCellW = 300;
inline constexpr double kFarmGetW = 130, kFarmGetH = 48;

// The upgrade window button, right of the productivity window.
inline constexpr double kFarmUpgradeButtonX = 1110, kFarmUpgradeButtonY = 80, kFarmUpgradeButtonSize = 130;

// The upgrade window: a header band and three columns (icon, name, level, cost, button).
inline constexpr double kFarmUpgradeX = 240, kFarmUpgradeY = 250, kFarmUpgradeW = 800, kFarmUpgradeH = 330;
inline constexpr double kFarmColumnW = 230, kFarmColumnGap = 25;
inline constexpr double kFarmCaptionH = 36;
inline constexpr double kFarmLevelCaptionY = kFarmUpgradeY + 158;
inline constexpr double kFarmCostCaptionY = kFarmUpgradeY + 200;
inline constexpr double kFarmCostIndent = 70;  // the coin icon left of the cost
inline constexpr double kFarmLevelupW = 150, kFarmLevelupH = 64;
inline constexpr double kFarmLevelupY = kFarmUpgradeY + 248;

struct FarmLayout {
    struct Cell {
        double icon_x, icon_y;  // room pixels
        double counter_x, counter_y, counter_w, counter_h;
        double get_x, get_y;
    };
    constexpr Cell cell(int n) const {
        const double left = kFarmWindowX + n * kFarmCellW;
        return {left + 50, kFarmWindowY + 48, left + 100, kFarmWindowY + 20, 180, 56,
                left + (kFarmCellW - kFarmGetW) / 2 + 20, kFarmWindowY + 90};
    }
    constexpr double column_x(int n) const {
        return kFarmUpgradeX + kFarmColumnGap + n * (kFarmColumnW + kFarmColumnGap);
    }
};
inline constexpr FarmLayout kFarmLayout{};

}  // namespace zembo
