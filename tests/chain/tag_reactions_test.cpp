// What a ball does about objects that are not balls, by their tag and the ball's own state: shots used up on
// items, shields, timed balls and projectiles; chain balls frozen, recoloured, thawed and hammered. The other
// side of each contact is a small stand-in object carrying the tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "art/pictures.h"
#include "chain/khien_ball.h"
#include "chain/special_hits.h"
#include "chain/template_names.h"
#include "chain_board.h"
#include "engine/renderers.h"

using chaintest::TestBoard;
using Type = Sphere::Type;
using Status = Sphere::Status;
using Reaction = SpecialHits::Reaction;

namespace {

// Reads the board's list of states, not a ball: the list can lose its flying entry while the shot
// itself still has status Flying, so the tests below check the two separately.
bool Flying(engine::Engine& e) {
    const auto& s = Board::Of(e).gameState.states;
    return std::find(s.begin(), s.end(), GameState::State::Flying) != s.end();
}

// A touchable object carrying `tag`, on `at`; the contact begins on the next step.
engine::GameObject& StandIn(TestBoard& board, std::string_view tag, const glm::vec3& at) {
    // The collider goes on last, so the tag and the place are already set when the object becomes
    // touchable. The radius is small, so callers must put the object on the ball or a few tenths
    // from it. The engine owns the object; the caller gets a reference.
    engine::GameObject& o = board.world.engine.CreateObject("StandIn");
    o.tag = std::string(tag);
    o.SetPosition(at);
    o.AddComponent<engine::CircleCollider>(0.2f);
    return o;
}

// The objects named `name` that draw something or hold something that does (the effects are made of
// pictures), oldest first.
std::vector<engine::GameObject*> Named(engine::Engine& e, std::string_view name) {
    // Starts from the sprites and climbs through their parents, so an effect made of several
    // pictures is reached once per picture and the find on the result keeps it single. An object
    // already being destroyed is skipped, and one with no sprite on it or beneath it is not found.
    std::vector<engine::GameObject*> found;
    for (engine::SpriteRenderer* sprite : e.FindObjectsOfType<engine::SpriteRenderer>())
        for (engine::GameObject* o = &sprite->gameObject(); o; o = o->parent())
            if (o->name == name && !o->IsDestroying() && std::find(found.begin(), found.end(), o) == found.end())
                found.push_back(o);
    return found;
}

int CountNamed(engine::Engine& e, std::string_view name) { return static_cast<int>(Named(e, name).size()); }

// Finds by name among the pictures registered with this engine, so a test that compares pictures
// calls art::RegisterPictures first.
engine::PictureId Picture(engine::Engine& e, const std::string& name) { return e.Pictures().Find(name); }

// A shot in the air well away from the chain (the board's chain lies along y = 0).
Sphere& Shot(TestBoard& board, Type type = Type::Sphere3) { return board.world.Shoot(type, {3, -4, 0}, {0, 0, 0}); }

// ---------------------------------------------------------------- which reaction

struct ReactionCase {
    const char* tag;
    Type type;
    Status status;
    // Layers on the ball before the contact. Bare or iced decides between Freeze and AddIce for a
    // bullet, and between None and Thaw for xoabang.
    int ice;
    Reaction reaction;
};

// Asks ReactionFor directly, with no contact and no engine step, so no reaction is carried out and
// one ball can be overwritten row after row. The tags that act on shots want status Flying, those
// that act on chain balls want Moving, and the same tag gives None in the other state.
TEST(TagReaction, EachTagAsksItsStateOfTheBall) {
    // A bullet on a ball with four layers still answers AddIce: the limit of four is not part of
    // choosing the reaction but of adding the layer, which the freezing test below covers with its
    // fifth hit.
    const ReactionCase cases[] = {
        {"Item", Type::Sphere1, Status::Flying, 0, Reaction::UsedUpOnItem},
        {"Item", Type::Sphere1, Status::Moving, 0, Reaction::None},
        {"Item", Type::Sphere1, Status::Preparing, 0, Reaction::None},
        {"Shield", Type::Bomb, Status::Flying, 0, Reaction::HitShield},
        {"Shield", Type::Sphere1, Status::Moving, 0, Reaction::None},
        {"BallTime", Type::Sphere1, Status::Flying, 0, Reaction::TimedBall},
        {"BallTime", Type::Sphere1, Status::Joining, 0, Reaction::None},
        {"ItemBoomb", Type::Sphere2, Status::Flying, 0, Reaction::ThunderPickUp},
        {"ItemBoomb", Type::Sphere2, Status::Moving, 0, Reaction::None},
        {"Bullet", Type::Sphere1, Status::Moving, 0, Reaction::Freeze},
        {"Bullet", Type::Pusher, Status::Moving, 0, Reaction::Freeze},
        {"Bullet", Type::Hidden, Status::Moving, 2, Reaction::AddIce},
        {"Bullet", Type::Sphere1, Status::Moving, 4, Reaction::AddIce},
        {"Bullet", Type::Ghost, Status::Moving, 0, Reaction::None},
        {"Bullet", Type::Stone, Status::Moving, 1, Reaction::None},
        {"Bullet", Type::Sphere1, Status::Flying, 0, Reaction::None},
        {"Fire", Type::Sphere1, Status::Flying, 0, Reaction::DefuseIceBomb},
        {"Fire", Type::Sphere1, Status::Moving, 0, Reaction::None},
        {"thunder", Type::Black, Status::Moving, 0, Reaction::Freeze},
        {"thunder", Type::Black, Status::Moving, 3, Reaction::AddIce},
        {"thunder", Type::Stone, Status::Moving, 0, Reaction::None},
        {"thunder", Type::Sphere1, Status::Exploding, 0, Reaction::None},
        {"thunder1", Type::Sphere2, Status::Moving, 2, Reaction::TurnBlack},
        {"thunder1", Type::Pusher, Status::Moving, 0, Reaction::None},
        {"thunder1", Type::Hidden, Status::Moving, 0, Reaction::None},
        {"thunder1", Type::Black, Status::Moving, 0, Reaction::None},
        {"thunder1", Type::Ghost, Status::Moving, 0, Reaction::None},
        {"thunder1", Type::Sphere2, Status::Flying, 0, Reaction::None},
        {"thunder2", Type::Sphere2, Status::Moving, 0, Reaction::TurnHidden},
        {"thunder2", Type::Stone, Status::Moving, 0, Reaction::None},
        {"thunder3", Type::Sphere5, Status::Moving, 0, Reaction::TurnBlackOrHidden},
        {"thunder3", Type::Hidden, Status::Moving, 0, Reaction::None},
        {"thunder4", Type::Sphere5, Status::Moving, 0, Reaction::MaybeTurnBlackOrHidden},
        {"thunder4", Type::Black, Status::Moving, 0, Reaction::None},
        {"thunder5", Type::Hidden, Status::Moving, 0, Reaction::TurnRandomColor},
        {"thunder5", Type::Black, Status::Moving, 0, Reaction::TurnRandomColor},
        {"thunder5", Type::Pusher, Status::Moving, 0, Reaction::None},
        {"thunder5", Type::Ghost, Status::Moving, 0, Reaction::None},
        {"Ball1", Type::Sphere1, Status::Flying, 0, Reaction::ShotDown},
        {"Ball1", Type::Sphere1, Status::Moving, 0, Reaction::None},
        {"vatcan", Type::Sphere1, Status::Flying, 0, Reaction::HitObstacle},
        {"BallThuong", Type::Sphere1, Status::Flying, 0, Reaction::ShotDownWithBlast},
        {"xoabang", Type::Sphere1, Status::Moving, 1, Reaction::Thaw},
        {"xoabang", Type::Sphere1, Status::Moving, 0, Reaction::None},
        {"xoabang", Type::Ghost, Status::Moving, 2, Reaction::None},
        {"bua", Type::Sphere1, Status::Moving, 3, Reaction::Hammer},
        {"bua", Type::Ghost, Status::Moving, 0, Reaction::Hammer},
        {"bua", Type::Hidden, Status::Moving, 0, Reaction::Hammer},
        {"bua", Type::Pusher, Status::Moving, 0, Reaction::None},
        {"bua", Type::Stone, Status::Moving, 0, Reaction::None},
        {"bua", Type::Sphere1, Status::Flying, 0, Reaction::None},
        {"Cannon", Type::Sphere1, Status::Flying, 0, Reaction::None},
        {"Ball", Type::Sphere1, Status::Moving, 0, Reaction::None},
    };
    TestBoard board("1 P");
    Sphere& ball = *board.balls[0];
    for (const ReactionCase& c : cases) {
        ball.type = c.type;
        ball.status = c.status;
        ball.iceLayer = c.ice;
        EXPECT_EQ(SpecialHits::ReactionFor(c.tag, ball), c.reaction)
            << c.tag << " on " << TypeName(c.type) << " " << StatusName(c.status) << " ice " << c.ice;
    }
    // Puts back a bare, moving chain ball whatever the last row was, before the board is torn
    // down; the type stays as that row set it.
    ball.status = Status::Moving;
    ball.iceLayer = 0;
}

// ---------------------------------------------------------------- chain balls

struct IcyBoard : TestBoard {
    // The base class builds the chain first and the pictures are registered after it, so a ball
    // iced by its code has looked for its ice picture too early. A test that compares that picture
    // must lay the ice again. The sounds are cleared so that a test counts its own alone.
    explicit IcyBoard(const std::string& codes) : TestBoard(codes) {
        art::RegisterPictures(world.engine.Pictures());
        world.sounds.clear();
    }
    engine::PictureId Ice(int layers) { return Picture(world.engine, art::IcePictureName(layers)); }
    // A ball without a cover gives kNoPicture instead of following an empty reference, so a
    // missing cover shows up as a failed comparison and not as a crash.
    engine::PictureId IcePicture(const Sphere& s) const {
        return s.iceCover ? s.iceCover->GetComponent<engine::SpriteRenderer>()->picture : engine::kNoPicture;
    }
};

TEST(TagReaction, BulletsAndThunderFreezeThenAddLayersUpToFour) {
    for (const char* tag : {"Bullet", "thunder"}) {
        SCOPED_TRACE(tag);
        IcyBoard board("1 2 3 P");
        Sphere& ball = *board.balls[1];
        // Entry i is the picture expected after i + 1 hits; the last one repeats four layers
        // because the fifth hit must not change the cover.
        const std::vector<engine::PictureId> pictures = {board.Ice(1), board.Ice(2), board.Ice(3), board.Ice(4),
                                                         board.Ice(4)};
        for (size_t hit = 0; hit < pictures.size(); ++hit) {
            StandIn(board, tag, ball.position());
            board.world.Steps(1);
            // Hit 0 leaves 1 layer and hit 3 leaves 4; hit 4 would make 5, which the minimum holds
            // at 4.
            EXPECT_EQ(ball.iceLayer, std::min<int>(static_cast<int>(hit) + 1, 4)) << hit;
            EXPECT_EQ(board.IcePicture(ball), pictures[hit]) << hit;
        }
        ASSERT_TRUE(ball.iceCover);
        // The cover hangs on the chain controller's object and not on the ball, so nothing moves
        // it along as a child of the ball; its depth is compared with the ball's in world
        // coordinates, 0.27 lower in z.
        EXPECT_EQ(ball.iceCover->parent(), &board.world.controller->gameObject());
        EXPECT_NEAR(ball.iceCover->Position().z, ball.position().z - 0.27f, 1e-5f);
        // Round brackets make four copies of the sound; braces would make a list of two numbers, 4
        // and the sound.
        const std::vector<int> fourChanges(4, chaintest::sound::kChangeColor);
        EXPECT_EQ(board.world.sounds, fourChanges) << "the fifth hit on four layers changes nothing";
        EXPECT_EQ(CountNamed(board.world.engine, "ColorExplosion"), 4);
        // The fourth effect was made one step before the fifth hit, so after these 60 steps of
        // 1/60 s even the youngest is 61 steps old, just past its second.
        board.world.Steps(60);
        EXPECT_EQ(CountNamed(board.world.engine, "ColorExplosion"), 0) << "each removed after 1 s";
    }
}

TEST(TagReaction, BreakingIceTakesOneLayerShowsTheBreakByLayersLeftAndTheLastOneIsCounted) {
    IcyBoard board("1 2i2 3 P");
    Sphere& ball = *board.balls[1];
    // Made at the ball's start, before this board's pictures were registered: show the layers again.
    ball.ClearIce();
    // Freeze lays the first layer and AddIceLayer the second, which brings the ball back to the
    // two layers of its code, this time with a cover whose picture can be found.
    ball.Freeze();
    ASSERT_TRUE(ball.AddIceLayer());
    EXPECT_EQ(board.IcePicture(ball), board.Ice(2));
    // The count is compared with its value before the breaks: going from two layers to one leaves
    // it alone, and going from one to none adds 1.
    const int broken = board.world.iceBroken;
    ball.BreakIce();
    EXPECT_EQ(ball.iceLayer, 1);
    EXPECT_EQ(board.IcePicture(ball), board.Ice(1));
    EXPECT_EQ(board.world.iceBroken, broken);
    ball.BreakIce();
    EXPECT_EQ(ball.iceLayer, 0);
    EXPECT_FALSE(ball.iceCover);
    EXPECT_EQ(board.world.iceBroken, broken + 1);
    // One break with a layer left, then the last one, which scatters more shards.
    const std::vector<engine::GameObject*> made = Named(board.world.engine, "BreakIce");
    ASSERT_EQ(made.size(), 2u);
    // Named gives the oldest first, so index 0 is the break that left a layer, with four shards,
    // and index 1 is the last break, with six. Both hang on the ball, which makes their z of -0.3
    // an offset from it.
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->parent(), &ball.gameObject());
        EXPECT_FLOAT_EQ(made[i]->localPosition.z, -0.3f);
        EXPECT_EQ(made[i]->children().size(), i == 0 ? 4u : 6u);
    }
    // No step has run since the breaks, so 61 steps of 1/60 s carry both effects one step past
    // their second.
    board.world.Steps(61);
    EXPECT_EQ(CountNamed(board.world.engine, "BreakIce"), 0) << "removed after 1 s";
}

