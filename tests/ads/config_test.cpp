// The game configuration against a cpp-httplib server on 127.0.0.1 run inside the test: a configuration that
// arrives is stored as plain text and used, with the build's values for what it leaves out; a server error, a
// time-out, a body that is no configuration, an empty body and one over 64 KiB change nothing and (all but the
// empty one) say why in the log. And the ads' build settings, read strictly.
#include <gtest/gtest.h>
#include <unistd.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ads/config_controller.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/web_download.h"
#include "progress/ad_settings.h"
#include "progress/player_prefs.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Names a period of 30 and a banner, says nothing of adPeriod, and carries a member the game
// doesn't know. The "ok" case therefore shows that an unknown member is passed over without a log
// line and that a missing one keeps the build's value.
const std::string kGood = R"({"rewardedVideoPeriod": 30, "admob": {"androidBanner": "b"}, "newerMember": [1, 2]})";
// The 7 differs from the server's 30 and from the 60 in the fixture's build values, so the period
// a test reads tells which of the three sources it came from.
const std::string kStored = R"({"rewardedVideoPeriod": 7})";

// One configuration per version name: the URL's path is /<versionAPI>/config.txt.
class ConfigServer {
public:
    // The routes are registered before the accept loop starts, so a request can't arrive at a
    // half-filled table.
    ConfigServer() {
        // An idle kept-open connection holds its worker for about a second at most, which keeps
        // the join in the destructor short.
        server_.set_keep_alive_timeout(1);
        Serve("ok", kGood);
        Serve("malformed", R"({"rewardedVideoPeriod": )");
        Serve("wrongkind", R"({"rewardedVideoPeriod": "soon"})");
        Serve("notanobject", R"([30])");
        Serve("empty", "");
        // Well-formed JSON with 1 << 20 = 1048576 filler bytes, sixteen times the 65536 the client
        // takes, so its size is the reason for refusing it and not its syntax.
        Serve("huge", R"({"facebookPageID": ")" + std::string(1 << 20, 'x') + R"("})");
        // Registered by hand because Serve leaves the status at its default; the body is there to
        // show that an error's text isn't taken for a configuration.
        server_.Get("/fail/config.txt", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        // Answers only when released (or after 10 s), so the client's time-out comes first.
        server_.Get("/slow/config.txt", [this](const httplib::Request&, httplib::Response& res) {
            // Polls the flag every 5 ms instead of sleeping the ten seconds through, so the
            // destructor can end a wait that is still running.
            for (auto end = Clock::now() + 10s; !released_ && Clock::now() < end;) std::this_thread::sleep_for(5ms);
            res.set_content(kGood, "text/plain");
        });
        // Binding apart from listening makes the port known before the thread exists, so Root() is
        // right as soon as the constructor returns. The system picks a free port, which lets test
        // runs go on side by side.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the accept loop runs would be missed, and the loop would then never end.
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    // The order matters: the release lets a waiting "slow" handler return, the stop ends the
    // accept loop, and then the join can finish. Without the release the join could wait for the
    // rest of the handler's ten seconds; without the join the std::thread would be destroyed while
    // joinable, which ends the program.
    ~ConfigServer() {
        released_ = true;
        server_.stop();
        thread_.join();
    }
    // Ends in a slash because the version's folder follows directly: with "ok" the address becomes
    // the root, then ok/config.txt.
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    // The handler keeps its own copy of the body, since it runs on a server thread long after this
    // call has returned.
    void Serve(const std::string& version, std::string body) {
        server_.Get("/" + version + "/config.txt", [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "text/plain");
        });
    }
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Written by the test's thread in the destructor and read by a server thread in the slow
    // handler, hence atomic.
    std::atomic<bool> released_{false};
};

// Gives a test an in-memory store, an engine and a captured log. Tests put a stored configuration
// into the store, make a controller with Make, step the engine, and then look at the controller,
// the store and the logged lines.
class Config : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        // The sink in place before is kept for TearDown, because this one writes into the fixture
        // and must not outlive it.
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        buildValues.rewardedVideoPeriod = 60;
        // Neither kGood nor kStored names adPeriod, so 45 should come through whatever is applied.
        buildValues.adPeriod = 45;
    }
    void TearDown() override {
        // Done before the members are destroyed: `logged` goes before the engine does, so a line
        // logged while the engine shuts down must not reach the lambda any more.
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
    }
    // The version picks both the server's folder and the stored key, so tests that use different
    // versions don't see each other's configuration. The time-out is in seconds.
    ConfigController& Make(const std::string& root, const std::string& version, double timeout = 5) {
        return ConfigController::Create(e, {root, version, timeout}, buildValues);
    }
    // Steps, as frames would, until the download has answered and its sequence has gone on.
    void RunUntilAnswered() {
        e.Step();  // the controller's start asks
        // Eight seconds is more than the default time-out of five, so a request that times out
        // still gets to report it here. The loop gives up quietly after that; the caller's checks
        // then show what is missing.
        for (auto end = Clock::now() + 8s; e.Web().PendingCount() > 0 && Clock::now() < end;) {
            e.Step();
            // The transfer goes on in real time, not in engine steps, so the loop yields instead
            // of spinning through frames.
            std::this_thread::sleep_for(1ms);
        }
        // One more frame after the answer, for the waiting sequence to go on and apply or refuse
        // what came.
        e.Step();
    }

    // Declared before the engine and so destroyed after it; CPlayerPrefs is given its address.
    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    GameConfig buildValues;
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

