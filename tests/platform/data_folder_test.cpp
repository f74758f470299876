// The data folder under hostile files: pipes, devices, folders and oversized or unreadable
// files by the game's names, a second game on the folder, leftovers of a killed save.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/cloud.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/game_services.h"
#include "platform/ini.h"
#include "platform/notifications.h"
#include "platform/temp_dir.h"

namespace zembo {
namespace {

namespace fs = std::filesystem;

// The hostile kinds of file a name in the data folder can be.
enum class Bad { pipe, dev_zero, folder, too_large, io_error };

// Gives failure messages a readable cause. The switch has no default, so a compiler that warns
// about unhandled enumerators points here when a kind is added.
const char* bad_name(Bad b) {
    switch (b) {
        case Bad::pipe: return "pipe";
        case Bad::dev_zero: return "link to /dev/zero";
        case Bad::folder: return "folder";
        case Bad::too_large: return "16 MiB and a byte";
        case Bad::io_error: return "read error";
    }
    return "";
}

// Puts one hostile thing under the given name. It returns void because ASSERT_EQ returns from the
// function it stands in; a failed mkfifo therefore ends place, not the test that called it.
void place(const test::TempDir& dir, const std::string& name, Bad b) {
    const std::string path = dir.file(name);
    switch (b) {
        case Bad::pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        // Reading /dev/zero never reaches an end and its reported size is 0, so neither reading to
        // the end nor a size check on its own would cope with it.
        case Bad::dev_zero: fs::create_symlink("/dev/zero", path); break;
        case Bad::folder: fs::create_directory(path); break;
        case Bad::too_large:
            dir.write(name, "");
            // One byte past the cap is the smallest size that must be refused. The file is created
            // empty first because resize_file needs an existing one.
            fs::resize_file(path, kMaxDataFileBytes + 1);
            break;
        // A regular file whose first read fails with EIO: this process's memory at address 0.
        case Bad::io_error: fs::create_symlink("/proc/self/mem", path); break;
    }
}

// Kept by hand: a new enumerator is not tried by the loops over this array until it is added here.
constexpr Bad kAllBad[] = {Bad::pipe, Bad::dev_zero, Bad::folder, Bad::too_large, Bad::io_error};

// What the name is, to see that nothing replaced it.
std::string kind_of(const std::string& path) {
    struct stat st {};
    // lstat looks at the name itself. With stat, a link would be reported as whatever it points
    // to, and a link swapped for a file could go unnoticed.
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) return "link";
    if (S_ISFIFO(st.st_mode)) return "pipe";
    if (S_ISDIR(st.st_mode)) return "folder";
    // The size is part of the answer, so a regular file overwritten with other contents of a
    // different length shows up too.
    return "file of " + std::to_string(st.st_size);
}

// Each case ends within this, or it counts as hung.
constexpr auto kPrompt = std::chrono::seconds(2);

// A read that blocks on a pipe never returns: the alarm then ends the test binary, so the
// fault fails the run instead of hanging it.
struct HangGuard {
    // The default action of SIGALRM ends the process, which works even while a read is blocked.
    HangGuard() { ::alarm(30); }
    // Cancels the pending alarm, also when an ASSERT leaves the test early. Left running, it would
    // kill a later test.
    ~HangGuard() { ::alarm(0); }
};

TEST(DataFile, ReadsOnlyRegularFilesUpToTheCapAndNeverBlocks) {
    HangGuard guard;
    test::TempDir dir;
    dir.write("plain", "a=1\n");
    dir.write("exactly_cap", "");
    // The cap is inclusive: a file of exactly kMaxDataFileBytes is read in full, and one byte more
    // is refused in the table below.
    fs::resize_file(dir.file("exactly_cap"), kMaxDataFileBytes);
    FileRead plain = read_data_file(dir.file("plain"));
    EXPECT_EQ(plain.status, FileStatus::read);
    EXPECT_EQ(plain.bytes, "a=1\n");
    EXPECT_EQ(read_data_file(dir.file("exactly_cap")).bytes.size(), kMaxDataFileBytes);
    EXPECT_EQ(read_data_file(dir.file("absent")).status, FileStatus::missing);
    fs::create_symlink(dir.file("absent"), dir.file("dangling"));
    // A link to nothing counts as missing, not unreadable, because the status follows the link to
    // its target.
    EXPECT_EQ(read_data_file(dir.file("dangling")).status, FileStatus::missing);

    const struct {
        Bad bad;
        const char* reason;
    } cases[] = {
        {Bad::pipe, "not a regular file"},      {Bad::dev_zero, "not a regular file"},
        {Bad::folder, "a folder, not a file"},  {Bad::too_large, "larger than 16 MiB"},
        {Bad::io_error, "Input/output error"},
    };
    for (const auto& c : cases) {
        // The kind's number goes into the name, bad_0 to bad_4, so all five can sit in one folder.
        const std::string name = std::string("bad_") + std::to_string(int(c.bad));
        place(dir, name, c.bad);
        const auto start = std::chrono::steady_clock::now();
        FileRead r = read_data_file(dir.file(name));
        EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt) << bad_name(c.bad);
        EXPECT_EQ(r.status, FileStatus::unreadable) << bad_name(c.bad);
        EXPECT_EQ(r.reason, c.reason) << bad_name(c.bad);
        // An unreadable result carries no bytes, so a caller cannot mistake a partial read for the
        // contents.
        EXPECT_TRUE(r.bytes.empty()) << bad_name(c.bad);
    }
}

