// The test-mode ad network on a bare engine: how long a load takes, fills and failures as set, the
// interstitial's close after two seconds, the rewarded video that pays only when it has run to its end, the
// banners' places, and ads going while their engine goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/ads/test_ad_service.h"

namespace {

using platform::TestAdService;

// Drives the test-mode ad network on an engine without game scenes and checks what its ads tell
// their listeners and put on the screen. A test makes a network, creates an ad, loads it, steps
// the engine through the load time and then shows, taps or destroys the ad. Ads made with Record()
// add what they hear to one shared list, which is compared as a whole, so the order of the events
// is tested too. The teardown test at the end stands outside the fixture because there the engine
// must go before the network.
class TestNetwork : public ::testing::Test {
protected:
    // What the callbacks of every ad made here heard, in order: "loaded", "failedToLoad: why", ...
    engine::AdCallbacks Record() {
        // The callbacks write to the fixture's one list, so entries of several ads stand mixed in
        // it without telling which ad spoke.
        engine::AdCallbacks c;
        c.loaded = [this] { heard.emplace_back("loaded"); };
        c.failedToLoad = [this](const std::string& m) { heard.push_back("failedToLoad: " + m); };
        c.opened = [this] { heard.emplace_back("opened"); };
        c.closed = [this] { heard.emplace_back("closed"); };
        c.earnedReward = [this](const engine::AdReward& r) { heard.push_back("earnedReward: " + r.type); };
        c.failedToShow = [this](const std::string& m) { heard.push_back("failedToShow: " + m); };
        return c;
    }
    // The new network is built before the assignment destroys the old one, so for a moment both
    // stand on the same engine.
    void Make(TestAdService::Settings settings = {}) { network = std::make_unique<TestAdService>(e, std::move(settings)); }
    void Run(double seconds) {
        // Counts 60 steps to a second; adding 0.5 rounds to the nearest, so a product a hair under
        // a whole number loses no step. Run(0.45) makes 27.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    void Tap(const char* name) {
        engine::Button* button = engine::TappableButton(e, name);
        ASSERT_NE(button, nullptr) << name;
        button->Click();
        e.Step();
    }
    bool CanTap(const char* name) const { return engine::TappableButton(e, name) != nullptr; }

    // Declared before the network built on it: members are destroyed in reverse order, so the
    // engine outlives the network.
    engine::Engine e;
    std::unique_ptr<TestAdService> network;
    std::vector<std::string> heard;
};

TEST_F(TestNetwork, ALoadAnswersAfterItsTimeAndFillsAsSet) {
    struct Case {
        const char* what;
        TestAdService::Settings settings;
        std::string unit;
        std::string answer;
    };
    // The settings are given by position: load time in seconds, fill rate, units that fail to
    // load, units that fail to show, and a last number that has no bearing on these answers.
    const Case cases[] = {
        {"by default", {}, "unit", "loaded"},
        {"a fill rate of 0", {0.5, 0.0, {}, {}, 1}, "unit", "failedToLoad: No fill"},
        {"a unit set to fail", {0.5, 1.0, {"unit"}, {}, 1}, "unit",
         "failedToLoad: Test ad network: requests for the ad unit 'unit' are set to fail (failToLoad)"},
        {"no unit id", {}, "", "failedToLoad: Test ad network: the request names no ad unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.settings);
        // The list belongs to the fixture, so the answer of the case before would still be in it.
        heard.clear();
        const engine::AdId ad = network->CreateInterstitial(c.unit, Record());
        network->Load(ad);
        // These 27 steps fall short of the 30 in half a second; the 6 steps run below bring the
        // answer. Refusals keep the same wait as fills.
        Run(0.45);
        EXPECT_TRUE(heard.empty()) << "the answer takes loadSeconds";
        EXPECT_FALSE(network->IsLoaded(ad));
        Run(0.1);
        EXPECT_EQ(heard, std::vector<std::string>{c.answer});
        EXPECT_EQ(network->IsLoaded(ad), c.answer == "loaded");
    }
}

TEST_F(TestNetwork, AFillRateFillsItsShareOfRequests) {
    // A load time of 0 lets one step bring the answer. 400 requests at 0.25 make 100 expected
    // fills with a standard deviation of about 8.7, so 30 either way leaves room for chance, yet a
    // rate of 0.5, about 200 fills, would fail.
    Make({0.0, 0.25, {}, {}, 7});
    int filled = 0;
    for (int i = 0; i < 400; ++i) {
        const engine::AdId ad = network->CreateRewarded("unit", Record());
        network->Load(ad);
        e.Step();
        filled += network->IsLoaded(ad);
        network->Destroy(ad);
    }
    EXPECT_NEAR(filled, 100, 30);
}

TEST_F(TestNetwork, TheInterstitialClosesOnlyAfterTwoSeconds) {
    Make();
    const engine::AdId ad = network->CreateInterstitial("unit", Record());
    network->Load(ad);
    Run(0.6);
    network->Show(ad);
    Run(0.1);
    EXPECT_TRUE(network->IsShowing(ad));
    EXPECT_FALSE(network->IsLoaded(ad)) << "shown once";
    // The ad has now been up for 0.1 + 1.7 = 1.8 s, too short to close; the next 0.3 s make it 2.1
    // s.
    Run(TestAdService::INTERSTITIAL_CLOSE_AFTER - 0.3);
    EXPECT_FALSE(CanTap(TestAdService::CLOSE_TAP));
    Run(0.3);
    Tap(TestAdService::CLOSE_TAP);
    EXPECT_FALSE(network->IsShowing(ad));
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "closed"}));
    Run(0.1);
    EXPECT_FALSE(CanTap(TestAdService::CLOSE_TAP)) << "its drawing went";
}

