#include "RandomGenerator.h"

#include <chrono>

void RandomGenerator::Randomize() {
    Seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

std::int32_t RandomGenerator::Draw(std::int32_t range) {
    const auto n = static_cast<std::uint64_t>(range);
    // Values at or above the largest multiple of n would favour the small results.
    const std::uint64_t limit = std::mt19937_64::max() - (std::mt19937_64::max() % n + 1) % n;
    std::uint64_t value;
    do {
        value = engine_();
    } while (value > limit);
    return static_cast<std::int32_t>(value % n);
}
