/*
 * Checks the global record that holds the game's state, together with the helpers around it. Tests
 * write to the one shared record, call a step such as global_set_defaults, TOTAL_ITEM or
 * TOTAL_SKILL, and read the members back. The field table is compared with a handwritten list of
 * save keys and with the record's own memory, so a forgotten or doubled member shows up. The JSON
 * dump is read back by a small strict parser and compared value by value. The fixture saves the
 * record before a test and restores it afterwards, because the tests overwrite it freely.
 */
#include "core/global.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace zembo {
namespace {

// Keeps the one record of the process as other tests left it.
class GlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy has to be taken before the defaults overwrite the record, or TearDown would
        // restore the defaults instead of the earlier state.
        saved_ = global;
        global_set_defaults("en");
    }
    void TearDown() override { global = saved_; }

private:
    Global saved_;
};

// Looks a number up by its key and returns a reference into the live record, so callers can
// compare addresses as well as values.
double& field(std::string_view key) {
    const GlobalField* f = global_field_find(key);
    if (!f || !f->number) {
        // ASSERT macros need a void function, so an unknown key is reported here and a dummy is
        // returned to let the test go on.
        ADD_FAILURE() << "no number field " << key;
        static double dummy;
        return dummy;
    }
    return f->number(global);
}

// --- defaults --------------------------------------------------------------

// Every default that is not 0; every other number starts at 0.
const std::map<std::string, double> kNonZeroDefaults = {
    {"global.ticket", 7},
    {"global.catnip", 5},
    {"global.stage_number", 1},
    {"global.review", 1},
    {"global.stage_reset", 1},
    {"global.stickman_health_total", 100},
    {"global.stickman_attack_damage", 30},
    {"global.stickman_lucky_chance", 1},
    {"global.stickman_attack_cost", 50},
    {"global.stickman_health_cost", 150},
    {"global.stickman_lucky_chance_cost", 100},
    {"global.stickman_attack_level", 1},
    {"global.stickman_health_level", 1},
    {"global.stickman_lucky_level", 1},
    {"global.skill_limited", 7},
    {"global.item_limited", 8},
    {"global.farm_monster01", 1},
    {"global.product_time", 60},
    {"global.ticket_time", 60},
    {"global.farm_ticket_capa", 7},
    {"global.farm_catnip_capa", 5},
    {"global.pet_image[2]", 18},
    {"global.wave_waiting_time", 300},
    {"global.stage_clear_lv1", 1},
    {"global.stage_clear_lv2", 1},
    {"global.stage_clear_lv3", 1},
    {"global.rich_person_lv1", 1},
    {"global.rich_person_lv2", 1},
    {"global.rich_person_lv3", 1},
    {"global.destroyer_lv1", 1},
    {"global.destroyer_lv2", 1},
    {"global.destroyer_lv3", 1},
    {"global.productivity_lv1", 1},
    {"global.productivity_lv2", 1},
    {"global.productivity_lv3", 1},
    {"global.sound_bolean", 1},
    {"global.screen_effect_bolean", 1},
    {"global.haptic_effect_bolean", 1},
    {"global.control", 1},
    {"global.timeStatus", -1},
    {"global.login", 1},
};

TEST_F(GlobalTest, DefaultsStepAssignsEveryDefaultOverAPlayedRecord) {
    // Fills the numbers with a value that is no default, so a member the defaults step forgets
    // keeps 4242 and fails below. The text field has no number accessor and is skipped.
    for (const GlobalField& f : global_fields())
        if (f.number) f.number(global) = 4242;
    // The defaults step leaves these three alone, so the 4242 has to be replaced by hand with the
    // values a fresh record has.
    global.egg_reward_push = 0;
    global.realTime = 0;
    global.timeStatus = -1;

    global_set_defaults("ko");

    EXPECT_EQ(global.language, "ko");
    for (const GlobalField& f : global_fields()) {
        if (!f.number) continue;
        const auto it = kNonZeroDefaults.find(std::string(f.key));
        // A key missing from the map is expected to be 0, so a new default other than 0 must be
        // added to the map as well.
        const double want = it == kNonZeroDefaults.end() ? 0.0 : it->second;
        EXPECT_EQ(f.number(global), want) << f.key;
    }
    // Checks the other direction: a misspelt key in the map would match no field and its default
    // would never be tested.
    for (const auto& [key, value] : kNonZeroDefaults)
        EXPECT_NE(global_field_find(key), nullptr) << key;
}

