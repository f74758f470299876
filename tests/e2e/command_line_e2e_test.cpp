// The command line and scripts of the game binary: conventions, exact errors and exit
// codes, and no value of a flag ever repeated in the output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "e2e/e2e_support.h"

namespace fs = std::filesystem;
using namespace zembo;

namespace {

// The marker is also typed out by hand inside the argument tables, because a const char* cannot be
// joined into a string literal. Change it in both places, or the searches for it pass without
// testing anything.
constexpr const char* kSecret = "S3CRET-k7Q";

// flags() goes in front of a case's own arguments, so where a flag comes twice the case's value is
// the later one and wins.
struct CommandLine : e2e::DataDirTest {
    std::string flags() const { return "--headless --data-dir " + dir.string() + " --lang en"; }
    std::string file(const std::string& name) const { return (dir / name).string(); }
};

// message must equal the whole first line, not just a part of it. bare comes last with a default,
// so only the rows that need it spell it out.
struct Case {
    const char* args;     // after the headless flags, unless `bare`
    int code;
    const char* message;  // the first line of the output
    bool bare = false;
};

// The ASSERT guards l[0] against empty output. It returns from this helper alone, so the caller's
// loop still goes on to its next case. The marker is looked for in the whole output, not just in
// the first line.
void expect_case(const Case& c, const e2e::RunResult& r) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(r.code, c.code) << r.out;
    const auto l = e2e::lines(r.out);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], c.message);
    EXPECT_EQ(r.out.find(kSecret), std::string::npos) << r.out;
}

}  // namespace

TEST_F(CommandLine, BadFlagsAreNamedWithoutTheirValues) {
    // Each kind of bad input has its own row: an attached value, a separate one, a short option
    // run together with its value (only -x may be named), a stray word and an empty value.
    // 99999999999999999999 is above 2^64 - 1, so it checks that a number too large is refused
    // rather than wrapped.
    const Case cases[] = {
        {"--bogus", 2, "zembo: unknown option --bogus"},
        {"--bogus=S3CRET-k7Q", 2, "zembo: unknown option --bogus"},
        {"--tme-key S3CRET-k7Q", 2, "zembo: unknown option --tme-key"},
        {"-xS3CRET-k7Q", 2, "zembo: unknown option -x"},
        {"S3CRET-k7Q", 2, "zembo: unexpected argument (every flag is --flag value)"},
        {"-- S3CRET-k7Q", 2, "zembo: unexpected argument (every flag is --flag value)"},
        {"--headless=S3CRET-k7Q", 2, "zembo: --headless takes no value"},
        {"--time-key", 2, "zembo: --time-key needs a value"},
        {"--time-key=", 2, "zembo: --time-key needs a value"},
        {"--time-key ''", 2, "zembo: --time-key needs a value"},
        {"--data-dir ''", 2, "zembo: --data-dir needs a value"},
        {"--script", 2, "zembo: --script needs a value"},
        {"--seed S3CRET-k7Q", 2, "zembo: --seed takes a whole number of 0 or more"},
        {"--seed=-1", 2, "zembo: --seed takes a whole number of 0 or more"},
        {"--frames 99999999999999999999", 2, "zembo: --frames takes a whole number of 0 or more"},
        {"--lang S3CRET-k7Q", 2, "zembo: --lang takes ko or en"},
        {"--network=S3CRET-k7Q", 2, "zembo: --network takes on or off"},
        {"--dump S3CRET-k7Q", 2, "zembo: --dump takes global, room or instances"},
        {"--service-id leaderboardWave", 2, "zembo: --service-id takes NAME=ID with NAME a game-service field"},
        {"--service-id S3CRET-k7Q=1", 2, "zembo: --service-id takes NAME=ID with NAME a game-service field"},
        {"--frames 1", 2, "zembo: --frames, --script, --dump and --shot need --headless", true},
        {"--dump=room", 2, "zembo: --frames, --script, --dump and --shot need --headless", true},
    };
    // The bare rows must go without flags(), since its --headless would make --frames and --dump
    // acceptable and the expected error would never come.
    for (const Case& c : cases) expect_case(c, e2e::run(c.bare ? std::string(c.args) : flags() + " " + c.args));
}

