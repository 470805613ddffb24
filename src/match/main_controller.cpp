// The match controller: level start-up, the win and loss rules, the end of the level, and the combo
// counter with its compliments and flying bonuses.
#include "match/main_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "chain/game_state.h"
#include "chain/level_context.h"
#include "chain/level_file.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "match/bonus_text.h"
#include "match/c_progress.h"
#include "match/compliment.h"
#include "match/guide_controller.h"
#include "match/score_number.h"
#include "match/spawn_and_move_objects.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "progress/utils.h"
#include "shell/music.h"
#include "shooter/ball_shooter.h"
#include "shell/sound.h"
#include "shell/timer.h"

namespace {

// One row per combo step: the k-th explosion after the first since the counter was reset.
struct ComboRow {
    Compliment::Type compliment;
    Sound::Others sound;
    int bonus;
};
constexpr std::array<ComboRow, 5> kComboRows = {{
    {Compliment::Type::GoodJob, Sound::Others::c1, 1000},
    {Compliment::Type::Welldone, Sound::Others::c2, 2000},
    {Compliment::Type::Great, Sound::Others::c3, 5000},
    {Compliment::Type::Excellent, Sound::Others::c4, 10000},
    {Compliment::Type::Awesome, Sound::Others::c5, 20000},
}};
constexpr int kFireStep = 3;  // the fourth explosion loads a fire ball
constexpr int kItemStep = 4;  // the fifth drops an item near the cannon
constexpr int kComboItemTemplates = 5;
constexpr float kItemSpread = 2.5f;
constexpr float kCannonClearance = 1.0f;
constexpr float kItemPush = 2.0f;
constexpr float kSparkLift = 1.0f;      // the bend comes toward the viewer
constexpr float kTargetShiftX = 0.3f;   // the sparks land a little left of the label's centre

struct GuideEntry {
    int level;
    Guide::Type type;
};
// Every level not listed shows no guide.
constexpr auto kGuides = std::to_array<GuideEntry>({
    {2, Guide::Type::TipSkipBall},     {4, Guide::Type::TipSkipBall},
    {5, Guide::Type::TipSwitchBalls},  {7, Guide::Type::TipSwitchBalls},  {34444, Guide::Type::TipSwitchBalls},
    {110, Guide::Type::boss},          {120, Guide::Type::boss},          {130, Guide::Type::boss},
    {140, Guide::Type::boss},          {150, Guide::Type::boss},          {160, Guide::Type::boss},
    {170, Guide::Type::boss},          {510, Guide::Type::boss},          {520, Guide::Type::boss},
    {530, Guide::Type::boss},
    {10, Guide::Type::bossxanh},       {20, Guide::Type::bossxanh},       {30, Guide::Type::bossxanh},
    {40, Guide::Type::bossxanh},       {50, Guide::Type::bossxanh},       {60, Guide::Type::bossxanh},
    {70, Guide::Type::bossxanh},       {310, Guide::Type::bossxanh},      {320, Guide::Type::bossxanh},
    {610, Guide::Type::bossxanh},      {620, Guide::Type::bossxanh},      {630, Guide::Type::bossxanh},
    {2300, Guide::Type::khicau},       {8000, Guide::Type::khicau},       {30000, Guide::Type::khicau},
    {2500, Guide::Type::bang},         {3500, Guide::Type::bang},         {7000, Guide::Type::bang},
    {210, Guide::Type::bossbang},      {220, Guide::Type::bossbang},      {230, Guide::Type::bossbang},
    {240, Guide::Type::bossbang},      {250, Guide::Type::bossbang},      {260, Guide::Type::bossbang},
    {1009, Guide::Type::bossbien},     {6000, Guide::Type::bossbien},
    {1200, Guide::Type::banhno},       {1400, Guide::Type::banhno},       {1600, Guide::Type::banhno},
    {1800, Guide::Type::banhno},       {2000, Guide::Type::banhno},
    {35, Guide::Type::bomtime},        {201, Guide::Type::bomtime},       {205, Guide::Type::bomtime},
    {1340, Guide::Type::bomtime},      {2190, Guide::Type::bomtime},      {3130, Guide::Type::bomtime},
    {83000, Guide::Type::bomtime},     {85100, Guide::Type::bomtime},
});

bool WithinCannon(float value, float cannon) {
    return cannon - kCannonClearance <= value && value < cannon + kCannonClearance;
}

float PushAway(float value) { return value >= 0.0f ? value + kItemPush : value - kItemPush; }

}  // namespace

