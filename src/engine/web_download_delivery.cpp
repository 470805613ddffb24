// The part of WebDownloader every backend shares (libcurl's on the desktop, the browser's fetch): which answers
// a Poll hands out, in what order.
#include <iterator>

#include "engine/web_download.h"

namespace engine {

void WebDownloader::Deliver(std::vector<Finished> arrived) {
    std::vector<Finished> candidates = std::move(heldBack_);
    heldBack_.clear();
    std::move(arrived.begin(), arrived.end(), std::back_inserter(candidates));
    std::vector<Finished> due;
    for (Finished& finished : candidates) {
        auto it = pending_.find(finished.id);
        if (it == pending_.end()) continue;  // cancelled
        if (polls_ - it->second.issuedAtPoll < 2) {
            heldBack_.push_back(std::move(finished));
        } else {
            due.push_back(std::move(finished));
        }
    }
    for (const Finished& finished : due) {
        auto it = pending_.find(finished.id);
        if (it == pending_.end()) continue;  // cancelled by an earlier callback of this Poll
        Callback done = std::move(it->second.done);
        pending_.erase(it);
        if (done) done(finished.result);
    }
}

}  // namespace engine