TEST(DataFile, AppendsOnlyToARegularFileAndNeverWaitsOnAPipe) {
    HangGuard guard;
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("analytics.log").c_str(), 0644), 0);
    // No reader: the open fails at once instead of waiting for one.
    EXPECT_FALSE(append_line(dir.path(), "analytics.log", "GAME_LOBBY"));
    // A reader that never reads: nothing is written into the pipe either.
    int reader = ::open(dir.file("analytics.log").c_str(), O_RDONLY | O_NONBLOCK);
    // A non-blocking open for reading succeeds on a pipe with no writer, so this cannot hang the
    // test.
    ASSERT_GE(reader, 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(append_line(dir.path(), "analytics.log", "GAME_LOBBY"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt);
    char buf[64];
    // With no writer left, read returns 0, and with one still holding the pipe it would return -1.
    // Only a positive count would mean that the line got into the pipe.
    EXPECT_LE(::read(reader, buf, sizeof buf), 0);
    ::close(reader);

    fs::create_symlink("/dev/null", dir.file("other.log"));
    // A write to /dev/null would succeed and vanish, so the append must refuse by the kind of file
    // instead of waiting for a write error.
    EXPECT_FALSE(append_line(dir.path(), "other.log", "x"));
    EXPECT_TRUE(append_line(dir.path(), "plain.log", "x"));
    // append_line creates the file when it is absent and adds the newline itself.
    EXPECT_EQ(dir.read("plain.log"), "x\n");
}

TEST(DataFile, AnUnreadableSaveIsNeverReplaced) {
    HangGuard guard;
    for (Bad b : kAllBad) {
        test::TempDir dir;
        place(dir, "kwado_zembo.ini", b);
        // Recorded before the ini object exists, so that any change made by open, write or close
        // shows in the comparison after close.
        const std::string before = kind_of(dir.file("kwado_zembo.ini"));
        auto ini = make_file_ini(dir.path());
        // exists answers for the name, not for its contents: a save that cannot be read must not
        // look like no save at all.
        EXPECT_TRUE(ini->exists("kwado_zembo.ini")) << bad_name(b);
        EXPECT_EQ(ini->open("kwado_zembo.ini"), FileStatus::unreadable) << bad_name(b);
        EXPECT_FALSE(ini->unreadable_reason().empty()) << bad_name(b);
        // This value has nowhere to go. Since the open failed, close must drop it rather than
        // write a fresh file over the player's save.
        ini->write_real("game_statement", "global.gold", 5);
        ini->close();
        EXPECT_EQ(kind_of(dir.file("kwado_zembo.ini")), before) << bad_name(b);
        EXPECT_EQ(dir.entries().size(), 1u) << bad_name(b) << ": no temporary left either";
    }
}

TEST(DataFile, AnUnreadableStandInIsLeftAsItIs) {
    HangGuard guard;
    for (Bad b : kAllBad) {
        test::TempDir dir;
        for (const char* name : {kNotificationsFile, kGameServicesFile, kCloudFile}) place(dir, name, b);
        // The timed part is the three constructors, which must not stall on a file that never
        // answers.
        const auto start = std::chrono::steady_clock::now();
        FakeDevice clock;
        FileNotifications notes(clock, dir.path());
        FileGameServices gs(dir.path());
        FileCloud cloud(dir.path());
        EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt) << bad_name(b);
        EXPECT_TRUE(notes.pending().empty()) << bad_name(b);
        // From here on come the calls that would normally change the three files. They must still
        // work as calls, but leave the names on disk alone.
        notes.schedule("egg_reward", "t", "b", clock.unix_seconds() + 60);
        gs.post_achievement("achievement_stage_clear_1");
        gs.post_score("leaderboard_slayer", 3);
        cloud.synchronise();
        cloud.put("text", "description");
        const auto answers = cloud.poll();
        // synchronise and put each queue one answer. The size is checked with ASSERT because both
        // answers are indexed next.
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0].status, kCloudUnavailable) << bad_name(b);
        EXPECT_EQ(answers[1].status, kCloudUnavailable) << bad_name(b);
        for (const char* name : {kNotificationsFile, kGameServicesFile, kCloudFile}) {
            const std::string kind = kind_of(dir.file(name));
            // Accepts any of the hostile kinds, not just the one placed. A file replaced by real
            // contents would be caught by its size, since only 16777217 bytes, the cap plus one,
            // passes.
            EXPECT_TRUE(kind == "pipe" || kind == "link" || kind == "folder" ||
                        kind == "file of " + std::to_string(kMaxDataFileBytes + 1))
                << bad_name(b) << " " << name << " became " << kind;
        }
    }
}

