// The camera fitting (CCamera, UICamera), the canvas refiner and the home screen's screen adapters.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "shell/c_camera.h"
#include "shell/canvas_refiner.h"
#include "shell/screen_adapters.h"

using engine::Engine;

namespace {

// --- Camera fitting ------------------------------------------------------------------------------------------

struct Design {
    bool landscape = false;
    // UI units, of which 100 make one world unit: 720 by 1280 is 7.2 by 12.8 in the world. A
    // portrait design with equal widths has its width matched; its two heights are the limits
    // between which the fitted height is clamped.
    float minWidth = 720, minHeight = 1280, maxWidth = 720, maxHeight = 1560;
};
constexpr Design kHouse{};
constexpr Design kCropSides{false, 720, 1280, 960, 1560};  // widths differ: the height is kept
constexpr Design kLandscape{true, 1280, 720, 1560, 720};

// One screen and what the camera must make of it. The values are written out by hand or as the
// bare ratio, so they do not lean on the code under test.
struct FitCase {
    const char* name;
    Design design;
    int screenWidth, screenHeight;
    bool matchWidth;
    // Half sizes of the fitted design area, so 3.6 stands for a design 7.2 wide.
    float width, height;   // world units
    float orthographic;    // the camera's half-height
    // The whole visible size in UI units, which can exceed the fitted area on either axis.
    float virtualWidth, virtualHeight;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class CameraFit : public testing::TestWithParam<FitCase> {};

TEST_P(CameraFit, FitsTheDesignToTheScreen) {
    const FitCase& c = GetParam();
    Engine e;
    // The size must be set before the camera is made, because the checks follow without a step and
    // read the fit done on creation.
    e.SetScreenSize(c.screenWidth, c.screenHeight);
    UICamera& camera = e.CreateObject("UICamera").AddComponentWith<UICamera>([&](UICamera& u) {
        u.landscape = c.design.landscape;
        u.minWidth = c.design.minWidth;
        u.minHeight = c.design.minHeight;
        u.maxWidth = c.design.maxWidth;
        u.maxHeight = c.design.maxHeight;
    });
    EXPECT_EQ(camera.matchWidth, c.matchWidth);
    EXPECT_EQ(camera.screenWidth, c.screenWidth);
    EXPECT_EQ(camera.screenHeight, c.screenHeight);
    EXPECT_NEAR(camera.width, c.width, 1e-4);
    EXPECT_NEAR(camera.height, c.height, 1e-4);
    // The engine's camera shows the full screen, so this can be larger than the clamped height
    // above.
    EXPECT_NEAR(e.MainCamera().halfHeight, c.orthographic, 1e-4);
    EXPECT_NEAR(camera.virtualWidth, c.virtualWidth, 1e-2);
    EXPECT_NEAR(camera.virtualHeight, c.virtualHeight, 1e-2);
    // The virtual size is what the screen shows, in UI units.
    EXPECT_NEAR(e.CanvasSize().x, c.virtualWidth, 1e-2);
    EXPECT_NEAR(e.CanvasSize().y, c.virtualHeight, 1e-2);
}

// Two cases traced. 720 by 1800 has a ratio of 2.5: the half-width stays 3.6, the view grows to
// 3.6 * 2.5 = 9.0, but the fitted height stops at 3.6 * 1560 / 720 = 7.8. The landscape design on
// 960 by 720 keeps its half-width of 6.4, so the view's half-height becomes 6.4 * 0.75 = 4.8 and
// the virtual size 1280 by 960.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CameraFit,
    testing::Values(
        // The design canvas itself, which is also exactly the lower clamp limit.
        FitCase{"NineBySixteen", kHouse, 720, 1280, true, 3.6f, 6.4f, 6.4f, 720, 1280},
        // Exactly the upper clamp limit: the design's tallest shape.
        FitCase{"NineByNineteenAndAHalf", kHouse, 720, 1560, true, 3.6f, 7.8f, 7.8f, 720, 1560},
        // Taller still: `height` stays at the limit while the view goes on growing.
        FitCase{"TallerThanTheDesign", kHouse, 720, 1800, true, 3.6f, 7.8f, 9.0f, 720, 1800},
        // Wider than 9:16: the design height is kept and the sides show more.
        FitCase{"ThreeByFour", kHouse, 960, 1280, true, 3.6f, 6.4f, 6.4f, 960, 1280},
        FitCase{"LandscapeWindow", kHouse, 1280, 720, true, 3.6f, 6.4f, 6.4f, 1280 / 0.5625f, 1280},
        // Different widths keep the height: a tall screen is cropped to the narrower width.
        FitCase{"CropSidesTall", kCropSides, 720, 1560, false, 6.4f / (1560.0f / 720), 6.4f, 6.4f, 1280 / (1560.0f / 720),
                1280},
        FitCase{"CropSidesThreeByFour", kCropSides, 960, 1280, false, 4.8f, 6.4f, 6.4f, 960, 1280},
        // Wider than its widest shape: the height is still kept and the sides show more.
        FitCase{"CropSidesWiderThanTheDesign", kCropSides, 1280, 1280, false, 4.8f, 6.4f, 6.4f, 1280, 1280},
        // A landscape design: the height is kept on wide screens, the width on narrower ones.
        FitCase{"LandscapeWide", kLandscape, 1560, 720, false, 7.8f, 3.6f, 3.6f, 1560, 720},
        FitCase{"LandscapeFourByThree", kLandscape, 960, 720, false, 6.4f, 3.6f, 4.8f, 1280, 960}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// Compared without a tolerance: on the design screen the fit's arithmetic must give back precisely
// the engine's own half-height, with no rounding left over.
TEST(CameraFit, TheDesignCanvasGetsTheEngineCameraBitForBit) {
    Engine e;
    UICamera::Create(e);
    EXPECT_EQ(e.MainCamera().halfHeight, engine::kWorldHalfHeight);
    EXPECT_EQ(UICamera::instance->height, engine::kWorldHalfHeight);
}

TEST(CameraFit, RefitsAndRaisesOnlyInAStepInWhichTheScreenSizeChanged) {
    Engine e;
    UICamera& camera = UICamera::Create(e);
    ASSERT_EQ(UICamera::instance.get(), &camera);
    int raised = 0;
    camera.onScreenSizeChanged.Subscribe([&] { ++raised; });
    // Two steps with an unchanged screen, so neither the first fit nor mere stepping raises the
    // event.
    e.Step();
    e.Step();
    EXPECT_EQ(raised, 0);
    e.SetScreenSize(720, 1560);
    EXPECT_EQ(raised, 0) << "in the next step, not from the backend's call";
    e.Step();
    EXPECT_EQ(raised, 1);
    // The width is kept, so the half-height is 3.6 * 1560 / 720 = 7.8.
    EXPECT_NEAR(UICamera::instance->height, 7.8f, 1e-5);
    e.Step();
    // The same size again is no change, so the count has to stay at 1 after the step.
    e.SetScreenSize(720, 1560);
    e.Step();
    EXPECT_EQ(raised, 1);
    e.SetScreenSize(960, 1280);
    e.Step();
    EXPECT_EQ(raised, 2);
    EXPECT_NEAR(camera.virtualWidth, 960, 1e-2);
    e.Destroy(camera.gameObject());
    e.Step();
    // The static handle must empty itself with the camera, so that code holding on to it finds
    // null and not a destroyed object.
    EXPECT_EQ(UICamera::instance.get(), nullptr);
}

// --- CanvasRefiner -------------------------------------------------------------------------------------------

class Refiner : public testing::Test {
protected:
    // Makes a canvas whose picture and press area both start at 1 by 1, so any other size found
    // later was set by the refiner. The mode is set while the component is being added, before its
    // first fit.
    engine::GameObject& Canvas(bool fullScreen) {
        engine::GameObject& o = e_.CreateObject(fullScreen ? "FullScreen" : "Design");
        o.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, glm::vec2{1, 1});
        o.AddComponent<engine::UiElement>().size = {1, 1};
        o.AddComponentWith<CanvasRefiner>([&](CanvasRefiner& r) { r.isFullScreen = fullScreen; });
        return o;
    }
    static glm::vec2 SpriteSize(const engine::GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->size; }
    static glm::vec2 AreaSize(const engine::GameObject& o) { return o.GetComponent<engine::UiElement>()->size; }
    Engine e_;
};

TEST_F(Refiner, FullScreenTakesTheVirtualSizeAndTheOtherTheFittedDesignAreaAndBothFollowTheScreen) {
    UICamera::Create(e_);
    engine::GameObject& full = Canvas(true);
    engine::GameObject& design = Canvas(false);
    e_.Step();
    EXPECT_EQ(e_.GetSleepTimeout(), Engine::SleepTimeout::NeverSleep);
    EXPECT_NEAR(SpriteSize(full).x, 7.2f, 1e-4);
    EXPECT_NEAR(SpriteSize(full).y, 12.8f, 1e-4);
    // The width stays 7.2, so the visible height is 7.2 * 2.5 = 18.0. The full-screen canvas takes
    // that, while the other stops at the clamp.
    e_.SetScreenSize(720, 1800);
    e_.Step();
    EXPECT_NEAR(SpriteSize(full).y, 18.0f, 1e-4);
    EXPECT_NEAR(AreaSize(full).y, 18.0f, 1e-4);
    EXPECT_NEAR(SpriteSize(design).x, 7.2f, 1e-4);
    EXPECT_NEAR(SpriteSize(design).y, 15.6f, 1e-4);  // the design's tallest shape
    // Now the screen is wider than the design: the full-screen canvas grows to 9.6 and the design
    // canvas keeps 7.2.
    e_.SetScreenSize(960, 1280);
    e_.Step();
    EXPECT_NEAR(AreaSize(full).x, 9.6f, 1e-4);
    EXPECT_NEAR(AreaSize(full).y, 12.8f, 1e-4);
    EXPECT_NEAR(AreaSize(design).x, 7.2f, 1e-4);
}

// A refiner kept across scenes takes up each new scene's UI camera: fitted to it at once, and following it.
TEST_F(Refiner, AKeptCanvasFitsToTheNextScenesCamera) {
    e_.RegisterScene(0, "First", [](Engine& e) { UICamera::Create(e); });
    // The equal minimum and maximum heights pin this camera's fitted area at 12.8, where the first
    // scene's camera lets it grow to 15.6. The canvas size thus tells which camera it follows.
    e_.RegisterScene(1, "Second", [](Engine& e) {
        e.CreateObject("UICamera").AddComponentWith<UICamera>([](UICamera& u) { u.maxHeight = 1280; });
    });
    e_.LoadScene(0);
    engine::GameObject& design = Canvas(false);
    // Keeps the canvas alive while the camera it was fitted to goes away with its scene.
    e_.DontDestroyOnLoad(design);
    e_.SetScreenSize(720, 1560);
    e_.Step();
    EXPECT_NEAR(SpriteSize(design).y, 15.6f, 1e-4);
    e_.LoadScene(1);
    e_.Step();
    EXPECT_NEAR(SpriteSize(design).y, 12.8f, 1e-4) << "the second scene's camera clamps at 9:16";
    e_.SetScreenSize(960, 1280);
    e_.Step();
    EXPECT_NEAR(SpriteSize(design).y, 12.8f, 1e-4);
    e_.SetScreenSize(720, 1000);
    e_.Step();
    EXPECT_NEAR(SpriteSize(design).x, 7.2f, 1e-4);
    EXPECT_NEAR(SpriteSize(design).y, 12.8f, 1e-4);
    ASSERT_NE(UICamera::instance.get(), nullptr);
    // One listener after several steps and size changes: the refiner has subscribed to the new
    // camera once and not again in each step.
    EXPECT_EQ(UICamera::instance->onScreenSizeChanged.ListenerCount(), 1u);
}

TEST_F(Refiner, WithoutAUICameraTheCanvasIsTheVisibleWorld) {
    engine::GameObject& full = Canvas(true);
    e_.Step();
    EXPECT_NEAR(SpriteSize(full).x, 7.2f, 1e-4);
    // The engine's camera keeps its height of 12.8, so the width becomes 12.8 * 960 / 1280 = 9.6.
    e_.SetScreenSize(960, 1280);
    e_.Step();
    EXPECT_NEAR(SpriteSize(full).x, 9.6f, 1e-4);
}

// --- Screen adapters -----------------------------------------------------------------------------------------

struct AdaptCase {
    const char* name;
    int width, height;
    const char* logged;            // a as the log line writes it
    std::optional<float> headerY;  // UI units; none: the scene's position stays
    std::optional<float> footerY;
    bool tall;  // a >= 2: the background, logo and buttons move
};
void PrintTo(const AdaptCase& c, std::ostream* os) { *os << c.name; }

class Adapters : public testing::TestWithParam<AdaptCase> {};

// A place that none of the adapters moves its object to, so an object left alone can be told from
// a moved one. The depth of -3 must survive a move.
constexpr glm::vec3 kEditor{0.5f, 0.25f, -3.0f};

TEST_P(Adapters, MoveTheirObjectOnceAsTheAspectSays) {
    const AdaptCase& c = GetParam();
    std::vector<std::string> log;
    const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { log.emplace_back(line); });
    Engine e;
    e.SetScreenSize(c.width, c.height);
    // A lambda cannot take its type in angle brackets at the call, so a null pointer of the wanted
    // class carries it and is never followed. The object is placed before the adapter is added.
    const auto make = [&e]<class T>(T*) -> engine::GameObject& {
        engine::GameObject& o = e.CreateObject(typeid(T).name());
        o.localPosition = kEditor;
        o.AddComponent<T>();
        return o;
    };
    engine::GameObject& header = make(static_cast<Headerinmain*>(nullptr));
    engine::GameObject& footer = make(static_cast<footerinmain*>(nullptr));
    engine::GameObject& background = make(static_cast<homebg*>(nullptr));
    engine::GameObject& logo = make(static_cast<logox*>(nullptr));
    engine::GameObject& buttons = make(static_cast<nuthome*>(nullptr));
    engine::GameObject& play = make(static_cast<nutplay*>(nullptr));
    e.Step();
    engine::SetLogSink(previous);

