// WebDownloader against a cpp-httplib server on 127.0.0.1 run inside the test.
#include "engine/web_download.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class TestServer {
public:
    TestServer() {
        server_.set_keep_alive_timeout(1);
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello, world", "text/plain");
        });
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Answers only when released (or after 10 s), so time-outs and aborts can be provoked.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            slowEntered_ = true;
            for (auto end = Clock::now() + 10s; !released_ && Clock::now() < end;) std::this_thread::sleep_for(5ms);
            res.set_content("late", "text/plain");
        });
        // The socket listens once bound, so requests made before the accept loop starts simply queue.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the accept loop runs would be missed, and the loop would then never end.
        for (auto end = Clock::now() + 5s; !server_.is_running() && Clock::now() < end;)
            std::this_thread::sleep_for(1ms);
    }
    ~TestServer() {
        released_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    bool SlowEntered() const { return slowEntered_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Written by the test thread and read in the /slow handler; slowEntered_ goes the other way.
    // Both are atomic because no lock guards them.
    std::atomic<bool> released_{false};
    std::atomic<bool> slowEntered_{false};
};

// A loopback port with nothing listening on it.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the zeroed address is 0, which asks the system for a free one; getsockname then
    // reads which it chose. There is no listen call, so a connection to it is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    // The port is stored in network byte order and has to be turned into the host's before it goes
    // into a URL.
    return ntohs(address.sin_port);
}

// Runs frames until `done` holds or a few seconds pass.
template <class Pred>
bool PollUntil(WebDownloader& downloader, Pred done) {
    for (auto end = Clock::now() + 5s; Clock::now() < end; std::this_thread::sleep_for(2ms)) {
        // The condition is checked right after each Poll, as callbacks run only in there.
        downloader.Poll();
        if (done()) return true;
    }
    return false;
}

// Waits, delivering nothing, until the worker has finished `count` answers or a few seconds pass.
bool WorkerFinished(WebDownloader& downloader, size_t count) {
    for (auto end = Clock::now() + 5s; Clock::now() < end; std::this_thread::sleep_for(1ms))
        if (downloader.AnswersWaiting() >= count) return true;
    return false;
}

class WebDownloaderTest : public testing::Test {
protected:
    // Fetches one URL and polls until its result arrives.
    WebResult Fetch(const std::string& url, double timeout = 2.0, size_t maxBytes = 0) {
        std::optional<WebResult> got;
        downloader.Get(url, timeout, [&](const WebResult& r) { got = r; }, maxBytes);
        EXPECT_TRUE(PollUntil(downloader, [&] { return got.has_value(); })) << url;
        // The expectation above does not end the function, so a request that never answered yields
        // a default result instead of reading an empty optional.
        return got.value_or(WebResult{});
    }

    // Members are destroyed in reverse order, so the downloader goes first and ends its transfers
    // while the server is still running.
    TestServer server;
    WebDownloader downloader;
};

TEST_F(WebDownloaderTest, SuccessIsDeliveredOnlyFromPollOnTheCallingThread) {
    std::optional<WebResult> got;
    bool inPoll = false;
    bool calledOutsidePoll = false;
    std::thread::id callbackThread;
    downloader.Get(server.Url("/hello"), 2.0, [&](const WebResult& r) {
        got = r;
        calledOutsidePoll = !inPoll;
        callbackThread = std::this_thread::get_id();
    });
    EXPECT_FALSE(got) << "callback ran inside Get";
    ASSERT_TRUE(WorkerFinished(downloader, 1)) << "the transfer never finished";
    EXPECT_FALSE(got) << "callback ran without Poll";
    for (auto end = Clock::now() + 5s; !got && Clock::now() < end; std::this_thread::sleep_for(2ms)) {
        inPoll = true;
        downloader.Poll();
        inPoll = false;
    }
    ASSERT_TRUE(got);
    EXPECT_FALSE(calledOutsidePoll);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(got->ok);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->text, "hello, world");
    EXPECT_EQ(got->error, "");
    EXPECT_EQ(downloader.PendingCount(), 0u);
}

TEST_F(WebDownloaderTest, AnAnswerOverItsLimitIsCutOffAndFails) {
    // The text is 12 bytes long: a limit equal to the length still passes, and one byte less
    // fails.
    const WebResult exact = Fetch(server.Url("/hello"), 2.0, 12);  // "hello, world"
    EXPECT_TRUE(exact.ok) << exact.error;
    EXPECT_EQ(exact.text, "hello, world");
    const WebResult over = Fetch(server.Url("/hello"), 2.0, 11);
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.error, "the answer is larger than 11 bytes");
    EXPECT_EQ(over.text, "") << "nothing of it is handed on";
}

