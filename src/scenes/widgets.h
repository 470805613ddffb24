// Small builders for the interface objects scenes are made of.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/object.h"

namespace engine {
class Engine;
class Button;
class Slider;
}  // namespace engine

namespace scenes {

// A backdrop picture at the back of the scene, covering whatever the screen shows.
engine::GameObject& MakeBackdrop(engine::Engine& engine, std::string_view style);

// A text label; `pos` in world units, `lineHeight` in UI units.
engine::GameObject& MakeLabel(engine::Engine& engine, std::string name, std::string text, glm::vec3 pos,
                              float lineHeight, engine::Color color, engine::GameObject* parent = nullptr);

// A button: a coloured picture with a centred caption. `size` in UI units.
engine::Button& MakeButton(engine::Engine& engine, std::string name, std::string caption, glm::vec3 pos,
                           glm::vec2 size, std::string_view color, std::function<void()> onClick,
                           engine::GameObject* parent = nullptr);

// A round button: a round coloured picture with an icon picture on it. `diameter` in UI units; the icon
// covers `iconShare` of it.
engine::Button& MakeRoundButton(engine::Engine& engine, std::string name, std::string_view icon, glm::vec3 pos,
                                float diameter, std::string_view color, std::function<void()> onClick,
                                engine::GameObject* parent = nullptr, float iconShare = 0.62f);

// A horizontal slider `width` UI units wide showing `value` (0 to 1): a groove, its filled part and a knob;
// `onChange` hears every new value.
engine::Slider& MakeSlider(engine::Engine& engine, std::string name, glm::vec3 pos, float width, float value,
                           std::function<void(float)> onChange, engine::GameObject* parent = nullptr);

// The face of a two-state button: a round button picture behind an icon sprite of its own (the sprite on the
// returned object, which the toggle component switches between its on and off pictures) and the press area.
engine::GameObject& MakeToggleButton(engine::Engine& engine, std::string name, std::string_view icon, glm::vec3 pos,
                                     float diameter, std::string_view color, engine::GameObject* parent = nullptr);

}  // namespace scenes
