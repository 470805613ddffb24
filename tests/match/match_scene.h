// A small game scene for the match-flow tests: the score label, a three-star bar, the compliment banner,
// the spark trail and the match controller over a level copied from the fixtures as Level_N.json. Its waves
// roll in with the game's balls (templates by name); BuildWithoutWaves keeps the board empty.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chain/game_state.h"
#include "chain/level_file.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "match/bonus_text.h"
#include "match/c_progress.h"
#include "match/combo_controller.h"
#include "match/compliment.h"
#include "match/item_drops.h"
#include "match/main_controller.h"
#include "match/score_number.h"
#include "match/spawn_and_move_objects.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "shell/back_key.h"
#include "shell/sound.h"

// Remembers the name of every clip played.
class RecordingAudio : public engine::SilentAudioDevice {
public:
    // The library is kept by reference and must outlive the recorder.
    explicit RecordingAudio(const engine::ClipLibrary& clips) : clips_(clips) {}
    engine::VoiceId Play(const engine::AudioClip& clip, engine::ClipId id, float volume, bool loop) override {
        // The name is noted before the call goes on to the silent device, which still hands out
        // the voice, so callers get a normal id although nothing is heard.
        played.push_back(clips_.Name(id));
        return SilentAudioDevice::Play(clip, id, volume, loop);
    }
    std::vector<std::string> played;

private:
    const engine::ClipLibrary& clips_;
};

class MatchScene : public ::testing::Test {
protected:
    static constexpr int kSalt = 4242;

