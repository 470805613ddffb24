// The level's events: held until the engine's event step, handed out in the order raised (a listener's own
// events in the same pass), at once when asked or outside a step, and only to listeners whose owner lives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chain/board_events.h"
#include "engine/engine.h"

namespace {

// Raises what it is told in its Update, and notes when its LateUpdate ran.
class Raiser : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(BoardEvents&)> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate(BoardEvents::Of(engine()));
        onUpdate = nullptr;
    }
    void LateUpdate() override { log->push_back("late update"); }
};

struct EventsWorld {
    engine::Engine e;
    std::vector<std::string> log;
    Raiser* raiser = nullptr;

    EventsWorld() {
        raiser = &e.CreateObject("Raiser").AddComponent<Raiser>();
        raiser->log = &log;
        e.Step();  // started
        log.clear();
    }
    BoardEvents& Events() { return BoardEvents::Of(e); }
    void ListenForAll(const engine::Component& owner) {
        Events().Listen<PathCleared>(owner,
                                     [this](const PathCleared& p) { log.push_back("path " + std::to_string(p.path)); });
        Events().Listen<BallFell>(owner, [this](const BallFell&) { log.push_back("fell"); });
    }
};

}  // namespace

TEST(BoardEvents, HeldUntilTheEventStepThenHandedOutInTheOrderRaised) {
    EventsWorld w;
    w.ListenForAll(*w.raiser);
    // A listener's own event is heard in the same pass, after those raised before it.
    w.Events().Listen<BallFell>(*w.raiser, [&w](const BallFell&) { w.Events().Raise(PathCleared{9}); });
    w.raiser->onUpdate = [&w](BoardEvents& events) {
        events.Raise(PathCleared{1});
        events.Raise(BallFell{});
        events.Raise(PathCleared{2});
        w.log.push_back("raised");
    };
    w.e.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"raised", "late update", "path 1", "fell", "path 2", "path 9"}));
    EXPECT_FALSE(w.Events().Pending());
}

TEST(BoardEvents, RaiseNowHandsOutTheQueueBeforeTheRaiserGoesOn) {
    EventsWorld w;
    w.ListenForAll(*w.raiser);
    w.raiser->onUpdate = [&w](BoardEvents& events) {
        events.Raise(PathCleared{1});
        events.RaiseNow(BallFell{});
        w.log.push_back("raiser goes on");
        events.Raise(PathCleared{2});
    };
    w.e.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"path 1", "fell", "raiser goes on", "late update", "path 2"}));
}

TEST(BoardEvents, OutsideAStepAnEventIsHeardAtOnceByTheListenersWhoseOwnerLives) {
    EventsWorld w;
    engine::GameObject& other = w.e.CreateObject("Other");
    w.ListenForAll(other.AddComponent<Raiser>());
    int heard = 0;
    w.Events().Listen<BallFell>([&heard](const BallFell&) { ++heard; });  // for the whole level
    EventsWorld elsewhere;  // another engine has a board of its own
    int heardElsewhere = 0;
    elsewhere.Events().Listen<BallFell>([&heardElsewhere](const BallFell&) { ++heardElsewhere; });

    w.Events().Raise(BallFell{});
    EXPECT_EQ(w.log, std::vector<std::string>{"fell"});
    w.e.Destroy(other);  // at once, outside a step
    w.Events().Raise(BallFell{});
    EXPECT_EQ(w.log, std::vector<std::string>{"fell"}) << "its owner is gone";
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(heardElsewhere, 0);
}
