// The cannon's reactions to enemy projectiles: how long each blocks and slows the shooter, what it plays on
// the cannon's track, how overlapping hits end, and the cannon level those animations are named with.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/settings_store.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shell/sound.h"
#include "shooter/cannon_level.h"
#include "shooter/shooter_fixture.h"

namespace {

class CannonHitTest : public ShooterFixture {
protected:
    void SetUp() override {
        Build(/*withCannon=*/true);
        base->AddComponent<engine::CircleCollider>(0.6f);  // what the projectiles hit
        shooter->tocBan = 0.8f;
        RunFor(Cannon::START_BLOCK_TIME + 0.1);  // past the start-up block
        ASSERT_TRUE(shooter->canShoot);
    }

    // A projectile of `tag` lands on the cannon; the contact begins in the next step.
    void Hit(const std::string& tag) {
        engine::GameObject& shot = e.CreateObject("Projectile");
        shot.tag = tag;
        shot.SetPosition(kCannonAt);
        shot.AddComponent<engine::CircleCollider>(0.2f);
        e.Destroy(shot, 2.0 / 60.0);  // gone again, as a projectile that hit does
    }
    std::string Track() const { return shooter->skeletonAnimation->Current(BallShooter::ANIMATION_TRACK); }

    // Seconds from now until `done` holds, stepping at most `limit` seconds.
    template <class F>
    std::optional<double> SecondsUntil(F done, double limit = 6.0) {
        const double from = e.Clock().time;
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return e.Clock().time - from;
            Step();
        }
        return std::nullopt;
    }
};

struct HitCase {
    const char* tag;
    double block;         // seconds without a shot
    double slow;          // seconds at tocBan 0.3 (0: the speed is left alone)
    const char* played;   // the animation of the hit on track 1
};

TEST_F(CannonHitTest, EachTagBlocksSlowsAndPlaysAsItsRowSays) {
    const HitCase cases[] = {
        {"Ball", 1.0, 2.5, "dongbang1"},
        {"Ball1", 2.5, 0.0, "dongbang1"},
        {"Ball2", 1.0, 2.5, "dongbang1"},
        {"BallLaser", 4.0, 0.0, "cantshoot1"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.tag);
        Hit(c.tag);
        Step();  // the contact
        EXPECT_FALSE(shooter->canShoot);
        EXPECT_EQ(Track(), c.played);
        EXPECT_FLOAT_EQ(shooter->tocBan, c.slow > 0 ? 0.3f : 0.8f);
        const double hitAt = e.Clock().time;
        const auto released = SecondsUntil([&] { return shooter->canShoot; });
        ASSERT_TRUE(released);
        EXPECT_NEAR(*released, c.block, 1.5 / 60);
        if (c.slow > 0) {
            // Shots between the release and the end of the slow-down fly at 0.3 of the normal pace.
            EXPECT_FLOAT_EQ(shooter->tocBan, 0.3f);
            const auto restored = SecondsUntil([&] { return shooter->tocBan == 0.8f; });
            ASSERT_TRUE(restored);
            EXPECT_NEAR(e.Clock().time - hitAt, c.slow, 1.5 / 60);
        }
        RunFor(5.0);  // the hit's idle has taken over, every timer of it has ended
        EXPECT_EQ(Track(), "idle1");
        EXPECT_TRUE(shooter->canShoot);
        EXPECT_FLOAT_EQ(shooter->tocBan, 0.8f);
    }
}

TEST_F(CannonHitTest, OtherTagsChangeNothing) {
    for (const char* tag : {"", "Bullet", "Sphere", "vatcan", "ball"}) {
        Hit(tag);
        Step(3);
        EXPECT_TRUE(shooter->canShoot) << tag;
        EXPECT_FLOAT_EQ(shooter->tocBan, 0.8f) << tag;
    }
}

