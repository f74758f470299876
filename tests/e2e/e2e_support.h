// Running the headless binary from tests, each in a data folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini.h"
#include "platform/json.h"

namespace zembo::e2e {

struct RunResult {
    int code = -1;
    std::string out;  // standard output and error together
};

inline RunResult run(const std::string& args) {
    const std::string cmd = std::string(ZEMBO_BINARY) + " " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

inline std::string script_path(const char* name) {
    return std::string(ZEMBO_SOURCE_DIR) + "/tests/e2e/scripts/" + name;
}

// The numbers of a save file by key: -1 where the key is missing or holds no number.
struct SavedNumbers {
    zembo::IniData data;
    explicit SavedNumbers(const std::filesystem::path& file) : data(zembo::parse_ini(slurp(file))) {}
    double operator()(std::string_view key) const {
        for (const zembo::IniSection& s : data.sections)
            for (const auto& [k, v] : s.entries)
                if (k == key) return zembo::ini_number(v).value_or(-1);
        return -1;
    }
};

// One number of a save file, read afresh.
inline double saved_number(const std::filesystem::path& file, std::string_view key) { return SavedNumbers(file)(key); }

// A number of a JSON dump, -1 when missing.
inline double json_number(const Json& j, const char* key) {
    const Json* v = j.find(key);
    return v && v->is_number() ? v->number : -1;
}

struct DataDirTest : ::testing::Test {
    std::filesystem::path dir;
    // A fresh folder of its own, so two runs of one test (two checkouts at once) never share it.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("zembo_e2e_") + info->test_suite_name() + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        std::string tmpl = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr) << "cannot make a test folder";
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void reset() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
};

}  // namespace zembo::e2e
