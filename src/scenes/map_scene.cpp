// Scene 1, the level map: a road winds up from level 1 to a flag, one button per level file, through the
// campaign's worlds (each opened by its banner, its stretch tinted and grown with its own scenery); the
// column scrolls by dragging (with inertia) and by the mouse wheel. The top bar holds the way home and the
// ruby balance, the bottom bar the stars won so far and the shop.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "art/map_pictures.h"
#include "art/pictures.h"
#include "chain/level_file.h"
#include "chain/path_geometry.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "map/c_button.h"
#include "map/level_button.h"
#include "map/map_controller.h"
#include "map/map_footer.h"
#include "progress/currency_ballance.h"
#include "progress/level_controller.h"
#include "scenes/dialog_templates.h"
#include "scenes/scenes.h"
#include "scenes/shop_templates.h"
#include "scenes/widgets.h"
#include "scenes/worlds_on_map.h"
#include "shell/c_camera.h"
#include "shell/dialog_controller.h"
#include "shell/generic_buttons.h"
#include "shell/sound.h"
#include "shell/store_page.h"

namespace scenes {
namespace {

constexpr float kUi = engine::kUiUnitsPerWorld;

// Depths (world z, smaller is nearer): the map behind everything, the bars in front of it, the dialogs of
// art::layer in front of both.
constexpr float kMapZ = 51.0f;   // the scroll area; its content sits one unit nearer
constexpr float kBarsZ = -10.0f;
// Inside the content (local z): meadow, road, dashes, what grows beside the road, the buttons at 0.
constexpr float kGroundZ = 3.0f, kRoadZ = 2.0f, kDashZ = 1.9f, kDecorationZ = 1.0f, kFlagZ = 0.9f;

// The level column, in UI units of the content (y up from its bottom edge, x from the middle).
constexpr float kFirstLevelY = 330;  // clears the bottom bar and the stars under the button
constexpr float kLevelSpacing = 200;
constexpr float kAboveLastLevel = 560;  // the road on to the flag, and room for the top bar over it
constexpr float kFlagAboveLastLevel = 300;
constexpr float kRoadWidth = 104;       // the road picture across (the road itself is 0.9 of it)
constexpr float kRoadStep = 14;         // length of one road section
constexpr float kDashEvery = 46;
constexpr float kButtonSize = 165;  // the plaque picture; the plaque itself is 0.8 of it
constexpr float kButtonHit = 136;
constexpr float kStarSize = 50;

constexpr engine::Color kNumberOn = engine::kWhite;
constexpr engine::Color kNumberOff = engine::Color::Rgb(0xD3D6E0);
constexpr engine::Color kGold = engine::Color::Rgb(0xFFD45A);

engine::PictureId Pic(engine::Engine& e, std::string_view name) { return e.Pictures().Find(name); }

engine::GameObject& Place(engine::Engine& e, std::string name, glm::vec3 pos, engine::GameObject* parent) {
    engine::GameObject& o = e.CreateObject(std::move(name), parent);
    o.localPosition = pos;
    return o;
}

engine::SpriteRenderer& Sprite(engine::Engine& e, std::string name, std::string_view picture, glm::vec2 sizeUi,
                               glm::vec3 pos, engine::GameObject* parent, int order = 0) {
    auto& s = Place(e, std::move(name), pos, parent)
                  .AddComponent<engine::SpriteRenderer>(Pic(e, picture), sizeUi / kUi);
    s.order = order;
    return s;
}

// The level files Level_1.json, Level_2.json ... up to the first number that has none.
int CountLevels(const std::filesystem::path& levels) {
    int count = 0;
    std::error_code error;
    while (std::filesystem::is_regular_file(LevelFile::PathFor(levels, count + 1), error)) ++count;
    return count;
}

// Where level `index` (0 = level 1) sits: the road swings left and right as it climbs; `shift` is the room
// the world banners below it take.
glm::vec2 LevelPlace(int index, float shift) {
    const float i = static_cast<float>(index);
    return {165.0f * std::sin(0.92f * i) + 22.0f * std::sin(2.3f * i + 1.0f), kFirstLevelY + kLevelSpacing * i + shift};
}

// A deterministic hash for laying out the scenery: the same map on every visit, and no draw from the game's
// random generators.
uint32_t Scatter(int x, int y, uint32_t salt) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}
float Scatter01(int x, int y, uint32_t salt) { return static_cast<float>(Scatter(x, y, salt) >> 8) / 16777216.0f; }

float DistanceToPolyline(glm::vec2 p, const std::vector<glm::vec2>& line) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const glm::vec2 a = line[i], ab = line[i + 1] - a;
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (a + ab * t)));
    }
    return best;
}

