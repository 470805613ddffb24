// The combo counter: one shot's chain reaction is praised from its second explosion on, with a banner, a
// sound and bonus points that arrive with their sparks.
#include <algorithm>
#include <glm/geometric.hpp>

#include "chain/sphere.h"
#include "match/item.h"
#include "match_scene.h"

namespace {

// Plays made-up explosions straight into the main controller and checks what the combo counter
// makes of them. A test calls OnCannonShoot to start a count, then GiveCompliment once per
// explosion with a fresh run of balls, stepping the engine in between. Banner, sound and hooks are
// checked right after the call, while the score is checked after enough game time for the sparks
// to land. Played hands over the sounds since its previous call, so a bare call discards earlier
// ones.
class Combo : public MatchScene {
protected:
    // A run of `n` balls side by side, centred on `middle`.
    std::vector<engine::Ref<Sphere>> Balls(int n, glm::vec3 middle = {0.0f, 2.0f, 0.0f}) {
        std::vector<engine::Ref<Sphere>> run;
        for (int i = 0; i < n; ++i) {
            engine::GameObject& o = e.CreateObject("Ball");
            // The ball with index n / 2 sits exactly on `middle`: three balls get x offsets -0.52,
            // 0 and 0.52, four get -1.04 to 0.52.
            o.SetPosition(middle + glm::vec3{(i - n / 2) * 0.52f, 0.0f, 0.0f});
            run.emplace_back(o.AddComponent<Sphere>());
        }
        return run;
    }
    // Seconds a spark needs to reach the score at 7 units a second, so 14 units take 2 s.
    float FlightTime(glm::vec3 from) const { return glm::distance(from, score->gameObject().Position()) / 7.0f; }
    engine::PictureId Shown() const { return compliment->sRenderer->picture; }
    // The enum value is the index, so `sprites` must be in the order of Compliment::Type.
    engine::PictureId Picture(Compliment::Type t) const { return compliment->sprites[static_cast<size_t>(t)]; }
};

}  // namespace

TEST_F(Combo, OneMatchAfterAShotGivesOnlyTheMatchSound) {
    Build(1);
    Played();
    controller->OnCannonShoot();
    // The whole 156 checked below comes from this run score; the first explosion of a shot adds no
    // bonus of its own.
    score->AddRunScore(3);
    controller->GiveCompliment(Balls(3));
    EXPECT_EQ(Played(), std::vector<std::string>{"Match"});
    Run(3);
    EXPECT_EQ(score->Number(), 156);
    EXPECT_TRUE(compliment->IsAvailable2Show());
    EXPECT_EQ(e.Find("BonusText"), nullptr);
}

TEST_F(Combo, AChainReactionIsPraisedAndPaidWhenTheSparksArrive) {
    Build(1);
    Played();
    controller->OnCannonShoot();
    controller->GiveCompliment(Balls(3));
    e.Step();
    const glm::vec3 second{1.0f, 0.0f, 0.0f};
    controller->GiveCompliment(Balls(3, second));
    EXPECT_EQ(Shown(), Picture(Compliment::Type::GoodJob));
    EXPECT_EQ(combo->numContinuousExplode, 2);
    e.Step();
    EXPECT_FALSE(compliment->IsAvailable2Show());  // the banner is on screen

    const glm::vec3 third{-1.0f, -1.0f, 0.0f};
    controller->GiveCompliment(Balls(4, third));
    EXPECT_EQ(Shown(), Picture(Compliment::Type::GoodJob)) << "a banner on screen is not replaced";
    // The third explosion still plays its own sound and pays its own bonus although its banner was
    // held back.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Match", "c1", "c2"}));
    ASSERT_NE(e.Find("BonusText"), nullptr);
    EXPECT_EQ(e.Find("BonusText")->GetComponentInChildren<BonusText>()->text, "+1000");

    EXPECT_EQ(score->Number(), 0) << "bonus points wait for their sparks";
    // Waits for the longer of the two flights, with 0.1 s to spare; then 1000 for the second
    // explosion and 2000 for the third make 3000.
    Run(std::max(FlightTime(second), FlightTime(third)) + 0.1);
    EXPECT_EQ(score->Number(), 3000);
    Run(2);
    EXPECT_EQ(score->Number(), 3000);
    EXPECT_EQ(e.Find("Spark"), nullptr) << "sparks go once they have landed";
}

