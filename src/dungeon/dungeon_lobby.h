// Room DUNGEON_LOBBY: the three dungeons, each EASY and HARD, in a horizontal list; a
// tap raises the info panel with the entry's title, description and the GO button,
// which pays two tickets and enters the entry's run; a release on empty background
// lowers the panel and clears the choice. The list position is the run's phase.
#pragma once

#include <array>
#include <string>

#include "economy/list_screen.h"
#include "engine/instance.h"
#include "ui/obj_ui_label.h"

namespace zembo {

inline constexpr const char* kDungeonLobbyRoomName = "DUNGEON_LOBBY";
inline constexpr int kDungeonEntries = 6;
inline constexpr double kDungeonEntryTickets = 2;
inline constexpr const char* kDungeonGoName = "dungeon_available";
inline constexpr const char* kDungeonCostName = "dungeon_cost";
inline constexpr const char* kDungeonCostIconName = "dungeon_cost_icon";
inline constexpr const char* kDungeonTicketIcon = "spr_dungeon_ticket";
// Shown in every language.
inline constexpr const char* kNotEnoughTicketsKo = "티켓이 부족 합니다.";

struct DungeonEntry {
    const char* caption_ko;
    const char* caption_en;
    const char* picture;
    const char* room;   // the run it enters
    double stage;       // the difficulty stage its enemies scale by
};

// Index = list position = global.dungeon_phase.
inline constexpr std::array<DungeonEntry, kDungeonEntries> kDungeons{{
    {"아두치의 숲 EASY", "ADUCHI's forest", "spr_dungeon_forest_easy", "DUNGEON", 20},
    {"아두치의 숲 HARD", "ADUCHI's forest", "spr_dungeon_forest_hard", "DUNGEON", 40},
    {"자이언트 골렘 EASY", "Golem grave", "spr_dungeon_golem_easy", "DUNGEON02", 30},
    {"자이언트 골렘 HARD", "Golem grave", "spr_dungeon_golem_hard", "DUNGEON02", 60},
    {"서아벨 해안 EASY", "Jurassic cost EASY", "spr_dungeon_coast_easy", "DUNGEON03", 40},
    {"서아벨 해안 HARD", "Jurassic cost HARD", "spr_dungeon_coast_hard", "DUNGEON03", 80},
}};

// The info panel's description of entry k in Korean or the other language; empty
// outside 0 to 5.
std::string dungeon_description(int k, bool korean);

class DUNGEON_LOBBY_CONTROL : public Instance {
    ZEMBO_KIND(DUNGEON_LOBBY_CONTROL, Instance)
public:
    UiRef<obj_ui_label> ui_dungeon_info;   // the panel's description
    UiRef<obj_ui_label> ui_dungeon_level;  // its title ("PHASE 1"), above and right of it

    void create() override;
    void step() override;
    void room_start() override;
    void user_event(int n, Instance* other) override;

    // Fills the GO caption and the two labels for entry k; other indexes change nothing.
    void DUNGEON_INFO(int k);

    static ListScreenLayout layout();

private:
    void make_labels();
    void select(int k);
    void close();
    ListScreen screen_{layout()};
};

// Pays the tickets and enters entry k's run, or shows the refusal; outside 0 to 5
// (-1: nothing chosen) it does nothing.
void DUNGEON_ENTRANCE(int k);

}  // namespace zembo
