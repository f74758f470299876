// The pet screens from the lobby: the draw's price, question and save, the candidates a
// seeded generator rolls, the star ratings and their reveal, the bonus lists, the
// adoption and the dropped candidate, and the adopted pet in the next stage.
#include "farm/farm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lobby_control.h"
#include "core/obj_lobby_stickman.h"
#include "economy/artifact_table.h"
#include "economy/economy_room_fixture.h"
#include "economy/screen_parts.h"
#include "engine/gml.h"
#include "engine/sprite.h"
#include "hero/obj_pet01.h"
#include "ui/ui_image.h"
#include "ui/ui_counting.h"
#include "ui/ui_label.h"
#include "ui/ui_notices.h"

namespace zembo {
namespace {

using test::EconomyRoomTest;

// A candidate as the draw leaves it.
struct Candidate {
    double damage, speed, penetration, sprite;
    // Levels by slot, where 0 is an empty slot; the draw rolls item levels from 0 to 6. A shorter
    // initialiser leaves the remaining slots at 0, so {2} means level 2 in slot 0 and nothing in
    // the other seven.
    std::array<double, 8> items;
    std::array<double, 7> skills;
};

// Overwrites the temporary globals that a draw fills, so a test can name its candidate instead of
// depending on the roll. It touches neither the catnip nor the running wait, so it can be called
// between a paid draw and the choice screen.
void set_candidate(const Candidate& c) {
    global.damage_temp = c.damage;
    global.speed_temp = c.speed;
    global.penetration_temp = c.penetration;
    global.pet_sprite_temp = c.sprite;
    for (int i = 0; i < 8; ++i) global.item_temp[i] = c.items[i];
    for (int i = 0; i < 7; ++i) global.skill_temp[i] = c.skills[i];
}

// Puts an adopted pet straight into the globals, with no draw, no payment and no save. Attack
// speed is not a parameter because it has no part in the rating totals worked out below; it is
// fixed at 120 so that the speed label has a known text.
void set_pet(double damage, double penetration, std::array<double, 8> items, std::array<double, 7> skills) {
    global.pet_attack_damage = damage;
    global.pet_attack_speed = 120;
    global.pet_penetration = penetration;
    // Slots 0 and 2 take the left-facing picture and slot 1 its mirror, the same layout that
    // adopting a candidate writes. Look 3 is the one the portrait checks below read as
    // spr_air_enemy_04.
    global.pet_image[0] = global.pet_image[2] = pet_look_picture(3, false);
    global.pet_image[1] = pet_look_picture(3, true);
    for (int i = 0; i < 8; ++i) global.pet_item[i] = items[i];
    for (int i = 0; i < 7; ++i) global.pet_skill[i] = skills[i];
}

class PetRoomTest : public EconomyRoomTest {
protected:
    std::string label(const char* name) {
        auto* l = find_named<ui_label>(room(), name);
        return l ? l->uiTextValue : "<none>";
    }
    std::string portrait(const char* name) {
        auto* i = find_named<ui_image>(room(), name);
        return i ? i->uiSprite : "<none>";
    }
    int stars() { return room().count<obj_pet_star>(); }
    PET_ROOM_CONTROL& pet_control() { return *room().first<PET_ROOM_CONTROL>(); }
    // The answer has to be queued before the tap, since the tap raises the question and the tests
    // read its outcome straight afterwards. The same helper serves both questions: the one that
    // confirms the draw and the one that offers the shop.
    void draw(bool yes) {
        fake.dialogs.push_answer(yes);
        tap(kPetPurchaseName);
    }
    std::string last_question() {
        const auto& a = fake.dialogs.asked();
        return a.empty() ? "<none>" : a.back().text;
    }
};

// ---------------------------------------------------------------- the draw

TEST_F(PetRoomTest, ADrawCostsTenCatnipSavedAtOnceThenTheChoiceTwoSecondsLater) {
    // Exactly the price, so the draw is allowed at its lower limit and leaves 0, a value that
    // cannot be mistaken for the starting amount in the checks on the global, the saved value and
    // the label.
    global.catnip = 10;
    ASSERT_TRUE(enter("pet", kPetRoomName));
    draw(true);
    EXPECT_EQ(last_question(), kPetAskEn);
    EXPECT_EQ(global.catnip, 0);
    // Written by the draw itself, not at the room's end.
    EXPECT_EQ(room().name(), kPetRoomName);
    EXPECT_EQ(saved("global.catnip"), 0);
    EXPECT_EQ(label(kPetCatnipLabel), "0");
    EXPECT_TRUE(pet_candidate_exists());
    // The celebration runs until the room ends.
    EXPECT_EQ(room().count<obj_lobby_stickman>(), 1);
    // Two seconds at the room's rate, counted from the tap's frame.
    const int waited = frames_until([&] { return room().name() == kPetChoiceRoomName; }, 200);
    EXPECT_NEAR(waited, 2 * 30, 2);
}

TEST_F(PetRoomTest, NoToTheQuestionKeepsTheCatnipAndRollsNothing) {
    global.catnip = 25;
    ASSERT_TRUE(enter("pet", kPetRoomName));
    draw(false);
    EXPECT_EQ(global.catnip, 25);
    EXPECT_FALSE(pet_candidate_exists());
    // Twice the 60 frames a paid draw waits, so a wait started by mistake would have changed the
    // room by now.
    frames(120);
    EXPECT_EQ(room().name(), kPetRoomName);
}

TEST_F(PetRoomTest, NineCatnipAsksForTheShopInstead) {
    // One below the price of 10. The refusal is tried with both answers: "no" stays on the pet
    // screen, "yes" goes to the shop, and neither takes catnip nor rolls a candidate.
    global.catnip = 9;
    ASSERT_TRUE(enter("pet", kPetRoomName));
    draw(false);
    EXPECT_EQ(last_question(), kPetShortEn);
    EXPECT_EQ(global.catnip, 9);
    EXPECT_EQ(room().name(), kPetRoomName);
    draw(true);
    EXPECT_EQ(global.catnip, 9);
    EXPECT_FALSE(pet_candidate_exists());
    EXPECT_EQ(room().name(), "PREMIUM_SHOP");
}

TEST_F(PetRoomTest, TheQuestionsFollowTheLanguage) {
    global.language = "ko";
    global.catnip = 9;
    ASSERT_TRUE(enter("pet", kPetRoomName));
    draw(false);
    EXPECT_EQ(last_question(), kPetShortKo);
    // Raised while the room stays open: the next tap must already ask the other question, so the
    // amount is compared at the tap and not when the room begins.
    global.catnip = 10;
    draw(false);
    EXPECT_EQ(last_question(), kPetAskKo);
    auto* b = find_named<ui_button>(room(), kPetPurchaseName);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->uiTextValue, "펫 뽑기      -10");
    EXPECT_EQ(label(kPetDamageLabel), "젬보의 0%");
}

TEST_F(PetRoomTest, ASecondDrawWithinTheWaitPaysAgainRollsAgainAndRestartsTheWait) {
    global.catnip = 20;
    ASSERT_TRUE(enter("pet", kPetRoomName));
    draw(true);
    // Short of the 60-frame wait, so the second draw arrives while the first is still pending.
    // Both are paid: 20 - 10 - 10 = 0.
    frames(40);
    const double first_speed = global.speed_temp, first_damage = global.damage_temp;
    draw(true);
    EXPECT_EQ(global.catnip, 0);
    EXPECT_EQ(saved("global.catnip"), 0);
    // A new roll from the generator's next draws: not the same candidate.
    EXPECT_FALSE(first_speed == global.speed_temp && first_damage == global.damage_temp &&
                 global.speed_temp != 0);
    // 40 + 40 = 80 frames since the first draw but only 40 since the second. Still being on the
    // pet screen shows that the second draw replaced the running wait instead of adding another
    // beside it.
    frames(40);  // the first wait would have ended here
    EXPECT_EQ(room().name(), kPetRoomName);
    EXPECT_NE(frames_until([&] { return room().name() == kPetChoiceRoomName; }, 40), -1);
}

TEST_F(PetRoomTest, TheBackKeyDuringTheWaitDropsThePaidCandidate) {
    global.catnip = 10;
    ASSERT_TRUE(enter("pet", kPetRoomName));
    draw(true);
    // Leaves before the 60 frames are over. The catnip is already saved as spent, nothing is
    // adopted, and the 90 frames that follow in the lobby show that the pending change to the
    // choice screen does not outlive the pet room.
    leave();
    EXPECT_EQ(room().name(), kLobbyRoomName);
    EXPECT_EQ(saved("global.catnip"), 0);
    EXPECT_EQ(global.pet_attack_damage, 0);
    frames(90);
    EXPECT_EQ(room().name(), kLobbyRoomName);
    // The next visit shows no candidate of its own.
    tap("pet");
    frames(2);
    EXPECT_FALSE(pet_candidate_exists());
}

// ---------------------------------------------------------------- candidates

TEST(PetCandidate, EverySeededRollStaysInItsRangesAndTheOddsFollowTheLadder) {
    // A fixed seed makes the run repeatable, so a frequency check either passes every time or
    // fails every time for the same code. Changing the order or number of generator calls in the
    // roll changes the sample, though not the expected odds.
    rng().set_seed(2024);
    constexpr int kRolls = 40000;
    std::array<int, 8> item_hits{};
    std::array<int, 7> skill_hits{};
    std::array<int, kPetLooks> looks{};
    int strong_damage = 0;  // 20 or more: only the first rung reaches it
    for (int n = 0; n < kRolls; ++n) {
        pet_roll_candidate();
        ASSERT_GE(global.damage_temp, 1);
        ASSERT_LE(global.damage_temp, 40);
        ASSERT_GE(global.speed_temp, 50);
        ASSERT_LE(global.speed_temp, 400);
        ASSERT_GE(global.penetration_temp, 1);
        ASSERT_LE(global.penetration_temp, 12);
        for (int i = 0; i < 8; ++i) {
            ASSERT_GE(global.item_temp[i], 0);
            ASSERT_LE(global.item_temp[i], 6);
            // Levels are stored as doubles, so the bounds alone would let 2.5 through; comparing
            // with the floor demands whole levels.
            ASSERT_EQ(global.item_temp[i], std::floor(global.item_temp[i]));
            item_hits[i] += global.item_temp[i] > 0;
        }
        for (int i = 0; i < 7; ++i) {
            ASSERT_LE(global.skill_temp[i], 6);
            skill_hits[i] += global.skill_temp[i] > 0;
        }
        // Turns the picture back into its look number. The bound below must be asserted before the
        // number is used as an index into looks, and the round trip through pet_look_picture shows
        // that the roll stored the unmirrored picture.
        const int look = pet_picture_look(global.pet_sprite_temp);
        ASSERT_GE(look, 0);
        ASSERT_EQ(global.pet_sprite_temp, pet_look_picture(look, false));  // the left-facing picture
        ++looks[look];
        // Strictly above 20: the first rung gives 20 to 40, which is 21 values, and 20 itself is
        // left out, hence the 20 of 21 in the expectation below. That makes 5 / 101 x 20 / 21,
        // about 0.047.
        strong_damage += global.damage_temp > 20;
        ASSERT_GE(pet_candidate_rating(), 1);
    }
    // 40 in 100 x (i + 1) + 1 per slot.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(item_hits[i] / double(kRolls), 40.0 / (100 * (i + 1) + 1), 0.01) << i;
    // Skills follow the same falling odds as items: slot 0 is filled in 40 of 101 rolls, about
    // 0.396, and slot 6 in 40 of 701, about 0.057. Later slots are therefore rarer, and changing a
    // slot's position changes its chance.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(skill_hits[i] / double(kRolls), 40.0 / (100 * (i + 1) + 1), 0.01) << i;
    // Each look is expected equally often, about 0.071. The 14 is written out here apart from
    // kPetLooks, so a change in the number of looks has to be made in both.
    for (int k = 0; k < kPetLooks; ++k) EXPECT_NEAR(looks[k] / double(kRolls), 1.0 / 14, 0.01) << k;
    // Above 20 only on the first rung (5 in 101), at 20 of its 21 values.
    EXPECT_NEAR(strong_damage / double(kRolls), 5.0 / 101 * 20 / 21, 0.005);
}

TEST(PetCandidate, TheLadderTakesItsRungsWithTheirChances) {
    rng().set_seed(77);
    constexpr int kDraws = 100000;
    std::array<int, 4> taken{};
    for (int n = 0; n < kDraws; ++n) ++taken[pet_tier_draw()];
    // Each rung is tried only when those before it failed, so its chance is multiplied by their
    // misses: 5 / 101 is about 0.050, then 96 / 101 x 20 / 101 about 0.188, then about 0.377. The
    // last takes what is left, about 0.385, and the four add up to 1.
    const double want[4] = {5.0 / 101, 96.0 / 101 * 20 / 101, 96.0 / 101 * 81 / 101 * 50 / 101,
                            96.0 / 101 * 81 / 101 * 51 / 101};
    for (int t = 0; t < 4; ++t) EXPECT_NEAR(taken[t] / double(kDraws), want[t], 0.005) << t;
}

TEST(PetCandidate, TheSameSeedRollsTheSameCandidate) {
    rng().set_seed(9);
    pet_roll_candidate();
    // A copy of the whole global state, needed because the second roll writes over the same
    // temporary fields.
    const Global first = global;
    rng().set_seed(9);
    pet_roll_candidate();
    EXPECT_EQ(global.damage_temp, first.damage_temp);
    EXPECT_EQ(global.speed_temp, first.speed_temp);
    EXPECT_EQ(global.pet_sprite_temp, first.pet_sprite_temp);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(global.item_temp[i], first.item_temp[i]);
}

// ---------------------------------------------------------------- ratings and stars

struct RatingCase {
    const char* what;
    double damage, penetration;
    std::array<double, 8> items;
    std::array<double, 7> skills;
    // The rating is the full value, which may pass five; shown is the number of gold stars, which
    // stops at the five slots.
    double rating;
    int shown;
};

// The totals in these cases all fit 1 + damage / 2 + penetration / 2 + the item and skill levels,
// divided by 5 and rounded. The second case is 1 + 5 + 1.5 + 2 + 1 = 10.5, so 2.1 gives 2. Halves
// go to the even number: 2.5 gives 2 and 3.5 gives 4. An existing pet is raised to at least one
// star.
const RatingCase kRatings[] = {
    {"no pet: a total of 1 rounds to 0", 0, 0, {}, {}, 0, 0},
    {"10.5 rounds to 2", 10, 3, {2}, {0, 1}, 2, 2},
    {"12.5: 2.5 rounds to 2", 20, 1, {0, 0, 1}, {}, 2, 2},
    {"17.5: 3.5 rounds to 4", 30, 1, {}, {0, 0, 0, 0, 0, 0, 1}, 4, 4},
    {"2: 0.4 rounds to 0, a pet shows one", 1, 1, {}, {}, 1, 1},
    {"35: 7, five shown", 40, 12, {6, 2}, {}, 7, 5},
    {"47: 9, five shown", 40, 12, {6, 6, 2}, {6}, 9, 5},
};

TEST_F(PetRoomTest, RatingsRoundHalvesToEvenAndTheStarsComeEveryFiftyFrames) {
    for (const RatingCase& c : kRatings) {
        SCOPED_TRACE(c.what);
        // Clears the pet of the case before. Zero damage stands for no pet, so that case keeps the
        // defaults instead of calling set_pet.
        global_set_defaults("en");
        if (c.damage > 0) set_pet(c.damage, c.penetration, c.items, c.skills);
        EXPECT_EQ(pet_rating(), c.rating);
        start(kPetRoomName);
        EXPECT_EQ(pet_control().pet_star, c.rating);
        frames(9);
        EXPECT_EQ(stars(), 0);
        frames(1);
        EXPECT_EQ(stars(), c.shown > 0 ? 1 : 0);
        // Nine more steps of 50 frames, 460 in all. The longest case needs them: at rating 9 the
        // ninth step falls on frame 10 + 8 x 50 = 410, and one more step ends the reveal.
        frames(50 * 9);
        EXPECT_EQ(stars(), c.shown);
        // The reveal runs through the slots above five, making nothing, and stops after the rating.
        EXPECT_EQ(pet_control().star, c.rating + 1);
        EXPECT_EQ(pet_control().get_alarm(PET_ROOM_CONTROL::kStarAlarm), -1);
    }
}

TEST_F(PetRoomTest, AStarFadesInFromFiveTimesItsSizeInFiftyFrames) {
    // A total of 7.5 gives 1.5, which rounds to 2, so a second star follows. The pointer taken
    // below stays with the first one, which has finished its 50 frames when it is read again.
    set_pet(10, 3, {}, {});
    start(kPetRoomName);
    frames(10);
    obj_pet_star* s = room().first<obj_pet_star>();
    ASSERT_NE(s, nullptr);
    // The tolerances allow for one step already taken on the frame of creation: 1 / 50 = 0.02 in
    // alpha and (5 - 1) / 50 = 0.08 in scale.
    EXPECT_NEAR(s->image_alpha, 0, 0.021);
    EXPECT_NEAR(s->image_xscale, 5, 0.081);
    EXPECT_LT(s->depth, room().first<obj_pet_star_gray>()->depth);
    EXPECT_EQ(s->x, PET_ROOM_CONTROL::kStarX);
    frames(60);
    EXPECT_NEAR(s->image_alpha, 1, 1e-9);
    EXPECT_NEAR(s->image_xscale, 1, 1e-9);
    EXPECT_NEAR(s->image_yscale, 1, 1e-9);
    EXPECT_EQ(room().count<obj_pet_star_gray>(), 5);
}

// ---------------------------------------------------------------- the screen

TEST_F(PetRoomTest, WithoutAPetThePlaceholderZerosAndEmptyLists) {
    ASSERT_TRUE(enter("pet", kPetRoomName));
    EXPECT_EQ(portrait(kPetPortrait), kPetPlaceholderSprite);
    EXPECT_NE(sprite_find(kPetPlaceholderSprite), nullptr);
    EXPECT_EQ(label(kPetDamageLabel), "0% of ZEMBO");
    EXPECT_EQ(label(kPetSpeedLabel), "0");
    EXPECT_EQ(label(kPetPenetrationLabel), "0");
    EXPECT_EQ(label(kPetItemLabel), "");
    EXPECT_EQ(label(kPetSkillLabel), "");
    frames(300);
    EXPECT_EQ(stars(), 0);
}

TEST_F(PetRoomTest, ThePetsStatsAndListsInSlotOrderEachLineEndingInABreak) {
    set_pet(10, 3, {2, 0, 0, 0, 1}, {0, 3, 0, 0, 0, 0, 1});
    // Must reach neither the list nor the rating. Counted in, it would lift the total from 14.5 to
    // 18.5, and 3.7 would round to 4 stars instead of 3.
    global.pet_item[9] = 4;  // beyond the listed slots
    ASSERT_TRUE(enter("pet", kPetRoomName));
    EXPECT_EQ(portrait(kPetPortrait), "spr_air_enemy_04");
    EXPECT_EQ(label(kPetDamageLabel), "10% of ZEMBO");
    EXPECT_EQ(label(kPetSpeedLabel), "120");
    EXPECT_EQ(label(kPetPenetrationLabel), "3");
    EXPECT_EQ(label(kPetItemLabel), std::string(artifact_name(0, false)) + " +2#" + artifact_name(4, false) + " +1#");
    EXPECT_EQ(label(kPetSkillLabel), "Storm +3#Magic sword +1#");
    // 7.5 + 3 + 4 = 14.5 rounds to 3.
    EXPECT_EQ(pet_control().pet_star, 3);
}

TEST_F(PetRoomTest, KoreanListsUseTheKoreanNames) {
    global.language = "ko";
    set_pet(5, 1, {0, 1}, {1, 0, 2});
    ASSERT_TRUE(enter("pet", kPetRoomName));
    EXPECT_EQ(label(kPetItemLabel), std::string(artifact_name(1, true)) + " +1#");
    EXPECT_EQ(label(kPetSkillLabel), "파이어볼 +1#젬보의 주먹 +2#");
}

// ---------------------------------------------------------------- the choice screen

const Candidate kStrong{40, 60, 12, pet_look_picture(9, false), {6, 6, 2, 0, 0, 0, 0, 0}, {6, 0, 0, 0, 0, 0, 0}};

class PetChoiceTest : public PetRoomTest {
protected:
    // From a paid draw, with the roll replaced by `c`.
    void reach_choice(const Candidate& c) {
        global.catnip = 10;
        ASSERT_TRUE(enter("pet", kPetRoomName));
        draw(true);
        // Has to come after the draw, which rolls its own candidate, and before the wait ends,
        // because the choice screen shows what the globals hold by then.
        set_candidate(c);
        ASSERT_NE(frames_until([&] { return room().name() == kPetChoiceRoomName; }, 100), -1);
        frames(1);
    }
    PET_ROOM_CHOICE_CONTROL& choice() { return *room().first<PET_ROOM_CHOICE_CONTROL>(); }
};

TEST_F(PetChoiceTest, BothSidesShowTheirPetAndStarsInRowsEightyApart) {
    set_pet(10, 3, {2}, {0, 1});
    reach_choice(kStrong);
    EXPECT_EQ(portrait(kChoicePortrait), "spr_air_enemy_04");
    EXPECT_EQ(portrait(kChoicePortraitTemp), "spr_ground_enemy_03");
    EXPECT_EQ(label(kChoiceDamageTemp), "40");
    EXPECT_EQ(label(kChoiceSpeedTemp), "60");
    EXPECT_EQ(label(kChoicePenetrationTemp), "12");
    EXPECT_EQ(label(kChoiceDamage), "10");
    EXPECT_EQ(label(kChoiceSkills), "Storm +1#");
    EXPECT_EQ(label(kChoiceSkillsTemp), "Fire ball +6#");
    EXPECT_EQ(label(kChoiceItemsTemp), std::string(artifact_name(0, false)) + " +6#" + artifact_name(1, false) +
                                           " +6#" + artifact_name(2, false) + " +2#");
    EXPECT_EQ(choice().pet_star, 2);
    EXPECT_EQ(choice().pet_star_temp, 9);
    EXPECT_EQ(room().count<obj_fadeout>(), 1);
    EXPECT_EQ(room().first<ui_ticket>()->uiTextValue, fixed_ticket_text());
    // Past the last reveal step at frame 410 for the candidate's rating of 9, with time for the
    // final star to finish. The left side, rated 2, is done long before.
    frames(50 * 10);
    std::vector<double> left, right;
    room().each<obj_pet_star>([&](obj_pet_star& s) {
        (s.x < 640 ? left : right).push_back(s.x);
    });
    EXPECT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 5u);
    // Sorted because the order in which the room visits its stars is no promise of their order on
    // screen; the gaps below need neighbours.
    std::sort(right.begin(), right.end());
    for (std::size_t k = 1; k < right.size(); ++k) EXPECT_EQ(right[k] - right[k - 1], 80);
}