TEST_F(GlobalTest, FirstLaunchState) {
    global_set_defaults("en");
    // One captured ground monster of kind 1 makes the farm produce from the start.
    EXPECT_EQ(global.farm_monster01, 1);
    EXPECT_EQ(global.ticket, 7);
    EXPECT_EQ(global.catnip, 5);
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(global.egg, 0);
    EXPECT_EQ(global.stage_number, 1);
    EXPECT_EQ(global.sound_bolean, 1);
    EXPECT_EQ(global.screen_effect_bolean, 1);
    EXPECT_EQ(global.control, 1);
    EXPECT_EQ(global.pet_image[0], 0);
    EXPECT_EQ(global.pet_image[1], 0);
    EXPECT_EQ(global.pet_image[2], 18);
    EXPECT_EQ(global.language, "en");
    // A fresh record and the defaults step agree.
    EXPECT_EQ(Global{}.language, "en");
    // The dump reads the shared record, so the lambda swaps a fresh one in and puts the old one
    // back before returning. That makes the result independent of which argument is evaluated
    // first. Comparing dumps covers the whole table at once.
    EXPECT_EQ(global_to_json(), [] {
        const Global keep = global;
        global = Global{};
        std::string j = global_to_json();
        global = keep;
        return j;
    }());
}

TEST_F(GlobalTest, DefaultsStepKeepsWhatEarlierGameStartStepsSet) {
    // The notification listing and the time client run their steps first.
    global.egg_reward_push = 1;
    global.realTime = 0;
    global.timeStatus = -1;
    // An ordinary field for contrast: the same call that keeps egg_reward_push has to reset this
    // one.
    global.gold = 99;
    global_set_defaults("en");
    EXPECT_EQ(global.egg_reward_push, 1);
    EXPECT_EQ(global.timeStatus, -1);
    EXPECT_EQ(global.gold, 0);
}

// --- derived totals ----------------------------------------------------------

TEST_F(GlobalTest, TotalItemAddsThePetBonusToTheOwnLevel) {
    global.item02 = 4;
    global.pet_item[2] = 3;
    TOTAL_ITEM();
    EXPECT_EQ(global.item_total[2], 7);

    // Each own level pairs with its own element.
    double* own[8] = {&global.item00, &global.item01, &global.item02, &global.item03,
                      &global.item04, &global.item05, &global.item06, &global.item07};
    // The values are chosen so that a wrong pairing shows. For i = 2 the own level is 30 and the
    // bonus 3, which gives 33 = 11 x 3; taking the bonus of the next element would give 34.
    for (int i = 0; i < 8; ++i) {
        *own[i] = 10.0 * (i + 1);
        global.pet_item[i] = i + 1;
    }
    // Entries 8 to 13 have no effect and never reach a total.
    global.item08 = global.item13 = 500;
    // There are 14 pet bonuses but 8 totals. The large values here would stand out at once if one
    // of them leaked into a sum.
    for (int i = 8; i < 14; ++i) global.pet_item[i] = 700;
    TOTAL_ITEM();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(global.item_total[i], 11.0 * (i + 1)) << i;
    EXPECT_EQ(global.item_limited, 8);
    EXPECT_EQ(global.skill_total[0], 0);  // skills untouched
}

TEST_F(GlobalTest, TotalSkillPairsSkillsInSkillOrder) {
    // The index order is fireball, storm, punch, sword, blast, lightning, throw. The pet bonuses
    // use the same order, so reordering one side alone would credit the wrong skill.
    double* own[7] = {&global.skill_fireball, &global.skill_storm, &global.skill_punch,
                      &global.skill_sword,    &global.skill_blast, &global.skill_lightning,
                      &global.skill_throw};
    for (int k = 0; k < 7; ++k) {
        *own[k] = 10.0 * (k + 1);
        global.pet_skill[k] = k + 1;
    }
    // The last two pet entries have no own skill to join and must not change a total.
    global.pet_skill[7] = global.pet_skill[8] = 900;
    TOTAL_SKILL();
    for (int k = 0; k < 7; ++k) EXPECT_EQ(global.skill_total[k], 11.0 * (k + 1)) << k;
    EXPECT_EQ(global.item_total[0], 0);  // artifacts untouched

    // Totals follow later changes only when recomputed.
    global.skill_throw += 1;
    // The total is a stored sum and still shows 70 + 7 = 77 after the level went up to 71. Code
    // that changes a level has to call TOTAL_SKILL again to get 78.
    EXPECT_EQ(global.skill_total[6], 77);
    TOTAL_SKILL();
    EXPECT_EQ(global.skill_total[6], 78);
}