TEST_F(TestNetwork, ARewardedVideoPaysOnlyWhenItRanToItsEnd) {
    for (double watched : {TestAdService::REWARDED_SECONDS - 0.5, TestAdService::REWARDED_SECONDS + 0.1}) {
        SCOPED_TRACE(watched);
        Make();
        heard.clear();
        const engine::AdId ad = network->CreateRewarded("unit", Record());
        network->Load(ad);
        Run(0.6);
        network->Show(ad);
        // Brings up the close button before it is looked for. The step adds a little watching
        // time, which the half second to spare in the short case covers.
        e.Step();
        EXPECT_TRUE(CanTap(TestAdService::CLOSE_TAP)) << "it can be closed at any time";
        Run(watched);
        Tap(TestAdService::CLOSE_TAP);
        const bool paid = watched > TestAdService::REWARDED_SECONDS;
        // The reward must come before the closing, so a listener that acts on `closed` already
        // knows whether it was earned.
        std::vector<std::string> expected{"loaded", "opened"};
        if (paid) expected.emplace_back("earnedReward: Reward");
        expected.emplace_back("closed");
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(TestNetwork, AFullScreenAdThatCannotComeUpSaysWhy) {
    Make({0.5, 1.0, {}, {"broken"}, 1});
    const engine::AdId broken = network->CreateRewarded("broken", Record());
    const engine::AdId unloaded = network->CreateInterstitial("unit", Record());
    const engine::AdId first = network->CreateInterstitial("unit", Record());
    const engine::AdId second = network->CreateInterstitial("unit", Record());
    // `unloaded` is left out here, which is why its showing is refused below.
    for (engine::AdId ad : {broken, first, second}) network->Load(ad);
    Run(0.6);
    heard.clear();
    network->Show(unloaded);
    network->Show(broken);
    // `first` must be shown before `second`: it takes the screen, and that is what refuses the
    // other.
    network->Show(first);
    network->Show(second);
    e.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "failedToShow: Test ad network: the ad is not loaded",
                         "failedToShow: Test ad network: the ad unit 'broken' is set to fail to show (failToShow)",
                         "opened",
                         "failedToShow: Test ad network: another ad is on the screen",
                     }));
    EXPECT_FALSE(network->IsLoaded(broken)) << "spent";
}

