// The screens around the game are played through their buttons' tap names, like a replay's taps: a press
// on the centre of a button a finger could reach there, and a release in the next step.
#include "app/bot_driver.h"

#include <algorithm>

#include "app/screen.h"
#include "engine/engine.h"
#include "hazards/first_time_cards.h"
#include "match/main_controller.h"
#include "progress/currency_controller.h"
#include "progress/level_controller.h"
#include "progress/utils.h"
#include "scenes/scenes.h"
#include "shop/rewarded_button.h"
#include "shop/shop_dialog.h"

namespace app {
namespace {

bool LevelWon(const engine::Engine& engine) {
    const MainController* match = Board::Of(engine).Find<MainController>();
    return match && match->status == MainController::Status::Completed && match->outcome.isWin;
}

// Every booster of the footer (ids 0 to 4) used up.
bool OutOfBoosters() {
    for (int id = 0; id <= 4; ++id)
        if (Utils::GetBoosterNumber(id) > 0) return false;
    return true;
}

// The booster a skilled player buys first when out of them: the one the bot reaches for first.
constexpr int kBoosterBought = bot::Autoplay::BOOSTER_ORDER[0];
constexpr const char* kMapVideo = "video-rubies";
constexpr int64_t kVideoWaitSteps = 5 * 60;
// A rewarded video's length (the test ads' REWARDED_SECONDS) and a moment more.
constexpr int64_t kRewardedSteps = 5 * 60 + 10;

}  // namespace

namespace {
constexpr uint64_t kBotSeedMix = 0xb07b07b0ULL;
constexpr const char* kHintButton = "tutorial-next";
constexpr std::string_view kCardButton = FirstTimeCards::OK_TAP_NAME;
}  // namespace

BotDriver::BotDriver(engine::Engine& engine, Mode mode, bot::Profile profile)
    : engine_(engine), mode_(mode), profile_(profile) {}

void BotDriver::Prepare(int64_t /*step*/, engine::RawInput& raw) {
    // The bot counts in the steps of the scene it plays, and every scene load restarts them: each match
    // (a new match controller) gets a fresh bot.
    MainController* match = Board::Of(engine_).Find<MainController>();
    if (!bot_ || playing_.get() != match) {
        // Its own generator, from the seed of the scene it plays: the same game, the same player.
        bot_ = std::make_unique<bot::Autoplay>(profile_, engine_.SceneSeed() ^ kBotSeedMix);
        playing_ = match;
    }
    const std::vector<std::string> ads = AdsOnScreen();
    rewardedSteps_ = std::find(ads.begin(), ads.end(), "rewarded") != ads.end() ? rewardedSteps_ + 1 : 0;
    if (engine_.ActiveSceneIndex() == scenes::kMap) {
        ++mapSteps_;
    } else {
        mapSteps_ = 0;
        videoAsked_ = false;
    }
    if (releaseNext_) {  // the second step of a tap
        releaseNext_ = false;
        raw.pointerDown = false;
        return;
    }
    std::vector<std::string> wanted = Wanted();
    if (wanted.empty()) {
        wanted_.clear();
        if (engine_.ActiveSceneIndex() == scenes::kGame) {
            raw = bot_->NextInput(engine_);
        } else {
            raw.pointerDown = false;
        }
        return;
    }
    if (wanted != wanted_) {
        wanted_ = std::move(wanted);
        waited_ = 0;
        pauseSteps_ = kTapPauseSteps;
        if (bot_ && (wanted_.front() == kHintButton || wanted_.front() == kCardButton))
            pauseSteps_ = std::max(pauseSteps_, bot_->ReadingSteps());
    }
    raw.pointerDown = false;  // the finger stays up through the pause, so the tap is a fresh press
    if (++waited_ <= pauseSteps_) return;
    for (const std::string& name : wanted_) {
        if (name == kBackKey) {
            ++raw.backPresses;
            waited_ = 0;
            return;
        }
        if (const std::optional<glm::vec2> at = TapPointOf(engine_, name)) {
            if (name == kMapVideo) videoAsked_ = true;
            raw.pointerDown = true;
            raw.pointerWorld = *at;
            ++raw.pointerPresses;
            releaseNext_ = true;
            waited_ = 0;  // the same aim again only after another pause: the tap may take a while to show
            return;
        }
    }
    // Nothing of it can be tapped yet (a dialog still coming in, a fade): look again next step.
}

std::vector<std::string> BotDriver::Wanted() const {
    // An interstitial or a video over everything: closed as soon as it lets itself be, a rewarded video only
    // once it has run to its end (closed earlier it pays nothing).
    if (rewardedSteps_ > 0 && rewardedSteps_ <= kRewardedSteps) return {};
    if (FullScreenAdOnScreen()) return {"close"};
    const int scene = engine_.ActiveSceneIndex();
    const std::vector<DialogType> dialogs = OpenDialogTypes();
    if (!dialogs.empty()) return WantedOnDialog(dialogs.back());
    // A hint of the first level: read, then its button (the chains wait meanwhile).
    if (scene == scenes::kGame && TapPointOf(engine_, kHintButton)) return {kHintButton};
    // A first-time card: the same.
    if (scene == scenes::kGame && TapPointOf(engine_, std::string(kCardButton))) return {std::string(kCardButton)};
    if (mode_ == Mode::Level) return {};
    if (scene == scenes::kHome) return {"play"};
    if (scene == scenes::kMap) {
        // A skilled player out of boosters buys more with rubies, or first watches the map's video for them:
        // once per visit of the map, waiting a few seconds for the video to be ready.
        if (profile_ == bot::Profile::Skilled && OutOfBoosters()) {
            if (CurrencyController::GetBalance() >= ShopDialog::BOOSTER_PRICE) return {"shop"};
            if (!videoAsked_ && mapSteps_ < kVideoWaitSteps) {
                const RewardedButtonmap* video = RewardedButtonmap::instance;
                if (video && video->IsAvailableToShow()) return {kMapVideo};
                return {};
            }
        }
        int level = LevelController::GetUnlockLevel();
        if (const int last = LastLevelButton(engine_); last > 0) level = std::min(level, last);
        return {"level-" + std::to_string(level)};
    }
    return {};
}

std::vector<std::string> BotDriver::WantedOnDialog(DialogType top) const {
    // The continue offer: giving up ends the level as lost, so a level run always comes to its end.
    if (top == DialogType::VideoBack) return {"no"};
    if (mode_ == Mode::Level) return {};
    switch (top) {
        case DialogType::Complete:
            // A skilled player out of boosters goes by the map, where the rubies for more are.
            if (profile_ == bot::Profile::Skilled && OutOfBoosters()) return {"map"};
            // After the last level there may be no "next": the map then offers the last level again.
            if (LevelWon(engine_)) return {"next", "map"};
            return {"replay"};
        case DialogType::Pause: return {"resume"};
        case DialogType::Ok: return {"ok"};
        case DialogType::QuitGame:  // stay in the game
        case DialogType::YesNo:
        case DialogType::Rate:  // later
        case DialogType::PromoteQuit:
        case DialogType::VideoBack: return {"no"};
        case DialogType::Shop:
            if (profile_ == bot::Profile::Skilled && engine_.ActiveSceneIndex() == scenes::kMap && OutOfBoosters() &&
                CurrencyController::GetBalance() >= ShopDialog::BOOSTER_PRICE)
                return {"buy-booster-" + std::to_string(kBoosterBought), "tab-boosters"};
            return {"close"};
        case DialogType::Settings:
        case DialogType::InviteFriends: break;
    }
    return {kBackKey};
}

}  // namespace app