    // Targets are written in UI units, so 591 becomes 5.91 in the world, with the depth unchanged.
    const auto at = [](float x, float y) { return glm::vec3(x / 100, y / 100, kEditor.z); };
    const auto near = [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-5f; };
    EXPECT_TRUE(near(header.localPosition, c.headerY ? at(0, *c.headerY) : kEditor));
    EXPECT_TRUE(near(footer.localPosition, c.footerY ? at(0, *c.footerY) : kEditor));
    EXPECT_TRUE(near(logo.localPosition, c.tall ? at(0, 420) : kEditor));
    EXPECT_TRUE(near(buttons.localPosition, c.tall ? at(-76, -579) : kEditor));
    EXPECT_TRUE(near(play.localPosition, c.tall ? at(3, -143) : kEditor));
    // The background is stretched in height alone; its width scale and its position stay as they
    // were.
    EXPECT_NEAR(background.localScale.y, c.tall ? 1.2f : 1.0f, 1e-6);
    EXPECT_EQ(background.localScale.x, 1.0f);
    EXPECT_EQ(background.localPosition, kEditor);
    // Six adapters were made, and each logs the aspect once, the ones that move nothing included.
    EXPECT_EQ(log, std::vector<std::string>(6, std::string("TileManHInh") + c.logged));
    EXPECT_FLOAT_EQ(header.GetComponent<Headerinmain>()->tile(), std::stof(c.logged));