    void SetUp() override {
        CPlayerPrefs::Init(&store, kSalt);
        // The line is copied into a string because the view need not outlive the call. The sink
        // captures this fixture, so the earlier one is saved and has to be put back before the
        // fixture is destroyed.
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        folder = std::filesystem::temp_directory_path() /
                 ("chainpop_match_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by a run that ended before TearDown would otherwise be read as levels of this
        // one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::AudioClip blip;
        blip.sampleRate = 1000;
        blip.samples.assign(100, 1000);
        // One clip serves for every name; tests tell sounds apart by the recorded name, not by
        // their samples.
        for (auto name : Sound::OthersNames()) e.Clips().Register(std::string(name), blip);
        e.SetAudioDevice(&audio);
        // The sound player and the back key handler are kept across scene loads, so Clear can be
        // followed by another Build without creating them again.
        e.DontDestroyOnLoad(Sound::Create(e).gameObject());
        e.DontDestroyOnLoad(BackKey::Create(e).gameObject());
        e.RegisterScene(0, "Empty", [](engine::Engine&) {});
    }
    void TearDown() override {
        // `audio` is declared after `e` and is therefore destroyed first, so the engine has to let
        // go of the device here.
        e.SetAudioDevice(nullptr);
        std::filesystem::remove_all(folder);
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
    }

    // Builds the scene for `level` playing the record of fixture `fixture` without its waves (a record no file
    // may hold): no ball ever rolls in, and the board is clear once the spawner has run.
    void BuildWithoutWaves(int level, const std::string& fixture = "match_one_path.json") {
        const LevelLoad load = LevelFile::Load(std::filesystem::path(CHAINPOP_TEST_FIXTURES) / "levels" / fixture);
        ASSERT_TRUE(load) << load.error;
        record = load.attacks;
        record->attacks.clear();
        Build(level, fixture);
    }

    // Builds the scene for `level` with its record copied from fixture `fixture`, and runs its first step.
    void Build(int level, const std::string& fixture = "match_one_path.json") {
        // Overwriting is needed because a test can build the same level number again from a
        // different fixture.
        std::filesystem::copy_file(std::filesystem::path(CHAINPOP_TEST_FIXTURES) / "levels" / fixture,
                                   folder / ("Level_" + std::to_string(level) + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
        LevelController::SetCurrentLevel(level);

        engine::GameObject& label = e.CreateObject("ScoreNumber");
        label.localPosition = {-2.0f, 6.0f, 0.0f};
        label.AddComponent<engine::TextRenderer>();
        score = &label.AddComponent<ScoreNumber>();

        engine::GameObject& bar = e.CreateObject("StarBar");
        auto& fill = bar.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, glm::vec2{4.0f, 0.3f});
        std::vector<engine::Ref<engine::GameObject>> marks;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& star = e.CreateObject("Star" + std::to_string(i));
            // The marks start hidden, so a star seen active later was switched on by the progress
            // bar.
            star.SetActive(false);
            marks.emplace_back(star);
        }
        progress = &bar.AddComponentWith<CProgress>([&](CProgress& p) {
            p.targetsPercent = {0.3f, 0.6f, 0.9f};
            p.stars = marks;
            p.rectransform = &fill;
        });
        score->progress = progress;

        engine::GameObject& banner = e.CreateObject("Compliment");
        auto& sprite = banner.AddComponent<engine::SpriteRenderer>();
        auto& anim = banner.AddComponent<engine::Animator>();
        // Idle has no length and no successor. The trigger moves it to Show, which lasts 1.2 s and
        // returns to Idle, so the banner can be triggered again.
        anim.AddState({Compliment::IDLE_STATE, 0.0f, ""});
        anim.AddState({"Show", 1.2f, Compliment::IDLE_STATE});
        anim.AddTransition({Compliment::IDLE_STATE, "Show", Compliment::SHOW_TRIGGER, "", true});
        compliment = &banner.AddComponentWith<Compliment>([&](Compliment& c) {
            c.anim = &anim;
            c.sRenderer = &sprite;
            // The ids 100 to 106 are distinct, so a test can tell which of the seven banners was
            // chosen without any picture being loaded.
            for (int i = 0; i < 7; ++i) c.sprites.push_back(static_cast<engine::PictureId>(100 + i));
        });

        engine::GameObject& chains = e.CreateObject("SphereControllers");
        // The spark trail and the combo controller are added to this object before MainController,
        // so they already exist when it is added.
        engine::GameObject& host = e.CreateObject("MainController");
        host.AddComponentWith<SpawnAndMoveObjects>([](SpawnAndMoveObjects& s) {
            s.prefab = [](engine::Engine& en) -> engine::GameObject& {
                engine::GameObject& o = en.CreateObject("Spark");
                o.AddComponent<Spark>();
                return o;
            };
            // These values set the trail that tests observe; the coin item's test expects three
            // sparks, so a change here can alter its count and timing.
            s.quality = 3;
            s.gapTime = 0.05f;
            s.tweenArgs.speed = 8.0f;
        });
        combo = &host.AddComponentWith<ComboController>([&](ComboController& c) {
            c.compliment = compliment;
            c.scoreMoveTarget = &label;
            c.bonusText = [](engine::Engine& en) -> engine::GameObject& {
                engine::GameObject& o = en.CreateObject("BonusText");
                o.AddComponent<BonusText>();
                for (const char* name : {"Shadow", "Text"})
                    en.CreateObject(name, &o).AddComponent<engine::TextRenderer>();
                return o;
            };
        });
        controller = &host.AddComponentWith<MainController>([&](MainController& m) {
            m.sphereControllersObject = &chains;
            m.progress = progress;
            m.levelsFolder = folder;
            // An empty `record` leaves the controller to the level file copied into `folder`
            // above.
            m.record = record;
            // Outcomes are collected instead of shown, so a test can check both how often the
            // level ended and with what result.
            m.hooks.ShowComplete = [this](const MainController::Outcome& o) { shown.push_back(o); };
        });
        e.Step();
    }

    // Removes every object but the sound player, as loading a scene does.
    void Clear() {
        // The scene pointers are not reset and dangle until the next Build. The log and the
        // recorded clips are kept, unlike `shown`.
        e.LoadScene(0);
        shown.clear();
    }

    void Run(double seconds) {
        // Time is rounded to the nearest whole step at 60 a second: 0.1 gives 6 steps and 0.02
        // gives 1, while anything under 1/120 s gives none.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    // The clips played since the last call.
    std::vector<std::string> Played() { return std::exchange(audio.played, {}); }
    std::string Label() const { return score->GetComponent<engine::TextRenderer>()->text; }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    // This must stay below `e`, whose clip library it refers to from construction on.
    RecordingAudio audio{e.Clips()};
    std::filesystem::path folder;
    std::vector<std::string> logged;
    engine::LogSink previousSink;

    // These point at components owned by the engine's objects and are filled in by Build.
    ScoreNumber* score = nullptr;
    CProgress* progress = nullptr;
    Compliment* compliment = nullptr;
    MainController* controller = nullptr;
    // A record handed to the controller in place of the level file, when set before Build.
    std::optional<Attacks> record;
    ComboController* combo = nullptr;
    std::vector<MainController::Outcome> shown;
};
