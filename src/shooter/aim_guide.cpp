// The aim guide's flight, drawn as dots and a ghost ball.
#include "shooter/aim_guide.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "chain/board.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "progress/aim_guide_setting.h"
#include "shell/dialog_controller.h"
#include "shooter/ball_shooter.h"

namespace {

constexpr float kSlack = 0.05f;  // beyond the touch distance and the rolling, for rounding

// Distance from p to the segment a -> b, in the screen plane.
float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 ab{b.x - a.x, b.y - a.y};
    const glm::vec2 ap{p.x - a.x, p.y - a.y};
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(ap - ab * t);
}

}  // namespace

// ---------------------------------------------------------------- the trace

const FlightPath& AimTracer::PathOf(size_t index, const SphereController& chain) {
    CachedPath& cached = paths_[index];
    const Waypoints w = chain.waypoints();
    if (cached.chain != &chain || cached.points != w.size()) {
        cached.chain = &chain;
        cached.points = w.size();
        cached.path = FlightPath(std::vector<glm::vec3>(w.begin(), w.end()));
    }
    return cached.path;
}

AimTracer::Trace AimTracer::Aim(const BallShooter& shooter, const std::vector<const SphereController*>& chains,
                                const glm::vec3& touch, const engine::WorldRect& visible, float stepSeconds,
                                const std::vector<FlightObstacle>& obstacles) {
    Trace trace;
    const Sphere* loaded = shooter.BallAt(0);
    if (!loaded) return trace;
    const FlightCannon cannon{shooter.type, shooter.CannonBase().Position(), loaded->position(),
                              Sphere::FLYING_SPEED * shooter.tocBan};
    glm::vec3 origin;
    glm::vec3 move;
    if (!ShotFlight::Launch(cannon, stepSeconds, touch, origin, move)) return trace;
    FlightBoard board;
    board.stepSeconds = stepSeconds;
    board.viewCenter = visible.Center();
    board.viewHalfSize = visible.Size() * 0.5f;
    board.obstacles = obstacles;
    std::vector<const Sphere*> spheres;
    std::vector<glm::vec3> at;
    if (paths_.size() < chains.size()) paths_.resize(chains.size());  // before the board points into it
    for (size_t i = 0; i < chains.size(); ++i)
        if (chains[i]) board.AddChain(*chains[i], PathOf(i, *chains[i]), spheres, &at);

    const float perStep = glm::length(move);
    int steps = perStep > 0.0f ? ShotFlight::StepsToLeave(board, origin, move / perStep, cannon.shotSpeed) : 0;
    trace.from = origin;
    trace.to = origin + move * static_cast<float>(steps);
    // An obstacle ends the flight: only the balls before it can be met.
    if (const int block = ShotFlight::FirstBlock(board, origin, move, steps)) {
        trace.blocked = true;
        trace.step = block;
        trace.to = origin + move * static_cast<float>(block);
        steps = block - 1;
    }
    float fastest = 0.0f;
    for (const FlightBoard::Segment& seg : board.segments)
        fastest = std::max({fastest, std::fabs(seg.speed), std::fabs(seg.speedTarget.value_or(0.0f))});

    // The flight is flown over a first stretch of steps, then over twice as many, and so on, until it meets a
    // ball or leaves the screen: the rolling is the same step by step however far it is forecast, so the
    // first contact is the same, and a shot stopped by the nearest balls costs only what they cost. Each
    // stretch places only the balls that can come near its line before the shot is past: none rolls further
    // than the fastest segment in that time.
    // The first stretch ends a little past the nearest ball along the line that could be met at all.
    const glm::vec2 way{move.x, move.y};
    const float way2 = glm::dot(way, way);
    const float reachAll = ShotFlight::TOUCH + kSlack + fastest * stepSeconds * static_cast<float>(steps);
    int nearest = steps;
    for (size_t b = 0; b < board.balls.size(); ++b) {
        if (!board.balls[b].solid || DistanceToSegment(at[b], origin, trace.to) > reachAll || way2 <= 0.0f) continue;
        const float along = glm::dot(glm::vec2(at[b].x - origin.x, at[b].y - origin.y), way) / way2;
        nearest = std::min(nearest, std::max(0, static_cast<int>(along)));
    }
    std::vector<bool> placed(board.balls.size(), false);
    for (int stretch = std::min(nearest + FIRST_STRETCH, steps); stretch > 0; stretch = std::min(stretch * 2, steps)) {
        const glm::vec3 end = origin + move * static_cast<float>(stretch);
        const float reach = ShotFlight::TOUCH + kSlack + fastest * stepSeconds * static_cast<float>(stretch);
        bool any = false;
        for (size_t b = 0; b < board.balls.size(); ++b) {
            placed[b] = board.balls[b].solid && DistanceToSegment(at[b], origin, end) <= reach;
            any = any || placed[b];
        }
        if (any) {
            const FlightForecast forecast(board, stretch, placed);
            const ShotContact contact = ShotFlight::Fly(forecast, cannon, touch);
            if (contact.Hit()) {
                trace.hit = true;
                trace.blocked = false;
                trace.to = contact.shotAt;
                trace.step = contact.step;
                trace.front = contact.front;
                trace.touched = const_cast<Sphere*>(spheres[static_cast<size_t>(contact.ball)]);
                trace.slot = ShotFlight::SlotAt(forecast, contact.ball, contact.step, contact.front);
                return trace;
            }
        }
        if (stretch == steps) break;
    }
    return trace;
}

