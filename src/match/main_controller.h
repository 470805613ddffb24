// The game scene's controller of the level flow: loads the level, makes one chain per path, counts cleared
// paths and fallen balls and decides the end of the level. The combo counter (ComboController) and the item
// drops (ItemDrops) sit beside it on the same object; its combo and drop calls forward to them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "chain/board.h"
#include "chain/level_data.h"
#include "chain/level_file.h"
#include "chain/worlds_file.h"
#include "engine/object.h"
#include "match/level_start.h"
#include "progress/run_state.h"
#include "shell/base_controller.h"

class CProgress;
class ComboController;
class ItemDrops;
class Sphere;
class SphereController;

class MainController : public BaseController, public BoardPart<MainController> {
public:
    enum class Status : int32_t { Playing = 0, Completed = 1 };

    // How a level ended, for the level-complete dialog.
    struct Outcome {
        bool isWin = false;
        int numStars = 0;
        int score = 0;
    };

    // Calls into parts of the game that are not wired here; a hook nobody set does nothing.
    struct Hooks {
        // The scene's objects that need the level record (the cannon at its placement), made at start-up.
        std::function<void(const Attacks& attacks)> MakeLevelObjects;
        // The interstitial advertisement shown after a lost level.
        std::function<void()> ShowInterstitial;
        // The continue offer at the fifth fallen ball (the continue dialog).
        std::function<void()> ShowContinueOffer;
        // The pause dialog on the back key.
        std::function<void()> ShowPause;
        // The level-complete dialog, filled with the outcome.
        std::function<void(const Outcome&)> ShowComplete;
        // Tells the player the level record could not be read.
        std::function<void(int level, const std::string& why)> ShowLoadError;
    };

    // --- Editor fields
    engine::Ref<engine::GameObject> sphereControllersObject;
    engine::Ref<CProgress> progress;
    engine::Ref<ComboController> combo;
    engine::Ref<ItemDrops> drops;
    // --- State
    std::vector<engine::Ref<SphereController>> sphereControllers;
    int numPaths = 0;
    bool isWin = false;
    Status status = Status::Playing;
    Attacks attacks;
    int numCompletePaths = 0;
    int numBallFallHoles = 0;
    // The level played: given with the scene (LevelStart), else the progress store's current level at start.
    int level = 0;
    int numStars = 0;
    float completeTime = 0.0f;

    static inline engine::RunLocal<int>& overnomore = RunState::overnomore;

    // The folder of the level records (Level_N.json), the content's "levels" folder.
    std::filesystem::path levelsFolder;
    // A level record file read at start-up in place of levelsFolder/Level_N.json (the headless runner's
    // --level-file); empty for the game's own levels. `level` still comes from the progress store.
    std::filesystem::path levelFile;
    // A record already read (the runner checked the file before the scene opened; a test parsed level text
    // in memory): used at start-up in place of any file.
    std::optional<Attacks> record;
    // The campaign's worlds (data/worlds.json), and whether the level played is the campaign's level `level`
    // (false for a file played on its own): a campaign level in a world shows that world's backdrop in place
    // of its own and plays the world's music.
    std::vector<World> worlds;
    bool campaignLevel = true;
    // The world of the level played, or none.
    const World* CurrentWorld() const;
    // Why the level could not be started, empty when it was.
    std::string loadError;
    Hooks hooks;
    // The last level end, for the dialog and for anyone watching the match.
    Outcome outcome;

    static constexpr int CONTINUE_OFFER_BALLS = 5;
    static constexpr int LOSING_BALLS = 8;
    static constexpr float OFFER_MARK_DELAY = 2.0f;
    static constexpr float MUSIC_DELAY = 1.0f;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr float BONUS_POLL = 0.1f;  // how often an ending level looks whether every bonus has landed

    // Takes the level the scene was given (LevelStart): its number and its record, read once.
    void Play(const LevelStart& start);

    // --- Engine hooks
    void Awake() override;
    void Start() override;

    // --- Level flow
    void OnCompletePath(int pathIndex);
    void SetCompleteTime(float time);
    void OnPreComplete();
    void OnComplete();
    void IncreaseFallingHole();
    // The back key while the level runs: the pause dialog.
    void OnBackKey();
    // The window lost the focus: a running level opens the pause dialog, so a player who switched away
    // finds the game paused instead of balls lost to the hole.
    void OnApplicationPause(bool paused) override;

    // --- Combos, bonuses and drops (ComboController, ItemDrops)
    void OnCannonShoot();
    void BreakContinuousExplode();
    void GiveCompliment(const std::vector<engine::Ref<Sphere>>& explodedBalls);
    void GiveCompliment(const glm::vec3& position, int bonusScore);
    void SpawnRandomItem(const std::vector<engine::Ref<Sphere>>& explodedBalls);
    // The time of the last shot (the combo's stamp), -1 before the first.
    float LastShootTime() const;

    // The guide type shown at the start of `level`, or -1.
    static int GuideTypeOf(int level);

private:
    void ListenToTheBoard();
    void SetStatus(Status to);
    LevelLoad ReadRecord() const;
    void LoadLevel();
    void MakeSphereControllers();
    void StartRandomMusic();
    void ShowGuides();
    void ScheduleWin();
    void CompleteWhenPaid();
    void Play(int sound) const;
    float Now() const;
};
