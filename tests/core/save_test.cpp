/*
 * Checks that the global record survives the trip into the game's ini save and back, and that bad
 * values are corrected on the way in. Data goes from the global through scr_save_fields or
 * scr_save into an ini, then returns through load_save, often after global_set_defaults has wiped
 * memory, so that a non-default value must have come from the file. The ini is a logging map, a
 * FakeIni holding real text, or a file in a temporary folder. The tests share one global, one save
 * hook and one block on saving that an unreadable load sets, so the fixtures undo these after each
 * test.
 */
#include "core/save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <filesystem>

#include "core/global.h"
#include "core/startup.h"
#include "engine/runtime.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "platform/temp_dir.h"

namespace zembo {
namespace {

// An ini file in memory that records how it was used.
class MemoryIni : public IniFile {
public:
    struct Write {
        std::string section, key;
        double value;
    };

    // Values stored without a name here stay unseen, because load_save stops before opening when
    // the file does not exist.
    std::set<std::string> files;
    // Keyed by section and key but not by file, so one MemoryIni stands for one save file.
    std::map<std::pair<std::string, std::string>, double> values;
    std::vector<std::string> calls;  // "open NAME", "close"
    std::vector<Write> writes;
    std::size_t reads = 0;

    bool exists(const std::string& file) override { return files.count(file) > 0; }
    // Opening a missing file does not create it; the name is only remembered for close().
    FileStatus open(const std::string& file) override {
        calls.push_back("open " + file);
        open_ = file;
        return files.count(file) ? FileStatus::read : FileStatus::missing;
    }
    const std::string& unreadable_reason() const override { return no_reason_; }
    // An absent key yields the caller's fallback and still counts as a read, so reads tells how
    // many keys were asked for, not how many were found.
    double read_real(const std::string& section, const std::string& key, double fallback) override {
        ++reads;
        const auto it = values.find({section, key});
        return it == values.end() ? fallback : it->second;
    }
    void write_real(const std::string& section, const std::string& key, double value) override {
        writes.push_back({section, key, value});
        values[{section, key}] = value;
    }
    // The file comes to exist only if something was written, so an open and close alone leaves it
    // missing.
    void close() override {
        calls.push_back("close");
        if (!writes.empty()) files.insert(open_);
    }

    // A save file holding these keys of the game's section.
    void hold(std::initializer_list<std::pair<const char*, double>> keys) {
        // Fills the map directly, so calls and writes stay empty and record only what the code
        // under test does.
        files.insert(kSaveFileName);
        for (const auto& [k, v] : keys) values[{kSaveSection, k}] = v;
    }

private:
    std::string open_;
    std::string no_reason_;
};

class SaveTest : public ::testing::Test {
protected:
    // The copy is taken before the defaults are set, so TearDown can give back the record as it
    // was before the test.
    void SetUp() override {
        saved_ = global;
        global_set_defaults("en");
    }
    // Hooks set by the tests capture their local variables by reference, so one left installed
    // would reach dead variables on a later save.
    void TearDown() override {
        set_pre_save_hook({});
        global = saved_;
    }

private:
    Global saved_;
};

// The key must name a known field, since the lookup result is dereferenced unchecked. The
// reference points into global, so it shows the current value after each load.
double& field(std::string_view key) { return global_field_find(key)->number(global); }

TEST_F(SaveTest, WritesEverySavedKeyInOrderIntoOneSection) {
    MemoryIni ini;
    scr_save_fields(ini);

    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    ASSERT_EQ(ini.calls, (std::vector<std::string>{"open kwado_zembo.ini", "close"}));
    const auto fields = global_saved_fields();
    // Asserted rather than expected, because the loop below indexes writes by field. A field added
    // to or dropped from the save changes this count here and in the other tests.
    ASSERT_EQ(ini.writes.size(), 146u);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(ini.writes[i].section, "game_statement");
        EXPECT_EQ(ini.writes[i].key, fields[i].key);
        EXPECT_EQ(ini.writes[i].value, fields[i].number(global)) << fields[i].key;
    }
    // A file written before any pet was adopted.
    EXPECT_EQ((ini.values[{"game_statement", "global.pet_image[2]"}]), kPetPlaceholderPicture);
    EXPECT_EQ((ini.values[{"game_statement", "global.pet_image[0]"}]), 0);
    EXPECT_EQ((ini.values[{"game_statement", "global.pet_image[1]"}]), 0);
    // Derived and per-launch fields stay out of the file.
    EXPECT_EQ(ini.values.count({"game_statement", "global.item_total[0]"}), 0u);
    // count() looks without inserting, whereas operator[] would add the key with a zero.
    EXPECT_EQ(ini.values.count({"game_statement", "global.language"}), 0u);
    EXPECT_EQ(ini.values.count({"game_statement", "global.realTime"}), 0u);
}

// A value for saved field i inside its range, so that no load-time correction changes it:
// the range's top, large and small magnitudes, fractions without a short decimal form and
// negatives, wherever the field takes them.
double distinct_value(std::size_t i, const GlobalField& f) {
    // Neighbouring indices mostly get different numbers, so two keys swapped in the save would
    // show up as wrong values.
    const FieldRange& r = f.range;
    const double n = static_cast<double>(i);
    if (r.whole) {
        // A narrow range is cycled through: with a range of 0 to 7, field 10 gets fmod(10, 8) = 2.
        if (r.hi - r.lo < 1e6) return r.lo + std::fmod(n, r.hi - r.lo + 1);
        // A wide range is probed just below its top or a little above its bottom: field 3 gets hi
        // - 3, field 4 gets lo + 1004. With 146 fields both stay inside a range at least 1e6 wide.
        return i % 3 == 0 ? r.hi - n : r.lo + 1000 + n;
    }
    // Field 1 gives 1 + 1/4 = 1.25, field 2 gives 2.2 * 1e5 = 220000, and field 3 is scaled down
    // by 1e-7.
    const double x = (n + 1.0 / (n + 3.0)) * (i % 3 == 0 ? 1e-7 : i % 3 == 1 ? 1 : 1e5);
    // Every fifth value is negated, and the clamp lifts it to the bottom of a range that takes no
    // negatives.
    return std::clamp(i % 5 == 0 ? -x : x, r.lo, r.hi);
}

TEST_F(SaveTest, EverySavedFieldSurvivesASaveAndTheNextLaunch) {
    const auto fields = global_saved_fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i].number(global) = distinct_value(i, fields[i]);
    const Global written = global;

