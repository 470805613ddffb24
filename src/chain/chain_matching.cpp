// The chain's rule book after a ball joined or two segments met: finding the run of matching balls at a
// ball, exploding it with its neighbour effects and its reports outward, blowing up pushers that reached
// the front, and the gap rules that stop the segment ahead of a gap or roll it back to close it.
#include <algorithm>
#include <optional>

#include "chain/chain_utils.h"
#include "chain/board.h"
#include "chain/hit_effects.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "chain/template_names.h"
#include "engine/engine.h"
#include "engine/renderers.h"

namespace {

using Type = Sphere::Type;

// ExplodeRun tests each reference before using it, so a ball destroyed while the run is being
// worked through is skipped instead of being reached through a stale pointer.
std::vector<engine::Ref<Sphere>> Refs(const std::vector<Sphere*>& run) {
    return std::vector<engine::Ref<Sphere>>(run.begin(), run.end());
}

}  // namespace

// ---------------------------------------------------------------- runs

std::vector<Sphere*> Sphere::GetTheSames() {
    // A ghost yields an empty run, which Explodes refuses even when the minimum is 1.
    if (type == Type::Ghost) return {};
    const Type t = type;
    // Colour is compared with the ball the search started from, not with the neighbour. Marks join
    // in pairs: from a marked red ball, a marked blue neighbour joins, while an unmarked blue one
    // ends the run.
    auto joins = [t](const Sphere& current, const Sphere& next) {
        return next.type == t || (next.willExplode && current.willExplode);
    };
    Sphere* front = this;
    while (Sphere* l = front->leader()) {
        if (!joins(*front, *l)) break;
        front = l;
    }
    // The run is gathered again from the front backwards, so its first entry is the ball nearest
    // the head; ExplodeRun relies on that order to find the outer neighbours.
    std::vector<Sphere*> run{front};
    for (Sphere* s = front->follower(); s && joins(*run.back(), *s); s = s->follower()) run.push_back(s);
    return run;
}

std::vector<Sphere*> Sphere::GetTheSamesOfMultiColor() {
    Sphere* l = newLeader();
    Sphere* f = newFollower();
    std::vector<std::vector<Sphere*>> candidates;
    // Between two neighbours the multi-colour ball bridges both runs even if their colours differ:
    // two reds ahead and one blue behind give 2 + 1 + 1 = 4 balls.
    if (l && f) {
        std::vector<Sphere*> run = l->GetTheSames();
        run.push_back(this);
        const std::vector<Sphere*> behind = f->GetTheSames();
        run.insert(run.end(), behind.begin(), behind.end());
        candidates.push_back(std::move(run));
    } else if (f) {
        std::vector<Sphere*> run{this};
        const std::vector<Sphere*> behind = f->GetTheSames();
        run.insert(run.end(), behind.begin(), behind.end());
        candidates.push_back(std::move(run));
        // With a neighbour on one side only, the two nearest balls there also count as a
        // candidate, whatever their colours. A red followed by a blue gives a colour run of 2 but
        // a candidate of 3.
        if (Sphere* ff = f->newFollower()) candidates.push_back({this, f, ff});
    } else if (l) {
        std::vector<Sphere*> run = l->GetTheSames();
        run.push_back(this);
        candidates.push_back(std::move(run));
        if (Sphere* ll = l->newLeader()) candidates.push_back({this, l, ll});
    }
    std::vector<Sphere*> best;
    // The comparison is strict, so on equal length the colour run, added first, is kept. With no
    // neighbours the result stays empty.
    for (std::vector<Sphere*>& c : candidates)
        if (c.size() > best.size()) best = std::move(c);
    return best;
}

// ---------------------------------------------------------------- insertion and the match check

void SphereController::Insert(Sphere& sphere, int index) {
    const int at = std::clamp(index, 0, static_cast<int>(spheres.size()));
    spheres.insert(spheres.begin() + at, SphereRef(&sphere));
    if (ChainUtils::IsNormalBall(sphere.type))
        Add2ListTypes(board(), sphere.type);
    else if (sphere.type == Type::MultiColor)
        listMultiColors.emplace_back(&sphere);
    sphere.onDestroyed = [this](Sphere& s) { OnSphereDestroyed(s); };
}

