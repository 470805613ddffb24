// The compliment banner: shows one word picture at a time and skips new ones while a banner is on screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/picture.h"
#include "engine/renderers.h"

class Compliment : public engine::Component {
public:
    enum class Type : int32_t { Threehit = 0, Fourhit = 1, GoodJob = 2, Great = 3, Welldone = 4, Excellent = 5, Awesome = 6 };

    engine::Ref<engine::Animator> anim;             // editor; rests in "Idle"
    engine::Ref<engine::SpriteRenderer> sRenderer;  // editor
    std::vector<engine::PictureId> sprites;         // editor, indexed by Type

    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* SHOW_TRIGGER = "show";

    void DoTask(Type type);
    bool IsAvailable2Show() const;
};
