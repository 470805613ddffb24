// Checks the procedural pictures: every name is registered at its size, nothing is blank, balls are round
// (clear corners), the six ball colours stay apart (also for colour-blind players), and making is
// deterministic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "art/dialog_pictures.h"
#include "art/map_pictures.h"
#include "art/obstacle_pictures.h"
#include "art/pictures.h"
#include "art/world_pictures.h"
#include "art/makers.h"
#include "art/shop_pictures.h"

namespace {

using engine::Picture;

// GoogleTest builds a new fixture object for each TEST_F, so every test here starts from its own
// freshly registered library and no picture made in one test reaches another.
class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override { art::RegisterPictures(library_); }
    // Looks the name up first and fetches by id only if it is registered. An unknown name gives
    // nullptr, so a caller has to check the result before it reads pixels.
    const Picture* Make(const std::string& name) {
        const engine::PictureId id = library_.Find(name);
        return id == engine::kNoPicture ? nullptr : library_.Get(id);
    }
    engine::PictureLibrary library_;
};

// Pixels are stored as four consecutive values with alpha last, so the walk starts at index 3 and
// steps by 4. The comparison adds 0 or 1, and a pixel exactly at the threshold counts.
int CountAlphaAtLeast(const Picture& p, int alpha) {
    int n = 0;
    for (size_t i = 3; i < p.rgba.size(); i += 4) n += p.rgba[i] >= alpha;
    return n;
}

TEST_F(PicturesTest, EveryBallKindHasARoundPictureOfBallSize) {
    // Pins the literal spelling of one name. The other names in this test come from the helpers,
    // so they alone would not notice a changed prefix, while the size table in the next test also
    // relies on "ball/".
    ASSERT_EQ(art::BallPictureName("Sphere1"), "ball/Sphere1");
    std::vector<std::string> names;
    for (std::string_view type : art::kBallTypeNames) names.push_back(art::BallPictureName(type));
    for (int i = 0; i < art::kNormalColors; ++i) names.push_back(art::ColorBallPictureName(i));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Picture* p = Make(name);
        // An ASSERT leaves the test at once, which is needed here because the lines below
        // dereference the pointer.
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->width, art::size::kBall);
        ASSERT_EQ(p->height, art::size::kBall);
        // The ghost is see-through and the tracer a glow, but every ball has a solid part.
        EXPECT_GT(CountAlphaAtLeast(*p, 250), 200);
        // The size checks above have shown the picture to be square, so one index serves as both
        // the last column and the last row. Corner alpha must be exactly 0, as even a faint value
        // would show as a square outline round the ball.
        const int last = p->width - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_EQ(p->At(x, y)[3], 0);
    }
}

