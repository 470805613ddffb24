// The spark trail of a bonus: a few copies of a spark, made one after another, each flown along the same
// bent line from the explosion to the score label.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/object.h"
#include "engine/templates.h"
#include "engine/tween.h"

struct TweenArgs {
    float speed = 0.7f;  // world units per second
    engine::Ease easeType = engine::Ease::Linear;
};

class SpawnAndMoveObjects : public engine::Component {
public:
    engine::Maker prefab;  // editor: the spark
    int quality = 0;             // editor: sparks per run
    float gapTime = 0.0f;        // editor: seconds between two sparks
    TweenArgs tweenArgs;         // editor
    std::vector<glm::vec3> waypoints;

    // Starts a run along the current waypoints; runs already under way keep their own.
    void Run();
    // The same with another spark (a coin item's), at the same count, spacing and speed.
    void Run(engine::Maker spark);

private:
    engine::Sequence SpawnAll(std::vector<glm::vec3> points, engine::Maker spark);
    void Launch(const std::vector<glm::vec3>& points, const engine::Maker& spark);
};

// The spark itself: told when its flight has ended, it destroys itself.
class Spark : public engine::Component {
public:
    void OnMoveComplete();
};

// The coin item's spark.
class Coin : public Spark {};

// Any other flown object that ends with its flight.
class OnComplete : public Spark {};