    MemoryIni ini;
    scr_save_fields(ini);

    // Without this reset the comparison below would pass on values that had never left memory.
    global_set_defaults("en");
    ASSERT_EQ(load_save(ini), FileStatus::read);
    EXPECT_EQ(ini.reads, 146u);
    EXPECT_EQ(ini.calls.back(), "close");

    // Compared with exact equality, so a value that is merely close after the round trip fails.
    Global want = written;
    for (const GlobalField& f : fields) EXPECT_EQ(f.number(global), f.number(want)) << f.key;
    // The totals come from the loaded levels.
    EXPECT_EQ(global.item_total[3], global.item03 + global.pet_item[3]);
    // Totals are not saved, so load_save has to rebuild them as the bought level plus the pet's
    // bonus.
    EXPECT_EQ(global.skill_total[6], global.skill_throw + global.pet_skill[6]);
}

TEST_F(SaveTest, NoSaveFileLeavesTheDefaults) {
    MemoryIni ini;
    EXPECT_EQ(load_save(ini), FileStatus::missing);
    EXPECT_TRUE(ini.calls.empty());  // nothing opened, nothing created
    EXPECT_EQ(ini.reads, 0u);
    EXPECT_EQ(global.stage_number, 1);
    EXPECT_EQ(global.ticket, 7);
    EXPECT_EQ(global.farm_monster01, 1);
    EXPECT_EQ(global.item_total[0], 0);
}

// The totals are rebuilt here too: 2 from item01 and 5 from the pet make 7.
TEST_F(SaveTest, CorrectionsRunEvenWithoutAFile) {
    global.ticket = 6.6;
    global.egg = -1;
    global.item01 = 2;
    global.pet_item[1] = 5;
    MemoryIni ini;
    load_save(ini);
    EXPECT_EQ(global.ticket, 7);
    EXPECT_EQ(global.egg, 0);
    EXPECT_EQ(global.item_total[1], 7);
}

TEST_F(SaveTest, MissingKeysKeepTheirDefaults) {
    MemoryIni ini;
    ini.hold({{"global.gold", 500}, {"global.stage_number", 12}});
    ini.values[{"other_section", "global.catnip"}] = 99;  // another section is not ours
    ASSERT_EQ(load_save(ini), FileStatus::read);
    EXPECT_EQ(global.gold, 500);
    EXPECT_EQ(global.stage_number, 12);
    EXPECT_EQ(global.catnip, 5);
    EXPECT_EQ(global.wave_waiting_time, 300);
    EXPECT_EQ(global.pet_image[2], kPetPlaceholderPicture);
    EXPECT_EQ(global.stage_clear_lv3, 1);
}

