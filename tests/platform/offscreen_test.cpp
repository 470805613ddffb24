// Off-screen frames read back pixel by pixel: frames of other shapes, sprite orientation and fills, panels, text.
#include "platform/headless/offscreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "log_capture.h"
#include "test_pictures.h"

namespace platform {
namespace {

using namespace testing_pictures;

// Builds draw lists by hand, renders them with OffscreenRenderer or RenderToPng, and compares
// single pixels with the expected colours. World coordinates have their origin at the frame's
// centre with y up, while pixels count down from the top left. At 1280 px of height one unit is
// 100 px, so world (0, -3) in a 720 px wide frame is pixel (360, 940). Later tests use the same
// path to watch the drawer's picture and text caches and the error reports.
constexpr Rgba kBackdrop{20, 30, 60, 255};
// The same colour as kBackdrop in hexadecimal: 0x14, 0x1E and 0x3C are 20, 30 and 60.
constexpr engine::Color kBackdropColor = engine::Color::Rgb(0x141E3C);
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Compares all four channels, alpha included. The default tolerance absorbs rounding in blending:
// an expected 128 accepts 125 to 131. Returning an AssertionResult lets a failed check print both
// colours.
testing::AssertionResult Near(const Rgba& actual, const Rgba& expected, int tolerance = 3) {
    const auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                           << int(actual.b) << ", " << int(actual.a) << ") expected ("
                                           << int(expected.r) << ", " << int(expected.g) << ", "
                                           << int(expected.b) << ", " << int(expected.a) << ")";
    }
    return testing::AssertionSuccess();
}

// Fields not set here keep the DrawCmd defaults; tests change tint, rotation or fill on the
// returned command.
engine::DrawCmd Sprite(engine::PictureId picture, glm::vec2 center, glm::vec2 size) {
    engine::DrawCmd cmd;
    cmd.kind = engine::DrawKind::Sprite;
    cmd.picture = picture;
    cmd.center = center;
    cmd.size = size;
    return cmd;
}

// With the variable set, pictures go to a fixed place and are kept for viewing. Otherwise the
// process id in the name keeps test processes running side by side from overwriting each other's
// file.
std::string ShotPath(const std::string& name) {
    if (std::getenv("CHAINPOP_KEEP_PNG")) return "/tmp/chainpop_" + name + ".png";
    return (std::filesystem::temp_directory_path() / ("chainpop_test_" + std::to_string(::getpid()) + "_" + name + ".png"))
        .string();
}

// --- Orientation and fill of one 400 x 400 pixel sprite centred in an exact 720 x 1280 frame ---------------

struct Probe {
    int x, y;
    Rgba expected;
};

struct SpriteCase {
    const char* name;
    float rotationDeg;
    bool flipX;
    engine::FillMethod fill;
    // Share of the sprite to show, from 0 to 1. Values above 1 count as full, and FillMethod::None
    // ignores it.
    float amount;
    std::vector<Probe> probes;
};
// Found by GoogleTest through the argument's namespace; without it a failure would print the
// struct as raw bytes.
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

class SpriteOrientation : public testing::TestWithParam<SpriteCase> {};

// The picture: green left half, blue right half, a red band over the top quarter. Pixel (360, 640) is its
// centre; it spans 160..560 across and 440..840 down.
TEST_P(SpriteOrientation, ShowsTheRightPartTheRightWayRound) {
    const SpriteCase& c = GetParam();
    engine::PictureLibrary pictures;
    // The 64 texels are stretched over 400 px, 6.25 px each, so colour borders may be soft and the
    // probes stay well away from them. The red band's 16 rows become pixels 440 to 540.
    const auto id = pictures.Register("quadrants", [] { return Quadrants(64); });
    engine::DrawList list;
    list.clear = kBackdropColor;
    engine::DrawCmd cmd = Sprite(id, {0, 0}, {4, 4});
    cmd.rotationDeg = c.rotationDeg;
    cmd.flipX = c.flipX;
    cmd.fillMethod = c.fill;
    cmd.fillAmount = c.amount;
    list.cmds.push_back(cmd);

    OffscreenRenderer out(720, 1280);
    ASSERT_TRUE(out.Ok()) << out.Error();
    out.Render(list, pictures);
    for (const Probe& p : c.probes) EXPECT_TRUE(Near(out.PixelAt(p.x, p.y), p.expected)) << "at " << p.x << ", " << p.y;
}

using FM = engine::FillMethod;
// Horizontal fill grows from the sprite's left, vertical from its bottom, and radial clockwise
// from twelve o'clock. Half a vertical fill therefore shows only pixels 640 to 840 down, and a
// radial quarter only the top right. Flipping mirrors the picture but not the side the fill starts
// from: HorizontalHalfFlipped still shows the left half, now blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteOrientation,
    testing::Values(
        SpriteCase{"Plain", 0, false, FM::None, 1, {{260, 700, kGreen}, {460, 700, kBlue}, {300, 470, kRed}, {100, 640, kBackdrop}}},
        SpriteCase{"FlipX", 0, true, FM::None, 1, {{260, 700, kBlue}, {460, 700, kGreen}, {300, 470, kRed}}},
        // Counter-clockwise: the left half ends at the bottom, the red top band on the left.
        SpriteCase{"Rotate90", 90, false, FM::None, 1, {{420, 740, kGreen}, {420, 540, kBlue}, {190, 680, kRed}}},
        SpriteCase{"Rotate90Flip", 90, true, FM::None, 1, {{420, 740, kBlue}, {420, 540, kGreen}}},
        SpriteCase{"FillIgnoredWithoutMethod", 0, false, FM::None, 0.2f, {{460, 700, kBlue}}},
        SpriteCase{"HorizontalHalf", 0, false, FM::Horizontal, 0.5f, {{260, 700, kGreen}, {460, 700, kBackdrop}}},
        SpriteCase{"HorizontalHalfFlipped", 0, true, FM::Horizontal, 0.5f, {{260, 700, kBlue}, {460, 700, kBackdrop}}},
        // The fill grows along the sprite's own axis: rotated a quarter turn, it grows from the bottom.
        SpriteCase{"HorizontalHalfRotated", 90, false, FM::Horizontal, 0.5f, {{420, 740, kGreen}, {420, 540, kBackdrop}}},
        SpriteCase{"VerticalHalf", 0, false, FM::Vertical, 0.5f, {{300, 470, kBackdrop}, {260, 600, kBackdrop}, {260, 700, kGreen}, {460, 800, kBlue}}},
        SpriteCase{"VerticalEmpty", 0, false, FM::Vertical, 0, {{260, 700, kBackdrop}, {460, 800, kBackdrop}}},
        SpriteCase{"VerticalOverfullClamps", 0, false, FM::Vertical, 3, {{300, 470, kRed}, {260, 700, kGreen}}},
        SpriteCase{"RadialQuarter", 0, false, FM::Radial, 0.25f, {{460, 560, kBlue}, {260, 700, kBackdrop}, {460, 740, kBackdrop}, {260, 560, kBackdrop}}},
        SpriteCase{"RadialThreeQuarters", 0, false, FM::Radial, 0.75f, {{460, 560, kBlue}, {460, 740, kBlue}, {260, 740, kGreen}, {260, 560, kBackdrop}}}),
    [](const testing::TestParamInfo<SpriteCase>& info) { return info.param.name; });

