// The match controller: level start-up, the win and loss rules and the end of the level.
#include "match/main_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "chain/board.h"
#include "chain/level_file.h"
#include "chain/level_objects.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "match/c_progress.h"
#include "match/combo_controller.h"
#include "match/guide_controller.h"
#include "match/item_drops.h"
#include "match/score_number.h"
#include "progress/run_state.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "progress/utils.h"
#include "shell/back_key.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "shell/timer.h"
#include "shooter/ball_shooter.h"

namespace {

// One row of the table that GuideTypeOf searches from the top; were a level listed twice, the
// first row would win.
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

}  // namespace

// ---------------------------------------------------------------- engine hooks

void MainController::Awake() {
    // The combo counter and the drops are settled here, before Start, because LoadLevel and the
    // board's handlers use both.
    BaseController::Awake();
    JoinBoard(this);
    // The combo counter and the drops live beside the controller; a scene that did not add them gets plain ones.
    combo = GetComponent<ComboController>();
    if (!combo) combo = &gameObject().AddComponent<ComboController>();
    drops = GetComponent<ItemDrops>();
    if (!drops) drops = &gameObject().AddComponent<ItemDrops>();
    // A hook the scene has already set is left alone; only an empty one gets the default.
    if (!combo->hooks.DropComboItem)
        combo->hooks.DropComboItem = [drops = drops] {
            if (drops) drops->DropComboItem();
        };
    // The shooter is looked up at each call and not captured, since the cannon may only be made
    // later, when Start loads the level.
    if (!combo->hooks.CreateFire)
        combo->hooks.CreateFire = [&board = Board::Of(*this)] {
            if (BallShooter* shooter = board.Find<BallShooter>()) shooter->CreateFire();
        };
    ListenToTheBoard();
    BackKey::Listen(*this, [this] { OnBackKey(); });
}

// What the chains, the balls, the shooter and the hazards report, answered by this level's parts.
void MainController::ListenToTheBoard() {
    Board& board = Board::Of(*this);
    BoardEvents& events = board.events;
    events.Listen<BallFell>(*this, [this](const BallFell&) { IncreaseFallingHole(); });
    events.Listen<PathCleared>(*this, [this](const PathCleared& e) { OnCompletePath(e.path); });
    // The event carries the time until which the bonus runs; a win waits for it in ScheduleWin.
    events.Listen<CompletionBonusStarted>(*this, [this](const CompletionBonusStarted& e) { SetCompleteTime(e.until); });
    events.Listen<CompletionBonusPaid>(*this,
                                       [this](const CompletionBonusPaid& e) { GiveCompliment(e.position, e.points); });
    // One run, answered in the rules' order: the shooter's queue drops colours that left the board, the score,
    // the combo step, then the drop (the last two draw from the level's random generator).
    events.Listen<RunExploded>(*this, [this, &board](const RunExploded& e) {
        if (BallShooter* part = board.Find<BallShooter>()) part->UpdateBalls();
        if (ScoreNumber* part = board.Find<ScoreNumber>()) part->AddRunScore(static_cast<int>(e.balls.size()));
        GiveCompliment(e.balls);
        SpawnRandomItem(e.balls);
    });
    // Points that do not come from an exploded run go straight to the score, without a combo step
    // or a drop.
    events.Listen<PointsScored>(*this, [&board](const PointsScored& e) {
        if (ScoreNumber* part = board.Find<ScoreNumber>()) part->AddScore(e.points);
    });
    events.Listen<ChainSoundPlayed>(*this, [](const ChainSoundPlayed& e) {
        if (Sound::instance) Sound::instance->Play(static_cast<Sound::Others>(e.effect), e.volume);
    });
    events.Listen<ChainStarted>(*this, [&board](const ChainStarted& e) {
        // The shooter is set up from the record the chain started with; an event without one
        // leaves it as it is.
        if (BallShooter* part = board.Find<BallShooter>(); part && e.attacks) part->SetUp(*e.attacks);
    });
    events.Listen<ThunderPicked>(*this, [&board](const ThunderPicked&) {
        if (BallShooter* part = board.Find<BallShooter>()) part->CreateThunder();
    });
    events.Listen<CannonFired>(*this, [this](const CannonFired&) { OnCannonShoot(); });
    events.Listen<BallsSwapped>(*this, [&board](const BallsSwapped&) {
        GuideController* guides = board.Find<GuideController>();
        // A swap closes only the guide that teaches swapping; another guide on screen stays.
        if (guides && guides->IsShowing(Guide::Type::SwitchBalls)) guides->Done(Guide::Type::SwitchBalls);
    });
    events.Listen<LevelEnded>(*this, [this](const LevelEnded& e) {
        if (status == Status::Completed) return;  // an ended level stays as it ended
        // Only a win changes isWin here; otherwise OnComplete reports the value that already
        // stands.
        if (e.won) isWin = true;
        OnComplete();
    });
}