TEST_F(PetChoiceTest, WithoutAPetTheLeftSideIsEmptyAndTheCandidateStillHasAStar) {
    // The weakest roll: 1 + 0.5 + 0.5 = 2 gives 0.4, which rounds to 0 and is raised to one star.
    // The speed of 400, the top of its range, adds nothing.
    reach_choice({1, 400, 1, pet_look_picture(0, false), {}, {}});
    EXPECT_EQ(portrait(kChoicePortrait), kPetPlaceholderSprite);
    EXPECT_EQ(label(kChoiceDamage), "0");
    EXPECT_EQ(label(kChoiceSpeed), "0");
    EXPECT_EQ(label(kChoicePenetration), "0");
    EXPECT_EQ(label(kChoiceItems), "");
    EXPECT_EQ(label(kChoiceSkills), "");
    frames(200);
    EXPECT_EQ(stars(), 1);
    EXPECT_GT(room().first<obj_pet_star>()->x, 640);
}

TEST_F(PetChoiceTest, AdoptingCopiesEverySlotAndThePetScreenShowsItAtOnce) {
    // Slot 3 is filled in the old pet and empty in the candidate, so adoption has to copy zeros
    // too. If it copied just the filled slots, the old level 5 would stay behind and keep counting
    // in the item totals.
    set_pet(10, 3, {2, 0, 0, 5}, {0, 1, 0, 0, 0, 4});
    global.item03 = 1;
    TOTAL_ITEM();
    reach_choice(kStrong);
    tap(kPetChoiceAdopt);
    ASSERT_EQ(room().name(), kPetRoomName);
    EXPECT_EQ(global.pet_attack_damage, 40);
    EXPECT_EQ(global.pet_attack_speed, 60);
    EXPECT_EQ(global.pet_penetration, 12);
    EXPECT_EQ(global.pet_image[2], pet_look_picture(9, false));
    EXPECT_EQ(global.pet_image[0], pet_look_picture(9, false));
    EXPECT_EQ(global.pet_image[1], pet_look_picture(9, true));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(global.pet_item[i], kStrong.items[i]) << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(global.pet_skill[i], kStrong.skills[i]) << i;
    EXPECT_EQ(portrait(kPetPortrait), "spr_ground_enemy_03");
    EXPECT_EQ(label(kPetSpeedLabel), "60");
    EXPECT_EQ(pet_control().pet_star, 9);
    // The totals wait for the lobby.
    EXPECT_EQ(global.item_total[3], 1 + 5);
    EXPECT_FALSE(pet_candidate_exists());
    leave();
    ASSERT_EQ(room().name(), kLobbyRoomName);
    // The lobby needs a frame to add up the totals again. Slot 3 then drops from 1 + 5 to the
    // player's own 1, and slot 0 rises to the adopted pet's 6.
    frames(1);
    EXPECT_EQ(global.item_total[3], 1);
    EXPECT_EQ(global.item_total[0], 6);
    EXPECT_EQ(global.skill_total[0], 6);
    EXPECT_EQ(saved("global.pet_attack_damage"), 40);
    EXPECT_EQ(saved("global.pet_image[1]"), pet_look_picture(9, true));
}

