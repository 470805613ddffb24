/*
 * Measures the screen's aspect once at start, logs it and moves the footer on tall screens; on
 * others the footer keeps the position it already has.
 */
#include "map/map_footer.h"

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/screen_adapters.h"

float ScreenAspect(engine::Engine& engine) { return ScreenAdapter::Aspect(engine); }

void MapFooter::Awake() {
    if (!rectTransform) rectTransform = &gameObject();
}

void MapFooter::Start() {
    const float a = ScreenAspect(engine());
    char text[32];
    std::snprintf(text, sizeof text, "%g", a);
    engine::Log("TileManHInh" + std::string(text));
    if (a >= TALL_ASPECT && rectTransform) rectTransform->localPosition = tallPosition / engine::kUiUnitsPerWorld;
}