// Must be called before Start, which falls back on the stored level when none is set and loads the
// record at once.
void MainController::Play(const LevelStart& start) {
    level = start.level;
    record = start.record;
    campaignLevel = start.campaignLevel;
}

// The level number has to be settled first, since the combo, the record, the guide and the attempt
// count all depend on it. A record that cannot be read ends LoadLevel early but not the steps
// after it.
void MainController::Start() {
    BaseController::Start();
    if (level <= 0) level = LevelController::GetCurrentLevel();
    if (combo) combo->level = level;
    LoadLevel();
    Board::Of(*this).gameState.Init();
    Timer::Schedule(*this, MUSIC_DELAY, [this] { StartRandomMusic(); });
    ShowGuides();
    Utils::IncreaseNumAttempts(level);
    Board::Of(*this).gameState.pauseGame = false;
}

void MainController::OnBackKey() {
    if (status != Status::Playing) return;
    if (hooks.ShowPause) hooks.ShowPause();
}

void MainController::OnApplicationPause(bool paused) {
    BaseController::OnApplicationPause(paused);
    // A level that failed to load has nothing to pause, so its load error is not covered by the
    // dialog. Regaining the focus does nothing here.
    if (!paused || status != Status::Playing || !loadError.empty()) return;
    if (hooks.ShowPause) hooks.ShowPause();
}

// ---------------------------------------------------------------- start-up

LevelLoad MainController::ReadRecord() const {
    // A record in memory wins over levelFile, and levelFile over the numbered file in the levels
    // folder. The record is copied, so LoadLevel can move from the result while `record` stays
    // whole.
    if (record) return LevelLoad{record, {}};
    return LevelFile::Load(levelFile.empty() ? LevelFile::PathFor(levelsFolder, level) : levelFile);
}

void MainController::LoadLevel() {
    LevelLoad load = ReadRecord();
    // Leaving here keeps numPaths at 0 and makes no chains, so no count of cleared paths can match
    // it and win the level.
    if (!load) {
        loadError = load.error;
        engine::LogError("Level " + std::to_string(level) + " cannot be played: " + load.error);
        RunState::unplayableLevel = "level " + std::to_string(level) + ": " + load.error;
        if (hooks.ShowLoadError) hooks.ShowLoadError(level, load.error);
        return;
    }
    attacks = std::move(*load.attacks);
    // The world's backdrop goes into the record before it is handed to the board, the hook and the
    // level objects, so they all get the same one.
    if (const World* world = CurrentWorld()) attacks.quad = world->backdrop;
    numPaths = attacks.numPaths;
    Board::Of(*this).attacks = attacks;
    if (drops) {
        drops->cannonPosition = attacks.cannonPosition;
        drops->itemConfig = attacks.itemConfig;
        drops->numPaths = attacks.numPaths;
    }
    // The scene's objects, the cannon among them, come before the chains, so that a ChainStarted
    // event finds a shooter to set up.
    if (hooks.MakeLevelObjects) hooks.MakeLevelObjects(attacks);
    PlaceLevelObjects(engine(), attacks);
    MakeSphereControllers();
    if (progress) progress->maxProgress = static_cast<float>(attacks.score);
}

