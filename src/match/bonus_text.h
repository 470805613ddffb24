// The floating "+N" over an explosion that paid a bonus; it fades out and removes itself when its
// animation ends.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/renderers.h"

class BonusText : public engine::Component {
public:
    std::vector<engine::Ref<engine::TextRenderer>> textMeshs;
    std::string text;  // set by its creator before its first frame

    void Start() override;
    void OnUpdate(float value);
    void OnAnimationComplete();
};
