// Every sound of the game, synthesised once at start-up: the game-event effects (named after the
// `Sound::Others` values), the button click and the music loops.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace art {

void RegisterClips(engine::ClipLibrary& library);

// The effect names in the order of their `Sound::Others` numbers (0 .. 31).
inline constexpr std::array<std::string_view, 32> kEffectNames = {
    "Shoot",         "Hit",          "Explosion",       "Match",          "FireBall",  "MoveBack",  "Pause",
    "Win",           "Fail",         "ChangeColor",     "Ganchet",        "Trungboss", "Trungcannon",
    "cannonxuathien", "trungboss2",  "boss2xuathien",   "trungbossbienhinh", "bossbienhinhban", "chapbanh",
    "bosstrum",      "c1",           "c2",              "c3",             "c4",        "c5",        "booter",
    "bossdie",       "banhra",       "trungcannon",     "timer",          "Bomtime",   "Trungboss1"};

// The generic button click (`Sound::Button` `Default`).
inline constexpr std::string_view kButtonClip = "Button";

// Music loops by `Music::Type` name (Home = 1 ... Main3 = 4, then the worlds' tracks Meadow = 5 ... Ember = 10).
inline constexpr std::array<std::string_view, 10> kMusicNames = {"Home",  "Main1", "Main2",  "Main3", "Meadow",
                                                                 "Grove", "Reef",  "Sweets", "Frost", "Ember"};

inline constexpr int kEffectSampleRate = 44100;
inline constexpr int kMusicSampleRate = 22050;

// One clip made on its own (RegisterClips makes them all); an unknown name gives an empty clip. Safe to call
// from several threads at once.
engine::AudioClip MakeClip(std::string_view name);

// Every clip's name, in the order RegisterClips registers them (the order that gives their ids).
std::vector<std::string_view> ClipNames();

}  // namespace art
