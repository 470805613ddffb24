// The life icons of a boss (its HealthBossManager): a plate of five hearts, entry k with k of them full, entry 5
// (many lives) all full under a golden rim.
#include <string>

#include "art/makers.h"
#include "art/pictures.h"

namespace art {
namespace {

constexpr int kWidth = size::kBossLivesW, kHeight = size::kBossLivesH;

engine::Picture LivesPlate(int full) {
    Canvas c(kWidth, kHeight);
    c.SetView(vec2(kWidth * 0.5f, kHeight * 0.5f), kHeight * 0.5f - 2.0f);
    const vec2 half(4.3f, 0.9f);
    const Color rim = full >= 5 ? Hex(0xFFC93C) : Hex(0x9AA2C0);
    c.FillSoft([&](vec2 p) { return sdf::Box(p - vec2(0.06f, 0.08f), vec2(0), half, 0.7f); }, Hex(0x000000, 0.45f), 0.1f);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), half, 0.7f); },
           VerticalGradient(-half.y, half.y, Hex(0x2A2F44, 0.92f), Hex(0x151827, 0.92f)), Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return std::abs(sdf::Box(p, vec2(0), half, 0.7f)) - 0.05f; }, Solid(rim), Blend::Over, {}, 2);
    for (int i = 0; i < 5; ++i) DrawHeart(c, vec2(-3.2f + 1.6f * static_cast<float>(i), 0.02f), 0.62f, i < full);
    return c.ToPicture();
}

}  // namespace

std::string BossLivesPictureName(int entry) { return std::string(pic::kBossLivesPrefix) + std::to_string(entry); }

void ForEachBossLivesPicture(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add) {
    for (int entry = 0; entry <= 5; ++entry) add(BossLivesPictureName(entry), [entry] { return LivesPlate(entry); });
}

}  // namespace art