TEST(Offscreen, TintAlphaAndPlainRectangles) {
    engine::PictureLibrary pictures;
    const auto white = pictures.Register("white", [] { return Solid(8, 8, 255, 255, 255); });
    engine::DrawList list;
    list.clear = engine::kBlack;
    engine::DrawCmd tinted = Sprite(white, {-2, 0}, {1, 1});
    tinted.tint = engine::Color{0, 1, 0, 1};
    engine::DrawCmd faded = Sprite(white, {0, 0}, {1, 1});
    faded.tint = engine::Color{1, 1, 1, 0.5f};
    // No picture at all: the rectangle is filled with the tint alone.
    engine::DrawCmd plain = Sprite(engine::kNoPicture, {2, 0}, {1, 1});
    plain.tint = engine::Color{1, 0, 0, 1};
    list.cmds = {tinted, faded, plain};

    OffscreenRenderer out(720, 1280);
    out.Render(list, pictures);
    EXPECT_TRUE(Near(out.PixelAt(160, 640), kGreen));
    // Half-transparent white over black gives 0.5 * 255, about 128, while the frame itself stays
    // opaque.
    EXPECT_TRUE(Near(out.PixelAt(360, 640), Rgba{128, 128, 128, 255}));
    EXPECT_TRUE(Near(out.PixelAt(560, 640), kRed));
    // Two sprites share one cached picture, and the plain rectangle needs none.
    EXPECT_EQ(out.Drawer()->CachedPictureCount(), 1u);
}