// The pusher takes the same two reactions as a coloured ball, Freeze on the first bullet and
// AddIce on the second, so its layers count 1 and then 2 while its cover reference stays empty.
TEST(TagReaction, AFrozenPusherCountsItsLayersButNeverShowsAnOverlay) {
    IcyBoard board("1 P");
    Sphere& pusher = *board.balls[1];
    for (int hit = 1; hit <= 2; ++hit) {
        StandIn(board, "Bullet", pusher.position());
        board.world.Steps(1);
        EXPECT_EQ(pusher.iceLayer, hit);
        EXPECT_FALSE(pusher.iceCover);
    }
    // Covers are children of the controller's object, so this also catches one that was made but
    // never stored in the pusher's reference.
    for (engine::GameObject* o : board.world.controller->gameObject().children()) EXPECT_NE(o->name, "IceCover");
}

// One chain goes through three stages: the ice melts and the ball stays, the hammer takes that
// ball and leaves two equal balls facing each other, then two hammers at once land on a ball and
// on the pusher. Each stage relies on the chain the one before it left.
TEST(TagReaction, ThawClearsEveryLayerAndTheHammerTakesTheBallAndClosesTheGap) {
    IcyBoard board("1 2i3 1 P");
    Sphere& iced = *board.balls[1];
    ASSERT_TRUE(iced.iceCover);
    const int lastLayers = board.world.iceBroken;
    StandIn(board, "xoabang", iced.position());
    board.world.Steps(1);
    EXPECT_EQ(board.Chain(), "1 2 1 P");
    EXPECT_FALSE(iced.iceCover);
    EXPECT_EQ(board.world.iceBroken, lastLayers) << "a thaw is no layer broken";
    EXPECT_TRUE(board.world.sounds.empty());

    // The ball is bare by now, so this hit shows the hammer alone. The ball is taken out of the
    // chain here, and the reference to it must not be used after the step.
    StandIn(board, "bua", iced.position());
    board.world.Steps(1);
    EXPECT_EQ(board.Chain(), "1 1 P");
    EXPECT_EQ(board.world.sounds, std::vector<int>{chaintest::sound::kChangeColor});
    EXPECT_TRUE(Board::Of(board.world.engine).gameState.IsReversing()) << "the matching gap rolls back after its wait";
    // The front ball stands still during the wait: the state already says reversing, but the
    // rolling back has not begun.
    EXPECT_EQ(board.balls[0]->speed, 0.0f);
    EXPECT_TRUE(board.world.runScores.empty());

    // The board's ball list keeps the order the chain was built in, so after the hammer took entry
    // 1, entries 2 and 3 are still the second ball of colour 1 and the pusher.
    for (size_t at : {2u, 3u}) StandIn(board, "bua", board.balls[at]->position() + glm::vec3(0, 0.3f, 0));
    board.world.Steps(1);
    EXPECT_EQ(board.Chain(), "1 P") << "the hammer takes the ball, never the pusher";
}

