// The progress facades: defaults of a fresh install, best stars, the balance and its events, boosters, action
// timers, and the balance label and development components in a running engine.
#include <climits>
#include <vector>

#include "engine/engine.h"
#include "engine/renderers.h"
#include "prefs_fixture.h"
#include "progress/currency_ballance.h"
#include "progress/currency_controller.h"
#include "progress/development_only.h"
#include "progress/level_controller.h"
#include "progress/pref_keys.h"
#include "progress/utils.h"

namespace {

// Records the currency events in the order they arrive.
class EventLog {
public:
    // Both callbacks push into the one vector, so the order of its entries is the order in which
    // the two events fired. They capture this, so the log must stay where it was built.
    EventLog() {
        changed_ = CurrencyController::onBalanceChanged->Subscribe([this] { events.push_back("changed"); });
        increased_ = CurrencyController::onBallanceIncreased->Subscribe(
            [this](int amount) { events.push_back("increased " + std::to_string(amount)); });
    }
    // Without this a later balance change would call back into a destroyed log, so the tokens from
    // the constructor are handed back here.
    ~EventLog() {
        CurrencyController::onBalanceChanged->Unsubscribe(changed_);
        CurrencyController::onBallanceIncreased->Unsubscribe(increased_);
    }
    std::vector<std::string> events;

private:
    Event<>::Subscription changed_;
    Event<int>::Subscription increased_;
};

}  // namespace

TEST_F(PrefsTest, AFreshInstallReadsTheDocumentedDefaults) {
    EXPECT_EQ(LevelController::GetCurrentLevel(), 1);
    EXPECT_EQ(LevelController::GetUnlockLevel(), 1);
    // No stars are stored for level 3, so the caller's second argument comes back: first 1, then
    // 0.
    EXPECT_EQ(LevelController::GetNumStar(3, 1), 1);
    EXPECT_EQ(LevelController::GetNumStar(3, 0), 0);
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    EXPECT_EQ(Utils::GetBoosterNumber(4), 2);
    EXPECT_EQ(Utils::GetNumAttempts(3), 0);
    EXPECT_FALSE(Utils::IsTipShown(3));
    EXPECT_EQ(Utils::GetAskRateTime(), 0);
    EXPECT_EQ(CUtils::GetActionTime("rewarded_video"), 0);
    EXPECT_EQ(CUtils::GetActionDeltaTime("rewarded_video"), 0);
    EXPECT_EQ(CUtils::GetNumofEnterScene("Map"), 0);
    EXPECT_FALSE(CUtils::IsGameRated());
    EXPECT_FALSE(CUtils::IsAdsRemoved());
    EXPECT_FALSE(CUtils::IsBuyItem());
    EXPECT_TRUE(CPlayerPrefs::GetBool(StoredKeys::MUSIC_ENABLED, StoredKeys::MUSIC_ENABLED_DEFAULT));
    EXPECT_TRUE(CPlayerPrefs::GetBool(StoredKeys::SOUND_ENABLED, StoredKeys::SOUND_ENABLED_DEFAULT));
    // Read straight from the store, not through CPlayerPrefs, because this value and the next are
    // kept as plain ints rather than encrypted text.
    EXPECT_EQ(store.GetInt(StoredKeys::NOADS_ACTIVE, 0), 0);
    EXPECT_EQ(store.GetInt(StoredKeys::VIDEOCLICK, 0), 0);
    // None of those reads wrote anything.
    for (const char* key : {"current_level", "unlocked_level", "coins", "booster_4_number", "rewarded_video_time"})
        EXPECT_FALSE(store.HasKey(key)) << key;
}

