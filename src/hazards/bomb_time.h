// The timed bomb: a bomb with a digit that counts down from a random 5, 6 or 7 and ends the level when it
// reaches 0. Each digit stays for as many seconds as it shows, so the level ends 15, 21 or 28 s after the
// bomb starts. While a first-time card holds the chains' clock the digit waits too.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/picture.h"
#include "engine/renderers.h"
#include "engine/sequence.h"

class BombTime : public engine::Component {
public:
    std::vector<engine::PictureId> so;    // digit pictures 0 .. 9
    engine::Ref<engine::SpriteRenderer> timer;  // shows the digit

    static constexpr int FIRST_MIN = 6, FIRST_MAX = 8;

    void Start() override;
    engine::Sequence taotimer(int a);
    // The digit on show, -1 before the first.
    int Shown() const { return shown_; }
    bool Exploded() const { return exploded_; }

private:
    int shown_ = -1;
    bool exploded_ = false;
};
