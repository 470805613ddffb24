// Small components that move one home-screen element for tall screens, once, before their first frame. Each
// reads the screen's aspect a = height / width rounded to 2 decimals (midpoints to the even neighbour), writes
// "TileManHInh" + a to the debug log and then moves or stretches its own object; on other screens the
// element stays where the scene put it. Positions are in UI units from the parent's centre, as the scene's
// layout is; the object's z (its drawing depth here) is kept.
#pragma once

#include <string>

#include "engine/object.h"

namespace engine {
class Engine;
}

class ScreenAdapter : public engine::Component {
public:
    void Start() override;

    // The screen's aspect as the adapters compare it, in hundredths (2.17 is 217).
    static int AspectHundredths(int screenWidth, int screenHeight);
    static float Aspect(const engine::Engine& engine);
    // a as the log line writes it: "2", "2.1", "1.78".
    static std::string AspectText(int hundredths);

protected:
    virtual void Adapt(int aspectHundredths) = 0;
    // Local position in UI units; z stays.
    void MoveTo(float x, float y);
};

// The home screen's header.
class Headerinmain : public ScreenAdapter {
public:
    float tile() const;

protected:
    void Adapt(int a) override;
};

// The home screen's footer.
class footerinmain : public ScreenAdapter {
protected:
    void Adapt(int a) override;
};

// The home screen's background: a fifth taller from a = 2 up.
class homebg : public ScreenAdapter {
protected:
    void Adapt(int a) override;
};

// The home screen's logo.
class logox : public ScreenAdapter {
protected:
    void Adapt(int a) override;
};

// The home screen's button row.
class nuthome : public ScreenAdapter {
protected:
    void Adapt(int a) override;
};

// The home screen's play button.
class nutplay : public ScreenAdapter {
protected:
    void Adapt(int a) override;
};