TEST(TagReaction, ThunderHitsRecolourAndKeepTheBoardsColourCountRight) {
    // Gives the number the board holds for a type, and 0 when the type has no entry, so a colour
    // that left the list altogether compares like one counted down to nothing.
    auto count = [](const TestBoard& board, Type t) {
        for (const SphereType& s : Board::Of(board.world.engine).currentTypes)
            if (s.type == t) return s.number;
        return 0;
    };
    int black = 0, hidden = 0, kept = 0;
    // The outcome is drawn at random, so one board proves little. Twelve seeds, each fixed and
    // repeatable, are run and the outcomes are added up over all of them.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        TestBoard board("1 2 3 P", 10.0f, seed);
        art::RegisterPictures(board.world.engine.Pictures());
        engine::Engine& e = board.world.engine;
        const engine::PictureId sphere2 = Picture(e, art::BallPictureName("Sphere2"));
        Sphere& ball = *board.balls[1];
        // The order matters: thunder3 has to change the ball, which brings the count of Sphere2
        // from 2 back to 1 before the next pass adds one. With thunder4 first, a ball left as it
        // was would keep the count at 2, and the next pass would raise it to 3.
        for (const char* tag : {"thunder3", "thunder4"}) {
            ball.type = Type::Sphere2;
            // The type is written directly, which tells the board nothing, so the second ball of
            // this colour is added by hand. The chain was built with one, which makes 2 before the
            // hit; a changed ball must bring that down to 1.
            SphereController::Add2ListTypes(Board::Of(board.world.engine), Type::Sphere2);
            ball.gameObject().GetComponent<engine::SpriteRenderer>()->picture = sphere2;
            StandIn(board, tag, ball.position() + glm::vec3(0, 0.1f, 0));
            board.world.Steps(1);
            const engine::PictureId picture = ball.gameObject().GetComponent<engine::SpriteRenderer>()->picture;
            if (ball.type == Type::Black) {
                ++black;
                EXPECT_EQ(picture, Picture(e, art::BallPictureName("Black")));
            } else if (ball.type == Type::Hidden) {
                ++hidden;
                EXPECT_EQ(picture, Picture(e, art::BallPictureName("Hidden")));
                EXPECT_TRUE(count(board, ball.hiddenType) >= 1) << "the concealed colour counts on the board";
            } else {
                ++kept;
                EXPECT_EQ(std::string(tag), "thunder4") << "only thunder4 may leave the ball as it was";
                EXPECT_EQ(ball.y, 0);
                EXPECT_EQ(picture, sphere2);
            }
            if (ball.type != Type::Sphere2 && std::string(tag) == "thunder3") {
                EXPECT_EQ(ball.x, ball.type == Type::Black ? 6 : 7);
            }
            // The concealed colour is itself drawn and may be Sphere2, which would make the count
            // below 2 instead of 1. Taking it off first leaves the balls that show the colour, and
            // keeps the next pass from starting one too high.
            if (ball.type == Type::Hidden) SphereController::RemoveFromListTypes(Board::Of(board.world.engine), ball.hiddenType);
            EXPECT_EQ(count(board, Type::Sphere2), ball.type == Type::Sphere2 ? 2 : 1) << "a changed ball leaves its count";
            board.world.Steps(1);
        }
    }
    // The checks inside the loop run only for the outcome that came up, so these three make sure
    // that none of the branches went untested.
    EXPECT_GT(black, 0);
    EXPECT_GT(hidden, 0);
    EXPECT_GT(kept, 0);
}