// Runs one controller per case from the same start, a stored period of 7, and checks the value
// used, the text stored and the line logged after the server's answer.
TEST_F(Config, ADownloadIsKeptWhenItIsAConfigurationAndChangesNothingOtherwise) {
    struct Case {
        const char* version;
        int period;          // rewardedVideoPeriod afterwards
        bool stored;         // the answer took the stored one's place
        std::string logged;  // the start of the one line logged; empty: none
        // Seconds. The "slow" case cuts it to 0.3, far below the ten seconds its handler may wait.
        double timeout = 5;
    };
    const Case cases[] = {
        {"ok", 30, true, ""},
        {"fail", 7, false, "Error: GetDataFromServer - HTTP 500"},
        {"slow", 7, false, "Error: GetDataFromServer - Operation timed out", 0.3},
        {"malformed", 7, false, "ConfigController: the configuration from the server is refused: the configuration from "
                                "the server: "},
        {"wrongkind", 7, false, "ConfigController: the configuration from the server is refused: the configuration from "
                                "the server: member 'rewardedVideoPeriod' has value \"soon\", expected an integer"},
        {"notanobject", 7, false, "ConfigController: the configuration from the server is refused: the configuration "
                                  "from the server: the configuration is [30], expected a JSON object"},
        {"empty", 7, false, ""},
        {"huge", 7, false, "Error: GetDataFromServer - the answer is larger than 65536 bytes"},
    };
    ConfigServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string key = "game_config_" + std::string(c.version);
        // Has to be in the store before Make, since the period is checked right after creation,
        // before a single step.
        store.SetString(key, kStored);  // what an earlier run kept
        // Lines of the case before would otherwise count towards the single line expected below.
        logged.clear();
        ConfigController& controller = Make(server.Root(), c.version, c.timeout);
        EXPECT_EQ(controller.config.rewardedVideoPeriod, 7) << "the stored one, from the start";
        const auto started = Clock::now();
        RunUntilAnswered();
        // The slow handler holds its answer for ten seconds, so finishing within five shows that
        // the client's own time-out ended that request.
        EXPECT_LT(Clock::now() - started, 5s);
        EXPECT_EQ(controller.config.rewardedVideoPeriod, c.period);
        // The static access has to give the same values as the controller just made.
        EXPECT_EQ(ConfigController::Config().rewardedVideoPeriod, c.period);
        EXPECT_EQ(controller.config.adPeriod, 45) << "absent members keep the build's value";
        // The text is kept byte for byte: for "ok" that includes the member the game doesn't know.
        EXPECT_EQ(store.GetString(key), c.stored ? kGood : kStored) << "plain text";
        if (c.logged.empty()) {
            EXPECT_TRUE(logged.empty()) << (logged.empty() ? "" : logged.front());
        } else {
            ASSERT_EQ(logged.size(), 1u);
            // Compares the start alone, as the table leaves out the parser's own words that end
            // the "malformed" line.
            EXPECT_EQ(logged[0].substr(0, c.logged.size()), c.logged) << logged[0];
        }
        if (c.stored) {
            EXPECT_EQ(controller.config.admob.androidBanner, "b");
        }
        // Each case makes its own controller, so this one's object isn't left in the engine for
        // the cases after it.
        e.Destroy(controller.gameObject());
    }
}

