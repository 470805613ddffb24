// Fonts found through fontconfig or CHAINPOP_FONT, and the widths the game lays text out with.
#include "platform/sdl/sdl_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "log_capture.h"

namespace platform {
namespace {

TEST(SdlFonts, FindsDejaVuRegularAndBold) {
    const SdlFonts fonts;
    ASSERT_TRUE(fonts.Available());
    EXPECT_NE(fonts.RegularPath().find("DejaVuSans"), std::string::npos) << fonts.RegularPath();
    EXPECT_NE(fonts.BoldPath().find("Bold"), std::string::npos) << fonts.BoldPath();
}

TEST(SdlFonts, WidthsFollowGlyphsWeightAndLineHeight) {
    const SdlFonts fonts;
    ASSERT_TRUE(fonts.Available());
    const float wide = fonts.Width("WWWW", 1, false);
    // A monospaced face would measure both strings alike, so the factor of 1.5 shows that real
    // glyph widths are summed, not characters counted.
    EXPECT_GT(wide, 1.5f * fonts.Width("iiii", 1, false));
    EXPECT_GT(fonts.Width("WWWW", 1, true), wide);
    // Width must grow in step with the size: the same text at size 2.5 is 2.5 times as wide as at
    // size 1.
    EXPECT_NEAR(fonts.Width("WWWW", 2.5f, false), 2.5f * wide, 1e-4);
    EXPECT_FLOAT_EQ(fonts.Width("", 1, false), 0);
    // Several lines measure as the widest.
    EXPECT_FLOAT_EQ(fonts.Width("ab\nWWWW\nc", 1, false), wide);
    // Code points, not bytes: "é" is one glyph about as wide as "e".
    EXPECT_NEAR(fonts.Width("é", 1, false), fonts.Width("e", 1, false), 0.02f);
}

TEST(SdlFonts, UnreadableOverrideFallsBackToTheEstimate) {
    const char* before = std::getenv("CHAINPOP_FONT");
    // The variable is set before the SdlFonts object is built, in a scope of its own, because the
    // environment is shared by the whole test process.
    setenv("CHAINPOP_FONT", "/nonexistent/Font.ttf", 1);
    {
        LogCapture log;
        const SdlFonts fonts;
        EXPECT_FALSE(fonts.Available());
        EXPECT_TRUE(log.Contains("/nonexistent/Font.ttf"));
        // With no font loaded, Width must give the same number as the engine's own measurer, while
        // Font reports the lack with null.
        EXPECT_FLOAT_EQ(fonts.Width("abcd", 0.5f, false), engine::TextMeasurer{}.Width("abcd", 0.5f, false));
        EXPECT_EQ(fonts.Font(40, false, 0), nullptr);
    }
    if (before) {
        setenv("CHAINPOP_FONT", before, 1);
    } else {
        unsetenv("CHAINPOP_FONT");
    }
}

TEST(SdlFonts, OverrideIsUsedForBothWeights) {
    const SdlFonts reference;
    ASSERT_TRUE(reference.Available());
    const char* before = std::getenv("CHAINPOP_FONT");
    // The bold file serves as the override because an ignored variable would then show up:
    // RegularPath would still name the regular file.
    setenv("CHAINPOP_FONT", reference.BoldPath().c_str(), 1);
    {
        const SdlFonts fonts;
        EXPECT_EQ(fonts.RegularPath(), reference.BoldPath());
        EXPECT_FLOAT_EQ(fonts.Width("Chain", 1, false), reference.Width("Chain", 1, true));
    }
    if (before) {
        setenv("CHAINPOP_FONT", before, 1);
    } else {
        unsetenv("CHAINPOP_FONT");
    }
}

TEST(SdlTextCache, SizeBucketsStayCloseAndBounded) {
    for (float px = 1; px < 600; px += 0.7f) {
        const int bucket = SdlTextCache::BucketPixels(px);
        if (px < 400) {
            // The allowed error is 2.5 pixels up to a size of 125 and 2% above it, so 300 may land
            // up to 6 pixels away. From 400 on only the limits below apply, since buckets stop at
            // 400.
            EXPECT_LE(std::abs(bucket - px), std::max(2.5f, px * 0.02f)) << px;
        }
        EXPECT_LE(bucket, 400);
        EXPECT_GE(bucket, 1);
    }
}

}  // namespace
}  // namespace platform
