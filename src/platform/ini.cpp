/*
 * Parses ini text into ordered sections, writes it back, and builds two save stores on top: one on
 * real files and one in memory. open() fills data_ through parse_ini, read_real and write_real
 * work on data_ alone, and close() serialises it only if something was written. Names are looked
 * up through a NameIndex that stores places, not text, so every change to a list has to be matched
 * in its index. Both stores refuse the same names and values when writing.
 */
#include "platform/ini.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/files.h"
#include "platform/json.h"

namespace zembo {

namespace {

// Spelled out instead of using std::isspace, which depends on the locale and is undefined for
// negative char values.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Returns a view into the same bytes, so the result lives only as long as they do.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// The size test keeps a lone quote from counting as a pair, and keeps size() - 2 in parse_ini from
// wrapping around.
bool quoted(std::string_view v) { return v.size() >= 2 && v.front() == '"' && v.back() == '"'; }

// Gives NameIndex the name at a place. It refers to data without owning it, so it is built afresh
// for each index call.
auto section_names(const IniData& data) {
    return [&data](std::size_t i) -> std::string_view { return data.sections[i].name; };
}

auto key_names(const IniSection& s) {
    return [&s](std::size_t i) -> std::string_view { return s.entries[i].first; };
}

// Finds the section or creates it. The reference holds only until the next section is added, which
// can move them all.
IniSection& section_of(IniData& data, std::string_view name) {
    if (auto at = data.section_index.find(name, section_names(data)); at >= 0) return data.sections[std::size_t(at)];
    // Keys of "" are written without a header, so they have to precede every header; further down
    // they would be read back into the section above them.
    if (name.empty()) {
        // "" goes first: the others move one place on, once per file at most.
        data.sections.insert(data.sections.begin(), IniSection{});
        // Has to run between the insert and the add: a section at place 0 is now at place 1, and
        // add() may grow the table, which reads names by their places.
        data.section_index.shift_all();
        data.section_index.add(name, 0, section_names(data));
        return data.sections.front();
    }
    data.sections.push_back(IniSection{std::string(name), {}, {}});
    data.section_index.add(name, data.sections.size() - 1, section_names(data));
    return data.sections.back();
}

}  // namespace

// Null means the section or key is absent; a key with an empty value gives a pointer to an empty
// string. The pointer holds until the data is next changed.
const std::string* IniData::find(std::string_view section, std::string_view key) const {
    const auto s = section_index.find(section, section_names(*this));
    if (s < 0) return nullptr;
    const IniSection& sec = sections[std::size_t(s)];
    const auto k = sec.index.find(key, key_names(sec));
    return k < 0 ? nullptr : &sec.entries[std::size_t(k)].second;
}

// Names are not checked here; the write_real methods do that before they call it.
void IniData::set(std::string_view section, std::string_view key, std::string value) {
    IniSection& s = section_of(*this, section);
    if (const auto k = s.index.find(key, key_names(s)); k >= 0) {
        s.entries[std::size_t(k)].second = std::move(value);
        return;
    }
    // The entry is appended first, so that size() - 1 is its place.
    s.entries.emplace_back(std::string(key), std::move(value));
    s.index.add(key, s.entries.size() - 1, key_names(s));
}

std::string IniData::serialise() const {
    std::string out;
    for (const auto& s : sections) {
        if (s.entries.empty()) continue;
        if (!s.name.empty()) {
            // A blank line separates sections but does not open the text.
            if (!out.empty()) out += '\n';
            out += '[';
            out += s.name;
            out += "]\n";
        }
        for (const auto& [k, v] : s.entries) {
            out += k;
            out += '=';
            // Quote a value the reader would otherwise trim or unquote.
            bool wrap = !v.empty() && (is_space(v.front()) || is_space(v.back()) || quoted(v));
            // The value " 5" with its leading space is written inside quotes, and parse_ini trims
            // outside them only. A value already in quotes gets a second pair, of which the reader
            // takes off just the outer one.
            if (wrap) out += '"';
            out += v;
            if (wrap) out += '"';
            out += '\n';
        }
    }
    // A first key that itself begins with a byte order mark must not lose it when read back.
    if (out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.insert(out.begin(), '\n');
    return out;
}

IniData parse_ini(std::string_view bytes) {
    IniData data;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::string current;  // section in force; "" before any header
    while (!bytes.empty()) {
        // Without a final newline nl is npos, and substr then takes all that is left as the last
        // line.
        std::size_t nl = bytes.find('\n');
        std::string_view line = trim(bytes.substr(0, nl));
        bytes.remove_prefix(nl == std::string_view::npos ? bytes.size() : nl + 1);
        // Comments count only at the start of a line: "a=1 ; x" stores the value "1 ; x".
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            // The section in force stays as it was, so the keys that follow an unclosed header
            // join the section before it.
            if (close == std::string_view::npos) continue;  // junk
            // Text after the bracket is ignored, and "[]" goes back to the section "". A section
            // comes into being with its first key, so a header alone leaves no trace.
            current = std::string(trim(line.substr(1, close - 1)));
            continue;
        }
        // Split at the first '=', so "a=b=c" is key "a" with value "b=c".
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;  // junk
        std::string_view key = trim(line.substr(0, eq));
        if (key.empty()) continue;
        std::string_view value = trim(line.substr(eq + 1));
        // Unquoting follows the trim, so spaces inside the quotes survive.
        if (quoted(value)) value = value.substr(1, value.size() - 2);
        data.set(current, key, std::string(value));
    }
    return data;
}

std::optional<double> ini_number(std::string_view value) {
    // from_chars takes no leading '+', so it is dropped by hand; the '-' test then keeps "+-4"
    // from being read as -4.
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
        if (!value.empty() && value.front() == '-') return std::nullopt;
    }
    double v = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The end test refuses "12abc", ec refuses an empty text and "1e999", and isfinite refuses
    // "nan" and "inf", which from_chars accepts.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The empty name passes, as it stands for the keys before any header. ']' is refused because the
// reader ends the name at the first one.
bool ini_section_name_ok(std::string_view name) {
    return trim(name) == name && name.find_first_of("]\n\r") == std::string_view::npos;
}

// The first character matters because a line starting with '[', ';' or '#' would be read as a
// header or a comment.
bool ini_key_name_ok(std::string_view key) {
    return !key.empty() && trim(key) == key && key.find_first_of("=\n\r") == std::string_view::npos &&
           key.front() != '[' && key.front() != ';' && key.front() != '#';
}

namespace {

// data_, status_ and stamp_ outlive close(), so that the next open of an unchanged file can reuse
// them; is_open_ alone decides whether reads and writes have effect.
class FileIni : public IniFile {
public:
    explicit FileIni(std::string dir) : dir_(std::move(dir)) {}
    ~FileIni() override { close(); }

