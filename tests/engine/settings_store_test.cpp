// The settings store: typed values, deletion, persistence across a reopen and a real process restart, and
// files that are not ours being moved aside without losing their bytes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/settings_store.h"

using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings_store_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs" / "settings.db";
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
    }
    void TearDown() override {
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    fs::path file;
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

}  // namespace

TEST(SettingsStoreMemory, EachKindRoundTripsAndAnotherKindReadsAsTheDefault) {
    SettingsStore store = SettingsStore::InMemory();
    EXPECT_TRUE(store.File().empty());
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetFloat("tenth", 0.1f);
    store.SetString("text", "Ruby \xE2\x99\xA6 \"quoted\"\n");
    store.SetString("empty", "");
    store.SetInt("", 7);  // the empty key is a key like any other

    EXPECT_EQ(store.GetInt("min", 1), INT_MIN);
    EXPECT_EQ(store.GetInt("max", 1), INT_MAX);
    EXPECT_EQ(store.GetFloat("tenth", 1), 0.1f);
    EXPECT_EQ(store.GetString("text", "x"), "Ruby \xE2\x99\xA6 \"quoted\"\n");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "x"), "");
    EXPECT_EQ(store.GetInt("", 0), 7);

    EXPECT_EQ(store.GetFloat("min", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("max", "def"), "def");
    EXPECT_EQ(store.GetInt("tenth", -3), -3);
    EXPECT_EQ(store.GetInt("text", -4), -4);
    EXPECT_EQ(store.GetInt("absent", -5), -5);

    // A write replaces the kind along with the value.
    store.SetString("min", "now text");
    EXPECT_EQ(store.GetInt("min", 9), 9);
    EXPECT_EQ(store.GetString("min"), "now text");
}

TEST(SettingsStoreMemory, KeysAreDataNotSql) {
    SettingsStore store = SettingsStore::InMemory();
    const std::string hostile = "x'); DELETE FROM settings; --";
    store.SetInt("kept", 1);
    store.SetString(hostile, "v");
    store.DeleteKey(hostile + "'");
    EXPECT_EQ(store.GetString(hostile), "v");
    EXPECT_EQ(store.GetInt("kept"), 1);
}

TEST(SettingsStoreMemory, DeleteKeyAndDeleteAll) {
    SettingsStore store = SettingsStore::InMemory();
    store.SetInt("a", 1);
    store.SetFloat("b", 2);
    store.SetString("c", "3");
    store.DeleteKey("a");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    store.SetInt("a", 5);  // still usable afterwards
    EXPECT_EQ(store.GetInt("a"), 5);
}

// The change observer (the browser copies the file on after each call): once per commit, so once for a whole
// transaction however many writes it holds, and once per Save().
TEST(SettingsStoreMemory, TheChangeObserverHearsEachCommitAndSave) {
    SettingsStore store = SettingsStore::InMemory();
    int calls = 0;
    store.SetChangeObserver([&calls] { ++calls; });
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.DeleteKey("a");
    store.DeleteAll();
    EXPECT_EQ(calls, 4);
    calls = 0;
    store.Transaction([&store] {
        store.SetInt("a", 2);
        store.SetInt("b", 3);
        store.Save();  // runs after the commit
    });
    EXPECT_EQ(calls, 2) << "the commit, then the save asked for inside";
    calls = 0;
    store.Save();
    EXPECT_EQ(calls, 1);
    store.SetChangeObserver(nullptr);
    store.SetInt("a", 4);
    EXPECT_EQ(calls, 1);
}

TEST_F(SettingsStoreTest, ValuesSurviveAReopenWithOrWithoutSave) {
    {
        SettingsStore store(file);  // the "prefs" folder does not exist yet
        EXPECT_EQ(store.File(), file);
        store.SetInt("saved", 11);
        store.SetFloat("f", -2.75f);
        store.Save();
        store.SetString("unsaved", "still here");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("saved"), 11);
    EXPECT_EQ(store.GetFloat("f"), -2.75f);
    EXPECT_EQ(store.GetString("unsaved"), "still here");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(logged.empty());
}

