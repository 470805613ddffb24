// A button that can be switched off: each of its images has a sprite for the on and the off state, each of
// its labels a colour for both; switched off it cannot be pressed.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/object.h"
#include "engine/picture.h"

namespace engine {
class Button;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

class CButton : public engine::Component {
public:
    struct Image {
        engine::Ref<engine::SpriteRenderer> image;
        engine::PictureId activeSprite = engine::kNoPicture;
        engine::PictureId inactiveSprite = engine::kNoPicture;
    };
    struct Text {
        engine::Ref<engine::TextRenderer> text;
        engine::Color activeColor = engine::kWhite;
        engine::Color inactiveColor = engine::kWhite;
    };

    std::vector<Image> images;
    std::vector<Text> texts;
    // Taken from the button's own object when the template leaves it empty.
    engine::Ref<engine::Button> button;
    bool active = true;

    void Awake() override;
    // Switched on: pressable, the on sprites and colours. Off: not pressable, the off ones.
    void SetActiveState(bool on);
};