TEST(TagReaction, Thunder1TurnsBlackThunder2HiddenAndThunder5PaintsAColourInPlay) {
    TestBoard board("1 2 h3 P");
    // Sets the number of colours in play: the types count from 0, so a painted ball must have a
    // type number of 0, 1 or 2.
    Board::Of(board.world.engine).ballColor = 3;
    StandIn(board, "thunder1", board.balls[0]->position());
    StandIn(board, "thunder2", board.balls[1]->position());
    board.world.Steps(1);
    EXPECT_EQ(board.balls[0]->type, Type::Black);
    EXPECT_EQ(board.balls[1]->type, Type::Hidden);
    std::vector<Type> painted;
    for (int hit = 0; hit < 8; ++hit) {
        StandIn(board, "thunder5", board.balls[2]->position() + glm::vec3(0, 0.1f, 0));
        board.world.Steps(1);
        painted.push_back(board.balls[2]->type);
        board.world.Steps(1);
    }
    for (Type t : painted) EXPECT_LT(static_cast<int>(t), 3) << "one of the level's colours";
    // The sounds were not cleared on this board, so the colour changes are counted out of the
    // whole list instead of comparing the list itself.
    const int sounds = static_cast<int>(std::count(board.world.sounds.begin(), board.world.sounds.end(),
                                                   chaintest::sound::kChangeColor));
    // One for thunder1, one for thunder2 and eight for thunder5 make 10, so painting a ball that
    // already has a colour sounds as well.
    EXPECT_EQ(sounds, 10);
}

