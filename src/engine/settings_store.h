// The key-value settings store: typed int / float / string values kept in one SQLite file (WAL journal).
// Each write is its own transaction, so it lands whole or not at all; Save() checkpoints the journal into the
// main file so that everything written so far also survives a power loss, not only a crash of the game.
//
// Several processes may share one file (two windows of the game, two jobs on one data folder). Nothing is
// cached: every read sees every commit made so far, and a write touches only its own key, so no process ever
// overwrites another's keys. A change that reads before it writes (a counter, a best result) runs inside
// Transaction(), which holds the file's write lock from its first read to its commit, so no other process's
// commit can fall between the two. A busy file is waited for (up to two seconds) before a write gives up.
//
// The store never throws and never takes the game down: a file that is not ours (damaged, not SQLite, or SQLite
// with another schema) is moved aside as "<name>.broken", "<name>.broken1", ... with one log line and the store
// starts empty; a saved file that can be read but not written (a read-only folder) is copied into memory, so
// the saved values are there but nothing is saved; a file that cannot be opened at all leaves the store
// working in memory, empty, for this run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    // Opens or creates the database file, creating its folders.
    explicit SettingsStore(const std::filesystem::path& file);
    // A store that never touches the disk (tests, and the fall-back when the file is unusable).
    static SettingsStore InMemory();

    SettingsStore(SettingsStore&& other) noexcept;
    SettingsStore& operator=(SettingsStore&& other) noexcept;
    ~SettingsStore();

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Makes every write so far durable. When another process holds the journal (it is checkpointing, or
    // reading), the journal itself is synced instead, which keeps the commits just as safe.
    void Save();
    // Called after every commit (a write outside a transaction, a transaction's end) and every Save(): where
    // the file must be copied on to lasting storage (the browser's), this is when.
    void SetChangeObserver(std::function<void()> observer);

    // Runs `change` as one transaction: its reads see the latest commit of every process and no other process
    // writes before it commits. A call inside another one joins it. A Save() asked for inside runs after the
    // commit. False, with one log line naming the keys, when the change could not be committed.
    bool Transaction(const std::function<void()>& change);

    // A missing key, or one holding another kind of value, reads as `def`.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    // A write replaces the key's value and kind.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // The database file; empty when the store lives in memory.
    const std::filesystem::path& File() const;
    // The saved file could be read but not written: the store holds its values in memory, and saves nothing.
    bool ReadOnly() const;

private:
    struct Impl;
    explicit SettingsStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
