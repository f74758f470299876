// Room PREMIUM_SHOP: three egg exchanges (40,000 or 100,000 gold, or 15 catnip) in a
// horizontal list over an info panel with the BUY button; once raised the panel stays.
// Also SHOP_ROOM, an older shop screen that nothing leads to, with two of the exchanges.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/global.h"
#include "economy/list_screen.h"
#include "engine/instance.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_defaults.h"

namespace zembo {

struct ShopExchange {
    const char* caption_ko;
    const char* caption_en;
    const char* picture;
    double eggs;             // the cost
    double Global::*gives;   // gold or catnip
    double amount;
    const char* sentence_ko;
    const char* sentence_en;
    const char* summary_ko;
    const char* summary_en;
    const char* success_ko;
    const char* success_en;
};

inline constexpr int kShopEntries = 3;
// clang-format off
inline constexpr std::array<ShopExchange, kShopEntries> kShopExchanges{{
    {.caption_ko = "4만 골드 구입", .caption_en = "Gold exchange", .picture = "spr_shop_gold",
     .eggs = 6, .gives = &Global::gold, .amount = 40000,
     .sentence_ko = "골드 에그 6개를 사용하여 4만 골드를 획득 합니다.",
     .sentence_en = "Using Gold Egg 6 to acquire 40,000 gold.",
     .summary_ko = "EGG 6 -> GOLD 40,000", .summary_en = "EGG 6 -> GOLD 40,000",
     .success_ko = "에그 6개를 소모하여 #4만 골드를 획득 하였습니다.",
     .success_en = "got the 40,000 gold."},
    {.caption_ko = "10만 골드 구입", .caption_en = "Gold exchange", .picture = "spr_shop_gold_big",
     .eggs = 12, .gives = &Global::gold, .amount = 100000,
     .sentence_ko = "골드 에그 12개를 사용하여 10만 골드를 획득 합니다.",
     .sentence_en = "Using Gold Egg 12 to acquire 100,000 gold.",
     .summary_ko = "EGG 12 -> GOLD 100,000", .summary_en = "EGG 12 -> GOLD 100,000",
     .success_ko = "에그 12개를 소모하여 #100,000 골드를 획득 하였습니다.",
     .success_en = "got the 100,000 gold."},
    {.caption_ko = "캣닢 15개 구입", .caption_en = "CATNIP exchange", .picture = "spr_shop_catnip",
     .eggs = 10, .gives = &Global::catnip, .amount = 15,
     .sentence_ko = "골드 에그 10개를 사용 하여 캣닢 15개를 얻습니다.",
     .sentence_en = "Using Gold Egg 10 to acquire 15 Catnip.",
     .summary_ko = "EGG 10 -> CATNIP 15", .summary_en = "EGG 10 -> Catnip 15",
     .success_ko = "에그 10개를 소모하여 #15 캣닢을 획득 하였습니다.",
     .success_en = "got the 15 Catnip."},
}};
// clang-format on
inline constexpr const char* kShopNoEggKo = "에그가 부족합니다.";
inline constexpr const char* kShopNoEggEn = "Not enough egg";
inline constexpr const char* kShopBuyName = "skill_available";  // the BUY button, named so in the room
inline constexpr double kShopInfoX = 80, kShopInfoY = 575;

// Performs exchange `entry` or refuses it; anything but 0 to 2 does nothing.
void SHOP_BUY(int entry);
// The description text of exchange `entry` (0 to 2) in the device language.
std::string shop_info_text(int entry);

class PREMIUM_SHOP_CONTROL : public Instance {
    ZEMBO_KIND(PREMIUM_SHOP_CONTROL, Instance)
public:
    static constexpr int kRefreshAlarm = 0;  // the counters, once a second
    UiRef<obj_ui_label> ui_shop_info;

    void create() override;
    void alarm(int n) override;
    void step() override;
    void user_event(int n, Instance* other) override;
    void room_start() override;

    // Fills the description label for `entry`; anything but 0 to 2 does nothing.
    void SHOP_INFO(int entry);
    static ListScreenLayout layout();

private:
    ListScreen screen_{layout()};
};

// The shop room nothing leads to: counters every 2 seconds, "cash_06" and "cash_07".
class SHOP_ROOM_CONTROL : public Instance {
    ZEMBO_KIND(SHOP_ROOM_CONTROL, Instance)
public:
    static constexpr int kRefreshAlarm = 0;
    void create() override;
    void alarm(int n) override;
    void room_start() override;
    void user_event(int n, Instance* other) override;
};

double scr_listhorz_drawitem_shop_room(Canvas& c, ui_listbox_horz& list, int index, double x, double y,
                                       double height, double width, const std::string& caption, int selected,
                                       std::string_view picture);

}  // namespace zembo
