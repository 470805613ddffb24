// The label that shows the ruby balance: the text of its object's TextRenderer follows every balance change.
#pragma once

#include <optional>

#include "engine/instance.h"
#include "engine/object.h"
#include "progress/event.h"

class CurrencyBallance : public engine::Component, public engine::HasInstance<CurrencyBallance> {
public:
    ~CurrencyBallance() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Writes the balance as decimal text into the label of its own object.
    void UpdateBalance();
    // The handler of CurrencyController::onBalanceChanged; other screens also call it through `instance`.
    void OnBalanceChanged();

private:
    void StopListening();
    std::optional<Event<>::Subscription> subscription_;
};
