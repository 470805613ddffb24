// The ball shooter on a headless board: hold-to-fire, the swap on the cannon, the slide after a shot, the
// refill when colours leave the board, aiming and the flight speed of a shot.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "shooter/shooter_fixture.h"

namespace {

const glm::vec2 kField{0.0f, 2.0f};  // a point on the playing field above the cannon

// The tests drive the shooter through input and steps and then read its public state. Shots are
// counted by watching which ball is in the air, so no callback from the shooter is needed.
class BallShooterTest : public ShooterFixture {
protected:
    void SetUp() override { Build(); }

    // Steps while counting the balls that leave the cannon.
    int StepCountingShots(int steps) {
        // A shot shows as flyingBall changing to another ball, so one that stays in the air for 60
        // steps counts once. Landing need not clear flyingBall, which is why a change is counted
        // and not a non-null value.
        int shots = 0;
        for (int i = 0; i < steps; ++i) {
            Step();
            if (shooter->flyingBall && shooter->flyingBall.get() != lastShot_) {
                lastShot_ = shooter->flyingBall.get();
                ++shots;
            }
        }
        return shots;
    }

    static bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) { return glm::distance(a, b) < tolerance; }

private:
    // Kept between calls, so a shot already counted by one call is not counted again by the next.
    // It is only compared, never dereferenced, so it may outlive its ball.
    Sphere* lastShot_ = nullptr;
};

TEST_F(BallShooterTest, HoldingTheFingerFiresOncePerCalmBoard) {
    WaitForQueue();
    bool dialog = false;
    // The hook holds a reference to the local, so flipping the local is enough to open or close
    // the dialog for the following steps.
    shooter->hooks.IsDialogShowing = [&dialog] { return dialog; };
    // A phase runs `before` once, takes its steps and must see exactly `shots` shots. The phases
    // share one board and each starts from what the one before left, so their order matters.
    struct Phase {
        const char* what;
        std::function<void()> before;
        int steps;
        int shots;
    };
    // A step is 1/60 s, so the 0.2 s slide takes about 12 steps. Ten steps after a shot (0.17 s)
    // are too few for the next one, and three more (0.22 s in all) let it go.
    const std::vector<Phase> phases = {
        {"first hold fires", [&] { Hold(kField); }, 1, 1},
        {"still held, shot in the air", [] {}, 60, 0},
        {"shot landed, next ball in place", [this] { LandShot(); }, 1, 1},
        {"landed at once: waits for the 0.2 s slide", [this] { LandShot(); }, 10, 0},
        {"slide over", [] {}, 3, 1},
        {"lifted finger", [&] {
             // The shot is landed before the finger lifts, and 30 steps (0.5 s) outlast the slide,
             // so the missing finger is the one thing left that can hold the fire.
             LandShot();
             Release();
         },
         30, 0},
        {"dialog on screen", [&] {
             // The finger goes down again with the board calm and the next ball in place, which
             // leaves the dialog as the reason for no shot.
             dialog = true;
             Hold(kField);
         },
         30, 0},
        {"level over", [&] {
             // The finger has stayed down since the dialog phase. With the dialog gone, `playing`
             // alone must stop the shot, and setting it again in the last phase fires at once
             // without a new press.
             dialog = false;
             Board::Of(e).playing = false;
         },
         30, 0},
        {"playing again", [&] { Board::Of(e).playing = true; }, 1, 1},
    };
    for (const Phase& p : phases) {
        p.before();
        EXPECT_EQ(StepCountingShots(p.steps), p.shots) << p.what;
    }
}

TEST_F(BallShooterTest, APressOnTheCannonSwapsAndNeverFires) {
    WaitForQueue();
    Sphere* current = shooter->BallAt(0);
    Sphere* next = shooter->BallAt(1);
    // The press lands 0.3 to the right of and above the cannon's centre, so it need not hit the
    // exact middle to count as a press on the cannon.
    Hold(glm::vec2(kCannonAt) + glm::vec2(0.3f, 0.3f));
    // A full second is far longer than a swap. If the held finger went on to shoot, the count
    // would show it.
    EXPECT_EQ(StepCountingShots(60), 0);
    EXPECT_TRUE(shooter->isCannonPointerDown);
    EXPECT_EQ(shooter->BallAt(0), next);
    EXPECT_EQ(shooter->BallAt(1), current);
    EXPECT_TRUE(Near(next->gameObject().Position(), shooter->slots[0].transform->Position()));
    EXPECT_TRUE(Near(current->gameObject().Position(), shooter->slots[1].transform->Position()));
    EXPECT_FALSE(shooter->isExchanging);
    Release();
    Step();
    EXPECT_FALSE(shooter->isCannonPointerDown);
}

