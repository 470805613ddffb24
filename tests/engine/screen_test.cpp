// The screen as the engine knows it: the size a backend reports, the camera fitted to it, the visible world and
// the canvas measured on it, the screen's sleep time-out, and ScreenFit keeping backdrops and bars fitted.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/screen_fit.h"
#include "engine/ui.h"

using namespace engine;

namespace {

// Feeds pixel sizes to an engine and checks what follows from them: the camera's half height, the
// visible world, the canvas and the objects fitted to the screen. SetScreenSize refits the camera
// at once, so the plain screen tests read the results without a step. ScreenFit objects adjust
// while the engine steps, so their tests call Step after each new size. The design view is 7.2 x
// 12.8 world units, or 720 x 1280 canvas units, and a screen of another shape widens one side of
// it and never narrows the other.
struct ShapeCase {
    const char* name;
    int width, height;
    float halfWidth, halfHeight;  // of the visible world after the fit
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ScreenShape : public testing::TestWithParam<ShapeCase> {};

// The design canvas stays visible whole: the long side of the screen shows more.
TEST_P(ScreenShape, NewSizeFitsTheCameraAroundTheDesignCanvas) {
    const ShapeCase& c = GetParam();
    Engine e;
    e.SetScreenSize(c.width, c.height);
    EXPECT_EQ(e.ScreenWidth(), c.width);
    EXPECT_EQ(e.ScreenHeight(), c.height);
    const WorldRect view = e.VisibleWorld();
    EXPECT_NEAR(view.max.x, c.halfWidth, 1e-4);
    EXPECT_NEAR(view.max.y, c.halfHeight, 1e-4);
    // Holds because the camera is still centred on the origin; a moved camera would make the two
    // corners differ in more than sign.
    EXPECT_EQ(view.min, -view.max);
    // The small allowance absorbs float rounding in the fit. A real loss of design area would be
    // far larger.
    EXPECT_GE(view.max.x, kWorldHalfWidth - 1e-6f);
    EXPECT_GE(view.max.y, kWorldHalfHeight - 1e-6f);
    // The canvas has 100 units per world unit and the expected values are half sizes, hence 200:
    // 3.6 gives 720.
    EXPECT_NEAR(e.CanvasSize().x, 200 * c.halfWidth, 1e-2);
    EXPECT_NEAR(e.CanvasSize().y, 200 * c.halfHeight, 1e-2);
}

// A tall screen keeps the half width of 3.6 and gains height: 3.6 * 1560 / 720 = 7.8. A wide one
// keeps the half height of 6.4 and gains width: 6.4 * 960 / 1280 = 4.8, and about 11.38 in
// landscape.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShape,
                         testing::Values(ShapeCase{"NineBySixteen", 720, 1280, 3.6f, 6.4f},
                                         ShapeCase{"NineByNineteenAndAHalf", 720, 1560, 3.6f, 7.8f},
                                         ShapeCase{"ThreeByFour", 960, 1280, 4.8f, 6.4f},
                                         ShapeCase{"Landscape", 1280, 720, 6.4f * 1280 / 720, 6.4f},
                                         ShapeCase{"HighDensityTall", 1170, 2532, 3.6f, 3.6f * 2532 / 1170}),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// Every 9:16 screen gets the design canvas's camera bit for bit, so runs at any 9:16 size are the same run.
TEST(Screen, NineBySixteenAtAnySizeKeepsTheDesignCameraExactly) {
    for (const auto& [w, h] : {std::pair{720, 1280}, {540, 960}, {1080, 1920}, {9, 16}}) {
        Engine e;
        // The square size in between makes the next call a real change. Without it, 720 x 1280
        // would equal the starting size and the refit would be skipped.
        e.SetScreenSize(1000, 1000);
        e.SetScreenSize(w, h);
        // Compared without a tolerance on purpose: a last-bit difference in the camera could make
        // runs at two 9:16 sizes drift apart.
        EXPECT_EQ(e.MainCamera().halfHeight, kWorldHalfHeight) << w << "x" << h;
        EXPECT_EQ(e.VisibleWorld().max.x, Engine().VisibleWorld().max.x) << w << "x" << h;
    }
}

TEST(Screen, OnlyARealChangeOfSizeRefitsTheCamera) {
    Engine e;
    EXPECT_EQ(e.ScreenWidth(), 720);
    EXPECT_EQ(e.ScreenHeight(), 1280);
    // Serves as a marker too: a refit would overwrite it, so finding 3.0 later proves that none
    // took place.
    e.MainCamera().halfHeight = 3.0f;  // a scene's own zoom
    e.SetScreenSize(720, 1280);
    // One bad dimension rejects the whole call. The valid 1560 is not taken over either, as the
    // height check below shows.
    e.SetScreenSize(0, 1560);  // a minimised window
    e.SetScreenSize(720, -1);
    EXPECT_EQ(e.MainCamera().halfHeight, 3.0f);
    EXPECT_EQ(e.ScreenHeight(), 1280);
    e.SetScreenSize(720, 1560);
    EXPECT_NEAR(e.MainCamera().halfHeight, 7.8f, 1e-5);
}

// On a 3:4 screen the canvas is 960 x 1280 UI units, its origin at the bottom-left corner of the screen.
TEST(Screen, CanvasRoundTripOnAScreenOfAnotherShape) {
    Engine e;
    e.SetScreenSize(960, 1280);
    // Off the origin, so a conversion that ignored the camera's centre would fail. The corners are
    // the centre plus or minus (4.8, 6.4).
    e.MainCamera().center = {0.5f, -1.0f};
    EXPECT_NEAR(e.WorldToCanvas({0.5f - 4.8f, -1.0f - 6.4f}).x, 0, 1e-3);
    EXPECT_NEAR(e.WorldToCanvas({0.5f + 4.8f, -1.0f + 6.4f}).y, 1280, 1e-3);
    for (const glm::vec2 world : {glm::vec2{0, 0}, glm::vec2{-4.7f, 5.3f}, glm::vec2{3.6f, -6.4f}}) {
        const glm::vec2 back = e.CanvasToWorld(e.WorldToCanvas(world));
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
    }
}

TEST(Screen, SleepTimeoutHandlerHearsTheCurrentValueAndEveryChange) {
    Engine e;
    std::vector<Engine::SleepTimeout> heard;
    e.SetSleepTimeout(Engine::SleepTimeout::NeverSleep);  // before any backend listens: kept
    // Registering calls the handler straight away with the stored value, which is why NeverSleep
    // is heard although it was set earlier.
    e.SetSleepTimeoutHandler([&](Engine::SleepTimeout t) { heard.push_back(t); });
    e.SetSleepTimeout(Engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(heard, (std::vector{Engine::SleepTimeout::NeverSleep, Engine::SleepTimeout::SystemSetting}));
    EXPECT_EQ(e.GetSleepTimeout(), Engine::SleepTimeout::SystemSetting);
}

// --- ScreenFit ---------------------------------------------------------------------------------------------

class ScreenFitTest : public testing::Test {
protected:
    // The backdrop is 9.6 x 15.6 world units, larger than the design view, so moderately different
    // shapes are covered without scaling. It needs no picture because only its size is checked.
    GameObject& Backdrop() {
        GameObject& o = e_.CreateObject("Backdrop");
        o.localPosition = {0, 0, 100};
        o.AddComponent<SpriteRenderer>(kNoPicture, glm::vec2{9.6f, 15.6f});
        o.AddComponent<ScreenFit>();
        return o;
    }
    // Panel and UiElement start with the same size, so a test can tell whether a stretch reached
    // both. With span false the object may move but has to keep its width.
    GameObject& Bar(glm::vec3 at, glm::vec2 size, ScreenFit::Mode mode, bool span) {
        GameObject& o = e_.CreateObject("Bar");
        o.localPosition = at;
        o.AddComponent<PanelRenderer>(size, kWhite);
        o.AddComponent<UiElement>().size = size;
        o.AddComponentWith<ScreenFit>([&](ScreenFit& f) {
            f.mode = mode;
            f.spanWidth = span;
        });
        return o;
    }
    Engine e_;
};

TEST_F(ScreenFitTest, BackdropKeepsItsSizeWhereItCoversAndGrowsInProportionWhereItDoesNot) {
    GameObject& backdrop = Backdrop();
    const auto size = [&] { return backdrop.GetComponent<SpriteRenderer>()->size; };
    e_.Step();
    EXPECT_EQ(size(), glm::vec2(9.6f, 15.6f));  // 9:16
    // Each shape uses up one side of the backdrop exactly: 720 x 1560 shows 7.2 x 15.6 units and
    // 960 x 1280 shows 9.6 x 12.8. Touching the edge still counts as covered.
    for (const auto& [w, h] : {std::pair{720, 1560}, {960, 1280}}) {
        e_.SetScreenSize(w, h);
        e_.Step();
        EXPECT_EQ(size(), glm::vec2(9.6f, 15.6f)) << w << "x" << h;
    }
    e_.SetScreenSize(1280, 720);  // 22.76 units across
    e_.Step();
    // The width grows from 9.6 to about 22.76, a factor of 2.37. The height has to grow by the
    // same factor, to about 37, or the picture would be distorted.
    EXPECT_NEAR(size().x, 2 * 6.4f * 1280 / 720, 1e-3);
    EXPECT_NEAR(size().y / size().x, 15.6f / 9.6f, 1e-4);
    EXPECT_EQ(backdrop.localPosition, glm::vec3(0, 0, 100));
}

TEST_F(ScreenFitTest, TopBarFollowsTheTopEdgeAndSpansTheWidthAndComesBack) {
    // Both bars touch their edge in the design view: 6.08 plus half of 0.64 is 6.4, and -6.0 less
    // half of 0.8 is -6.4.
    GameObject& bar = Bar({0, 6.08f, -5}, {7.2f, 0.64f}, ScreenFit::Mode::Top, true);
    GameObject& footer = Bar({1, -6.0f, -5}, {2, 0.8f}, ScreenFit::Mode::Bottom, false);
    e_.Step();
    EXPECT_EQ(bar.localPosition, glm::vec3(0, 6.08f, -5));
    e_.SetScreenSize(720, 1560);
    e_.Step();
    // The visible half height goes from 6.4 to 7.8, so each bar moves outwards by the difference
    // of 1.4 and stays flush with its edge.
    EXPECT_NEAR(bar.localPosition.y, 6.08f + 1.4f, 1e-4);
    EXPECT_NEAR(footer.localPosition.y, -6.0f - 1.4f, 1e-4);
    EXPECT_EQ(footer.localPosition.x, 1);
    // A taller screen still shows 7.2 units across, so spanning the width changes nothing here.
    EXPECT_EQ(bar.GetComponent<PanelRenderer>()->size, glm::vec2(7.2f, 0.64f));
    e_.SetScreenSize(960, 1280);
    e_.Step();
    // At 3:4 the half height is 6.4 again, so the shift is gone and only the width grows, to 9.6.
    EXPECT_NEAR(bar.localPosition.y, 6.08f, 1e-6);
    EXPECT_NEAR(bar.GetComponent<PanelRenderer>()->size.x, 9.6f, 1e-4);
    EXPECT_NEAR(bar.GetComponent<UiElement>()->size.x, 9.6f, 1e-4);
    EXPECT_EQ(footer.GetComponent<PanelRenderer>()->size, glm::vec2(2, 0.8f)) << "only asked to move";
    e_.SetScreenSize(720, 1280);
    e_.Step();
    // Exact equality after several sizes: a fit that added each shift to the current place, not to
    // the design one, could leave rounding errors behind.
    EXPECT_EQ(bar.localPosition, glm::vec3(0, 6.08f, -5));
    EXPECT_EQ(bar.GetComponent<PanelRenderer>()->size, glm::vec2(7.2f, 0.64f));
    EXPECT_EQ(footer.localPosition, glm::vec3(1, -6.0f, -5));
}

}  // namespace
