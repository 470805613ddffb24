// The bomb rain of the booster and the rain item: up to six bombs dropped onto the chains, one at a time
// while the board is calm, and the ball positions they aim at.
#include <algorithm>

#include "chain/board.h"
#include "chain/board_events.h"
#include "chain/mono_utils.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "chain/template_names.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/random.h"

namespace {

constexpr int kLikelyChance = 6;     // in 10: the bomb goes to the fifth or sixth ball
constexpr size_t kLikelyFirst = 4;   // list places of those two balls
constexpr size_t kLikelyNeeds = 6;

}  // namespace

// A scene-wide search costs more than a whole frame of the rain, so it runs again only when a chain went.
const std::vector<engine::Ref<SphereController>>& MonoUtils::Chains() const {
    const bool stale = chains_.empty() || std::any_of(chains_.begin(), chains_.end(), [](const auto& c) { return !c; });
    if (!stale) return chains_;
    std::vector<SphereController*> found = engine().FindObjectsOfType<SphereController>();
    std::stable_sort(found.begin(), found.end(),
                     [](const SphereController* a, const SphereController* b) { return a->index < b->index; });
    chains_.assign(found.begin(), found.end());
    return chains_;
}

const std::vector<engine::Ref<engine::GameObject>>& MonoUtils::Bombs() const {
    std::erase_if(bombs_, [](const engine::Ref<engine::GameObject>& bomb) { return !bomb; });
    return bombs_;
}

int MonoUtils::GetTotalBalls() const {
    size_t total = 0;
    for (const engine::Ref<SphereController>& chain : Chains()) total += chain->spheres.size();
    return static_cast<int>(total);
}

std::vector<glm::vec3> MonoUtils::GetPositions() const {
    const std::vector<engine::Ref<SphereController>>& chains = Chains();
    std::vector<glm::vec3> positions;
    if (chains.empty()) return positions;
    size_t m = chains[0]->spheres.size();
    if (chains.size() > 1) m = std::max(m, chains[1]->spheres.size());
    for (size_t k = 0; k < m; ++k)
        for (const engine::Ref<SphereController>& chain : chains)
            if (k < chain->spheres.size())
                if (const Sphere* ball = chain->spheres[k].get()) positions.push_back(ball->position());
    return positions;
}

glm::vec3 MonoUtils::ChooseRainTarget(const std::vector<glm::vec3>& positions, engine::Random& random) {
    const bool likely = random.RangeInclusive(0, 9) < kLikelyChance;
    if (likely && positions.size() >= kLikelyNeeds)
        return positions[kLikelyFirst + static_cast<size_t>(random.RangeInclusive(0, 1))];
    if (positions.size() <= 2) return positions.front();
    // Any ball but the last one listed.
    return positions[static_cast<size_t>(random.Range(0, static_cast<int>(positions.size()) - 1))];
}

void MonoUtils::RainBomb() { StartSequence(RainSequence()); }

engine::Sequence MonoUtils::RainSequence() {
    ++numDroppingBomb;
    double lastDrop = 0.0;
    int dropped = 0;
    for (;;) {
        if (GetTotalBalls() == 0) {
            co_await engine::WaitSeconds{RAIN_GAP};
            break;
        }
        if (!Board::Of(*this).gameState.IsNormal() || Time().time - lastDrop < RAIN_GAP) {
            co_await engine::WaitSeconds{RAIN_POLL};
            continue;
        }
        const std::vector<glm::vec3> positions = GetPositions();
        if (positions.empty()) {  // counted balls whose objects are already gone: look again shortly
            co_await engine::WaitSeconds{RAIN_POLL};
            continue;
        }
        DropRainBomb(ChooseRainTarget(positions, Rand()));
        lastDrop = Time().time;
        if (++dropped == RAIN_BOMBS) {
            co_await engine::WaitSeconds{RAIN_GAP};
            break;
        }
        co_await engine::WaitSeconds{RAIN_POLL};
    }
    --numDroppingBomb;
}

// The bomb falls from above and in front of the board, so on the way it touches nothing: its trigger wakes
// only where it lands. A bomb that lands where no ball is any more goes away by itself.
void MonoUtils::DropRainBomb(const glm::vec3& target) {
    engine::Engine& e = engine();
    engine::GameObject* made = templates::Make(templates::kRainBomb, e);
    BoardEvents::Of(e).Raise(ChainSoundPlayed{RAIN_SOUND, RAIN_VOLUME});
    if (!made) return;
    Bombs();
    bombs_.emplace_back(made);
    made->SetPosition(target + RAIN_FROM);
    Sphere* bomb = made->GetComponent<Sphere>();
    if (bomb) bomb->status = Sphere::Status::Flying;
    engine::Collider* trigger = made->GetComponent<engine::Collider>();
    if (trigger) trigger->SetEnabled(false);
    const engine::Ref<engine::GameObject> falling(made);
    const engine::Ref<Sphere> ball(bomb);
    const engine::Ref<engine::Collider> wake(trigger);
    const engine::Ref<MonoUtils> self(this);
    engine::TweenOptions fall;
    fall.onComplete = [falling, ball, wake, self] {
        if (!falling) return;
        if (wake) wake->SetEnabled(true);
        if (!self) return;
        self->Invoke("RainBombLanded", RAIN_LINGER, [falling, ball] {
            if (ball && ball->status == Sphere::Status::Flying)
                ball->MyDestroy();
            else if (!ball && falling)
                falling->engine().Destroy(*falling);
        });
    };
    e.Tweens().MoveTo(*made, target, RAIN_FALL_TIME, std::move(fall));
}