TEST_F(Combo, EachShotStartsANewCount) {
    Build(1);
    controller->OnCannonShoot();
    controller->GiveCompliment(Balls(3));
    e.Step();
    controller->GiveCompliment(Balls(3));
    Run(0.5);
    Played();
    controller->OnCannonShoot();
    controller->GiveCompliment(Balls(3));
    EXPECT_EQ(Played(), std::vector<std::string>{"Match"});
    EXPECT_EQ(combo->numContinuousExplode, 1);
}

// Explosions 1.5 s apart, so the banner is free each time.
TEST_F(Combo, TheFourthLoadsAFireBallBeforeGreatAndTheFifthDropsAnItem) {
    BuildWithoutWaves(1);
    // The made-up runs below take the chain's place; the level must not end meanwhile, since an ended level's
    // score is final.
    controller->numPaths = 2;
    std::vector<std::string> calls;
    combo->hooks.CreateFire = [&] {
        // The hook notes which banner is up at the moment it runs. A plain "fire" therefore proves
        // that the fire ball is loaded before the picture changes to Great.
        calls.push_back(Shown() == Picture(Compliment::Type::Great) ? "fire after Great" : "fire");
    };
    // The items the combo dropped, each noted once.
    std::vector<engine::Ref<engine::GameObject>> dropped;
    // Refs to items already gone stay in the list, so its size counts every drop seen so far, not
    // the items still alive.
    const auto lookForDrops = [&] {
        for (Item* item : e.FindObjectsOfType<Item>())
            if (std::none_of(dropped.begin(), dropped.end(),
                             [item](const auto& d) { return d.get() == &item->gameObject(); }))
                dropped.emplace_back(item->gameObject());
    };
    controller->OnCannonShoot();
    const std::vector<Compliment::Type> banners = {Compliment::Type::GoodJob, Compliment::Type::Welldone,
                                                   Compliment::Type::Great, Compliment::Type::Excellent,
                                                   Compliment::Type::Awesome, Compliment::Type::Awesome};
    // The first explosion earns no banner, so index k in the loop stands for explosion k + 2.
    controller->GiveCompliment(Balls(3));
    for (size_t k = 0; k < banners.size(); ++k) {
        Run(1.5);
        Played();
        controller->GiveCompliment(Balls(3));
        lookForDrops();
        SCOPED_TRACE("explosion " + std::to_string(k + 2));
        EXPECT_EQ(Shown(), Picture(banners[k]));
        // The count stays at 1 for the later explosions too: one chain reaction loads a single
        // fire ball, and likewise drops a single item.
        EXPECT_EQ(calls.size(), k >= 2 ? 1u : 0u);
        EXPECT_EQ(dropped.size(), k >= 3 ? 1u : 0u);
        if (k == 3) {
            const std::vector<std::string> sounds = {"c4", "booter"};
            EXPECT_EQ(Played(), sounds);
        }
    }
    EXPECT_EQ(calls, std::vector<std::string>{"fire"});
    Run(30);
    // The seventh explosion pays 20000 like the sixth, just as its banner stays Awesome; the sum
    // is 58000.
    EXPECT_EQ(score->Number(), 1000 + 2000 + 5000 + 10000 + 20000 + 20000);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_FALSE(dropped[0]) << "an item nobody hit goes after 8 s";
}

