// The cannon keeps the shooter silent for the first 3 s of a level, then lets it fire without any input.
#include <gtest/gtest.h>

#include "shooter/shooter_fixture.h"

namespace {

class CannonStartupTest : public ShooterFixture {
protected:
    void SetUp() override { Build(/*withCannon=*/true); }
};

TEST_F(CannonStartupTest, NoShotInTheFirstThreeSeconds) {
    shooter->tocBan = 0.8f;
    Hold({0.0f, 2.0f});  // the finger is down from the first frame on
    double firstShot = -1;
    for (int i = 0; i < 4 * 60 && firstShot < 0; ++i) {
        Step();
        if (e.Clock().time < 3.0 - 1e-6) {
            EXPECT_FALSE(shooter->canShoot) << e.Clock().time;
        }
        if (shooter->flyingBall) firstShot = e.Clock().time;
    }
    ASSERT_GT(firstShot, 0) << "never fired";
    EXPECT_GE(firstShot, 3.0 - 1e-6);
    // The block starts with the cannon's first frame and lifts after that frame's shot check.
    EXPECT_LE(firstShot, 3.0 + 2.5 / 60.0);
    EXPECT_FLOAT_EQ(base->GetComponent<Cannon>()->iSpeed, 0.8f);
}

TEST_F(CannonStartupTest, ShootingIsAllowedAtThreeSecondsWithoutInput) {
    RunFor(3.0 - 0.05);
    EXPECT_FALSE(shooter->canShoot);
    RunFor(0.1);
    EXPECT_TRUE(shooter->canShoot);
    EXPECT_FALSE(shooter->flyingBall);
}

}  // namespace
