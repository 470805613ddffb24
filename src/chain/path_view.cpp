// One groove sprite per waypoint segment, turned along it and stretched a little so the tiles meet at bends.
#include "chain/path_view.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "art/pictures.h"
#include "chain/path_geometry.h"
#include "chain/paths.h"
#include "engine/engine.h"
#include "engine/renderers.h"

namespace {

void AddGroove(engine::GameObject& parent, Waypoints w, engine::PictureId groove) {
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        const glm::vec3 d = w[i + 1] - w[i];
        const float length = glm::length(glm::vec2(d));
        if (length <= 1e-5f) continue;
        engine::GameObject& tile = parent.engine().CreateObject("Groove", &parent);
        const glm::vec3 middle = (w[i] + w[i + 1]) * 0.5f;
        tile.SetPosition({middle.x, middle.y, PathView::GROOVE_Z});
        tile.SetAngleZ(glm::degrees(std::atan2(d.y, d.x)));
        tile.AddComponent<engine::SpriteRenderer>(groove, glm::vec2{length + 0.04f, PathView::GROOVE_WIDTH});
    }
}

void AddHole(engine::GameObject& parent, const glm::vec3& at, engine::PictureId hole) {
    engine::GameObject& o = parent.engine().CreateObject("Hole", &parent);
    o.SetPosition({at.x, at.y, PathView::HOLE_Z});
    o.AddComponent<engine::SpriteRenderer>(hole, glm::vec2{PathView::HOLE_SIZE, PathView::HOLE_SIZE});
}

}  // namespace

void PathView::Awake() {
    const Paths* paths = GetComponent<Paths>();
    if (!paths) return;
    engine::PictureLibrary& pictures = engine().Pictures();
    const engine::PictureId groove = pictures.Find(art::pic::kPathGroove);
    const engine::PictureId hole = pictures.Find(art::pic::kHole);
    for (const std::vector<glm::vec3>& w : paths->waypoints) {
        if (w.empty()) continue;
        AddGroove(gameObject(), w, groove);
        AddHole(gameObject(), w.back(), hole);
    }
}
