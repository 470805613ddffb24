// Items and drops on a level that plays: what each item does when a shot takes it, who may take one and for
// how long, the random drop after a large explosion (size, chance, gap, count, visible area, the near-hole
// item), and the fourth combo explosion's fire ball in the real cannon.
#include <glm/geometric.hpp>
#include <map>

#include "chain/paths.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/contacts.h"
#include "match/item.h"
#include "match/item_drops.h"
#include "match_scene.h"
#include "scenes/mono_utils.h"
#include "shooter/ball_shooter.h"

namespace {

using T = Sphere::Type;

// Blows the shot up when it touches an item, as the ball's own reaction to an item does: it stands for
// that reaction when it is told of the contact before the item is.
class ExplodeOnItem : public engine::Component {
public:
    // Ends the flight before exploding the ball, so by the time the item hears of the contact the
    // shot is no longer in flight. Contacts with other tags, and balls that are not Flying, are
    // left alone.
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.gameObject().tag != "Item") return;
        Sphere* ball = GetComponent<Sphere>();
        if (!ball || ball->status != Sphere::Status::Flying) return;
        Board::Of(*this).gameState.EndFlying();
        ball->Explode2(ball);
    }
};

// Each test calls Open, places items with MakeItem and then either fires at them with Shoot or
// feeds made-up runs of balls to the drop code. Pointers taken from the scene (controller, score)
// hold only until Clear; a test that clears must call Open again before using them.
class Items : public MatchScene {
public:  // the case tables below reach the fixture through lambdas
    using MatchScene::e;
    using MatchScene::score;
    // The level (no ball rolls in), the scene's registry object, then the cannon with a full queue.
    void Open(const std::string& fixture = "match_one_path.json") {
        Build(1, fixture);
        e.Step();  // the chains' start
        // Stopping the sequences has to follow the step above, since that step is what starts the
        // chains. From here on the only balls are those the test and the cannon make.
        for (const auto& chain : controller->sphereControllers) chain->StopAllSequences();
        MakeRegistry();
        MakeCannon();
        // The extra 0.1 s is six steps at 60 a second, enough for the shooter to have filled both
        // slots once the delay is over.
        Run(BallShooter::FIRST_FILL_DELAY + 0.1);
        // A failed ASSERT leaves only Open, not the test that called it, so a test goes on after
        // this failure is reported.
        ASSERT_TRUE(Board::Of(e).Find<BallShooter>()->BallAt(0) && Board::Of(e).Find<BallShooter>()->BallAt(1));
    }

    void MakeRegistry() { scenes::MakeMonoUtils(e).coinMoveTarget = &score->gameObject(); }

    void MakeCannon() {
        engine::GameObject& base = e.CreateObject("Cannon");
        base.SetPosition({0.0f, -4.8f, 0.0f});
        engine::GameObject& body = e.CreateObject("Body", &base);
        engine::GameObject& current = e.CreateObject("Slot0", &base);
        engine::GameObject& next = e.CreateObject("Slot1", &base);
        next.localPosition = {0.0f, -0.56f, 0.0f};
        body.AddComponentWith<BallShooter>([&](BallShooter& s) {
            s.slots[0].transform = &current;
            s.slots[1].transform = &next;
        });
    }

    // The tag is what ExplodeOnItem looks for, and the collider of radius 0.4 is what a shot has
    // to touch. The item component goes on last, when both are in place.
    template <class ItemClass>
    ItemClass& MakeItem(glm::vec3 at = {0.0f, 0.0f, 0.0f}) {
        engine::GameObject& o = e.CreateObject("Item");
        o.tag = "Item";
        o.SetPosition(at);
        o.AddComponent<engine::CircleCollider>(0.4f);
        return o.AddComponent<ItemClass>();
    }

    // A shot flying up at the item from below.
    Sphere& Shoot(glm::vec3 item = {0.0f, 0.0f, 0.0f}) {
        // The shot starts 1.5 below the item's centre, well outside its 0.4 radius, so the contact
        // happens during flight and not at the moment of creation.
        Sphere* shot = SphereController::Spawn(Board::Of(e), T::Sphere1);
        shot->gameObject().SetPosition(item - glm::vec3{0.0f, 1.5f, 0.0f});
        shot->flyingDirection = {0.0f, 1.0f, 0.0f};
        shot->Fly();
        return *shot;
    }