// ---- the newest level's highlight ----

// The glow breathes behind the button, a ring spreads out from it, three twinkles circle it and the arrow
// over it bobs.
class LevelHighlight : public engine::Component {
public:
    static constexpr float kBreathe = 1.6f;  // seconds per cycle
    static constexpr float kPulse = 1.4f;
    engine::Ref<engine::SpriteRenderer> glow, pulse, pointer;
    std::vector<engine::Ref<engine::SpriteRenderer>> sparkles;

    void Update() override {
        const float t = static_cast<float>(Time().time);
        const float breathe = 0.5f + 0.5f * std::sin(t * 2 * 3.14159265f / kBreathe);
        if (glow) {
            glow->color.a = 0.6f + 0.4f * breathe;
            glow->gameObject().localScale = glm::vec3(0.92f + 0.12f * breathe, 0.92f + 0.12f * breathe, 1);
        }
        if (pulse) {
            const float u = std::fmod(t, kPulse) / kPulse;
            pulse->gameObject().localScale = glm::vec3(1 + 0.55f * u, 1 + 0.55f * u, 1);
            pulse->color.a = 0.9f * (1 - u) * (1 - u);
        }
        if (pointer) pointer->gameObject().localPosition.y = 1.12f + 0.1f * std::sin(t * 5.0f);
        for (size_t i = 0; i < sparkles.size(); ++i) {
            if (!sparkles[i]) continue;
            const float phase = static_cast<float>(i) * 2.0944f;
            const float angle = t * 0.9f + phase;
            engine::GameObject& o = sparkles[i]->gameObject();
            o.localPosition.x = 0.92f * std::cos(angle);
            o.localPosition.y = 0.92f * std::sin(angle);
            const float twinkle = std::abs(std::sin(t * 2.6f + phase));
            o.localScale = glm::vec3(0.45f + 0.6f * twinkle, 0.45f + 0.6f * twinkle, 1);
            sparkles[i]->color.a = 0.35f + 0.65f * twinkle;
        }
    }
};

engine::GameObject& MakeLevelHighlight(engine::Engine& e) {
    engine::GameObject& root = e.CreateObject("StarEffect");
    LevelHighlight& look = root.AddComponent<LevelHighlight>();
    // The glow goes behind the button it marks (the effect itself sits one unit in front of it).
    look.glow = &Sprite(e, "Glow", art::pic::kMapGlow, {300, 300}, {0, 0, 1.5f}, &root);
    look.pulse = &Sprite(e, "Pulse", art::pic::kMapPulse, {165, 165}, {0, 0, 0}, &root);
    for (int i = 0; i < 3; ++i)
        look.sparkles.emplace_back(&Sprite(e, "Sparkle" + std::to_string(i), art::pic::kMapSparkle, {40, 40}, {0, 0, -0.02f}, &root, 2));
    look.pointer = &Sprite(e, "Pointer", art::pic::kMapPointer, {54, 63}, {0, 1.12f, -0.03f}, &root, 3);
    return root;
}

// ---- the level buttons ----

