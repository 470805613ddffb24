// The game scene's controller: loads the level, makes one chain per path, counts cleared paths and fallen
// balls, decides the end of the level, and keeps the combo counter that turns chain reactions into praise.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "chain/level_data.h"
#include "engine/instance.h"
#include "engine/object.h"
#include "progress/run_state.h"
#include "chain/mono_utils.h"

class CProgress;
class Compliment;
class Sphere;
class SphereController;

class MainController : public engine::Component, public engine::HasInstance<MainController> {
public:
    enum class Status : int32_t { Playing = 0, Completed = 1 };

    // How a level ended, for whatever shows it (the level-complete dialog once it exists).
    struct Outcome {
        bool isWin = false;
        int numStars = 0;
        int score = 0;
    };

    // Calls into parts of the game that are not wired here; a hook nobody set does nothing.
    struct Hooks {
        // The scene's objects that need the level record (the cannon at its placement), made at start-up.
        std::function<void(const Attacks& attacks)> MakeLevelObjects;
        // BallShooter.CreateFire: the fourth explosion of a chain reaction loads a fire ball.
        std::function<void()> CreateFire;
        // The banner advertisement shown for a few seconds on compliments from level 15 on.
        std::function<void()> ShowBannerAd;
        std::function<void()> CloseBannerAd;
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
    engine::Ref<Compliment> compliment;
    // --- State
    std::vector<engine::Ref<SphereController>> sphereControllers;
    int numPaths = 0;
    bool isWin = false;
    float lastShootTime = -1.0f;
    float lastSuccessShootTime = -2.0f;
    Status status = Status::Playing;
    Attacks attacks;
    int numCompletePaths = 0;
    int numBallFallHoles = 0;
    int numContinuousExplode = 0;
    float conut = 0.0f;
    int numItems = 0;
    float lastItemTime = 0.0f;
    int level = 0;
    int numStars = 0;
    float completeTime = 0.0f;

    static inline engine::RunLocal<int>& overnomore = RunState::overnomore;

    // Template-registry entries the bonus flight and the combo item use: where the sparks fly to (the score
    // label), the floating "+N" text, and the item templates (the combo draws from the first five).
    engine::Ref<engine::GameObject> scoreMoveTarget;
    MonoUtils::Template bonusText;
    std::vector<MonoUtils::Template> items;

    // The folder of the level records (Level_N.json), the content's "levels" folder.
    std::filesystem::path levelsFolder;
    // A level record file read at start-up in place of levelsFolder/Level_N.json (the headless runner's
    // --level-file); empty for the game's own levels. `level` still comes from the progress store.
    std::filesystem::path levelFile;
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
    static constexpr int BANNER_AD_FROM_LEVEL = 15;
    static constexpr float BANNER_AD_TIME = 3.0f;
    static constexpr float COMBO_ITEM_LIFE = 8.0f;
    static constexpr float SPARK_SPEED = 7.0f;  // world units per second the bonus points take to arrive
    static constexpr float BEND_OFFSET = 0.5f;
    static constexpr float TEXT_FADE_DELAY = 0.7f;
    static constexpr float TEXT_FADE_TIME = 0.3f;

    // --- Engine hooks
    void Awake() override;
    void Start() override;
    void Update() override;

    // --- Level flow
    void OnCompletePath(int pathIndex);
    void SetCompleteTime(float time);
    void OnPreComplete();
    void OnComplete();
    void IncreaseFallingHole();

    // --- Combos and bonuses
    void OnCannonShoot();
    void BreakContinuousExplode();
    void GiveCompliment(const std::vector<engine::Ref<Sphere>>& explodedBalls);
    void GiveCompliment(const glm::vec3& position, int bonusScore);
    // The combo step of one exploded run whose middle ball is at `middle` (none: no bonus flight).
    void GiveComboCompliment(std::optional<glm::vec3> middle);
    // Where the fifth explosion's item lands: random, but never within 1 unit of the cannon on either axis.
    glm::vec3 ComboItemPosition();

    // The guide type shown at the start of `level`, or -1.
    static int GuideTypeOf(int level);
    // The bend of a spark flight from `from` to `to`: their midpoint moved `delta` sideways in the screen plane.
    static glm::vec3 GetMiddlePoint(const glm::vec3& from, const glm::vec3& to, float delta);

private:
    void SubscribeLevelContext();
    void LoadLevel();
    void MakeSphereControllers();
    void StartRandomMusic();
    void ShowGuides();
    void ScheduleWin();
    void DropComboItem();
    void ShowBannerAdBriefly();
    void Play(int sound) const;
    float Now() const;
};