// ---------------------------------------------------------------- shots

// An item takes a shot only while it is flying, and the engine tells the two sides of a contact in the
// order their colliders were made: the shot must still be flying when the item hears of it either way.
class StandInItem : public engine::Component {
public:
    // Counts the shots accepted. A shot that had already burst when the item heard of the contact
    // would leave this at 0.
    int took = 0;
    void OnTriggerEnter(engine::Collider& other) override {
        // The component is looked up only on objects tagged as balls; anything else gives null and
        // is ignored on the next line.
        Sphere* ball = other.gameObject().tag == "Sphere" ? other.GetComponent<Sphere>() : nullptr;
        if (!ball || ball->status != Status::Flying) return;
        ++took;
        ball->MyDestroy();  // the way a chain ball goes
        Board::Of(*this).gameState.EndFlying();  // as the item's effect does
        // The item goes 0.1 s later and not at once, so it is still there for the rest of the step
        // in which the contact is being told.
        engine().Destroy(gameObject(), 0.1);
    }
};

// Runs the same contact with the colliders made in either order. If the shot gave up its flying
// status as soon as it heard of the item, the order in which the shot hears first would leave the
// item with nothing to take.
TEST(TagReaction, AShotUsedUpOnAnItemStillReachesTheItemWhicheverSideHearsFirst) {
    for (bool itemFirst : {true, false}) {
        SCOPED_TRACE(itemFirst ? "item made first" : "shot made first");
        TestBoard board("1 P");
        engine::GameObject* item = itemFirst ? &StandIn(board, "Item", {3, -3.8f, 0}) : nullptr;
        Sphere& shot = Shot(board);
        if (!itemFirst) item = &StandIn(board, "Item", {3, -3.8f, 0});
        StandInItem& taker = item->AddComponent<StandInItem>();
        // The item may have done away with the shot by the end of the step, so it is watched
        // through a reference that can turn empty, and the last check accepts either outcome.
        const engine::Ref<Sphere> ref(&shot);
        board.world.Steps(1);
        EXPECT_EQ(taker.took, 1);
        EXPECT_FALSE(Flying(board.world.engine));
        EXPECT_TRUE(!ref || ref->status == Status::Destroyed);
    }
}

