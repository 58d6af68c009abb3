/*
 * Compares committing ten changed preferences through the engine with doing the same in SQLite
 * directly. Both benchmarks write the same keys with a rising value, so each write changes what is
 * stored. The baseline opens its own database in the test world's folder, prepares three
 * statements once, and runs them in the order begin, ten puts, commit.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "engine/core/Frame.h"
#include "engine/prefs/Preferences.h"
#include "support/World.h"

namespace {

std::vector<std::string> TenKeys() {
    std::vector<std::string> keys;
    while (keys.size() < 10) {
        keys.push_back(fmt::format("ATTEMPT_COUNT_{}", keys.size()));
    }
    return keys;
}

/// One frame's ten changed keys, from the writes to the commit.
void SaveCommit(benchmark::State& state) {
    const test::World world;
    const std::vector<std::string> keys = TenKeys();
    int value = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        for (const std::string& key : keys) {
            engine::Preferences::SetInt(key, ++value);
        }
        // Runs the commit moment by itself, so the rest of a frame is not timed.
        engine::detail::RunMoment(engine::Moment::Commit);
    }
}
BENCHMARK(SaveCommit);

/// The same in bare SQLite, with the same settings and prepared statements.
void SaveCommitBaseline(benchmark::State& state) {
    const test::World world;
    sqlite3* database = nullptr;
    sqlite3_open((world.Folder() / "baseline.db").c_str(), &database);
    // The exclusive lock is set before WAL mode, so SQLite keeps the WAL index in its own memory
    // instead of a shared file.
    sqlite3_exec(database,
                 "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL;"
                 "PRAGMA journal_mode = WAL;"
                 "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    const auto prepare = [database](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        return statement;
    };
    const auto run = [&state](sqlite3_stmt* statement) {
        // None of the three statements returns rows, so anything but SQLITE_DONE is a failure. The
        // reset lets the statement run again.
        if (sqlite3_step(statement) != SQLITE_DONE) {
            state.SkipWithError("SQLite refused a statement");
        }
        sqlite3_reset(statement);
    };
    sqlite3_stmt* begin = prepare("BEGIN");
    sqlite3_stmt* put = prepare("REPLACE INTO preferences VALUES (?, ?)");
    sqlite3_stmt* commit = prepare("COMMIT");

    const std::vector<std::string> keys = TenKeys();
    int value = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        run(begin);
        for (const std::string& key : keys) {
            // SQLITE_STATIC makes SQLite use the key's own memory without a copy, so keys must
            // stay unchanged while the statement is in use.
            sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(put, 2, ++value);
            run(put);
        }
        run(commit);
    }
    // sqlite3_close refuses to close a database that still has unfinalized statements.
    for (sqlite3_stmt* statement : {begin, put, commit}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
}
BENCHMARK(SaveCommitBaseline);

}  // namespace
