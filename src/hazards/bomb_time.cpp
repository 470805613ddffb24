// The timed bomb's countdown and its level object "BombTime".
#include "hazards/bomb_time.h"

#include <algorithm>
#include <cmath>

#include "art/pictures.h"
#include "chain/board.h"
#include "chain/sphere_controller.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/random.h"
#include "engine/templates.h"

void BombTime::Start() { StartSequence(taotimer(Rand().RangeInclusive(FIRST_MIN, FIRST_MAX))); }

engine::Sequence BombTime::taotimer(int a) {
    while (a > 0) {
        --a;
        shown_ = a;
        if (timer && static_cast<size_t>(a) < so.size()) timer->picture = so[static_cast<size_t>(a)];
        // A wait of 0 still lasts a frame: the 0 is seen before the level ends.
        co_await engine::WaitSeconds{static_cast<double>(a)};
        // While a card has the chains wait, the bomb waits with them.
        while (Board::Of(*this).ClockHeld()) co_await engine::NextFrame{};
    }
    exploded_ = true;
    Board::Of(*this).events.Raise(LevelEnded{false});
}

namespace {

// The bomb's look: it throbs faster as its digit falls, and its fuse spark flickers.
class BombTimeLook : public engine::Component {
public:
    engine::Ref<BombTime> bomb;
    void Update() override {
        if (!bomb) return;
        elapsed_ += Time().deltaTime;
        const int digit = std::max(bomb->Shown(), 0);
        const float rate = 2.0f + 6.0f / static_cast<float>(digit + 1);
        const float s = 1.0f + (digit <= 2 ? 0.08f : 0.04f) * std::max(0.0f, std::sin(elapsed_ * rate * 3.14159f));
        gameObject().localScale = {s, s, 1.0f};
    }

private:
    float elapsed_ = 0.0f;
};

struct BombTimeFields {
    float size = 1.2f;
};

void ReadJson(engine::JsonReader& reader, BombTimeFields& fields) {
    reader.Read("size", fields.size);
    reader.Check(fields.size >= 0.5f && fields.size <= 4.0f, "size", "a size from 0.5 to 4 (world units)");
}

// Where the digit window lies on the body picture, as shares of the body's size.
constexpr glm::vec2 kWindowCentre{-0.03f, -0.043f};
constexpr float kWindowShare = 0.44f;

engine::GameObject& MakeBombTime(engine::Engine& e, glm::vec3 at, const BombTimeFields& fields) {
    engine::GameObject& o = e.CreateObject("BombTime");
    o.SetPosition(at);
    o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kTimeBomb), glm::vec2{fields.size, fields.size});
    engine::GameObject& digit = e.CreateObject("Digit", &o);
    digit.localPosition = {kWindowCentre.x * fields.size, kWindowCentre.y * fields.size, -0.01f};
    const float side = kWindowShare * fields.size;
    auto& sprite = digit.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, glm::vec2{side, side});
    sprite.order = 1;
    BombTime& bomb = o.AddComponentWith<BombTime>([&](BombTime& b) {
        for (int d = 0; d <= 9; ++d) b.so.push_back(e.Pictures().Find(art::BombTimeDigitName(d)));
        b.timer = &sprite;
    });
    o.AddComponentWith<BombTimeLook>([&](BombTimeLook& l) { l.bomb = &bomb; });
    return o;
}

const engine::TemplateRegistration kBombTime{"BombTime", MakeBombTime};

}  // namespace