// ---------------------------------------------------------------- engine hooks

void MainController::Awake() {
    ClaimInstance(this);
    SubscribeLevelContext();
}

// The calls the chains, the balls and the shooter make outward, answered by this level's parts.
void MainController::SubscribeLevelContext() {
    LevelContext& context = LevelContext::Of(engine());
    const engine::Ref<MainController> self(this);
    context.IncreaseFallingHole = [self] {
        if (self) self->IncreaseFallingHole();
    };
    context.OnCompletePath = [self](int pathIndex) {
        if (self) self->OnCompletePath(pathIndex);
    };
    context.GiveCompliment = [self](const glm::vec3& position, int bonusScore) {
        if (self) self->GiveCompliment(position, bonusScore);
    };
    context.SetCompleteTime = [self](float time) {
        if (self) self->SetCompleteTime(time);
    };
    context.GiveRunCompliment = [self](const std::vector<engine::Ref<Sphere>>& run) {
        if (self) self->GiveCompliment(run);
    };
    context.IsPlaying = [self] { return self && self->status == Status::Playing; };
    context.OnCannonShoot = [self] {
        if (self) self->OnCannonShoot();
    };
    context.OnBallsSwapped = [] {
        GuideController* guides = GuideController::instance;
        if (guides && guides->IsShowing(Guide::Type::SwitchBalls)) guides->Done(Guide::Type::SwitchBalls);
    };
    context.BallShooterSetUp = [](const Attacks& level) {
        if (BallShooter::instance) BallShooter::instance->SetUp(level);
    };
    context.UpdateBalls = [] {
        if (BallShooter::instance) BallShooter::instance->UpdateBalls();
    };
    context.PlaySound = [](int effect, float volume) {
        if (Sound::instance) Sound::instance->Play(static_cast<Sound::Others>(effect), volume);
    };
    context.AddScore = [](int points) {
        if (ScoreNumber::instance) ScoreNumber::instance->AddScore(points);
    };
    context.AddRunScore = [](int balls) {
        if (ScoreNumber::instance) ScoreNumber::instance->AddRunScore(balls);
    };
}

void MainController::Start() {
    level = LevelController::GetCurrentLevel();
    LoadLevel();
    GameState::Init();
    Timer::Schedule(*this, MUSIC_DELAY, [this] { StartRandomMusic(); });
    ShowGuides();
    Utils::IncreaseNumAttempts(level);
    GameState::pauseGame = false;
}

void MainController::Update() {
    if (!Input().backPressed || status != Status::Playing) return;
    if (hooks.ShowPause) hooks.ShowPause();
}

// ---------------------------------------------------------------- start-up

void MainController::LoadLevel() {
    const std::filesystem::path file = levelFile.empty() ? LevelFile::PathFor(levelsFolder, level) : levelFile;
    LevelLoad load = LevelFile::Load(file);
    if (!load) {
        loadError = load.error;
        engine::Log("Level " + std::to_string(level) + " cannot be played: " + load.error);
        if (hooks.ShowLoadError) hooks.ShowLoadError(level, load.error);
        return;
    }
    attacks = std::move(*load.attacks);
    numPaths = attacks.numPaths;
    SphereController::attacks = attacks;
    if (hooks.MakeLevelObjects) hooks.MakeLevelObjects(attacks);
    MakeSphereControllers();
    if (progress) progress->maxProgress = static_cast<float>(attacks.score);
}

void MainController::MakeSphereControllers() {
    engine::GameObject& host = sphereControllersObject ? *sphereControllersObject : gameObject();
    sphereControllers.assign(static_cast<size_t>(std::max(numPaths, 0)), {});
    for (int i = 0; i < numPaths; ++i) {
        auto& chain = host.AddComponentWith<SphereController>([i](SphereController& c) { c.index = i; });
        sphereControllers[static_cast<size_t>(i)] = engine::Ref<SphereController>(chain);
    }
}

