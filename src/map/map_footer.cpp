#include "map/map_footer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/log.h"

float ScreenAspect(engine::Engine& engine) {
    const engine::Camera& camera = engine.MainCamera();
    const double height = 2.0 * camera.halfHeight;
    const double width = 2.0 * engine::kWorldHalfWidth * camera.halfHeight / engine::kWorldHalfHeight;
    return static_cast<float>(std::nearbyint(height / width * 100) / 100);  // the default rounding: ties to even
}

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
