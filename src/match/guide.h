// One tutorial panel of the game scene, shown at the start of the levels that teach something.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class Guide : public engine::Component {
public:
    enum class Type : int32_t {
        SwitchBalls = 0, TipSkipBall = 1, TipSwitchBalls = 2, boss = 3, bossxanh = 4, ngaunhien = 5, lua = 6,
        khicau = 7, bang = 8, bossbang = 9, bossbien = 10, banhno = 11, bomtime = 12,
    };
    static constexpr int TYPE_COUNT = 13;
    static constexpr std::array<std::string_view, TYPE_COUNT> TYPE_NAMES = {
        "SwitchBalls", "TipSkipBall", "TipSwitchBalls", "boss", "bossxanh", "ngaunhien", "lua",
        "khicau", "bang", "bossbang", "bossbien", "banhno", "bomtime"};

    Type type = Type::SwitchBalls;           // editor
    engine::Ref<engine::GameObject> content;  // editor: the panel
    float autoHideAfterTime = -1.0f;         // editor; -1: stays until its guide is done

    static std::string_view NameOf(Type type);
    static bool IsDone(Type type);
    static void SetDone(Type type, bool isDone);
};
