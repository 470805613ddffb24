// SQLite behind the settings store: one table of (key, kind, value) rows, prepared statements kept for the
// life of the store, keys always bound as parameters.
#include "engine/settings_store.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

enum class Kind : int { Int = 0, Float = 1, String = 2 };

// WITHOUT ROWID: the key is the row, so a lookup is one b-tree search.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kColumns[] = {"key", "kind", "value"};

// Codes that mean the file's content is not a database of ours; anything else (locked, no permission, disk
// trouble) says nothing about the content, and such a file must never be moved away.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct Failure {
    bool damaged = false;
    std::string why;
};

// Resets a statement however the call that used it ends, so it is ready (and unbound) for the next one.
class InUse {
public:
    explicit InUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~InUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than as "".
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) { BindText(stmt, 1, key); }

std::string Quoted(std::string_view key) {
    std::string quoted;
    quoted.reserve(key.size() + 2);
    quoted += '"';
    quoted += key;
    quoted += '"';
    return quoted;
}

// "<name>.broken", then "<name>.broken1", "<name>.broken2" ... whichever is free.
fs::path FreeBrokenName(const fs::path& file) {
    for (int n = 0;; ++n) {
        fs::path candidate = file;
        candidate += ".broken" + (n == 0 ? std::string() : std::to_string(n));
        fs::path candidateWal = candidate;
        candidateWal += "-wal";
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !fs::exists(candidateWal, ec)) return candidate;
    }
}

}  // namespace

struct SettingsStore::Impl {
    sqlite3* db = nullptr;
    fs::path file;
    bool readOnly = false;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    // The transaction of Transaction(): how deep the calls are, the keys it wrote (for the log line should
    // the commit fail), and whether a Save() waits for the commit.
    int depth = 0;
    std::vector<std::string> changedKeys;
    bool saveAfterCommit = false;
    std::function<void()> onSaved;  // SetChangeObserver's

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() { Close(); }

    void Close() {
        for (sqlite3_stmt** stmt : {&get, &has, &put, &erase, &eraseAll, &begin, &commit, &rollback}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        sqlite3_close(db);
        db = nullptr;
    }

    std::string Message(int rc) const { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }
    Failure FailureOf(int rc) const { return Failure{IsDamage(rc), Message(rc)}; }

    void OpenFile(const fs::path& path) {
        std::error_code ec;
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        if (ec) {
            LogError("Settings store: cannot create the folder " + path.parent_path().string() + " (" + ec.message() +
                "); settings are kept in memory for this run");
            OpenMemory();
            return;
        }
        std::optional<Failure> failure = Open(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (failure && failure->damaged) {
            if (!MoveAside(path, failure->why)) {
                OpenMemory();
                return;
            }
            failure = Open(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        }
        if (failure) {
            if (CopyReadOnly(path)) {
                LogError("Settings store " + path.string() + " cannot be written (" + failure->why +
                    "); the saved progress is shown, but nothing is saved this run");
                return;
            }
            LogError("Settings store " + path.string() + " cannot be opened (" + failure->why +
                "); settings are kept in memory for this run");
            OpenMemory();
            return;
        }
        file = path;
    }

    // A saved file in a place we cannot write (a read-only folder or medium): its content is copied into a
    // database in memory, so the player sees the saved progress and plays on; nothing reaches the file.
    bool CopyReadOnly(const fs::path& path) {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) return false;
        sqlite3* source = nullptr;
        // Read-only first; a folder that cannot even hold the journal's shared index needs "immutable".
        for (const char* mode : {"?mode=ro", "?immutable=1"}) {
            const std::string uri = "file:" + UriPath(path) + mode;
            if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                Readable(source))
                break;
            sqlite3_close(source);
            source = nullptr;
        }
        if (!source) return false;
        bool copied = false;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
            sqlite3_backup* backup = sqlite3_backup_init(db, "main", source, "main");
            copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            if (sqlite3_backup_finish(backup) != SQLITE_OK) copied = false;
        }
        sqlite3_close(source);
        if (copied) copied = !CheckContent() && !Configure();
        if (!copied) {
            Close();
            return false;
        }
        file.clear();
        readOnly = true;
        return true;
    }

