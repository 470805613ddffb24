// Every dialog shows the big banner in the middle of the screen: on every screen shape, none of a dialog's
// buttons, sliders or texts may lie under it, or a tap meant for an answer would open the ad.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_scene.h"
#include "engine/renderers.h"

namespace adstest {
namespace {

bool Overlap(const engine::WorldRect& a, const engine::WorldRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Shown(const engine::WorldRect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ") - (" + std::to_string(r.max.x) + ", " +
           std::to_string(r.max.y) + ")";
}

struct Part {
    std::string name;
    engine::WorldRect area;
};

// The texts as drawn: `lineHeight` a line, as wide as the measurer makes it, centred or starting at the object.
engine::WorldRect TextArea(const engine::Engine& e, const engine::TextRenderer& text) {
    const glm::vec3 p = text.gameObject().Position();
    const glm::vec3 s = text.gameObject().LossyScale();
    float widest = 0;
    int lines = 0;
    for (size_t start = 0; start <= text.text.size(); ++lines) {
        const size_t end = std::min(text.text.find('\n', start), text.text.size());
        widest = std::max(widest, e.Text().Width(text.text.substr(start, end - start), text.lineHeight, text.bold));
        start = end + 1;
    }
    const glm::vec2 size{widest * std::fabs(s.x), text.lineHeight * static_cast<float>(lines) * std::fabs(s.y)};
    glm::vec2 centre{p.x, p.y};
    if (text.align == engine::TextAlign::Left) centre.x += size.x / 2;
    return {centre - size / 2.0f, centre + size / 2.0f};
}

// Every button, slider and text of the dialog, of its hidden panels too (the won and the lost one).
void Collect(const engine::Engine& e, const engine::GameObject& o, std::vector<Part>& out) {
    for (const engine::UiElement* element : o.GetComponents<engine::UiElement>())
        out.push_back({o.name + " (press area)", element->Area()});
    for (const engine::TextRenderer* text : o.GetComponents<engine::TextRenderer>())
        if (!text->text.empty()) out.push_back({o.name + " \"" + text->text + "\"", TextArea(e, *text)});
    for (const engine::GameObject* child : o.children()) Collect(e, *child, out);
}

class DialogLayout : public AdsScene {};

TEST_F(DialogLayout, NoDialogPutsAButtonOrATextUnderTheBigBanner) {
    InstallNetwork();
    struct Shape {
        const char* name;
        int width, height;
    };
    const Shape shapes[] = {{"9:16", 720, 1280}, {"9:19.5", 720, 1560}, {"3:4", 960, 1280}};
    struct Case {
        int scene;
        DialogType type;
        const char* name;
    };
    const Case cases[] = {
        {scenes::kHome, DialogType::QuitGame, "quit"},   {scenes::kHome, DialogType::Rate, "rate"},
        {scenes::kHome, DialogType::YesNo, "yes/no"},    {scenes::kHome, DialogType::Ok, "ok"},
        {scenes::kGame, DialogType::Pause, "pause"},     {scenes::kGame, DialogType::VideoBack, "continue"},
        {scenes::kGame, DialogType::Complete, "level complete"},
    };
    for (const Shape& shape : shapes) {
        e.SetScreenSize(shape.width, shape.height);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(shape.name) + " " + c.name);
            Open(c.scene);
            ASSERT_NE(DialogController::instance, nullptr);
            Dialog* made = DialogController::instance->GetDialog(c.type);
            ASSERT_NE(made, nullptr);
            Dialog& dialog = *made;
            if (c.type == DialogType::YesNo || c.type == DialogType::Ok) {
                if (dialog.title) dialog.title->text = "Replay";
                if (dialog.message) dialog.message->text = "Do you want to replay the game ?";
            }
            DialogController::instance->ShowDialog(&dialog, DialogShow::REPLACE_CURRENT);
            Run(1.0);  // shown, and the banner has loaded
            ASSERT_NE(AdmobController::instance, nullptr);
            ASSERT_TRUE(AdmobController::instance->bannerBig);
            const std::optional<engine::WorldRect> banner = AdmobController::instance->bannerBig->Area();
            ASSERT_TRUE(banner.has_value()) << "the big banner is on the screen";
            EXPECT_NEAR(banner->Size().x, 3.2f, 1e-4f);
            std::vector<Part> parts;
            Collect(e, dialog.gameObject(), parts);
            EXPECT_GT(parts.size(), 3u);
            for (const Part& part : parts)
                EXPECT_FALSE(Overlap(part.area, *banner))
                    << part.name << " at " << Shown(part.area) << " lies under the banner at " << Shown(*banner);
        }
    }
}

}  // namespace
}  // namespace adstest
