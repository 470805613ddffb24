/*
 * Swaps the picture only while the animator is idle, so DoTask never changes the word of a running
 * banner.
 */
#include "match/compliment.h"

void Compliment::DoTask(Type type) {
    if (!IsAvailable2Show()) return;
    const auto index = static_cast<size_t>(type);
    if (sRenderer && index < sprites.size()) sRenderer->picture = sprites[index];
    anim->SetTrigger(SHOW_TRIGGER);
}

bool Compliment::IsAvailable2Show() const { return anim && anim->IsInState(IDLE_STATE); }