// --- field table -------------------------------------------------------------

// The save file's keys in their order of writing.
std::vector<std::string> expected_save_keys() {
    // Written out by hand rather than taken from the table, so that a renamed, moved or dropped
    // key in the table is noticed.
    std::vector<std::string> k;
    auto add = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) k.push_back(std::string("global.") + n);
    };
    // Adds a numbered run, both ends included. Plain members get two digits, so item 0 becomes
    // global.item00; array elements get brackets, so pet_item 3 becomes global.pet_item[3].
    auto series = [&](const std::string& stem, int from, int to, bool brackets) {
        for (int i = from; i <= to; ++i) {
            // Room enough for the longest ending used, [13], and its closing zero.
            char num[8];
            std::snprintf(num, sizeof num, brackets ? "[%d]" : "%02d", i);
            k.push_back("global." + stem + num);
        }
    };
    add({"stage_number", "gold", "egg", "auto_available"});
    add({"skill_fireball", "skill_storm", "skill_punch", "skill_sword", "skill_blast",
         "skill_lightning", "skill_throw"});
    add({"skill_fireball_cooltime", "skill_storm_cooltime", "skill_punch_cooltime",
         "skill_sword_cooltime", "skill_blast_cooltime", "skill_lightning_cooltime",
         "skill_throw_cooltime"});
    add({"stickman_health_total", "stickman_attack_damage", "stickman_lucky_chance",
         "stickman_attack_cost", "stickman_health_cost", "stickman_lucky_chance_cost",
         "stickman_attack_level", "stickman_health_level", "stickman_lucky_level"});
    series("farm_monster", 1, 7, false);
    series("ground_farm_monster_gold", 1, 7, false);
    series("farm_monster_air", 1, 7, false);
    series("air_farm_monster_gold", 1, 7, false);
    add({"total_productivity", "farm_gold_temp", "farm_catnip_temp", "farm_catnip_temp_time",
         "farm_ticket_temp", "product_time"});
    add({"farm_gold_level", "farm_ticket_level", "farm_catnip_level", "farm_gold_capa",
         "farm_ticket_capa", "farm_catnip_capa"});
    add({"monster_kill", "monster_get", "pickup_gold"});
    add({"stage_clear_lv1", "stage_clear_lv2", "stage_clear_lv3", "destroyer_lv1",
         "destroyer_lv2", "destroyer_lv3", "rich_person_lv1", "rich_person_lv2",
         "rich_person_lv3", "productivity_lv1", "productivity_lv2", "productivity_lv3"});
    add({"game_end_time", "egg_reward_time"});
    add({"winning_counter", "race_counter", "race_lane01", "race_lane02", "race_lane03",
         "race_lane04"});
    series("item", 0, 13, false);
    add({"item_rangking"});
    add({"sound_bolean", "screen_effect_bolean", "haptic_effect_bolean"});
    add({"ticket", "ticket_time", "wave_time", "mers_count", "stage_reset", "review", "control",
         "wave_waiting_time", "catnip"});
    // The picture with index 2 is written ahead of the two others. The order is part of what is
    // tested, so it must not be tidied up.
    add({"pet_image[2]", "pet_attack_damage", "pet_attack_speed", "pet_penetration",
         "pet_image[0]", "pet_image[1]"});
    series("pet_item", 0, 13, true);
    series("pet_skill", 0, 8, true);
    return k;
}

TEST_F(GlobalTest, SavedKeysAreTheFilesKeysInItsOrder) {
    const auto saved = global_saved_fields();
    // Both sizes are asserted first, since the loop indexes the two lists with one counter and
    // would run past the shorter one.
    ASSERT_EQ(saved.size(), 146u);
    const auto want = expected_save_keys();
    ASSERT_EQ(want.size(), 146u);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(saved[i].key, want[i]) << "position " << i + 1;
        EXPECT_TRUE(saved[i].saved);
        EXPECT_NE(saved[i].number, nullptr);
    }
    EXPECT_EQ(saved[0].key, "global.stage_number");
    // 117 keys come before this one, so it has index 117. With its group of 6, then 14 pet items
    // and 9 pet skills, the list reaches 146, and the last index is 145.
    EXPECT_EQ(saved[117].key, "global.pet_image[2]");
    EXPECT_EQ(saved[145].key, "global.pet_skill[8]");

    std::size_t saved_count = 0;
    // Adds the flags up over the full table, so a field marked as saved but left out of the saved
    // list breaks the count.
    for (const GlobalField& f : global_fields()) saved_count += f.saved;
    EXPECT_EQ(saved_count, 146u);
}