TEST_F(CommandLine, BothValueFormsAreTakenAndTheLastWins) {
    const char* forms[] = {"--frames 2 --dump room --time-key S3CRET-k7Q",
                           "--frames=2 --dump=room --time-key=S3CRET-k7Q",
                           "--dump global --dump=room --seed 4 --seed=5 --service-id leaderboardWave=W "
                           "--service-id=leaderboardItem=I"};
    for (const char* f : forms) {
        const e2e::RunResult r = e2e::run(flags() + " " + f);
        EXPECT_EQ(r.code, 0) << f << "\n" << r.out;
        // Equality with the one line also proves that the last --dump wins: in the third form,
        // output from the earlier --dump global would break it.
        EXPECT_EQ(r.out, "GAME_LOBBY\n") << f;
        EXPECT_EQ(r.out.find(kSecret), std::string::npos);
    }
    // --data-dir=DIR is the data folder as well.
    const e2e::RunResult r = e2e::run("--headless --data-dir=" + file("sub") + " --frames 1");
    EXPECT_EQ(r.code, 0) << r.out;
    // The test never creates "sub" itself, so the log in it shows that the = form of the flag
    // reached the game.
    EXPECT_TRUE(fs::exists(dir / "sub" / "analytics.log"));
}

TEST_F(CommandLine, HelpListsEveryFlagAsTheReadmeDoes) {
    const e2e::RunResult r = e2e::run("--help");
    EXPECT_EQ(r.code, 0);
    // rfind with position 0 can match only at the very start, so this asks whether the help begins
    // with the prefix.
    EXPECT_EQ(r.out.rfind("zembo: ", 0), 0u) << r.out;
    // The flags the game takes, each in --help and in the README's command line.
    const std::set<std::string> game_flags = {"--help",     "--headless", "--data-dir",  "--seed",     "--lang",
                                              "--network",  "--time-url", "--time-key",  "--store-url", "--service-id",
                                              "--frames",   "--script",   "--dump",      "--shot"};
    // The set folds repeated mentions into one, and the comparison below fails both for a flag
    // missing from the help and for one it lists beyond game_flags. The pattern wants two dashes
    // and a letter, so -h is not picked up.
    auto flags_in = [](const std::string& text) {
        std::set<std::string> out;
        const std::regex flag("--[a-z][a-z-]*");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), flag); it != std::sregex_iterator(); ++it)
            out.insert(it->str());
        return out;
    };
    EXPECT_EQ(flags_in(r.out), game_flags) << r.out;
    // The README shows the usage exactly as --help prints it.
    const std::string readme = e2e::slurp(std::string(ZEMBO_SOURCE_DIR) + "/README.md");
    std::string indented;
    // Blank lines stay blank instead of becoming four spaces, so the README needs no trailing
    // whitespace to match.
    for (const std::string& l : e2e::lines(r.out)) indented += l.empty() ? "\n" : "    " + l + "\n";
    EXPECT_NE(readme.find(indented), std::string::npos) << "README.md should hold, indented by four:\n" << r.out;
    EXPECT_EQ(e2e::run("-h").out, r.out);
}

TEST_F(CommandLine, ScriptsMustBeSmallRegularFiles) {
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    // 1,048,577 bytes, one more than 1 MiB.
    write("big.txt", std::string((1 << 20) + 1, '\n'));
    std::string max(1 << 20, '#');
    // The replacement is a newline and nine characters, ten in all, so the size stays 1,048,576.
    // The file is one huge # line and then a command with no newline after it; GAME_LOBBY in the
    // output shows that it was read to its last byte.
    max.replace(max.size() - 10, 10, "\ndump room");
    write("max.txt", max);
    fs::create_symlink("/dev/zero", dir / "zero");
    const Case cases[] = {
        {"--script /", 2, "zembo: --script: the script is not a regular file"},
        {"--script /dev/zero", 2, "zembo: --script: the script is not a regular file"},
        {"--script zero", 2, "zembo: --script: the script is not a regular file"},
        {"--script pipe", 2, "zembo: --script: the script is not a regular file"},  // would hang if waited on
        {"--script big.txt", 2, "zembo: --script: the script is larger than 1 MiB"},
        {"--script missing.txt", 2, "zembo: --script: cannot open the script: No such file or directory"},
        {"--script max.txt", 0, "GAME_LOBBY"},  // exactly 1 MiB
    };
    for (const Case& c : cases) {
        std::string args = c.args;
        // Names without a leading slash are moved into the test's folder: "--script pipe" becomes
        // "--script DIR/pipe", while "/dev/zero" stays as it is.
        if (const auto sp = args.find(' '); args[sp + 1] != '/') args.insert(sp + 1, dir.string() + "/");
        expect_case(c, e2e::run(flags() + " " + args));
    }
}