engine::GameObject& MakeLevelButton(engine::Engine& e, int index, glm::vec2 at, engine::GameObject& parent,
                                    const std::filesystem::path& levelsFolder) {
    const std::string number = std::to_string(index + 1);
    engine::GameObject& o = Place(e, "Level" + number, {at.x / kUi, at.y / kUi, 0}, &parent);
    auto& face = o.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kMapNodeOpen), glm::vec2(kButtonSize / kUi));
    auto& button = o.AddComponent<engine::Button>();
    button.size = glm::vec2(kButtonHit / kUi);
    button.tapName = "level-" + number;
    auto& lock = Sprite(e, "Lock", art::pic::kLock, {54, 54}, {0.44f, -0.4f, -0.02f}, &o, 2);
    lock.picture = engine::kNoPicture;
    auto& label = *MakeLabel(e, "Number", "", {0, 0.03f, -0.01f}, 58, kNumberOn, &o).GetComponent<engine::TextRenderer>();
    label.order = 1;

    // Three slots in a smile under the button; a won star lies in each slot it earned.
    engine::GameObject& stars = Place(e, "Stars", {0, -0.72f, -0.03f}, &o);
    std::array<engine::GameObject*, 3> won{};
    for (int i = 0; i < 3; ++i) {
        const float side = static_cast<float>(i - 1);
        engine::GameObject& slot = Place(e, "Slot" + std::to_string(i + 1), {side * 0.47f, -0.07f * (1 - side * side), 0}, &stars);
        slot.SetAngleZ(-16.0f * side);
        slot.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kStarEmpty), glm::vec2(kStarSize * 0.86f / kUi)).order = 3;
        engine::GameObject& star = Place(e, "Star" + std::to_string(i + 1), {0, 0, -0.01f}, &slot);
        star.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kStarFull), glm::vec2(kStarSize / kUi)).order = 4;
        star.SetActive(false);
        won[static_cast<size_t>(i)] = &star;
    }
    stars.SetActive(false);

    o.AddComponentWith<CButton>([&](CButton& b) {
        b.images.push_back({&face, Pic(e, art::pic::kMapNodeOpen), Pic(e, art::pic::kMapNodeLocked)});
        b.images.push_back({&lock, engine::kNoPicture, Pic(e, art::pic::kLock)});
        b.texts.push_back({&label, kNumberOn, kNumberOff});
    });
    LevelButton& level = o.AddComponentWith<LevelButton>([&](LevelButton& l) {
        l.stars = &stars;
        l.star1 = won[0];
        l.star2 = won[1];
        l.star3 = won[2];
        l.starEffect = MakeLevelHighlight;
        l.levelText = &label;
        // Read when the button is pressed, as the game scene will read it: a broken record keeps the player here.
        l.levelProblem = [levelsFolder](int n) {
            const LevelLoad load = LevelFile::Load(LevelFile::PathFor(levelsFolder, n));
            return load ? std::string() : load.error;
        };
    });
    button.AddListener([] {
        if (Sound::instance) Sound::instance->PlayButton();
    });
    button.AddListener([ref = engine::Ref<LevelButton>(level)] {
        if (ref) ref->OnClick();
    });
    return o;
}

// ---- the road and the scenery ----

// The road through `points` (UI units of the content): short sections turned along it, dashes down its middle
// (left out under the buttons). Returns the polyline, for keeping the scenery off it.
std::vector<glm::vec2> MakeRoad(engine::Engine& e, const std::vector<glm::vec2>& points, engine::GameObject& content,
                                const std::vector<glm::vec2>& buttons) {
    std::vector<glm::vec3> nodes;
    for (glm::vec2 p : points) nodes.emplace_back(p, 0);
    std::vector<glm::vec2> dense;
    for (const glm::vec3& p : PathGeometry::Smooth(nodes, 24)) dense.emplace_back(p);
    if (dense.empty() || dense.front() != points.front()) dense.insert(dense.begin(), points.front());

    // Even steps along the curve.
    std::vector<glm::vec2> line{dense.front()};
    float carried = 0;
    for (size_t i = 1; i < dense.size(); ++i) {
        glm::vec2 from = dense[i - 1];
        float left = glm::length(dense[i] - from);
        const glm::vec2 dir = left > 0 ? (dense[i] - from) / left : glm::vec2(0, 1);
        while (carried + left >= kRoadStep) {
            from += dir * (kRoadStep - carried);
            left -= kRoadStep - carried;
            carried = 0;
            line.push_back(from);
        }
        carried += left;
    }
    if (line.back() != dense.back()) line.push_back(dense.back());

    engine::GameObject& road = Place(e, "Road", {0, 0, kRoadZ}, &content);
    const engine::PictureId section = Pic(e, art::pic::kMapRoad), dash = Pic(e, art::pic::kMapRoadDash);
    float sinceDash = kDashEvery * 0.5f;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const glm::vec2 a = line[i], b = line[i + 1];
        const float length = glm::length(b - a);
        if (length <= 0) continue;
        const float degrees = std::atan2(b.y - a.y, b.x - a.x) * 57.2957795f;
        engine::GameObject& part = Place(e, "Section", {(a.x + b.x) / 2 / kUi, (a.y + b.y) / 2 / kUi, 0}, &road);
        part.SetAngleZ(degrees);
        // A little longer than the step, so that no seam opens on the outside of a bend.
        part.AddComponent<engine::SpriteRenderer>(section, glm::vec2(length + 4, kRoadWidth) / kUi);

        sinceDash += length;
        if (sinceDash < kDashEvery) continue;
        sinceDash = 0;
        const bool underButton = std::any_of(buttons.begin(), buttons.end(),
                                             [&](glm::vec2 c) { return glm::length(c - a) < kButtonHit * 0.6f; });
        if (underButton) continue;
        engine::GameObject& mark = Place(e, "Dash", {a.x / kUi, a.y / kUi, kDashZ - kRoadZ}, &road);
        mark.SetAngleZ(degrees);
        mark.AddComponent<engine::SpriteRenderer>(dash, glm::vec2(24, 9) / kUi);
    }
    return line;
}

