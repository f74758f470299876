// File helpers for the data folder. Every store there is replaced atomically, so a crash
// or a full disk mid-write leaves the old file whole rather than half a new one.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zembo {

// A plain file name for the data folder: not empty, not "." or "..", no '/' and no NUL.
// Names are the game's own, but a path is never built from anything else.
bool is_plain_file_name(std::string_view name);

// dir + "/" + name.
std::string join_path(const std::string& dir, std::string_view name);

// Creates the folder and its parents when missing. True when it exists afterwards.
bool make_dirs(const std::string& dir);

bool is_regular_file(const std::string& path);

// The most a file of the data folder may hold; a larger one is damaged or not ours.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t(16) << 20;

enum class FileStatus { read, missing, unreadable };

// Which file a name held, and as of when: equal stamps mean the same, unchanged file.
struct FileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified_ns = 0, changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of what the path names now, or nothing when it names no regular file.
std::optional<FileStamp> stamp_of(const std::string& path);

// Why a present file could not be read.
enum class FileFault { none, open, not_regular, too_large, read };

struct FileRead {
    FileStatus status = FileStatus::missing;
    FileFault fault = FileFault::none;
    FileStamp stamp;     // when read
    std::string bytes;   // when read
    std::string reason;  // when unreadable, in words: "Permission denied", "not a regular file", ...
};

// Reads a file of the data folder. It is opened without blocking and checked on the open
// descriptor, so a pipe, a device or a folder by that name is never read from: such a file,
// one over `cap` bytes, or one that fails to open or read for any reason but not existing,
// is unreadable. Only a name that does not exist is missing.
FileRead read_data_file(const std::string& path, std::size_t cap = kMaxDataFileBytes);

// A file mapped read-only, checked as read_data_file checks it, and kept mapped for the
// life of the process (only the pages read are loaded); empty when it cannot be mapped.
std::string_view map_data_file(const std::string& path, std::size_t cap = kMaxDataFileBytes);

// A desktop stand-in's file (notifications.json, ...): its bytes when read, nothing when
// missing. One present but unreadable is named in a warning on stderr and `keep` is set:
// the caller must then never replace it, as it holds what could not be read.
std::optional<std::string> read_stand_in(const std::string& dir, std::string_view name, bool& keep);

// The whole file when read_data_file reads it, else nothing.
std::optional<std::string> read_file(const std::string& path);

// Replaces dir/name with bytes: a temporary file in the same folder is written, flushed
// to disk, renamed over the old one, and the folder itself is flushed so the rename
// lasts. Creates the folder when missing. On failure the old file is untouched, the
// temporary one removed, and false returned.
bool write_file_atomic(const std::string& dir, std::string_view name, std::string_view bytes);

// Appends one line (a '\n' is added) in a single write, creating the folder and file
// when missing. Only to a regular file, and never waiting on a pipe.
bool append_line(const std::string& dir, std::string_view name, std::string_view line);

// Removes the temporaries a write_file_atomic of one of these names left when the process
// died mid-write ("." NAME ".tmp-" and six letters or digits), regular files only. Run only
// while holding the folder's lock, since another game's temporary is in use.
void remove_leftover_temporaries(const std::string& dir, std::initializer_list<std::string_view> names);

}  // namespace zembo