TEST_F(PrefsTest, FacadesWriteTheirKeys) {
    LevelController::SetCurrentLevel(4);
    LevelController::SetUnlockLevel(9);
    Utils::IncreaseNumAttempts(4);
    Utils::IncreaseNumAttempts(4);
    Utils::ShowTip(4);
    // The fixture's clock callback reads this member, so the next call stamps exactly this time.
    now = 1234.5;
    Utils::SetAskRateTime();
    CUtils::SetRateGame();
    CUtils::SetRemoveAds(true);
    CUtils::SetBuyItem();
    // The return value is the count after the raise, starting from 0 for a scene without a record.
    EXPECT_EQ(CUtils::IncreaseNumofEnterScene("Map"), 1);
    EXPECT_EQ(CUtils::IncreaseNumofEnterScene("Map"), 2);

    // These checks spell out the stored key names instead of asking the facades' getters. A facade
    // that wrote and read the same wrong key would pass its own round trip but fails here.
    EXPECT_EQ(CPlayerPrefs::GetInt("current_level"), 4);
    EXPECT_EQ(CPlayerPrefs::GetInt("unlocked_level"), 9);
    EXPECT_EQ(CPlayerPrefs::GetInt("num_attempt_level_4"), 2);
    EXPECT_TRUE(CPlayerPrefs::GetBool("show_tip_level_4"));
    // The time is compared as raw store text because it is written as a plain double, unencrypted.
    EXPECT_EQ(Raw("ask_rate_time"), "1234.5");
    EXPECT_TRUE(CPlayerPrefs::GetBool("rate_game"));
    EXPECT_TRUE(CPlayerPrefs::GetBool("remove_ads"));
    EXPECT_TRUE(CPlayerPrefs::GetBool("buy_item"));
    EXPECT_EQ(CPlayerPrefs::GetInt("numof_enter_scene_Map"), 2);
    EXPECT_FALSE(Utils::IsTipShown(5));
}

// Another window or job on the same store choosing its level since does not change the level this run plays
// (and records its stars under); a run that has chosen none starts from the latest stored choice.
TEST_F(PrefsTest, TheCurrentLevelIsTheOneThisRunChose) {
    // Written past LevelController on purpose: the run has made no choice yet, so the getter has
    // to go to the store.
    CPlayerPrefs::SetInt("current_level", 5);
    EXPECT_EQ(LevelController::GetCurrentLevel(), 5);
    LevelController::SetCurrentLevel(2);
    CPlayerPrefs::SetInt("current_level", 10);  // as the other process writes it
    EXPECT_EQ(LevelController::GetCurrentLevel(), 2);
    // A second engine stands for a new run with no level chosen. The facades keep their store per
    // engine, so Init has to be repeated before the getter is used.
    engine::Engine nextRun;
    CPlayerPrefs::Init(&store, kSalt);
    EXPECT_EQ(LevelController::GetCurrentLevel(), 10);
}

TEST_F(PrefsTest, SetNumStarKeepsTheBestResult) {
    LevelController::SetNumStar(7, 2);
    // A worse replay, 1 after 2, must leave the record at 2; the 3 further down beats it and
    // replaces it.
    LevelController::SetNumStar(7, 1);
    EXPECT_EQ(LevelController::GetNumStar(7, 0), 2);
    LevelController::SetNumStar(7, 3);
    EXPECT_EQ(LevelController::GetNumStar(7, 0), 3);
    EXPECT_EQ(CPlayerPrefs::GetInt("num_star_level_7"), 3);
    LevelController::SetNumStar(8, 1);
    // A stored 1 wins over the caller's default of 3: the default stands in for a missing record
    // and takes no part in the comparison.
    EXPECT_EQ(LevelController::GetNumStar(8, 3), 1);
}

TEST_F(PrefsTest, DebitOfExactlyTheBalanceSucceedsAndOneMoreFailsSilently) {
    CurrencyController::SetBalance(25);
    EventLog log;
    // 26 from 25 is refused whole: the result is false, the balance stays and no event goes out.
    // The debit of 25 that follows reaches 0, which is allowed, and raises the change event
    // without the increase event.
    EXPECT_FALSE(CurrencyController::DebitBalance(26));
    EXPECT_EQ(CurrencyController::GetBalance(), 25);
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(CurrencyController::DebitBalance(25));
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(log.events, std::vector<std::string>{"changed"});
}