TEST_F(SaveTest, CraftedFileLoadsIntoValidRanges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* key;
        double in;
        double want;
    };
    // Counts are rounded, levels are raised to at least 1, and a picture that is not accepted
    // becomes 0 in slots 0 and 1 but the placeholder in slot 2.
    const Case cases[] = {
        {"global.egg", -3, 0},
        {"global.ticket", 6.6, 7},
        {"global.catnip", 4.4, 4},
        {"global.stickman_attack_level", 0, 1},
        {"global.stickman_health_level", -2, 1},
        {"global.stickman_lucky_level", 0.5, 1},
        {"global.pet_image[2]", 9999, kPetPlaceholderPicture},
        {"global.pet_image[2]", 29, kPetPlaceholderPicture},
        {"global.pet_image[0]", 27, 27},
        {"global.pet_image[0]", -1, 0},
        {"global.pet_image[1]", 2.5, 0},
        // Not a number: as if the key were missing.
        {"global.gold", nan, 0},
        {"global.stage_number", nan, 1},
        {"global.stickman_health_total", inf, 100},
        {"global.monster_kill", -inf, 0},
        {"global.farm_ticket_capa", nan, 7},
        // Good values stay as they are.
        {"global.skill_storm_cooltime", -4.5, -4.5},
        {"global.stickman_lucky_chance", 1.3, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Some keys appear in several cases, so each starts from fresh defaults and its own ini,
        // or an earlier result could hide a failed load.
        global_set_defaults("en");
        MemoryIni ini;
        ini.hold({{c.key, c.in}});
        ASSERT_EQ(load_save(ini), FileStatus::read);
        EXPECT_EQ(field(c.key), c.want);
    }

    // The edge case of the whole file at once.
    global_set_defaults("en");
    MemoryIni ini;
    ini.hold({{"global.egg", -3}, {"global.ticket", 6.6}, {"global.catnip", 4.4}});
    load_save(ini);
    EXPECT_EQ(global.egg, 0);
    EXPECT_EQ(global.ticket, 7);
    EXPECT_EQ(global.catnip, 4);
}

TEST_F(SaveTest, HalfCountsRoundToEven) {
    struct Case {
        double in, want;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. At 1e15 a double still holds
    // halves, so that tie is a real one; 1e16 + 2 lies above the largest allowed count and is cut
    // to it.
    const Case cases[] = {{2.5, 2},   {3.5, 4},      {0.5, 0},           {-0.5, 0},
                          {7, 7},     {1e15 + 0.5, 1e15}, {1e16 + 2, kExactWholeTop}};
    for (const Case& c : cases) {
        global_set_defaults("en");
        MemoryIni ini;
        ini.hold({{"global.ticket", c.in}, {"global.catnip", c.in}});
        load_save(ini);
        EXPECT_EQ(global.ticket, c.want) << c.in;
        EXPECT_EQ(global.catnip, c.want) << c.in;
    }
}

// The sums are 4 + 3 for item 2 and 2 + 5 for skill 3. The bonus of 8 in slot 9 is dropped rather
// than kept unused.
TEST_F(SaveTest, LoadedLevelsReachTheTotals) {
    MemoryIni ini;
    ini.hold({{"global.item02", 4},
              {"global.pet_item[2]", 3},
              {"global.skill_sword", 2},
              {"global.pet_skill[3]", 5},
              {"global.pet_item[9]", 8}});
    load_save(ini);
    EXPECT_EQ(global.item_total[2], 7);
    EXPECT_EQ(global.skill_total[3], 7);
    EXPECT_EQ(global.pet_item[9], 0);  // a slot that no artifact has
}

// Through the ini text itself: every value must read back to the same number.
TEST_F(SaveTest, RoundTripThroughTheIniText) {
    const auto fields = global_saved_fields();
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].number(global) = distinct_value(i, fields[i]);
    // Set before the copy is taken, and to a picture number that the load accepts.
    for (double& p : global.pet_image) p = 27;
    Global want = global;

    FakeIni ini;
    scr_save_fields(ini);
    const auto text = ini.file(kSaveFileName);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("[game_statement]"), std::string::npos);
    // A key with brackets of its own must reach the text unchanged.
    EXPECT_NE(text->find("global.pet_item[13]="), std::string::npos);

    global_set_defaults("en");
    ASSERT_EQ(load_save(ini), FileStatus::read);
    for (const GlobalField& f : fields) EXPECT_EQ(f.number(global), f.number(want)) << f.key;
}

