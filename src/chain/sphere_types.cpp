// Name tables of the ball kinds and states, in number order so a value indexes its own name.
#include "chain/sphere_types.h"

#include <array>

namespace {

// Position is meaning here: "Pusher" stands seventh because its value is 6. A new kind needs its
// name at the same position and a larger TYPE_COUNT.
constexpr std::array<std::string_view, SphereKinds::TYPE_COUNT> kTypeNames = {
    "Sphere1", "Sphere2", "Sphere3", "Sphere4",  "Sphere5", "Sphere6",   "Pusher", "MultiColor",
    "Bomb",    "WillExplode", "Trace", "Color",  "Hidden",  "Black",     "Fire",   "Ultimate",
    "Ghost",   "Thunder", "BombTime", "Laser",   "Arrow",   "Stone",
};

constexpr std::array<std::string_view, SphereKinds::STATUS_COUNT> kStatusNames = {
    "Preparing", "Joining", "Moving", "Flying", "Exploding", "Destroyed",
};

template <class E, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    // A negative value turns into a huge index, so the one comparison below catches both ends and
    // gives "?".
    auto index = static_cast<size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

// Exact, case-sensitive search; the position found becomes the value, so "Bomb" gives 8. Callers
// must spell out E, since no argument reveals it.
template <class E, size_t N>
std::optional<E> ValueOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

std::string_view TypeName(SphereKinds::Type type) { return NameOf(kTypeNames, type); }
std::string_view StatusName(SphereKinds::Status status) { return NameOf(kStatusNames, status); }

std::optional<SphereKinds::Type> ParseType(std::string_view name) {
    return ValueOf<SphereKinds::Type>(kTypeNames, name);
}

std::optional<SphereKinds::Status> ParseStatus(std::string_view name) {
    return ValueOf<SphereKinds::Status>(kStatusNames, name);
}