TEST_F(PetChoiceTest, DroppingKeepsTheOldPetAndTheSpentCatnip) {
    set_pet(10, 3, {2}, {});
    reach_choice(kStrong);
    tap(kPetChoiceDrop);
    ASSERT_EQ(room().name(), kPetRoomName);
    EXPECT_EQ(global.pet_attack_damage, 10);
    EXPECT_EQ(global.pet_item[0], 2);
    EXPECT_EQ(global.pet_item[1], 0);
    EXPECT_EQ(global.catnip, 0);
    EXPECT_FALSE(pet_candidate_exists());
    EXPECT_EQ(label(kPetDamageLabel), "10% of ZEMBO");
}

TEST_F(PetChoiceTest, WithoutACandidateTheRightSideReadsNothingAndChoiceChangesNothing) {
    set_pet(10, 3, {2}, {});
    // Opened directly, with no draw before it, so no candidate exists. The right side then shows
    // empty texts, not the "0" that the left side shows when there is no pet.
    start(kPetChoiceRoomName);
    frames(300);
    EXPECT_EQ(portrait(kChoicePortraitTemp), kPetPlaceholderSprite);
    EXPECT_EQ(label(kChoiceDamageTemp), "");
    EXPECT_EQ(label(kChoiceItemsTemp), "");
    EXPECT_EQ(choice().pet_star_temp, 0);
    EXPECT_EQ(stars(), 2);
    // Adopting with no candidate still returns to the pet screen but must copy nothing; otherwise
    // the empty temporary values would wipe out the current pet.
    tap(kPetChoiceAdopt);
    EXPECT_EQ(room().name(), kPetRoomName);
    EXPECT_EQ(global.pet_attack_damage, 10);
    EXPECT_EQ(global.pet_item[0], 2);
}

TEST_F(PetChoiceTest, TheAdoptedPetFightsInTheNextStageInItsLook) {
    reach_choice(kStrong);
    tap(kPetChoiceAdopt);
    leave();
    ASSERT_EQ(room().name(), kLobbyRoomName);
    tap("gamestart");
    frames(3);
    ASSERT_EQ(room().name(), "STAGE");
    obj_pet01* pet = room().first<obj_pet01>();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->idle_image, sprite_find("spr_ground_enemy_03"));
    EXPECT_EQ(pet->idle_mirror, sprite_find("spr_ground_enemy_03_mirror"));
    // The pet's attack speed is used unchanged as the delay between its shots, so a lower number
    // fires more often; the candidate's 60 arrives here as 60.
    EXPECT_EQ(pet->bullet_delay, 60);
    EXPECT_EQ(pet->bullet_penetration, 12);
}

}  // namespace
}  // namespace zembo
