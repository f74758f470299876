// A scripted headless run through the pet screens: the draw spends and saves the
// catnip, the adopted candidate reaches the save file and fights in the next stage.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/e2e_support.h"
#include "platform/ini.h"
#include "platform/json.h"

using namespace zembo;

namespace {

struct PetE2E : e2e::DataDirTest {};

double json_value(const Json& j, const char* key) {
    const Json* v = j.find(key);
    return v && v->is_number() ? v->number : -1;
}

}  // namespace

TEST_F(PetE2E, ADrawAdoptedReachesTheSaveAndTheStage) {
    {
        std::ofstream save(dir / "kwado_zembo.ini");
        save << "[game_statement]\nglobal.catnip=12\n";
    }
    const auto r = e2e::run("--headless --data-dir " + dir.string() + " --lang en --network off --seed 5 --script " +
                            e2e::script_path("pet_adoption.txt"));
    ASSERT_EQ(r.code, 0) << r.out;
    const auto out = e2e::lines(r.out);
    ASSERT_EQ(out.size(), 6u) << r.out;
    EXPECT_EQ(out[0], "PET_ROOM");
    const auto drawn = parse_json(out[1]);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(json_value(*drawn, "global.catnip"), 2);
    const double damage = json_value(*drawn, "global.damage_temp");
    const double speed = json_value(*drawn, "global.speed_temp");
    const double picture = json_value(*drawn, "global.pet_sprite_temp");
    EXPECT_GE(damage, 1);
    EXPECT_EQ(out[2], "PET_ROOM_CHOICE");
    EXPECT_EQ(out[3], "PET_ROOM");
    EXPECT_EQ(out[4], "STAGE");
    EXPECT_NE(out[5].find("\"kind\":\"obj_pet01\""), std::string::npos);

    const IniData save = parse_ini(e2e::slurp(dir / "kwado_zembo.ini"));
    auto saved = [&](const char* key) {
        for (const IniSection& s : save.sections)
            for (const auto& [k, v] : s.entries)
                if (k == key) return ini_number(v).value_or(-1);
        return -1.0;
    };
    EXPECT_EQ(saved("global.catnip"), 2);
    EXPECT_EQ(saved("global.pet_attack_damage"), damage);
    EXPECT_EQ(saved("global.pet_attack_speed"), speed);
    EXPECT_EQ(saved("global.pet_image[2]"), picture);
    EXPECT_EQ(saved("global.pet_image[0]"), picture);
    EXPECT_EQ(saved("global.pet_image[1]"), picture + 1);
}