// A picture left off the screen for long (the backdrop of a level played before) gives its texture back, and
// is drawn as before when it comes back.
TEST(Offscreen, TheTextureOfAPictureNotDrawnForLongIsDroppedAndMadeAgain) {
    engine::PictureLibrary pictures;
    const auto before = pictures.Register("before", [] { return Solid(8, 8, 255, 0, 0); });
    const auto now = pictures.Register("now", [] { return Solid(8, 8, 0, 255, 0); });
    engine::DrawList both;
    both.clear = engine::kBlack;
    both.cmds = {Sprite(before, {-2, 0}, {2, 2}), Sprite(now, {2, 0}, {2, 2})};
    engine::DrawList later = both;
    later.cmds = {Sprite(now, {2, 0}, {2, 2})};

    OffscreenRenderer out(90, 160);
    out.Render(both, pictures);
    EXPECT_EQ(out.Drawer()->CachedPictureCount(), 2u);
    for (uint64_t frame = 0; frame < SdlDrawer::kKeepUnusedFrames - 60; ++frame) out.Render(later, pictures);
    EXPECT_EQ(out.Drawer()->CachedPictureCount(), 2u) << "a short while away keeps the texture";
    for (int frame = 0; frame < 120; ++frame) out.Render(later, pictures);
    EXPECT_EQ(out.Drawer()->CachedPictureCount(), 1u);
    out.Render(both, pictures);
    EXPECT_EQ(out.Drawer()->CachedPictureCount(), 2u);
    EXPECT_TRUE(Near(out.PixelAt(20, 80), kRed));
    EXPECT_TRUE(Near(out.PixelAt(70, 80), kGreen));
}

// --- A small scene in a wider-than-9:16 frame, also saved as PNG and read back ------------------------------

class OffscreenScene : public testing::Test {
protected:
    // The list stores copies of the commands, so a test that wants to change the scene must edit
    // list_.cmds, not panel_ or text_.
    void SetUp() override {
        red_ = pictures_.Register("red", [] { return Solid(16, 16, 255, 0, 0); });
        list_.clear = kBackdropColor;
        panel_.kind = engine::DrawKind::Panel;
        panel_.center = {0, -3};
        panel_.size = {5, 1.6f};
        panel_.cornerRadius = 0.4f;
        panel_.tint = engine::Color{0.5f, 0.5f, 0.5f, 1};
        panel_.border = engine::kWhite;
        panel_.borderWidth = 0.08f;
        text_.kind = engine::DrawKind::Text;
        text_.center = {0, 3};
        text_.size = {6, 0.8f};
        text_.text = "Chainpop 42 ✓";
        text_.bold = true;
        text_.outline = engine::kBlack;
        list_.cmds = {panel_, Sprite(red_, {0, 0}, {1, 1}), text_};
    }

    engine::PictureLibrary pictures_;
    engine::PictureId red_ = engine::kNoPicture;
    engine::DrawList list_;
    engine::DrawCmd panel_;
    engine::DrawCmd text_;
};

