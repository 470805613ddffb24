// Path smoothing and the arc-length queries, on small polylines whose lengths can be added up by hand.
#include "chain/path_geometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

namespace {

using glm::vec3;

void ExpectNear(const vec3& actual, const vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(PathSmoothing, EvenlySpacedLineIsSampledUniformlyFromOneStepIn) {
    // Mirrored end points keep a straight, evenly spaced path linear in t: sample i lies at 2 * i / N.
    const std::vector<vec3> nodes = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const auto points = PathGeometry::Smooth(nodes);
    ASSERT_EQ(points.size(), 25u);  // (3 + 2) control points x 5
    for (size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], {2.0f * float(i + 1) / 25.0f, 0, 0});
    EXPECT_GT(points.front().x, 0.0f) << "the first sample is at t = 1/N, not on the first node";
}

TEST(PathSmoothing, OpenAndLoopEndsDifferOnlyInTheExtraControlPoints) {
    // First sample at t = 1/N: section 0, u = sections / N. The four control points differ in the first one:
    // mirrored (-1, 0) for the open square, the second-to-last node (0, 1) for the closed one.
    const std::vector<vec3> open = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const std::vector<vec3> loop = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};

    const auto openPoints = PathGeometry::Smooth(open);
    ASSERT_EQ(openPoints.size(), 30u);
    const float uOpen = 3.0f / 30.0f;  // a = (-1,0), b = (0,0), c = (1,0), d = (1,1)
    ExpectNear(openPoints.front(), {0.5f * (-uOpen * uOpen * uOpen + uOpen * uOpen + 2 * uOpen),
                                    0.5f * (uOpen * uOpen * uOpen - uOpen * uOpen), 0});
    ExpectNear(openPoints.back(), open.back());

    const auto loopPoints = PathGeometry::Smooth(loop);
    ASSERT_EQ(loopPoints.size(), 35u);
    const float uLoop = 4.0f / 35.0f;  // a = (0,1), b = (0,0), c = (1,0), d = (1,1)
    ExpectNear(loopPoints.front(), {0.5f * (-2 * uLoop * uLoop * uLoop + 3 * uLoop * uLoop + uLoop),
                                    0.5f * (uLoop * uLoop - uLoop), 0});
    // The closing section ends on the first node heading the same way the first section leaves it.
    ExpectNear(loopPoints.back(), loop.front());
    const vec3 arriving = glm::normalize(loopPoints[34] - loopPoints[33]);
    const vec3 leaving = glm::normalize(loopPoints[0] - loopPoints[34]);
    EXPECT_GT(glm::dot(arriving, leaving), 0.9f);  // an open end would arrive at right angles
}

TEST(PathSmoothing, EndsWithinTheClosureToleranceMakeALoop) {
    struct Case {
        float gap;
        bool loop;
    };
    for (const Case& c : {Case{0.0f, true}, Case{1e-6f, true}, Case{1e-4f, false}}) {
        const std::vector<vec3> nodes = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {c.gap, 0, 0}};
        const auto points = PathGeometry::Smooth(nodes);
        // A loop starts heading down-right (toward (1,0) from (0,1)); an open path starts along +x.
        const bool startsDownward = points.front().y < -0.01f;
        EXPECT_EQ(startsDownward, c.loop) << "gap " << c.gap;
    }
}

TEST(PathSmoothing, SingleNodeStaysOnePointAndNoNodeGivesNoPoint) {
    EXPECT_EQ(PathGeometry::Smooth({{1, 2, 3}}), std::vector<vec3>({{1, 2, 3}}));
    EXPECT_TRUE(PathGeometry::Smooth({}).empty());
}

// Segments of lengths 1, 2 and 3: (0,0) -> (1,0) -> (1,2) -> (4,2); 6 in all.
const std::vector<vec3> kElbow = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {4, 2, 0}};

TEST(PathQueries, GetPositionWalksSegmentsOnBothSides) {
    struct Case {
        int side;
        float distance;
        vec3 expected;
        int expectedIndex;
    };
    const vec3 marker{1, 1, 0};  // middle of segment 1
    const Case cases[] = {
        {-1, 0.5f, {1, 0.5f, 0}, 1},  {-1, 1.5f, {0.5f, 0, 0}, 0}, {-1, 2.0f, {0, 0, 0}, 0},
        {-1, 0.0f, {1, 1, 0}, 1},     {1, 0.5f, {1, 1.5f, 0}, 1},  {1, 2.0f, {2, 2, 0}, 2},
        {1, 4.0f, {4, 2, 0}, 2},      {1, 0.0f, {1, 1, 0}, 1},     {0, 2.0f, {2, 2, 0}, 2},
        {7, 1.0f, {1, 2, 0}, 1},
    };
    for (const Case& c : cases) {
        int pathIndex = -9;
        auto point = PathGeometry::GetPosition(kElbow, marker, 1, c.side, c.distance, pathIndex);
        ASSERT_TRUE(point) << "side " << c.side << " distance " << c.distance;
        ExpectNear(*point, c.expected);
        EXPECT_EQ(pathIndex, c.expectedIndex) << "side " << c.side << " distance " << c.distance;
    }
}

