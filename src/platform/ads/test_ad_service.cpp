/*
 * Plays an ad network inside the game's engine, with each ad a record in ads_. An ad passes from
 * Add through Load and FinishLoad to Show. Tick then builds its objects through Draw, keeps them
 * current through Refresh, and removes them once ShouldDraw says no. CloseFullScreen only clears
 * the open flag and queues the callbacks. Answers run as delayed calls on the host object; each
 * checks the Alive token first, and those about an ad look it up again by id, because the service
 * or the ad may have gone in the meantime.
 */
#include "platform/ads/test_ad_service.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"

namespace platform {

// The object the network's answers are hosted on; its step moves time on for the ad on the screen.
class AdHost : public engine::Component {
public:
    // A raw pointer, to be followed only after serviceAlive has shown that the service still
    // exists.
    TestAdService* service = nullptr;
    // Expires together with the service's own token, so a host that steps once more after the
    // service has gone does nothing.
    std::weak_ptr<const char> serviceAlive;
    void Update() override {
        if (!serviceAlive.expired()) service->Tick(Time().deltaTime);
    }
};

namespace {

constexpr float kDp = 0.01f;  // world units per dp: one dp is one unit of the 720 x 1280 design canvas
constexpr glm::vec2 kCard{5.8f, 6.9f};
constexpr float kStatusHeight = 0.36f;
constexpr float kHintHeight = 0.26f;
constexpr glm::vec2 kMedia{4.9f, 2.7f};
constexpr float kCloseSize = 0.84f;
constexpr float kTextMargin = 0.3f;

constexpr engine::Color kPaper = engine::Color::Rgb(0xFFFFFF);
constexpr engine::Color kEdge = engine::Color::Rgb(0xC9C4D9);
constexpr engine::Color kInk = engine::Color::Rgb(0x22202E);
constexpr engine::Color kSoftInk = engine::Color::Rgb(0x6B6780);
constexpr engine::Color kBadge = engine::Color::Rgb(0xFFC233);
constexpr engine::Color kBanner = engine::Color::Rgb(0x3D6BE0);
constexpr engine::Color kRewarded = engine::Color::Rgb(0x2E9E6A);
constexpr engine::Color kClose = engine::Color::Rgb(0xE0475B);
constexpr engine::Color kDim = engine::Color::Rgb(0x08070D, 0.94f);

// Pictures of the game when it registered them (a plain shape stands in otherwise).
constexpr std::string_view kClosePicture = "ui/roundbutton/red";
constexpr std::string_view kCloseIcon = "dialog/icon/Close";
constexpr std::string_view kVideoIcon = "shop/icon/Video";

engine::GameObject& Child(engine::Engine& e, std::string name, engine::GameObject& parent, glm::vec3 pos) {
    engine::GameObject& o = e.CreateObject(std::move(name), &parent);
    o.localPosition = pos;
    return o;
}

engine::PanelRenderer& Panel(engine::GameObject& o, glm::vec2 size, engine::Color color, float radius, int order) {
    auto& panel = o.AddComponent<engine::PanelRenderer>(size, color, radius);
    panel.order = order;
    return panel;
}

// One line no wider than `width`: a longer one is drawn smaller.
engine::TextRenderer& Text(engine::Engine& e, std::string name, std::string text, engine::GameObject& parent,
                           glm::vec3 pos, float height, float width, engine::Color color, bool bold, int order) {
    engine::GameObject& o = Child(e, std::move(name), parent, pos);
    const float drawn = e.Text().Width(text, height, bold);
    auto& label = o.AddComponent<engine::TextRenderer>(std::move(text), drawn > width ? height * width / drawn : height,
                                                       color);
    label.bold = bold;
    label.order = order;
    return label;
}

// A new text for a label, drawn smaller when it would be wider than `width`.
void SetFitted(engine::Engine& e, engine::TextRenderer& label, std::string text, float height, float width) {
    // Refresh calls this in every step, so an unchanged text leaves before the measuring. Only the
    // text is compared, so a label has to be given the same height and width each time.
    if (label.text == text) return;
    const float drawn = e.Text().Width(text, height, label.bold);
    label.lineHeight = drawn > width ? height * width / drawn : height;
    label.text = std::move(text);
}

// The yellow "TEST AD" mark every test ad carries.
void Badge(engine::Engine& e, engine::GameObject& parent, glm::vec3 pos, float height) {
    engine::GameObject& badge = Child(e, "Badge", parent, pos);
    // The sizes follow from the height: at 0.36 the panel is 1.188 wide and its text may take 1.08
    // of that, which leaves a margin on both sides.
    Panel(badge, {height * 3.3f, height}, kBadge, height * 0.3f, 2);
    Text(e, "Mark", "TEST AD", badge, {0, 0.0f, -0.005f}, height * 0.62f, height * 3.0f, kInk, true, 3);
}

const char* PositionName(engine::AdPosition position) {
    switch (position) {
        case engine::AdPosition::Top: return "top";
        case engine::AdPosition::Bottom: return "bottom";
        case engine::AdPosition::Center: return "middle";
    }
    return "?";
}

}  // namespace

// settings_ is declared before fill_, so the seed is read from the finished member and not from
// the parameter that was moved away. The same seed and the same order of requests give the same
// row of fills and refusals.
TestAdService::TestAdService(engine::Engine& engine, Settings settings)
    : engine_(engine), settings_(std::move(settings)), fill_(settings_.seed) {}

TestAdService::~TestAdService() {
    // The host lives only while its engine does, so a live host means the engine may still be used.
    if (host_) engine_.Destroy(host_->gameObject());
}

engine::Component& TestAdService::Host() {
    if (!host_) {
        engine::GameObject& o = engine_.CreateObject("TestAdService");
        // Delayed answers and drawn ads hang on this object, so it has to outlast a change of
        // scene.
        engine_.DontDestroyOnLoad(o);
        host_ = &o.AddComponentWith<AdHost>([this](AdHost& h) {
            h.service = this;
            h.serviceAlive = Alive();
        });
    }
    return *host_;
}

// ---------------------------------------------------------------- the ads

void TestAdService::Initialize(std::function<void()> done) {
    Host().Invoke("Initialize", 0, [alive = Alive(), done = std::move(done)] {
        if (!alive.expired() && done) done();
    });
}

engine::AdId TestAdService::Add(Ad ad) {
    Host();  // the answers need it
    // Ids start at 1 and are not handed out twice. That leaves 0 free to mean "no ad", and a late
    // answer for a destroyed ad can't reach a newer one.
    const engine::AdId id = ++lastId_;
    ads_.emplace(id, std::move(ad));
    return id;
}

// A new banner is neither loaded nor visible. It needs both Load and Show, in either order, before
// Tick draws it.
engine::AdId TestAdService::CreateBanner(const std::string& unitId, engine::AdSize size, engine::AdPosition position,
                                         engine::AdCallbacks callbacks) {
    Ad ad;
    ad.format = engine::AdFormat::Banner;
    ad.unitId = unitId;
    ad.size = size;
    ad.position = position;
    ad.callbacks = std::move(callbacks);
    return Add(std::move(ad));
}

engine::AdId TestAdService::CreateInterstitial(const std::string& unitId, engine::AdCallbacks callbacks) {
    return CreateFullScreen(engine::AdFormat::Interstitial, unitId, std::move(callbacks));
}

engine::AdId TestAdService::CreateRewarded(const std::string& unitId, engine::AdCallbacks callbacks) {
    return CreateFullScreen(engine::AdFormat::Rewarded, unitId, std::move(callbacks));
}

engine::AdId TestAdService::CreateFullScreen(engine::AdFormat format, const std::string& unitId,
                                             engine::AdCallbacks callbacks) {
    Ad ad;
    ad.format = format;
    ad.unitId = unitId;
    ad.callbacks = std::move(callbacks);
    return Add(std::move(ad));
}

TestAdService::Ad* TestAdService::Find(engine::AdId id) {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

const TestAdService::Ad* TestAdService::Find(engine::AdId id) const {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

void TestAdService::Later(engine::AdId id, std::function<void(const engine::AdCallbacks&)> call) {
    Host().Invoke("AdEvent", 0, [this, alive = Alive(), id, call = std::move(call)] {
        if (alive.expired()) return;
        // The id is looked up when the call runs, not when it is queued. An ad destroyed in
        // between gets none of its pending events, not even a reward already earned.
        const Ad* ad = Find(id);
        if (!ad) return;
        // A copy: the listener may destroy this ad or make new ones.
        const engine::AdCallbacks callbacks = ad->callbacks;
        call(callbacks);
    });
}

void TestAdService::Load(engine::AdId id) {
    Ad* ad = Find(id);
    if (!ad) return;
    // A visible banner that is loaded again leaves the screen until the answer comes, because only
    // the Loaded state is drawn.
    ad->state = LoadState::Loading;
    ad->used = false;
    // Two Loads 0.2 s apart with a loadSeconds of 0.5 fall due at 0.5 and 0.7. The first answer
    // carries generation 1 while the ad is at 2, so it is dropped and the listener hears only the
    // second.
    const uint64_t generation = ++ad->loadGeneration;
    Host().Invoke("Load", settings_.loadSeconds, [this, alive = Alive(), id, generation] {
        if (!alive.expired()) FinishLoad(id, generation);
    });
}

std::string TestAdService::LoadFailure(const Ad& ad) {
    // An empty result means that the request fills. The named failures are tested before the fill
    // rate, so they hold at every rate and use up no random number.
    if (ad.unitId.empty()) return "Test ad network: the request names no ad unit";
    if (std::find(settings_.failToLoad.begin(), settings_.failToLoad.end(), ad.unitId) != settings_.failToLoad.end())
        return "Test ad network: requests for the ad unit '" + ad.unitId + "' are set to fail (failToLoad)";
    if (settings_.fillRate >= 1) return {};
    // The top 53 bits as a fraction in [0, 1): the same on every standard library.
    const double draw = settings_.fillRate > 0 ? static_cast<double>(fill_() >> 11) * 0x1.0p-53 : 1.0;
    // A draw equal to the rate is refused: a generator value of 2^63 gives 0.5, which is no fill
    // at a rate of 0.5. At a rate of 0 the draw is fixed at 1.0, so every request is refused
    // without touching the generator.
    return draw < settings_.fillRate ? std::string() : std::string("No fill");
}

void TestAdService::FinishLoad(engine::AdId id, uint64_t generation) {
    Ad* ad = Find(id);
    if (!ad || ad->loadGeneration != generation || ad->state != LoadState::Loading) return;
    const std::string failure = LoadFailure(*ad);
    // The state is set before the listener is called, so a listener that asks IsLoaded or calls
    // Show at once sees the result of this request.
    ad->state = failure.empty() ? LoadState::Loaded : LoadState::Failed;
    const engine::AdCallbacks callbacks = ad->callbacks;  // the listener may destroy the ad
    if (failure.empty()) {
        if (callbacks.loaded) callbacks.loaded();
    } else if (callbacks.failedToLoad) {
        callbacks.failedToLoad(failure);
    }
}

bool TestAdService::IsLoaded(engine::AdId id) const {
    const Ad* ad = Find(id);
    // A full-screen ad stops counting as loaded once it has been shown, until another Load
    // succeeds. Show doesn't set the used flag on banners, so they stay loaded.
    return ad && ad->state == LoadState::Loaded && !ad->used;
}

std::string TestAdService::ShowFailure(const Ad& ad) const {
    // The ad's own open flag counts here too, so showing an ad that is already up fails in the
    // same way.
    if (FullScreenAd() != 0) return "Test ad network: another ad is on the screen";
    if (ad.state != LoadState::Loaded || ad.used) return "Test ad network: the ad is not loaded";
    if (std::find(settings_.failToShow.begin(), settings_.failToShow.end(), ad.unitId) != settings_.failToShow.end())
        return "Test ad network: the ad unit '" + ad.unitId + "' is set to fail to show (failToShow)";
    return {};
}

void TestAdService::Show(engine::AdId id) {
    Ad* ad = Find(id);
    if (!ad) return;
    if (ad->format == engine::AdFormat::Banner) {
        // This only records the wish; a banner that is still loading appears by itself once its
        // answer arrives.
        ad->visible = true;
        return;
    }
    if (std::string failure = ShowFailure(*ad); !failure.empty()) {
        // This also holds when the show failed because another ad was up. A show that comes before
        // the load has finished leaves the flag alone, so the request under way can still be used.
        if (ad->state == LoadState::Loaded) ad->used = true;  // a failed show spends it as a shown one would
        Later(id, [failure = std::move(failure)](const engine::AdCallbacks& c) {
            if (c.failedToShow) c.failedToShow(failure);
        });
        return;
    }
    ad->used = true;
    // Set now and not in the delayed call, so that a second Show in the same step already finds
    // the screen taken.
    ad->open = true;
    ad->watched = false;
    ad->openSeconds = 0;
    Later(id, [](const engine::AdCallbacks& c) {
        if (c.opened) c.opened();
    });
}

void TestAdService::Hide(engine::AdId id) {
    // The loaded state stays, so a later Show brings the banner back without a new request.
    // Full-screen ads ignore Hide.
    if (Ad* ad = Find(id); ad && ad->format == engine::AdFormat::Banner) ad->visible = false;
}

void TestAdService::Destroy(engine::AdId id) {
    auto it = ads_.find(id);
    if (it == ads_.end()) return;
    // The handle has to be saved before the record is erased, or nothing would be left to remove
    // the drawing by. Erasing an open ad also means that its listener hears no closed event.
    if (it->second.drawn) leftover_.push_back(it->second.drawn);
    ads_.erase(it);
}

bool TestAdService::IsShowing(engine::AdId id) const {
    const Ad* ad = Find(id);
    if (!ad) return false;
    if (ad->format == engine::AdFormat::Banner) return ad->visible && ad->state == LoadState::Loaded;
    return ad->open;
}

engine::AdId TestAdService::FullScreenAd() const {
    // At most one ad is open at a time, since ShowFailure refuses a second, so the first one found
    // is the answer.
    for (const auto& [id, ad] : ads_)
        if (ad.open) return id;
    return 0;
}

double TestAdService::FullScreenSeconds() const {
    // With no ad up this looks for id 0, which is never in the map, and the result is 0 seconds.
    const Ad* ad = Find(FullScreenAd());
    return ad ? ad->openSeconds : 0;
}

// The close button: a rewarded video run to its end pays first, then the ad is gone.
void TestAdService::CloseFullScreen(engine::AdId id) {
    Ad* ad = Find(id);
    // The button and the back key may both ask in the same step. The second request finds the ad
    // no longer open and ends here, so the reward and the closed event come once.
    if (!ad || !ad->open) return;
    // The button is inactive until this time has passed, but the back key gets here without it, so
    // the limit is tested again.
    if (ad->format == engine::AdFormat::Interstitial && ad->openSeconds < INTERSTITIAL_CLOSE_AFTER) return;
    ad->open = false;
    // Settled at the moment of closing, because a later Show resets watched.
    const bool paid = ad->format == engine::AdFormat::Rewarded && ad->watched;
    Later(id, [paid](const engine::AdCallbacks& c) {
        if (paid && c.earnedReward) c.earnedReward(engine::AdReward{REWARD_TYPE, REWARD_AMOUNT});
        if (c.closed) c.closed();
    });
}

// A tap on a banner would open the advertiser's page; here the player is back at once.
void TestAdService::ClickBanner(engine::AdId id) {
    Later(id, [](const engine::AdCallbacks& c) {
        if (c.opened) c.opened();
        if (c.closed) c.closed();
    });
}

// ---------------------------------------------------------------- drawing

glm::vec2 TestAdService::BannerSize(engine::AdSize size, glm::vec2 screen) {
    if (!size.smart) return glm::vec2(static_cast<float>(size.width), static_cast<float>(size.height)) * kDp;
    // A smart banner's height follows the screen's height in dp.
    const float heightDp = screen.y / kDp;
    // Both limits belong to the smaller size: exactly 720 dp gives 50 and exactly 400 gives 32. A
    // screen 12.8 units high is 1280 dp, so its banner is 90 dp or 0.9 units high.
    const float height = heightDp > 720 ? 90.0f : heightDp > 400 ? 50.0f : 32.0f;
    return {screen.x, height * kDp};
}

bool TestAdService::ShouldDraw(const Ad& ad) const {
    if (ad.format == engine::AdFormat::Banner) return ad.visible && ad.state == LoadState::Loaded;
    return ad.open;
}

// Each ad is aged first, then removed or drawn, then refreshed, so a new drawing has its place and
// texts within its first step. Listeners are reached only through delayed calls, so ads_ doesn't
// change under the loop.
void TestAdService::Tick(float deltaTime) {
    // The back key is the full-screen ad's close button (an interstitial's only once it may close). Later, so
    // that whoever reads the key in this step still finds the ad up and leaves the key to it.
    if (const engine::AdId up = FullScreenAd(); up && engine_.Input().backPressed)
        Host().Invoke("BackKey", 0, [this, alive = Alive(), up] {
            if (!alive.expired()) CloseFullScreen(up);
        });
    for (engine::Ref<engine::GameObject>& gone : leftover_)
        if (gone) engine_.Destroy(*gone);
    leftover_.clear();
    for (auto& [id, ad] : ads_) {
        if (ad.open) {
            ad.openSeconds += deltaTime;
            // The time is a sum of many small steps and may stop a hair short of the end. The
            // slack lets 4.9999995 count as 5 seconds.
            if (ad.format == engine::AdFormat::Rewarded && ad.openSeconds + 1e-6 >= REWARDED_SECONDS) ad.watched = true;
        }
        const bool wanted = ShouldDraw(ad);
        if (!wanted && ad.drawn) {
            engine_.Destroy(*ad.drawn);
            // Cleared by hand, so that a later show draws afresh no matter when the engine lets go
            // of the old object.
            ad.drawn.reset();
        }
        if (wanted && !ad.drawn) Draw(id, ad);
        if (ad.drawn) Refresh(ad);
    }
}

void TestAdService::Draw(engine::AdId id, Ad& ad) {
    // As a child of the host, the drawing stays through scene changes and goes when the destructor
    // removes the host.
    engine::GameObject& root = Child(engine_, ad.format == engine::AdFormat::Banner ? "TestBanner" : "TestFullScreenAd",
                                     Host().gameObject(), {0, 0, 0});
    ad.drawn = &root;
    if (ad.format == engine::AdFormat::Banner) DrawBanner(id, ad, root);
    else DrawFullScreen(id, ad, root);
}

void TestAdService::DrawBanner(engine::AdId id, Ad& ad, engine::GameObject& root) {
    engine::Engine& e = engine_;
    const glm::vec2 size = BannerSize(ad.size, e.VisibleWorld().Size());
    root.localPosition.z = BANNER_Z;
    engine::PanelRenderer& face = Panel(root, size, kPaper, std::min(size.y * 0.12f, 0.06f), 0);
    face.border = kEdge;
    face.borderWidth = 0.02f;
    // A real banner takes the taps that land on it.
    auto& button = root.AddComponent<engine::Button>();
    button.size = size;
    button.pressedScale = 1.0f;
    button.AddListener([this, alive = Alive(), id] {
        if (!alive.expired()) ClickBanner(id);
    });

    const std::string what = ad.size.smart ? std::string("Smart test banner")
                                           : std::to_string(ad.size.width) + " x " + std::to_string(ad.size.height) +
                                                 " test banner";
    const std::string where = std::string("At the ") + PositionName(ad.position) + " of the screen, no real ad";
    const float badgeH = std::min(size.y * 0.42f, 0.3f);
    const float badgeW = badgeH * 3.3f;
    // The height picks one of three layouts: a 300 x 250 banner (2.5 units) stacks badge and
    // lines, a 90 dp strip (0.9) sets two lines beside the badge, and a 50 dp strip (0.5) has room
    // for the first line only.
    if (size.y >= 0.95f) {  // room for the badge above two lines
        Badge(e, root, {-size.x / 2 + badgeW / 2 + 0.12f, size.y / 2 - badgeH / 2 - 0.1f, -0.01f}, badgeH);
        Text(e, "What", what, root, {0, -0.04f, -0.01f}, 0.3f, size.x - 2 * kTextMargin, kInk, true, 1);
        Text(e, "Where", where, root, {0, -size.y / 2 + 0.2f, -0.01f}, 0.2f, size.x - 2 * kTextMargin, kSoftInk, false, 1);
        return;
    }
    // A strip: the badge on the left, the lines beside it.
    Badge(e, root, {-size.x / 2 + badgeW / 2 + 0.15f, 0, -0.01f}, badgeH);
    // The space taken by the badge moves the text's middle right by half of it. For a 3.2 x 0.5
    // banner the badge is 0.693 wide, left is 0.993, and the text gets 1.907 units around x =
    // 0.4965.
    const float left = badgeW + 0.3f;
    const float width = size.x - left - kTextMargin;
    const float line = std::min(size.y * 0.3f, 0.3f);
    if (size.y >= 0.7f) {
        Text(e, "What", what, root, {left / 2, line * 0.55f, -0.01f}, line, width, kInk, true, 1);
        Text(e, "Where", where, root, {left / 2, -line * 0.7f, -0.01f}, line * 0.7f, width, kSoftInk, false, 1);
        return;
    }
    Text(e, "What", what, root, {left / 2, 0, -0.01f}, line, width, kInk, true, 1);
}

void TestAdService::DrawFullScreen(engine::AdId id, Ad& ad, engine::GameObject& root) {
    engine::Engine& e = engine_;
    const bool rewarded = ad.format == engine::AdFormat::Rewarded;
    root.localPosition.z = FULL_SCREEN_Z;

    // The backdrop hides the game and takes every press that misses the close button.
    engine::GameObject& dim = Child(e, "Backdrop", root, {0, 0, 0});
    // The extra 0.4 reaches 0.2 past each edge of the visible area.
    const glm::vec2 screen = e.VisibleWorld().Size() + glm::vec2(0.4f);
    Panel(dim, screen, kDim, 0, 0);
    auto& blocker = dim.AddComponent<engine::UiElement>();
    blocker.size = screen;
    blocker.interactable = false;

    engine::GameObject& card = Child(e, "Card", root, {0, 0, -0.01f});
    Panel(card, kCard, kPaper, 0.3f, 0);
    const float inner = kCard.x - 2 * kTextMargin;
    Badge(e, card, {-kCard.x / 2 + 0.75f, kCard.y / 2 - 0.45f, -0.01f}, 0.36f);
    Text(e, "Title", rewarded ? "Rewarded video" : "Interstitial", card, {0, kCard.y / 2 - 1.15f, -0.01f}, 0.56f, inner,
         kInk, true, 1);
    Text(e, "Note", "This is a test ad: no real ad is shown", card, {0, kCard.y / 2 - 1.75f, -0.01f}, 0.27f, inner,
         kSoftInk, false, 1);

    engine::GameObject& media = Child(e, "Media", card, {0, 0.1f, -0.01f});
    Panel(media, kMedia, rewarded ? kRewarded : kBanner, 0.2f, 1);
    // Without the registered picture the icon is left out, and the caption below still explains
    // the ad.
    if (rewarded && e.Pictures().Find(kVideoIcon) != engine::kNoPicture) {
        Child(e, "Icon", media, {0, 0.25f, -0.01f})
            .AddComponent<engine::SpriteRenderer>(e.Pictures().Find(kVideoIcon), glm::vec2{1.3f, 1.3f})
            .order = 2;
    }
    Text(e, "Caption", rewarded ? "Watch to the end for the reward" : "Test interstitial", media,
         {0, rewarded ? -0.85f : 0.0f, -0.01f}, rewarded ? 0.3f : 0.5f, kMedia.x - 0.4f, engine::kWhite, true, 2);

    if (rewarded) {
        engine::GameObject& track = Child(e, "Track", card, {0, -1.6f, -0.01f});
        Panel(track, {kMedia.x, 0.24f}, kEdge, 0.12f, 1);
        engine::GameObject& fill = Child(e, "Fill", track, {0, 0, -0.005f});
        // Starts as a sliver; Refresh sets its width and position from the time watched.
        ad.progress = &Panel(fill, {0.01f, 0.24f}, kRewarded, 0.12f, 2);
    }
    // Both lines start empty because Refresh fills them later in the same Tick. It fits them with
    // the same heights and inner width as here, and those have to stay in step.
    ad.status = &Text(e, "Status", "", card, {0, rewarded ? -2.2f : -1.95f, -0.01f}, kStatusHeight, inner, kInk, true, 1);
    ad.hint = &Text(e, "Hint", "", card, {0, rewarded ? -2.7f : -2.45f, -0.01f}, kHintHeight, inner, kSoftInk, false, 1);

    // The centre lies 0.3 inside the card's corner and the button is 0.84 across, so it sticks out
    // 0.12 past both edges.
    engine::GameObject& close = Child(e, "Close", card, {kCard.x / 2 - 0.3f, kCard.y / 2 - 0.3f, -0.03f});
    if (const engine::PictureId face = e.Pictures().Find(kClosePicture); face != engine::kNoPicture) {
        close.AddComponent<engine::SpriteRenderer>(face, glm::vec2{kCloseSize, kCloseSize}).order = 3;
    } else {
        Panel(close, {kCloseSize, kCloseSize}, kClose, kCloseSize / 2, 3);
    }
    if (const engine::PictureId icon = e.Pictures().Find(kCloseIcon); icon != engine::kNoPicture) {
        Child(e, "Icon", close, {0, 0, -0.01f})
            .AddComponent<engine::SpriteRenderer>(icon, glm::vec2{kCloseSize * 0.55f, kCloseSize * 0.55f})
            .order = 4;
    } else {
        Text(e, "Icon", "X", close, {0, 0.0f, -0.01f}, kCloseSize * 0.55f, kCloseSize, engine::kWhite, true, 4);
    }
    auto& button = close.AddComponent<engine::Button>();
    button.size = {kCloseSize, kCloseSize};
    button.tapName = CLOSE_TAP;
    button.AddListener([this, alive = Alive(), id] {
        if (!alive.expired()) CloseFullScreen(id);
    });
    // Kept so that Refresh can hold an interstitial's button back until the ad may be closed.
    ad.closeButton = &close;
}

// What changes while an ad is drawn: the place a banner keeps on the screen, a full-screen ad's countdown.
engine::WorldRect TestAdService::PlaceOnScreen(const Ad& ad) const {
    const engine::WorldRect screen = engine_.VisibleWorld();
    if (ad.format != engine::AdFormat::Banner) return screen;
    const glm::vec2 size = BannerSize(ad.size, screen.Size());
    glm::vec2 at = screen.Center();
    // World y grows upwards: on a screen from -6.4 to 6.4 a banner 0.5 high sits at y = -6.15 at
    // the bottom and 6.15 at the top. A centred one keeps the screen's middle.
    if (ad.position == engine::AdPosition::Bottom) at.y = screen.min.y + size.y / 2;
    if (ad.position == engine::AdPosition::Top) at.y = screen.max.y - size.y / 2;
    return {at - size / 2.0f, at + size / 2.0f};
}

std::optional<engine::WorldRect> TestAdService::Area(engine::AdId id) const {
    const Ad* ad = Find(id);
    // Worked out from the ad's state and not from its objects, so the area is already known right
    // after Show, before Tick has drawn anything.
    if (!ad || !IsShowing(id)) return std::nullopt;
    return PlaceOnScreen(*ad);
}

void TestAdService::Refresh(Ad& ad) {
    // Needs ad.drawn to be set, which Tick checks before the call. The place is worked out anew in
    // each step, so the ad follows a change of the visible area.
    const glm::vec2 at = PlaceOnScreen(ad).Center();
    ad.drawn->localPosition.x = at.x;
    ad.drawn->localPosition.y = at.y;
    if (ad.format == engine::AdFormat::Banner) return;
    const float inner = kCard.x - 2 * kTextMargin;
    auto say = [&](std::string status, std::string hint) {
        if (ad.status) SetFitted(engine_, *ad.status, std::move(status), kStatusHeight, inner);
        if (ad.hint) SetFitted(engine_, *ad.hint, std::move(hint), kHintHeight, inner);
    };
    if (ad.format == engine::AdFormat::Interstitial) {
        // Rounded up for the text, so the count doesn't show 0 while the button is still hidden:
        // after 0.5 s it reads 2, after 1.2 s it reads 1.
        const double left = INTERSTITIAL_CLOSE_AFTER - ad.openSeconds;
        const bool closable = left <= 0;
        if (ad.closeButton) ad.closeButton->SetActive(closable);
        if (closable) say("Close the ad to go back to the game", "");
        else say("Thanks for waiting", "You can close this ad in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
        return;
    }
    const double shown = std::min(ad.openSeconds, REWARDED_SECONDS);
    if (ad.progress) {
        // Halfway through, the width is 2.45 and the centre moves to (2.45 - 4.9) / 2 = -1.225,
        // which keeps the left edge at -2.45 while the bar grows to the right.
        const float width = std::max(0.01f, kMedia.x * static_cast<float>(shown / REWARDED_SECONDS));
        ad.progress->size.x = width;
        ad.progress->gameObject().localPosition.x = (width - kMedia.x) / 2;
    }
    // The slack keeps a rounding residue from adding a second: 1.9999999 s watched leaves
    // 3.0000001, which would otherwise round up to 4 instead of 3.
    const int left = static_cast<int>(std::ceil(REWARDED_SECONDS - shown - 1e-6));
    if (ad.watched) say("Reward earned!", "Close the video to collect it");
    else say("Reward in " + std::to_string(left) + " s", "Closing the video now gives no reward");
}

}  // namespace platform