// The writer is a separate (forked) process that dies without closing the database, as a killed game would:
// every finished write must still be there, saved or not.
TEST_F(SettingsStoreTest, WritesSurviveAProcessThatDiesWithoutClosing) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            auto* store = new SettingsStore(file);  // never deleted: the process ends with it open
            store->SetInt("coins", 42);
            store->Save();
            store->SetString("after_save", "yes");
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("coins"), 42);
    EXPECT_EQ(store.GetString("after_save"), "yes");
}

namespace {
struct UnusableFile {
    const char* name;
    void (*make)(const fs::path& file);
};

void MakeGarbage(const fs::path& file) { WriteBytes(file, "this is not a database, just some text\n"); }
void MakeForeignSqlite(const fs::path& file) { RunSql(file, "CREATE TABLE scores(name TEXT, points INTEGER);"); }
void MakeOtherSettingsShape(const fs::path& file) { RunSql(file, "CREATE TABLE settings(name TEXT, data BLOB);"); }
// A store of ours whose table pages were overwritten: the header is fine, the content is not.
void MakeDamagedPages(const fs::path& file) {
    {
        SettingsStore store(file);
        for (int i = 0; i < 200; ++i) store.SetString("key_" + std::to_string(i), std::string(40, 'v'));
        store.Save();
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 8192u);
    std::fill(bytes.begin() + 4096, bytes.end(), '\xA5');
    WriteBytes(file, bytes);
}
}  // namespace

