// The hero's side of touching a monster (any kind under obj_enemy_parent): a
// strike when he faces it, the hurt reaction when it is behind him, the combo and
// its milestones. The monster's own contact rule, which alone decides whether the
// touch hurts him, runs in the same frame in the monster's handler.
//
// A strike may instead cast one of four skills as an artifact effect, or be a
// lucky or a double hit. Every strike raises global.combo; each tenth hit from 10
// to 50 (to 80 with artifact 5) announces a milestone and raises his damage.
#pragma once

#include <array>
#include <string>

#include "core/neighbours.h"
#include "engine/canvas.h"

namespace zembo {

class Instance;
class obj_stickman;
class obj_enemy_parent;
class obj_ui_label;
struct LabelStyle;

// The hero's handler of one contact frame with a monster.
void stickman_touch_monster(obj_stickman& h, obj_enemy_parent& m);
// The milestone check that every contact frame runs, gate open or not.
void combo_milestone_check(obj_stickman& h);

struct ComboMilestone {
    int combo;
    double item05_combo;  // artifact 5's combo steps it needs
    const char* text_ko;
    const char* text_en;
};

inline constexpr std::array<ComboMilestone, 8> kComboMilestones{{
    {10, 0, "SINGLE X 10 COMBO! #공격력 10% 상승", "SINGLE X 10 COMBO! #Increase damage +10%"},
    {20, 0, "DUAL X 10 COMBO! #공격력 20% 상승", "DUAL X 10 COMBO! #Increase damage +20%"},
    {30, 0, "TRIPLE X 10 COMBO! #공격력 30% 상승", "TRIPLE X 10 COMBO! #Increase damage +30%"},
    {40, 0, "QUAD X 10 COMBO! #포획 확률 증가#공격력 40% 상승", "QUAD X 10 COMBO! #Increase damage +40%"},
    {50, 0, "PENTA X 10 COMBO! #에그 드랍 확률 증가#공격력 50% 상승", "PENTA X 10 COMBO! #Increase damage +50%"},
    {60, 1, "HEXA X 10 COMBO! #에그 드랍 확률 증가#공격력 60% 상승", "HEXA  X 10 COMBO! #Increase damage +60%"},
    {70, 2, "HEPTA X 10 COMBO! #에그 드랍 확률 증가#공격력 70% 상승", "HEPTA  X 10 COMBO! #Increase damage +70%"},
    {80, 3, "OCTA X 10 COMBO! #에그 드랍 확률 증가#공격력 80% 상승", "OCTA  X 10 COMBO! #Increase damage +80%"},
}};

// The melee damage a milestone sets: the base plus combo percent of it.
double milestone_damage(double player_total_damage, double combo);

// The four skills a strike may cast, in the order they are tried.
enum class ArtifactCast { fireball, storm, fist, excalibur };
struct ArtifactCastInfo {
    double obj_stickman::*chance;  // percent
    double dx, dy;                 // from the hero; Excalibur stands at the room's top centre
    bool at_room_top;
    const char* label_ko;
    const char* label_en;
};
extern const std::array<ArtifactCastInfo, 4> kArtifactCasts;

// The skill objects the casts create, filled by the skill effects beside their kinds:
//   static const bool reg = (artifact_cast_kinds()[0] = kind_ref<obj_stickman_skill01>(), true);
// A cast whose kind is not registered still counts as a cast (ring, name label, no melee).
std::array<KindRef, 4>& artifact_cast_kinds();

// What the monsters' own contact rules share, in every mode.
// Which side of the hero a touching monster is on; at equal x neither.
enum class TouchSide { behind, face_on, none };
TouchSide touch_side(const obj_stickman& hero, const Instance& m);
// The strike-impact sound, when sound is on.
void enemy_impact_sound();
// A label 80 px over the hero, rising.
void hero_label(const obj_stickman& hero, const std::string& text, const LabelStyle& style);

// Floating labels of the hero, kept in one place.
namespace hero_labels {
inline constexpr Colour kSkillNameColour = make_colour_rgb(208, 17, 24);
void skill_name(double x, double y, const std::string& text);
void strike_damage(double x, double y, double damage, bool lucky, double away_sign);
void lucky_or_double(double x, double y, const std::string& text);
void heal(double x, double y, double amount, int font);
void milestone(double x, double y, const std::string& text);
obj_ui_label* combo_counter(double x, double y, const std::string& text);
void set_text(obj_ui_label& l, const std::string& text);
}  // namespace hero_labels

}  // namespace zembo