// Each hit's own block ends on its own clock: the earliest end releases the cannon.
TEST_F(CannonHitTest, OverlappingHitsAreNotMerged) {
    struct Case {
        const char* first;
        const char* second;  // 1 s after the first
        double released;     // seconds after the first hit
    };
    for (const Case& c : {Case{"BallLaser", "Ball1", 3.5}, Case{"BallLaser", "Ball", 2.0}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        Hit(c.first);
        Step();
        const double first = e.Clock().time;
        RunFor(1.0);
        Hit(c.second);
        const auto released = SecondsUntil([&] { return shooter->canShoot; });
        ASSERT_TRUE(released);
        EXPECT_NEAR(e.Clock().time - first, c.released, 1.5 / 60);
        // The laser's own 4 s end comes later and changes nothing: the cannon stays free.
        for (int i = 0; i < 3 * 60; ++i) {
            Step();
            ASSERT_TRUE(shooter->canShoot) << "blocked again at " << e.Clock().time - first;
        }
    }
}

TEST_F(CannonHitTest, AnimationNamesFollowTheCannonLevel) {
    Board::Of(e).cannonLevel = 2;
    Hit("Ball1");
    Step();
    EXPECT_EQ(Track(), "dongbang2");
    RunFor(CannonLook::HIT_TIME + 0.1);
    EXPECT_EQ(Track(), "idle2");
}

TEST_F(CannonHitTest, EveryRecognisedHitPlaysTheAppearanceSound) {
    struct Recording : engine::SilentAudioDevice {
        explicit Recording(const engine::ClipLibrary& c) : clips(c) {}
        engine::VoiceId Play(const engine::AudioClip& clip, engine::ClipId id, float volume, bool loop) override {
            played.push_back({clips.Name(id), volume});
            return SilentAudioDevice::Play(clip, id, volume, loop);
        }
        const engine::ClipLibrary& clips;
        std::vector<std::pair<std::string, float>> played;
    } audio(e.Clips());
    engine::AudioClip blip;
    blip.sampleRate = 1000;
    blip.samples.assign(10, 100);
    for (auto name : Sound::OthersNames()) e.Clips().Register(std::string(name), blip);
    e.SetAudioDevice(&audio);
    Sound::Create(e);
    Step();
    for (const char* tag : {"Ball", "Bullet", "BallLaser"}) {
        Hit(tag);
        Step();
    }
    e.SetAudioDevice(nullptr);
    ASSERT_EQ(audio.played.size(), 2u);
    for (const auto& [clip, volume] : audio.played) {
        EXPECT_EQ(clip, "cannonxuathien");
        EXPECT_FLOAT_EQ(volume, 0.5f);
    }
}

// The cannon level climbs one step a frame to the first threshold at or above the level number.
TEST(CannonLevelTest, ClimbsOneStepAFrameToTheLevelsFamily) {
    struct Case {
        int level;
        std::vector<int> afterFrames;  // the cannon level after each frame
    };
    const std::vector<int> thresholds = {5, 10, 20};
    for (const Case& c : {Case{12, {2, 3, 3, 3}}, Case{25, {2, 3, 3}}, Case{3, {1, 1, 1}}, Case{5, {1, 1}},
                          Case{6, {2, 2}}}) {
        SCOPED_TRACE(c.level);
        engine::Engine e{1};
        engine::SettingsStore store = engine::SettingsStore::InMemory();
        CPlayerPrefs::Init(&store, 99);
        CPlayerPrefs::SetInt(PrefKeys::CURRENT_LEVEL, c.level);
        CPlayerPrefs::SetInt(StoredKeys::LEVEL_CANON, 7);
        e.CreateObject("MonoUtils").AddComponentWith<MonoUtils>([&](MonoUtils& m) { m.levelCannon = thresholds; });
        e.CreateObject("GetCanonData").AddComponent<GetCanonData>();
        EXPECT_EQ(Board::Of(e).cannonLevel, 1);  // written and read back on creation
        for (int expected : c.afterFrames) {
            e.Step();
            EXPECT_EQ(Board::Of(e).cannonLevel, expected);
        }
        EXPECT_EQ(CPlayerPrefs::GetInt(StoredKeys::LEVEL_CANON), c.afterFrames.back());
        CPlayerPrefs::Init(nullptr, 99);
    }
}

}  // namespace
