#include "ads/connect_server.h"

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/shown_text.h"

namespace {

constexpr size_t kMostErrorText = 300;

}  // namespace

engine::Sequence ConnectServer::GetDataFromServer(std::string url,
                                                  std::function<void(const std::string&)> onGetDataSuccess) {
    // The answer outlives this sequence when the component goes first; the downloader's callback only fills it.
    auto answer = std::make_shared<std::optional<engine::WebResult>>();
    request_ = engine().Web().Get(
        std::move(url), timeoutSeconds, [answer](const engine::WebResult& result) { *answer = result; },
        maxAnswerBytes);
    // A named awaitable: g++ 12 destroys a lambda's captures twice when the lambda is a temporary of co_await.
    engine::WaitUntil answered{[answer] { return answer->has_value(); }};
    co_await answered;
    request_ = 0;
    const engine::WebResult& result = **answer;
    if (!result.ok) {
        // The network library's text may quote what the server sent: kept to one short line.
        engine::Log("Error: GetDataFromServer - " + engine::ShownText(result.error, kMostErrorText));
        co_return;
    }
    if (result.text.empty()) co_return;
    if (onGetDataSuccess) onGetDataSuccess(result.text);
}

void ConnectServer::OnDestroy() {
    if (request_) engine().Web().Cancel(request_);
    request_ = 0;
}