// Files as the hand-written writer of earlier versions left them load, and are written
// back in the same shape.
TEST(DataFile, StandInsWrittenBeforeLoadAndKeepTheirShape) {
    test::TempDir dir;
    // Fixes the escaping: quotes, newlines and control characters are escaped, while UTF-8 bytes
    // are stored raw. The time lies above 2147483647, so it also needs more than a signed 32-bit
    // number.
    const std::string notes =
        "[{\"key\":\"egg_reward\",\"title\":\"\xEC\xA3\xBC \\\"q\\\"\",\"body\":\"line\\nnext\\u0001\",\"at\":4000000000}]\n";
    // A whole score is written without a decimal point and 3.5 with one; both forms must survive
    // the round trip.
    const std::string services =
        "{\"achievements\":[\"achievement_stage_clear_1\"],\"scores\":{\"leaderboard_slayer\":98,"
        "\"leaderboard_wave\":3.5}}\n";
    const std::string cloud = "{\"description\":\"sample text\",\"text\":\"a\\\\b\\tc\"}\n";
    dir.write(kNotificationsFile, notes);
    dir.write(kGameServicesFile, services);
    dir.write(kCloudFile, cloud);

    FakeDevice clock;
    FileNotifications n(clock, dir.path());
    ASSERT_EQ(n.pending().size(), 1u);
    EXPECT_EQ(n.pending()[0].title, "\xEC\xA3\xBC \"q\"");
    EXPECT_EQ(n.pending()[0].body, "line\nnext\x01");
    EXPECT_EQ(n.pending()[0].at, 4000000000);
    FileGameServices gs(dir.path());
    // score returns a pointer, null when there is no such score, so it is checked before being
    // dereferenced.
    ASSERT_NE(gs.record().score("leaderboard_wave"), nullptr);
    EXPECT_EQ(*gs.record().score("leaderboard_wave"), 3.5);
    FileCloud c(dir.path());
    c.synchronise();
    EXPECT_EQ(c.poll().at(0).text, "a\\b\tc");

    // A change and its undoing: the files come back byte for byte.
    n.schedule("x", "", "", 4000000001);
    n.cancel("x");
    gs.post_score("leaderboard_slayer", 99);
    // The last score posted is kept, even when it is lower than the one before. If the best were
    // kept, the file would hold 99 and the comparison below would fail.
    gs.post_score("leaderboard_slayer", 98);
    // put takes the text first and the description second, while the file has the description
    // first. The values equal those already stored, so the file must come out the same.
    c.put("a\\b\tc", "sample text");
    EXPECT_EQ(dir.read(kNotificationsFile), notes);
    EXPECT_EQ(dir.read(kGameServicesFile), services);
    EXPECT_EQ(dir.read(kCloudFile), cloud);
}

