// Shows and finishes the tutorial panels of the scene by guide type.
#pragma once

#include <vector>

#include "chain/board.h"
#include "engine/object.h"
#include "match/guide.h"

class GuideController : public engine::Component, public BoardPart<GuideController> {
public:
    std::vector<engine::Ref<Guide>> guides;

    void Awake() override { JoinBoard(this); }

    void Show(Guide::Type type);
    bool IsShowing(Guide::Type type) const;
    bool IsAnyShowing() const;
    void Done(Guide::Type type);

private:
    void RefreshGuides();
};