// Trees, bushes, stones and flowers (or what grows in the world of that stretch) on a jittered grid, kept off
// the road, the banners and away from the flag; the lower ones are drawn over the higher ones.
void MakeScenery(engine::Engine& e, engine::GameObject& content, float height, const std::vector<glm::vec2>& road,
                 glm::vec2 flag, const WorldsOnMap& worlds) {
    using Kind = art::MapDecorationKind;
    constexpr float kCell = 104;
    constexpr float kAspect = static_cast<float>(art::size::kMapDecoH) / art::size::kMapDecoW;
    constexpr float kGroundLine = 80.0f / 192.0f;  // the pictures' ground line, below their centre
    engine::GameObject& scenery = Place(e, "Scenery", {0, 0, kDecorationZ}, &content);
    const int rows = static_cast<int>(height / kCell) + 1;
    for (int row = 0; row < rows; ++row)
        for (int col = -4; col < 4; ++col) {
            if (Scatter01(col, row, 1u) > 0.56f) continue;
            const glm::vec2 ground((col + 0.15f + 0.7f * Scatter01(col, row, 2u)) * kCell,
                                   (row + 0.15f + 0.7f * Scatter01(col, row, 3u)) * kCell);
            float pick = Scatter01(col, row, 4u);
            const auto& kinds = worlds.SetAt(ground.y).kinds;
            const Kind* kind = &kinds.front();
            for (const Kind& k : kinds) {
                if (k.share <= 0) continue;
                kind = &k;
                if (pick < k.share) break;
                pick -= k.share;
            }
            const float scale = 0.85f + 0.3f * Scatter01(col, row, 5u);
            const glm::vec2 size(kind->width * scale, kind->width * scale * kAspect);
            const glm::vec2 middle = ground + glm::vec2(0, size.y * 0.45f);
            const float clearance = kRoadWidth * 0.5f + size.x * 0.42f;
            if (DistanceToPolyline(ground, road) < clearance || DistanceToPolyline(middle, road) < clearance) continue;
            if (glm::length(middle - flag) < 160) continue;
            if (worlds.OnBanner(ground, size.x * 0.4f) || worlds.OnBanner(middle, size.x * 0.4f)) continue;
            const glm::vec2 centre = ground + glm::vec2(0, size.y * kGroundLine);
            engine::GameObject& o = Place(e, std::string(kind->name), {centre.x / kUi, centre.y / kUi, 0}, &scenery);
            auto& sprite = o.AddComponent<engine::SpriteRenderer>(Pic(e, art::MapDecorationName(kind->name)), size / kUi);
            sprite.flipX = Scatter(col, row, 6u) % 2 == 0;
            sprite.order = -static_cast<int>(ground.y);
        }
}

// ---- the bars ----

void MakeHeader(engine::Engine& e, float top, float viewWidth) {
    constexpr float kBar = 130;
    const float barY = top - kBar / 2 / kUi;
    engine::GameObject& header = Place(e, "Header", {0, top - art::size::kMapHeaderH / 2.0f / kUi, kBarsZ}, nullptr);
    const float barWidth = std::max(art::size::kMapBarW / kUi, viewWidth);  // as wide as a wider screen
    header.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kMapHeader),
                                                glm::vec2(barWidth, art::size::kMapHeaderH / kUi));
    auto& blocker = header.AddComponent<engine::UiElement>();  // presses on the bar never reach the map
    blocker.size = glm::vec2(barWidth, kBar / kUi);
    blocker.interactable = false;
    const float y = barY - header.localPosition.y;

    engine::Button& back = MakeRoundButton(e, "back", art::MapIconName("Home"), {-2.95f, y, -0.05f}, 96, "blue", [] {},
                                           &header);
    back.tapName = "back";
    back.gameObject().AddComponentWith<ButtonGotoScene>([](ButtonGotoScene& b) {
        b.sceneIndex = kHome;
        b.useKeyCode = true;
    });
    MakeLabel(e, "Title", "Level Map", {-0.35f, y, -0.05f}, 50, kGold, &header);

    engine::GameObject& purse = Place(e, "Rubies", {2.45f, y, -0.04f}, &header);
    auto& pill = purse.AddComponent<engine::PanelRenderer>(glm::vec2(1.9f, 0.64f), engine::Color::Rgb(0x1E1640), 0.32f);
    pill.border = engine::Color::Rgb(0xFFD45A, 0.85f);
    pill.borderWidth = 0.03f;
    Sprite(e, "Ruby", art::pic::kRuby, {74, 74}, {-0.78f, 0.02f, -0.01f}, &purse, 1);
    engine::GameObject& balance = MakeLabel(e, "Balance", "", {0.18f, 0.0f, -0.01f}, 40, engine::kWhite, &purse);
    balance.GetComponent<engine::TextRenderer>()->order = 1;
    balance.AddComponent<CurrencyBallance>();
}