    static bool Readable(sqlite3* source) {
        return sqlite3_exec(source, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // A file name as an SQLite URI path: the characters that would end the path or start an escape, escaped.
    static std::string UriPath(const fs::path& path) {
        std::string out;
        for (char c : fs::absolute(path).string()) {
            if (c == '%' || c == '?' || c == '#') {
                static constexpr char kHex[] = "0123456789ABCDEF";
                out += '%';
                out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                out += kHex[static_cast<unsigned char>(c) & 0xF];
            } else {
                out += c;
            }
        }
        return out;
    }

    void OpenMemory() {
        file.clear();
        if (std::optional<Failure> failure = Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
            LogError("Settings store: cannot open even an in-memory database (" + failure->why + ")");
    }

    // Opens, checks that the content is ours (or empty), sets the journal up and prepares the statements.
    std::optional<Failure> Open(const std::string& name, int flags) {
        int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        std::optional<Failure> failure;
        if (rc != SQLITE_OK) failure = FailureOf(rc);
        if (!failure) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, 2000);
            failure = CheckContent();
        }
        if (!failure) failure = Configure();
        if (failure) Close();
        return failure;
    }

    std::optional<Failure> CheckContent() {
        if (auto failure = CheckIntegrity()) return failure;
        return CheckSchema();
    }

    std::optional<Failure> CheckIntegrity() {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return FailureOf(rc);
        rc = sqlite3_step(stmt);
        std::optional<Failure> failure;
        if (rc == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            std::string verdict = text ? text : "";
            if (verdict != "ok") failure = Failure{true, "integrity check: " + verdict};
        } else if (rc != SQLITE_DONE) {
            failure = FailureOf(rc);
        }
        sqlite3_finalize(stmt);
        return failure;
    }

    // An empty database is adopted; one with anything but our table in our shape belongs to someone else.
    std::optional<Failure> CheckSchema() {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(
            db, "SELECT count(*) FROM sqlite_master WHERE substr(name, 1, 7) <> 'sqlite_'", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return FailureOf(rc);
        rc = sqlite3_step(stmt);
        int64_t objects = rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
        sqlite3_finalize(stmt);
        if (rc != SQLITE_ROW) return FailureOf(rc);
        if (objects == 0) return std::nullopt;

        rc = sqlite3_prepare_v2(db, "PRAGMA table_info(settings)", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return FailureOf(rc);
        size_t matching = 0;
        size_t columns = 0;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            if (columns < std::size(kColumns) && name && std::string_view(name) == kColumns[columns]) ++matching;
            ++columns;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return FailureOf(rc);
        if (columns == 0) return Failure{true, "not a settings database: it has no settings table"};
        if (matching != std::size(kColumns) || columns != std::size(kColumns))
            return Failure{true, "not a settings database: its settings table has other columns"};
        return std::nullopt;
    }

    std::optional<Failure> Configure() {
        // NORMAL in WAL mode: a commit is atomic and survives a crash of the game without waiting for the
        // disk; Save() (a checkpoint, which syncs) is what makes it survive a power loss.
        // The browser build keeps the file in memory and copies it to IndexedDB after each save: a write-ahead
        // journal's shared-memory index does not survive that copy, so there every commit goes straight into
        // the main file (one process only, so nothing is lost by it).
#ifdef __EMSCRIPTEN__
        constexpr const char* kJournal = "PRAGMA journal_mode=DELETE";
#else
        constexpr const char* kJournal = "PRAGMA journal_mode=WAL";
#endif
        for (const char* sql : {kJournal, "PRAGMA synchronous=NORMAL", kCreateTable}) {
            int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return FailureOf(rc);
        }
        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&get, "SELECT kind, value FROM settings WHERE key = ?1"},
            {&has, "SELECT 1 FROM settings WHERE key = ?1"},
            {&put, "REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)"},
            {&erase, "DELETE FROM settings WHERE key = ?1"},
            {&eraseAll, "DELETE FROM settings"},
            // IMMEDIATE: the write lock is taken (or waited for) before the first read, not at the first write,
            // so what the transaction reads cannot be overtaken by another process's commit.
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
        };
        for (auto [stmt, sql] : statements) {
            int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            if (rc != SQLITE_OK) return FailureOf(rc);
        }
        return std::nullopt;
    }

    static bool MoveAside(const fs::path& path, const std::string& why) {
        fs::path target = FreeBrokenName(path);
        std::error_code ec;
        fs::rename(path, target, ec);
        if (ec) {
            LogError("Settings store " + path.string() + " is unusable (" + why + ") and cannot be moved aside (" +
                ec.message() + "); settings are kept in memory for this run");
            return false;
        }
        // A journal left beside the old file belongs to it, not to the fresh database.
        fs::path wal = path;
        wal += "-wal";
        fs::path targetWal = target;
        targetWal += "-wal";
        fs::path shm = path;
        shm += "-shm";
        if (fs::exists(wal, ec)) fs::rename(wal, targetWal, ec);
        fs::remove(shm, ec);
        LogError("Settings store " + path.string() + " is unusable (" + why + "); moved it to " + target.string() +
            " and started empty");
        return true;
    }

    void Report(const char* action, std::string_view key) const {
        LogError(std::string("Settings store: cannot ") + action + " " + Quoted(key) + " (" + sqlite3_errmsg(db) + ")");
    }

    // The value of `key` through `take` when it holds one of `kind`, else `def`.
    template <class T, class Take>
    T Lookup(std::string_view key, Kind kind, T def, Take take) const {
        if (!get) return def;
        InUse inUse(get);
        BindKey(get, key);
        int rc = sqlite3_step(get);
        if (rc != SQLITE_ROW) {
            if (rc != SQLITE_DONE) Report("read", key);
            return def;
        }
        if (sqlite3_column_int(get, 0) != static_cast<int>(kind)) return def;
        return take(get);
    }

    static int Run(sqlite3_stmt* stmt) {
        InUse inUse(stmt);
        return sqlite3_step(stmt);
    }

    // Commits reach the disk without a checkpoint: the journal that holds them is synced. Used when another
    // connection keeps the checkpoint from finishing; whatever it has already copied into the main file it
    // syncs itself.
    bool SyncJournal() const {
        sqlite3_file* journal = nullptr;
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) != SQLITE_OK) return false;
        if (!journal || !journal->pMethods) return true;  // no journal open: every commit is in the main file
        return journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL) == SQLITE_OK;
    }

    void Save() {
        if (!db) return;
        if (depth > 0) {
            saveAfterCommit = true;
            return;
        }
        Checkpoint();
        Notify();
    }

    // A commit landed (outside a transaction, or the transaction's own) or a Save() ran.
    void Notify() {
        if (depth == 0 && onSaved) onSaved();
    }

    void Checkpoint() {
        // A no-op for a database that is not in WAL mode (in memory), whose commits are already final.
        int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (rc == SQLITE_OK) return;
        const std::string why = sqlite3_errmsg(db);
        // Busy: another process is checkpointing or still reading the journal. The commits are in the journal
        // either way; syncing it makes them as durable as a finished checkpoint would.
        if ((rc & 0xff) == SQLITE_BUSY && SyncJournal()) return;
        LogError("Settings store: cannot save (" + why + ")");
    }

    bool Transaction(const std::function<void()>& change) {
        if (depth > 0 || !begin) {
            ++depth;
            try {
                change();
            } catch (...) {
                --depth;
                throw;
            }
            --depth;
            return true;
        }
        if (Run(begin) != SQLITE_DONE) {
            // The write lock did not come in time: the change runs write by write, each of which waits again
            // and reports itself if it fails.
            change();
            return true;
        }
        depth = 1;
        changedKeys.clear();
        try {
            change();
        } catch (...) {
            depth = 0;
            Run(rollback);
            throw;
        }
        depth = 0;
        if (Run(commit) != SQLITE_DONE) {
            std::string keys;
            for (const std::string& key : changedKeys) keys += (keys.empty() ? "" : ", ") + Quoted(key);
            LogError("Settings store: cannot save " + (keys.empty() ? std::string("a change") : keys) + " (" +
                sqlite3_errmsg(db) + ")");
            if (!sqlite3_get_autocommit(db)) Run(rollback);
            saveAfterCommit = false;
            return false;
        }
        if (std::exchange(saveAfterCommit, false)) Save();
        Notify();
        return true;
    }

    void Changed(std::string_view key) {
        if (depth > 0) changedKeys.emplace_back(key);
    }

    template <class BindValue>
    void Put(std::string_view key, Kind kind, BindValue bindValue) {
        if (!put) return;
        Changed(key);
        InUse inUse(put);
        BindKey(put, key);
        sqlite3_bind_int(put, 2, static_cast<int>(kind));
        bindValue(put);
        if (sqlite3_step(put) != SQLITE_DONE) Report("write", key);
        Notify();
    }

    void RunKeyed(sqlite3_stmt* stmt, std::string_view key, const char* action) {
        if (!stmt) return;
        Changed(key);
        InUse inUse(stmt);
        BindKey(stmt, key);
        if (sqlite3_step(stmt) != SQLITE_DONE) Report(action, key);
        Notify();
    }
};

