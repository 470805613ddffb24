// The browser's fetch behind WebDownloader (the browser build compiles this in place of the libcurl one):
// transfers run in the browser, their ends arrive on the main thread between frames, and Poll hands them on
// with the same hold-back rule, caps and time-out as on the desktop. The browser adds its own rule: an answer
// from another site reaches the game only when that site allows it (CORS).
#ifdef __EMSCRIPTEN__

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <utility>

#include "engine/web_download.h"

namespace engine {
namespace {

// What a running fetch carries back to its downloader.
struct Tag {
    std::function<void(emscripten_fetch_t*)> finish;
    bool closing = false;  // closed by Cancel or the destructor: its end is not delivered
    bool starting = true;  // emscripten_fetch has not returned yet
    bool endedEarly = false;  // it ended before it returned (handled once it has)
};

using Running = std::map<RequestId, emscripten_fetch_t*>;

WebResult Failure(std::string error) {
    WebResult result;
    result.error = std::move(error);
    return result;
}

// Returns why the URL may not be fetched, or an empty string; the URL stays out of the message, as it may
// carry keys in its query.
std::string UrlProblem(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "malformed URL: no scheme";
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return "URL scheme '" + scheme + "' is not allowed (only http and https)";
    if (url.compare(colon, 3, "://") != 0 || url.size() == colon + 3) return "malformed URL: no host";
    return {};
}

std::string TimeoutProblem(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) return {};
    return "time-out must be a positive number of seconds, got " + std::to_string(seconds);
}

void OnDone(emscripten_fetch_t* fetch) {
    auto* tag = static_cast<Tag*>(fetch->userData);
    if (!tag || tag->closing) return;
    if (tag->starting) {
        tag->endedEarly = true;
        return;
    }
    tag->finish(fetch);
    delete tag;
    fetch->userData = nullptr;
    emscripten_fetch_close(fetch);
}

WebResult ResultOf(const emscripten_fetch_t* fetch, size_t maxBytes) {
    WebResult result;
    result.status = fetch->status;
    if (fetch->status == 0) {
        result.error = "no answer (refused, timed out, or not allowed by the browser)";
        return result;
    }
    const size_t bytes = static_cast<size_t>(fetch->numBytes);
    if (maxBytes > 0 && bytes > maxBytes) {
        result.status = 0;
        result.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    if (fetch->data) result.text.assign(fetch->data, bytes);
    result.ok = fetch->status >= 200 && fetch->status < 300;
    if (!result.ok) result.error = "HTTP " + std::to_string(fetch->status);
    return result;
}

}  // namespace

WebDownloader::WebDownloader() { multi_ = new Running(); }

WebDownloader::~WebDownloader() {
    auto* running = static_cast<Running*>(multi_);
    for (auto& [id, fetch] : *running) {
        auto* tag = static_cast<Tag*>(fetch->userData);
        tag->closing = true;
        emscripten_fetch_close(fetch);
        delete tag;
    }
    delete running;
}

RequestId WebDownloader::Get(std::string url, double timeoutSeconds, Callback done, size_t maxBytes) {
    RequestId id = nextId_++;
    pending_[id] = Pending{std::move(done), polls_};
    std::string problem = UrlProblem(url);
    if (problem.empty()) problem = TimeoutProblem(timeoutSeconds);
    if (!problem.empty()) {
        PostFinished(id, Failure(std::move(problem)));
        return id;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    constexpr double kMaxMs = 24.0 * 3600 * 1000;
    attr.timeoutMSecs = static_cast<unsigned long>(std::clamp(std::ceil(timeoutSeconds * 1000), 1.0, kMaxMs));
    auto* tag = new Tag{[this, id, maxBytes](emscripten_fetch_t* fetch) {
        static_cast<Running*>(multi_)->erase(id);
        PostFinished(id, ResultOf(fetch, maxBytes));
    }};
    attr.userData = tag;
    attr.onsuccess = OnDone;
    attr.onerror = OnDone;
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    if (!fetch) {
        delete tag;
        PostFinished(id, Failure("cannot start the transfer"));
        return id;
    }
    tag->starting = false;
    if (tag->endedEarly) {
        OnDone(fetch);
    } else {
        static_cast<Running*>(multi_)->emplace(id, fetch);
    }
    return id;
}

void WebDownloader::Cancel(RequestId id) {
    if (pending_.erase(id) == 0) return;
    auto* running = static_cast<Running*>(multi_);
    const auto it = running->find(id);
    if (it == running->end()) return;
    emscripten_fetch_t* fetch = it->second;
    running->erase(it);
    auto* tag = static_cast<Tag*>(fetch->userData);
    tag->closing = true;
    emscripten_fetch_close(fetch);
    delete tag;
}

// As on the desktop: a result waits until the second Poll after its Get.
void WebDownloader::Poll() {
    ++polls_;
    std::vector<Finished> arrived = std::move(finished_);
    finished_.clear();
    Deliver(std::move(arrived));
}

size_t WebDownloader::AnswersWaiting() { return finished_.size() + heldBack_.size(); }

void WebDownloader::Wake() {}

void WebDownloader::PostFinished(RequestId id, WebResult result) {
    finished_.push_back(Finished{id, std::move(result)});
}

void WebDownloader::RunWorker() {}

}  // namespace engine

#endif  // __EMSCRIPTEN__
