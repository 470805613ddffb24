// The score bar under the score label. Each star mark lights up once the score reaches its target (a fraction
// of the level's target score), and the number of marks lit is the level's star count. The full bar stands for
// the last star's target, so the fill reaches each mark as its star lights and the last one at the bar's end.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/renderers.h"

class CProgress : public engine::Component {
public:
    std::vector<float> targetsPercent;                // editor: star targets as fractions of the target score
    float maxProgress = 1000.0f;                      // the target score
    std::vector<engine::Ref<engine::GameObject>> stars;  // editor: the star marks, one per target
    std::vector<bool> reachTargets;
    engine::Ref<engine::SpriteRenderer> rectransform;    // editor: the fill; its width shows the score
    float maxWidth = 0.0f;
    float current = 0.0f;

    void Start() override;

    float Current() const { return current; }
    // The score the full bar stands for: the last star's target (the target score when there are no stars).
    float BarTarget() const;
    void SetCurrent(float value);
    int GetReachedTarget() const;

private:
    void Refresh();
    void OnReachTarget(int index);
    void ApplyWidth(float width);
    bool started_ = false;
    float leftEdge_ = 0.0f;  // the fill grows from its left end
};