    // Once: a later step or a new screen size moves nothing.
    footer.localPosition = kEditor;
    // This shape, 2.17, would send the footer to -650 if the adapter ran again, so a footer still
    // at its reset place shows that it did not.
    e.SetScreenSize(720, 1560);
    e.Step();
    EXPECT_EQ(footer.localPosition, kEditor);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, Adapters,
    testing::Values(AdaptCase{"NineBySixteen", 720, 1280, "1.78", {}, {}, false},
                    AdaptCase{"JustUnderTwo", 1000, 1990, "1.99", {}, {}, false},
                    AdaptCase{"Two", 720, 1440, "2", 591, -586, true},
                    AdaptCase{"TwoPointOhFive", 1000, 2050, "2.05", 611, -620, true},
                    AdaptCase{"TwoPointOne", 1000, 2100, "2.1", {}, -620, true},
                    AdaptCase{"TwoPointEleven", 1000, 2110, "2.11", 659, -620, true},
                    AdaptCase{"TwoPointTwelve", 1000, 2120, "2.12", 659, {}, true},
                    // 2.125 is a midpoint and goes to the even 2.12.
                    AdaptCase{"MidpointToEven", 800, 1700, "2.12", 659, {}, true},
                    AdaptCase{"TwoPointThirteen", 1000, 2130, "2.13", 659, -650, true},
                    AdaptCase{"NineByNineteenAndAHalf", 720, 1560, "2.17", 659, -650, true},
                    AdaptCase{"ThreeByFour", 960, 1280, "1.33", {}, {}, false}),
    [](const testing::TestParamInfo<AdaptCase>& info) { return info.param.name; });

}  // namespace
