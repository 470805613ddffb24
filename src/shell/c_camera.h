// Fitting the camera to the screen. The design area is minWidth x minHeight UI units (100 per world unit);
// maxWidth x maxHeight bound the shapes it is designed for. With equal widths (the house's choice below) the
// design width stays visible whole on every upright screen: a taller one shows more above and below, a wider
// one keeps the design height and shows more at the sides, so nothing is ever cut off and there are no bars.
// With different widths the height is kept instead and the sides are cropped down to the narrower width.
//
// The house's design sizes: 720 x 1280 (the 9:16 canvas) up to 720 x 1560 (9:19.5, the tallest phones
// designed for). `height` therefore stays within 6.4 .. 7.8 world units; screens wider than 9:16 (3:4 tablets
// show 960 x 1280 UI units) and taller than 9:19.5 still show the whole design width with more around it.
#pragma once

#include "engine/draw_list.h"
#include "engine/instance.h"
#include "engine/object.h"
#include "progress/event.h"

class CCamera : public engine::Component {
public:
    bool landscape = false;
    float minWidth = engine::kCanvasWidth;  // UI units
    float minHeight = engine::kCanvasHeight;
    float maxWidth = engine::kCanvasWidth;
    float maxHeight = 1560;
    bool matchWidth = false;  // computed: minWidth == maxWidth
    float minAspect = 0;
    float maxAspect = 0;
    float aspect = 0;       // the screen's long side over its short side
    int screenWidth = 0;    // the screen size last fitted to, in pixels
    int screenHeight = 0;
    float width = 0;        // half the fitted design area, world units
    float height = 0;
    float virtualWidth = 0;  // the whole screen in UI units
    float virtualHeight = 0;
    engine::Camera* cam = nullptr;  // the engine's camera unless set
    Event<> onScreenSizeChanged;

    void Awake() override;
    // Refits in any step in which the screen size differs from the one last fitted to.
    void Update() override;
    // Fits to the engine's screen size now and raises onScreenSizeChanged.
    void Fit();
};

// The interface's camera fitting: the one the screen-sized canvases and the level map read.
class UICamera : public CCamera, public engine::HasInstance<UICamera> {
public:
    void Awake() override;

    // An object holding a UICamera with the house's design sizes.
    static UICamera& Create(engine::Engine& engine);
};