TEST_F(BallShooterTest, TheSwapIsRefusedWhileTheNextBallSlidesIn) {
    WaitForQueue();
    Sphere* next = shooter->BallAt(1);
    Hold(kField);
    ASSERT_EQ(StepCountingShots(1), 1);
    Release();
    // With the step that fired, this makes 6 steps or 0.1 s, about half of the slide. Until it
    // ends slot 0 is empty and the moving ball still belongs to slot 1.
    Step(5);
    ASSERT_TRUE(shooter->isReplacing);
    EXPECT_EQ(shooter->BallAt(0), nullptr);
    // Both halves of a press are sent, so the refusal is proved whichever of the two starts the
    // swap.
    shooter->OnCannonPointerDown();
    shooter->OnCannonPointerUp();
    EXPECT_FALSE(shooter->isExchanging);
    EXPECT_EQ(shooter->BallAt(1), next);

    RunFor(0.2);
    EXPECT_FALSE(shooter->isReplacing);
    EXPECT_EQ(shooter->BallAt(0), next);
    ASSERT_NE(shooter->BallAt(1), nullptr);
    EXPECT_EQ(shooter->BallAt(1)->status, Sphere::Status::Preparing);
    EXPECT_EQ(shooter->BallAt(1)->gameObject().parent(), base);

    // Once the slide is over a press swaps again, also with a shot still in the air.
    shooter->ExchangeBalls();
    // The two balls trade slots as soon as the swap starts, while isExchanging stays set until
    // they have finished moving. Code that reads the slots during a swap therefore sees the new
    // order.
    EXPECT_TRUE(shooter->isExchanging);
    EXPECT_EQ(shooter->BallAt(1), next);
    RunFor(0.2);
    EXPECT_FALSE(shooter->isExchanging);
}

TEST_F(BallShooterTest, ColoursThatLeftTheBoardAreReplacedButSpecialBallsStay) {
    struct Case {
        Type queued;
        bool kept;
    };
    // The board offers only Sphere1 and Sphere2 as replacements, so Sphere3 must go. MultiColor
    // and Bomb stay although no such colour is on the board, but Fire does not: being kept depends
    // on the kind.
    const std::vector<Case> cases = {
        {Type::Sphere1, true},     {Type::Sphere3, false}, {Type::MultiColor, true},
        {Type::Bomb, true},        {Type::Fire, false},
    };
    WaitForQueue();
    for (const Case& c : cases) {
        // Outside a step a destroyed ball goes at once, so it is watched through a weak handle.
        const engine::Ref<Sphere> queued = &Load(0, c.queued);
        shooter->UpdateBalls();
        const Sphere* now = shooter->BallAt(0);
        ASSERT_NE(now, nullptr) << TypeName(c.queued);
        // The ball counts as kept only if it still exists, is not being destroyed and is still in
        // the slot. The handle is tested first because the next check dereferences it.
        const bool kept = queued && !queued->gameObject().IsDestroying() && now == queued.get();
        EXPECT_EQ(kept, c.kept) << TypeName(c.queued);
        if (!c.kept) {
            EXPECT_TRUE(now->type == Type::Sphere1 || now->type == Type::Sphere2) << TypeName(now->type);
        }
        // The flag marks a refill put off until a slide ends. The cannon is at rest here, so the
        // refill runs inside the call and leaves nothing pending.
        EXPECT_FALSE(shooter->applyUpdate);
        Step();
    }
}

TEST_F(BallShooterTest, ARefillAskedForDuringTheSlideRunsWhenItEnds) {
    WaitForQueue();
    // Sphere4 is not among the board's colours, so a refill must replace it. It goes in slot 1
    // because that ball slides to slot 0 after the shot.
    Load(1, Type::Sphere4);
    Hold(kField);
    ASSERT_EQ(StepCountingShots(1), 1);
    Release();
    shooter->UpdateBalls();
    EXPECT_TRUE(shooter->applyUpdate);
    EXPECT_EQ(shooter->BallAt(1)->type, Type::Sphere4);  // still sliding in, left alone
    RunFor(0.25);
    ASSERT_NE(shooter->BallAt(0), nullptr);
    EXPECT_NE(shooter->BallAt(0)->type, Type::Sphere4);
    EXPECT_FALSE(shooter->applyUpdate);
}

