// A booster button's counter label: the stored count of one booster, kept up to date by the count's change
// event. An empty count shows the button's "+" look instead of the number (the press opens the shop).
#pragma once

#include <optional>

#include "engine/object.h"
#include "progress/event.h"

class BoosterNumber : public engine::Component {
public:
    int boosterID = 0;  // editor: the booster count shown
    // Editor, both optional: the badge the number sits on, and what replaces it when none are left.
    engine::Ref<engine::GameObject> countBadge;
    engine::Ref<engine::GameObject> emptyBadge;

    ~BoosterNumber() override;
    void Start() override;
    void OnDestroy() override;

    // Writes the stored count in decimal into the label of this object.
    void Show();

private:
    void StopListening();
    std::optional<Event<int>::Subscription> subscription_;
};