// ---------------------------------------------------------------- the guide

void AimGuide::Start() { Refresh(); }

void AimGuide::Refresh() { on_ = AimGuideSetting::IsOn(); }

bool AimGuide::MayShow() const {
    const BallShooter* s = shooter.get();
    if (!on_ || !s || !s->BallAt(0) || Board::Of(*this).gameState.pauseGame) return false;
    const engine::InputState& input = Input();
    if (!(input.mouseOver || input.held) || input.overUi || s->isCannonPointerDown) return false;
    return Board::Of(*this).playing;
}

void AimGuide::LateUpdate() {
    // The switch lives in the pause dialog: read it again once a dialog has closed.
    const bool dialog = DialogController::instance && DialogController::instance->IsDialogShowing();
    if (dialogWasShowing_ && !dialog) Refresh();
    dialogWasShowing_ = dialog;
    showing_ = !dialog && MayShow() && hooks.Chains;
    traced_ = false;
    obstacles_.Look(engine());
    const glm::vec2 world = Input().world;
    touch_ = glm::vec3(world.x, world.y, 0.0f);
}

const AimTracer::Trace& AimGuide::Shown() const {
    if (traced_ || !showing_ || !shooter) return trace_;
    traced_ = true;
    engine::Engine& e = engine();
    trace_ = tracer_.Aim(*shooter, hooks.Chains(), touch_, e.VisibleWorld(),
                         static_cast<float>(engine::kFixedStep) * e.Clock().timeScale, obstacles_.Obstacles(e.Clock().time));
    return trace_;
}

void AimGuide::Emit(engine::DrawList& list) const {
    if (!showing_ || !shooter || !shooter->BallAt(0)) return;
    const AimTracer::Trace& trace = Shown();
    const auto* sprite = shooter->BallAt(0)->GetComponent<engine::SpriteRenderer>();
    const engine::PictureId picture = sprite ? sprite->picture : engine::kNoPicture;
    const float z = gameObject().Position().z;
    const glm::vec2 from{trace.from.x, trace.from.y};
    const glm::vec2 to{trace.to.x, trace.to.y};
    const float length = glm::length(to - from);
    if (length <= FIRST_DOT) return;
    const glm::vec2 way = (to - from) / length;
    // The dots stop short of the touched ball or the obstacle; a miss runs them out of sight.
    const float end = trace.hit || trace.blocked ? length - Sphere::RADIUS * 0.5f : length;
    engine::DrawCmd dot;
    dot.kind = engine::DrawKind::Panel;
    dot.z = z;
    dot.size = {DOT_SIZE, DOT_SIZE};
    dot.cornerRadius = DOT_SIZE * 0.5f;
    dot.tint = dotColor;
    for (float d = FIRST_DOT; d <= end; d += DOT_GAP) {
        dot.center = from + way * d;
        list.cmds.push_back(dot);
    }
    if (trace.blocked) {
        // A red ring with a bar through it where the shot would burst.
        engine::DrawCmd mark;
        mark.kind = engine::DrawKind::Panel;
        mark.z = z;
        mark.center = to;
        mark.size = {BLOCKED_MARK, BLOCKED_MARK};
        mark.cornerRadius = BLOCKED_MARK * 0.5f;
        mark.tint = engine::kClear;
        mark.border = blockedColor;
        mark.borderWidth = RING_WIDTH;
        list.cmds.push_back(mark);
        engine::DrawCmd bar = mark;
        bar.size = {BLOCKED_MARK * 0.8f, RING_WIDTH};
        bar.cornerRadius = RING_WIDTH * 0.5f;
        bar.tint = blockedColor;
        bar.borderWidth = 0.0f;
        list.cmds.push_back(bar);
        return;
    }
    if (!trace.hit) return;
    const float size = Sphere::RADIUS * 2.0f;
    const glm::vec2 slot{trace.slot.x, trace.slot.y};
    if (picture != engine::kNoPicture) {
        engine::DrawCmd ghost;
        ghost.kind = engine::DrawKind::Sprite;
        ghost.z = z;
        ghost.center = slot;
        ghost.size = {size, size};
        ghost.picture = picture;
        ghost.tint = engine::Color{1.0f, 1.0f, 1.0f, GHOST_ALPHA};
        list.cmds.push_back(ghost);
    }
    engine::DrawCmd ring;
    ring.kind = engine::DrawKind::Panel;
    ring.z = z;
    ring.center = slot;
    ring.size = {size, size};
    ring.cornerRadius = size * 0.5f;
    ring.tint = engine::kClear;
    ring.border = ringColor;
    ring.borderWidth = RING_WIDTH;
    list.cmds.push_back(ring);
}