TEST_F(BallShooterTest, ATouchOnThePivotKeepsTheBall) {
    WaitForQueue();
    Sphere* current = shooter->BallAt(0);
    // A touch exactly on the pivot gives a zero-length direction, which cannot be normalised. The
    // shot has to be dropped before anything changes: slot, ball status, game state or shot count.
    shooter->Shoot(base->Position());
    EXPECT_EQ(shooter->BallAt(0), current);
    EXPECT_EQ(current->status, Sphere::Status::Preparing);
    EXPECT_FALSE(shooter->flyingBall);
    EXPECT_FALSE(shooter->isReplacing);
    EXPECT_TRUE(Board::Of(e).gameState.IsNormal());
    EXPECT_EQ(match.shots, 0);
}

// A touch far beyond any screen still gives a direction (the squared length would overflow); one that is no
// number at all fires nothing, and the cannon keeps firing afterwards.
TEST_F(BallShooterTest, AFarTouchAimsAndANonFiniteOneIsIgnored) {
    WaitForQueue();
    Sphere* current = shooter->BallAt(0);
    // The square of 1e20 is 1e40, beyond the largest float of about 3.4e38, so a plain length
    // would come out infinite.
    shooter->Shoot({-1e20f, kCannonAt.y, 0.0f});
    ASSERT_EQ(shooter->flyingBall.get(), current);
    // The length of flyingDirection carries tocBan, so it is divided out before the comparison
    // with a unit vector.
    EXPECT_TRUE(Near(current->flyingDirection / shooter->tocBan, {-1.0f, 0.0f, 0.0f}));
    LandShot();
    // Half a second lets the next ball reach slot 0. Otherwise the bad touches could be refused
    // merely because there was nothing to fire.
    RunFor(0.5);
    Sphere* next = shooter->BallAt(0);
    for (glm::vec3 bad : {glm::vec3{std::numeric_limits<float>::infinity(), 0.0f, 0.0f},
                          glm::vec3{0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        shooter->Shoot(bad);
        EXPECT_EQ(shooter->BallAt(0), next);
        // flyingBall still names the landed first shot, so an unchanged value means that no new
        // one left.
        EXPECT_EQ(shooter->flyingBall.get(), current);
    }
    shooter->Shoot({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(shooter->flyingBall.get(), next);
}

TEST_F(BallShooterTest, AShotFliesTwelveTimesTocBanUnitsPerSecond) {
    struct Case {
        BallShooter::Type type;
        float tocBan;
        glm::vec2 touch;
        glm::vec3 velocity;  // world units per second
        float baseX;         // where the base stands after the shot
    };
    // Speed is 12 times tocBan, so 0.5 gives 6. Rotate turns the base and leaves it in place,
    // while Up and Down fire straight up after moving the base to the touch's x: a touch at (2, 3)
    // leaves it at x 2.
    const std::vector<Case> cases = {
        {BallShooter::Type::Rotate, 1.0f, {0.0f, 2.0f}, {0.0f, 12.0f, 0.0f}, 0.0f},
        {BallShooter::Type::Rotate, 0.5f, {0.0f, 2.0f}, {0.0f, 6.0f, 0.0f}, 0.0f},
        {BallShooter::Type::Rotate, 1.0f, {-3.0f, -4.0f}, {-12.0f, 0.0f, 0.0f}, 0.0f},
        {BallShooter::Type::Up, 1.0f, {2.0f, 3.0f}, {0.0f, 12.0f, 0.0f}, 2.0f},
        {BallShooter::Type::Down, 0.5f, {-1.5f, 0.0f}, {0.0f, 6.0f, 0.0f}, -1.5f},
    };
    WaitForQueue();
    for (const Case& c : cases) {
        const std::string label = std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.tocBan);
        shooter->type = c.type;
        shooter->tocBan = c.tocBan;
        // Earlier rows may have moved or turned the base, so it is put back before each shot.
        base->SetPosition(kCannonAt);
        base->SetRotation(glm::quat(1, 0, 0, 0));
        Hold(c.touch);
        ASSERT_EQ(StepCountingShots(1), 1) << label;
        Release();
        Sphere* ball = shooter->flyingBall.get();
        EXPECT_EQ(ball->status, Sphere::Status::Flying) << label;
        EXPECT_EQ(ball->gameObject().parent(), nullptr) << label;
        const glm::vec3 from = ball->gameObject().Position();
        Step(30);
        // The 30 steps last 0.5 s, so a shot at 12 units per second covers 6 units. The start is
        // read after the firing step to leave the launch itself out.
        const glm::vec3 velocity = (ball->gameObject().Position() - from) / 0.5f;
        EXPECT_TRUE(Near(velocity, c.velocity, 1e-2f)) << label << " flew at " << velocity.x << ", " << velocity.y;
        EXPECT_FLOAT_EQ(base->Position().x, c.baseX) << label;
        const glm::vec3 up = base->Rotation() * glm::vec3(0, 1, 0);
        const glm::vec3 aimed = c.type == BallShooter::Type::Rotate ? glm::normalize(c.velocity) : glm::vec3(0, 1, 0);
        EXPECT_TRUE(Near(up, aimed)) << label;
        // The ball is removed so that it cannot fly on into the next row, the flight is ended, and
        // 15 steps (0.25 s) cover the 0.2 s slide.
        e.Destroy(ball->gameObject());
        LandShot();
        Step(15);
    }
}

TEST_F(BallShooterTest, SetUpTakesTheLevelsCannon) {
    Attacks attacks;
    attacks.shooterType = ShooterType::Down;
    attacks.cannonPosition = {1.0f, -5.0f, 0.0f};
    // The second call must give the same result as the first, so the position is set and not added
    // to the current one.
    for (int call = 0; call < 2; ++call) {
        shooter->SetUp(attacks);
        EXPECT_EQ(shooter->type, BallShooter::Type::Down);
        EXPECT_TRUE(Near(base->Position(), attacks.cannonPosition));
    }
}

}  // namespace

// A mouse over the field turns the cannon before any press; nothing is fired until a press, and a finger
// (no mouse over the screen) turns it only when it goes down.
TEST_F(BallShooterTest, AMouseOverTheFieldTurnsTheCannonWithoutFiring) {
    WaitForQueue();
    const glm::vec3 pivot = shooter->CannonBase().Position();
    // Replaces the whole raw input without a press, so nothing from an earlier call lingers. The
    // input stays in force until the next call.
    auto hover = [&](glm::vec2 at, bool mouse) {
        engine::RawInput raw;
        raw.pointerWorld = at;
        raw.mouseOver = mouse;
        e.SetRawInput(raw);
    };
    const glm::vec2 right{pivot.x + 3.0f, pivot.y + 3.0f};
    hover(right, true);
    EXPECT_EQ(StepCountingShots(30), 0);
    EXPECT_TRUE(Near(shooter->currentDirection, glm::normalize(glm::vec3(3.0f, 3.0f, 0.0f))));
    bool dialog = true;
    shooter->hooks.IsDialogShowing = [&dialog] { return dialog; };
    hover({pivot.x - 3.0f, pivot.y + 3.0f}, true);
    Step(5);
    EXPECT_TRUE(Near(shooter->currentDirection, glm::normalize(glm::vec3(3.0f, 3.0f, 0.0f)))) << "not behind a dialog";
    // The dialog closes before the finger case, so that mouseOver being false is the only reason
    // left for the cannon not to turn.
    dialog = false;
    hover({pivot.x - 3.0f, pivot.y + 3.0f}, false);  // a finger's position while it is up means nothing
    Step(5);
    EXPECT_TRUE(Near(shooter->currentDirection, glm::normalize(glm::vec3(3.0f, 3.0f, 0.0f))));
    hover({pivot.x - 3.0f, pivot.y + 3.0f}, true);
    Step(2);
    EXPECT_TRUE(Near(shooter->currentDirection, glm::normalize(glm::vec3(-3.0f, 3.0f, 0.0f))));
    // The press fires where it is, as before.
    Hold({pivot.x, pivot.y + 4.0f});
    // The press is straight above the pivot, an offset of (0, 4), so the shot goes up and not
    // along the last hover direction.
    EXPECT_EQ(StepCountingShots(1), 1);
    EXPECT_TRUE(Near(shooter->currentDirection, glm::vec3(0.0f, 1.0f, 0.0f)));
}