// This item has a tag but no component that takes the shot, so nobody else ends the flight and the
// shot has to do it itself within the same step. The ball object still exists afterwards, and with
// its collider off it can start no more contacts while it shrinks.
TEST(TagReaction, AShotOnAnItemNobodyTakesBurstsAfterTheContactsAndLosesItsShadow) {
    TestBoard board("1 P");
    Sphere& shot = Shot(board);
    shot.shadow = &board.world.engine.CreateObject("Shadow");
    StandIn(board, "Item", {3, -3.8f, 0});
    board.world.Steps(1);
    EXPECT_EQ(shot.status, Status::Destroyed);
    EXPECT_FALSE(shot.shadow);
    EXPECT_FALSE(shot.GetComponent<engine::Collider>()->enabled()) << "shrinking away";
    EXPECT_FALSE(Flying(board.world.engine));
}

// The shield is the third of the templates, which a shot of Sphere3 matches. In each case the shot
// is destroyed and the flying state ends; the shield's removal, the score, the sound and the
// effect come together or not at all.
TEST(TagReaction, AShieldBreaksOnlyUnderAShotOfItsColour) {
    struct Case {
        Type shot;
        bool breaks;
    };
    for (const Case c : {Case{Type::Sphere3, true}, Case{Type::Sphere1, false}, Case{Type::Bomb, false}}) {
        SCOPED_TRACE(TypeName(c.shot));
        TestBoard board("1 P");
        // The points come from the level's own setting, so the 800 expected below shows that this
        // field is read and not a fixed number.
        Board::Of(board.world.engine).attacks.pointShield = 800;
        board.world.sounds.clear();
        Sphere& shot = Shot(board, c.shot);
        engine::GameObject& shield = engine::Templates().Get(templates::kShields[2]).Make(board.world.engine);
        shield.SetPosition({3, -3.8f, 0});
        const engine::Ref<engine::GameObject> ref(&shield);
        board.world.Steps(1);
        EXPECT_EQ(shot.status, Status::Destroyed) << "the shot is lost either way";
        EXPECT_FALSE(Flying(board.world.engine));
        EXPECT_EQ(static_cast<bool>(ref), !c.breaks);
        EXPECT_EQ(board.world.scores, c.breaks ? std::vector<int>{800} : std::vector<int>{});
        EXPECT_EQ(board.world.sounds, c.breaks ? std::vector<int>{chaintest::sound::kMatch} : std::vector<int>{});
        EXPECT_EQ(CountNamed(board.world.engine, "ShieldEffect"), c.breaks ? 1 : 0);
    }
}