void SphereController::OnListSpheresChanged(Sphere& sphere, int minForExploding) {
    if (IndexOf(&sphere) < 0) return;  // it left the chain before its check came
    if (sphere.type == Type::MultiColor && sphere.isHeader()) {
        const Sphere* next = sphere.GetNext();
        if (next && next->type != Type::Pusher) {
            ArrangeSpheres(false);  // a multi-colour ball at the front of a gap waits for the segment ahead
            return;
        }
    }
    // The check goes in a fixed order: find the run, explode it or recheck the multi-colour balls,
    // blow up pushers at the front, and last settle the gaps that these steps left.
    const std::vector<Sphere*> run =
        sphere.type == Type::MultiColor ? sphere.GetTheSamesOfMultiColor() : sphere.GetTheSames();
    bool exploded = false;
    if (Explodes(run, minForExploding)) {
        ExplodeRun(run);
        exploded = true;
    } else if (sphere.type != Type::MultiColor) {
        // Multi-colour balls are excluded because RecheckMultiColors calls back into this method
        // for them; without the condition the two would call each other without end.
        RecheckMultiColors();
    }
    ExplodePushersAtTheFront();
    ArrangeSpheres(exploded);
}

// The front ball's type decides for the whole run, so a row of hidden balls or stones stays
// however long it is.
bool SphereController::Explodes(const std::vector<Sphere*>& run, int minForExploding) {
    if (run.empty() || static_cast<int>(run.size()) < minForExploding) return false;
    const Type first = run.front()->type;
    return first != Type::Hidden && first != Type::Stone;
}

// A multi-colour ball may match now that its neighbours changed; each check may explode and rearrange. A
// listed ball that is no longer multi-colour (painted over since) is no such ball: its check would come
// back here, again and again.
void SphereController::RecheckMultiColors() {
    const std::vector<SphereRef> balls = listMultiColors;
    for (auto it = balls.rbegin(); it != balls.rend(); ++it)
        if (Sphere* m = it->get(); m && m->type == Type::MultiColor && IndexOf(m) >= 0) OnListSpheresChanged(*m, MIN_RUN);
}

void SphereController::ExplodeRun(const std::vector<Sphere*>& run) {
    Sphere* first = run.front();
    Sphere* last = run.back();
    const int colour = static_cast<int>(first->type);
    if (first->iceLayer <= 0) {
        RevealHiddenSphere(first->leader());
        BreakIceSphere(first->leader());
    }
    if (last->iceLayer <= 0) {
        RevealHiddenSphere(last->follower());
        BreakIceSphere(last->follower());
        // Handed out with the RunExploded below (board_events.h).
        if (last->type == Type::Black) Events().Raise(BlackRunExploded{});
    }
    // The balls carry the head's pusher replacement with them, so the ball behind the run gets the speed
    // without the replacement's boost.
    const Sphere* head = first->GetHead();
    const bool replacing = head->replacingPusher;
    const bool pendingReplacing = head->pendingReplacingPusher;
    for (Sphere* s : run) {
        if (s->iceLayer > 0) continue;
        s->status = Sphere::Status::Exploding;
        s->replacingPusher = replacing;
        s->pendingReplacingPusher = pendingReplacing;
    }
    const std::vector<engine::Ref<Sphere>> exploded = Refs(run);
    int explodedBalls = 0;
    for (const engine::Ref<Sphere>& ref : exploded) {
        Sphere* s = ref.get();
        if (!s) continue;
        if (s->iceLayer <= 0) {
            ++explodedBalls;
            s->Explode2(s);
        } else {
            s->BreakIce();
            s->willExplode = false;
        }
    }
    // Handed out at once: the shooter's queue, the combo's item and the drop draw from the level's random
    // generator, which the chain's next wave and the other paths draw from later in this same step.
    Events().RaiseNow(RunExploded{exploded, explodedBalls, colour, index});
}