TEST_F(GlobalTest, TableCoversEveryFieldOnce) {
    std::set<std::string_view> keys;
    std::set<const void*> places;
    // These counts feed the size check at the end. A double added to Global but not to the table
    // makes the record larger than the sum by the size of one double.
    std::size_t numbers = 0, texts = 0;
    const char* lo = reinterpret_cast<const char*>(&global);
    const char* hi = lo + sizeof(Global);
    for (const GlobalField& f : global_fields()) {
        EXPECT_TRUE(keys.insert(f.key).second) << "twice: " << f.key;
        EXPECT_TRUE(f.key.starts_with("global.")) << f.key;
        // Exactly one of the two accessors must be set; both set or both null makes the two sides
        // equal and fails.
        EXPECT_NE(f.number == nullptr, f.text == nullptr) << f.key;
        const void* p = f.number ? static_cast<const void*>(&f.number(global))
                                 : static_cast<const void*>(&f.text(global));
        // Two keys that reach the same member would hide a copying slip in the table, so the
        // addresses must differ as well as the names.
        EXPECT_TRUE(places.insert(p).second) << "same member twice: " << f.key;
        const char* c = static_cast<const char*>(p);
        // The address must lie inside the record itself, which rules out an accessor that returns
        // some other variable.
        EXPECT_TRUE(c >= lo && c < hi) << f.key;
        (f.number ? numbers : texts) += 1;
    }
    EXPECT_EQ(texts, 1u);
    EXPECT_EQ(global_field_find("global.language")->text(global), global.language);
    // No member of the record is missing from the table (every member is a
    // double or the one string, so the record has no padding).
    EXPECT_EQ(sizeof(Global), numbers * sizeof(double) + sizeof(std::string));
}

TEST_F(GlobalTest, FindReachesTheNamedMember) {
    EXPECT_EQ(&field("global.gold"), &global.gold);
    EXPECT_EQ(&field("global.pet_item[3]"), &global.pet_item[3]);
    EXPECT_EQ(&field("global.pet_skill[8]"), &global.pet_skill[8]);
    EXPECT_EQ(&field("global.item_total[7]"), &global.item_total[7]);
    EXPECT_EQ(&field("global.skill_temp[6]"), &global.skill_temp[6]);
    EXPECT_EQ(&field("global.realTime"), &global.realTime);
    // The array ends at index 13, so 14 has no key. The two lines after it show that a key needs
    // its prefix, and that an array cannot be looked up without an index.
    EXPECT_FALSE(global_field_find("global.pet_item[14]"));
    EXPECT_FALSE(global_field_find("gold"));
    EXPECT_FALSE(global_field_find("global.skill_total"));
    // A total can be computed again from the levels, so it is not written to the save file.
    EXPECT_FALSE(global_field_find("global.item_total[0]")->saved);
    EXPECT_TRUE(global_field_find("global.item_rangking")->saved);
    EXPECT_FALSE(global_field_find("global.wave_rangking")->saved);
}