TEST_F(WebDownloaderTest, FollowsARedirect) {
    WebResult r = Fetch(server.Url("/moved"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, "hello, world");
}

TEST_F(WebDownloaderTest, FailuresCarryStatusAndMessage) {
    struct Case {
        std::string url;
        double timeout;
        long status;
        std::string errorPart;
        std::string text;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    // Status 0 stands for failures without an HTTP answer; of these cases only /fail got one and
    // keeps its status and body. The part "onnect" matches the word with a capital or a small
    // first letter, and the scheme written FILE is reported in lower case.
    const Case cases[] = {
        {server.Url("/fail"), 2.0, 500, "HTTP 500", "boom"},
        {server.Url("/slow"), 0.3, 0, "timed out", ""},
        {refused, 2.0, 0, "onnect", ""},
        {"ftp://127.0.0.1/file.txt", 2.0, 0, "URL scheme 'ftp' is not allowed (only http and https)", ""},
        {"FILE:///etc/passwd", 2.0, 0, "URL scheme 'file' is not allowed (only http and https)", ""},
        {"no scheme here", 2.0, 0, "malformed URL", ""},
        {server.Url("/hello"), 0.0, 0, "time-out must be a positive number of seconds", ""},
    };
    for (const Case& c : cases) {
        WebResult r = Fetch(c.url, c.timeout);
        EXPECT_FALSE(r.ok) << c.url;
        EXPECT_EQ(r.status, c.status) << c.url;
        // Only a part is looked for, and the whole message is printed when it is absent.
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.url << " gave: " << r.error;
        EXPECT_EQ(r.text, c.text) << c.url;
    }
}

TEST_F(WebDownloaderTest, ResultWaitsForTheSecondPollAfterGet) {
    // Even a failure known at once (here: a rejected scheme) is held back through the first Poll, so a
    // frame that polls after making its request never gets the answer in the same frame.
    for (const std::string& url : {std::string("ftp://127.0.0.1/"), server.Url("/hello")}) {
        int calls = 0;
        downloader.Get(url, 2.0, [&](const WebResult&) { ++calls; });
        ASSERT_TRUE(WorkerFinished(downloader, 1)) << url;
        downloader.Poll();
        EXPECT_EQ(calls, 0) << url;
        EXPECT_TRUE(PollUntil(downloader, [&] { return calls == 1; })) << url;
    }
}

TEST_F(WebDownloaderTest, SlowTransferDoesNotHoldUpOthers) {
    std::optional<WebResult> slow, fast;
    // This request goes first and cannot finish while the server holds it, so the second one can
    // only succeed if the two run side by side.
    downloader.Get(server.Url("/slow"), 5.0, [&](const WebResult& r) { slow = r; });
    downloader.Get(server.Url("/hello"), 5.0, [&](const WebResult& r) { fast = r; });
    ASSERT_TRUE(PollUntil(downloader, [&] { return fast.has_value(); }));
    EXPECT_TRUE(fast->ok);
    // Still waiting when the fast one has arrived.
    EXPECT_FALSE(slow);
}

TEST_F(WebDownloaderTest, CancelledRequestsNeverCallBack) {
    int calls = 0;
    RequestId running = downloader.Get(server.Url("/slow"), 5.0, [&](const WebResult&) { ++calls; });
    RequestId finished = downloader.Get(server.Url("/hello"), 5.0, [&](const WebResult&) { ++calls; });
    // The first one is on the server, the second one done on the worker and not yet delivered.
    ASSERT_TRUE(WorkerFinished(downloader, 1));
    for (auto end = Clock::now() + 5s; !server.SlowEntered() && Clock::now() < end;) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(server.SlowEntered());
    downloader.Cancel(running);
    downloader.Cancel(finished);
    downloader.Cancel(12345);  // unknown ids are ignored
    EXPECT_EQ(downloader.PendingCount(), 0u);
    // Polls drop the finished answer; the aborted transfer leaves none.
    downloader.Poll();
    downloader.Poll();
    EXPECT_TRUE(PollUntil(downloader, [&] { return downloader.AnswersWaiting() == 0; }));
    EXPECT_EQ(calls, 0);
}

TEST_F(WebDownloaderTest, CallbackMayStartAnotherRequest) {
    std::optional<WebResult> second;
    downloader.Get(server.Url("/hello"), 2.0, [&](const WebResult&) {
        // Runs inside Poll, so a new request may be added while results are being delivered.
        downloader.Get(server.Url("/fail"), 2.0, [&](const WebResult& r) { second = r; });
    });
    ASSERT_TRUE(PollUntil(downloader, [&] { return second.has_value(); }));
    EXPECT_EQ(second->status, 500);
}

TEST(WebDownloaderShutdown, DestructorAbortsARunningTransferWithoutCallingBack) {
    TestServer server;
    int calls = 0;
    // Held by pointer so that the test can destroy it at a chosen moment and time that.
    auto downloader = std::make_unique<WebDownloader>();
    downloader->Get(server.Url("/slow"), 10.0, [&](const WebResult&) { ++calls; });
    // Polls until the handler has been entered; destroying earlier might find no transfer to
    // abort.
    for (auto end = Clock::now() + 5s; !server.SlowEntered() && Clock::now() < end;) {
        downloader->Poll();
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(server.SlowEntered());
    auto start = Clock::now();
    downloader.reset();
    // Waiting for the 10 s time-out would mean the worker ignored the stop request.
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
