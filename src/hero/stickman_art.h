// The hero's sprites: a stick figure with a red headband, drawn from a small
// skeleton (hips, torso, head, two arms and two legs of two bones each) posed
// frame by frame. Every pose shares one size, origin and collision box, so a
// change of animation never moves his box: 160 x 140 pixels, origin at the
// centre of the picture, the box 48 pixels wide from head to feet.
#pragma once

namespace zembo::art {

inline constexpr int kHeroWidth = 160, kHeroHeight = 140;
inline constexpr double kHeroOriginX = 80, kHeroOriginY = 70;

inline constexpr const char* kIdle = "spr_stickman_idle";
inline constexpr const char* kIdleMirror = "spr_stickman_idle_mirror";
inline constexpr const char* kDash = "spr_stickman_dash";
inline constexpr const char* kDashMirror = "spr_stickman_dash_mirror";
inline constexpr const char* kJump = "spr_stickman_jump";
inline constexpr const char* kJumpMirror = "spr_stickman_jump_mirror";
inline constexpr const char* kDown = "spr_stickman_down";
inline constexpr const char* kDownMirror = "spr_stickman_down_mirror";
// The four melee strikes, also the wind-up poses of the skills; the fifth is the blast's.
inline constexpr const char* kAttack[5] = {"spr_stickman_attack_01", "spr_stickman_attack_02",
                                           "spr_stickman_attack_03", "spr_stickman_attack_04",
                                           "spr_stickman_attack_05"};
inline constexpr const char* kAttackMirror[5] = {"spr_stickman_attack_mirror01", "spr_stickman_attack_mirror02",
                                                 "spr_stickman_attack_mirror03", "spr_stickman_attack_mirror04",
                                                 "spr_stickman_attack_mirror05"};
// The strike on a dungeon boss.
inline constexpr const char* kDefaultAttack = "spr_stickman_default_attack";
inline constexpr const char* kDefaultAttackMirror = "spr_stickman_default_attack_mirror";
inline constexpr const char* kHurt = "spr_stickman_hurt";
inline constexpr const char* kHurtMirror = "spr_stickman_hurt_mirror";
inline constexpr const char* kDizy = "spr_stickman_dizy";
inline constexpr const char* kDizyMirror = "spr_stickman_dizy_mirror";
inline constexpr const char* kDie = "spr_stickman_die";

// The push-back block's mask: a 32 x 32 square, never drawn.
inline constexpr const char* kPushBackMask = "spr_push_back";

}  // namespace zembo::art