TEST(TagReaction, ATimedBallGivesTheCountdownOneToFourSecondsAndShowsThem) {
    // Outlives the boards: each of the sixteen adds its one result here, so the spread can be
    // judged after the loop.
    std::vector<int> won;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        TestBoard board("1 P", 10.0f, seed);
        BoardEvents::Of(board.world.engine).Listen<TimedBallHit>(
            [&won](const TimedBallHit& e) { won.push_back(e.seconds); });
        Sphere& shot = Shot(board);
        const engine::Ref<engine::GameObject> timed(&StandIn(board, "BallTime", {3, -3.8f, 0}));
        board.world.Steps(1);
        // Seeds start at 1 and each board adds one event, so after seed 5 there must be 5 entries;
        // a hit reported twice or not at all stops the test here.
        ASSERT_EQ(won.size(), static_cast<size_t>(seed));
        const int r = won.back();
        EXPECT_EQ(shot.x, r);
        EXPECT_FALSE(timed);
        EXPECT_EQ(shot.status, Status::Destroyed);
        // Exactly one of the four number effects may be there: with 3 seconds won, Time3 counts 1
        // and the other three count 0.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(CountNamed(board.world.engine, "Time" + std::to_string(i)), i == r ? 1 : 0);
        board.world.Steps(121);
        EXPECT_EQ(CountNamed(board.world.engine, "Time" + std::to_string(r)), 0) << "removed after 2 s";
    }
    for (int s : won) EXPECT_TRUE(s >= 1 && s <= 4) << s;
    // Four different values, all between 1 and 4 by the check above, mean that each of them was
    // drawn at least once.
    EXPECT_EQ(std::set<int>(won.begin(), won.end()).size(), 4u) << "each of the four comes up";
}

