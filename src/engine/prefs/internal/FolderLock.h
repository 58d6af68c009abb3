#pragma once

#include <filesystem>

namespace engine {

/// Keeps other games out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws when it cannot be written to, or is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace engine
