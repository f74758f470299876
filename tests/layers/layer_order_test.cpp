// The layers of the game, bottom up: a folder includes only folders below it, and the
// modes never include one another (a mode reaches another room by its name). The test
// reads every source under src/ and app/ and names each include against that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of src/ by layer; the four modes share the top layer.
const std::map<std::string, int> kLayer{
    {"engine", 0}, {"platform", 1}, {"ui", 2},    {"core", 3},    {"economy", 4}, {"world", 5},
    {"hero", 6},   {"stage", 7},    {"dungeon", 7}, {"wave", 7}, {"farm", 7},
};
constexpr int kApp = 100;  // app/ stands on everything


struct Include {
    std::string file;  // relative to the source folder
    int line;
    std::string target;  // e.g. "stage/obj_screen.h"
};

// The folder a source lives in ("app" for app/), or "" for a file straight under src/.
std::string folder_of(const fs::path& rel) {
    auto it = rel.begin();
    if (*it == "app") return "app";
    ++it;  // past "src"
    return std::next(it) == rel.end() ? "" : it->string();
}

// Why `from` may not include `target`; empty when it may.
std::string violation(const std::string& from, const std::string& target) {
    const std::string to = target.substr(0, target.find('/'));
    if (to == target) return "";  // a file of the same folder, or the standard library's
    const auto t = kLayer.find(to);
    if (t == kLayer.end()) return "includes a folder outside the layer table";
    if (from == "app") return "";
    const auto f = kLayer.find(from);
    if (f == kLayer.end()) return "lives in a folder outside the layer table";
    if (from == to) return "";
    if (t->second == f->second) return "a mode includes another mode";
    if (t->second > f->second) return "includes a folder above its own";
    return "";
}

std::vector<Include> includes_under(const fs::path& root, const char* top) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    for (const auto& e : fs::recursive_directory_iterator(root / top)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".cc") continue;
        std::ifstream in(e.path());
        std::string text;
        int n = 0;
        while (std::getline(in, text)) {
            ++n;
            std::smatch m;
            if (std::regex_search(text, m, kInclude))
                out.push_back({fs::relative(e.path(), root).generic_string(), n, m[1].str()});
        }
    }
    return out;
}

TEST(LayerOrder, EveryIncludeOfTheGameFollowsTheLayers) {
    const fs::path root = ZEMBO_SOURCE_DIR;
    std::vector<Include> all = includes_under(root, "src");
    const std::vector<Include> app = includes_under(root, "app");
    all.insert(all.end(), app.begin(), app.end());
    ASSERT_GT(all.size(), 500u) << "the sources were not found under " << root;

    std::vector<std::string> faults;
    for (const Include& i : all) {
        const std::string why = violation(folder_of(i.file), i.target);
        if (!why.empty()) faults.push_back(i.file + ":" + std::to_string(i.line) + ": #include \"" + i.target + "\" " + why);
    }
    std::sort(faults.begin(), faults.end());
    std::string report;
    for (const std::string& f : faults) report += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes against the layer order:\n" << report;
}

// The rule itself, on the cases where a fault would hide.
TEST(LayerOrder, TheRuleNamesEachKindOfFault) {
    struct Case {
        const char* from;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"hero", "world/obj_enemy_parent.h", true},    // one layer down
        {"stage", "engine/room.h", true},              // many layers down
        {"world", "world/pickups.h", true},            // its own folder
        {"app", "stage/obj_screen.h", true},           // app stands on everything
        {"platform", "platform/sdl/window.h", true},   // sub-folders are the folder's own
        {"hero", "stage/obj_screen.h", false},         // one above
        {"world", "hero/obj_stickman.h", false},
        {"stage", "dungeon/dungeon_room.h", false},    // mode to mode
        {"farm", "wave/wave_room.h", false},
        {"engine", "platform/files.h", false},
        {"core", "racing/race.h", false},              // a folder the table does not know
        {"ui", "core/global.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(violation(c.from, c.target).empty(), c.allowed) << c.from << " -> " << c.target;
}

}  // namespace