void MakeFooter(engine::Engine& e, float bottom, float viewWidth, int starsWon, int starsAll,
                std::function<void()> openShop) {
    constexpr float kBar = 150;
    const float pictureH = art::size::kMapFooterH;
    engine::GameObject& anchor = Place(e, "FooterAnchor", {0, 0, kBarsZ}, nullptr);
    // The scene is laid out for the fitted view, so the footer is already at the bottom edge; on a tall screen
    // it stays there.
    engine::GameObject& footer = Place(e, "Footer", {0, bottom + pictureH / 2 / kUi, 0}, &anchor);
    footer.AddComponentWith<MapFooter>([&](MapFooter& f) { f.tallPosition = footer.localPosition * kUi; });
    const float barWidth = std::max(art::size::kMapBarW / kUi, viewWidth);
    footer.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kMapFooter), glm::vec2(barWidth, pictureH / kUi));
    const float y = (-pictureH / 2 + kBar / 2) / kUi;  // the bar's middle; the shade above it is the rest
    engine::GameObject& bar = Place(e, "Bar", {0, y, 0}, &footer);
    auto& blocker = bar.AddComponent<engine::UiElement>();
    blocker.size = glm::vec2(barWidth, kBar / kUi);
    blocker.interactable = false;

    engine::GameObject& tally = Place(e, "Stars", {-2.2f, 0, -0.04f}, &bar);
    auto& pill = tally.AddComponent<engine::PanelRenderer>(glm::vec2(2.3f, 0.7f), engine::Color::Rgb(0x1E1640), 0.35f);
    pill.border = engine::Color::Rgb(0xFFD45A, 0.85f);
    pill.borderWidth = 0.03f;
    Sprite(e, "Star", art::pic::kStarFull, {84, 84}, {-0.88f, 0.02f, -0.01f}, &tally, 1);
    MakeLabel(e, "Count", std::to_string(starsWon) + " / " + std::to_string(starsAll), {0.2f, 0, -0.01f}, 40,
              engine::kWhite, &tally)
        .GetComponent<engine::TextRenderer>()->order = 1;

    MakeVideoRubiesButton(e, {-0.38f, 0.02f, -0.05f}, bar);
    engine::Button& shop = MakeButton(e, "shop", "", {1.75f, 0.02f, -0.05f}, {290, 108}, "green", std::move(openShop), &bar);
    shop.tapName = "shop";
    Sprite(e, "Icon", art::MapIconName("Shop"), {72, 72}, {-0.74f, 0.04f, -0.01f}, &shop.gameObject(), 1);
    MakeLabel(e, "Caption", "Shop", {0.28f, 0.04f, -0.01f}, 48, engine::kWhite, &shop.gameObject())
        .GetComponent<engine::TextRenderer>()->order = 1;
}

// The stars of the passed levels, each counted as its button shows it.
int StarsWon(int levels) {
    const int unlocked = LevelController::GetUnlockLevel();
    int total = 0;
    for (int level = 1; level <= levels && level < unlocked; ++level) {
        const int s = LevelController::GetNumStar(level, 1);
        if (s >= 1 && s <= 3) total += s;
    }
    return total;
}

}  // namespace

