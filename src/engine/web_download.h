// Web text downloads (HTTP GET) that never hold up a frame: transfers run on one worker thread owned by the
// downloader and their results are handed back on the main thread, from Poll, in a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct WebResult {
    bool ok = false;    // true only when the server answered with a 2xx status
    long status = 0;    // the HTTP status, or 0 when no answer came (refused, timed out, rejected URL)
    std::string text;   // the body as received, also for non-2xx answers
    std::string error;  // empty when ok; curl's message, "HTTP 500", or why the URL was refused
};

using RequestId = uint64_t;

class WebDownloader {
public:
    using Callback = std::function<void(const WebResult&)>;

    WebDownloader();
    // Stops the worker at once (running transfers are aborted) and drops every callback not yet delivered.
    ~WebDownloader();
    WebDownloader(const WebDownloader&) = delete;
    WebDownloader& operator=(const WebDownloader&) = delete;

    // Starts a transfer and returns at once. Only http:// and https:// URLs are fetched; anything else fails
    // (through Poll, like every other failure). `done` is never called from inside Get. With `maxBytes` above
    // 0, an answer whose body grows past it is cut off there and fails ("the answer is larger than N bytes"),
    // so a huge answer never has to be held.
    RequestId Get(std::string url, double timeoutSeconds, Callback done, size_t maxBytes = 0);

    // Call once per frame on the main thread. Runs the callbacks of finished transfers there. A result is held
    // back until the second Poll after its Get, so it always lands in a later frame than the request, wherever
    // the frame calls Poll. Callbacks may call Get and Cancel.
    void Poll();

    // The callback of `id` will not be called; its transfer is aborted if still running. Unknown ids are ignored.
    void Cancel(RequestId id);

    // Requests whose callback has not run yet and was not cancelled.
    size_t PendingCount() const { return pending_.size(); }
    // Answers the worker has finished that no Poll has handed on yet, cancelled ones included until a Poll
    // drops them: what a test waits for to know the worker is done without delivering anything.
    size_t AnswersWaiting();

private:
    struct Job {
        RequestId id = 0;
        std::string url;
        long timeoutMs = 0;
        size_t maxBytes = 0;
    };
    struct Finished {
        RequestId id = 0;
        WebResult result;
    };
    struct Pending {
        Callback done;
        uint64_t issuedAtPoll = 0;
    };

    void RunWorker();
    void Wake();
    void PostFinished(RequestId id, WebResult result);
    // Hands out the answers due at this Poll (those held back and those just arrived): an answer waits until
    // the second Poll after its Get, and a cancelled request's is dropped. The same in every backend.
    void Deliver(std::vector<Finished> arrived);

    // Main thread only.
    std::map<RequestId, Pending> pending_;
    std::vector<Finished> heldBack_;
    RequestId nextId_ = 1;
    uint64_t polls_ = 0;

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::vector<Job> queued_;
    std::vector<RequestId> cancelled_;
    std::vector<Finished> finished_;
    bool stopping_ = false;

    void* multi_ = nullptr;  // CURLM*, kept out of the header so users need no curl include
    std::thread worker_;
};

}  // namespace engine