class SettingsStoreUnusableFile : public SettingsStoreTest, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(SettingsStoreUnusableFile, IsMovedAsideWithOneLogLineAndTheStoreStartsEmpty) {
    fs::create_directories(file.parent_path());
    GetParam().make(file);
    const std::string original = ReadBytes(file);
    fs::path broken = file;
    broken += ".broken";
    {
        SettingsStore store(file);
        ASSERT_EQ(store.File(), file);
        EXPECT_FALSE(store.HasKey("key_1"));
        store.SetInt("fresh", 1);
        EXPECT_EQ(store.GetInt("fresh"), 1);
    }
    EXPECT_EQ(ReadBytes(broken), original);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(file.string()), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(broken.string()), std::string::npos) << logged[0];

    // The fresh file is ours now; the next damaged one goes to a new name.
    EXPECT_EQ(SettingsStore(file).GetInt("fresh"), 1);
    fs::remove(file);
    GetParam().make(file);
    SettingsStore again(file);
    EXPECT_FALSE(again.HasKey("fresh"));
    EXPECT_TRUE(fs::exists(fs::path(file) += ".broken1"));
    EXPECT_EQ(ReadBytes(broken), original);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreUnusableFile,
                         ::testing::Values(UnusableFile{"Garbage", MakeGarbage},
                                           UnusableFile{"ForeignSqlite", MakeForeignSqlite},
                                           UnusableFile{"OtherSettingsShape", MakeOtherSettingsShape},
                                           UnusableFile{"DamagedPages", MakeDamagedPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, APathThatCannotBeOpenedIsLeftAloneAndTheStoreRunsInMemory) {
    fs::create_directories(file);  // a folder where the file should be
    SettingsStore store(file);
    EXPECT_TRUE(store.File().empty());
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3);
    store.Save();
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_FALSE(fs::exists(fs::path(file) += ".broken"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("in memory"), std::string::npos) << logged[0];
}

// A saved file that can be read but not written: its values are there for the run, writes stay in memory,
// the file is left as it was, and one log line says so. Two ways to get there: a folder without write
// permission (not for root, who writes anyway), and a journal the database cannot open (root too).
struct ReadOnlyPlace {
    const char* name;
    bool (*lock)(const fs::path& file);  // false: this way cannot be tried here
};

bool WithoutWritePermission(const fs::path& file) {
    if (geteuid() == 0) return false;
    fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(file, fs::perms::owner_read);
    return true;
}

bool WithAJournalThatCannotOpen(const fs::path& file) {
    fs::path wal = file;
    wal += "-wal";
    fs::remove(wal);
    fs::create_directory(wal);
    return true;
}

class SettingsStoreReadOnly : public SettingsStoreTest, public ::testing::WithParamInterface<ReadOnlyPlace> {};

TEST_P(SettingsStoreReadOnly, ShowsTheSavedValuesAndSavesNothing) {
    {
        SettingsStore saved(file);
        saved.SetInt("coins", 37);
        saved.SetString("name", "kept");
        saved.Save();
    }
    std::ifstream in(file, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), {});
    if (!GetParam().lock(file)) GTEST_SKIP() << "root writes whatever the permissions say";
    logged.clear();
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.ReadOnly());
        EXPECT_EQ(store.GetInt("coins"), 37);
        EXPECT_EQ(store.GetString("name"), "kept");
        store.SetInt("coins", 5);
        EXPECT_EQ(store.GetInt("coins"), 5) << "the run goes on with its own changes";
        store.Save();
    }
    std::ifstream after(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), before);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("nothing is saved"), std::string::npos) << logged[0];
    fs::permissions(file.parent_path(), fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Places, SettingsStoreReadOnly,
                         ::testing::Values(ReadOnlyPlace{"FolderWithoutWritePermission", WithoutWritePermission},
                                           ReadOnlyPlace{"JournalThatCannotOpen", WithAJournalThatCannotOpen}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another connection to the same file, as another process of the game would have: it writes without waiting.
class OtherConnection {
public:
    explicit OtherConnection(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherConnection() { sqlite3_close(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) & 0xff; }
    sqlite3* db() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// A read-modify-write in a transaction holds the write lock from before its read to its commit: no other
// process's commit can land in between and be overwritten. A call inside it joins it.
TEST_F(SettingsStoreTest, ATransactionKeepsOtherWritersOutFromItsFirstReadToItsCommit) {
    SettingsStore store(file);
    store.SetInt("attempts", 4);
    OtherConnection other(file);
    int otherDuring = -1;
    int otherInner = -1;
    const bool committed = store.Transaction([&] {
        const int attempts = store.GetInt("attempts");
        otherDuring = other.Exec("UPDATE settings SET value = 40 WHERE key = 'attempts'");
        store.Transaction([&] { store.SetInt("stars", 3); });
        otherInner = other.Exec("UPDATE settings SET value = 40 WHERE key = 'attempts'");
        store.SetInt("attempts", attempts + 1);
    });
    EXPECT_TRUE(committed);
    EXPECT_EQ(otherDuring, SQLITE_BUSY);
    EXPECT_EQ(otherInner, SQLITE_BUSY) << "the inner call did not commit the outer one early";
    EXPECT_EQ(store.GetInt("attempts"), 5);
    EXPECT_EQ(store.GetInt("stars"), 3);
    EXPECT_EQ(other.Exec("UPDATE settings SET value = 6 WHERE key = 'attempts'"), SQLITE_OK) << "released";
    EXPECT_EQ(store.GetInt("attempts"), 6) << "and the other's commit is read at once";
    EXPECT_TRUE(logged.empty());
}

// Save while another process checkpoints the journal (as two games closing together do): the commits are
// there and safe, so nothing is reported.
TEST_F(SettingsStoreTest, SaveBesideAnotherProcesssCheckpointReportsNothing) {
    SettingsStore store(file);
    store.SetInt("coins", 42);
    OtherConnection reader(file);
    ASSERT_EQ(reader.Exec("BEGIN; SELECT count(*) FROM settings;"), SQLITE_OK);  // keeps the journal in use
    OtherConnection checkpointer(file);
    ASSERT_EQ(checkpointer.Exec("SELECT count(*) FROM settings"), SQLITE_OK);  // it has the journal open
    struct During {
        SettingsStore* store;
        int calls = 0;
    } during{&store};
    // The other checkpoint holds the journal while it waits for the reader; our save runs in that wait.
    sqlite3_busy_handler(
        checkpointer.db(),
        [](void* context, int) {
            auto* d = static_cast<During*>(context);
            if (d->calls++ == 0) d->store->Save();
            return 0;
        },
        &during);
    sqlite3_wal_checkpoint_v2(checkpointer.db(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    EXPECT_EQ(during.calls, 1);
    EXPECT_TRUE(logged.empty()) << logged.front();
    reader.Exec("COMMIT");
    store.Save();
    EXPECT_EQ(SettingsStore(file).GetInt("coins"), 42);
    EXPECT_TRUE(logged.empty()) << logged.front();
}