void BuildMapScene(engine::Engine& e, const std::filesystem::path& contentDir) {
    EnsurePersistentGroup(e);
    UICamera::Create(e);
    e.clearColor = engine::Color::Rgb(0x3E7A32);

    const auto rate = [address = StorePage::ReadAddress(contentDir / "settings.json")](
                          engine::Engine& en) -> engine::GameObject& { return MakeRateDialog(en, address); };
    MakeDialogController(e, {{DialogType::YesNo, MakeYesNoDialog},
                             {DialogType::Ok, MakeOkDialog},
                             {DialogType::Shop, MakeShopDialog},
                             {DialogType::Rate, rate}});

    const float h = UiCameraHeight(e);  // world units: half the view's height
    const float viewWidth = e.VisibleWorld().Size().x;
    const int levels = CountLevels(contentDir / "levels");
    const std::vector<World> worldList = WorldsFile::CampaignIn(contentDir);
    WorldsOnMap worlds(worldList, levels, kLevelSpacing);
    std::vector<glm::vec2> buttons;
    for (int i = 0; i < levels; ++i) buttons.push_back(LevelPlace(i, worlds.ShiftOf(i + 1)));
    const float lastY = levels > 0 ? buttons.back().y : kFirstLevelY;
    const float contentHeight = std::max(lastY + kAboveLastLevel, 2 * h * kUi);

    // The view: the scroll area over the whole screen; its content hangs from the view's bottom edge.
    engine::GameObject& view = Place(e, "LevelMap", {0, 0, kMapZ}, nullptr);
    auto& scroll = view.AddComponent<engine::ScrollArea>();
    scroll.size = {viewWidth, 2 * h};
    engine::GameObject& bottomEdge = Place(e, "BottomEdge", {0, -h, 0}, &view);
    engine::GameObject& content = Place(e, "Content", {0, 0, -1}, &bottomEdge);
    scroll.content = &content;

    const float tileH = art::size::kMapGroundH;
    // Tiles side by side as far as a wider screen shows, every other one mirrored so that their edges meet.
    const int columns = static_cast<int>(std::ceil((viewWidth * kUi / art::size::kMapGroundW - 1) / 2));
    for (int tile = -1; tile * tileH < contentHeight + tileH; ++tile)
        for (int column = -columns; column <= columns; ++column)
            Sprite(e, "Ground", art::pic::kMapGround, {art::size::kMapGroundW, tileH},
                   {column * art::size::kMapGroundW / kUi, (tile + 0.5f) * tileH / kUi, kGroundZ}, &content)
                .flipX = column % 2 != 0;

    const glm::vec2 flag(levels > 0 ? buttons.back().x * 0.3f : 0.0f, lastY + kFlagAboveLastLevel);
    std::vector<glm::vec2> roadPoints{{buttons.empty() ? 0.0f : buttons.front().x * 0.5f - 60.0f, -140.0f}};
    roadPoints.insert(roadPoints.end(), buttons.begin(), buttons.end());
    roadPoints.push_back(flag + glm::vec2(0, -70));  // into the hill under the flag
    const std::vector<glm::vec2> road = MakeRoad(e, roadPoints, content, buttons);
    worlds.Lay(buttons, contentHeight);
    worlds.Make(e, content, viewWidth, LevelController::GetUnlockLevel());
    MakeScenery(e, content, contentHeight, road, flag, worlds);
    Sprite(e, "Flag", art::pic::kMapFlag, {196, 224}, {flag.x / kUi, flag.y / kUi, kFlagZ}, &content);

    engine::GameObject& levelButtons = Place(e, "LevelButtons", {0, 0, 0}, &content);
    for (int i = 0; i < levels; ++i)
        MakeLevelButton(e, i, buttons[static_cast<size_t>(i)], levelButtons, contentDir / "levels");

    MakeHeader(e, h, viewWidth);
    auto controllerRef = std::make_shared<engine::Ref<MapController>>();
    MakeFooter(e, -h, viewWidth, StarsWon(levels), 3 * levels, [controllerRef] {
        if (*controllerRef) (*controllerRef)->OpenShop();
    });

    // Last: when it is created it scrolls the column the buttons above are on.
    engine::GameObject& host = e.CreateObject("MapController");
    MapController& controller = host.AddComponentWith<MapController>([&](MapController& m) {
        m.donotDestroyOnLoad = EnsurePersistentGroup;
        m.levelButtons = &levelButtons;
        m.content = &content;
        m.contentHeight = contentHeight;
        m.scrollArea = &scroll;
    });
    *controllerRef = &controller;
}

}  // namespace scenes
