/*
 * Runs one set of checks on both the ini file on disk and its fake, then a set for the disk alone,
 * then the parser and number text. Reads and writes work between open() and close(), and the file
 * changes only if a write was accepted. A read does not report errors: a value that is missing or
 * not a finite number gives the caller's fallback. Rewriting keeps the order of keys and also the
 * values that do not read as numbers.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/json.h"
#include "platform/temp_dir.h"

namespace zembo {
namespace {

using namespace std::string_literals;

constexpr const char* kSave = "kwado_zembo.ini";
constexpr const char* kSec = "game_statement";

// The same behaviour is asked of the real file and of the fake.
enum class Kind { file, fake };

// Each TEST_P runs once per kind through the same interface. Only place() and contents() go around
// it, to set or see the raw bytes.
class IniBoth : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::file) ini_ = make_file_ini(dir_.path());
        else ini_ = std::make_unique<FakeIni>();
    }
    void place(const std::string& name, const std::string& bytes) {
        if (GetParam() == Kind::file) dir_.write(name, bytes);
        else static_cast<FakeIni&>(*ini_).set_file(name, bytes);
    }
    std::string contents(const std::string& name) {
        if (GetParam() == Kind::file) return dir_.read(name);
        // A missing file looks like an empty one here; tests that care about the difference ask
        // exists().
        return static_cast<FakeIni&>(*ini_).file(name).value_or("");
    }
    IniFile& ini() { return *ini_; }

    // Must stay above ini_: members are destroyed in reverse order, so an ini file still open can
    // write itself back while the folder exists.
    test::TempDir dir_;
    std::unique_ptr<IniFile> ini_;
};

TEST_P(IniBoth, DoublesReadBackExactly) {
    // Picked for the edges of a double: the smallest subnormal 5e-324, both ends of the range,
    // 0.30000000000000004 which needs 17 digits, and a negative zero.
    const double values[] = {0.1, -3, 1e20, 0, 42, 1.0 / 3, 2.5, -1e-300, 5e-324, DBL_MAX, -DBL_MAX,
                             123456789012345678.0, 9007199254740991.0, 0.30000000000000004, 1e21,
                             -0.0};
    ini().open(kSave);
    for (std::size_t i = 0; i < std::size(values); ++i)
        ini().write_real(kSec, "global.v[" + std::to_string(i) + "]", values[i]);
    ini().close();

    ASSERT_TRUE(ini().exists(kSave));
    ini().open(kSave);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // The fallback 777 is not among the values, so a lost key cannot pass as a correct read.
        double got = ini().read_real(kSec, "global.v[" + std::to_string(i) + "]", 777);
        EXPECT_EQ(got, values[i]) << "index " << i;
        // Negative zero compares equal to zero, so its sign needs a check of its own.
        EXPECT_EQ(std::signbit(got), std::signbit(values[i])) << "index " << i;
    }
    ini().close();
}

TEST_P(IniBoth, WholeNumbersHaveNoDecimalsAndKeysKeepFirstWriteOrder) {
    ini().open(kSave);
    ini().write_real(kSec, "global.gold", 1500);
    ini().write_real(kSec, "global.ratio", 0.1);
    ini().write_real(kSec, "global.egg", -3);
    ini().write_real(kSec, "global.big", 1e20);
    ini().write_real(kSec, "global.gold", 1600);  // rewritten: keeps its place
    ini().close();
    EXPECT_EQ(contents(kSave),
              "[game_statement]\n"
              "global.gold=1600\n"
              "global.ratio=0.1\n"
              "global.egg=-3\n"
              "global.big=100000000000000000000\n");
}

// One file and the number expected from it. The bytes are a std::string because one case holds NUL
// bytes, where a C string would end.
struct TolerantCase {
    const char* name;
    std::string bytes;
    const char* section;
    const char* key;
    double expected;  // fallback is 55
};

TEST_P(IniBoth, TolerantReading) {
    // An expected 55 means the value counts as missing. The text must be a finite decimal number
    // as a whole, after outer spaces and one pair of quotes are taken off.
    const TolerantCase cases[] = {
        {"plain", "[game_statement]\nglobal.gold=12\n", kSec, "global.gold", 12},
        {"crlf", "[game_statement]\r\nglobal.gold=12\r\nglobal.egg=3\r\n", kSec, "global.egg", 3},
        {"byte order mark", "\xEF\xBB\xBF[game_statement]\nglobal.gold=9\n", kSec, "global.gold", 9},
        {"spaces around", "  [ game_statement ]  \n  global.gold =  4.5  \n", kSec, "global.gold", 4.5},
        {"quoted value", "[game_statement]\nglobal.gold=\"1.000000\"\n", kSec, "global.gold", 1},
        {"plus sign", "[game_statement]\nglobal.gold=+8\n", kSec, "global.gold", 8},
        {"exponent", "[game_statement]\nglobal.gold=1e20\n", kSec, "global.gold", 1e20},
        {"nan is missing", "[game_statement]\nglobal.gold=nan\n", kSec, "global.gold", 55},
        {"NaN is missing", "[game_statement]\nglobal.gold=NaN\n", kSec, "global.gold", 55},
        {"inf is missing", "[game_statement]\nglobal.gold=inf\n", kSec, "global.gold", 55},
        {"-infinity is missing", "[game_statement]\nglobal.gold=-infinity\n", kSec, "global.gold", 55},
        {"overflow is missing", "[game_statement]\nglobal.gold=1e999\n", kSec, "global.gold", 55},
        {"trailing junk is missing", "[game_statement]\nglobal.gold=12abc\n", kSec, "global.gold", 55},
        {"hex is missing", "[game_statement]\nglobal.gold=0x10\n", kSec, "global.gold", 55},
        {"two signs are missing", "[game_statement]\nglobal.gold=+-1\n", kSec, "global.gold", 55},
        {"empty value is missing", "[game_statement]\nglobal.gold=\n", kSec, "global.gold", 55},
        {"duplicate key: last wins", "[game_statement]\nglobal.gold=1\nglobal.gold=2\n", kSec, "global.gold", 2},
        {"repeated section continues",
         "[game_statement]\nglobal.gold=1\n[other]\nx=1\n[game_statement]\nglobal.egg=7\n", kSec, "global.egg", 7},
        {"missing section", "[other]\nglobal.gold=12\n", kSec, "global.gold", 55},
        {"key only in another section", "[game_statement]\nglobal.egg=1\n[other]\nglobal.gold=12\n", kSec,
         "global.gold", 55},
        {"junk lines skipped",
         "garbage line\n[game_statement]\n=5\n;global.gold=1\n#global.gold=2\nno equals\nglobal.gold=3\n", kSec,
         "global.gold", 3},
        {"unclosed header is junk", "[game_statement]\n[broken\nglobal.gold=6\n", kSec, "global.gold", 6},
        {"binary bytes", "\x00\xff\xfe\n[game_statement]\n\x01\x02=\x03\nglobal.gold=21\n\x00"s, kSec,
         "global.gold", 21},
        {"no final newline", "[game_statement]\nglobal.gold=13", kSec, "global.gold", 13},
        {"empty file", "", kSec, "global.gold", 55},
        {"keys are case sensitive", "[game_statement]\nGLOBAL.GOLD=4\n", kSec, "global.gold", 55},
    };
    for (const auto& c : cases) {
        // Replaces the file left by the case before, so the cases do not affect each other.
        place(kSave, c.bytes);
        ini().open(kSave);
        EXPECT_EQ(ini().read_real(c.section, c.key, 55), c.expected) << c.name;
        ini().close();
    }
}

TEST_P(IniBoth, MissingFileStartsEmptyAndIsOnlyCreatedByAWrite) {
    EXPECT_FALSE(ini().exists(kSave));
    ini().open(kSave);
    EXPECT_EQ(ini().read_real(kSec, "global.gold", 3), 3);
    ini().close();
    EXPECT_FALSE(ini().exists(kSave)) << "reading alone must not create the save";
}

TEST_P(IniBoth, RewriteKeepsOtherKeysAndValuesItCannotRead) {
    // global.name is no number, yet its text must survive. global.a changes in its place, global.c
    // goes to the end of its section, and the rewrite puts a blank line before the next section.
    place(kSave, "[game_statement]\nglobal.b=2\nglobal.name=hello\nglobal.a=1\n[extra]\nz=9\n");
    ini().open(kSave);
    ini().write_real(kSec, "global.a", 5);
    ini().write_real(kSec, "global.c", 6);
    ini().close();
    EXPECT_EQ(contents(kSave),
              "[game_statement]\nglobal.b=2\nglobal.name=hello\nglobal.a=5\nglobal.c=6\n\n[extra]\nz=9\n");
}

TEST_P(IniBoth, WritesThatCannotReadBackAreRefused) {
    ini().open(kSave);
    ini().write_real(kSec, "global.gold", 5);
    // NaN and infinity would read back as missing, so both writes are dropped and the 5 stays.
    ini().write_real(kSec, "global.gold", std::numeric_limits<double>::quiet_NaN());
    ini().write_real(kSec, "global.gold", std::numeric_limits<double>::infinity());
    // These names would break the line format: "bad=key=1" would read back as key "bad" with value
    // "key=1", a line feed would split the entry in two, and a leading bracket looks like a
    // section header.
    ini().write_real(kSec, "bad=key", 1);
    ini().write_real(kSec, "bad\nkey", 1);
    ini().write_real(kSec, "[bad", 1);
    ini().write_real("bad]section", "k", 1);
    ini().close();
    EXPECT_EQ(contents(kSave), "[game_statement]\nglobal.gold=5\n");
}

TEST_P(IniBoth, SecondOpenWritesTheFirstBack) {
    ini().open(kSave);
    ini().write_real(kSec, "global.gold", 8);
    // Opening a second file while one is open must first save the first, or the 8 would be lost.
    ini().open("other.ini");
    ini().close();
    ini().open(kSave);
    EXPECT_EQ(ini().read_real(kSec, "global.gold", 0), 8);
    ini().close();
}

TEST_P(IniBoth, ReadsAndWritesOutsideOpenAreIgnored) {
    // Without an open file the write is dropped: the read gives its fallback 1 and not 8, and
    // close() creates nothing.
    ini().write_real(kSec, "global.gold", 8);
    EXPECT_EQ(ini().read_real(kSec, "global.gold", 1), 1);
    ini().close();
    EXPECT_FALSE(ini().exists(kSave));
}

// The lambda ends the test names in File or Fake instead of an index.
INSTANTIATE_TEST_SUITE_P(RealAndFake, IniBoth, ::testing::Values(Kind::file, Kind::fake),
                         [](const auto& info) { return info.param == Kind::file ? "File" : "Fake"; });

// The real file only ----------------------------------------------------------------

TEST(IniFileDisk, WriteReplacesTheOldFileAtomicallyAndLeavesNoTemporary) {
    test::TempDir dir;
    dir.write(kSave, "[game_statement]\nglobal.gold=1\n");
    struct stat before {};
    ASSERT_EQ(::stat(dir.file(kSave).c_str(), &before), 0);
    // A second name for the old file: a rename leaves it whole, an in-place rewrite would not.
    ASSERT_EQ(::link(dir.file(kSave).c_str(), dir.file("old-link").c_str()), 0);

    auto ini = make_file_ini(dir.path());
    ini->open(kSave);
    ini->write_real(kSec, "global.gold", 2);
    ini->close();

    // Exactly these two names: a temporary file left behind would show up as a third.
    EXPECT_EQ(dir.entries(), (std::set<std::string>{kSave, "old-link"}));
    EXPECT_EQ(dir.read(kSave), "[game_statement]\nglobal.gold=2\n");
    EXPECT_EQ(dir.read("old-link"), "[game_statement]\nglobal.gold=1\n");
    struct stat after {};
    ASSERT_EQ(::stat(dir.file(kSave).c_str(), &after), 0);
    // A new inode number shows that another file took over the name, rather than new bytes in the
    // old one.
    EXPECT_NE(before.st_ino, after.st_ino);
}

TEST(IniFileDisk, CloseWithoutWritesLeavesTheFileByteForByte) {
    test::TempDir dir;
    // The junk line, the CRLF ends and the spaces around the equals sign would not survive a
    // rewrite, so equal bytes prove that close() wrote nothing.
    const std::string junk = "junk\r\n[game_statement]\r\nglobal.gold = 1 \r\n\x01\x02";
    dir.write(kSave, junk);
    auto ini = make_file_ini(dir.path());
    ini->open(kSave);
    EXPECT_EQ(ini->read_real(kSec, "global.gold", 0), 1);
    ini->close();
    EXPECT_EQ(dir.read(kSave), junk);
}

TEST(IniFileDisk, CreatesAMissingDataFolder) {
    test::TempDir dir;
    // Three levels are missing, so creating just the last folder would not be enough.
    std::string data = dir.file("a/b/zembo");
    auto ini = make_file_ini(data);
    ini->open(kSave);
    ini->write_real(kSec, "global.gold", 3);
    ini->close();
    EXPECT_EQ(dir.read("a/b/zembo/kwado_zembo.ini"), "[game_statement]\nglobal.gold=3\n");
}

TEST(IniFileDisk, FileNamesCannotLeaveTheDataFolder) {
    test::TempDir dir;
    dir.write("outside.ini", "[s]\nk=1\n");
    // The data folder lies inside the temporary one, so "../outside.ini" names a real file. If the
    // name were followed, the read would give 1 instead of 0.
    auto ini = make_file_ini(dir.file("data"));
    EXPECT_FALSE(ini->exists("../outside.ini"));
    ini->open("../outside.ini");
    EXPECT_EQ(ini->read_real("s", "k", 0), 0);
    ini->write_real("s", "k", 2);
    ini->close();
    EXPECT_EQ(dir.read("outside.ini"), "[s]\nk=1\n");
}

TEST(IniFileDisk, DestroyingAnOpenFileWritesItBack) {
    test::TempDir dir;
    {
        // The inner scope ends without close(), so the destructor has to save.
        auto ini = make_file_ini(dir.path());
        ini->open(kSave);
        ini->write_real(kSec, "global.gold", 4);
    }
    EXPECT_EQ(dir.read(kSave), "[game_statement]\nglobal.gold=4\n");
}

// Parsing and number text ------------------------------------------------------------

TEST(IniParse, SerialisedTextParsesBackToTheSameData) {
    // The first pass may tidy the input, so the output need not equal it. What must hold is that
    // parsing that output and writing it again changes nothing.
    const std::string inputs[] = {
        "a=1\n[s]\nb=2\n[]\nc=3\n",     // keys outside any section stay first
        "[s]\nk=\"\"quoted\"\"\n",      // a value that is itself in quotes
        "[s]\nk=\"  padded  \"\n",      // white space kept by quotes
        "[[odd]\nk=1\n[s]\n",           // odd names, empty section
        "[s]\nk\x00=v\x01\n"s,         // control bytes
        "x\n\xEF\xBB\xBFk=1\n",         // a key starting with a byte order mark
    };
    for (const auto& in : inputs) {
        IniData once = parse_ini(in);
        std::string text = once.serialise();
        EXPECT_EQ(parse_ini(text).serialise(), text) << in;
    }
    // Just one outer pair of quotes is removed: the padded value keeps its spaces, and a doubly
    // quoted x keeps its inner pair.
    IniData d = parse_ini("[s]\nk=\"  padded  \"\nq=\"\"x\"\"\n");
    EXPECT_EQ(*d.find("s", "k"), "  padded  ");
    EXPECT_EQ(*d.find("s", "q"), "\"x\"");
    // An empty header returns to the nameless section, so c joins a. That section is written first
    // and without a header, because its keys would otherwise land in [s].
    IniData g = parse_ini("a=1\n[s]\nb=2\n[]\nc=3\n");
    EXPECT_EQ(g.serialise(), "a=1\nc=3\n\n[s]\nb=2\n");
}

TEST(IniParse, NumberText) {
    // The text has just enough digits to read back as the same double. Large whole numbers stay
    // plain up to 1e20, and at 1e21 the exponent form begins.
    const std::pair<double, const char*> cases[] = {
        {3, "3"},       {-42, "-42"},          {0.1, "0.1"},       {1e20, "100000000000000000000"},
        {1e21, "1e+21"}, {2.5e-7, "2.5e-07"}, {-0.0, "-0"},       {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(format_real(x), text);
    EXPECT_FALSE(ini_number("nan"));
    EXPECT_FALSE(ini_number(" 1"));  // values reach it trimmed
    EXPECT_EQ(ini_number("-0.5"), -0.5);
}

}  // namespace
}  // namespace zembo
