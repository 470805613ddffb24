#include "app/game.h"

#include <SDL.h>

#include "art/pictures.h"
#include "art/sounds.h"
#include "engine/log.h"
#include "scenes/scenes.h"

namespace app {

std::filesystem::path DefaultDataDir() {
    char* pref = SDL_GetPrefPath("chainpop", "chainpop");
    if (!pref) return std::filesystem::current_path() / "chainpop-data";
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
}

std::filesystem::path FindContentDir(const std::string& given, const char* argv0) {
    if (!given.empty()) return given;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        for (auto candidate : {exe.parent_path() / "data", exe.parent_path().parent_path() / "data"})
            if (std::filesystem::is_directory(candidate / "levels", ec)) return candidate;
    }
    (void)argv0;
    return CHAINPOP_SOURCE_DATA_DIR;
}

Game::Game(const Options& options) : engine_(std::make_unique<engine::Engine>(options.seed)) {
    contentDir_ = FindContentDir(options.contentDir, nullptr);
    art::RegisterPictures(engine_->Pictures());
    art::RegisterClips(engine_->Clips());
    scenes::RegisterScenes(*engine_);
}

Game::~Game() = default;

void Game::Start() { engine_->LoadScene(scenes::kHome); }

}  // namespace app
