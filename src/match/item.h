// The pick-ups that float on the playing field for a while: a shot that touches one is used up and the item's
// effect happens at once. Every item object carries one of the subclasses, a trigger and the tag "Item".
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "chain/template_names.h"
#include "engine/object.h"

class Sphere;

class Item : public engine::Component {
public:
    // What the item does: each kind is a subclass below, made by its own template.
    enum class Kind : int { Arrow, Laser, Bomb, Color, MultiColor, Pause, Backward, RainBomb, Coin };
    static constexpr int KIND_COUNT = 9;
    // The template of each kind, by kind; dumps name an item by it.
    static constexpr std::array<std::string_view, KIND_COUNT> TEMPLATE_NAMES = {
        templates::kItemArrow,    templates::kItemLaser,    templates::kItemBomb,
        templates::kItemColor,    templates::kItemMultiColor, templates::kItemPause,
        templates::kItemBackward, templates::kItemRainBomb, templates::kItemCoin};

    const Kind kind;
    engine::Ref<Sphere> flyingSphere;  // the shot that touched the item

    static constexpr float LIFE_TIME = 10.0f;   // an item nobody hits goes after this long
    static constexpr float VANISH_TIME = 0.1f;  // a hit item goes after this long

    void Start() override;
    // While the chains' clock is held (a card is up) the item's life stands too.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The effect; every override runs this base first: the item goes, and so does the shot.
    virtual void DoTask();
    void MyDestroy();

    // Whether a shot has taken the item (it is on its way out).
    bool IsUsed() const { return used_; }
    // Seconds since the item's first frame.
    float Age() const;

    // Whether `ball` touching an item is a shot: a flying ball, or one whose own reaction to this very
    // contact has just blown it up in flight (a ball that never joined a chain and has a flight direction).
    static bool IsShot(const Sphere& ball);

protected:
    explicit Item(Kind itemKind) : kind(itemKind) {}

private:
    bool used_ = false;
    bool lifeHeld_ = false;
    double bornAt_ = 0.0;
};

class ItemArrow : public Item {
public:
    ItemArrow() : Item(Kind::Arrow) {}
    void DoTask() override;
};

class ItemLaser : public Item {
public:
    ItemLaser() : Item(Kind::Laser) {}
    void DoTask() override;
};

class ItemBomb : public Item {
public:
    ItemBomb() : Item(Kind::Bomb) {}
    void DoTask() override;
};

class ItemColor : public Item {
public:
    ItemColor() : Item(Kind::Color) {}
    void DoTask() override;
};

class ItemMultiColor : public Item {
public:
    ItemMultiColor() : Item(Kind::MultiColor) {}
    void DoTask() override;
};

class ItemBackward : public Item {
public:
    ItemBackward() : Item(Kind::Backward) {}
    void DoTask() override;
};

class ItemPause : public Item {
public:
    ItemPause() : Item(Kind::Pause) {}
    void DoTask() override;
};

class ItemRainBomb : public Item {
public:
    ItemRainBomb() : Item(Kind::RainBomb) {}
    void DoTask() override;
};

// Sparks that fly to the coin target; the coin changes no balance and no score.
class ItemCoin : public Item {
public:
    ItemCoin() : Item(Kind::Coin) {}
    static constexpr float SPARK_LIFT = 1.0f;  // toward the viewer
    static constexpr float BEND_OFFSET = 0.5f;

    void DoTask() override;
    // The sparks' three waypoints from the item at `from` to the target at `to`.
    static std::vector<glm::vec3> SparkWaypoints(const glm::vec3& from, const glm::vec3& to);
};