TEST_F(PrefsTest, CreditRaisesBothEventsInOrderEvenForZero) {
    EventLog log;
    CurrencyController::CreditBalance(0);
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    // A negative credit is not rejected: 10 - 4 gives 6, and the increase event carries the -4
    // unchanged.
    CurrencyController::CreditBalance(-4);
    EXPECT_EQ(CurrencyController::GetBalance(), 6);
    EXPECT_EQ(log.events, (std::vector<std::string>{"changed", "increased 0", "changed", "increased -4"}));
    // Rubies stop at the top of the range rather than wrapping round to a debt.
    CurrencyController::SetBalance(INT_MAX - 1);
    // The plain sum would be INT_MAX + 4, which an int cannot hold.
    CurrencyController::CreditBalance(5);
    EXPECT_EQ(CurrencyController::GetBalance(), INT_MAX);
}

TEST_F(PrefsTest, ChangingABoosterStartsFromTwoAndRaisesItsId) {
    std::vector<int> changed;
    auto id = Utils::onBoosterNumberChanged->Subscribe([&](int booster) { changed.push_back(booster); });
    // Booster 3 has nothing stored, so the change is applied to the default: 2 - 1 leaves 1. The
    // event passes the booster's id, 3, and not the new count.
    Utils::ChangeBoosterNumber(3, -1);
    EXPECT_EQ(Utils::GetBoosterNumber(3), 1);
    Utils::SetBoosterNumber(5, 9);  // a plain write: no event
    EXPECT_EQ(Utils::GetBoosterNumber(5), 9);
    EXPECT_EQ(changed, std::vector<int>{3});
    // The callback holds a reference to the local vector, so it must be gone before the test body
    // ends.
    Utils::onBoosterNumberChanged->Unsubscribe(id);
}

TEST_F(PrefsTest, AnActionAvailableTheFirstTimeWritesNothing) {
    // The third argument is the answer for an action with no stored time. Asking twice shows that
    // the first call did not start a clock that would make the second one wait 60 seconds.
    EXPECT_TRUE(CUtils::IsActionAvailable("x", 60, true));
    EXPECT_TRUE(CUtils::IsActionAvailable("x", 60, true));
    EXPECT_FALSE(store.HasKey("x_time"));
}

TEST_F(PrefsTest, AnActionNotAvailableTheFirstTimeStartsItsClock) {
    now = 5000.75;
    // With false as the first answer, the call also stores the current time, and the 60 seconds
    // run from there.
    EXPECT_FALSE(CUtils::IsActionAvailable("x", 60, false));
    EXPECT_EQ(Raw("x_time"), "5000.75");
    now += 59.9;
    EXPECT_FALSE(CUtils::IsActionAvailable("x", 60, false));
    // Compared with a tolerance because adding 59.9 to 5000.75 and subtracting again is not exact
    // in doubles.
    EXPECT_NEAR(CUtils::GetActionDeltaTime("x"), 59.9, 1e-9);
    now += 0.1;
    EXPECT_TRUE(CUtils::IsActionAvailable("x", 60, false));
    // Once a time is stored, the elapsed time decides and the first-time argument has no say, so
    // true and false give the same answer.
    EXPECT_TRUE(CUtils::IsActionAvailable("x", 60, true));
    EXPECT_EQ(Raw("x_time"), "5000.75");  // asking never moves the clock
    // A clock set backwards leaves the action unavailable.
    now = 100;
    // The difference is 100 - 5000.75 = -4900.75, well under 60.
    EXPECT_FALSE(CUtils::IsActionAvailable("x", 60, false));
    // So does a stored time that makes the difference unrepresentable.
    store.SetString("x_time", "-1e300");
    // In plain doubles the elapsed time would be about 1e300, far over 60, yet the answer must
    // still be no.
    EXPECT_FALSE(CUtils::IsActionAvailable("x", 60, false));
}

TEST_F(PrefsTest, TheRealClockIsLocalSecondsSince1970) {
    // With no source set, the time comes from the real clock. The wide bounds test its unit and
    // epoch, so a count in milliseconds would fail; SetUp puts the hand-driven clock back for the
    // next test.
    CUtils::currentTimeSource = nullptr;
    double t = CUtils::GetCurrentTime();
    EXPECT_GT(t, 1.6e9);  // after 2020
    EXPECT_LT(t, 4.2e9);  // before 2103
}