    // The result has two entries even when a slot is empty: T::Trace stands in for a missing ball,
    // so callers may index it without a check.
    std::vector<T> Queue() const {
        const BallShooter* s = Board::Of(e).Find<BallShooter>();
        return {s->BallAt(0) ? s->BallAt(0)->type : T::Trace, s->BallAt(1) ? s->BallAt(1)->type : T::Trace};
    }

    // Searches the whole list of states, so a Flying entry is found wherever it sits among the
    // others.
    bool Flying() const {
        const std::vector<GameState::State>& states = Board::Of(e).gameState.states;
        return std::find(states.begin(), states.end(), GameState::State::Flying) != states.end();
    }

    // A run of `n` balls side by side, centred on `middle`.
    std::vector<engine::Ref<Sphere>> Run(int n, glm::vec3 middle) {
        // Integer division puts ball n / 2 exactly on `middle`. Five balls lie at -1.04, -0.52, 0,
        // 0.52 and 1.04 from it; four lie at -1.04, -0.52, 0 and 0.52, so an even run leans left,
        // but index 2 is still the one at `middle`.
        std::vector<engine::Ref<Sphere>> run;
        for (int i = 0; i < n; ++i) {
            engine::GameObject& o = e.CreateObject("RunBall");
            o.SetPosition(middle + glm::vec3{(i - n / 2) * 0.52f, 0.0f, 0.0f});
            run.emplace_back(o.AddComponent<Sphere>());
        }
        return run;
    }
    using MatchScene::Run;

    // The drop index (ItemDrops::ITEMS) of each item made so far, in the order they were made.
    std::vector<int> made;
    // Finds what a drop made by comparing the live items with those already seen. It runs no step
    // itself, so game time stands still between calls unless the test moves it on.
    void Drop(const std::vector<engine::Ref<Sphere>>& run) {
        controller->drops->SpawnRandomItem(run);
        for (Item* item : e.FindObjectsOfType<Item>()) {
            if (std::any_of(seen_.begin(), seen_.end(), [item](const auto& s) { return s.get() == item; })) continue;
            seen_.emplace_back(item);
            // The kind is turned into its template name and that name is looked up in the drop
            // table. A kind missing from the table would come out as the table's size, not as an
            // error.
            const auto* index = std::find(ItemDrops::ITEMS.begin(), ItemDrops::ITEMS.end(),
                                          Item::TEMPLATE_NAMES[static_cast<size_t>(item->kind)]);
            made.push_back(static_cast<int>(index - ItemDrops::ITEMS.begin()));
        }
    }

private:
    // Holds references and not plain pointers because items leave the level while the list lives
    // on; a reference to a destroyed item no longer yields its address.
    std::vector<engine::Ref<Item>> seen_;
};

// ---------------------------------------------------------------- what items do