    // Anything by that name, readable or not: only a missing name lets the game start fresh.
    bool exists(const std::string& file) override {
        if (!is_plain_file_name(file)) return false;
        struct stat st {};
        return ::stat(join_path(dir_, file).c_str(), &st) == 0 || errno != ENOENT;
    }

    FileStatus open(const std::string& file) override {
        close();  // a second open must not lose what the first one wrote
        // Every save opens the file again: while it is the file this one last read or
        // wrote, unchanged, what it holds is known and a large save is not parsed anew.
        if (stamp_ && file == name_ && is_plain_file_name(file) && stamp_of(join_path(dir_, file)) == stamp_) {
            is_open_ = true;
            dirty_ = false;
            return status_;
        }
        // Dropped before the load, so that a failed read cannot leave an old stamp standing beside
        // the new name.
        stamp_.reset();
        name_ = file;
        data_ = IniData{};
        FileRead r;
        if (is_plain_file_name(file)) {
            r = read_data_file(join_path(dir_, file));
        } else {
            // Treated as unreadable rather than missing, which makes close() write nothing under
            // such a name.
            r.status = FileStatus::unreadable;
            r.reason = "not a name inside the data folder";
        }
        if (r.status == FileStatus::read) {
            data_ = parse_ini(r.bytes);
            stamp_ = r.stamp;
        }
        status_ = r.status;
        reason_ = std::move(r.reason);
        is_open_ = true;
        dirty_ = false;
        return status_;
    }

    const std::string& unreadable_reason() const override { return reason_; }