void MainController::StartRandomMusic() {
    static constexpr std::array<Music::Type, 3> kTracks = {Music::Type::Main1, Music::Type::Main2,
                                                           Music::Type::Main3};
    const Music::Type track = kTracks[static_cast<size_t>(Rand().Range(0, static_cast<int>(kTracks.size())))];
    if (!Music::instance || Music::instance->currentType == track) return;
    Music::instance->Play(track);
}

int MainController::GuideTypeOf(int level) {
    for (const auto& e : kGuides)
        if (e.level == level) return static_cast<int>(e.type);
    return -1;
}

void MainController::ShowGuides() {
    const int type = GuideTypeOf(level);
    if (type < 0) return;
    if (GuideController::instance) GuideController::instance->Show(static_cast<Guide::Type>(type));
    Utils::ShowTip(level);
}

// ---------------------------------------------------------------- level flow

void MainController::OnCompletePath(int /*pathIndex*/) {
    ++numCompletePaths;
    if (numCompletePaths != numPaths) return;
    isWin = true;
    ScheduleWin();
}

void MainController::ScheduleWin() {
    const float wait = completeTime - Now();
    if (wait <= 0.0f) {
        OnComplete();
        return;
    }
    Invoke("OnComplete", wait, [this] { OnComplete(); });
}

void MainController::SetCompleteTime(float time) { completeTime = std::max(completeTime, time); }

void MainController::IncreaseFallingHole() {
    ++numBallFallHoles;
    if (numBallFallHoles == CONTINUE_OFFER_BALLS && !isWin) {
        OnPreComplete();
        Timer::Schedule(*this, OFFER_MARK_DELAY, [] { overnomore = 1; });
        return;
    }
    if (numBallFallHoles == LOSING_BALLS && overnomore == 1) {
        OnComplete();
        isWin = false;
        overnomore = 0;
    }
}

void MainController::OnPreComplete() {
    if (status == Status::Completed) return;
    status = Status::Playing;
    if (hooks.ShowContinueOffer) {
        hooks.ShowContinueOffer();
        return;
    }
    // Without a continue dialog the offer counts as made at once, so the eighth ball always ends the level.
    overnomore = 1;
}

void MainController::OnComplete() {
    if (status == Status::Completed) return;
    status = Status::Completed;
    outcome.isWin = isWin;
    outcome.numStars = progress ? progress->GetReachedTarget() : 0;
    outcome.score = progress ? static_cast<int>(progress->current) : 0;
    if (hooks.ShowComplete) hooks.ShowComplete(outcome);
    if (isWin) {
        numStars = outcome.numStars;
        LevelController::SetNumStar(level, numStars);
        if (level == LevelController::GetUnlockLevel()) LevelController::SetUnlockLevel(level + 1);
        Play(static_cast<int>(Sound::Others::Win));
        return;
    }
    Play(static_cast<int>(Sound::Others::Fail));
    const engine::SettingsStore* store = CPlayerPrefs::Store();
    const int noAds = store ? store->GetInt(StoredKeys::NOADS_ACTIVE, 0) : 0;
    if (noAds != StoredKeys::NOADS_ON && hooks.ShowInterstitial) hooks.ShowInterstitial();
}

// ---------------------------------------------------------------- combos

void MainController::OnCannonShoot() {
    if (lastSuccessShootTime < lastShootTime || lastShootTime != conut) numContinuousExplode = 0;
    lastShootTime = Now();
}

void MainController::BreakContinuousExplode() { numContinuousExplode = 0; }

void MainController::GiveCompliment(const std::vector<engine::Ref<Sphere>>& explodedBalls) {
    std::optional<glm::vec3> middle;
    if (!explodedBalls.empty())
        if (const Sphere* ball = explodedBalls[explodedBalls.size() / 2].get())
            middle = ball->gameObject().Position();
    GiveComboCompliment(middle);
}

void MainController::GiveComboCompliment(std::optional<glm::vec3> middle) {
    lastSuccessShootTime = Now();
    conut = lastSuccessShootTime;
    const int k = numContinuousExplode++;
    if (k == 0) {
        Play(static_cast<int>(Sound::Others::Match));
        return;
    }
    const ComboRow& row = kComboRows[static_cast<size_t>(std::min(k, static_cast<int>(kComboRows.size())) - 1)];
    if (k == kFireStep && hooks.CreateFire) hooks.CreateFire();
    if (compliment) compliment->DoTask(row.compliment);
    if (level >= BANNER_AD_FROM_LEVEL) ShowBannerAdBriefly();
    Play(static_cast<int>(row.sound));
    if (k == kItemStep) DropComboItem();
    if (middle) GiveCompliment(*middle, row.bonus);
}

