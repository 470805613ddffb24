// libcurl behind WebDownloader: one multi handle driven by the worker thread, so any number of transfers run
// side by side and a stop request (curl_multi_wakeup) interrupts the wait at once.
#include "engine/web_download.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

namespace engine {
namespace {

// curl_global_init must run once per process before any other curl call; a function-local static makes
// that once, and safe when several downloaders start on different threads.
CURLcode GlobalInit() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    return code;
}

WebResult Failure(std::string error) {
    WebResult result;
    result.error = std::move(error);
    return result;
}

std::string Lowercase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Returns why the URL may not be fetched, or an empty string. The URL itself stays out of the message: it may
// carry keys in its query, and messages end up in logs.
std::string UrlProblem(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed) return "cannot parse URL: out of memory";
    // Lets the parser accept schemes libcurl does not support, so they get the clearer "not
    // allowed" message below instead of "malformed URL".
    CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) return std::string("malformed URL: ") + curl_url_strerror(code);
    char* scheme = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || !scheme)
        return "malformed URL: no scheme";
    std::string name = Lowercase(scheme);
    // curl allocated the string; name already holds its own copy.
    curl_free(scheme);
    if (name == "http" || name == "https") return {};
    return "URL scheme '" + name + "' is not allowed (only http and https)";
}

std::string TimeoutProblem(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) return {};
    return "time-out must be a positive number of seconds, got " + std::to_string(seconds);
}

long TimeoutMs(double seconds) {
    constexpr double kMaxMs = 24.0 * 3600 * 1000;
    // Rounds up and keeps at least 1, because curl reads a time-out of 0 as none: 0.0004 s becomes
    // 1 ms. The upper bound of one day, 86,400,000 ms, fits a 32-bit long.
    return static_cast<long>(std::clamp(std::ceil(seconds * 1000), 1.0, kMaxMs));
}

// One running transfer; its buffers must keep their address while curl holds pointers to them.
struct Transfer {
    RequestId id = 0;
    size_t maxBytes = 0;  // 0: no limit
    // Lets ResultOf tell the size limit from other write errors.
    bool tooLarge = false;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

// Returning less than it was given makes curl stop the transfer (CURLE_WRITE_ERROR).
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100 and 80
    // held, a chunk of 30 is refused whole, since only 20 fit.
    if (transfer->maxBytes > 0 && bytes > transfer->maxBytes - transfer->body.size()) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// The handle keeps pointers to transfer and its errorText, so transfer must outlive it. The caller
// cleans up the returned handle; null means curl could not make one.
CURL* StartEasy(Transfer& transfer, const std::string& url, long timeoutMs) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // UrlProblem sees only the first URL, so redirect targets are limited to the same schemes
    // here.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "chainpop/" CHAINPOP_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    return easy;
}

WebResult ResultOf(CURL* easy, CURLcode code, Transfer& transfer) {
    WebResult result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    // Checked before the curl code, which in this case would only report a write error.
    if (transfer.tooLarge) {
        result.error = "the answer is larger than " + std::to_string(transfer.maxBytes) + " bytes";
        return result;
    }
    if (code != CURLE_OK) {
        // curl may leave the buffer empty, in which case the general text for the code is used.
        result.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
        return result;  // a cut-off body is not worth handing on
    }
    result.text = std::move(transfer.body);
    result.ok = result.status >= 200 && result.status < 300;
    if (!result.ok) result.error = "HTTP " + std::to_string(result.status);
    return result;
}

}  // namespace

WebDownloader::WebDownloader() {
    // On failure multi_ stays null and no worker starts; Get then answers each request with an
    // error.
    if (GlobalInit() != CURLE_OK) return;
    multi_ = curl_multi_init();
    if (!multi_) return;
    // Started last, because the worker reads multi_ without a lock.
    worker_ = std::thread([this] { RunWorker(); });
}

WebDownloader::~WebDownloader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Wake();
    // The worker uses the multi handle until it returns, and removes its easy handles on the way
    // out, so the join must come before the cleanup.
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

