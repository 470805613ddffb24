// A multicast event held by a static facade: listeners subscribe and unsubscribe themselves, and a raise calls
// the listeners as they stood when it began (one that unsubscribes during the raise is still called this time).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Subscription = uint64_t;

    Subscription Subscribe(Handler handler) {
        Subscription id = ++lastId_;
        listeners_.emplace_back(id, std::move(handler));
        return id;
    }
    void Unsubscribe(Subscription id) {
        std::erase_if(listeners_, [id](const auto& listener) { return listener.first == id; });
    }
    void Raise(Args... args) const {
        auto snapshot = listeners_;
        for (const auto& listener : snapshot) listener.second(args...);
    }
    size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<std::pair<Subscription, Handler>> listeners_;
    Subscription lastId_ = 0;
};