// What the server sent reaches the log as one short line: its control characters and broken bytes escaped,
// its long texts cut.
TEST_F(Config, TheServersBytesAreShownEscapedAndShort) {
    const std::string refused = "ConfigController: the configuration from the server is refused: the configuration "
                                "from the server: ";
    const std::string longText(60000, 'x');  // within the answer's cap
    // The first text needs its length of 6 spelled out, because it holds a zero byte that would
    // end a plain literal. In the second, 14 characters stand before the long text, so the control
    // character sits at column 14 + 60000 + 1 = 60015. The cut keeps 60 characters, the opening
    // quote and 59 x's, and then adds the dots.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\xff\x00\x1b[2J", 6), refused + "parse error at line 1, column 1: syntax error while parsing "
                                                     "value - invalid literal; last read: '\\xff'"},
        {"{\"adPeriod\": \"" + longText + "\x01\"}",
         refused + "parse error at line 1, column 60015: syntax error while parsing value - invalid string: control "
                   "character U+0001 (SOH) must be escaped to \\u0001; last read: '\"" + std::string(59, 'x') + "...'"},
        {"{\"adPeriod\": \"" + longText + "\"}",
         refused + "member 'adPeriod' has value \"" + std::string(59, 'x') + "..., expected an integer"},
        {"{\"iosAppID\": \"a\\nb\\u0000\"}",
         refused + "member 'iosAppID' has value \"a\\nb\\u0000\", expected one line of at most 200 characters"},
    };
    ConfigController& controller = Make("", "1.0");
    for (const auto& [data, line] : cases) {
        logged.clear();
        // Hands the bytes over directly, so no server or stepping is needed.
        controller.ApplyConfig(data);
        ASSERT_EQ(logged.size(), 1u);
        // The whole line is compared here, so a change in the escaping, the cut or the parser's
        // wording shows up.
        EXPECT_EQ(logged[0], line);
    }
}

TEST_F(Config, WithoutAStoredConfigurationTheBuildsValuesAreUsedAndABrokenOneIsSaidSo) {
    EXPECT_EQ(Make("", "1.0").config.rewardedVideoPeriod, 60);
    store.SetString("game_config_2.0", "not json");
    EXPECT_EQ(Make("", "2.0").config.rewardedVideoPeriod, 60);
    // A single line for both controllers: having nothing stored is not worth a message, a broken
    // text is.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind("ConfigController: the stored configuration \"game_config_2.0\": ", 0), 0u) << logged[0];
    // A controller asks for its download in its first step, so without this one the zero below
    // would prove nothing.
    e.Step();
    EXPECT_EQ(e.Web().PendingCount(), 0u) << "no server address, no request";
}

// The download stops with its controller: nothing is called on it afterwards.
TEST_F(Config, AControllerGoingDuringTheDownloadStopsIt) {
    ConfigServer server;
    // With the default five seconds the request is still open after the next step, as the handler
    // is holding its answer.
    ConfigController& controller = Make(server.Root(), "slow");
    e.Step();
    // Makes sure there is a download to stop; otherwise the zero at the end could mean that none
    // had begun.
    ASSERT_EQ(e.Web().PendingCount(), 1u);
    e.Destroy(controller.gameObject());
    e.Step();
    // Reached long before the time-out or the handler's answer, so the request has gone because
    // its controller has.
    EXPECT_EQ(e.Web().PendingCount(), 0u);
}

