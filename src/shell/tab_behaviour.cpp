/*
 * Switches tabs by walking the content panels and turning each one's content and selected look on
 * or off. Start changes no object; it only reads which panel is already active.
 */
#include "shell/tab_behaviour.h"

#include "shell/sound.h"

namespace {
// Indices out of range and empty references are skipped, so the two lists may differ in length.
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, int index, bool active) {
    if (index < 0 || static_cast<size_t>(index) >= objects.size()) return;
    if (engine::GameObject* o = objects[static_cast<size_t>(index)].get()) o->SetActive(active);
}
}  // namespace

// With no active content, currentTab keeps its earlier value, 0 by default.
void TabBehaviour::Start() {
    for (size_t i = 0; i < tabContents.size(); ++i) {
        if (tabContents[i] && tabContents[i]->activeSelf()) {
            currentTab = static_cast<int>(i);
            return;
        }
    }
}

void TabBehaviour::SetCurrentTab(int index) {
    if (Sound::instance) Sound::instance->PlayButton();
    currentTab = index;
    for (int i = 0; i < static_cast<int>(tabContents.size()); ++i) {
        TabVisible(i);
        if (i == index)
            TabSelected(i);
        else
            TabUnselected(i);
    }
}

void TabBehaviour::TabSelected(int index) {
    SetActive(tabContents, index, true);
    SetActive(selectedTabs, index, true);
}

void TabBehaviour::TabUnselected(int index) {
    SetActive(tabContents, index, false);
    SetActive(selectedTabs, index, false);
}
