// The key-value save file in ini format: "[section]" lines and "key=value" lines.
// The reader takes any bytes; the writer replaces the file atomically.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace zembo {

class IniFile {
public:
    virtual ~IniFile() = default;
    virtual bool exists(const std::string& file) = 0;   // file name inside the data folder
    // Loads the file (tolerant: any bytes that could be read), or starts empty when it is
    // missing or unreadable. The close after an unreadable open writes nothing, so a file
    // that could not be read is never replaced by what the game knows without it.
    virtual FileStatus open(const std::string& file) = 0;
    // Why the last open found its file unreadable, in words.
    virtual const std::string& unreadable_reason() const = 0;
    virtual double read_real(const std::string& section, const std::string& key, double fallback) = 0;
    virtual void write_real(const std::string& section, const std::string& key, double value) = 0;
    virtual void close() = 0;                           // writes back if anything was written
};
std::unique_ptr<IniFile> make_file_ini(const std::string& data_dir);  // real one

// The parsed contents of an ini file. Values are kept as their text, so keys that are not
// numbers survive a rewrite. The section "" (keys before any header, or under "[]") is
// always first.
// Places in a list of named things, found by name in constant time. It holds only the
// places, and reads the names from the list, so a large file costs no second copy of them.
class NameIndex {
public:
    // The place of `name`, or -1; `name_at(place)` gives the list's name at a place.
    template <class NameAt>
    std::ptrdiff_t find(std::string_view name, NameAt name_at) const {
        if (slots_.empty()) return -1;
        for (std::size_t i = hash(name) & mask();; i = (i + 1) & mask()) {
            if (slots_[i] == 0) return -1;
            if (name_at(slots_[i] - 1) == name) return std::ptrdiff_t(slots_[i] - 1);
        }
    }
    // Records that the list's new last thing, at `place`, has this name (not yet indexed).
    template <class NameAt>
    void add(std::string_view name, std::size_t place, NameAt name_at) {
        if ((count_ + 1) * 2 > slots_.size()) grow(name_at);
        put(name, place);
        ++count_;
    }
    // After the list's things all moved one place on.
    void shift_all() {
        for (auto& s : slots_)
            if (s) ++s;
    }

private:
    static std::size_t hash(std::string_view s) { return std::hash<std::string_view>{}(s); }
    std::size_t mask() const { return slots_.size() - 1; }
    void put(std::string_view name, std::size_t place) {
        std::size_t i = hash(name) & mask();
        while (slots_[i] != 0) i = (i + 1) & mask();
        slots_[i] = place + 1;
    }
    template <class NameAt>
    void grow(NameAt name_at) {
        std::vector<std::size_t> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, 0);
        for (std::size_t s : old)
            if (s) put(name_at(s - 1), s - 1);
    }
    std::vector<std::size_t> slots_;  // place + 1, or 0 for empty
    std::size_t count_ = 0;
};

struct IniSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // in order of first appearance
    NameIndex index;  // of the keys
};

// Reading and setting take constant time, so a file of any size parses in time linear in
// its size. Change sections only through set(), which keeps the indexes.
struct IniData {
    std::vector<IniSection> sections;
    NameIndex section_index;  // of the section names

    const std::string* find(std::string_view section, std::string_view key) const;
    // Sets a value; a new key goes after the others of its section, an old one keeps its place.
    void set(std::string_view section, std::string_view key, std::string value);
    // Text that parse_ini reads back to the same data.
    std::string serialise() const;
};

// Tolerant reader: a UTF-8 byte order mark, CR LF line ends, blank lines, ';' and '#'
// comments and junk lines are skipped; white space around names and values is dropped,
// and one pair of double quotes around a value. A repeated section continues the first
// one; a repeated key takes the last value, in the place of the first.
IniData parse_ini(std::string_view bytes);

// A value read as a number: the whole text must be one finite number ("12", "-3.5",
// "1e20", "+4"). Anything else (empty, "nan", "inf", "12abc") is nothing.
std::optional<double> ini_number(std::string_view value);

// Whether a section or key name can be written and read back as itself.
bool ini_section_name_ok(std::string_view name);
bool ini_key_name_ok(std::string_view key);

// In-memory save files with the real one's semantics, for tests. A test can place file
// contents before the game opens them, read what was written, and read the log of calls
// ("open NAME", "close NAME written" / "close NAME unchanged").
class FakeIni : public IniFile {
public:
    bool exists(const std::string& file) override;
    FileStatus open(const std::string& file) override;
    const std::string& unreadable_reason() const override { return reason_; }
    double read_real(const std::string& section, const std::string& key, double fallback) override;
    void write_real(const std::string& section, const std::string& key, double value) override;
    void close() override;

    void set_file(const std::string& file, std::string bytes) { files_[file] = std::move(bytes); }
    void remove_file(const std::string& file) { files_.erase(file); }
    // The file is present but every open fails to read it, for this reason; an empty
    // reason makes it readable again.
    void set_unreadable(const std::string& file, std::string reason) { unreadable_[file] = std::move(reason); }
    // The bytes last written back, or nothing when the file does not exist.
    std::optional<std::string> file(const std::string& file) const;
    const std::vector<std::string>& log() const { return log_; }

private:
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> unreadable_;
    std::vector<std::string> log_;
    std::string open_name_;
    std::string reason_;
    IniData data_;
    bool is_open_ = false;
    bool dirty_ = false;
    bool read_failed_ = false;
};

}  // namespace zembo