// 800 x 1280: the camera's 12.8 units fill the height and the frame shows 8 units across, no bars.
TEST_F(OffscreenScene, WiderFrameSpritePanelAndText) {
    OffscreenRenderer out(800, 1280);
    ASSERT_TRUE(out.Ok()) << out.Error();
    out.Render(list_, pictures_);

    // The columns 39 and 41 lie on either side of x = 40, where a centred 720 px area would begin,
    // and 760 is the first column past its right end. A bar or seam there would show.
    for (const int y : {0, 640, 1279})
        for (const int x : {0, 10, 39, 41, 760, 799}) EXPECT_TRUE(Near(out.PixelAt(x, y), kBackdrop)) << x << ", " << y;
    EXPECT_TRUE(Near(out.PixelAt(400, 640), kRed));
    // The sprite covers rows 590 to 690, so this is 5 px above it.
    EXPECT_TRUE(Near(out.PixelAt(400, 585), kBackdrop));  // the sprite is 100 px tall

    // Panel: 500 x 160 px centred at (400, 940); grey inside, white border, rounded corners.
    EXPECT_TRUE(Near(out.PixelAt(400, 940), Rgba{128, 128, 128, 255}));
    // The panel starts at row 860 and its border is 8 px wide, so row 864 is the middle of the
    // border. The wider tolerance allows for smoothed edges.
    EXPECT_TRUE(Near(out.PixelAt(400, 864), Rgba{255, 255, 255, 255}, 8));
    EXPECT_TRUE(Near(out.PixelAt(152, 940), Rgba{255, 255, 255, 255}, 8));
    // Inside the panel's bounding box, but cut away by the 40 px corner radius.
    EXPECT_TRUE(Near(out.PixelAt(152, 862), kBackdrop));
    EXPECT_TRUE(Near(out.PixelAt(400, 856), kBackdrop));

    // Text: a line about 80 px tall centred at (400, 340), white glyphs with a black outline.
    std::set<uint32_t> colours;
    int whiteish = 0, darkish = 0;
    for (int y = 310; y < 370; ++y) {
        for (int x = 100; x < 700; ++x) {
            const Rgba p = out.PixelAt(x, y);
            // Packs a colour into one number so the set counts distinct shades. Smoothed glyph
            // edges give many; unsmoothed white on black would give only a few.
            colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            // Each comparison chain adds 1 or 0, which makes this a pixel count.
            whiteish += p.r > 230 && p.g > 230 && p.b > 230;
            darkish += p.r < 10 && p.g < 10 && p.b < 10;
        }
    }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_GT(whiteish, 500);
    EXPECT_GT(darkish, 200);
    EXPECT_TRUE(Near(out.PixelAt(400, 250), kBackdrop));
}

// Beside the 9:16 area the frame goes on showing the world, for copied sprites and for meshes alike.
TEST_F(OffscreenScene, DrawingReachesTheEdgesOfAWiderFrame) {
    engine::DrawCmd plain = Sprite(engine::kNoPicture, {3.6f, -5}, {1, 1});  // a mesh, 710 .. 810 px
    engine::DrawCmd sprite = Sprite(red_, {-3.6f, -5}, {1, 1});              // a texture copy, -10 .. 90 px
    list_.cmds = {plain, sprite};
    OffscreenRenderer out(800, 1280);
    out.Render(list_, pictures_);
    // The command sets no tint, so the rectangle shows the default white. Row 1140 is world y =
    // -5.
    for (const int x : {715, 770, 799}) EXPECT_TRUE(Near(out.PixelAt(x, 1140), Rgba{255, 255, 255, 255})) << x;
    for (const int x : {0, 30, 85}) EXPECT_TRUE(Near(out.PixelAt(x, 1140), kRed)) << x;
    EXPECT_TRUE(Near(out.PixelAt(400, 1140), kBackdrop));
}