TEST_F(PicturesTest, EveryRegisteredPictureHasItsSizeAndIsNotBlank) {
    namespace sz = art::size;
    // One rule of the size table: a picture whose name begins with the prefix must have this width
    // and height. A full picture name works as a prefix too.
    struct Expect {
        std::string prefix;
        int width, height;
    };
    // The search below takes the first row that fits, so a longer prefix must stand before a
    // shorter one that it starts with. If "ui/Star" came before "ui/StarBar", the bar would be
    // measured against the size of a star.
    const std::vector<Expect> sizes = {
        {"ball/", sz::kBall, sz::kBall},
        {"ice/", sz::kIce, sz::kIce},
        {std::string(art::pic::kPathDot), sz::kPathDot, sz::kPathDot},
        {std::string(art::pic::kPathGroove), sz::kPathGrooveW, sz::kPathGrooveH},
        {std::string(art::pic::kHole), sz::kHole, sz::kHole},
        {"backdrop/", sz::kBackdropW, sz::kBackdropH},
        {std::string(art::pic::kCannonBase), sz::kCannonBase, sz::kCannonBase},
        {std::string(art::pic::kCannonBarrel), sz::kCannonBarrelW, sz::kCannonBarrelH},
        {std::string(art::pic::kSpark), sz::kSpark, sz::kSpark},
        {std::string(art::pic::kBurst), sz::kBurst, sz::kBurst},
        {std::string(art::pic::kRing), sz::kBurst, sz::kBurst},
        {std::string(art::pic::kSmoke), sz::kSmoke, sz::kSmoke},
        {std::string(art::pic::kIceShard), sz::kIceShard, sz::kIceShard},
        {"bombtime/", sz::kBall, sz::kBall},
        {"shield/", sz::kShield, sz::kShield},
        {std::string(art::pic::kFlame), sz::kFlameW, sz::kFlameH},
        {std::string(art::pic::kLightning), sz::kLightningW, sz::kLightningH},
        {std::string(art::pic::kBeam), sz::kBeamW, sz::kBeamH},
        {std::string(art::pic::kStreak), sz::kStreakW, sz::kStreakH},
        {std::string(art::pic::kRainbow), sz::kRainbow, sz::kRainbow},
        {"fx/Time", sz::kTimeBonusW, sz::kTimeBonusH},
        {std::string(art::pic::kTimedBall), sz::kBall, sz::kBall},
        {std::string(art::pic::kHazardBarFrame), sz::kHazardBarW, sz::kHazardBarH},
        {std::string(art::pic::kHazardBarFill), sz::kHazardBarW, sz::kHazardBarH},
        {"hazard/", sz::kHazard, sz::kHazard},
        {std::string(art::pic::kFallingBomb), sz::kFallingBombW, sz::kFallingBombH},
        {std::string(art::pic::kCoinSpark), sz::kSpark, sz::kSpark},
        {std::string(art::pic::kSpecialGlow), sz::kSpecialGlow, sz::kSpecialGlow},
        {std::string(art::pic::kBoosterBadge), sz::kBadge, sz::kBadge},
        {std::string(art::pic::kBossOgre), sz::kBoss, sz::kBoss},
        {std::string(art::pic::kBossBat), sz::kBoss, sz::kBoss},
        {std::string(art::pic::kBossGolem), sz::kBoss, sz::kBoss},
        {std::string(art::pic::kBossShade), sz::kBoss, sz::kBoss},
        {std::string(art::pic::kBossYeti), sz::kBoss, sz::kBoss},
        {std::string(art::pic::kBossWisp), sz::kBoss, sz::kBoss},
        {std::string(art::pic::kBossOrb), sz::kBossShot, sz::kBossShot},
        {std::string(art::pic::kBossIceOrb), sz::kBossShot, sz::kBossShot},
        {std::string(art::pic::kBossFireball), sz::kBossShot, sz::kBossShot},
        {std::string(art::pic::kBossSkull), sz::kBossShot, sz::kBossShot},
        {std::string(art::pic::kBossKunai), sz::kBossShot, sz::kBossShot},
        {std::string(art::pic::kBossCaution), sz::kBossShot, sz::kBossShot},
        {std::string(art::pic::kBossThunderPickUp), sz::kBossShot, sz::kBossShot},
        {std::string(art::pic::kBossLaser), sz::kBossLaserW, sz::kBossLaserH},
        {std::string(art::pic::kBossBarFrame), sz::kBossBarW, sz::kBossBarH},
        {std::string(art::pic::kBossBarFill), sz::kBossBarW, sz::kBossBarH},
        {std::string(art::pic::kBossLivesPrefix), sz::kBossLivesW, sz::kBossLivesH},
        {std::string(art::pic::kBoosterPlus), sz::kBadge, sz::kBadge},
        {std::string(art::pic::kObstacleWall), sz::kObstacleWallW, sz::kObstacleWallH},
        {"obstacle/", sz::kObstacle, sz::kObstacle},
        {"ui/StarBar", sz::kStarBarW, sz::kStarBarH},
        {"ui/Star", sz::kStar, sz::kStar},
        {"ui/button/", sz::kButtonW, sz::kButtonH},
        {"ui/roundbutton/", sz::kRoundButton, sz::kRoundButton},
        {std::string(art::pic::kPanel), sz::kPanelW, sz::kPanelH},
        {std::string(art::pic::kToast), sz::kToastW, sz::kToastH},
        {"ui/", sz::kSmallIcon, sz::kSmallIcon},  // ruby, hearts, coin, lock: after the longer ui/ prefixes
        {"booster/", sz::kIcon, sz::kIcon},
        {"item/", sz::kItem, sz::kItem},
        {"compliment/", sz::kComplimentW, sz::kComplimentH},
        {std::string(art::pic::kDialogPanelTall), sz::kDialogPanelW, sz::kDialogPanelTallH},
        {std::string(art::pic::kDialogPanelWide), sz::kDialogPanelW, sz::kDialogPanelWideH},
        {std::string(art::pic::kDialogRibbon), sz::kDialogRibbonW, sz::kDialogRibbonH},
        {std::string(art::pic::kDialogOverlay), sz::kDialogOverlayW, sz::kDialogOverlayH},
        {"dialog/icon/", sz::kDialogIcon, sz::kDialogIcon},
        {std::string(art::pic::kMapGround), sz::kMapGroundW, sz::kMapGroundH},
        {std::string(art::pic::kMapRoadDash), sz::kMapRoadDashW, sz::kMapRoadDashH},
        {std::string(art::pic::kMapRoad), sz::kMapRoadW, sz::kMapRoadH},
        {"map/Node/", sz::kMapNode, sz::kMapNode},
        {std::string(art::pic::kMapGlow), sz::kMapGlow, sz::kMapGlow},
        {std::string(art::pic::kMapPulse), sz::kMapPulse, sz::kMapPulse},
        {std::string(art::pic::kMapSparkle), sz::kMapSparkle, sz::kMapSparkle},
        {std::string(art::pic::kMapPointer), sz::kMapPointerW, sz::kMapPointerH},
        {std::string(art::pic::kMapFlag), sz::kMapFlagW, sz::kMapFlagH},
        {std::string(art::pic::kMapHeader), sz::kMapBarW, sz::kMapHeaderH},
        {std::string(art::pic::kMapFooter), sz::kMapBarW, sz::kMapFooterH},
        {"map/deco/", sz::kMapDecoW, sz::kMapDecoH},
        {"map/icon/", sz::kMapIcon, sz::kMapIcon},
        {std::string(art::pic::kShopPanel), sz::kShopPanelW, sz::kShopPanelH},
        {"shop/Tab/", sz::kShopTabW, sz::kShopTabH},
        {std::string(art::pic::kShopRow), sz::kShopRowW, sz::kShopRowH},
        {std::string(art::pic::kShopBalance), sz::kShopBalanceW, sz::kShopBalanceH},
        {"shop/Booster/", sz::kShopPictureW, sz::kShopPictureH},
        {"shop/Pack/", sz::kShopPictureW, sz::kShopPictureH},
        {std::string(art::pic::kContinueBadge), sz::kContinueBadgeW, sz::kContinueBadgeH},
        {std::string(art::pic::kVideoIcon), sz::kVideoIcon, sz::kVideoIcon},
        {std::string(art::pic::kPurchaseSheet), sz::kPurchaseSheetW, sz::kPurchaseSheetH},
        {std::string(art::pic::kWorldBanner), sz::kWorldBannerW, sz::kWorldBannerH},
    };
    // Every named picture the game asks for by its helpers is among the registered ones.
    std::vector<std::string> wanted;
    for (std::string_view s : art::kBackdropStyles) wanted.push_back(art::BackdropPictureName(s));
    // Both states of each colour are asked for, in the normal and the round shape, so one colour
    // adds four names.
    for (std::string_view c : art::kButtonColors)
        for (bool pressed : {false, true}) {
            wanted.push_back(art::ButtonPictureName(c, pressed));
            wanted.push_back(art::RoundButtonPictureName(c, pressed));
        }
    // The plain numbers in these loops are limits kept by hand: ids 0 to 4 here, ice layers 1 to
    // 4, digits 0 to 9 and so on. When such a range grows, its loop must grow too, or the new
    // names are not asked for.
    for (int id = 0; id < 5; ++id) wanted.push_back(art::BoosterIconName(id));
    for (std::string_view item : art::kItemNames) wanted.push_back(art::ItemPictureName(item));
    for (std::string_view c : art::kComplimentNames) wanted.push_back(art::ComplimentPictureName(c));
    for (int layers = 1; layers <= 4; ++layers) wanted.push_back(art::IcePictureName(layers));
    for (int entry = 0; entry <= 5; ++entry) wanted.push_back(art::BossLivesPictureName(entry));
    for (int digit = 0; digit <= 9; ++digit) wanted.push_back(art::BombTimeDigitName(digit));
    for (int type = 0; type <= 6; ++type) wanted.push_back(art::ShieldPictureName(type));
    for (int seconds = 1; seconds <= 4; ++seconds) wanted.push_back(art::TimeBonusPictureName(seconds));
    for (std::string_view icon : art::kDialogIconNames) wanted.push_back(art::DialogIconName(icon));
    for (std::string_view deco : art::kMapDecorations) wanted.push_back(art::MapDecorationName(deco));
    // These go through the same name helper as the list before. A name that occurs twice does no
    // harm, since it is merely looked up twice.
    for (std::string_view deco : art::kWorldDecorations) wanted.push_back(art::MapDecorationName(deco));
    // A kind with no positive share is skipped, so its name need not belong to a registered
    // picture.
    for (const art::MapDecorationSet& set : art::kMapDecorationSetList)
        for (const art::MapDecorationKind& kind : set.kinds)
            if (kind.share > 0) wanted.push_back(art::MapDecorationName(kind.name));
    for (std::string_view icon : art::kMapIconNames) wanted.push_back(art::MapIconName(icon));
    for (int tab = 0; tab < art::kShopTabCount; ++tab)
        for (bool selected : {false, true}) wanted.push_back(art::ShopTabPictureName(tab, selected));
    for (int id = 0; id < 5; ++id) wanted.push_back(art::ShopBoosterPictureName(id));
    for (int tier = 1; tier <= art::kRubyPackTiers; ++tier) wanted.push_back(art::RubyPackPictureName(tier));
    // EXPECT lets the loop run on, so a single run reports every missing name and not just the
    // first.
    for (const std::string& name : wanted) EXPECT_NE(library_.Find(name), engine::kNoPicture) << name;

    // Guards the loop below, which would pass without checking anything if the library were empty.
    ASSERT_GT(library_.Count(), 90u);
    // Ids are taken to run from 1 up to and including Count(). Going by id also reaches pictures
    // that were registered but are not in the wanted list.
    for (engine::PictureId id = 1; id <= library_.Count(); ++id) {
        const std::string& name = library_.Name(id);
        SCOPED_TRACE(name);
        const Picture* p = library_.Get(id);
        ASSERT_NE(p, nullptr);
        // Searching backwards from position 0 can only match at the very start, so this tests
        // whether the name starts with the prefix. For "ice/3" it stops at the "ice/" row and
        // expects kIce both ways.
        const auto size = std::find_if(sizes.begin(), sizes.end(), [&](const Expect& e) { return name.rfind(e.prefix, 0) == 0; });
        // A picture from a new family fails here and ends the test until the table has a row for
        // it.
        ASSERT_NE(size, sizes.end()) << "no expected size for this name";
        EXPECT_EQ(p->width, size->width);
        EXPECT_EQ(p->height, size->height);
        // Soft effects and the shadow never reach full alpha, but each has a solid part.
        EXPECT_GT(CountAlphaAtLeast(*p, 100), 20);
    }
    // The count can equal width times height only if each pixel has alpha 255, so a single
    // translucent pixel is enough to fail.
    const Picture* ground = Make(std::string(art::pic::kMapGround));
    EXPECT_EQ(CountAlphaAtLeast(*ground, 255), ground->width * ground->height) << "the map's meadow must be fully opaque";
    for (std::string_view style : art::kBackdropStyles) {
        const Picture* p = Make(art::BackdropPictureName(style));
        EXPECT_EQ(CountAlphaAtLeast(*p, 255), p->width * p->height) << style << " must be fully opaque";
    }
}