TEST(PathQueries, GetPositionPastEitherEndGivesNoPointAndKeepsTheIndex) {
    struct Case {
        vec3 marker;
        int segment;
        int side;
        float distance;
    };
    const Case cases[] = {
        {{1, 1, 0}, 1, -1, 2.01f},    // 2 from the entrance
        {{1, 1, 0}, 1, 1, 4.01f},     // 4 from the hole
        {{0, 0, 0}, 0, -1, 0.001f},   // on the entrance
        {{4, 2, 0}, 2, 1, 0.001f},    // on the hole
        {{3, 2, 0}, 3, 1, 0.0f},      // segment index past the last segment
    };
    for (const Case& c : cases) {
        int pathIndex = 42;
        EXPECT_FALSE(PathGeometry::GetPosition(kElbow, c.marker, c.segment, c.side, c.distance, pathIndex))
            << "side " << c.side << " distance " << c.distance;
        EXPECT_EQ(pathIndex, 42);
    }
}

TEST(PathQueries, GetDistanceAddsSegmentsBetweenTwoPlaces) {
    struct Case {
        vec3 a;
        int aIndex;
        vec3 b;
        int bIndex;
        float expected;
    };
    const Case cases[] = {
        {{0.5f, 0, 0}, 0, {2, 2, 0}, 2, 3.5f},  // 1 + 2 + 1 - 0.5
        {{1, 0.5f, 0}, 1, {1, 1.5f, 0}, 1, 1.0f},
        {{1, 1, 0}, 1, {1, 1, 0}, 1, 0.0f},     // a ball to itself
        {{2, 2, 0}, 2, {1, 1, 0}, 1, -1.0f},    // a beyond b: minus a's distance to its segment start
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PathGeometry::GetDistance(kElbow, c.a, c.aIndex, c.b, c.bIndex), c.expected, 1e-5f);
}

TEST(PathQueries, DistanceToEndCountsFromTheSegmentStart) {
    EXPECT_FLOAT_EQ(PathGeometry::GetDistanceToEnd(kElbow, 0), 6.0f);
    EXPECT_FLOAT_EQ(PathGeometry::GetDistanceToEnd(kElbow, 1), 5.0f);
    EXPECT_FLOAT_EQ(PathGeometry::GetDistanceToEnd(kElbow, 3), 0.0f);
    EXPECT_FLOAT_EQ(PathGeometry::DistanceToIndex(kElbow, {1, 1.5f, 0}, 1), 1.5f);
}

TEST(PathQueries, KhoangCachLoRoundsToTwoDecimalsWithMidpointsToEven) {
    struct Case {
        float length;
        float expected;
    };
    // 0.125 and 0.375 are exact binary midpoints; 2.345f is slightly above its decimal midpoint.
    const Case cases[] = {{0.125f, 0.12f}, {0.375f, 0.38f}, {1.125f, 1.12f}, {2.345f, 2.35f}, {3.14159f, 3.14f}};
    for (const Case& c : cases) {
        const std::vector<vec3> line = {{0, 0, 0}, {0, c.length, 0}};
        EXPECT_FLOAT_EQ(PathGeometry::KhoangCachLo(line, 0), c.expected) << c.length;
    }
    EXPECT_FLOAT_EQ(PathGeometry::RoundHalfEven(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(PathGeometry::RoundHalfEven(3.5f, 0), 4.0f);
    EXPECT_FLOAT_EQ(PathGeometry::RoundHalfEven(-0.125f, 2), -0.12f);
}

TEST(PathQueries, DistanceToLastIsAStraightLineFromTheEntrance) {
    // A U-turn: a ball far along the path sits close to the entrance.
    const std::vector<vec3> uTurn = {{0, 0, 0}, {0, 3, 0}, {1, 3, 0}, {1, 0, 0}};
    EXPECT_FLOAT_EQ(PathGeometry::DistanceToLast(uTurn, {1, 0.2f, 0}), glm::length(vec3(1, 0.2f, 0)));
    EXPECT_FLOAT_EQ(PathGeometry::DistanceToLast(uTurn, {0, 0, 0}), 0.0f);
}

}  // namespace