void MainController::MakeSphereControllers() {
    engine::GameObject& host = sphereControllersObject ? *sphereControllersObject : gameObject();
    // A negative path count would turn into a huge size in the cast, so it is raised to 0 first.
    sphereControllers.assign(static_cast<size_t>(std::max(numPaths, 0)), {});
    for (int i = 0; i < numPaths; ++i) {
        // Each chain's index equals its place in sphereControllers and its path number: three
        // paths give 0, 1 and 2.
        auto& chain = host.AddComponentWith<SphereController>([i](SphereController& c) { c.index = i; });
        sphereControllers[static_cast<size_t>(i)] = engine::Ref<SphereController>(chain);
    }
}

void MainController::StartRandomMusic() {
    static constexpr std::array<Music::Type, 3> kTracks = {Music::Type::Main1, Music::Type::Main2,
                                                           Music::Type::Main3};
    // The draw relies on the upper bound being left out: three tracks give an index of 0 to 2.
    Music::Type track = kTracks[static_cast<size_t>(Rand().Range(0, static_cast<int>(kTracks.size())))];
    // A world's level plays the world's track (the draw above is made all the same, so the level's random
    // numbers stay as they were).
    if (const World* world = CurrentWorld()) track = Music::TypeOf(world->music);
    // A track that is already playing goes on without starting over.
    if (!Music::instance || Music::instance->currentType == track) return;
    Music::instance->Play(track);
}

// The pointer leads into `worlds` and holds only as long as that vector is not changed. Null means
// a level played on its own or one that belongs to no world.
const World* MainController::CurrentWorld() const {
    if (!campaignLevel) return nullptr;
    const int index = WorldsFile::IndexOf(worlds, level);
    return index < 0 ? nullptr : &worlds[static_cast<size_t>(index)];
}

// Level 10 gives bossxanh; level 3 has no row and gives -1. Callers must test for -1 before
// casting the result back to Guide::Type.
int MainController::GuideTypeOf(int level) {
    for (const auto& e : kGuides)
        if (e.level == level) return static_cast<int>(e.type);
    return -1;
}

void MainController::ShowGuides() {
    const int type = GuideTypeOf(level);
    if (type < 0) return;
    // A board without a guide controller skips the guide, but the tip below still comes. A level
    // without a row in the table gets neither.
    if (GuideController* guides = Board::Of(*this).Find<GuideController>())
        guides->Show(static_cast<Guide::Type>(type));
    Utils::ShowTip(level);
}

// ---------------------------------------------------------------- level flow

void MainController::OnCompletePath(int /*pathIndex*/) {
    ++numCompletePaths;
    // The exact comparison schedules the win once, at the last path: with two paths the first
    // report brings the count to 1 and returns.
    if (numCompletePaths != numPaths || status == Status::Completed) return;  // an ended level stays as it ended
    // Set at once, though the level may end later: it keeps a fifth fallen ball from bringing up
    // the continue offer during the wait.
    isWin = true;
    ScheduleWin();
}

void MainController::ScheduleWin() {
    // With completeTime at 42.5 and the clock at 40 the win waits 2.5 seconds. If no completion
    // bonus was started, completeTime is still 0 and the check runs at once.
    const float wait = completeTime - Now();
    if (wait <= 0.0f) {
        CompleteWhenPaid();
        return;
    }
    // The delayed call goes through CompleteWhenPaid and not straight to OnComplete, as combo
    // bonuses may still be on their way by then.
    Invoke("OnComplete", wait, [this] { CompleteWhenPaid(); });
}

// The level ends once every bonus still flying has reached the score, so the stars and the score shown
// at the end are the final ones.
void MainController::CompleteWhenPaid() {
    // Each look that finds a bonus pending schedules the next one, BONUS_POLL seconds later.
    // Without a combo counter there is nothing to wait for.
    if (combo && combo->PendingBonuses() > 0) {
        Invoke("OnComplete", BONUS_POLL, [this] { CompleteWhenPaid(); });
        return;
    }
    OnComplete();
}

// Keeps the latest end when several bonuses overlap: after 12, a report of 10 changes nothing.
void MainController::SetCompleteTime(float time) { completeTime = std::max(completeTime, time); }