TEST_F(Combo, AComboItemNeverLandsWithinOneUnitOfTheCannon) {
    Build(1);
    const glm::vec3 cannons[] = {{0.0f, -4.8f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.5f, 0.5f, 0.0f}, {-2.0f, -2.0f, 0.0f}};
    for (const glm::vec3& cannon : cannons) {
        controller->drops->cannonPosition = cannon;
        for (int i = 0; i < 300; ++i) {
            const glm::vec3 p = controller->drops->ComboItemPosition();
            // Either coordinate alone rules a place out, so the forbidden area is a cross and not
            // a square: with the cannon at 0,0 an item at 3,0.5 fails. The lower edge belongs to
            // the band and the upper does not, so for a cannon at x 1.5 it runs from 0.5 up to
            // just below 2.5.
            const bool nearX = cannon.x - 1.0f <= p.x && p.x < cannon.x + 1.0f;
            const bool nearY = cannon.y - 1.0f <= p.y && p.y < cannon.y + 1.0f;
            ASSERT_FALSE(nearX || nearY) << "cannon " << cannon.x << "," << cannon.y << " item " << p.x << "," << p.y;
            ASSERT_LE(std::abs(p.x), 4.5f);
            ASSERT_EQ(p.z, 0.0f);
        }
    }
}

class BannerAd : public Combo, public ::testing::WithParamInterface<int> {};

TEST_P(BannerAd, ComesWithComplimentsFromLevelFifteenForThreeSeconds) {
    const int level = GetParam();
    Build(level);
    int shownAds = 0, closedAds = 0;
    combo->hooks.ShowBannerAd = [&] { ++shownAds; };
    combo->hooks.CloseBannerAd = [&] { ++closedAds; };
    controller->OnCannonShoot();
    controller->GiveCompliment(Balls(3));
    e.Step();
    controller->GiveCompliment(Balls(3));
    const int expected = level >= 15 ? 1 : 0;
    EXPECT_EQ(shownAds, expected);
    // 2.9 s and then 0.2 s more put the two checks on either side of the 3 s mark.
    Run(2.9);
    EXPECT_EQ(closedAds, 0);
    Run(0.2);
    EXPECT_EQ(closedAds, expected);
}

// 14 and 15 lie on either side of the first level with an ad.
INSTANTIATE_TEST_SUITE_P(Levels, BannerAd, ::testing::Values(14, 15));

TEST(FlyingBonus, TheBendLiesHalfAUnitBesideTheMidpoint) {
    const glm::vec3 from{0.0f, 0.0f, 0.0f}, to{2.0f, 0.0f, 5.0f};
    // The bend is sideways in the x-y plane only, so z stays at the midpoint's 2.5, and the sign
    // of the offset picks the side.
    EXPECT_EQ(ComboController::GetMiddlePoint(from, to, 0.5f), glm::vec3(1.0f, 0.5f, 2.5f));
    EXPECT_EQ(ComboController::GetMiddlePoint(from, to, -0.5f), glm::vec3(1.0f, -0.5f, 2.5f));
    // Points on one line of sight have no side: the midpoint itself.
    EXPECT_EQ(ComboController::GetMiddlePoint(from, {0.0f, 0.0f, 4.0f}, 0.5f), glm::vec3(0.0f, 0.0f, 2.0f));
}

TEST_F(Combo, TheBonusTextFadesAndGoesAway) {
    Build(1);
    controller->GiveCompliment(glm::vec3{0.0f, 0.0f, 0.0f}, 5000);
    engine::GameObject* text = e.Find("BonusText");
    ASSERT_NE(text, nullptr);
    BonusText* bonus = text->GetComponent<BonusText>();
    e.Step();
    ASSERT_EQ(bonus->textMeshs.size(), 2u);
    EXPECT_EQ(bonus->textMeshs[1]->text, "+5000");
    // The text is still opaque after 0.6 s and fully clear by 1.1 s.
    Run(0.6);
    EXPECT_FLOAT_EQ(bonus->textMeshs[0]->color.a, 1.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(bonus->textMeshs[0]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(bonus->textMeshs[1]->color.a, 0.0f);
    // Called by hand here; the faded object is still there until this call and is gone after the
    // next step.
    bonus->OnAnimationComplete();
    e.Step();
    EXPECT_EQ(e.Find("BonusText"), nullptr);
}