TEST_F(Items, EachItemTakesTheShotAndDoesItsWork) {
    // `make` is a function because the item has to be built inside the level its own case opens.
    // `expect` runs last, when shot and item are both gone, so it may look only at the board, the
    // queue and the score.
    struct Case {
        const char* name;
        std::function<Item&(Items&)> make;
        std::function<void(Items&)> expect;
    };
    // A range test on the enum: it relies on Sphere1 to Sphere6 being declared in one unbroken
    // row.
    auto normal = [](T t) { return t >= T::Sphere1 && t <= T::Sphere6; };
    const std::vector<Case> cases = {
        {"ItemArrow", [](Items& t) -> Item& { return t.MakeItem<ItemArrow>(); },
         [&](Items& t) {
             // This item changes only the ball about to be fired; the next one stays an ordinary
             // colour. The laser and multicolour cases expect both slots to change.
             EXPECT_EQ(t.Queue()[0], T::Arrow);
             EXPECT_TRUE(normal(t.Queue()[1]));
         }},
        {"ItemLaser", [](Items& t) -> Item& { return t.MakeItem<ItemLaser>(); },
         [](Items& t) { EXPECT_EQ(t.Queue(), (std::vector<T>{T::Laser, T::Laser})); }},
        {"ItemBomb", [](Items& t) -> Item& { return t.MakeItem<ItemBomb>(); },
         [&](Items& t) {
             EXPECT_EQ(t.Queue()[0], T::Bomb);
             EXPECT_TRUE(normal(t.Queue()[1]));
         }},
        {"ItemColor", [](Items& t) -> Item& { return t.MakeItem<ItemColor>(); },
         [&](Items& t) {
             EXPECT_EQ(t.Queue()[0], T::Color);
             EXPECT_TRUE(normal(t.Queue()[1]));
         }},
        {"ItemMultiColor", [](Items& t) -> Item& { return t.MakeItem<ItemMultiColor>(); },
         [](Items& t) { EXPECT_EQ(t.Queue(), (std::vector<T>{T::MultiColor, T::MultiColor})); }},
        {"ItemBackward", [](Items& t) -> Item& { return t.MakeItem<ItemBackward>(); },
         [](Items& t) { EXPECT_TRUE(Board::Of(t.e).gameState.IsBackwarding()); }},
        {"ItemPause", [](Items& t) -> Item& { return t.MakeItem<ItemPause>(); },
         [](Items& t) { EXPECT_TRUE(Board::Of(t.e).isPausing); }},
        {"ItemRainBomb", [](Items& t) -> Item& { return t.MakeItem<ItemRainBomb>(); },
         [](Items&) { EXPECT_EQ(MonoUtils::instance->numDroppingBomb, 1); }},
        {"ItemCoin", [](Items& t) -> Item& { return t.MakeItem<ItemCoin>(); },
         [](Items& t) {
             // The scene's trail is set to quality 3 with 0.05 s between sparks, so this wait, on
             // top of the 0.12 s already run, leaves time for all three to appear.
             t.Run(0.2);
             EXPECT_EQ(t.e.FindObjectsOfType<Coin>().size(), 3u) << "the trail's three sparks, as coins";
             EXPECT_EQ(t.score->Number(), 0) << "a coin pays nothing";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Item& item = c.make(*this);
        // Taken before the hit, because these references can be tested after their objects are
        // destroyed. The plain `item` reference must not be used once the item has gone.
        const engine::Ref<engine::GameObject> itemObject(item.gameObject());
        const engine::Ref<Sphere> shot(Shoot());
        // Stops on the step that uses the item, so the timing below counts from the hit. The limit
        // of 30 steps, half a second, keeps a miss from looping for ever.
        for (int i = 0; i < 30 && !item.IsUsed(); ++i) e.Step();
        ASSERT_TRUE(item.IsUsed()) << "the shot never took the item";
        e.Step();
        EXPECT_FALSE(shot) << "the shot is used up on the item";
        Run(0.1 + 0.02);  // a hit item goes 0.1 s later
        EXPECT_FALSE(itemObject) << "the item goes a moment after it was hit";
        EXPECT_FALSE(Flying()) << "the shooter may fire again";
        c.expect(*this);
        // Empties the level so that no item, queue or pause from this case reaches the next.
        Clear();
    }
}

TEST_F(Items, AShotBlownUpByItsOwnReactionFirstStillTakesTheItem) {
    Open();
    Sphere& shot = Shoot();
    // The shot now has two reactions to one contact: this one ends its flight and blows it up, and
    // the item must still count itself as taken.
    shot.gameObject().AddComponent<ExplodeOnItem>();
    ItemBomb& item = MakeItem<ItemBomb>();  // made after the shot, so the shot hears of the contact first
    for (int i = 0; i < 30 && !item.IsUsed(); ++i) e.Step();
    EXPECT_TRUE(item.IsUsed());
    Run(0.1);
    EXPECT_EQ(Queue()[0], T::Bomb);
    EXPECT_FALSE(Flying());
}

TEST_F(Items, OnlyAFlyingShotTakesAnItemAndOnlyForTenSeconds) {
    Open();
    // A chain ball rolling through it and a ball waiting in the cannon take nothing.
    ItemBomb& touched = MakeItem<ItemBomb>({0.0f, 0.0f, 0.0f});
    Sphere* rolling = SphereController::Spawn(Board::Of(e), T::Sphere2);
    // The ball overlaps the item, 0.1 from its centre, so only its status keeps it from taking the
    // item.
    rolling->status = Sphere::Status::Moving;
    rolling->gameObject().SetPosition({0.1f, 0.0f, 0.0f});
    ItemBomb& atCannon = MakeItem<ItemBomb>(Board::Of(e).Find<BallShooter>()->BallAt(0)->position());
    Run(0.2);
    EXPECT_FALSE(touched.IsUsed());
    EXPECT_FALSE(atCannon.IsUsed());

    // Two items of the same age: one is shot just before its time runs out, the other is left to
    // show that the time does run out.
    ItemLaser& late = MakeItem<ItemLaser>({2.0f, 1.0f, 0.0f});
    ItemArrow& gone = MakeItem<ItemArrow>({-2.0f, 1.0f, 0.0f});
    const engine::Ref<engine::GameObject> goneObject(gone.gameObject());
    // This comes to 593 steps, about 9.88 s. The shot needs a few steps more and still lands
    // before ten seconds, while the 0.2 s after the hit carries the untouched item past them.
    Run(9.9 - 0.02);
    Shoot({2.0f, 1.0f, 0.0f});
    for (int i = 0; i < 30 && !late.IsUsed(); ++i) e.Step();
    EXPECT_TRUE(late.IsUsed()) << "still there just before ten seconds";
    Run(0.2);
    EXPECT_FALSE(goneObject) << "gone at ten seconds";
}

TEST_F(Items, CoinSparksBendTowardTheMiddleAndFlyNearerTheViewer) {
    const glm::vec3 from{2.0f, 1.0f, 0.0f}, to{-2.45f, 6.08f, 0.0f};
    const std::vector<glm::vec3> points = ItemCoin::SparkWaypoints(from, to);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], from - glm::vec3(0, 0, 1));
    EXPECT_EQ(points[2], to - glm::vec3(0, 0, 1));
    // The two candidates for the middle point, one bent to each side of the straight line. Both
    // are moved one unit nearer, like the end points.
    const glm::vec3 plus = ComboController::GetMiddlePoint(from, to, 0.5f) - glm::vec3(0, 0, 1);
    const glm::vec3 minus = ComboController::GetMiddlePoint(from, to, -0.5f) - glm::vec3(0, 0, 1);
    // Adding the unit back undoes that shift, so the lengths compare how far each bend lies from
    // the origin; the nearer one is expected.
    EXPECT_EQ(points[1], glm::length(plus + glm::vec3(0, 0, 1)) < glm::length(minus + glm::vec3(0, 0, 1)) ? plus : minus);
    // On a tie the bend goes the -0.5 way.
    const std::vector<glm::vec3> level = ItemCoin::SparkWaypoints({-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    // The line runs through the origin, so both bends are equally far from it. The strict `<` is
    // then false, which leaves the -0.5 bend.
    EXPECT_EQ(level[1], ComboController::GetMiddlePoint({-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, -0.5f) -
                            glm::vec3(0, 0, 1));
}

TEST_F(Items, TheFourthExplosionOfAChainReactionLoadsAFireBall) {
    Open();
    controller->numPaths = 2;  // the made-up runs below must not end the level
    // Called once, before the loop, so the four explosions below belong to a single shot.
    controller->OnCannonShoot();
    for (int k = 0; k < 4; ++k) {
        // Checked before each explosion, so it also proves that the third one has not loaded the
        // fire ball early.
        EXPECT_NE(Queue()[0], T::Fire) << k;
        // Three balls are too few for a random drop, so no item gets mixed up in the combo.
        controller->GiveCompliment(Run(3, {0.0f, 2.0f, 0.0f}));
        Run(0.1);
    }
    EXPECT_EQ(Queue()[0], T::Fire);
}

// ---------------------------------------------------------------- random drops

TEST_F(Items, ADropNeedsALargeEnoughRunTheChanceAGapAndADropLeft) {
    Open();
    ItemDrops& drops = *controller->drops;
    const glm::vec3 here{0.0f, 1.0f, 0.0f};
    // The draw is out of a hundred and passes when it is at most the coefficient, so 99 lets every
    // draw through and leaves only the size, the gap and the count to decide.
    drops.itemConfig.randomCoef = 99;
    Drop(Run(3, here));
    EXPECT_EQ(drops.numItems, 0) << "a run of three never drops";
    Run(drops.itemConfig.gapTime + 0.1);  // the first drop of a level waits for the gap too
    Drop(Run(4, here));
    EXPECT_EQ(drops.numItems, 1);
    EXPECT_EQ(made.size(), 1u);
    Run(5.0);
    Drop(Run(5, here));
    EXPECT_EQ(drops.numItems, 1) << "5 s after the last one: nothing, and it does not count";
    // One drop is already counted, so the first four of these six tries bring it to five and the
    // last two are refused although their gap has passed.
    for (int i = 0; i < 6; ++i) {
        Run(drops.itemConfig.gapTime + 0.05);
        Drop(Run(4, here));
    }
    EXPECT_EQ(drops.numItems, drops.itemConfig.maxItems) << "five drops a level";
    EXPECT_EQ(made.size(), 5u);
    // Items last ten seconds, so this loop sees only the later drops; `made` has all five because
    // Drop noted each as it appeared.
    for (const Item* item : e.FindObjectsOfType<Item>())
        EXPECT_NEAR(item->gameObject().Position().z, -0.3f, 1e-5f) << "a drop floats a little nearer";
}

TEST_F(Items, TheChanceTestPassesRAtMostRandomCoefOutOfAHundred) {
    struct Case {
        float coef;
        double share;
        double tolerance;
    };
    // A coefficient of 30 passes the 31 values 0 to 30, hence 0.31, and 0 still passes one value
    // in a hundred. Over 2000 tries the standard deviations are about 0.010 and 0.002, so the
    // tolerances allow roughly three of them; 99 leaves nothing to chance and gets no tolerance.
    for (const Case& c : {Case{99, 1.0, 0.0}, Case{30, 0.31, 0.03}, Case{0, 0.01, 0.008}}) {
        SCOPED_TRACE(c.coef);
        Open();
        ItemDrops& drops = *controller->drops;
        // A cap of a million and no gap take those two limits out of play, so the share of tries
        // counted is the chance alone.
        drops.itemConfig = {1000000, c.coef, 4, 0.0f, {}};
        constexpr int kTries = 2000;
        // Calls the controller's drops directly because only the count matters; Drop would also
        // compare the growing crowd of items with its seen list on each try.
        for (int i = 0; i < kTries; ++i) drops.SpawnRandomItem(Run(4, {0.0f, 1.0f, 0.0f}));
        EXPECT_NEAR(drops.numItems / static_cast<double>(kTries), c.share, c.tolerance);
        Clear();
    }
}

TEST_F(Items, ADropOutsideTheVisibleAreaMakesNothingButCounts) {
    Open();
    ItemDrops& drops = *controller->drops;
    drops.itemConfig = {100, 99.0f, 4, 0.0f, {}};
    const glm::vec2 visible = drops.VisibleHalfSize();
    EXPECT_NEAR(visible.x, 3.6f, 1e-5f);
    EXPECT_NEAR(visible.y, 6.4f, 1e-5f);
    struct Case {
        glm::vec3 middle;
        bool made;
    };
    // The pairs close in on the limits: between 3.25 and 3.35 across, and between 5.35 and 5.45
    // upward. Both lie inside the visible half size of 3.6 by 6.4, so a drop near the edge is
    // refused before its centre leaves the view.
    const Case cases[] = {
        {{3.25f, 0.0f, 0.0f}, true},  {{3.35f, 0.0f, 0.0f}, false}, {{0.0f, 5.35f, 0.0f}, true},
        {{0.0f, 5.45f, 0.0f}, false}, {{0.0f, -5.45f, 0.0f}, false}, {{-3.5f, 2.0f, 0.0f}, false},
    };
    int counted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle.x + c.middle.y);
        const size_t before = made.size();
        // Moves the clock on between cases, so a drop time left over from the previous case would
        // miss the check below by far more than its tolerance.
        Run(0.1);
        Drop(Run(5, c.middle));  // the middle ball, index 2, is at c.middle
        EXPECT_EQ(made.size() - before, c.made ? 1u : 0u);
        // Goes up for refused places too: a drop nobody sees still uses up one of the level's
        // drops and restarts the gap.
        EXPECT_EQ(drops.numItems, ++counted);
        EXPECT_NEAR(drops.lastItemTime, e.Clock().time, 1e-4);
    }
}

// The front ball of the last chain between 6 and 7 units from its hole: near with one path, not with two.
TEST_F(Items, AChainNearItsHoleAlwaysGetsTheNearHoleItem) {
    for (const char* fixture : {"match_one_path.json", "match_two_paths.json"}) {
        SCOPED_TRACE(fixture);
        Open(fixture);
            ItemDrops& drops = *controller->drops;
        drops.itemConfig.randomCoef = 99;
        drops.itemConfig.gapTime = 0.0f;
        drops.itemConfig.maxItems = 1000;
        SphereController& last = *Board::Of(e).Find<SphereController>();
        Sphere* front = last.Spawn(true, T::Sphere1);
        const Waypoints w = last.waypoints();
        int at = -1;
        // Keeps the last waypoint whose distance is in the range. With none, `at` stays -1 and the
        // assertion stops the test before it is used as a path index.
        for (int i = 0; i < static_cast<int>(w.size()); ++i)
            if (PathGeometry::KhoangCachLo(w, i) >= 6.0f && PathGeometry::KhoangCachLo(w, i) < 7.0f) at = i;
        ASSERT_GE(at, 0);
        // The ball is put there by hand, and no step runs before the drops are made, so it stays
        // at this distance for all 200 of them.
        front->pathIndex = at;
        const bool onePath = std::string(fixture) == "match_one_path.json";
        EXPECT_EQ(drops.NearHole(), onePath);
        for (int i = 0; i < 200; ++i) Drop(Run(4, {0.0f, 1.0f, 0.0f}));
        std::map<int, int> counts;
        for (int index : made) ++counts[index];
        if (onePath) {
            EXPECT_EQ(counts[3], 200) << "the near-hole item, index 3";
        } else {
            // With no chain near, the table's weights decide: index 3 is rare and index 0 common.
            // Reading a missing key from the map gives 0, so an index that never dropped compares
            // as a plain zero.
            EXPECT_LT(counts[3], 30);
            EXPECT_GT(counts[0], 20);
        }
        // Clear does not touch this list; left full, the 200 near-hole items of the first level
        // would be counted again in the second.
        made.clear();
        Clear();
    }
}

}  // namespace

