// The letterbox that drawing and pointer input share.
#include "platform/sdl/viewport_mapping.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct FitCase {
    const char* name;
    int outW, outH;
    PixelRect expected;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name << " " << c.outW << "x" << c.outH; }

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresTheLargest9By16Rectangle) {
    const FitCase& c = GetParam();
    const ViewportMapping map(c.outW, c.outH, engine::Camera{});
    EXPECT_EQ(map.Viewport().x, c.expected.x);
    EXPECT_EQ(map.Viewport().y, c.expected.y);
    EXPECT_EQ(map.Viewport().w, c.expected.w);
    EXPECT_EQ(map.Viewport().h, c.expected.h);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxFit,
    testing::Values(FitCase{"Exact", 720, 1280, {0, 0, 720, 1280}},
                    FitCase{"ExactSmall", 540, 960, {0, 0, 540, 960}},
                    FitCase{"Wide", 1920, 1080, {656, 0, 608, 1080}},  // 607.5 rounds up
                    FitCase{"Square", 1000, 1000, {218, 0, 563, 1000}},
                    FitCase{"Tall", 540, 1200, {0, 120, 540, 960}},
                    FitCase{"OddTall", 721, 2000, {0, 359, 721, 1282}},
                    FitCase{"Degenerate", 0, 0, {0, 0, 1, 1}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(ViewportMapping, CameraHalfHeightSpansHalfTheViewport) {
    const ViewportMapping map(1920, 1080, engine::Camera{{0, 0}, 6.4f});
    EXPECT_FLOAT_EQ(map.PixelsPerWorld(), 1080 / 12.8f);
    const glm::vec2 top = map.WorldToPixel({0, 6.4f});
    const glm::vec2 bottom = map.WorldToPixel({0, -6.4f});
    EXPECT_NEAR(top.y, 0, 1e-3);
    EXPECT_NEAR(bottom.y, 1080, 1e-3);
    EXPECT_NEAR(top.x, 656 + 304, 1e-3);
}

TEST(ViewportMapping, WorldPixelRoundTripWithMovedZoomedCamera) {
    const engine::Camera camera{{1.5f, -2.0f}, 4.0f};
    for (const auto& [w, h] : {std::pair{720, 1280}, {1920, 1080}, {500, 1500}}) {
        const ViewportMapping map(w, h, camera);
        for (const glm::vec2 p : {glm::vec2{0, 0}, glm::vec2{1.5f, -2.0f}, glm::vec2{-3.2f, 5.9f}}) {
            const glm::vec2 back = map.PixelToWorld(map.WorldToPixel(p));
            EXPECT_NEAR(back.x, p.x, 1e-4) << w << "x" << h;
            EXPECT_NEAR(back.y, p.y, 1e-4) << w << "x" << h;
        }
        // The camera centre is the middle of the viewport, whatever the bars.
        const glm::vec2 mid = map.WorldToPixel(camera.center);
        EXPECT_NEAR(mid.x, map.Viewport().x + map.Viewport().w / 2.0f, 1e-3);
        EXPECT_NEAR(mid.y, map.Viewport().y + map.Viewport().h / 2.0f, 1e-3);
    }
}

TEST(ViewportMapping, CanvasCornersAreTheViewportCornersBottomLeftOrigin) {
    const ViewportMapping map(1920, 1080, engine::Camera{{5, 5}, 2});  // the canvas ignores the camera
    const PixelRect& v = map.Viewport();
    const glm::vec2 bottomLeft = map.CanvasToPixel({0, 0});
    const glm::vec2 topRight = map.CanvasToPixel({engine::kCanvasWidth, engine::kCanvasHeight});
    EXPECT_NEAR(bottomLeft.x, v.x, 1e-3);
    EXPECT_NEAR(bottomLeft.y, v.y + v.h, 1e-3);
    EXPECT_NEAR(topRight.x, v.x + v.w, 1e-3);
    EXPECT_NEAR(topRight.y, v.y, 1e-3);
    const glm::vec2 canvas = map.PixelToCanvas({v.x + v.w * 0.25f, v.y + v.h * 0.25f});
    EXPECT_NEAR(canvas.x, 180, 1e-3);
    EXPECT_NEAR(canvas.y, 960, 1e-3);
    // Pointer positions in the bars fall outside the canvas rather than being clamped.
    EXPECT_LT(map.PixelToCanvas({10, 540}).x, 0);
}

TEST(ViewportMapping, DefaultCameraMatchesCanvasAtHundredUnitsPerWorldUnit) {
    const ViewportMapping map(1080, 1920, engine::Camera{});
    for (const glm::vec2 world : {glm::vec2{0, 0}, glm::vec2{3.6f, 6.4f}, glm::vec2{-1.25f, 2.5f}}) {
        const glm::vec2 canvas = map.PixelToCanvas(map.WorldToPixel(world));
        EXPECT_NEAR(canvas.x, 360 + world.x * engine::kUiUnitsPerWorld, 1e-2);
        EXPECT_NEAR(canvas.y, 640 + world.y * engine::kUiUnitsPerWorld, 1e-2);
    }
}

}  // namespace
}  // namespace platform
