// A fresh folder per test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zembo::test {

// Gives a test its own folder: the constructor makes it under the system's temporary path, write,
// read and entries work inside it by relative name, and the destructor deletes the whole tree.
// Copying is deleted because two owners would both remove the same folder.
class TempDir {
public:
    TempDir() {
        std::string base = std::filesystem::temp_directory_path().string() + "/zembo-test-XXXXXX";
        std::vector<char> buf(base.begin(), base.end());
        // mkdtemp replaces the six X's in place, so it needs a writable, null-terminated buffer.
        // On failure path_ stays empty and the destructor removes nothing.
        buf.push_back('\0');
        if (::mkdtemp(buf.data())) path_ = buf.data();
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Names of the entries of the folder (or of a subfolder).
    std::set<std::string> entries(const std::string& sub = "") const {
        std::set<std::string> names;
        std::error_code ec;
        // With ec a folder that cannot be opened gives an empty set instead of throwing.
        for (const auto& e : std::filesystem::directory_iterator(sub.empty() ? path_ : file(sub), ec))
            names.insert(e.path().filename().string());
        return names;
    }

private:
    std::string path_;
};

}  // namespace zembo::test