TEST_F(SaveTest, DamagedIniTextNeverBreaksTheLoad) {
    FakeIni ini;
    // Catnip 4 and item00 3 differ from their defaults, so they prove that the section is found
    // behind the byte order mark and that reading goes on after the junk line. A number with
    // trailing letters is rejected whole: 12abc gives the default 1, not 12.
    ini.set_file(kSaveFileName,
                 "\xEF\xBB\xBF[game_statement]\r\n"
                 "global.gold=nan\r\n"
                 "global.egg=-3\n"
                 "global.ticket=6.6\n"
                 "global.catnip=4.4\n"
                 "global.stage_number=12abc\n"
                 "global.stickman_attack_level=0\n"
                 "global.pet_image[2]=9999\n"
                 "global.monster_kill=inf\n"
                 "\x01\x02 junk line without equals\n"
                 "global.pickup_gold=\n"
                 "global.item00=3\n");
    ASSERT_EQ(load_save(ini), FileStatus::read);
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(global.egg, 0);
    EXPECT_EQ(global.ticket, 7);
    EXPECT_EQ(global.catnip, 4);
    EXPECT_EQ(global.stage_number, 1);
    EXPECT_EQ(global.stickman_attack_level, 1);
    EXPECT_EQ(global.pet_image[2], kPetPlaceholderPicture);
    EXPECT_EQ(global.monster_kill, 0);
    EXPECT_EQ(global.pickup_gold, 0);
    EXPECT_EQ(global.item00, 3);
    EXPECT_EQ(global.item_total[0], 3);

    // Not even a text file.
    global_set_defaults("en");
    std::string bytes;
    // 131 is odd, so the low byte runs through all 256 values, 16 times over in 4096 steps.
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xFF);
    ini.set_file(kSaveFileName, bytes);
    // Bytes that do not parse still count as read; the status unreadable is for a file whose bytes
    // cannot be had.
    ASSERT_EQ(load_save(ini), FileStatus::read);
    EXPECT_EQ(global.stage_number, 1);
    EXPECT_EQ(global.ticket, 7);
}

TEST_F(SaveTest, SaveRunsTheHookFirstThenWritesThePlatformFile) {
    FakeServices fake;
    MemoryIni ini;
    // scr_save takes no ini and uses the installed one, so the logging ini is put in its place.
    services().ini = &ini;

    int calls = 0;
    set_pre_save_hook([&] {
        ++calls;
        EXPECT_TRUE(ini.writes.empty());  // before anything is written
        // The hook changes global before the fields are read, so the file must hold 30 + 120 =
        // 150.
        global.gold += 120;
        global.pickup_gold += 120;
    });
    global.gold = 30;
    scr_save();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ((ini.values[{"game_statement", "global.gold"}]), 150);
    EXPECT_EQ((ini.values[{"game_statement", "global.pickup_gold"}]), 120);
    EXPECT_EQ(ini.writes.size(), 146u);

    // Without a hook the same keys are written with nothing added.
    set_pre_save_hook({});
    // The log grows over saves, so it is emptied to count the second save alone.
    ini.writes.clear();
    scr_save();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ini.writes.size(), 146u);
    EXPECT_EQ((ini.values[{"game_statement", "global.gold"}]), 150);

    // A platform without a save file: the hook still runs, nothing breaks.
    services().ini = nullptr;
    set_pre_save_hook([&] { ++calls; });
    scr_save();
    EXPECT_EQ(calls, 2);
}

TEST_F(SaveTest, SaveGoesToTheInstalledIniFile) {
    FakeServices fake;
    global.gold = 777;
    scr_save();
    const auto text = fake.ini.file(kSaveFileName);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("global.gold=777"), std::string::npos);
    EXPECT_EQ(fake.ini.log().back(), "close kwado_zembo.ini written");

    global_set_defaults("en");
    ASSERT_EQ(load_save(fake.ini), FileStatus::read);
    EXPECT_EQ(global.gold, 777);
}

// The save on disk, and how the game's saves treat it when it cannot be read.
class UnreadableSaveTest : public SaveTest {
protected:
    void TearDown() override {
        // A load that found the file readable again lifts the block for the next test.
        FakeServices clean;
        // The new FakeIni holds no file, which is enough to lift the block. This load may change
        // global, so it runs before the base TearDown restores the record.
        load_save(clean.ini);
        SaveTest::TearDown();
    }
    std::string save_path() const { return dir.file(kSaveFileName); }
    // A folder under the save's name exists but cannot be read as a file. The old entry goes
    // first, since a directory cannot be created over a file.
    void make_save_a_folder() const {
        std::filesystem::remove(save_path());
        std::filesystem::create_directory(save_path());
    }
    void make_save_a_file(const std::string& bytes) const {
        std::filesystem::remove(save_path());
        dir.write(kSaveFileName, bytes);
    }

