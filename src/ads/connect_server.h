// The connector to the game's web server: its address (rootUrl, versionAPI) and the timed sequence that fetches
// one text from it. The transfer runs on the engine's web downloader, so a frame never waits for the network.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/web_download.h"

class ConnectServer : public engine::Component {
public:
    // --- Editor fields
    std::string rootUrl;
    std::string versionAPI;
    double timeoutSeconds = 20;
    // An answer longer than this is cut off and fails: no text the game reads from the server is near it.
    size_t maxAnswerBytes = 64 * 1024;

    // GETs `url` and waits until the transfer has finished. A failure (no answer, a time-out, an error status,
    // an answer over maxAnswerBytes) logs "Error: GetDataFromServer - " + why; an empty answer is ignored;
    // any other text goes to `onGetDataSuccess`. The transfer stops when this component goes.
    engine::Sequence GetDataFromServer(std::string url, std::function<void(const std::string&)> onGetDataSuccess);

    void OnDestroy() override;

private:
    engine::RequestId request_ = 0;
};
