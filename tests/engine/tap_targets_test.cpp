// Buttons scripted input can tap by name: only the ones a finger pressing their centre would really click,
// found with the same choice of element the engine's pointer pass makes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"

using namespace engine;

namespace {

class TapTargets : public ::testing::Test {
protected:
    // A button "play" in the middle and a dialog's overlay in front of it, switched off.
    void Build() {
        play = &MakeButton("play", {0, 0, 0});
        overlay = &Make("Overlay", {0, 0, -5});
        auto& blocker = overlay->AddComponent<UiElement>();
        blocker.size = {8, 14};
        blocker.interactable = false;
        overlay->SetActive(false);
        e.Step();
    }

    GameObject& Make(std::string name, glm::vec3 pos) {
        GameObject& o = e.CreateObject(std::move(name));
        o.localPosition = pos;
        made.push_back(&o);
        return o;
    }
    void Element(std::string name, glm::vec3 pos, glm::vec2 size) {
        Make(std::move(name), pos).AddComponent<UiElement>().size = size;
    }
    Button& MakeButton(std::string name, glm::vec3 pos) {
        GameObject& o = Make(name, pos);
        auto& b = o.AddComponent<Button>();
        b.size = {2, 1};
        b.tapName = std::move(name);
        b.AddListener([this] { ++clicks; });
        return b;
    }

    // A finger down on the point for one step and up in the next.
    void Tap(glm::vec2 at) {
        RawInput raw;
        raw.pointerDown = true;
        raw.pointerWorld = at;
        e.SetRawInput(raw);
        e.Step();
        raw.pointerDown = false;
        e.SetRawInput(raw);
        e.Step();
    }

    Engine e;
    std::vector<GameObject*> made;
    Button* play = nullptr;
    GameObject* overlay = nullptr;
    int clicks = 0;
};

TEST_F(TapTargets, OnlyAButtonAPressAtItsCentreWouldClickCanBeTapped) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool tappable;
        bool clickedByAPress;  // at its centre, whatever the name
    };
    const std::vector<Case> cases = {
        {"as made", [] {}, true, true},
        {"behind a dialog's overlay", [this] { overlay->SetActive(true); }, false, false},
        {"its object inactive", [this] { play->gameObject().SetActive(false); }, false, false},
        {"the component disabled", [this] { play->SetEnabled(false); }, false, false},
        {"not interactable", [this] { play->interactable = false; }, false, false},
        {"without a tap name", [this] { play->tapName.clear(); }, false, true},
        // No finger gets there.
        {"its centre off the screen", [this] { play->gameObject().localPosition = {0, 7, 0}; }, false, true},
        {"its centre under a nearer element", [this] { Element("Badge", {0.2f, 0, -1}, {1, 1}); }, false, false},
        {"an element behind it", [this] { Element("Panel", {0, 0, 1}, {6, 6}); }, true, true},
    };
    for (const Case& c : cases) {
        Build();
        c.change();
        const bool tappable = TappableButton(e, "play") == play;
        EXPECT_EQ(tappable, c.tappable) << c.what;
        EXPECT_EQ(CanBeTapped(*play), c.tappable) << c.what;
        // What the query says is what a real press at the centre does.
        const int before = clicks;
        Tap(TapPoint(*play));
        EXPECT_EQ(clicks - before, c.clickedByAPress ? 1 : 0) << c.what;
        for (GameObject* o : made) e.Destroy(*o);
        made.clear();
        e.Step();
    }
}

TEST_F(TapTargets, NamesAreLookedUpAmongTheTappableButtons) {
    Build();
    Button& map = MakeButton("map", {0, 3, 0});
    MakeButton("hidden", {0, -3, 0}).gameObject().SetActive(false);
    e.Step();
    EXPECT_EQ(TappableButton(e, "map"), &map);
    EXPECT_EQ(TappableButton(e, "hidden"), nullptr);
    EXPECT_EQ(TappableButton(e, "shop"), nullptr);
    EXPECT_EQ(TappableButtons(e), (std::vector<Button*>{play, &map}));
    // Two buttons of one name where both can be pressed: the one nearest the viewer.
    Button& nearer = MakeButton("map", {0, -3, -1});
    e.Step();
    EXPECT_EQ(TappableButton(e, "map"), &nearer);
    overlay->SetActive(true);
    EXPECT_TRUE(TappableButtons(e).empty());
    EXPECT_EQ(e.UiElementAt({0, 0}), overlay->GetComponent<UiElement>());
}

}  // namespace