void MainController::IncreaseFallingHole() {
    ++numBallFallHoles;
    if (status == Status::Completed) return;  // balls still rolling into the hole change nothing any more
    // The count only grows, so the equality makes the offer once, at the fifth ball, and not again
    // for the sixth or seventh.
    if (numBallFallHoles == CONTINUE_OFFER_BALLS && !isWin) {
        OnPreComplete();
        // overnomore marks the offer as made and lives in RunState, not in this controller. The
        // eighth ball ends the level only if it finds the mark set.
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
    // The level goes on while the offer stands, so the board's playing flag is kept on along with
    // the status.
    SetStatus(Status::Playing);
    if (hooks.ShowContinueOffer) {
        hooks.ShowContinueOffer();
        return;
    }
    // Without a continue dialog the offer counts as made at once, so the eighth ball always ends the level.
    overnomore = 1;
}

void MainController::OnComplete() {
    // Several paths lead here: a win, the eighth ball and a LevelEnded event. The first one ends
    // the level and the rest return, so stars, sounds and dialogs come once.
    if (status == Status::Completed) return;
    SetStatus(Status::Completed);
    // The score is frozen before the outcome is filled, so later points do not move the number
    // beside a finished result.
    if (ScoreNumber* score = Board::Of(*this).Find<ScoreNumber>()) score->Freeze();
    outcome.isWin = isWin;
    outcome.numStars = progress ? progress->GetReachedTarget() : 0;
    outcome.score = progress ? static_cast<int>(progress->current) : 0;
    // The dialog opens before the stars and the unlocked level are stored below, so its hook must
    // take the result from the outcome and not from the progress store.
    if (hooks.ShowComplete) hooks.ShowComplete(outcome);
    if (isWin) {
        numStars = outcome.numStars;
        LevelController::SetNumStar(level, numStars);
        // Only a win on the furthest open level opens another: with level 7 unlocked, winning 7
        // opens 8, while winning 3 again changes nothing.
        if (level == LevelController::GetUnlockLevel()) LevelController::SetUnlockLevel(level + 1);
        Play(static_cast<int>(Sound::Others::Win));
        return;
    }
    Play(static_cast<int>(Sound::Others::Fail));
    const engine::SettingsStore* store = CPlayerPrefs::Store();
    // Without a settings store the flag is read as 0.
    const int noAds = store ? store->GetInt(StoredKeys::NOADS_ACTIVE, 0) : 0;
    if (noAds != StoredKeys::NOADS_ON && hooks.ShowInterstitial) hooks.ShowInterstitial();
}

// ---------------------------------------------------------------- combos, bonuses and drops

void MainController::OnCannonShoot() {
    // This and the calls below pass on to the combo counter or the drops and do nothing if that
    // part is gone.
    if (combo) combo->OnCannonShoot();
}

void MainController::BreakContinuousExplode() {
    if (combo) combo->BreakContinuousExplode();
}

void MainController::GiveCompliment(const std::vector<engine::Ref<Sphere>>& explodedBalls) {
    if (combo) combo->GiveCompliment(explodedBalls);
}

// The overload for a bonus paid at one place with its points already known; the one above takes
// the balls of a run.
void MainController::GiveCompliment(const glm::vec3& position, int bonusScore) {
    if (combo) combo->GiveCompliment(position, bonusScore);
}

void MainController::SpawnRandomItem(const std::vector<engine::Ref<Sphere>>& explodedBalls) {
    if (drops) drops->SpawnRandomItem(explodedBalls);
}

// Also -1 when there is no combo counter, so callers must not take the result for a time without
// checking.
float MainController::LastShootTime() const { return combo ? combo->lastShootTime : -1.0f; }

// ---------------------------------------------------------------- helpers

void MainController::Play(int sound) const {
    if (Sound::instance) Sound::instance->Play(static_cast<Sound::Others>(sound), SOUND_VOLUME);
}

// Changes the status and the board's playing flag together. Writing `status` directly would leave
// the board with the old flag.
void MainController::SetStatus(Status to) {
    status = to;
    Board::Of(*this).playing = to == Status::Playing;
}

// Narrowed to float to match completeTime, which ScheduleWin compares it with.
float MainController::Now() const { return static_cast<float>(Time().time); }