TEST_F(CommandLine, ScriptLinesAreReportedByNumberAndShortly) {
    // The quoted part ends after 80 characters, here "tap " and 76 of the x's, so the marker
    // behind all 100 lies beyond the cut.
    const std::string long_line = "tap " + std::string(100, 'x') + kSecret + " 1\n";
    struct ScriptCase {
        std::string text;
        int code;
        std::string message;
    } cases[] = {
        {"\xEF\xBB\xBF" "dump room\n", 0, "GAME_LOBBY"},  // a byte-order mark is skipped
        {"frames 1\n\xEF\xBB\xBF" "dump room\n", 2, "zembo: script line 2: unknown command: \"\xEF\xBB\xBF" "dump room\""},
        {"frames 1\n" + long_line, 2,
         "zembo: script line 2: tap needs a control name or X Y: \"tap " + std::string(76, 'x') + "...\""},
        {"# " + std::string(200, 'x') + "\nfly " + std::string(1 << 19, 'y') + kSecret + "\n", 2,
         "zembo: script line 2: unknown command: \"fly " + std::string(76, 'y') + "...\""},
        // Eighty characters, not eighty bytes: a Korean line is cut after 80 of its letters.
        {"말" + std::string(79, 'a') + "b\n", 2, "zembo: script line 1: unknown command: \"말" + std::string(79, 'a') + "...\""},
        {"말" + std::string(79, 'a') + "\n", 2, "zembo: script line 1: unknown command: \"말" + std::string(79, 'a') + "\""},
        {"tap nowhere\n", 2, "zembo: script line 1: no control named \"nowhere\" in room GAME_LOBBY"},
    };
    // Every row overwrites the same s.txt. The row with 2^19 y's stays below the 1 MiB limit, so
    // it is the unknown command that gets reported and not the size.
    for (const auto& c : cases) {
        write("s.txt", c.text);
        const e2e::RunResult r = e2e::run(flags() + " --script " + file("s.txt"));
        SCOPED_TRACE(c.message);
        // Only the first 300 bytes are shown, so that a game echoing the half-megabyte line would
        // not flood the test log.
        EXPECT_EQ(r.code, c.code) << r.out.substr(0, 300);
        const auto l = e2e::lines(r.out);
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0], c.message);
        EXPECT_EQ(r.out.find(kSecret), std::string::npos);
    }
}

// A failed write gives code 1, apart from the 2 of a bad flag or script. As the error must be the
// first line, the row with --dump room also checks that no dump is printed ahead of it.
TEST_F(CommandLine, APictureThatCannotBeWrittenExitsWithOne) {
    write("shot.txt", "frames 1\nshot " + file("no/such/folder/a.png") + "\ndump room\n");
    write("fine.txt", "shot " + file("a.png") + "\n");
    const Case cases[] = {
        {"--shot /no/such/folder/a.png", 1, "zembo: could not write the --shot picture"},
        {"--frames 2 --shot /proc/a.png --dump room", 1, "zembo: could not write the --shot picture"},
        {"--script shot.txt", 1, "zembo: script line 2: could not write the picture"},
    };
    for (const Case& c : cases) {
        std::string args = c.args;
        // Searching for "shot.txt" rather than "shot" keeps the --shot rows, whose paths are
        // already absolute, unchanged.
        if (const auto p = args.find("shot.txt"); p != std::string::npos) args.insert(p, dir.string() + "/");
        expect_case(c, e2e::run(flags() + " " + args));
    }
    const e2e::RunResult r = e2e::run(flags() + " --script " + file("fine.txt"));
    EXPECT_EQ(r.code, 0) << r.out;
    // The size check catches a file that was created but left empty or nearly so. This script has
    // no frames line, so a shot must work as the first command too.
    EXPECT_GT(fs::file_size(dir / "a.png"), 100u);
}