// The map stacks copies of its meadow: the last row must run on into the first as any two neighbouring rows do.
TEST_F(PicturesTest, TheMapMeadowTilesTopToBottomWithoutASeam) {
    const Picture* p = Make(std::string(art::pic::kMapGround));
    ASSERT_NE(p, nullptr);
    // Mean absolute difference between two rows per colour channel, leaving alpha out. Dividing by
    // width times 3 makes the result independent of the picture's width. The cast to size_t makes
    // the index arithmetic run in the wider type.
    auto rowDiff = [p](int a, int b) {
        double sum = 0;
        for (int x = 0; x < p->width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                sum += std::abs(p->rgba[(static_cast<size_t>(a) * p->width + x) * 4 + ch] -
                                p->rgba[(static_cast<size_t>(b) * p->width + x) * 4 + ch]);
        return sum / (p->width * 3);
    };
    double neighbours = 0;
    // Every 97th row is compared with the one below it, and the largest difference becomes the
    // yardstick for the seam. The condition y + 1 < height keeps the second row inside the
    // picture.
    for (int y = 0; y + 1 < p->height; y += 97) neighbours = std::max(neighbours, rowDiff(y, y + 1));
    // Compares the rows that meet when copies are stacked. If the sampled neighbours differ by at
    // most 2.0, the seam may differ by 4.0; the added 1.0 leaves some room even when they do not
    // differ at all.
    EXPECT_LE(rowDiff(p->height - 1, 0), neighbours * 1.5 + 1.0);
}

// CIE L*a*b* of an sRGB colour, and the same colour as seen with protanopia and deuteranopia (Machado,
// Oliveira and Fernandes 2009, severity 1).
struct Lab {
    // l is lightness from 0 to 100, a runs from green to red and b from blue to yellow.
    // Straight-line distance in this space roughly follows how different two colours look, which
    // is what the test measures.
    double l, a, b;
};
// Undoes the sRGB transfer curve for a channel from 0 to 1, with a straight piece near black and a
// power curve above it. A value of 0.5 becomes about 0.214. The matrices that follow hold for
// linear light only.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// Takes linear RGB to XYZ, scaled so that white is 1 on each axis, and then to Lab. For white (1,
// 1, 1), x, y and z all come out at about 1, giving l = 100 with a and b near 0.
Lab ToLab(const double lin[3]) {
    const double x = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047;
    const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
    const double z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883;
    // The cube root gets infinitely steep at zero, so small values use a straight line instead.
    // Its offset of 16/116 makes black come out at l = 116 * 16/116 - 16 = 0.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
// A null matrix means normal vision and skips the simulation. Otherwise the order matters:
// linearise, apply the matrix, clamp, then convert to Lab.
Lab Seen(const engine::Color& c, const double (*m)[3]) {
    double lin[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    if (m) {
        // Each output channel reads all three inputs, so results gather in a separate array and
        // are copied back only when the loop is done.
        double out[3];
        // The matrices can leave the displayable range. Full yellow (1, 1, 0) gives 0.152286 +
        // 1.052583 = 1.204869 in the first protanopia row, which is cut to 1.
        for (int i = 0; i < 3; ++i) out[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
        std::copy(out, out + 3, lin);
    }
    return ToLab(lin);
}

TEST(BallColors, SixNormalColorsStayApartAlsoForColorBlindPlayers) {
    // Each row of both matrices sums to 1 within rounding, so greys and white pass through
    // unchanged. A mistyped coefficient would usually break that sum.
    static const double kProtan[3][3] = {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
    static const double kDeutan[3][3] = {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
    // One way of seeing, with the smallest Lab distance any two ball colours may have in it. The
    // two simulated kinds get a lower limit, 12 against 30.
    struct Vision {
        const char* name;
        const double (*matrix)[3];
        double minDistance;
    };
    for (const Vision& v : {Vision{"normal", nullptr, 30.0}, Vision{"protanopia", kProtan, 12.0}, Vision{"deuteranopia", kDeutan, 12.0}}) {
        // Starting j at i + 1 visits each pair once and never compares a colour with itself, which
        // would give distance 0. Six colours make 15 pairs for each vision.
        for (int i = 0; i < art::kNormalColors; ++i)
            for (int j = i + 1; j < art::kNormalColors; ++j) {
                const Lab a = Seen(art::NormalBallColor(i), v.matrix), b = Seen(art::NormalBallColor(j), v.matrix);
                // Here a and b are the two colours, while .a and .b are their Lab axes.
                // Differences of 3, 4 and 12 give 13, which passes the limit of 12 but not that of
                // 30.
                const double d = std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
                EXPECT_GE(d, v.minDistance) << v.name << ": colours " << i << " and " << j;
            }
    }
}

TEST_F(PicturesTest, MakingIsDeterministic) {
    for (const std::string name : {"ball/Stone", "backdrop/ocean", "compliment/Awesome", "ice/3"}) {
        // A second library makes the picture from scratch, since comparing library_ with itself
        // would prove nothing. The whole pixel arrays must be equal, so one differing value fails.
        engine::PictureLibrary other;
        art::RegisterPictures(other);
        EXPECT_EQ(Make(name)->rgba, other.Get(other.Find(name))->rgba) << name;
    }
}

TEST(Raster, EdgesAreAntiAliasedAndSoftShapesFadeToNothing) {
    art::Canvas c(64, 64);
    // Puts the origin at pixel position (32, 32) with one unit to a pixel, so the distances and
    // areas below can be read directly in pixels.
    c.SetView(art::vec2(32, 32), 1.0f);
    // The radius is deliberately not whole: the rim then cuts through the pixels on the axis
    // rather than running along their borders.
    c.Fill([](art::vec2 p) { return art::sdf::Circle(p, art::vec2(0), 20.3f); }, art::Solid(engine::kWhite));
    double area = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) area += c.AlphaAt(x, y);
    // The exact area is about 1294.6, so the allowed error of 4 is roughly 0.3 percent.
    EXPECT_NEAR(area, art::kPi * 20.3 * 20.3, 4.0);  // coverage sums to the true area within a few pixels
    // Pixel column 52 spans 20 to 21 units from the centre and the rim lies at 20.3, so about 0.3
    // of the pixel is covered. A hard edge would give 0 or 1 and fail one of the two bounds.
    EXPECT_GT(c.AlphaAt(52, 32), 0.1f);       // the edge pixel is partly covered
    EXPECT_LT(c.AlphaAt(52, 32), 0.9f);

    art::Canvas soft(64, 64);
    soft.SetView(art::vec2(32, 32), 1.0f);
    // The radius is 10 and the softness 8, so the glow ends 18 units from the centre.
    soft.FillSoft([](art::vec2 p) { return art::sdf::Circle(p, art::vec2(0), 10.0f); }, engine::kWhite, 8.0f);
    EXPECT_NEAR(soft.AlphaAt(32, 32), 1.0f, 1e-4f);
    EXPECT_GT(soft.AlphaAt(45, 32), 0.2f);  // 3.5 units out: still glowing
    EXPECT_LT(soft.AlphaAt(45, 32), 0.9f);
    // The centre of this pixel lies about 19.5 units out, past the end of the glow at 18. The
    // comparison is exact because the fade has to reach zero and not just come close to it.
    EXPECT_EQ(soft.AlphaAt(51, 32), 0.0f);  // beyond the softness: nothing
}

}  // namespace