namespace {

// A level that names its six drop templates gets those, by the same weights; the items no default drop makes
// (the laser, the pause, the coin) then drop too.
TEST_F(Items, ALevelsOwnItemsDropInPlaceOfTheGamesSix) {
    Open("match_two_paths.json");
    ItemDrops& drops = *controller->drops;
    drops.itemConfig = {1000, 99.0f, 4, 0.0f,
                        {"ItemLaser", "ItemArrow", "ItemPause", "ItemBackward", "ItemCoin", "ItemPause"}};
    // A chain near its hole would get the near-hole item on each drop and hide the weights this
    // test measures.
    ASSERT_FALSE(drops.NearHole());
    std::map<std::string_view, int> counts;
    for (int i = 0; i < 300; ++i) {
        drops.SpawnRandomItem(Run(4, {0.0f, 1.0f, 0.0f}));
        // Counts by template name and not through Drop, whose indices come from the default table,
        // where the laser, the pause and the coin do not appear.
        for (Item* item : e.FindObjectsOfType<Item>()) {
            ++counts[Item::TEMPLATE_NAMES[static_cast<size_t>(item->kind)]];
            // Each item is removed once counted, and the step below completes the removal, so the
            // next pass finds only its own drop.
            e.Destroy(item->gameObject());
        }
        e.Step();
    }
    for (const auto& [name, n] : counts)
        EXPECT_TRUE(name == "ItemLaser" || name == "ItemArrow" || name == "ItemPause" || name == "ItemBackward" ||
                    name == "ItemCoin")
            << name << " is none of the level's";
    EXPECT_GT(counts["ItemLaser"], 30);
    EXPECT_GT(counts["ItemPause"], 30) << "index 2, and the rare index 5";
    EXPECT_GT(counts["ItemCoin"], 30);
    EXPECT_LT(counts["ItemBackward"], 20) << "index 3 keeps its low weight";
}

}  // namespace
