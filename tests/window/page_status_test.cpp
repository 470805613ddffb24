// What the browser's page reads of the game (page_status.h): the home screen with its Play button where a
// press reaches it, then a level played by the bot to its end, its stars stored.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/bot_driver.h"
#include "app/game.h"
#include "app/options.h"
#include "app/page_status.h"
#include "engine/engine.h"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(PageStatus, TellsTheScreenTheButtonsAndTheLevelsEnd) {
    const fs::path dir = fs::temp_directory_path() / ("chainpop_page_status_" + std::to_string(getpid()));
    fs::remove_all(dir);
    Options options;
    options.headless = true;
    options.dataDir = dir.string();
    options.seed = 1;
    {
        Game game(options);
        game.Start();
        engine::Engine& engine = game.Engine();
        for (int i = 0; i < 60; ++i) engine.Step();
        const nlohmann::ordered_json home = PageStatus(engine);
        EXPECT_EQ(home["scene"], "home");
        ASSERT_TRUE(home["taps"].contains("play")) << home.dump();
        const auto& play = home["taps"]["play"];
        EXPECT_GT(play[2].get<float>(), 0);  // x, y, width, height in screen pixels, within the screen
        EXPECT_LT(play[0].get<float>() + play[2].get<float>(), engine.ScreenWidth() + 1);
        EXPECT_EQ(home["outcome"], "none");
        EXPECT_EQ(home["storedStars"], 0);
        EXPECT_TRUE(home["storedConfig"].is_null());
        EXPECT_TRUE(home["dialogs"].empty());
    }
    options.level = 1;
    options.autoplay = true;
    Game game(options);
    game.Start();
    engine::Engine& engine = game.Engine();
    BotDriver bot(engine, BotDriver::Mode::Level);
    engine::RawInput input;
    nlohmann::ordered_json status;
    for (int64_t step = 1; step <= 60 * 600; ++step) {
        input.backPresses = 0;
        input.pointerPresses = 0;
        bot.Prepare(step, input);
        input.pointerCanvas = engine.WorldToCanvas(input.pointerWorld);
        engine.SetRawInput(input);
        engine.Step();
        if (step % 60 == 0 && (status = PageStatus(engine))["outcome"] != "running") break;
    }
    EXPECT_EQ(status["scene"], "game");
    EXPECT_EQ(status["outcome"], "win") << status.dump();
    EXPECT_GE(status["stars"].get<int>(), 1);
    EXPECT_EQ(status["storedStars"], status["stars"]) << "the stars are stored as the level ends";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace app