// ---- components

TEST_F(PrefsTest, TheBalanceLabelFollowsTheBalanceFromItsFirstFrameUntilDestroyed) {
    auto& first = e.CreateObject("balance");
    auto& label = first.AddComponent<engine::TextRenderer>();
    auto& shown = first.AddComponent<CurrencyBallance>();
    // The instance is set as soon as the component is added, while the subscription waits for the
    // first frame; the listener count is therefore taken before Step.
    EXPECT_EQ(CurrencyBallance::instance, &shown);
    size_t listeners = CurrencyController::onBalanceChanged->ListenerCount();
    e.Step();
    EXPECT_EQ(label.text, "10");
    EXPECT_EQ(CurrencyController::onBalanceChanged->ListenerCount(), listeners + 1);
    CurrencyController::CreditBalance(5);
    EXPECT_EQ(label.text, "15");
    CurrencyController::SetBalance(3);  // no event: the label waits for the next change or a direct call
    EXPECT_EQ(label.text, "15");
    CurrencyBallance::instance->OnBalanceChanged();
    EXPECT_EQ(label.text, "3");

    auto& second = e.CreateObject("balance 2").AddComponent<CurrencyBallance>();  // no label: nothing to write
    // The newest component takes over the instance, although the first one is still alive and
    // subscribed.
    EXPECT_EQ(CurrencyBallance::instance, &second);
    e.Step();
    e.Destroy(second.gameObject());
    e.Step();
    // Destroying the current instance clears the pointer and does not hand it back to the first
    // label, which still listens, as the count shows.
    EXPECT_EQ(CurrencyBallance::instance, nullptr);
    EXPECT_EQ(CurrencyController::onBalanceChanged->ListenerCount(), listeners + 1);
    e.Destroy(first);
    e.Step();
    EXPECT_EQ(CurrencyController::onBalanceChanged->ListenerCount(), listeners);
    // A credit with both labels gone must not reach a destroyed component.
    CurrencyController::CreditBalance(1);
}

TEST_F(PrefsTest, DevelopmentOnlyOverwritesProgressBeforeItsFirstFrame) {
    e.CreateObject("dev").AddComponentWith<DevelopmentOnly>([](DevelopmentOnly& dev) {
        dev.setRuby = true;
        dev.ruby = 999;
        dev.setUnlockLevel = true;
        dev.unlockLevel = 40;
    });
    // The options are set on the component but take effect in its first frame, so the default
    // balance still stands here.
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    e.Step();
    EXPECT_EQ(CurrencyController::GetBalance(), 999);
    EXPECT_EQ(LevelController::GetUnlockLevel(), 40);
}

TEST_F(PrefsTest, ClearingAllPrefsComesLastAndWipesEverything) {
    LevelController::SetNumStar(2, 3);
    store.SetInt(StoredKeys::NOADS_ACTIVE, 5);  // 5: no interstitials
    // Both options are on in one call: 50 is written and then wiped, so the balance reads the
    // default 10. Clearing first would leave 50.
    ApplyDevelopmentOptions({.setRuby = true, .ruby = 50, .setUnlockLevel = false, .unlockLevel = 0,
                             .clearAllPrefs = true});
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    EXPECT_EQ(LevelController::GetNumStar(2, 0), 0);
    // This key was written directly to the store, so the wipe covers more than the values that go
    // through CPlayerPrefs.
    EXPECT_FALSE(store.HasKey(StoredKeys::NOADS_ACTIVE));
    ApplyDevelopmentOptions({.setRuby = false, .ruby = 0, .setUnlockLevel = true, .unlockLevel = 6,
                             .clearAllPrefs = false});
    EXPECT_EQ(LevelController::GetUnlockLevel(), 6);
    // With setRuby off, the 0 in ruby is ignored and the balance keeps its default.
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
}