TEST_F(OffscreenScene, PngMatchesTheSurface) {
    const std::string path = ShotPath("offscreen_scene");
    std::string error;
    ASSERT_TRUE(RenderToPng(list_, pictures_, 800, 1280, path, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 means the bytes r, g, b, a in memory on any machine, which is what the lookup below
    // reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the next assertion, which may leave the test early.
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 800);
    EXPECT_EQ(rgba->h, 1280);
    const auto at = [&](int x, int y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(Near(at(10, 640), kBackdrop));
    EXPECT_TRUE(Near(at(400, 640), kRed));
    EXPECT_TRUE(Near(at(400, 940), Rgba{128, 128, 128, 255}));
    SDL_FreeSurface(rgba);
    if (!std::getenv("CHAINPOP_KEEP_PNG")) std::remove(path.c_str());
}

TEST(Offscreen, ReportsBadSizeAndUnwritablePath) {
    engine::PictureLibrary pictures;
    std::string error;
    // A zero width must fail with an error that names the requested size.
    EXPECT_FALSE(RenderToPng(engine::DrawList{}, pictures, 0, 1280, "/tmp/never.png", &error));
    EXPECT_NE(error.find("0 x 1280"), std::string::npos) << error;
    // The size is valid here, so only writing the file can fail, and the error has to name the
    // path.
    EXPECT_FALSE(RenderToPng(engine::DrawList{}, pictures, 72, 128, "/nonexistent-dir/shot.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}

TEST(Offscreen, MalformedPictureIsReportedByNameAndSkipped) {
    LogCapture log;
    engine::PictureLibrary pictures;
    const auto bad = pictures.Register("broken_ball", [] {
        engine::Picture p;
        p.width = 4;
        p.height = 4;
        // 10 bytes where a 4 x 4 picture needs 4 * 4 * 4 = 64.
        p.rgba.assign(10, 255);
        return p;
    });
    engine::DrawList list;
    // Two sprites in each of two frames attempt the bad picture four times, yet one log line is
    // expected.
    list.cmds = {Sprite(bad, {0, 0}, {2, 2}), Sprite(bad, {0, 0}, {2, 2})};
    OffscreenRenderer out(72, 128);
    out.Render(list, pictures);
    out.Render(list, pictures);
    EXPECT_TRUE(Near(out.PixelAt(36, 64), Rgba{0, 0, 0, 255}));  // the clear colour only
    ASSERT_EQ(log.Lines().size(), 1u);  // once, not every frame
    EXPECT_TRUE(log.Contains("broken_ball"));
    EXPECT_TRUE(log.Contains("4 x 4"));
}

// The kept still back: once the back of the frame stayed the same for a few frames it is copied instead of
// drawn, the frame looks as drawn whole, and a change behind is drawn at once, never the stale copy.
TEST(Offscreen, AStillBackIsCopiedLooksTheSameAndFollowsAChange) {
    engine::PictureLibrary pictures;
    const auto back = pictures.Register("back", [] { return Solid(8, 8, 0, 0, 255); });
    const auto ball = pictures.Register("ball", [] { return Solid(8, 8, 255, 0, 0, 128); });
    engine::DrawList list;
    list.clear = kBackdropColor;
    list.cmds = {Sprite(back, {0, 0}, {7.2f, 12.8f}), Sprite(ball, {0, 0}, {1, 1})};
    OffscreenRenderer kept(72, 128, {.keepStillBack = true});
    OffscreenRenderer whole(72, 128);
    const auto sameFrame = [&] {
        for (int y = 0; y < 128; y += 7)
            for (int x = 0; x < 72; x += 5)
                if (!Near(kept.PixelAt(x, y), whole.PixelAt(x, y), 1)) return false;
        return true;
    };
    bool copied = false;
    for (int frame = 0; frame < 8; ++frame) {
        list.cmds[1].center.x = 0.1f * static_cast<float>(frame);  // the ball moves over a still back
        kept.Render(list, pictures);
        whole.Render(list, pictures);
        EXPECT_TRUE(sameFrame()) << "frame " << frame;
        copied = copied || kept.Drawer()->LastFrame().stillBackCopied;
    }
    EXPECT_TRUE(copied);
    EXPECT_LT(kept.Drawer()->LastFrame().blendedPixels, whole.Drawer()->LastFrame().blendedPixels + 1);
    EXPECT_EQ(kept.Drawer()->LastFrame().drawCalls, 2) << "the copy and the ball";

    list.cmds[0].tint = engine::Color::Rgb(0x808080);  // the back changes
    kept.Render(list, pictures);
    whole.Render(list, pictures);
    EXPECT_FALSE(kept.Drawer()->LastFrame().stillBackCopied);
    EXPECT_TRUE(sameFrame());
}

// Nothing is drawn under an opaque full-screen cover (the fader at full strength) or off the frame.
TEST(Offscreen, WhatIsCoveredOrOffTheFrameIsNotDrawn) {
    engine::PictureLibrary pictures;
    const auto swatch = pictures.Register("swatch", [] { return Solid(8, 8, 255, 0, 0); });
    engine::DrawList list;
    list.cmds = {Sprite(swatch, {0, 0}, {2, 2}), Sprite(swatch, {40, 0}, {2, 2})};
    OffscreenRenderer out(72, 128);
    out.Render(list, pictures);
    EXPECT_EQ(out.Drawer()->LastFrame().drawCalls, 2) << "the clear and the one sprite on the frame";
    engine::DrawCmd fader;
    fader.kind = engine::DrawKind::Panel;
    fader.size = {20, 20};
    fader.cornerRadius = 0;
    fader.tint = engine::kBlack;
    list.cmds.push_back(fader);
    out.Render(list, pictures);
    EXPECT_EQ(out.Drawer()->LastFrame().drawCalls, 2) << "the clear and the fader";
    EXPECT_TRUE(Near(out.PixelAt(36, 64), Rgba{0, 0, 0, 255}));
    // What waits behind the fader has its texture made meanwhile, once its picture is made.
    const auto next = pictures.Register("next", [] { return Solid(8, 8, 0, 0, 255); });
    list.cmds.insert(list.cmds.begin(), Sprite(next, {0, 2}, {2, 2}));
    out.Render(list, pictures);
    EXPECT_EQ(out.Drawer()->CachedPictureCount(), 1u) << "the picture was not made yet";
    pictures.Get(next);
    out.Render(list, pictures);
    EXPECT_EQ(out.Drawer()->CachedPictureCount(), 2u);
    list.cmds.back().tint = engine::kBlack.WithAlpha(0.5f);  // half faded: what is behind shows
    out.Render(list, pictures);
    EXPECT_EQ(out.Drawer()->LastFrame().drawCalls, 4) << "the clear, two sprites and the fader";
    EXPECT_TRUE(Near(out.PixelAt(36, 64), Rgba{128, 0, 0, 255}, 4));
}

// Sprites from the atlas look as they do from textures of their own, turned, flipped and filled, and a run of
// them is one draw call.
TEST(Offscreen, AtlasSpritesLookTheSameInFewerCalls) {
    engine::PictureLibrary pictures;
    const auto quads = pictures.Register("quads", [] { return Quadrants(40); });
    const auto green = pictures.Register("green", [] { return Solid(16, 16, 0, 255, 0, 200); });
    engine::DrawList list;
    list.clear = kBackdropColor;
    list.cmds = {Sprite(quads, {-2, 3}, {2, 2}), Sprite(quads, {1.5f, 3}, {2, 2}), Sprite(green, {0, -1}, {1.5f, 1.5f}),
                 Sprite(quads, {-1.5f, -4}, {2, 2}), Sprite(quads, {1.5f, -4}, {2, 2})};
    list.cmds[1].rotationDeg = 90;
    list.cmds[1].flipX = true;
    list.cmds[3].fillMethod = engine::FillMethod::Horizontal;
    list.cmds[3].fillAmount = 0.5f;
    list.cmds[4].fillMethod = engine::FillMethod::Radial;
    list.cmds[4].fillAmount = 0.25f;
    OffscreenRenderer atlas(144, 256, {.atlas = true});
    OffscreenRenderer own(144, 256);
    atlas.Render(list, pictures);
    own.Render(list, pictures);
    int differing = 0;
    for (int y = 2; y < 256; y += 4)
        for (int x = 2; x < 144; x += 4) differing += !Near(atlas.PixelAt(x, y), own.PixelAt(x, y), 8);
    EXPECT_LE(differing, 12) << "of 2304 probes; only edge pixels may round differently";
    // The clear, the two opaque ones, the see-through one, the last two opaque ones: blending splits the runs.
    EXPECT_EQ(atlas.Drawer()->LastFrame().drawCalls, 4);
    EXPECT_EQ(own.Drawer()->LastFrame().drawCalls, 6);
}

// A drawer that releases the library's pixels once its texture is made keeps drawing the picture.
TEST(Offscreen, AReleasedPictureKeepsBeingDrawn) {
    engine::PictureLibrary pictures;
    const auto id = pictures.Register("swatch", [] { return Solid(8, 8, 0, 255, 0); });
    engine::DrawList list;
    list.cmds = {Sprite(id, {0, 0}, {2, 2})};
    OffscreenRenderer out(72, 128, {.releaseUploaded = true});
    for (int frame = 0; frame < 3; ++frame) {
        out.Render(list, pictures);
        EXPECT_TRUE(Near(out.PixelAt(36, 64), kGreen)) << "frame " << frame;
        EXPECT_EQ(pictures.MadeCount(), 0u);
    }
    out.Drawer()->DropTextures();  // as after a lost device: made again from the maker
    out.Render(list, pictures);
    EXPECT_TRUE(Near(out.PixelAt(36, 64), kGreen));
}

TEST(Offscreen, ReplacedPictureIsRedrawnAfterInvalidation) {
    engine::PictureLibrary pictures;
    const auto id = pictures.Register("swatch", [] { return Solid(8, 8, 255, 0, 0); });
    engine::DrawList list;
    // In a 72 x 128 frame a unit is 10 px, so this sprite is 20 px wide and covers the probed
    // centre pixel.
    list.cmds = {Sprite(id, {0, 0}, {2, 2})};
    OffscreenRenderer out(72, 128);
    out.Render(list, pictures);
    EXPECT_TRUE(Near(out.PixelAt(36, 64), kRed));
    EXPECT_EQ(pictures.Register("swatch", [] { return Solid(8, 8, 0, 0, 255); }), id);
    // The replaced picture keeps its id, and the drawer's cache goes by id. Without this call
    // before the next Render it could go on showing the old red copy.
    out.Drawer()->InvalidatePicture(id);
    out.Render(list, pictures);
    EXPECT_TRUE(Near(out.PixelAt(36, 64), kBlue));
}

TEST(Offscreen, TextCacheStaysFlatAndEmptiesWhenTextStops) {
    engine::PictureLibrary pictures;
    OffscreenRenderer out(180, 320);
    engine::DrawList list;
    engine::DrawCmd text;
    text.kind = engine::DrawKind::Text;
    text.size = {6, 0.8f};
    text.text = "Score";
    list.cmds = {text};
    for (int frame = 0; frame < 10; ++frame) out.Render(list, pictures);
    // Ten frames of the same text share one entry.
    EXPECT_EQ(out.Drawer()->CachedTextCount(), 1u);
    size_t most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // A new text every frame, from "Score 0" to "Score 767", so no entry is used again in a
        // later frame.
        list.cmds[0].text = "Score " + std::to_string(frame * 13);
        list.cmds[0].tint = engine::Color{1, 1, 1, frame / 60.0f + 0.01f};  // tint is not part of the key
        out.Render(list, pictures);
        most = std::max(most, out.Drawer()->CachedTextCount());
    }
    // Sixty different texts leave at most five entries at a time, so unused ones must be dropped
    // within a few frames.
    EXPECT_LE(most, 5u);
    list.cmds.clear();
    // Frames without text still have to be rendered, because entries age out as frames pass; six
    // are enough to empty the cache.
    for (int frame = 0; frame < 6; ++frame) out.Render(list, pictures);
    EXPECT_EQ(out.Drawer()->CachedTextCount(), 0u);
}

}  // namespace
}  // namespace platform
