/*
 * Reads the whole table into a map, and afterwards writes only the changed keys, one transaction
 * per call. Read opens the connection and leaves it open for Write, which prepares its statements
 * when first needed. Any failed Write closes the connection, so the next one opens and prepares
 * again. Check turns SQLite's result codes into exceptions and tells damaged content from other
 * trouble, which decides whether Read moves the file aside or gives up.
 */
#include "engine/prefs/internal/SaveFile.h"

#include <limits>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// The file's content is at fault, not the disk or the permissions.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The length comes from SQLite, not from a terminator, so text with zero bytes in it survives. An
// empty value may come as a null pointer and becomes an empty string.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
    return bytes != nullptr ? std::string(bytes, size) : std::string();
}

// The `value` column is declared without a type, so SQLite keeps each value as it was bound: 3
// comes back as an int and 3.0f as a float.
Preferences::Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL:  // How SQLite stores a NaN.
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return ColumnText(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int place, int value) {
    return sqlite3_bind_int(statement, place, value);
}

int Bind(sqlite3_stmt* statement, int place, float value) {
    return sqlite3_bind_double(statement, place, value);
}

// SQLITE_STATIC means that SQLite does not copy the text, so the string must stay unchanged until
// the statement has run. WriteKey steps right after binding, and binds anew before the next step.
int Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    return sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SaveFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// The lock is the first member: it is taken before the database is touched and let go after it is
// closed. The absolute path keeps pointing at the same file if the working directory changes.
SaveFile::SaveFile(const std::filesystem::path& folder)
    : _lock(folder), _path(std::filesystem::absolute(folder) / "saves.db") {}

Preferences::Values SaveFile::Read() {
    if (!std::filesystem::exists(_path)) {
        return {};
    }
    try {
        Open();
        return ReadTable();
    } catch (const DamagedFile& damage) {
        // DamagedFile is a runtime_error too, so its handler has to come before the general one.
        MoveAside(damage.what());
        return {};
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("the saves in {} cannot be used: {}", _path.string(), error.what()));
    }
}

void SaveFile::Write(const Preferences::Values& values, const Keys& changed) {
    try {
        // PrepareToWrite sets `commit` last, so a non-null `commit` means that the table exists
        // and all four statements are ready.
        if (!_writer.commit) {
            PrepareToWrite();
        }
        Step(_writer.begin);
        for (const std::string& key : changed) {
            WriteKey(key, values);
        }
        Step(_writer.commit);
    } catch (const std::runtime_error&) {
        Close();  // Rolls back, and lets the next attempt start from a clean connection.
        throw;
    }
}

void SaveFile::Sync() {
    if (_writer.commit) {
        // The log is synced first. If folding it into the file then fails, it simply stays.
        sqlite3_wal_checkpoint(_database.get(), nullptr);
    }
}

void SaveFile::Open() {
    sqlite3* database = nullptr;
    const int code = sqlite3_open(_path.c_str(), &database);
    // SQLite usually gives a handle even when opening fails. It is stored before the check because
    // it must be closed, and because Check takes the message from it.
    _database.reset(database);
    Check(code);
    // SQLite falls back to read-only access without an error when it may not write the file.
    // Asking here brings that up on opening instead of at the first save.
    if (sqlite3_db_readonly(database, "main") == 1) {
        throw std::runtime_error("the file is read-only");
    }
    // Exclusive, the write-ahead log needs no shared-memory file, which a full disk would deny.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void SaveFile::Close() {
    // The statements go first, since sqlite3_close refuses to close a connection that still has
    // some.
    _writer = {};
    _database.reset();
}

void SaveFile::PrepareToWrite() {
    if (!_database) {
        Open();
    }
    // With NORMAL, a commit in write-ahead mode does not wait for the disk; Sync makes up for that
    // with a checkpoint. The table must exist before the statements below are prepared, or
    // preparing them fails.
    Execute(
        "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    _writer.begin = Prepare("BEGIN");
    _writer.put = Prepare("REPLACE INTO preferences VALUES (?, ?)");
    _writer.remove = Prepare("DELETE FROM preferences WHERE key = ?");
    _writer.commit = Prepare("COMMIT");
}

// What `values` holds now decides the action, so a key that was set and then deleted before the
// save takes one DELETE, which does no harm if the table never had it.
void SaveFile::WriteKey(const std::string& key, const Preferences::Values& values) {
    const auto found = values.find(key);
    const Statement& statement = found != values.end() ? _writer.put : _writer.remove;
    Check(Bind(statement.get(), 1, key));
    if (found != values.end()) {
        Check(std::visit([&](const auto& value) { return Bind(statement.get(), 2, value); },
                         found->second));
    }
    Step(statement);
}

Preferences::Values SaveFile::ReadTable() {
    // The check gives the single row "ok" for a sound file, or else the first problem it finds.
    if (const Statement check = Prepare("PRAGMA quick_check(1)");
        Step(check) && ColumnText(check.get(), 0) != "ok") {
        throw DamagedFile("its pages do not add up");
    }
    Preferences::Values values;
    // A game that was ended during its very first save leaves a file with no table.
    if (Step(Prepare("SELECT 1 FROM sqlite_schema"))) {
        // If the schema has other entries but no such table, preparing this fails with
        // SQLITE_ERROR, which Check counts as damage.
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) {
            values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
        }
    }
    return values;
}

void SaveFile::MoveAside(std::string_view reason) {
    // Closing would otherwise fold the log into the damaged file.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
    std::string aside;
    // Takes the first free number: if "saves.db.damaged-1" exists, the next try is
    // "saves.db.damaged-2". The test for an empty name makes the loop run at least once.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _path.string(), number);
    }
    // The side files keep their suffixes, so they still belong to the renamed database. The main
    // file goes last, so no old log is left beside a new "saves.db".
    for (const char* suffix : {"-wal", "-journal", ""}) {
        if (std::filesystem::exists(_path.string() + suffix)) {
            std::filesystem::rename(_path.string() + suffix, aside + suffix);
        }
    }
    Log::Warning("the saves cannot be read ({}); they were moved to {} and the game starts afresh",
                 reason, aside);
}

SaveFile::Statement SaveFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

// A statement that gave a row stays in the middle of its run until it is stepped to the end or
// finalized. Otherwise the reset both readies it for another run and returns the error of the
// failed step, if there was one.
bool SaveFile::Step(const Statement& statement) {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) {
        return true;
    }
    Check(sqlite3_reset(statement.get()));
    return false;
}

void SaveFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

void SaveFile::Check(int code) {
    if (code == SQLITE_OK) {
        return;
    }
    const char* message = sqlite3_errmsg(_database.get());
    // SQLITE_ERROR covers SQL that does not fit the file, such as a missing table or column. A
    // full disk or a failed read has its own code and becomes a plain runtime_error, so the file
    // is not moved.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        throw DamagedFile(message);
    }
    throw std::runtime_error(message);
}

}  // namespace engine