void MainController::ShowBannerAdBriefly() {
    if (hooks.ShowBannerAd) hooks.ShowBannerAd();
    Timer::Schedule(*this, BANNER_AD_TIME, [this] {
        if (hooks.CloseBannerAd) hooks.CloseBannerAd();
    });
}

glm::vec3 MainController::ComboItemPosition() {
    float x = Rand().Range(-kItemSpread, kItemSpread);
    float y = Rand().Range(-kItemSpread, kItemSpread);
    const glm::vec3 cannon = attacks.cannonPosition;
    if (WithinCannon(x, cannon.x)) x = PushAway(x);
    if (WithinCannon(y, cannon.y)) y = PushAway(y);
    return {x, y, 0.0f};
}

void MainController::DropComboItem() {
    const glm::vec3 position = ComboItemPosition();
    const int r = Rand().Range(0, kComboItemTemplates);
    const MonoUtils::Template* t = MonoUtils::At(items, r);
    engine::GameObject* item = t ? MonoUtils::Make(*t, engine()) : nullptr;
    if (!item) return;  // the item templates are not in this scene
    item->SetPosition(position);
    item->SetRotation(glm::quat(1, 0, 0, 0));
    Play(static_cast<int>(Sound::Others::booter));
    const engine::Ref<engine::GameObject> dropped(item);
    Timer::Schedule(*this, COMBO_ITEM_LIFE, [dropped] {
        if (dropped) dropped->engine().Destroy(*dropped);
    });
}

// ---------------------------------------------------------------- the flying bonus

glm::vec3 MainController::GetMiddlePoint(const glm::vec3& from, const glm::vec3& to, float delta) {
    const glm::vec3 mid = (from + to) * 0.5f;
    const glm::vec2 along{to.x - from.x, to.y - from.y};
    const float length = glm::length(along);
    if (length <= 0.00001f) return mid;
    const glm::vec2 side = glm::vec2{-along.y, along.x} / length;
    return mid + glm::vec3{side * delta, 0.0f};
}

void MainController::GiveCompliment(const glm::vec3& position, int bonusScore) {
    const glm::vec3 target = scoreMoveTarget ? scoreMoveTarget->Position() : position;
    const glm::vec3 plus = GetMiddlePoint(position, target, BEND_OFFSET);
    const glm::vec3 minus = GetMiddlePoint(position, target, -BEND_OFFSET);
    const glm::vec3 bend = glm::length(plus) < glm::length(minus) ? plus : minus;
    if (auto* trail = GetComponent<SpawnAndMoveObjects>()) {
        trail->waypoints = {position, bend - glm::vec3{0.0f, 0.0f, kSparkLift}, target - glm::vec3{kTargetShiftX, 0.0f, 0.0f}};
        trail->Run();
    }
    Timer::Schedule(*this, glm::distance(position, target) / SPARK_SPEED, [bonusScore] {
        if (ScoreNumber::instance) ScoreNumber::instance->AddScore(bonusScore);
    });
    engine::GameObject* made = bonusText ? MonoUtils::Make(bonusText, engine()) : nullptr;
    if (!made) return;
    made->SetPosition(position);
    BonusText* text = made->GetComponent<BonusText>();
    if (!text) return;
    text->text = "+" + std::to_string(bonusScore);
    engine::TweenOptions fade;
    fade.delay = TEXT_FADE_DELAY;
    const engine::Ref<BonusText> fading(text);
    fade.onUpdate = [fading](float value) {
        if (fading) fading->OnUpdate(value);
    };
    engine().Tweens().Value(*made, 1.0f, 0.0f, TEXT_FADE_TIME, std::move(fade));
}

// ---------------------------------------------------------------- helpers

void MainController::Play(int sound) const {
    if (Sound::instance) Sound::instance->Play(static_cast<Sound::Others>(sound), SOUND_VOLUME);
}

float MainController::Now() const { return static_cast<float>(Time().time); }