// A save of 200,000 keys: once quadratic (hours), now a fraction of a second. The keys the
// game does not know stay, in the file's order, and a repeated key keeps its first place.
TEST(DataFile, ALargeSaveParsesInLinearTime) {
    HangGuard guard;
    constexpr int kKeys = 200'000;
    std::string text = "[game_statement]\nglobal.gold=1\n[later]\n";
    for (int i = 0; i < kKeys; ++i) text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    // Both sections are opened a second time, to check that they merge with their first
    // appearance. The nameless section comes late in the text on purpose.
    text += "[game_statement]\nglobal.gold=2\n[]\nfirst=1\n[later]\nk7=seven\n";
    const auto start = std::chrono::steady_clock::now();
    IniData data = parse_ini(text);
    const std::string back = data.serialise();
    // The limit is far above the normal time, so a slow machine passes while quadratic growth at
    // this size does not.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(data.sections.size(), 3u);
    // The nameless section moves to the front, although its header came after the others.
    EXPECT_EQ(data.sections[0].name, "");
    // The later of two values for a key wins: 1 is read first, then replaced by 2.
    EXPECT_EQ(*data.find("game_statement", "global.gold"), "2");
    ASSERT_EQ(data.sections[2].entries.size(), std::size_t(kKeys));
    // The repeated k7 takes its new value at its old index, 7, so the section still has exactly
    // kKeys entries.
    EXPECT_EQ(data.sections[2].entries[7], (std::pair<std::string, std::string>{"k7", "seven"}));
    EXPECT_EQ(*data.find("later", "k199999"), "199999");
    EXPECT_EQ(data.find("later", "k200000"), nullptr);
    // Serialising settles in one pass: parsing the output and writing it again gives the same
    // bytes.
    EXPECT_EQ(parse_ini(back).serialise(), back);
}

TEST(DataFolder, OneHolderAtATime) {
    test::TempDir dir;
    const std::string folder = dir.file("data");
    std::string error;
    // The test does not create the folder beforehand, so take has to cope with one that is not
    // there yet.
    auto first = DataFolderLock::take(folder, error);
    ASSERT_TRUE(first) << error;
    // Both holders are in the same process, so the lock must also conflict there. POSIX fcntl
    // record locks would not do, as a process is never refused by its own.
    auto second = DataFolderLock::take(folder, error);
    EXPECT_FALSE(second);
    EXPECT_EQ(error, "the data folder " + folder + " is in use by another game");
    // Another folder is free all the while.
    std::string other_error;
    EXPECT_TRUE(DataFolderLock::take(dir.file("other"), other_error)) << other_error;
    // Destroying the holder is what releases the folder, so the next take succeeds.
    first.reset();
    EXPECT_TRUE(DataFolderLock::take(folder, error)) << error;
}

TEST(DataFolder, RemovesOnlyTheLeftoversOfItsOwnFiles) {
    test::TempDir dir;
    // A leftover is a dot, one of the game's file names, ".tmp-" and exactly six letters or
    // digits, the part mkostemp fills in.
    const char* removed[] = {".kwado_zembo.ini.tmp-a1B2c3", ".notifications.json.tmp-XXXXXX",
                             ".cloud.json.tmp-000000"};
    const char* kept[] = {
        "kwado_zembo.ini",               // the save itself
        ".kwado_zembo.ini.tmp-a1B2c",    // not mkostemp's six
        ".kwado_zembo.ini.tmp-a1B2c34",  //
        ".kwado_zembo.ini.tmp-a1-2c3",   //
        ".other.ini.tmp-a1B2c3",         // not one of the game's files
        "kwado_zembo.ini.tmp-a1B2c3",    //
    };
    for (const char* n : removed) dir.write(n, "half a save");
    for (const char* n : kept) dir.write(n, "keep");
    // The name matches but the thing is a folder, and the link below is no regular file either.
    // Both must stay.
    fs::create_directory(dir.file(".game_services.json.tmp-abcdef"));
    dir.write("target", "keep");
    fs::create_symlink(dir.file("target"), dir.file(".kwado_zembo.ini.tmp-zzzzzz"));

    remove_leftover_temporaries(dir.path(), {"kwado_zembo.ini", "notifications.json", "game_services.json",
                                             "cloud.json"});
    std::set<std::string> want(std::begin(kept), std::end(kept));
    want.insert({".game_services.json.tmp-abcdef", "target", ".kwado_zembo.ini.tmp-zzzzzz"});
    // Compares the whole listing, so a leftover that stayed and a file wrongly removed both fail.
    EXPECT_EQ(dir.entries(), want);
    // The link's target must be untouched as well, which shows the clean-up did not act through
    // the link.
    EXPECT_EQ(dir.read("target"), "keep");
}

}  // namespace
}  // namespace zembo
