// The ice bomb: it shows after `timeL` seconds and burns a fuse of `timeH`; when the fuse is out it goes off
// and freezes every chain ball within its blast. A shot that touches the bomb (tag "Fire") defuses it: its
// frost and its blast are hidden, so nothing happens when the fuse runs out. TimerNo draws the fuse left.
// While a first-time card holds the chains' clock the fuse waits too.
#pragma once

#include <functional>

#include "chain/board.h"
#include "engine/object.h"
#include "engine/renderers.h"
#include "engine/sequence.h"

class UltimateIceBoom : public engine::Component, public BoardPart<UltimateIceBoom> {
public:
    using Copy = std::function<engine::GameObject&(engine::Engine&)>;

    float timeL = 2.0f;  // seconds before the bomb shows
    float timeH = 6.0f;  // the fuse
    engine::Ref<engine::GameObject> boss;       // the bomb the shots aim at (tag "Fire")
    engine::Ref<engine::GameObject> plane;      // the frost that marks its reach
    engine::Ref<engine::GameObject> explosion;  // the blast's ring
    float time = 0.0f;                          // fuse left
    // What a copy of `plane` and of `explosion` is, made where the bomb goes off.
    Copy planeCopy, explosionCopy;

    static constexpr float FUSE_STEP = 0.01f;  // burnt per wait, and each wait lasts a frame at least
    static constexpr float COPY_LIFE = 1.0f;
    static constexpr std::string_view TAG = "Fire";

    void Awake() override;
    void Start() override;
    engine::Sequence Delay();
    // A shot touched the bomb: its frost and blast are hidden.
    void Defuse();
    bool WentOff() const { return wentOff_; }

private:
    void Show();
    void GoOff();
    bool wentOff_ = false;
};

// The fuse bar: its image's fill is the fuse left of the ice bomb. The bar drawn is the one of the last to
// start (the one its board finds).
class TimerNo : public engine::Component, public BoardPart<TimerNo> {
public:
    engine::Ref<engine::SpriteRenderer> timeBar;

    void Start() override;
    void Update() override;
};