SettingsStore::SettingsStore(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->OpenFile(file);
}

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SettingsStore SettingsStore::InMemory() {
    auto impl = std::make_unique<Impl>();
    impl->OpenMemory();
    return SettingsStore(std::move(impl));
}

bool SettingsStore::ReadOnly() const { return impl_ && impl_->readOnly; }

SettingsStore::SettingsStore(SettingsStore&& other) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&& other) noexcept = default;
SettingsStore::~SettingsStore() = default;

bool SettingsStore::HasKey(std::string_view key) const {
    if (!impl_ || !impl_->has) return false;
    sqlite3_stmt* stmt = impl_->has;
    InUse inUse(stmt);
    BindKey(stmt, key);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->Report("read", key);
    return rc == SQLITE_ROW;
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (impl_) impl_->RunKeyed(impl_->erase, key, "delete");
}

void SettingsStore::DeleteAll() {
    if (!impl_ || !impl_->eraseAll) return;
    InUse inUse(impl_->eraseAll);
    if (sqlite3_step(impl_->eraseAll) != SQLITE_DONE)
        LogError(std::string("Settings store: cannot delete all keys (") + sqlite3_errmsg(impl_->db) + ")");
    impl_->Notify();
}

void SettingsStore::Save() {
    if (impl_) impl_->Save();
}

