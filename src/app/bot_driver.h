// The autoplay bot as an input driver: it sets the finger before every step, as a player's hand would.
#pragma once

#include "app/input_driver.h"
#include "bot/autoplay.h"
#include "engine/engine.h"

namespace app {

class BotDriver : public InputDriver {
public:
    explicit BotDriver(engine::Engine& engine) : engine_(engine) {}
    void Prepare(int64_t /*step*/, engine::RawInput& raw) override { raw = bot.NextInput(engine_); }

    bot::Autoplay bot;

private:
    engine::Engine& engine_;
};

}  // namespace app
