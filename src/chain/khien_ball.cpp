/*
 * Turns a shield toward a point of its path, recomputed on each update.
 */
#include "chain/khien_ball.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "chain/paths.h"
#include "chain/path_set.h"

void KhienBall::Update() {
    const Paths* paths = Board::Of(*this).Find<Paths>();
    if (!paths || index < 0 || index >= PathSet::MAX_PATHS) return;
    const auto& w = paths->waypoints()[static_cast<size_t>(index)];
    const size_t next = static_cast<size_t>(index) + 1;
    if (next >= w.size()) return;
    const glm::vec3 d = w[next] - gameObject().Position();
    // The angle is measured from +x; less 90, a point straight above gives 0.
    gameObject().SetAngleZ(glm::degrees(std::atan2(d.y, d.x)) - 90.0f);
}
