/*
 * Guards a data folder with an flock on a file inside it, and reports faults that stop the start.
 * take() creates the folder, opens the lock file, checks it and locks it; the returned object owns
 * the descriptor, and so the lock.
 */
#include "platform/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace zembo {

std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::string& dir, std::string& error) {
    if (!make_dirs(dir)) {
        error = "the data folder " + dir + " cannot be created";
        return nullptr;
    }
    const std::string path = join_path(dir, kDataFolderLockFile);
    // O_NOFOLLOW refuses a symbolic link in the lock file's place. O_CLOEXEC keeps the descriptor
    // out of programs the game executes, where it would hold the lock on after the game ended.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "the data folder " + dir + " cannot be locked: " + std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "the data folder " + dir + " cannot be locked: " + kDataFolderLockFile + " is not a regular file";
        return nullptr;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool busy = errno == EWOULDBLOCK;
        // Copied before close(), which may change errno.
        const std::string why = std::strerror(errno);
        ::close(fd);
        error = busy ? "the data folder " + dir + " is in use by another game"
                     : "the data folder " + dir + " cannot be locked: " + why;
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

void report_start_failure(const std::string& message, bool window) {
    std::fprintf(stderr, "zembo: %s\n", message.c_str());
    if (window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zembo", message.c_str(), nullptr);
}

}  // namespace zembo
