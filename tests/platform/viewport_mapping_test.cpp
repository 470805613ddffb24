// The view that drawing and pointer input share: the camera's view fills any output, without bars.
#include "platform/sdl/viewport_mapping.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace platform {
namespace {

// One output size and the half-width it must show. The height is fixed at 6.4 either side of the
// centre, so the half-width is 6.4 * outW / outH: 960 x 1280 gives 6.4 * 0.75 = 4.8.
struct FitCase {
    const char* name;
    int outW, outH;
    float halfWidth;  // of the visible world, with the default camera (half-height 6.4)
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FitCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name << " " << c.outW << "x" << c.outH; }

class ViewFill : public testing::TestWithParam<FitCase> {};

TEST_P(ViewFill, TheWholeOutputShowsTheCameraHeightAndAsMuchWidthAsItsShapeGives) {
    const FitCase& c = GetParam();
    const ViewportMapping map(c.outW, c.outH, engine::Camera{});
    EXPECT_EQ(map.Viewport().x, 0);
    EXPECT_EQ(map.Viewport().y, 0);
    // An output of 0 x 0 is treated as 1 x 1, which keeps the aspect ratio defined. That is why
    // the Degenerate case expects the half-width of a square, 6.4.
    EXPECT_EQ(map.Viewport().w, std::max(c.outW, 1));
    EXPECT_EQ(map.Viewport().h, std::max(c.outH, 1));
    EXPECT_NEAR(map.Visible().max.x, c.halfWidth, 1e-4);
    EXPECT_NEAR(map.Visible().max.y, 6.4f, 1e-5);
    // The visible corners are the output's corners.
    const glm::vec2 topLeft = map.WorldToPixel({map.Visible().min.x, map.Visible().max.y});
    // World y grows upwards and pixel y downwards, so the bottom-right pixel pairs the largest x
    // with the smallest y.
    const glm::vec2 bottomRight = map.WorldToPixel({map.Visible().max.x, map.Visible().min.y});
    EXPECT_NEAR(topLeft.x, 0, 1e-2);
    EXPECT_NEAR(topLeft.y, 0, 1e-2);
    EXPECT_NEAR(bottomRight.x, map.Viewport().w, 1e-2);
    EXPECT_NEAR(bottomRight.y, map.Viewport().h, 1e-2);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Outputs, ViewFill,
                         testing::Values(FitCase{"Exact", 720, 1280, 3.6f}, FitCase{"ExactSmall", 540, 960, 3.6f},
                                         FitCase{"ThreeByFour", 960, 1280, 4.8f},
                                         FitCase{"Wide", 1920, 1080, 6.4f * 1920 / 1080},
                                         FitCase{"Square", 1000, 1000, 6.4f},
                                         FitCase{"Tall", 540, 1200, 6.4f * 540 / 1200},
                                         FitCase{"Degenerate", 0, 0, 6.4f}),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(ViewportMapping, WorldPixelRoundTripWithMovedZoomedCamera) {
    const engine::Camera camera{{1.5f, -2.0f}, 4.0f};
    for (const auto& [w, h] : {std::pair{720, 1280}, {1920, 1080}, {500, 1500}}) {
        const ViewportMapping map(w, h, camera);
        // The camera's second value is its half-height: 4 means 8 world units from top to bottom,
        // so 1280 rows give 160 pixels per unit and 1080 rows give 135.
        EXPECT_FLOAT_EQ(map.PixelsPerWorld(), h / 8.0f);
        // The last point lies above the visible world, whose top is at y = -2 + 4 = 2, so this
        // also shows that the mapping does not clamp to the view.
        for (const glm::vec2 p : {glm::vec2{0, 0}, glm::vec2{1.5f, -2.0f}, glm::vec2{-3.2f, 5.9f}}) {
            const glm::vec2 back = map.PixelToWorld(map.WorldToPixel(p));
            EXPECT_NEAR(back.x, p.x, 1e-4) << w << "x" << h;
            EXPECT_NEAR(back.y, p.y, 1e-4) << w << "x" << h;
        }
        const glm::vec2 mid = map.WorldToPixel(camera.center);
        EXPECT_NEAR(mid.x, w / 2.0f, 1e-3);
        EXPECT_NEAR(mid.y, h / 2.0f, 1e-3);
    }
}

// The backend's canvas is the engine's: the same screen gives the same UI units for a pointer, bottom-left origin,
// on the design canvas and on screens of other shapes with the camera the engine fits to them.
TEST(ViewportMapping, CanvasAgreesWithTheEngineAtEveryScreenShape) {
    for (const auto& [w, h] : {std::pair{720, 1280}, {720, 1560}, {960, 1280}, {1280, 720}}) {
        engine::Engine engine;
        // The screen size has to be set before MainCamera is read, since the engine fits its
        // camera to that size.
        engine.SetScreenSize(w, h);
        const ViewportMapping map(w, h, engine.MainCamera());
        EXPECT_EQ(map.Visible(), engine.VisibleWorld());
        const glm::vec2 canvas = engine.CanvasSize();
        // The canvas starts at the bottom left and pixels at the top left, so canvas (0, 0)
        // belongs to pixel row h and the canvas height to row 0.
        const glm::vec2 bottomLeft = map.CanvasToPixel({0, 0});
        const glm::vec2 topRight = map.CanvasToPixel(canvas);
        EXPECT_NEAR(bottomLeft.x, 0, 1e-2) << w << "x" << h;
        EXPECT_NEAR(bottomLeft.y, h, 1e-2) << w << "x" << h;
        EXPECT_NEAR(topRight.x, w, 1e-2) << w << "x" << h;
        EXPECT_NEAR(topRight.y, 0, 1e-2) << w << "x" << h;
        for (const glm::vec2 pixel : {glm::vec2{0, 0}, glm::vec2{w * 0.25f, h * 0.75f}, glm::vec2{w - 1.0f, 3.0f}}) {
            const glm::vec2 world = map.PixelToWorld(pixel);
            // The same pixel is taken to the canvas by two routes, through the world with the
            // engine's conversion and directly with PixelToCanvas. If they drifted apart, a tap
            // would miss the UI element drawn under it.
            const glm::vec2 fromEngine = engine.WorldToCanvas(world);
            EXPECT_NEAR(map.PixelToCanvas(pixel).x, fromEngine.x, 1e-2) << w << "x" << h;
            EXPECT_NEAR(map.PixelToCanvas(pixel).y, fromEngine.y, 1e-2) << w << "x" << h;
            const glm::vec2 back = engine.CanvasToWorld(fromEngine);
            EXPECT_NEAR(back.x, world.x, 1e-4);
            EXPECT_NEAR(back.y, world.y, 1e-4);
        }
    }
}

}  // namespace
}  // namespace platform
