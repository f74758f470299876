// A scripted headless run through the pet screens: the draw spends and saves the
// catnip, the adopted candidate reaches the save file and fights in the next stage.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using namespace zembo;
using e2e::json_number;

namespace {

// Follows one drawn pet through the whole run. Its numbers are read from a dump taken after the
// draw, then looked for in the save once the run is over, so the test holds for whichever
// candidate comes up.
struct PetE2E : e2e::DataDirTest {};

}  // namespace

TEST_F(PetE2E, ADrawAdoptedReachesTheSaveAndTheStage) {
    write("kwado_zembo.ini", "[game_statement]\nglobal.catnip=12\n");
    const auto r = e2e::run("--headless --data-dir " + dir.string() + " --lang en --network off --seed 5 --script " +
                            e2e::script_path("pet_adoption.txt"));
    ASSERT_EQ(r.code, 0) << r.out;
    const auto out = e2e::lines(r.out);
    ASSERT_EQ(out.size(), 6u) << r.out;
    EXPECT_EQ(out[0], "PET_ROOM");
    const auto drawn = parse_json(out[1]);
    ASSERT_TRUE(drawn.has_value());
    // A draw costs 10, so 12 leaves 2, already taken before the candidate is adopted.
    EXPECT_EQ(json_number(*drawn, "global.catnip"), 2);
    const double damage = json_number(*drawn, "global.damage_temp");
    const double speed = json_number(*drawn, "global.speed_temp");
    const double picture = json_number(*drawn, "global.pet_sprite_temp");
    // json_number() gives -1 for a missing key, so this also proves that the dump held a
    // candidate.
    EXPECT_GE(damage, 1);
    EXPECT_EQ(out[2], "PET_ROOM_CHOICE");
    EXPECT_EQ(out[3], "PET_ROOM");
    EXPECT_EQ(out[4], "STAGE");
    // The dump is searched as plain text, so this relies on JSON written without spaces around the
    // colon.
    EXPECT_NE(out[5].find("\"kind\":\"obj_pet01\""), std::string::npos);

    auto saved = [&](const char* key) { return e2e::saved_number(dir / "kwado_zembo.ini", key); };
    EXPECT_EQ(saved("global.catnip"), 2);
    EXPECT_EQ(saved("global.pet_attack_damage"), damage);
    EXPECT_EQ(saved("global.pet_attack_speed"), speed);
    EXPECT_EQ(saved("global.pet_image[2]"), picture);
    // Entries 0 and 2 hold the same picture and entry 1 the one after it: a drawn 18 is saved as
    // 18, 19, 18.
    EXPECT_EQ(saved("global.pet_image[0]"), picture);
    EXPECT_EQ(saved("global.pet_image[1]"), picture + 1);
}
