#pragma once

#include <cstdint>
#include <random>

// The program's one pseudo-random generator. Draws are exactly uniform (rejection
// sampling), and a fixed seed gives the same draws on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Seeds from the clock; the program does this once per run.
    void Randomize();
    // A uniform draw from 0 to range - 1; range must be positive.
    std::int32_t Draw(std::int32_t range);

private:
    std::mt19937_64 engine_;
};
