// The two numeric helpers the chain's motion is defined by: the engine-style approximate float equality and
// critically damped smoothing toward a moving target. Kept in one place so every caller agrees bit for bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <limits>

struct MotionMath {
    // |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float).
    static bool Approximately(float a, float b) {
        const float scale = std::max(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
    }

    // Moves `current` toward `target` like a critically damped spring that settles in about `smoothTime`
    // seconds; `velocity` carries the motion from call to call. The step never overshoots the target.
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float deltaTime,
                                float maxSpeed = std::numeric_limits<float>::infinity()) {
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        glm::vec3 change = current - target;
        const float maxChange = maxSpeed * smoothTime;
        const float changeLength = glm::length(change);
        if (changeLength > maxChange && changeLength > 0.0f) change *= maxChange / changeLength;
        const glm::vec3 goal = current - change;
        const glm::vec3 temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * decay;
        glm::vec3 output = goal + (change + temp) * decay;
        if (glm::dot(target - current, output - target) > 0.0f) {
            output = target;
            velocity = glm::vec3(0.0f);
        }
        return output;
    }
};
