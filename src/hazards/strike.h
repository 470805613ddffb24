// A strike point: every `every` seconds a bolt falls at its place for a moment, carrying one of the tags the
// chain's balls react to ("thunder" freezes, "thunder1" turns black, "thunder2" hidden, "thunder3" black or
// hidden, "thunder4" maybe either, "thunder5" a random colour, "xoabang" thaws, "bua" hammers the ball away).
// Put on a path, it strikes the chain ball passing under it. A ring on the spot glows brighter as the next
// bolt nears, so a player sees it coming.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/sequence.h"

class TagStrike : public engine::Component {
public:
    std::string tag;
    float every = 5.0f;  // seconds between bolts (the first after one interval)
    engine::Ref<engine::GameObject> bolt;  // the tagged trigger, there only while it strikes

    static constexpr float STRIKE_TIME = 0.25f;
    static constexpr std::array<std::string_view, 8> TAGS = {"thunder",  "thunder1", "thunder2", "thunder3",
                                                             "thunder4", "thunder5", "xoabang",  "bua"};

    void Start() override;
    // Seconds until the next bolt (0 while one strikes).
    float UntilStrike() const;

private:
    engine::Sequence Strike();
    double nextAt_ = 0.0;
};
