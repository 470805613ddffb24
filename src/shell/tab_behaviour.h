// A row of tabs: each tab has a button, a content panel, a name object and a "selected" look; one tab's
// content and selected look are shown at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"

class TabBehaviour : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> tabButtons;
    std::vector<engine::Ref<engine::GameObject>> tabContents;
    std::vector<engine::Ref<engine::GameObject>> tabNameObjects;
    std::vector<engine::Ref<engine::GameObject>> selectedTabs;
    std::vector<std::string> tabName;
    int currentTab = 0;

    // The first tab whose content is active becomes the current one.
    void Start() override;
    // Plays the button sound and shows tab `index` (an index outside the tabs shows none).
    void SetCurrentTab(int index);
    void TabChanged(int index) { SetCurrentTab(index); }
    void TabVisible(int /*index*/) {}
    void TabSelected(int index);
    void TabUnselected(int index);
};
