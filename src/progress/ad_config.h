// The records of the ads and of the remote configuration: the ad unit ids, the test-mode ad network's
// behaviour, the configuration server, and the game configuration (the build's values, which a downloaded
// configuration can change). Read from data/settings.json by progress/ad_settings.h.
#pragma once

#include <string>
#include <vector>

// The four ad units of the build.
struct AdUnitIds {
    std::string banner;        // the small banner at the bottom
    std::string bigBanner;     // the 320 x 100 banner in the middle
    std::string interstitial;
    std::string rewarded;
};

// The test-mode ad network: how long a request takes, how often it fills, and which units always fail.
struct TestAdSettings {
    double loadSeconds = 0.5;                 // game time from a load request to its answer
    double fillRate = 1.0;                    // the share of requests that get an ad (0 to 1)
    std::vector<std::string> failToLoad;      // unit ids whose every request fails
    std::vector<std::string> failToShow;      // unit ids whose full-screen ads fail to come up
};

// Where the game configuration is downloaded from: rootUrl + versionAPI + "/config.txt". An empty rootUrl
// means the build has no configuration server.
struct ConfigServerSettings {
    std::string rootUrl;
    std::string versionAPI = "1.0";
    double timeoutSeconds = 20;
};

// The ad unit ids the configuration carries (not used by the game).
struct Admob {
    std::string androidInterstitial;
    std::string iosInterstitial;
    std::string androidBanner;
    std::string iosBanner;
    std::string androidRewarded;
    std::string iosRewarded;
};

// GameConfig: the member names are those of the configuration's JSON object. Of it the game uses only
// rewardedVideoPeriod; the rest is carried.
struct GameConfig {
    Admob admob;
    int adPeriod = 0;
    int rewardedVideoPeriod = 0;  // seconds between two rewarded videos
    int rewardedVideoAmount = 0;
    std::string androidPackageID;
    std::string iosAppID;
    std::string macAppID;
    std::string facebookPageID;
};

// Everything of the above that data/settings.json holds.
struct AdSettings {
    AdUnitIds units;
    TestAdSettings testAds;
    ConfigServerSettings configServer;
    GameConfig gameConfig;
};
