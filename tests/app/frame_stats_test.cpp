// The frame-time histogram behind --frame-stats: its percentiles against the exact nearest-rank ones of the
// same durations kept and sorted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "app/frame_stats.h"

namespace {

using app::DurationHistogram;

uint64_t NearestRank(std::vector<uint64_t> sorted, double share) {
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// Exact for the shortest and the longest, where a bucket holds one duration only (under 4096 ns) and where
// every duration is the same; elsewhere within 1/4096 of the exact percentile.
TEST(DurationHistogram, SmallSetsGiveTheNearestRank) {
    struct Case {
        const char* what;
        std::vector<uint64_t> ns;
        bool exact;
    };
    const Case cases[] = {
        {"one duration", {412'345}, true},
        {"under 4096 ns every duration has a bucket of its own", {0, 1, 4095, 2048, 7, 7, 3000}, true},
        {"equal long frames", {16'666'667, 16'666'667, 16'666'667}, true},
        {"the longest duration there is", {UINT64_MAX, 1}, true},
        {"one stall among even frames", {500'000, 500'000, 500'000, 500'000, 2'000'000'000}, false},
        {"two", {1'000'000, 3'000'000}, false},
    };
    for (const Case& c : cases) {
        DurationHistogram h;
        for (uint64_t ns : c.ns) h.Add(ns);
        EXPECT_EQ(h.Count(), static_cast<int64_t>(c.ns.size())) << c.what;
        EXPECT_EQ(h.Max(), *std::max_element(c.ns.begin(), c.ns.end())) << c.what;
        for (double share : {0.0, 0.5, 0.99, 1.0}) {
            const uint64_t exact = NearestRank(c.ns, share);
            if (c.exact) {
                EXPECT_EQ(h.Percentile(share), exact) << c.what << ", share " << share;
            } else {
                EXPECT_NEAR(static_cast<double>(h.Percentile(share)), static_cast<double>(exact),
                            static_cast<double>(exact) / 4096.0)
                    << c.what << ", share " << share;
            }
        }
    }
    EXPECT_EQ(DurationHistogram().Percentile(0.5), 0u) << "no duration";
}

// Durations from 100 ns to 100 s, as a run's frames spread: every percentile within 1/4096 of the exact one,
// which is finer than the microseconds --frame-stats prints.
TEST(DurationHistogram, PercentilesOfSpreadDurationsAreWithinAQuarterPerMille) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> exponent(2.0, 11.0);
    std::vector<uint64_t> ns;
    DurationHistogram h;
    for (int i = 0; i < 100'000; ++i) {
        ns.push_back(static_cast<uint64_t>(std::pow(10.0, exponent(random))));
        h.Add(ns.back());
    }
    for (double share : {0.001, 0.25, 0.5, 0.9, 0.99, 0.999, 1.0}) {
        const auto exact = static_cast<double>(NearestRank(ns, share));
        EXPECT_LE(std::abs(static_cast<double>(h.Percentile(share)) - exact), exact / 4096.0) << "share " << share;
    }
}

}  // namespace