    // The fallback covers a closed store, an absent key and text that is not a number; such text
    // stays in data_ unchanged.
    double read_real(const std::string& section, const std::string& key, double fallback) override {
        if (!is_open_) return fallback;
        const std::string* text = data_.find(section, key);
        if (!text) return fallback;
        return ini_number(*text).value_or(fallback);
    }

    void write_real(const std::string& section, const std::string& key, double value) override {
        // A value that cannot be read back is not stored: the key keeps its old value.
        if (!is_open_ || !std::isfinite(value) || !ini_section_name_ok(section) || !ini_key_name_ok(key))
            return;
        data_.set(section, key, format_real(value));
        dirty_ = true;
    }

    // May be called repeatedly: open() and the destructor both rely on a second call doing
    // nothing.
    void close() override {
        if (!is_open_) return;
        is_open_ = false;
        if (!dirty_) return;
        dirty_ = false;
        if (status_ == FileStatus::unreadable) {
            std::fprintf(stderr, "zembo: %s in the data folder cannot be read (%s); it is left as it is, unsaved\n",
                         name_.c_str(), reason_.c_str());
            return;
        }
        // If the write fails, data_ no longer matches the file, and without a stamp the next open
        // reads it again.
        stamp_.reset();
        if (!write_file_atomic(dir_, name_, data_.serialise())) {
            std::fprintf(stderr, "zembo: could not write %s in the data folder\n", name_.c_str());
            return;
        }
        // Matters when the file was missing at open: a reopen from memory must now report it as
        // read.
        status_ = FileStatus::read;  // the file now holds data_
        stamp_ = stamp_of(join_path(dir_, name_));
    }

private:
    std::optional<FileStamp> stamp_;  // of the file data_ holds, when known
    std::string dir_;
    std::string name_;
    std::string reason_;
    FileStatus status_ = FileStatus::missing;
    IniData data_;
    bool is_open_ = false;
    bool dirty_ = false;
};

}  // namespace

std::unique_ptr<IniFile> make_file_ini(const std::string& data_dir) {
    return std::make_unique<FileIni>(data_dir);
}

// Fake -------------------------------------------------------------------------------

bool FakeIni::exists(const std::string& file) { return files_.count(file) != 0; }

FileStatus FakeIni::open(const std::string& file) {
    // Runs before the new name is set and logged, so the earlier file is saved under its own name
    // and its close comes first in the log.
    close();
    log_.push_back("open " + file);
    open_name_ = file;
    auto it = files_.find(file);
    auto bad = unreadable_.find(file);
    // A reason set for a file that does not exist has no effect: the open reports it as missing.
    read_failed_ = it != files_.end() && bad != unreadable_.end() && !bad->second.empty();
    reason_ = read_failed_ ? bad->second : std::string();
    data_ = it == files_.end() || read_failed_ ? IniData{} : parse_ini(it->second);
    is_open_ = true;
    dirty_ = false;
    if (read_failed_) return FileStatus::unreadable;
    return it == files_.end() ? FileStatus::missing : FileStatus::read;
}

double FakeIni::read_real(const std::string& section, const std::string& key, double fallback) {
    if (!is_open_) return fallback;
    const std::string* text = data_.find(section, key);
    if (!text) return fallback;
    return ini_number(*text).value_or(fallback);
}

void FakeIni::write_real(const std::string& section, const std::string& key, double value) {
    if (!is_open_ || !std::isfinite(value) || !ini_section_name_ok(section) || !ini_key_name_ok(key))
        return;
    data_.set(section, key, format_real(value));
    dirty_ = true;
}

void FakeIni::close() {
    if (!is_open_) return;
    is_open_ = false;
    // What was written is dropped and files_ keeps its old bytes, as with a real file that cannot
    // be read.
    if (dirty_ && read_failed_) {
        log_.push_back("close " + open_name_ + " unreadable, not written");
        dirty_ = false;
        return;
    }
    if (dirty_) files_[open_name_] = data_.serialise();
    // Still needs dirty_, which is why the flag is reset only afterwards.
    log_.push_back("close " + open_name_ + (dirty_ ? " written" : " unchanged"));
    dirty_ = false;
}

// Shows stored bytes only: values written since the last open appear after close().
std::optional<std::string> FakeIni::file(const std::string& file) const {
    auto it = files_.find(file);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

}  // namespace zembo