RequestId WebDownloader::Get(std::string url, double timeoutSeconds, Callback done, size_t maxBytes) {
    RequestId id = nextId_++;
    // Entered before the checks, so that a refused request also has a callback for Deliver to
    // find. A Get made when polls_ is 7 is held back at 8 and can be delivered at 9.
    pending_[id] = Pending{std::move(done), polls_};
    std::string problem = UrlProblem(url);
    if (problem.empty()) problem = TimeoutProblem(timeoutSeconds);
    if (problem.empty() && !multi_) problem = "web downloads are unavailable: libcurl failed to start";
    if (!problem.empty()) {
        PostFinished(id, Failure(std::move(problem)));
        return id;
    }
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(Job{id, std::move(url), TimeoutMs(timeoutSeconds), maxBytes});
    }
    // A wake-up sent before the worker starts waiting is not lost: curl makes its next poll return
    // at once.
    Wake();
    return id;
}

void WebDownloader::Cancel(RequestId id) {
    // Erasing the entry is what silences the callback; an answer already queued finds no entry in
    // Deliver and is dropped. The worker is told only so it can abort the transfer.
    if (pending_.erase(id) == 0) return;
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    Wake();
}

void WebDownloader::Poll() {
    ++polls_;
    std::vector<Finished> arrived;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that callbacks run without the lock: one that calls Get or Cancel takes
        // mutex_ again, which would deadlock if Poll still held it.
        arrived.swap(finished_);
    }
    Deliver(std::move(arrived));
}

size_t WebDownloader::AnswersWaiting() {
    std::lock_guard lock(mutex_);
    // heldBack_ belongs to the main thread and the lock does not cover it, so call this there
    // only.
    return finished_.size() + heldBack_.size();
}

void WebDownloader::Wake() {
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

// Called by the worker for finished transfers and by Get for refused ones, hence the lock.
void WebDownloader::PostFinished(RequestId id, WebResult result) {
    std::lock_guard lock(mutex_);
    finished_.push_back(Finished{id, std::move(result)});
}

void WebDownloader::RunWorker() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::map<RequestId, std::pair<CURL*, std::unique_ptr<Transfer>>> active;
    // The order matters: the handle leaves the multi, then is freed, and only then does the erase
    // destroy the Transfer it points to.
    auto drop = [&](auto it) {
        curl_multi_remove_handle(multi, it->second.first);
        curl_easy_cleanup(it->second.first);
        return active.erase(it);
    };

    for (;;) {
        std::vector<Job> jobs;
        std::vector<RequestId> cancels;
        {
            std::lock_guard lock(mutex_);
            // Jobs still queued at a stop are never started; the loop after this one aborts the
            // active transfers.
            if (stopping_) break;
            jobs.swap(queued_);
            cancels.swap(cancelled_);
        }
        for (Job& job : jobs) {
            // On the heap, so its address survives the move into the map.
            auto transfer = std::make_unique<Transfer>();
            transfer->id = job.id;
            transfer->maxBytes = job.maxBytes;
            CURL* easy = StartEasy(*transfer, job.url, job.timeoutMs);
            if (!easy || curl_multi_add_handle(multi, easy) != CURLM_OK) {
                // A handle that never joined active would not be freed by drop.
                if (easy) curl_easy_cleanup(easy);
                PostFinished(job.id, Failure("cannot start the transfer"));
                continue;
            }
            active.emplace(job.id, std::make_pair(easy, std::move(transfer)));
        }
        // Runs after the jobs are started: a Get and its Cancel taken in the same round then meet
        // in active, while the other order would leave the transfer running.
        for (RequestId id : cancels) {
            auto it = active.find(id);
            if (it != active.end()) drop(it);
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* priv = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &priv);
            auto* transfer = reinterpret_cast<Transfer*>(priv);
            auto it = active.find(transfer->id);
            // The result is taken before drop, which frees the handle, the transfer and the
            // message's data.
            PostFinished(transfer->id, ResultOf(message->easy_handle, message->data.result, *transfer));
            drop(it);
        }
        // Sleeps until a socket is ready, curl's own timer is due, or Get/Cancel/the destructor wakes us.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    while (!active.empty()) drop(active.begin());
}

}  // namespace engine