void SettingsStore::SetChangeObserver(std::function<void()> observer) {
    if (impl_) impl_->onSaved = std::move(observer);
}

bool SettingsStore::Transaction(const std::function<void()>& change) {
    if (!impl_) {
        change();
        return false;
    }
    return impl_->Transaction(change);
}

int SettingsStore::GetInt(std::string_view key, int def) const {
    if (!impl_) return def;
    return impl_->Lookup(key, Kind::Int, def, [def](sqlite3_stmt* stmt) {
        int64_t value = sqlite3_column_int64(stmt, 1);
        return std::in_range<int>(value) ? static_cast<int>(value) : def;
    });
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
    if (!impl_) return def;
    return impl_->Lookup(key, Kind::Float, def, [](sqlite3_stmt* stmt) {
        // SQLite keeps a NaN as NULL.
        if (sqlite3_column_type(stmt, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        return static_cast<float>(sqlite3_column_double(stmt, 1));
    });
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
    if (!impl_) return std::string(def);
    return impl_->Lookup(key, Kind::String, std::string(def), [](sqlite3_stmt* stmt) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        int bytes = sqlite3_column_bytes(stmt, 1);
        return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
    });
}

void SettingsStore::SetInt(std::string_view key, int value) {
    if (!impl_) return;
    impl_->Put(key, Kind::Int, [value](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); });
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!impl_) return;
    impl_->Put(key, Kind::Float, [value](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 3, value); });
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (!impl_) return;
    impl_->Put(key, Kind::String, [value](sqlite3_stmt* stmt) { BindText(stmt, 3, value); });
}

const std::filesystem::path& SettingsStore::File() const {
    static const std::filesystem::path none;
    return impl_ ? impl_->file : none;
}

}  // namespace engine
