/*
 * Reads, maps, stamps, replaces and appends files over plain POSIX calls. Reads with contents pass
 * through open_checked: read_data_file and map_data_file call it, and read_stand_in and read_file
 * build on read_data_file. Writers check the name and call make_dirs first, then either rename a
 * finished temporary into place or append to the file itself. Failures come back as false, an
 * empty value or a status in FileRead.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zembo {

namespace {

// write() may take fewer bytes than offered, so the view is shortened by what went out and the
// rest is tried again: 10 bytes with 4 accepted leaves 6 for the next turn. Empty input succeeds
// without a call.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

bool is_dir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void sync_dir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool is_plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string join_path(const std::string& dir, std::string_view name) {
    std::string path = dir;
    // An empty dir adds no slash, since "/name" would point at the root instead of the current
    // folder.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

bool make_dirs(const std::string& dir) {
    if (dir.empty()) return false;
    if (is_dir(dir)) return true;
    // mkdir makes one level only, so each prefix is made in turn, parents first: "a/b" gives "a"
    // at pos 1 and "a/b" at pos 3. Starting at 1 keeps the leading '/' of an absolute path from
    // giving an empty part.
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        std::string part = dir.substr(0, pos);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return is_dir(dir);
}

bool is_regular_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Seconds and nanoseconds are joined into one number: 5 s and 7 ns become 5000000007.
FileStamp stamp_from(const struct stat& st) {
    return FileStamp{st.st_dev, st.st_ino, (unsigned long long)st.st_size,
                     st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec,
                     st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec};
}

}  // namespace

std::optional<FileStamp> stamp_of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stamp_from(st);
}

namespace {

std::string too_large_reason(std::size_t cap) { return "larger than " + std::to_string(cap >> 20) + " MiB"; }

// Opens a file of the data folder for reading and checks it on the descriptor: the open
// descriptor, or -1 with `r` saying why (missing, or unreadable and its fault).
int open_checked(const std::string& path, std::size_t cap, FileRead& r, struct stat& st) {
    // O_NONBLOCK: opening a pipe must not wait for a writer, nor a device for its line.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Callers build the reason from errno before this runs, so the close here cannot change it.
    auto fail = [&](FileFault fault, std::string reason) {
        if (fd >= 0) ::close(fd);
        r.status = FileStatus::unreadable;
        r.fault = fault;
        r.reason = std::move(reason);
        return -1;
    };
    // ENOENT leaves `r` as it was made, with the status missing; another error, such as a denied
    // permission, becomes unreadable.
    if (fd < 0) return errno == ENOENT ? -1 : fail(FileFault::open, std::strerror(errno));
    if (::fstat(fd, &st) != 0) return fail(FileFault::open, std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return fail(FileFault::not_regular, "a folder, not a file");
    if (!S_ISREG(st.st_mode)) return fail(FileFault::not_regular, "not a regular file");
    if (std::size_t(st.st_size) > cap) return fail(FileFault::too_large, too_large_reason(cap));
    return fd;
}

}  // namespace

FileRead read_data_file(const std::string& path, std::size_t cap) {
    FileRead r;
    struct stat st {};
    const int fd = open_checked(path, cap, r, st);
    if (fd < 0) return r;
    auto fail = [&](FileFault fault, std::string reason) {
        ::close(fd);
        r.status = FileStatus::unreadable;
        r.fault = fault;
        r.bytes.clear();
        r.reason = std::move(reason);
        return r;
    };
    const std::string too_large = too_large_reason(cap);
    r.bytes.reserve(std::size_t(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(FileFault::read, std::strerror(errno));
        }
        if (n == 0) break;
        // A file growing while read counts, not only its size when opened.
        if (r.bytes.size() + std::size_t(n) > cap) return fail(FileFault::too_large, too_large);
        r.bytes.append(buf, std::size_t(n));
    }
    ::close(fd);
    r.status = FileStatus::read;
    // The stamp was taken before the first read, so a change made during the read can still show
    // up as a difference when stamp_of is asked later.
    r.stamp = stamp_from(st);
    return r;
}

std::string_view map_data_file(const std::string& path, std::size_t cap) {
    FileRead r;
    struct stat st {};
    const int fd = open_checked(path, cap, r, st);
    // mmap refuses a length of zero, so an empty file ends here, and its result looks the same as
    // a failed open.
    if (fd < 0 || st.st_size == 0) {
        if (fd >= 0) ::close(fd);
        return {};
    }
    void* p = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    return p == MAP_FAILED ? std::string_view{} : std::string_view(static_cast<const char*>(p), std::size_t(st.st_size));
}

std::optional<std::string> read_stand_in(const std::string& dir, std::string_view name, bool& keep) {
    const std::string n(name);
    FileRead r = read_data_file(join_path(dir, n));
    keep = r.status == FileStatus::unreadable;
    if (keep)
        std::fprintf(stderr, "zembo: %s in the data folder cannot be read (%s); it is left as it is, unchanged\n",
                     n.c_str(), r.reason.c_str());
    if (r.status != FileStatus::read) return std::nullopt;
    return std::move(r.bytes);
}

std::optional<std::string> read_file(const std::string& path) {
    FileRead r = read_data_file(path);
    if (r.status != FileStatus::read) return std::nullopt;
    return std::move(r.bytes);
}

bool write_file_atomic(const std::string& dir, std::string_view name, std::string_view bytes) {
    if (!is_plain_file_name(name) || !make_dirs(dir)) return false;
    std::string target = join_path(dir, name);
    // The temporary sits in the target's folder because rename cannot cross file systems. Its form
    // is the one remove_leftover_temporaries looks for, so the two must change together.
    std::string tmpl = join_path(dir, "." + std::string(name) + ".tmp-XXXXXX");
    std::vector<char> tmp(tmpl.begin(), tmpl.end());
    tmp.push_back('\0');
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // The flush must come before the rename: otherwise a crash could leave the new name in place
    // with its bytes not yet on disk.
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released even when writing
    // failed; its own error also stops the rename.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.data(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.data());
        return false;
    }
    sync_dir(dir);
    return true;
}

bool append_line(const std::string& dir, std::string_view name, std::string_view line) {
    if (!is_plain_file_name(name) || !make_dirs(dir)) return false;
    std::string path = join_path(dir, name);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::string text(line);
    text += '\n';
    // One write with O_APPEND: a line is never interleaved or split by another writer.
    bool ok = write_all(fd, text);
    ok = (::close(fd) == 0) && ok;
    return ok;
}

void remove_leftover_temporaries(const std::string& dir, std::initializer_list<std::string_view> names) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    auto alnum = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    auto leftover = [&](std::string_view entry) {
        for (std::string_view name : names) {
            const std::string prefix = "." + std::string(name) + ".tmp-";
            // For "a.json" the prefix is ".a.json.tmp-", 12 characters, so only entries of 18
            // characters go on to the test of their tail.
            if (entry.size() != prefix.size() + 6 || entry.substr(0, prefix.size()) != prefix) continue;
            std::string_view tail = entry.substr(prefix.size());
            bool ok = true;
            for (char c : tail) ok = ok && alnum(c);
            if (ok) return true;
        }
        return false;
    };
    while (dirent* e = ::readdir(d)) {
        if (!leftover(e->d_name)) continue;
        struct stat st {};
        // The entry itself is looked at, not what it points to, so a symbolic link does not count
        // as a regular file and stays.
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

}  // namespace zembo
