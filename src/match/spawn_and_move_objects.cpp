/*
 * Flies a run of sparks along one path: the run is a sequence that owns its copies of the points
 * and the maker, launches a spark, waits gapTime and launches the next, while a tween carries each
 * spark and ends it on arrival.
 */
#include "match/spawn_and_move_objects.h"

#include "engine/engine.h"

void SpawnAndMoveObjects::Run() { Run(prefab); }

void SpawnAndMoveObjects::Run(engine::Maker spark) {
    if (waypoints.empty() || quality <= 0 || !spark) return;
    StartSequence(SpawnAll(waypoints, std::move(spark)));
}

engine::Sequence SpawnAndMoveObjects::SpawnAll(std::vector<glm::vec3> points, engine::Maker spark) {
    for (int i = 0; i < quality; ++i) {
        if (i > 0) co_await engine::WaitSeconds{gapTime};
        Launch(points, spark);
    }
}

void SpawnAndMoveObjects::Launch(const std::vector<glm::vec3>& points, const engine::Maker& prefabToFly) {
    engine::GameObject* spark = prefabToFly ? &prefabToFly(engine()) : nullptr;
    if (!spark) return;
    spark->SetPosition(points.front());
    engine::TweenOptions options;
    options.ease = tweenArgs.easeType;
    options.curved = true;
    // The spark may be gone before its tween completes, so the callback holds a handle and checks
    // it before touching the object.
    engine::Ref<engine::GameObject> flying(spark);
    options.onComplete = [flying] {
        if (!flying) return;
        if (auto* s = flying->GetComponent<Spark>())
            s->OnMoveComplete();
        else
            flying->engine().Destroy(*flying);
    };
    engine().Tweens().MoveAlongAtSpeed(*spark, points, tweenArgs.speed, std::move(options));
}

void Spark::OnMoveComplete() { engine().Destroy(gameObject()); }