void SphereController::ExplodePushersAtTheFront() {
    const std::vector<SphereRef> pushers = listPushers;
    for (auto it = pushers.rbegin(); it != pushers.rend(); ++it) {
        Sphere* p = it->get();
        const int at = p ? IndexOf(p) : -1;
        if (at < 0 || !p->isHeader()) continue;
        const Sphere* ahead = At(at - 1);
        if (at != 0 && !(ahead && ahead->type == Type::Pusher)) continue;
        p->Explode2(p);
        Events().RaiseNow(PointsScored{PUSHER_AT_FRONT_SCORE});
    }
}

// ---------------------------------------------------------------- neighbour effects

void SphereController::RevealHiddenSphere(Sphere* sphere) {
    if (!sphere || sphere->type != Type::Hidden) return;
    const int colour = static_cast<int>(sphere->hiddenType);
    if (const std::optional<engine::PictureId> picture = Sphere::Material(engine(), colour))
        if (auto* sprite = sphere->GetComponent<engine::SpriteRenderer>()) sprite->picture = *picture;
    sphere->type = sphere->hiddenType;
    HitEffects::Following(templates::kHiddenExplosion, *sphere, 0.0f);
}

void SphereController::BreakIceSphere(Sphere* sphere) {
    if (sphere && sphere->iceLayer > 0) sphere->BreakIce();
}

// ---------------------------------------------------------------- the gap rules

void SphereController::ArrangeSpheres(bool isExploding) {
    for (size_t i = 0; i < spheres.size(); ++i) {
        Sphere* s = spheres[i].get();
        if (!s || s->type == Type::Pusher || s->follower()) continue;
        const Sphere* p = At(static_cast<int>(i) + 1);
        if (!p) {
            if (DistanceToLast() >= FREE_ROOM) Stop(*s);
            continue;
        }
        const bool matching = p->type == Type::Pusher || p->type == Type::MultiColor ||
                              s->type == Type::MultiColor || s->type == p->type;
        if (!matching)
            Stop(*s);
        else if (!Board::Of(*this).gameState.IsReversing())
            Reverse(*s, isExploding);
    }
}

// Expects the segment's last ball: the walk goes from the given ball to the head, and balls behind
// it keep their speed.
void SphereController::Stop(Sphere& sphere) {
    for (Sphere* s = &sphere; s; s = s->leader()) {
        s->SetSpeedAtOnce(0.0f);
        s->tweeningTo.reset();
        if (s->isHeader()) s->EndReplacingPusher();
    }
}

void SphereController::Reverse(Sphere& sphere, bool isExploding) {
    Board::Of(*this).gameState.BeginReversing();
    if (!isExploding) {
        DoReverse(sphere);
        return;
    }
    Stop(sphere);
    ++waitingReversals_;
    StartSequence(ReverseAfterWait(SphereRef(&sphere)));
}

engine::Sequence SphereController::ReverseAfterWait(SphereRef tail) {
    co_await engine::WaitSeconds{REVERSE_DELAY};
    --waitingReversals_;
    // The segment behind may have caught up meanwhile: the gap is closed and nothing rolls back.
    if (tail && tail->status == Sphere::Status::Moving && !tail->follower())
        DoReverse(*tail);
    else
        Board::Of(*this).gameState.EndReversing();
}

void SphereController::DoReverse(Sphere& sphere) {
    for (Sphere* s = &sphere; s; s = s->leader()) {
        s->SetSpeedAtOnce(Sphere::REVERSE_SPEED);
        s->tweeningTo.reset();
        s->SetDirection(-1);
        if (s->isHeader()) s->EndReplacingPusher();
    }
}

// A join without a roll-back gets no match check here.
void SphereController::OnSegmentsJoined(Sphere& seam, bool reversing) {
    if (reversing) StartSequence(CheckSeamNextFrame(SphereRef(&seam)));
}

engine::Sequence SphereController::CheckSeamNextFrame(SphereRef seam) {
    co_await engine::NextFrame{};
    Board::Of(*this).gameState.EndReversing();
    if (seam) OnListSpheresChanged(*seam, MIN_RUN);
}