// The first four objects are used up together with the shot. The Fire tag is the exception: its
// object stays but is switched off, and the shot keeps its flying status although the board's
// flying state ends as in the other cases.
TEST(TagReaction, PickUpsAndProjectilesAShotMeets) {
    struct Case {
        const char* tag;
        bool objectStays;  // hidden, or left where it is
        bool shotFliesOn;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {"ItemBoomb", false, false, {}},
        {"Ball1", false, false, {}},
        {"vatcan", false, false, {chaintest::sound::kExplosion}},
        {"BallThuong", false, false, {chaintest::sound::kExplosion}},
        {"Fire", true, true, {chaintest::sound::kExplosion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        TestBoard board("1 P");
        board.world.sounds.clear();
        // Counted afresh for each tag, so an event sent by the wrong object shows up as a 1 where
        // 0 is expected.
        int thunders = 0, defused = 0;
        BoardEvents& events = BoardEvents::Of(board.world.engine);
        events.Listen<ThunderPicked>([&thunders](const ThunderPicked&) { ++thunders; });
        events.Listen<IceBombDefused>([&defused](const IceBombDefused&) { ++defused; });
        Sphere& shot = Shot(board);
        const engine::Ref<engine::GameObject> object(&StandIn(board, c.tag, {3, -3.8f, 0}));
        board.world.Steps(1);
        EXPECT_EQ(static_cast<bool>(object), c.objectStays);
        if (object) {
            EXPECT_FALSE(object->activeSelf()) << "the ice bomb is hidden";
        }
        EXPECT_EQ(shot.status == Status::Flying, c.shotFliesOn);
        EXPECT_FALSE(Flying(board.world.engine));
        EXPECT_EQ(board.world.sounds, c.sounds);
        EXPECT_EQ(thunders, std::string(c.tag) == "ItemBoomb" ? 1 : 0);
        EXPECT_EQ(defused, std::string(c.tag) == "Fire" ? 1 : 0);
    }
}

// ---------------------------------------------------------------- shields on the path

TEST(Shields, ALevelWithShieldsShowsItsCountAtRandomWaitsOnItsPath) {
    Attacks level = chaintest::Level({{-3, 0, 0}, {0, 3, 0}, {3, 0, 0}});
    level.IsKhien = true;
    level.SoLuongKhien = 3;
    level.time_min = 1.0f;
    level.time_max = 2.0f;
    level.colorball = 2;
    chaintest::ChainWorld world(level);
    std::vector<double> shownAt;
    // Three waits of at most 2 s are over soon after 6 s, so the loop also leaves time in which a
    // shield beyond the level's count could appear.
    while (world.engine.Clock().time < 8.0) {
        world.Steps(1);
        const size_t n = world.engine.FindAllWithTag("Shield").size();
        if (n > shownAt.size()) shownAt.push_back(world.engine.Clock().time);
    }
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_EQ(world.controller->soluongKhien, 0);
    // The first wait is measured from the start of the level, so the first shield also has to wait
    // between one and two seconds.
    double last = 0.0;
    for (double t : shownAt) {
        EXPECT_GE(t - last, 1.0 - 1e-6);
        // A wait that ends between two steps is noticed on the next one, which can add up to 1/60
        // s; the tiny extra covers rounding.
        EXPECT_LE(t - last, 2.0 + 1.0 / 60 + 1e-6);
        last = t;
    }
    const Waypoints w = world.W();
    for (engine::GameObject* o : world.engine.FindAllWithTag("Shield")) {
        const glm::vec3 p = o->Position();
        // A shield shares a waypoint's x and y but lies 0.3 lower in z, so the flat distance and
        // the depth are compared apart.
        const bool onAWaypoint = std::any_of(w.begin(), w.end(), [&](const glm::vec3& q) {
            return glm::distance(glm::vec2(p), glm::vec2(q)) < 1e-5f && std::abs(p.z - (q.z - 0.3f)) < 1e-5f;
        });
        EXPECT_TRUE(onAWaypoint);
        EXPECT_LT(static_cast<int>(o->GetComponent<KhienBall>()->type), 2) << "a colour in play";
    }
}

// The count and the waits are set but IsKhien is not. With waits of 0.5 s, three shields would be
// out after about 1.5 s, so 5 s without one shows that the flag decides.
TEST(Shields, NoShieldWithoutTheLevelsFlagWhateverItsCount) {
    Attacks level = chaintest::Level({{-3, 0, 0}, {3, 0, 0}});
    level.SoLuongKhien = 3;
    level.time_min = level.time_max = 0.5f;
    chaintest::ChainWorld world(level);
    world.RunUntil(5.0);
    EXPECT_TRUE(world.engine.FindAllWithTag("Shield").empty());
}

TEST(Shields, AShieldTurnsToFaceTheWaypointAfterItsIndex) {
    TestBoard board("1 P");
    board.world.SetWaypoints({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}});
    engine::GameObject& shield = engine::Templates().Get(templates::kShields[0]).Make(board.world.engine);
    // From this point the three waypoints lie in different directions: after the quarter turn is
    // taken off, the first would give 90 degrees and the third 0, so 45 can come only from the
    // second.
    shield.SetPosition({4, 0, 0});
    board.world.Steps(1);
    // Waypoint 1 lies up and to the left: atan2(4, -4) = 135 degrees, less 90.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(shield.localRotation).z), 45.0f, 1e-3f);
}

}  // namespace
