// One game per data folder: two games on one folder would each save over the other's
// progress. The lock is an flock on a file in the folder, which the kernel drops when the
// process ends however it ends, so a killed game leaves none behind.
#pragma once

#include <memory>
#include <string>

namespace zembo {

class DataFolderLock {
public:
    // Creates the folder when missing and locks it. Null when another process holds it or
    // the lock cannot be taken; `error` then says why, naming the folder.
    static std::unique_ptr<DataFolderLock> take(const std::string& dir, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

// Name of the lock file inside the data folder.
inline constexpr const char* kDataFolderLockFile = ".zembo.lock";

// A fault that stops the game before it starts: the message on stderr and, for the window
// game, in a message box as well, since nobody may be reading its terminal.
void report_start_failure(const std::string& message, bool window);

}  // namespace zembo