TEST_F(TestNetwork, BannersSitAtTheirAnchorOnceLoadedAndTakeTheTapsOnThem) {
    Make();
    const engine::AdId bottom = network->CreateBanner("unit", engine::AdSize::SmartBanner(), engine::AdPosition::Bottom,
                                                      Record());
    // Made without callbacks, so whatever `heard` holds later came from the bottom banner.
    const engine::AdId middle = network->CreateBanner("unit", {320, 100}, engine::AdPosition::Center, {});
    // Both are shown before they are loaded: the network remembers this and brings the banners up
    // once their loads end.
    network->Show(bottom);
    network->Show(middle);
    network->Load(bottom);
    network->Load(middle);
    e.Step();
    EXPECT_FALSE(network->IsShowing(bottom)) << "shown only once loaded";
    Run(0.6);
    EXPECT_TRUE(network->IsShowing(bottom));
    EXPECT_TRUE(network->IsShowing(middle));
    const engine::WorldRect screen = e.VisibleWorld();
    // 100 dp make one world unit, so 320 by 100 dp becomes 3.2 by 1.0.
    const glm::vec2 big = TestAdService::BannerSize({320, 100}, screen.Size());
    EXPECT_FLOAT_EQ(big.x, 3.2f) << "one dp is a unit of the design canvas";
    EXPECT_FLOAT_EQ(big.y, 1.0f);
    const glm::vec2 strip = TestAdService::BannerSize(engine::AdSize::SmartBanner(), screen.Size());
    EXPECT_FLOAT_EQ(strip.x, screen.Size().x);
    EXPECT_FLOAT_EQ(strip.y, 0.9f) << "90 dp on a screen over 720 dp tall";
    // 0.3 above the lower edge lies within the strip's 0.9, while the 1.2 tried below lies over
    // it.
    engine::UiElement* atBottom = e.UiElementAt({0, screen.min.y + 0.3f});
    engine::UiElement* atMiddle = e.UiElementAt(screen.Center());
    ASSERT_NE(atBottom, nullptr);
    ASSERT_NE(atMiddle, nullptr);
    EXPECT_NE(atBottom, atMiddle);
    EXPECT_EQ(e.UiElementAt({0, screen.min.y + 1.2f}), nullptr) << "nothing above the strip";

    heard.clear();
    dynamic_cast<engine::Button*>(atBottom)->Click();
    e.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));
    network->Hide(bottom);
    e.Step();
    EXPECT_FALSE(network->IsShowing(bottom));
    EXPECT_EQ(e.UiElementAt({0, screen.min.y + 0.3f}), nullptr);
}

TEST_F(TestNetwork, ADestroyedAdIsGoneAtOnceAndCallsNothingMore) {
    Make();
    const engine::AdId ad = network->CreateRewarded("unit", Record());
    network->Load(ad);
    // Destroyed with its load still running; the second that follows is longer than the load, so a
    // late answer would be heard.
    network->Destroy(ad);
    Run(1);
    EXPECT_TRUE(heard.empty());
    const engine::AdId shown = network->CreateInterstitial("unit", Record());
    network->Load(shown);
    Run(0.6);
    network->Show(shown);
    Run(0.1);
    network->Destroy(shown);
    EXPECT_FALSE(network->IsShowing(shown));
    Run(0.1);
    EXPECT_EQ(network->FullScreenAd(), 0u);
    EXPECT_EQ(e.UiElementAt(e.VisibleWorld().Center()), nullptr) << "its drawing went in the next step";
}

// An ad still up when its engine goes: the engine's teardown asks the network to destroy it.
TEST(TestNetworkTeardown, AnEngineGoingWithAnAdUpIsSafe) {
    // Held by pointer so that the engine can be destroyed first, while the network still lives to
    // be asked.
    auto e = std::make_unique<engine::Engine>();
    TestAdService network(*e, {});
    e->SetAdService(&network);
    struct Holder : engine::Component {
        engine::AdId ad = 0;
        void OnDestroy() override { engine().Ads().Destroy(ad); }
    };
    Holder& holder = e->CreateObject("Holder").AddComponent<Holder>();
    holder.ad = network.CreateRewarded("unit", {});
    network.Load(holder.ad);
    // 40 steps are about 0.67 s, past the default load time.
    for (int i = 0; i < 40; ++i) e->Step();
    network.Show(holder.ad);
    e->Step();
    // Copied out because the holder is gone with the engine when the id is used again below.
    const engine::AdId ad = holder.ad;
    ASSERT_TRUE(network.IsShowing(ad));
    e.reset();
    EXPECT_FALSE(network.IsShowing(ad));
}

}  // namespace