    test::TempDir dir;
    // Built from dir's path, so it must be declared after dir; it is then also destroyed before
    // the folder.
    std::unique_ptr<IniFile> ini = make_file_ini(dir.path());
    FakeServices fake;
    void SetUp() override {
        SaveTest::SetUp();
        // The view borrows this pointer, and the fixture keeps ownership.
        fake.view.ini = ini.get();
        set_services(&fake.view);
    }
};

TEST_F(UnreadableSaveTest, ALaunchThatCouldNotReadItNeverSaves) {
    make_save_a_folder();
    EXPECT_EQ(load_save(*ini), FileStatus::unreadable);
    EXPECT_EQ(save_unreadable_reason(), "a folder, not a file");
    EXPECT_EQ(global.gold, 0);

    // Even once the file reads again, this run holds none of it: its saves write nothing.
    std::filesystem::remove(save_path());
    dir.write(kSaveFileName, "[game_statement]\nglobal.gold=9000\n");
    // Writing this 5 would wipe out the 9000 on disk, which the run has never seen.
    global.gold = 5;
    scr_save();
    EXPECT_EQ(dir.read(kSaveFileName), "[game_statement]\nglobal.gold=9000\n");

    // The next launch reads it.
    EXPECT_EQ(load_save(*ini), FileStatus::read);
    EXPECT_EQ(global.gold, 9000);
}

// Unlike a failed load, a save that finds the file unreadable sets no lasting block: the next
// scr_save tries again and succeeds.
TEST_F(UnreadableSaveTest, MidGameTheSaveIsSkippedAndTheRecordKept) {
    make_save_a_file("[game_statement]\nglobal.gold=40\n[later]\nkept=1\n");
    ASSERT_EQ(load_save(*ini), FileStatus::read);
    global.gold = 41;
    scr_save();
    ASSERT_NE(dir.read(kSaveFileName).find("global.gold=41"), std::string::npos);

    // The file turns into something unreadable between two rooms.
    make_save_a_folder();
    global.gold = 42;
    scr_save();
    EXPECT_TRUE(std::filesystem::is_directory(save_path()));
    EXPECT_EQ(global.gold, 42);

    // Readable again: the record in memory is saved, with the keys the file had.
    make_save_a_file("[game_statement]\nglobal.gold=41\n[later]\nkept=1\n");
    scr_save();
    const std::string text = dir.read(kSaveFileName);
    EXPECT_NE(text.find("global.gold=42"), std::string::npos) << text;
    // The save merges into the existing text, so a section the game does not know survives.
    EXPECT_NE(text.find("[later]\nkept=1"), std::string::npos) << text;
}

TEST_F(UnreadableSaveTest, TheFirstRoomStopsTheGameRatherThanPlayWithoutIt) {
    make_save_a_folder();
    Runtime rt;
    rt.start(kStartRoom);
    rt.frame();
    EXPECT_TRUE(rt.ended());
    EXPECT_TRUE(fake.device.game_ended());
    // The game ends in the start room, so the lobby is never entered with a default record that
    // could replace the save.
    EXPECT_EQ(rt.room().name(), kStartRoom);
    EXPECT_TRUE(std::filesystem::is_directory(save_path()));
}

TEST_F(UnreadableSaveTest, StartUpRefusesAnUnreadableSaveAndCleansLeftovers) {
    dir.write(".kwado_zembo.ini.tmp-Ab12Cd", "half");
    {
        // The result holds the folder until the block ends. If it lived longer, the refusal
        // further down could come from the hold instead of the unreadable save.
        auto held = open_data_folder(dir.path(), false);
        ASSERT_TRUE(held);
        EXPECT_FALSE(open_data_folder(dir.path(), false)) << "the folder is held";
    }
    // The leftover temporary file was removed by the successful open above.
    EXPECT_EQ(dir.entries().count(".kwado_zembo.ini.tmp-Ab12Cd"), 0u);
    make_save_a_folder();
    EXPECT_FALSE(open_data_folder(dir.path(), false));
    make_save_a_file("junk that does not parse\n\x01\x02");
    EXPECT_TRUE(open_data_folder(dir.path(), false)) << "bytes that do not parse still load";
}

}  // namespace
}  // namespace zembo
