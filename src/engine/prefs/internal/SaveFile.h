#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/internal/FolderLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The preferences on disk: one SQLite table in the data folder.
class SaveFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    /// Throws when the folder cannot be written to, or another game is using it.
    explicit SaveFile(const std::filesystem::path& folder);

    /// Writes nothing, so it works on a full disk. A damaged file is moved aside with a warning and
    /// counts as empty; any other failure throws, and leaves the file as it is.
    Preferences::Values Read();

    /// Stores the `changed` keys, or removes those that `values` lacks: all of them or, when it
    /// throws, none.
    void Write(const Preferences::Values& values, const Keys& changed);

    /// A write survives the process at once; after this, a loss of power too.
    void Sync();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    struct Writer {
        Statement begin;
        Statement put;
        Statement remove;
        Statement commit;
    };

    void Open();
    void Close();
    void PrepareToWrite();
    void WriteKey(const std::string& key, const Preferences::Values& values);
    Preferences::Values ReadTable();
    void MoveAside(std::string_view reason);

    Statement Prepare(const char* sql);
    /// Whether it gave a row; after the last one the statement can run again.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int code);

    FolderLock _lock;
    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Closer> _database;
    Writer _writer;
};

}  // namespace engine