// Writes each faulty text to a file, loads it, and expects a ContentError that starts with the
// file's path and contains the case's message.
TEST(AdSettings, BadMembersAreRefusedNamingTheFileTheMemberAndTheValue) {
    struct Case {
        const char* json;
        // Looked for anywhere in the error's text, so a case may give just the part that matters
        // to it.
        const char* message;
    };
    const Case cases[] = {
        {R"({"adUnits": {"banner": "two words"}})", "member 'adUnits.banner' has value \"two words\""},
        {R"({"adUnits": {"banner": "b", "bigBanner": "g", "interstitial": "i", "rewarded": "r", "popup": "x"}})",
         "member 'adUnits.popup' is not known"},
        {R"({"adUnits": {"banner": "b", "bigBanner": "g", "interstitial": "i"}})",
         "member 'adUnits.rewarded' is missing, expected an ad unit id (the four units are all named)"},
        {R"({"adUnits": {"banner": "b", "bigBanner": "", "interstitial": "i", "rewarded": "r"}})",
         "member 'adUnits.bigBanner' has value \"\", expected an ad unit id: one line of 1 to 200 characters"},
        {R"({"testAds": {"fillRate": 2}})", "member 'testAds.fillRate' has value 2, expected a share from 0 to 1"},
        {R"({"testAds": {"loadSeconds": -1}})", "member 'testAds.loadSeconds' has value -1"},
        {R"({"testAds": {"failToShow": [3]}})", "testAds.failToShow[0]"},
        {R"({"configServer": {"rootUrl": "ftp://config.example/"}})", "member 'configServer.rootUrl'"},
        {R"({"configServer": {"rootUrl": "https://config.example"}})", "ending in \"/\""},
        {R"({"configServer": {"versionAPI": "1/0"}})", "member 'configServer.versionAPI' has value \"1/0\""},
        // It names a folder on the server and a stored key: nothing but numbers and single dots.
        {R"({"configServer": {"versionAPI": ".."}})",
         "member 'configServer.versionAPI' has value \"..\", expected a plain version such as \"1.0\": numbers "
         "separated by single dots, at most 40 characters"},
        {R"({"configServer": {"versionAPI": "1..0"}})", "member 'configServer.versionAPI' has value \"1..0\""},
        {R"({"configServer": {"versionAPI": ".1"}})", "member 'configServer.versionAPI' has value \".1\""},
        {R"({"configServer": {"versionAPI": ""}})", "member 'configServer.versionAPI' has value \"\""},
        {R"({"configServer": {"versionAPI": "1.0-beta"}})", "member 'configServer.versionAPI' has value \"1.0-beta\""},
        {R"({"configServer": {"timeoutSeconds": 0}})", "member 'configServer.timeoutSeconds' has value 0"},
        {R"({"gameConfig": {"rewardedVideoPeriod": -5}})", "member 'gameConfig.rewardedVideoPeriod' has value -5"},
        {R"({"gameConfig": {"rewardedVideoPerid": 5}})", "gameConfig.rewardedVideoPerid"},
        {R"({"gameConfig": {"admob": {"androidBaner": "x"}}})", "gameConfig.admob.androidBaner"},
    };
    // A name of this process's own: test runs of other builds may write theirs at the same moment.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("chainpop_ad_settings_" + std::to_string(getpid()) + ".json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the load reads it. Opening it also empties the file of the case before.
        std::ofstream(file) << c.json;
        try {
            LoadAdSettings(file);
            // Reached when nothing was thrown; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& error) {
            const std::string what = error.what();
            EXPECT_EQ(what.rfind(file.string() + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    std::filesystem::remove(file);
}

// Reads the settings the build itself ships, so a slip in that file fails here and not first when
// the game starts.
TEST(AdSettings, TheBuildsSettingsReadAsTheyStand) {
    const AdSettings settings = LoadAdSettings(std::filesystem::path(CHAINPOP_SOURCE_DATA_DIR) / "settings.json");
    EXPECT_FALSE(settings.units.rewarded.empty());
    EXPECT_EQ(settings.testAds.fillRate, 1.0);
    EXPECT_LE(settings.testAds.loadSeconds, 1.0) << "an ad loads within a second";
    EXPECT_TRUE(settings.testAds.failToLoad.empty());
    EXPECT_EQ(settings.configServer.rootUrl, "") << "no configuration server in this build";
}

}  // namespace
