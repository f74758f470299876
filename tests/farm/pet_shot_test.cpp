// The pet screens as drawn: earned stars gold over the grey slots, the portraits in
// their frames (kept as pictures when ZEMBO_PET_SHOTS names a prefix).
#include <gtest/gtest.h>

#include "core/global.h"
#include "economy/economy_room_fixture.h"
#include "economy/screen_parts.h"
#include "farm/farm.h"
#include "support/shot_test.h"
#include "ui/ui_image.h"

namespace zembo {
namespace {

constexpr Colour kGold = make_colour_rgb(255, 204, 40);
constexpr Colour kGrey = make_colour_rgb(96, 96, 110);

class PetShot : public test::ShotTest<test::EconomyRoomTest> {
protected:
    PetShot() : ShotTest("ZEMBO_PET_SHOTS") {}
    Box box_of(const char* name) {
        auto* i = find_named<ui_image>(room(), name);
        return i ? i->bbox() : Box{0, 0, 1, 1};
    }
};

TEST_F(PetShot, ThreeOfFiveStarsGoldAndThePortraitDrawn) {
    global.pet_attack_damage = 20;
    global.pet_penetration = 6;
    global.pet_attack_speed = 100;
    global.pet_image[2] = pet_look_picture(12, false);
    global.pet_item[1] = 2;  // 14 + 2 = 16: 3.2 rounds to 3
    ASSERT_TRUE(enter("pet", kPetRoomName));
    frames(10 + 50 * 3 + 60);
    shoot("pet-room");
    for (int k = 1; k <= 5; ++k) {
        const double x = pet_star_slot_x(PET_ROOM_CONTROL::kStarX, PET_ROOM_CONTROL::kStarGap, k);
        EXPECT_EQ(at(x, PET_ROOM_CONTROL::kStarY), k <= 3 ? kGold : kGrey) << k;
    }
    const Box p = box_of(kPetPortrait);
    EXPECT_GT(painted(p, at(p.left + 2, p.top + 2)), 20);
}

TEST_F(PetShot, TheChoiceScreenShowsThePlaceholderBesideTheCandidate) {
    global.catnip = 10;
    ASSERT_TRUE(enter("pet", kPetRoomName));
    fake.dialogs.push_answer(true);
    tap(kPetPurchaseName);
    frames(70);
    ASSERT_EQ(room().name(), kPetChoiceRoomName);
    frames(60);
    shoot("pet-choice");
    // No pet: grey slots on the left; the candidate's first star gold on the right.
    EXPECT_EQ(at(PET_ROOM_CHOICE_CONTROL::kStarX, PET_ROOM_CHOICE_CONTROL::kStarY), kGrey);
    EXPECT_EQ(at(PET_ROOM_CHOICE_CONTROL::kTempStarX, PET_ROOM_CHOICE_CONTROL::kStarY), kGold);
    for (const char* name : {kChoicePortrait, kChoicePortraitTemp}) {
        const Box p = box_of(name);
        EXPECT_GT(painted(p, at(p.left + 2, p.top + 2)), 10) << name;
    }
}

}  // namespace
}  // namespace zembo
