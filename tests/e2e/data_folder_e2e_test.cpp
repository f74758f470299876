// The game binary on a hostile data folder: an unreadable save stops it with code 2 and
// leaves the file be; a second game on a held folder is turned away.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "e2e/e2e_support.h"

extern char** environ;

namespace zembo {
namespace {

namespace fs = std::filesystem;

// The binary, headless, no network, killed if it runs past 60 s so a hang fails the test.
// `as_nobody` runs it as an ordinary user, since root reads any file.
e2e::RunResult run_game(const fs::path& dir, const std::string& args, bool as_nobody = false) {
    std::string prefix = "ZEMBO_NETWORK=0 timeout -s KILL 60 ";
    if (as_nobody) prefix += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    const std::string cmd = prefix + ZEMBO_BINARY + " --headless --data-dir " + dir.string() + " " + args + " 2>&1";
    e2e::RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    const int st = pclose(p);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

using DataFolderE2e = e2e::DataDirTest;

TEST_F(DataFolderE2e, AnUnreadableSaveStopsTheGameAndIsLeftAsItWas) {
    const fs::path save = dir / "kwado_zembo.ini";
    const std::string progress = "[game_statement]\nglobal.gold=123456\n";
    struct Case {
        const char* what;
        void (*make)(const fs::path&, const std::string&);
        const char* reason;
        bool as_nobody;
    };
    const Case cases[] = {
        {"no read permission",
         [](const fs::path& p, const std::string& bytes) {
             std::ofstream(p, std::ios::binary) << bytes;
             fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
             // The folder is the player's, so the game could replace the file in it.
             ::chown(p.parent_path().c_str(), 65534, 65534);
         },
         "Permission denied", true},
        {"a pipe", [](const fs::path& p, const std::string&) { ::mkfifo(p.c_str(), 0644); }, "not a regular file",
         false},
        {"a link to /dev/zero", [](const fs::path& p, const std::string&) { fs::create_symlink("/dev/zero", p); },
         "not a regular file", false},
        {"a folder", [](const fs::path& p, const std::string&) { fs::create_directory(p); }, "a folder, not a file",
         false},
        {"over 16 MiB",
         [](const fs::path& p, const std::string& bytes) {
             std::ofstream(p, std::ios::binary) << bytes;
             fs::resize_file(p, (16u << 20) + 1);
         },
         "larger than 16 MiB", false},
    };
    for (const Case& c : cases) {
        reset();
        c.make(save, progress);
        struct stat before {};
        ASSERT_EQ(::lstat(save.c_str(), &before), 0) << c.what;
        const auto r = run_game(dir, "--frames 30 --dump global", c.as_nobody);
        EXPECT_EQ(r.code, 2) << c.what << ": " << r.out;
        EXPECT_NE(r.out.find(save.string()), std::string::npos) << c.what << ": " << r.out;
        EXPECT_NE(r.out.find(c.reason), std::string::npos) << c.what << ": " << r.out;
        EXPECT_EQ(r.out.find("global.gold"), std::string::npos) << c.what << ": the game ran";
        struct stat after {};
        ASSERT_EQ(::lstat(save.c_str(), &after), 0) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what << ": replaced";
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        EXPECT_EQ(after.st_size, before.st_size) << c.what;
    }
    // Bytes that are read but do not parse still load, as before.
    reset();
    write("kwado_zembo.ini", "\x01\x02 not an ini [[[\n=\n");
    EXPECT_EQ(run_game(dir, "--frames 3").code, 0);
}

// Whether some process holds the folder's lock (taking it for a moment when free).
bool folder_held(const fs::path& dir) {
    int fd = ::open((dir / ".zembo.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

TEST_F(DataFolderE2e, ASecondGameOnAHeldFolderIsTurnedAway) {
    std::vector<std::string> env_s = {"ZEMBO_NETWORK=0"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ZEMBO_NETWORK=", 0) != 0) env_s.push_back(*e);
    std::vector<char*> env;
    for (auto& e : env_s) env.push_back(e.data());
    env.push_back(nullptr);
    const std::string folder = dir.string();
    std::vector<std::string> argv_s = {ZEMBO_BINARY, "--headless", "--data-dir", folder, "--frames", "1000000"};
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t first = -1;
    ASSERT_EQ(posix_spawn(&first, ZEMBO_BINARY, &quiet, nullptr, argv.data(), env.data()), 0);
    posix_spawn_file_actions_destroy(&quiet);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!folder_held(dir) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool held = folder_held(dir);
    const auto second = run_game(dir, "--frames 3");
    // Killed, the first game leaves no lock behind.
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    ASSERT_TRUE(held) << "the first game never held its folder";
    EXPECT_EQ(second.code, 2) << second.out;
    EXPECT_NE(second.out.find("the data folder " + folder + " is in use by another game"), std::string::npos)
        << second.out;
    const auto third = run_game(dir, "--frames 3");
    EXPECT_EQ(third.code, 0) << third.out;
}

}  // namespace
}  // namespace zembo