TEST(GlobalPetSprite, ValidNumbersAreWholeAndInTheCatalogue) {
    struct Case {
        double v;
        bool ok;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {{0, true},     {18, true},  {27, true},  {28, true}, {29, false}, {63, false},
                          {-1, false},   {2.5, false}, {9999, false}, {-0.0, true},
                          {std::nan(""), false}, {inf, false}, {-inf, false}, {1e300, false}};
    // Valid are whole numbers from 0 to 28. Negative zero compares equal to 0 and passes. NaN, the
    // infinities and 1e300 have to be refused while they are still doubles, because converting
    // them to an int is undefined.
    for (const Case& c : cases) EXPECT_EQ(pet_sprite_valid(c.v), c.ok) << c.v;
}

TEST(GlobalPetSprite, PicturesNameTheirLookAndThePlaceholderNone) {
    // The placeholder keeps 18, so the looks step over it: 17 is look 8 facing right, 19
    // look 9 facing left, 28 the last look facing right.
    struct Case {
        double picture;
        int look;
        bool right;
    } cases[] = {{0, 0, false}, {1, 0, true}, {17, 8, true}, {18, -1, false}, {19, 9, false},
                 {20, 9, true}, {27, 13, false}, {28, 13, true}, {29, -1, false}, {-2, -1, false}};
    // Below 18 the look is half the picture, rounded down, and odd pictures face right: 17 gives
    // look 8. Above 18 everything is shifted by one, so 20 counts as 19, which is look 9 facing
    // right. The placeholder and numbers outside 0 to 28 give -1 and do not face right.
    for (const Case& c : cases) {
        EXPECT_EQ(pet_picture_look(c.picture), c.look) << c.picture;
        EXPECT_EQ(pet_picture_faces_right(c.picture), c.right) << c.picture;
    }
    // Goes from look to picture and back for both directions, so the two functions must step over
    // the placeholder in the same way.
    for (int look = 0; look < kPetLooks; ++look)
        for (bool right : {false, true}) {
            EXPECT_EQ(pet_picture_look(pet_look_picture(look, right)), look);
            EXPECT_EQ(pet_picture_faces_right(pet_look_picture(look, right)), right);
        }
    EXPECT_EQ(pet_picture_look(kPetPlaceholderPicture), -1);
    EXPECT_EQ(Global{}.pet_image[2], kPetPlaceholderPicture);
}

// --- JSON dump ---------------------------------------------------------------

// A strict reader for the flat object the dump writes.
using JsonValue = std::variant<std::nullptr_t, double, std::string>;

// Reads one object of strings, numbers and nulls from left to right; i_ is the next unread
// character, and the helpers move it forward as they accept input. Any departure from the grammar
// ends in an empty optional. The text is held by reference and must outlive the reader.
class FlatJson {
public:
    explicit FlatJson(const std::string& s) : s_(s) {}

    // Returns the pairs in the order of the text and keeps duplicates, so the caller can detect a
    // key written twice. Nested objects, arrays, true and false are refused because they do not
    // start a number. The position is not rewound, so a reader is good for one call.
    std::optional<std::vector<std::pair<std::string, JsonValue>>> parse() {
        std::vector<std::pair<std::string, JsonValue>> out;
        ws();
        if (!eat('{')) return std::nullopt;
        ws();
        if (eat('}')) return finish(out);
        for (;;) {
            ws();
            auto key = str();
            if (!key) return std::nullopt;
            ws();
            if (!eat(':')) return std::nullopt;
            ws();
            std::optional<JsonValue> v;
            if (peek() == '"') {
                // If the string is broken, v stays empty and the check after the branches refuses
                // the whole text.
                if (auto t = str()) v = *t;
            } else if (s_.compare(i_, 4, "null") == 0) {
                i_ += 4;
                // This stores a null value in the optional. It does not empty it, so the check
                // below lets it pass.
                v = nullptr;
            } else {
                v = num();
            }
            if (!v) return std::nullopt;
            out.emplace_back(*key, *v);
            ws();
            // After a comma the loop demands another key, so a comma right before the closing
            // brace is refused.
            if (eat(',')) continue;
            if (eat('}')) return finish(out);
            return std::nullopt;
        }
    }

private:
    std::optional<std::vector<std::pair<std::string, JsonValue>>> finish(
        std::vector<std::pair<std::string, JsonValue>>& out) {
        // White space may follow the closing brace, but anything else makes the text invalid.
        ws();
        if (i_ != s_.size()) return std::nullopt;
        return out;
    }
    // At the end of the text this gives a zero character, which matches none of the characters the
    // callers ask for. They need no end check of their own.
    char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    bool eat(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    void ws() {
        while (i_ < s_.size() && std::string_view(" \t\r\n").find(s_[i_]) != std::string_view::npos) ++i_;
    }
    // Reads a quoted string and returns it with its escapes resolved. Reaching the end of the text
    // before the closing quote gives an empty optional.
    std::optional<std::string> str() {
        if (!eat('"')) return std::nullopt;
        std::string out;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"') return out;
            // JSON wants control characters escaped, so a raw one is an error. The cast keeps
            // UTF-8 bytes from 0x80 up from counting as negative where char is signed, so they are
            // copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the very last character has nothing to escape.
            if (i_ >= s_.size()) return std::nullopt;
            const char e = s_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    if (i_ + 4 > s_.size()) return std::nullopt;
                    const unsigned long cp = std::strtoul(s_.substr(i_, 4).c_str(), nullptr, 16);
                    i_ += 4;
                    if (cp >= 0x80) return std::nullopt;  // the dump escapes only control bytes
                    out += static_cast<char>(cp);
                    break;
                }
                default: return std::nullopt;
            }
        }
        return std::nullopt;
    }
    // Walks over the number by the grammar first and converts afterwards, because strtod alone
    // would also take inf, nan, hexadecimal and a leading plus sign.
    std::optional<JsonValue> num() {
        // JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        const std::size_t start = i_;
        eat('-');
        // Nothing is read after a leading zero. In 012 the number ends at 0, and the parser then
        // meets a 1 where it wants a comma or a brace.
        if (eat('0')) {
        } else if (peek() >= '1' && peek() <= '9') {
            while (std::isdigit(static_cast<unsigned char>(peek()))) ++i_;
        } else {
            return std::nullopt;
        }
        if (eat('.')) {
            // At least one digit must follow the point, so 1. is refused; the exponent below has
            // the same rule.
            if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
            while (std::isdigit(static_cast<unsigned char>(peek()))) ++i_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++i_;
            if (peek() == '+' || peek() == '-') ++i_;
            if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
            while (std::isdigit(static_cast<unsigned char>(peek()))) ++i_;
        }
        return std::strtod(s_.substr(start, i_ - start).c_str(), nullptr);
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

TEST_F(GlobalTest, JsonDumpHoldsEveryFieldAndReadsBackExactly) {
    // The numbers test different spellings: this one does not fit in 32 bits, a third needs 17
    // digits to come back unchanged, and 1e-300 and 1e300 need an exponent.
    global.gold = 123456789012;
    global.stickman_lucky_chance = 1.1;
    global.pro_point = 1.0 / 3.0;
    global.skill_storm_cooltime = -0.25;
    global.realTime = 1.7e9;
    global.item04_option = 1e-300;
    global.combo = 1e300;
    global.pet_item[13] = 5;
    // Holds a quote, a backslash, a line break and a bare control byte, which all have to be
    // escaped in the dump.
    global.language = "k\"o\\\n\x01";
    global.timeStatus = std::numeric_limits<double>::quiet_NaN();  // no JSON spelling

    // Kept in a variable because the reader refers to the text and does not copy it.
    const std::string json = global_to_json();
    FlatJson reader(json);
    const auto parsed = reader.parse();
    ASSERT_TRUE(parsed) << json;

    std::map<std::string, JsonValue> by_key;
    for (const auto& [k, v] : *parsed) EXPECT_TRUE(by_key.emplace(k, v).second) << "twice: " << k;
    // Together with the lookup of each field below, an equal count shows that the dump has no keys
    // beyond the table's.
    EXPECT_EQ(by_key.size(), global_fields().size());

    for (const GlobalField& f : global_fields()) {
        const auto it = by_key.find(std::string(f.key));
        ASSERT_NE(it, by_key.end()) << f.key;
        // The text field is handled first because its number accessor is null and must not be
        // called.
        if (f.text) {
            ASSERT_TRUE(std::holds_alternative<std::string>(it->second)) << f.key;
            EXPECT_EQ(std::get<std::string>(it->second), f.text(global));
        } else if (std::isnan(f.number(global))) {
            EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(it->second)) << f.key;
        } else {
            ASSERT_TRUE(std::holds_alternative<double>(it->second)) << f.key;
            // Compared without tolerance: the dump has to write enough digits for the same double
            // to come back.
            EXPECT_EQ(std::get<double>(it->second), f.number(global)) << f.key;
        }
    }
    EXPECT_EQ(std::get<double>(by_key.at("global.gold")), 123456789012.0);
    EXPECT_EQ(std::get<double>(by_key.at("global.pet_image[2]")), 18);
    EXPECT_EQ(std::get<std::string>(by_key.at("global.language")), "k\"o\\\n\x01");

    // Whole numbers are written without decimals or exponent.
    EXPECT_NE(json.find("\"global.gold\":123456789012,"), std::string::npos);
    // The comma in the searched text proves that the number ends there, so 18.0 or 1.8e1 would not
    // match. In the same way 1.7e9 must appear as 1700000000.
    EXPECT_NE(json.find("\"global.pet_image[2]\":18,"), std::string::npos);
    EXPECT_NE(json.find("\"global.stage_number\":1,"), std::string::npos);
    EXPECT_NE(json.find("\"global.realTime\":1700000000,"), std::string::npos);
}

}  // namespace
}  // namespace zembo
