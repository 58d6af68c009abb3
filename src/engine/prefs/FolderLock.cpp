/*
 * Claims a data folder for one running game by holding a lock on it from construction to
 * destruction. The folder is created if need be, and a folder that cannot be used ends
 * construction with an exception.
 */
#include "engine/prefs/internal/FolderLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void RefuseFolder(const std::filesystem::path& folder, int error) {
    throw std::runtime_error(fmt::format("the data folder {} cannot be written to: {}",
                                         folder.string(), std::generic_category().message(error)));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        RefuseFolder(folder, error.value());
    }
    // Opening for reading would succeed even on a folder that cannot be written to, so this is
    // asked separately.
    if (access(folder.c_str(), W_OK) != 0) {
        RefuseFolder(folder, errno);
    }
    // The lock is on the folder itself, so taking it needs no room on the disk.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        RefuseFolder(folder, errno);
    }
    // Does not wait. Only a lock held elsewhere is refused; after other failures the game goes on
    // without one.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(_descriptor);
        throw std::runtime_error(
            fmt::format("another game is already using the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor also gives up the lock.
    close(_descriptor);
}

}  // namespace engine
